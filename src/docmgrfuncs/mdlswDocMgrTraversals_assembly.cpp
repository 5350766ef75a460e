// The assembly entry and the component step of the Document Manager walk: the children of an
// assembly configuration are its components that count as structure elements.
#include "app/clsApp.h"
#include "docmgr/ISwDMConfigurationMgr.h"
#include "docmgr/SwDMComponent.h"
#include "docmgrfuncs/mdlswDocMgrDocStructure.h"
#include "docmgrfuncs/mdlswDocMgrTraversals.h"
#include "docmgrfuncs/mdlswDocMgrTraversals_step.h"
#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlAppLogHandler.h"
#include "nrv/INRV4CAD3D.h"
#include "nrv/NrvEnums.h"
#include "platform/automation/Convert.h"
#include "session/mdlswFileFuncs.h"

namespace nrvsw {

using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace {

constexpr const char* kComponentProc = "SW_DocMgr_TraverseComponent";
constexpr std::int32_t kNoDocumentText = 460;
constexpr std::int32_t kExclamation = 48;

std::int32_t StructureMask(const char* setting, const Variant& key) {
  return CLng(Existing(gNRV4CAD3D).ConfigValue(setting, NrvDocument, "", CStr(key), false));
}

struct Walk {
  std::int32_t Level;
  bool TraverseDown;
  std::int32_t TraverseStopLevel;
  bool TransferStructureOpenDocByResolveComp;
};

class ComponentStep {
 public:
  ComponentStep(const DmConfigurationRef& configuration, const Walk& walk,
                const std::string& parentConfig)
      : configuration_(configuration), walk_(walk), parentConfig_(parentConfig) {}

  detail::DmStepDocument doc;
  std::int32_t suppressionMask = 0;
  std::int32_t visibilityMask = 0;

  // False at the first failed child.
  bool HandleChildren() {
    const Variant components = configuration_->GetComponents();
    if (!components.IsArray() || !components.AsArray().IsDimensioned()) return true;
    const SafeArray& list = components.AsArray();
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
  bool HandleChild(const Variant& element, std::int32_t index, std::int32_t highest,
                   DmDocumentRef& childDocument) {
    const auto component = element.IsObject()
                               ? std::dynamic_pointer_cast<SwDMComponent>(element.AsObject())
                               : nullptr;
    if (!component) return false;
    if (!SW_DocMgr_IsStructureElement(component, suppressionMask, visibilityMask)) return true;
    const std::string name = component->Name();
    const std::string childFile = component->PathName();
    const std::string childConfig = component->ConfigurationName();
    detail::LogChild(index, highest, name, {"ChildFullFileName", childFile},
                     {"ChildConfig", childConfig}, kComponentProc);
    if (childFile.empty()) return true;
    Variant childParts = detail::AllFileNameParts(childFile);
    if (!childParts.IsArray()) return false;

    const bool compareConfig = doc.mainVersion == 5;
    if (detail::FindChildRow(doc, childParts, childConfig, compareConfig, true,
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
    detail::AddChildRow(doc, childParts, childKey, childConfig, true);
    return true;
  }

  bool WalkChild(Variant& childParts, Variant& childKey, bool& childIsLibraryPart,
                 const std::string& childConfig, DmDocumentRef& childDocument) {
    const std::string childFile = detail::PartOf(childParts, 0);
    const std::int32_t docType = GetDocTypeByFileName(childFile);
    if (docType < 1 || docType > 3) return true;
    childDocument = detail::OpenChildDocument(childFile);
    if (docType == 2) {
      const auto configMgr = childDocument ? childDocument->ConfigurationManager() : nullptr;
      const DmConfigurationRef childConfiguration =
          configMgr ? configMgr->GetConfigurationByName(childConfig) : nullptr;
      if (!childConfiguration) return false;  // the component step needs its configuration
      return SW_DocMgr_TraverseComponent(childConfiguration, childDocument, childParts, childKey,
                                         Variant::Missing(), childIsLibraryPart, childConfig,
                                         walk_.Level + 1, true, walk_.TraverseStopLevel,
                                         walk_.TransferStructureOpenDocByResolveComp);
    }
    return SW_DocMgr_TraverseDocument(childDocument, childParts, childKey, Variant::Missing(),
                                      childIsLibraryPart, childConfig, walk_.Level + 1, false,
                                      walk_.TraverseStopLevel,
                                      walk_.TransferStructureOpenDocByResolveComp);
  }

  void NoteSameName(const Variant& childParts, const std::string& rowFile) {
    clsApp& app = Existing(ThisApp);
    const std::string text =
        app.Text(151) + " " + app.Text(152) + " (" + detail::Quoted(detail::PartOf(childParts, 3)) +
        ") " + app.Text(158) + " " + detail::Quoted(doc.BaseName()) + "\r\n" + app.Text(155) +
        "\r\n" + app.Text(152) + " 1: " + detail::Quoted(rowFile) + "\r\n" + app.Text(152) +
        " 2: " + detail::Quoted(detail::PartOf(childParts, 0)) + "\r\n" + app.Text(159) + ": " +
        detail::Quoted(doc.FullName()) + "\r\n";
    detail::DmTraversalLog(NrvLogHiddenMsg, text, kComponentProc);
  }

  const DmConfigurationRef& configuration_;
  const Walk& walk_;
  const std::string& parentConfig_;
};

}  // namespace

bool SW_DocMgr_TraverseAssembly(const DmDocumentRef& Document, std::string& FullFileName,
                                Variant& DocORXKEY, bool& DocIsLibraryPart,
                                const DmConfigurationRef& Configuration,
                                const std::string& TraverseConfig, std::int32_t Level,
                                bool TraverseDown, std::int32_t TraverseStopLevel,
                                bool TransferStructureOpenDocByResolveComp) {
  ProcScope scope(detail::kDocMgrTraversalsModule, "SW_DocMgr_TraverseAssembly",
                  {{"FullFileName", FullFileName},
                   {"TraverseConfig", TraverseConfig},
                   {"Level", Level},
                   {"TraverseDown", TraverseDown},
                   {"TraverseStopLevel", TraverseStopLevel}});
  bool result = false;
  try {
    if (!Document) {
      clsApp& app = Existing(ThisApp);
      app.MsgToUser(Variant(app.Text(kNoDocumentText)), detail::kDocMgrTraversalsModule,
                    "SW_DocMgr_TraverseAssembly", kExclamation);
    } else if (Configuration) {
      if (FullFileName.empty()) FullFileName = Document->FullName();
      Variant parts = detail::AllFileNameParts(FullFileName);
      result = SW_DocMgr_TraverseComponent(Configuration, Document, parts, DocORXKEY,
                                           Variant::Missing(), DocIsLibraryPart, TraverseConfig,
                                           Level, TraverseDown, TraverseStopLevel,
                                           TransferStructureOpenDocByResolveComp);
    }
  } catch (...) {
    scope.ReportError();
    result = false;
  }
  scope.Var("Result", result);
  return result;
}

bool SW_DocMgr_TraverseComponent(const DmConfigurationRef& Configuration,
                                 const DmDocumentRef& Document, Variant& FileNameParts,
                                 Variant& DocORXKEY, const Variant& DocIsKnown,
                                 bool& DocIsLibraryPart, const std::string& ParentConfig,
                                 std::int32_t Level, bool TraverseDown,
                                 std::int32_t TraverseStopLevel,
                                 bool TransferStructureOpenDocByResolveComp) {
  ProcScope scope(detail::kDocMgrTraversalsModule, kComponentProc,
                  {{"ParentConfig", ParentConfig},
                   {"Level", Level},
                   {"TraverseDown", TraverseDown},
                   {"TraverseStopLevel", TraverseStopLevel}});
  const Walk walk{Level, TraverseDown, TraverseStopLevel, TransferStructureOpenDocByResolveComp};
  ComponentStep step(Configuration, walk, ParentConfig);
  bool result = false;
  try {
    if (FileNameParts.IsMissing() && Document)
      FileNameParts = detail::AllFileNameParts(Document->FullName());
    if (!FileNameParts.IsArray()) return false;
    step.doc.parts = FileNameParts;
    if (step.doc.FullName().empty()) return true;
    if (!Configuration) return false;
    step.doc.mainVersion = Existing(ThisApp).EDM_MainVersion();
    bool lookedUp = false;
    const detail::Identified identified = detail::IdentifyStepDocument(
        step.doc, DocORXKEY, DocIsKnown, DocIsLibraryPart, ParentConfig, lookedUp);
    if (identified == detail::Identified::Failed) return false;
    if (lookedUp) {
      step.suppressionMask =
          StructureMask("StructureElementCondition_ComponentSuppressionState", step.doc.key);
      if (step.suppressionMask == 0)
        step.visibilityMask =
            StructureMask("StructureElementCondition_ComponentVisibilityState", step.doc.key);
    }
    if (identified == detail::Identified::Unknown) return true;
    detail::AddHeaderRow(step.doc, ParentConfig);
    if (!step.HandleChildren()) return false;
    result = detail::FinishStep(step.doc, Level, ParentConfig, kComponentProc);
  } catch (...) {
    scope.ReportError();
    result = false;
  }
  scope.Var("Result", result);
  return result;
}

}  // namespace nrvsw
