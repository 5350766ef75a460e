// The assembly entry and the component step of the Document Manager walk: the children of an
// assembly configuration are its components that count as structure elements.
#include "app/clsApp.h"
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
using platform::automation::Variant;

namespace {

// This name goes to ProcScope, the child lines and the same-name note alike, so entries of one
// step can be matched in the log.
constexpr const char* kComponentProc = "SW_DocMgr_TraverseComponent";
constexpr std::int32_t kNoDocumentText = 460;
constexpr std::int32_t kExclamation = 48;
// The number GetDocTypeByFileName gives for an assembly; WalkBelow uses it to choose between the
// component step and the document step.
constexpr std::int32_t kAssembly = 2;

// Reads one of Norvane's structure-element conditions as a number. The key is passed as text, so
// it has to be filled before this is called.
std::int32_t StructureMask(const char* setting, const Variant& key) {
  return CLng(Existing(gNRV4CAD3D).ConfigValue(setting, NrvDocument, "", CStr(key), false));
}

// Holds the rows and masks of one assembly configuration while its components are visited. The
// configuration and the walk settings are kept by reference, so both must outlive the object;
// SW_DocMgr_TraverseComponent therefore creates the walk before the step.
class ComponentStep {
 public:
  ComponentStep(const DmConfigurationRef& configuration, const detail::DmWalk& walk)
      : configuration_(configuration), walk_(walk) {}

  detail::DmStepDocument doc;
  // Both masks stay 0 unless the callback given to RunStep reads them from Norvane, which has to
  // happen before HandleChildren tests the components.
  std::int32_t suppressionMask = 0;
  std::int32_t visibilityMask = 0;

  // False at the first failed child.
  bool HandleChildren() {
    // The rules are built here and not in the constructor because RunStep sets mainVersion only
    // later. Under version 4 a row holds no configuration, so configurations are not compared
    // there. Repeated components add up: three instances of one file and configuration give one
    // row whose quantity goes from 1 to 2 to 3.
    const detail::DmChildRules rules{
        doc.mainVersion == 5, true, true,
        [this](const detail::DmChild& c, const std::string& rowFile) { NoteSameName(c, rowFile); }};
    return detail::VisitChildren(
        configuration_->GetComponents(),
        [&](const Variant& element, std::int32_t index, std::int32_t highest, detail::DmChild& c) {
          const auto component = element.IsObject()
                                     ? std::dynamic_pointer_cast<SwDMComponent>(element.AsObject())
                                     : nullptr;
          // An element that is not a component fails the step, unlike a component that is merely
          // filtered out below.
          if (!component) return false;
          // A component that does not count as a structure element gets no row and is not walked,
          // but the visit goes on with the next one.
          if (!SW_DocMgr_IsStructureElement(component, suppressionMask, visibilityMask))
            return true;
          c.name = component->Name();
          c.file = component->PathName();
          c.config = component->ConfigurationName();
          detail::LogChild(index, highest, c.name, {"ChildFullFileName", c.file},
                           {"ChildConfig", c.config}, kComponentProc);
          // VisitChild calls WalkBelow only for a child not yet among the rows, so a sub-assembly
          // used five times in the same configuration is walked once and then only counted.
          return detail::VisitChild(doc, c, rules, walk_,
                                    [this](detail::DmChild& child) { return WalkBelow(child); });
        });
  }

 private:
  // Below an assembly, sub-assemblies are walked on and parts and drawings only listed.
  bool WalkBelow(detail::DmChild& c) {
    // Runs only under main version 5, with c.document just opened by VisitChild; that reference is
    // null when the file did not open.
    if (GetDocTypeByFileName(c.file) == kAssembly) {
      const DmConfigurationRef childConfiguration = detail::ChildConfiguration(c);
      // Without an open document or a configuration of that name the sub-assembly cannot be
      // walked, and this fails the parent as well.
      if (!childConfiguration) return false;
      // The child's parts and key are handed on, so the step below does not compute the parts
      // again and asks Norvane for the key only if it is still empty. DocIsKnown can be Missing
      // because identification reads it only under version 4, where this is not reached.
      return SW_DocMgr_TraverseComponent(childConfiguration, c.document, c.parts, c.key,
                                         Variant::Missing(), c.isLibraryPart, c.config,
                                         walk_.Level + 1, true, walk_.TraverseStopLevel,
                                         walk_.TransferStructureOpenDocByResolveComp);
    }
    // TraverseDown is false here, so the part or drawing still lists its own children and hands
    // over its structure, but none of those children is opened.
    return SW_DocMgr_TraverseDocument(
        c.document, c.parts, c.key, Variant::Missing(), c.isLibraryPart, c.config, walk_.Level + 1,
        false, walk_.TraverseStopLevel, walk_.TransferStructureOpenDocByResolveComp);
  }

