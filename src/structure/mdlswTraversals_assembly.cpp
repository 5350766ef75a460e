// The assembly entry of the traversal.
#include "app/clsApp.h"
#include "app/mdlAppGlobals.h"
#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlAppLogHandler.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "session/mdlswFileFuncs.h"
#include "structure/mdlswTraversals.h"
#include "structure/mdlswTraversals_state.h"

namespace nrvsw {

using platform::automation::CallMethod;
using platform::automation::CBool;
using platform::automation::CStr;
using platform::automation::ObjectIn;
using platform::automation::ObjectRef;
using platform::automation::Variant;

namespace {

constexpr const char* kProc = "TraverseAssembly";

ObjectRef ActiveConfiguration(const ObjectRef& document) {
  return ObjectIn(CallMethod(document, "GetActiveConfiguration"));
}

std::string NameOf(const ObjectRef& configuration) {
  return CStr(platform::automation::GetProperty(configuration, "Name"));
}

// Shows the configuration; on success the one now active and its name.
bool ShowConfiguration(const ObjectRef& document, const std::string& name, ObjectRef& Configuration,
                       std::string& TraverseConfig) {
  // When the switch is refused, both output arguments keep their former values. TraverseAssembly
  // relies on this: it drops Configuration itself, and TraverseConfig still holds the name that
  // was asked for.
  if (!CBool(CallMethod(document, "ShowConfiguration2", name))) return false;
  Configuration = ActiveConfiguration(document);
  TraverseConfig = NameOf(Configuration);
  return true;
}

}  // namespace

// Returns what the component step at the root returns, and false when no walk took place.
// Document, FullFileName, Configuration and TraverseConfig are also outputs. An assembly found by
// name is handed back in Document and stays open here, with step.DocWasOpen telling the caller
// whether it was open before. After a switch back, Configuration and TraverseConfig describe the
// configuration shown again, not the one walked.
bool TraverseAssembly(ObjectRef& Document, std::string& FullFileName, Variant& DocORXKEY,
                      const Variant& /*DocIsKnown*/, bool& IsLibraryPart, ObjectRef& Configuration,
                      std::string& TraverseConfig, TraverseLevel& step, TraverseWalk& walk) {
  NameValues entry = {{"FullFileName", FullFileName},
                      {"TraverseConfig", TraverseConfig},
                      {"TraverseDown", step.TraverseDown}};
  const NameValues settings = detail::WalkEntryValues(walk);
  entry.insert(entry.end(), settings.begin(), settings.end());
  ProcScope scope(detail::kTraversalsModule, kProc, entry);
  bool result = false;
  bool treeValid = false;
  const auto exitLine = [&] {
    scope.Var("Return", result);
    scope.Var("FullFileName", FullFileName);
    scope.Var("TraverseConfig", TraverseConfig);
    scope.Var("IsComponentTreeValid", treeValid);
    scope.Var("TraverseDown", step.TraverseDown);
    scope.Var("Level", step.Level);
    detail::AddFoundFlags(scope, walk);
  };
  // The former configuration is shown again after the walk, also after an error in it, so that
  // the user's assembly is not left in the walked one.
  ObjectRef walkedDocument;
  // Stays empty when the caller supplied a Configuration. In that case nothing was switched here
  // and showFormer does nothing.
  std::string formerActive;
  const auto showFormer = [&] {
    // TraverseConfig follows the configuration on show, so equal names mean there is nothing to
    // undo. If "A" was active and "B" was walked, the names differ and "A" is shown again.
    if (walkedDocument && !formerActive.empty() && formerActive != TraverseConfig)
      ShowConfiguration(walkedDocument, formerActive, Configuration, TraverseConfig);
  };
  try {
    if (!gSwApp) {
      exitLine();
      return result;
    }
    if (!Document) {
      std::string found;
      bool wasVisible = false, wasReadOnly = false, wasViewOnly = false;
      Document =
          GetOpenFileAnyway(FullFileName, TraverseConfig, true, false, false, false, false, false,
                            false, found, step.DocWasOpen, wasVisible, wasReadOnly, wasViewOnly);
    }
    if (!Document) {
      Existing(ThisApp).MsgToUser(Existing(ThisApp).Text(460), detail::kTraversalsModule, kProc,
                                  vbExclamation | vbOKOnly);
      exitLine();
      return result;
    }
    treeValid = CBool(CallMethod(Document, "IsComponentTreeValid"));

    if (!Configuration) {
      Configuration = ActiveConfiguration(Document);
      formerActive = NameOf(Configuration);
      // Set only after the former name was read, so showFormer never works with half of the pair.
      walkedDocument = Document;
      if (TraverseConfig.empty()) {
        TraverseConfig = formerActive;
      } else if (TraverseConfig != formerActive &&
                 !ShowConfiguration(Document, TraverseConfig, Configuration, TraverseConfig)) {
        // The requested configuration could not be shown. Without a Configuration there is no root
        // component, so the walk is left out and the result stays false.
        Configuration = nullptr;
      }
    }

    const ObjectRef root =
        Configuration ? ObjectIn(CallMethod(Configuration, "GetRootComponent3", true)) : nullptr;
    if (root) {
      if (FullFileName.empty()) FullFileName = CStr(CallMethod(Document, "GetPathName"));
      Variant fileNameParts = detail::AllFileNameParts(FullFileName);
      if (Existing(ThisApp).EDM_MainVersion() == 5) {
        ObjectRef assembly = Document;
        result = TraverseComponent(root, assembly, fileNameParts, DocORXKEY, Variant::Missing(),
                                   IsLibraryPart, TraverseConfig, step, walk, Document,
                                   NameOf(Configuration));
        Document = assembly;
      }
      // The component step shares fileNameParts by reference, so after a save its first element is
      // the name to report. Empty parts mean there is no name, and the result becomes false even
      // if the step returned true.
      if (TraversePurposeFlags::Of(walk.TraversePurpose).SaveAs) {
        if (IsEmptyOrUnDim(fileNameParts)) {
          FullFileName.clear();
          result = false;
        } else {
          FullFileName = CStr(fileNameParts.AsArray().At(0));
        }
      }
    }
    showFormer();
  } catch (...) {
    scope.ReportError();
    result = false;
    // The error is already reported here. ResumeNext keeps a second error, raised while switching
    // back, from leaving the function before the exit line is written.
    ResumeNext(showFormer);
  }
  exitLine();
  return result;
}

}  // namespace nrvsw
