// SW_PublishKVXNoDialog, SW_PrintOutKVX and SW_AutoPublishKVX: publications without a window.
#include "app/clsApp.h"
#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "foundation/mdlCommonHelperFuncs_files.h"
#include "nrv/INRV4CAD3D.h"
#include "nrv/NrvEnums.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Dispatch.h"
#include "platform/automation/Strings.h"
#include "platform/kvx/KvxPublisher.h"
#include "print/mdlswSaveAs_kvx.h"
#include "print/mdlswSaveAs_kvx_detail.h"
#include "session/DocOperationSeams.h"
#include "app/clsISldWorks4EDM.h"
#include "session/mdlswFuncCalls.h"

namespace nrvsw {

using platform::automation::CStr;
using platform::automation::ObjectRef;
using platform::automation::Query;
using platform::automation::Trim;
using platform::automation::Variant;
using platform::kvx::IKvxPublisher;

namespace {

// The automatic publication receives no open options from its caller, so the hand-over and the
// local call both pass this value.
constexpr std::int32_t kAutoOpenOptions = 2;

// PrintKVX.ini in the folder of Norvane's OXAPATH; empty when the folder is not set or not there.
std::string PrintKvxIniName() {
  const std::string folder =
      Trim(CStr(Existing(gNRV4CAD3D).ConfigValue("OXAPATH", NrvGlobalVar, "", "", false)));
  // An unset folder is caught before the disk is asked. The name returned below does not prove
  // that the ini file exists; SW_PrintOutKVX checks that itself.
  if (folder.empty() || !FileExists(folder)) return {};
  return SetTrailingBackslash(folder, true) + "PrintKVX.ini";
}

}  // namespace

// Publishes through the add-in without a window. An empty DocToSaveAsName is filled from the
// document before the scope is built, so the record on entry and the caller both get the path.
bool SW_PublishKVXNoDialog(ObjectRef& DocToSaveAs, std::string& DocToSaveAsName,
                           std::int32_t& FileOpenOptions, std::string& Config,
                           std::string& SaveAsFullFileName) {
  detail::FillNameFromDoc(DocToSaveAs, DocToSaveAsName);
  ProcScope scope(
      detail::kSaveAsModule, "SW_PublishKVXNoDialog",
      {{"DocToSaveAsName", DocToSaveAsName}, {"SaveAsFullFileName", SaveAsFullFileName}});
  bool success = false;
  ObjectRef publisher;
  std::int32_t enabled = 0;
  try {
    if (RunsInOtherLibrary("PublishKVXNoDialog")) {
      // Only the name, options, configuration and target cross to the other library, not the
      // document object. Without a name the other side could not tell which document is meant, so
      // the call is not made.
      success = !DocToSaveAsName.empty() &&
                detail::HandOverKvx("PublishKVXNoDialog",
                                    {Variant(DocToSaveAsName), Variant(FileOpenOptions),
                                     Variant(Config), Variant(SaveAsFullFileName)});
    } else if (DocToSaveAs) {
      publisher = detail::LookUpKvxPublisher();
      // Empty when no publisher was found, which leaves success false without raising an error.
      if (const auto kvx = Query<IKvxPublisher>(publisher)) {
        enabled = kvx->Enabled();
        if (enabled != 0) {
          // SetUp hands over the session, the document and the target that Run then works with, so
          // it must come first. Run gives back no result here: success means that both calls
          // returned without an error.
          kvx->SetUp(Existing(gSldWorks4EDM).Session(), DocToSaveAs, SaveAsFullFileName);
          kvx->Run();
          success = true;
        }
      }
    }
  } catch (...) {
    scope.ReportError();
  }
  scope.Var("SwKVXPublisher", publisher ? "[Not Is Nothing]" : "[Is Nothing]");
  scope.Var("KVXPublishEnabled", enabled);
  scope.Var("PublishSuccess", success);
  return success;
}

// Prints by the definitions in PrintKVX.ini. It follows the same pattern as SW_PublishKVXNoDialog:
// the placement is asked first, the other library needs a name, and the local work needs a
// document object. Config and FileOpenOptions are used only in the hand-over.
bool SW_PrintOutKVX(ObjectRef& DocToSaveAs, std::string& DocToSaveAsName,
                    std::int32_t& FileOpenOptions, std::string& Config,
                    std::string& SaveAsFullFileName) {
  detail::FillNameFromDoc(DocToSaveAs, DocToSaveAsName);
  ProcScope scope(
      detail::kSaveAsModule, "SW_PrintOutKVX",
      {{"DocToSaveAsName", DocToSaveAsName}, {"SaveAsFullFileName", SaveAsFullFileName}});
  bool success = false;
  std::string iniName;
  try {
    if (RunsInOtherLibrary("PrintOutKVX")) {
      success =
          !DocToSaveAsName.empty() &&
          detail::HandOverKvx("PrintOutKVX", {Variant(DocToSaveAsName), Variant(FileOpenOptions),
                                              Variant(Config), Variant(SaveAsFullFileName)});
    } else if (DocToSaveAs) {
      iniName = PrintKvxIniName();
      // A missing folder setting or a missing ini file ends in false with nothing printed; the
      // recorded PrintOutIniName tells the two apart, being empty in the first case.
      if (!iniName.empty() && FileExists(iniName)) {
        success = Existing(gSldWorks4EDM)
                      .PrintDocByIniDefs(DocToSaveAs, DocToSaveAsName, iniName, SaveAsFullFileName);
      }
    }
  } catch (...) {
    scope.ReportError();
  }
  scope.Var("DocToSaveAsName", DocToSaveAsName);
  scope.Var("PrintOutIniName", iniName);
  scope.Var("PrintOutSuccess", success);
  return success;
}

// Finds the target itself instead of taking it from the caller: the document is looked up through
// EDM_IsKnown, and its key then leads to the configured ContainerAutoKVX value.
bool SW_AutoPublishKVX(ObjectRef& DocToSaveAs, std::string& DocToSaveAsName, bool& WasOpenBefore) {
  std::string target;
  // The target is still empty at this point; the value found later is recorded after the try
  // block.
  ProcScope scope(detail::kSaveAsModule, "SW_AutoPublishKVX",
                  {{"DocToSaveAsName", DocToSaveAsName},
                   {"WasOpenBefore", WasOpenBefore},
                   {"SaveAsFullFileName", target}});
  bool success = false;
  try {
    detail::FillNameFromDoc(DocToSaveAs, DocToSaveAsName);
    Variant key;
    Variant configKey;
    bool libraryPart = false;
    // A variable of its own goes to EDM_IsKnown, so the test of DocToSaveAs further down still
    // concerns the caller's document.
    ObjectRef document = DocToSaveAs;
    std::string defBasedName;
    if (Existing(ThisApp).EDM_IsKnown(Variant(DocToSaveAsName), key, Variant::Missing(), configKey,
                                      libraryPart, document, WasOpenBefore, defBasedName)) {
      // Reached only for a known document, because the key comes from the lookup. For an unknown
      // one the target stays empty and the publication below is still called with it.
      target = CStr(
          Existing(gNRV4CAD3D).ConfigValue("ContainerAutoKVX", NrvDocument, "", CStr(key), false));
    }
    // The placement is asked under the name PublishKVX, but the call goes out as ORXDPublishKVX; a
    // change to one name does not carry over to the other.
    if (RunsInOtherLibrary("PublishKVX")) {
      success = !DocToSaveAsName.empty() &&
                detail::HandOverKvx("ORXDPublishKVX",
                                    {Variant(DocToSaveAsName), Variant(kAutoOpenOptions),
                                     Variant(std::string()), Variant(target)});
    } else if (DocToSaveAs) {
      MkSuperDir(target, "SW_AutoPublishKVX");
      clsISldWorks4EDM& session = Existing(gSldWorks4EDM);
      // The three zeros stand where SW_PublishKVX takes its start, fill and close delays. By its
      // rule, delays of zero mean a direct publication without the dialog.
      success = session.PublishKVX(DocToSaveAs, DocToSaveAsName, kAutoOpenOptions, "", target, 0, 0,
                                   0, WasOpenBefore);
      // A document the user already had open stays open. The close follows the publication because
      // that still needs the document, and it happens whatever result PublishKVX returned.
      if (!WasOpenBefore) session.CloseDoc(DocToSaveAsName, DocToSaveAs);
    }
  } catch (...) {
    scope.ReportError();
  }
  scope.Var("DocToSaveAsName", DocToSaveAsName);
  scope.Var("WasOpenBefore", WasOpenBefore);
  scope.Var("SaveAsFullFileName", target);
  scope.Var("PublishSuccess", success);
  return success;
}

// Replaces whatever the slot held, so running it twice leaves the same function in place.
void InstallKvxPublication() { TheDocOperations().SW_AutoPublishKVX = SW_AutoPublishKVX; }

}  // namespace nrvsw
