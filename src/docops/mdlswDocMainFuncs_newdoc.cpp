// SW_NewDoc and SW_NewDoc2: the entries, the run-or-forward decision, the phases in their order
// and the exit line. The phases live in the mdlswDocMainFuncs_newdoc_* files.
#include "docops/mdlswDocMainFuncs.h"
#include "docops/mdlswDocMainFuncs_newdoc.h"
#include "docops/mdlswDocMainFuncs_state.h"
#include "foundation/ProcScope.h"
#include "platform/automation/Members.h"
#include "session/mdlswFuncCalls.h"

namespace nrvsw {

using platform::automation::GetProperty;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace {

constexpr auto kFnName = "NewDoc";
constexpr std::int32_t kNrvEngDoc = 5;
constexpr std::int32_t kDrawing = 3;

ObjectRef ActiveCadDocument() {
  const ObjectRef app = detail::CadApplication();
  if (!app) return nullptr;
  const Variant active = GetProperty(app, "ActiveDoc");
  return active.IsObject() ? active.AsObject() : nullptr;
}

// The other library makes the document from the name and the type alone. The document does not
// come back through the call: the result is the one that SolidWorks has active afterwards, when
// the call made another one active.
void Forward(detail::NewDocRun& r) {
  const ObjectRef before = ActiveCadDocument();
  Variant FnArgs(SafeArray::Of({Variant(r.FullFileName), Variant(r.DocType)}));
  Existing(gSldWorks4EDM).CallFunc(kFnName, FnArgs, r.doc, kNrvEngDoc, false, "", "", 0);
  const ObjectRef after = ActiveCadDocument();
  if (after != before) r.doc = after;
}

void RunHere(detail::NewDocRun& r) {
  detail::TakeTypeFromNames(r);
  if (!detail::PassesVersionGate(r)) return;
  if (!detail::CadApplication()) return;
  detail::DecideTemplateChoice(r);
  if (!detail::ChooseTemplate(r)) return;
  if (!detail::CreateDocument(r)) return;
  detail::RegisterAndSave(r);
}

NameValues EntryLines(const detail::NewDocRun& r) {
  NameValues lines = {{"FullFileName", detail::QuotedName(r.FullFileName)},
                      {"DocType", r.DocType},
                      {"DocTemplate", detail::QuotedName(r.DocTemplate)}};
  if (!r.isNewDoc2) lines.emplace_back("DwgTemplateType", r.DwgTemplateType);
  lines.emplace_back("CustomDwgTemplate", detail::QuotedName(r.CustomDwgTemplate));
  return lines;
}

void ExitLines(ProcScope& scope, const detail::NewDocRun& r) {
  scope.Var("FullFileName", detail::QuotedName(r.FullFileName));
  scope.Var("DocType", r.DocType);
  scope.Var("SwOption_AlwaysUseDefaultTemplates", r.AlwaysUseDefaultTemplates);
  scope.Var("SelectTemplate", r.SelectTemplate);
  if (!r.isNewDoc2) scope.Var("DocTemplateType", r.DocTemplateType);
  scope.Var("DocTemplate", detail::QuotedName(r.DocTemplate));
  if (r.DocType != kDrawing) return;
  scope.Var("SelectDwgTemplate", r.SelectDwgTemplate);
  scope.Var("DwgTemplateType", r.DwgTemplateType);
  scope.Var("CustomDwgTemplate", detail::QuotedName(r.CustomDwgTemplate));
  scope.Var("DwgPaperSize", r.DwgPaperSize);
  scope.Var("DwgPaperWidth", r.DwgPaperWidth);
  scope.Var("DwgPaperHeight", r.DwgPaperHeight);
}

// The result is set only at the end: after an error the call returns Nothing, without exit line,
// and a document created before the error stays open.
ObjectRef Run(detail::NewDocRun& r) {
  ProcScope scope(detail::kDocMainFuncsModule, r.Proc(), EntryLines(r), ScopeLines::EntryAndExit,
                  AppLogChannel(), ValueQuotes::Bare);
  try {
    if (RunsInOtherLibrary(kFnName)) {
      Forward(r);
    } else {
      RunHere(r);
    }
    ExitLines(scope, r);
    return r.doc;
  } catch (...) {
    scope.ReportError();
    scope.SkipExitLine();
    return nullptr;
  }
}

// The arguments of both procedures; SW_NewDoc2 passes variables of its own for the mask and
// RapidDraft, which it does not have.
ObjectRef RunWithArguments(bool isNewDoc2, std::string& FullFileName, std::int32_t& DocType,
                           bool& SelectTemplate, std::int32_t& DocTemplateTypes,
                           std::string& DocTemplate, std::int32_t& DwgTemplateType,
                           std::string& CustomDwgTemplate, std::int32_t& DwgPaperSize,
                           double& DwgPaperWidth, double& DwgPaperHeight, bool& RapidDraft) {
  detail::NewDocRun r;
  r.isNewDoc2 = isNewDoc2;
  r.FullFileName = FullFileName;
  r.DocType = DocType;
  r.SelectTemplate = SelectTemplate;
  r.DocTemplateTypes = DocTemplateTypes;
  r.DocTemplate = DocTemplate;
  r.DwgTemplateType = DwgTemplateType;
  r.CustomDwgTemplate = CustomDwgTemplate;
  r.DwgPaperSize = DwgPaperSize;
  r.DwgPaperWidth = DwgPaperWidth;
  r.DwgPaperHeight = DwgPaperHeight;
  r.RapidDraft = RapidDraft;
  ObjectRef doc = Run(r);
  FullFileName = r.FullFileName;
  DocType = r.DocType;
  SelectTemplate = r.SelectTemplate;
  DocTemplateTypes = r.DocTemplateTypes;
  DocTemplate = r.DocTemplate;
  DwgTemplateType = r.DwgTemplateType;
  CustomDwgTemplate = r.CustomDwgTemplate;
  DwgPaperSize = r.DwgPaperSize;
  DwgPaperWidth = r.DwgPaperWidth;
  DwgPaperHeight = r.DwgPaperHeight;
  RapidDraft = r.RapidDraft;
  return doc;
}

}  // namespace

ObjectRef SW_NewDoc(std::string& FullFileName, std::int32_t& DocType, bool& SelectTemplate,
                    std::int32_t& DocTemplateTypes, std::string& DocTemplate,
                    std::int32_t& DwgTemplateType, std::string& CustomDwgTemplate,
                    std::int32_t& DwgPaperSize, double& DwgPaperWidth, double& DwgPaperHeight,
                    bool& RapidDraft) {
  return RunWithArguments(false, FullFileName, DocType, SelectTemplate, DocTemplateTypes,
                          DocTemplate, DwgTemplateType, CustomDwgTemplate, DwgPaperSize,
                          DwgPaperWidth, DwgPaperHeight, RapidDraft);
}

ObjectRef SW_NewDoc2(std::string& FullFileName, std::int32_t& DocType, bool& SelectTemplate,
                     std::string& DocTemplate, std::int32_t& DwgTemplateType,
                     std::string& CustomDwgTemplate, std::int32_t& DwgPaperSize,
                     double& DwgPaperWidth, double& DwgPaperHeight) {
  std::int32_t noMask = 0;
  bool noRapidDraft = false;
  return RunWithArguments(true, FullFileName, DocType, SelectTemplate, noMask, DocTemplate,
                          DwgTemplateType, CustomDwgTemplate, DwgPaperSize, DwgPaperWidth,
                          DwgPaperHeight, noRapidDraft);
}

}  // namespace nrvsw
