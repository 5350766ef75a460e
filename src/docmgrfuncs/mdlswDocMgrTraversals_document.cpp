// The document step of the Document Manager walk: a part and the parts it is derived from, a
// drawing and the models its views show.
#include "app/clsApp.h"
#include "docmgr/ISwDMConfigurationMgr.h"
#include "docmgrfuncs/mdlswDocMgrTraversals.h"
#include "docmgrfuncs/mdlswDocMgrTraversals_step.h"
#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlAppLogHandler.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "foundation/mdlCommonHelperFuncs_files.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "platform/automation/Strings.h"
#include "session/mdlswFileFuncs.h"

namespace nrvsw {

using platform::automation::SafeArray;
using platform::automation::Variant;

namespace {

constexpr const char* kProc = "SW_DocMgr_TraverseDocument";
constexpr std::int32_t kPart = 1;
constexpr std::int32_t kDrawing = 3;
constexpr std::int32_t kExclamation = 48;

struct Walk {
  std::int32_t Level;
  bool TraverseDown;
  std::int32_t TraverseStopLevel;
  bool TransferStructureOpenDocByResolveComp;
};

class DocumentStep {
 public:
  explicit DocumentStep(const Walk& walk) : walk_(walk) {}

  detail::DmStepDocument doc;
  std::int32_t docType = 0;

  bool HandleChildren(const Variant& children) {
    if (!children.IsArray() || !children.AsArray().IsDimensioned()) return true;
    const SafeArray& list = children.AsArray();
    for (std::int32_t i = list.LBound(); i <= list.UBound(); ++i) {
      DmDocumentRef childDocument;
      bool good = false;
      try {
        good = HandleChild(list.At(i), i, list.UBound(), childDocument);
      } catch (...) {
        detail::CloseChildDocument(childDocument);
        throw;
      }
      detail::CloseChildDocument(childDocument);
      if (!good) return false;
    }
    return true;
  }

 private:
  bool HandleChild(const Variant& entry, std::int32_t index, std::int32_t highest,
                   DmDocumentRef& childDocument) {
    if (!entry.IsArray() || !entry.AsArray().IsDimensioned()) return false;
    const std::string name = detail::PartOf(entry, 0);
    const std::string childFile = detail::PartOf(entry, 1);
    const std::string childConfig = docType == kDrawing ? detail::PartOf(entry, 2) : std::string();
    detail::LogChild(index, highest, name, {"ChildConfig", childConfig},
                     {"ChildFullFileName", childFile}, kProc);
    if (childFile.empty()) return true;
    Variant childParts = detail::AllFileNameParts(childFile);
    if (!childParts.IsArray()) return false;

    const bool compareConfig = docType == kDrawing && doc.mainVersion == 5;
    if (detail::FindChildRow(doc, childParts, childConfig, compareConfig, false,
                             [&](const std::string& rowFile) { NoteSameName(childParts, rowFile); }))
      return true;

    Variant childKey;
    bool childIsLibraryPart = false;
    const detail::Identified identified =
        detail::IdentifyChild(doc.mainVersion, childParts, childConfig, childKey, childIsLibraryPart);
    if (identified == detail::Identified::Failed) return false;
    if (identified == detail::Identified::Unknown) return true;

    if (walk_.TraverseDown && walk_.Level < walk_.TraverseStopLevel && doc.mainVersion == 5 &&
        !WalkChild(childParts, childKey, childIsLibraryPart, childConfig, childDocument))
      return false;
    detail::AddChildRow(doc, childParts, childKey, childConfig, docType != kPart);
    return true;
  }

  bool WalkChild(Variant& childParts, Variant& childKey, bool& childIsLibraryPart,
                 const std::string& childConfig, DmDocumentRef& childDocument) {
    std::string childFile = detail::PartOf(childParts, 0);
    const std::int32_t childType = GetDocTypeByFileName(childFile);
    if (childType < 1 || childType > 3) return true;
    childDocument = detail::OpenChildDocument(childFile);
    if (childType == 2) {
      const auto configMgr = childDocument ? childDocument->ConfigurationManager() : nullptr;
      const DmConfigurationRef childConfiguration =
          configMgr ? configMgr->GetConfigurationByName(childConfig) : nullptr;
      return SW_DocMgr_TraverseAssembly(childDocument, childFile, childKey, childIsLibraryPart,
                                        childConfiguration, childConfig, walk_.Level + 1, true,
                                        walk_.TraverseStopLevel,
                                        walk_.TransferStructureOpenDocByResolveComp);
    }
    return SW_DocMgr_TraverseDocument(childDocument, childParts, childKey, Variant::Missing(),
                                      childIsLibraryPart, childConfig, walk_.Level + 1, true,
                                      walk_.TraverseStopLevel,
                                      walk_.TransferStructureOpenDocByResolveComp);
  }

