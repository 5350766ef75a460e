// The user's choice of a configuration of a document or file: none for a single configuration, the
// configuration-choice dialog (or the active one without dialog) for several.
#include "app/mdlAppGlobals.h"
#include "configs/mdlswConfigFuncs.h"
#include "configs/mdlswConfigFuncs_detail.h"
#include "dialogs/frmSwModelConfigs.h"
#include "dialogs/mdlDialogs.h"
#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "app/clsISldWorks4EDM.h"

namespace nrvsw {

using detail::kConfigFuncsModule;
using platform::automation::CallMethod;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::ObjectRef;
using platform::automation::Variant;

namespace {

constexpr const char* kSelectProc = "SW_SelectConfiguration";
// From this revision the CAD application answers for a file that is not open.
constexpr double kFileConfigsRevision = 11.1;

// A member of the CAD application for the file, between its level-32 lines.
Variant AskCadAppForFile(const char* member, const std::string& fileName) {
  const std::string call = std::string("swApp.") + member + "(" + fileName + ")";
  detail::LogCadCall(kSelectProc, call, false);
  Variant answer = CallMethod(gSwApp, member, fileName);
  detail::LogCadCall(kSelectProc, call, true);
  return answer;
}

// The exit line's value: the name in double quotes, "[NULL]" or "[EMPTY]".
std::string FuncReturnText(const Variant& result) {
  if (result.IsNull()) return "[NULL]";
  if (result.IsEmpty()) return "[EMPTY]";
  return "\"" + CStr(result) + "\"";
}

// The choice among several configurations; Null when the user cancels.
Variant ChooseAmong(const Variant& Document, const Variant& names,
                    bool EmptyStringOnActiveConfigSelect, bool NoDialog) {
  bool isDerived = false;
  std::string parentName;
  std::string activeName =
      Existing(gSldWorks4EDM).ActiveConfigurationName(Document, isDerived, parentName);
  Variant choice =
      NoDialog ? Variant(activeName) : SwModelConfigsForm().SelectConfig(names, activeName);
  if (!choice.IsNull() && !choice.IsEmpty() && EmptyStringOnActiveConfigSelect &&
      CStr(choice) == activeName) {
    choice = Variant("");
  }
  gSldWorks4EDM->Front();
  return choice;
}

}  // namespace

Variant SW_SelectConfiguration(const Variant& Document, bool EmptyStringOnSingleConfig,
                               bool EmptyStringOnActiveConfigSelect, bool NoDialog) {
  // Bare values, so that the exit line shows the result's own markers; a file name is quoted here.
  const Variant documentText = Document.IsString() ? Variant("\"" + Document.AsString() + "\"")
                                                   : detail::DocumentLogValue(Document);
  ProcScope scope(kConfigFuncsModule, kSelectProc,
                  {{"Document", documentText},
                   {"EmptyStringOnSingleConfig", EmptyStringOnSingleConfig},
                   {"EmptyStringOnActiveConfigSelect", EmptyStringOnActiveConfigSelect},
                   {"NoDialog", NoDialog}},
                  ScopeLines::EntryAndExit, AppLogChannel(), ValueQuotes::Bare);
  Variant result;
  try {
    const detail::DocumentArg doc = detail::ResolveDocumentArg(Document);
    std::int32_t count = 0;
    Variant names;
    if (doc.model) {
      Variant derived;
      Variant parents;
      count = Existing(gSldWorks4EDM)
                  .GetConfigurationCount(doc.model, detail::IgnoreDerivedConfigsOf(doc.model),
                                         names, derived, parents);
    } else if (gSwApp && !doc.fileName.empty() &&
               detail::ConfigCadRevision() >= kFileConfigsRevision) {
      count = CLng(AskCadAppForFile("GetConfigurationCount", doc.fileName));
      if (count >= 1) names = AskCadAppForFile("GetConfigurationNames", doc.fileName);
    }
    if (count >= 1 && names.IsArray()) {
      if (count == 1) {
        result =
            EmptyStringOnSingleConfig ? Variant("") : names.AsArray().At(names.AsArray().LBound());
      } else {
        result = ChooseAmong(Document, names, EmptyStringOnActiveConfigSelect, NoDialog);
      }
    }
  } catch (...) {
    scope.ReportError();
    result = Variant::Null();
  }
  scope.Var("FuncReturn", FuncReturnText(result));
  return result;
}

}  // namespace nrvsw