  // Called from the row search for a component whose base name is already used by another file. It
  // only writes a log line, so a large assembly is not interrupted by messages, and the search
  // continues afterwards.
  void NoteSameName(const detail::DmChild& c, const std::string& rowFile) {
    clsApp& app = Existing(ThisApp);
    const std::string text =
        app.Text(151) + " " + app.Text(152) + " (" + detail::InQuotes(detail::PartOf(c.parts, 3)) +
        ") " + app.Text(158) + " " + detail::InQuotes(doc.BaseName()) + "\r\n" + app.Text(155) +
        "\r\n" + app.Text(152) + " 1: " + detail::InQuotes(rowFile) + "\r\n" + app.Text(152) +
        " 2: " + detail::InQuotes(detail::PartOf(c.parts, 0)) + "\r\n" + app.Text(159) + ": " +
        detail::InQuotes(doc.FullName()) + "\r\n";
    detail::DmTraversalLog(NrvLogHiddenMsg, text, kComponentProc);
  }

  const DmConfigurationRef& configuration_;
  const detail::DmWalk& walk_;
};

}  // namespace

// Checks the document and configuration, derives the file-name parts and leaves the rest to the
// component step. A missing document is reported to the user, while a missing configuration gives
// False without a message.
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
      // The parts come from FullFileName, so a name handed in by the caller takes precedence over
      // the document's own.
      Variant parts = detail::AllFileNameParts(FullFileName);
      result =
          SW_DocMgr_TraverseComponent(Configuration, Document, parts, DocORXKEY, Variant::Missing(),
                                      DocIsLibraryPart, TraverseConfig, Level, TraverseDown,
                                      TraverseStopLevel, TransferStructureOpenDocByResolveComp);
    }
  } catch (...) {
    // Exceptions end here as False, so a caller in the middle of its own step sees a failed child
    // and not a throw.
    scope.ReportError();
    result = false;
  }
  scope.Var("Result", result);
  return result;
}

// Prepares the parts, then lets RunStep identify the configuration, collect its rows and hand the
// structure over. ParentConfig is the name of the configuration walked here; it is what Norvane is
// asked about and what the header row carries.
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
  const detail::DmWalk walk{Level, TraverseDown, TraverseStopLevel,
                            TransferStructureOpenDocByResolveComp};
  ComponentStep step(Configuration, walk);
  bool result = false;
  try {
    if (FileNameParts.IsMissing() && Document)
      FileNameParts = detail::AllFileNameParts(Document->FullName());
    // Parts that are Missing with no document to compute them from also end here, since they are
    // still not an array.
    if (!FileNameParts.IsArray()) return false;
    step.doc.parts = FileNameParts;
    // A document without a name has nothing to list and counts as success. This is tested before
    // the configuration, so such a call succeeds even without one.
    if (step.doc.FullName().empty()) return true;
    if (!Configuration) return false;
    result = detail::RunStep(
        step.doc, DocORXKEY, DocIsKnown, DocIsLibraryPart, ParentConfig, Level, kComponentProc,
        [&](bool lookedUp) {
          // Only a step that looked its key up applies Norvane's structure-element conditions.
          if (lookedUp) {
            // RunStep has filled step.doc.key by now, which the settings are asked with. A step
            // entered with a key keeps both masks at 0.
            step.suppressionMask =
                StructureMask("StructureElementCondition_ComponentSuppressionState", step.doc.key);
            // The visibility condition is read only when no suppression condition is set: with a
            // suppression mask of 2, for example, visibilityMask keeps its 0.
            if (step.suppressionMask == 0)
              step.visibilityMask =
                  StructureMask("StructureElementCondition_ComponentVisibilityState", step.doc.key);
          }
          return step.HandleChildren();
        });
  } catch (...) {
    scope.ReportError();
    result = false;
  }
  scope.Var("Result", result);
  return result;
}

}  // namespace nrvsw