  void NoteSameName(const Variant& childParts, const std::string& rowFile) {
    clsApp& app = Existing(ThisApp);
    const std::string text =
        app.Text(156) + ":\r\n\r\n" + app.Text(151) + app.Text(152) + " (" +
        detail::Quoted(detail::PartOf(childParts, 3)) + ") " + app.Text(161) + " " +
        detail::Quoted(doc.BaseName()) + "\r\n" + app.Text(155) + "\r\n" + app.Text(152) +
        " 1: " + detail::Quoted(rowFile) + "\r\n" + app.Text(152) + " 2: " +
        detail::Quoted(detail::PartOf(childParts, 0)) + "\r\n";
    app.MsgToUser(Variant(text), detail::kDocMgrTraversalsModule, kProc, kExclamation);
  }

  const Walk& walk_;
};

// A view shows a model when it names one.
Variant DrawingChildren(const DmDocumentRef& Document) {
  const Variant views = Document->GetViews();
  if (!views.IsArray() || !views.AsArray().IsDimensioned()) return Variant();
  std::vector<Variant> entries;
  const SafeArray& list = views.AsArray();
  for (std::int32_t i = list.LBound(); i <= list.UBound(); ++i) {
    if (!list.At(i).IsObject()) continue;
    const auto& view = list.At(i).AsObject();
    const std::string model = platform::automation::CStr(
        platform::automation::GetProperty(view, "ReferencedDocument"));
    if (model.empty()) continue;
    entries.emplace_back(SafeArray::Of(
        {platform::automation::GetProperty(view, "Name"), Variant(model),
         platform::automation::GetProperty(view, "ReferencedConfiguration")}));
  }
  return entries.empty() ? Variant() : Variant(SafeArray::Of(std::move(entries)));
}

// A part's external references are the parts it is derived from; a stored path without a drive
// lies on the part's own drive.
Variant PartChildren(const DmDocumentRef& Document) {
  std::shared_ptr<ISwDMSearchOption> noOption;
  const Variant refs = Document->GetAllExternalReferences(noOption);
  if (!refs.IsArray() || !refs.AsArray().IsDimensioned()) return Variant();
  const std::string own = Document->FullName();
  std::vector<Variant> entries;
  const SafeArray& list = refs.AsArray();
  for (std::int32_t i = list.LBound(); i <= list.UBound(); ++i) {
    const std::string file = CompleteFileName(platform::automation::CStr(list.At(i)), own);
    entries.emplace_back(SafeArray::Of({Variant(file), Variant(file), Variant("")}));
  }
  return entries.empty() ? Variant() : Variant(SafeArray::Of(std::move(entries)));
}

}  // namespace

Variant DocMgrChildList(const DmDocumentRef& Document, std::int32_t DocType) {
  if (!Document) return Variant();
  if (DocType == kDrawing) return DrawingChildren(Document);
  if (DocType == kPart) return PartChildren(Document);
  return Variant();
}

bool SW_DocMgr_TraverseDocument(const DmDocumentRef& Document, Variant& FileNameParts,
                                Variant& DocORXKEY, const Variant& DocIsKnown,
                                bool& DocIsLibraryPart, const std::string& ParentConfig,
                                std::int32_t Level, bool TraverseDown,
                                std::int32_t TraverseStopLevel,
                                bool TransferStructureOpenDocByResolveComp) {
  ProcScope scope(detail::kDocMgrTraversalsModule, kProc,
                  {{"ParentConfig", ParentConfig},
                   {"Level", Level},
                   {"TraverseDown", TraverseDown},
                   {"TraverseStopLevel", TraverseStopLevel}});
  const Walk walk{Level, TraverseDown, TraverseStopLevel, TransferStructureOpenDocByResolveComp};
  DocumentStep step(walk);
  bool result = false;
  try {
    if (!FileNameParts.IsArray() || !Document) return false;
    FileNameParts =
        detail::AllFileNameParts(platform::automation::Trim(Document->FullName()));
    if (IsEmptyOrUnDim(FileNameParts)) return false;
    step.doc.parts = FileNameParts;
    if (step.doc.FullName().empty()) return true;
    step.doc.mainVersion = Existing(ThisApp).EDM_MainVersion();
    bool lookedUp = false;
    const detail::Identified identified = detail::IdentifyStepDocument(
        step.doc, DocORXKEY, DocIsKnown, DocIsLibraryPart, ParentConfig, lookedUp);
    if (identified == detail::Identified::Failed) return false;
    if (identified == detail::Identified::Unknown) return true;
    detail::AddHeaderRow(step.doc, ParentConfig);
    step.docType = GetDocTypeByFileName(step.doc.FullName());
    if (!step.HandleChildren(DocMgrChildList(Document, step.docType))) return false;
    result = detail::FinishStep(step.doc, Level, ParentConfig, kProc);
  } catch (...) {
    scope.ReportError();
    result = false;
  }
  scope.Var("Result", result);
  return result;
}

}  // namespace nrvsw
