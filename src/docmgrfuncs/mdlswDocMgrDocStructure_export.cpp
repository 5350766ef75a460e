// SW_DocMgr_DocStructureToNorvane: the structure of a file that SolidWorks has not opened, for the
// configuration that counts or for every one, walked and handed to Norvane.
#include <vector>

#include "app/clsApp.h"
#include "docmgr/ISwDMConfigurationMgr.h"
#include "docmgrfuncs/mdlswDocMgrConfigFuncs.h"
#include "docmgrfuncs/mdlswDocMgrConfigFuncs_state.h"
#include "docmgrfuncs/mdlswDocMgrDocStructure.h"
#include "docmgrfuncs/mdlswDocMgrTraversals.h"
#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlAppLogHandler.h"
#include "foundation/mdlCommonHelperFuncs_arrays.h"
#include "nrv/INRV4CAD3D.h"
#include "nrv/NrvEnums.h"
#include "platform/automation/Convert.h"
#include "app/clsISldWorks4EDM.h"
#include "session/mdlswFuncCalls.h"
#include "structure/mdlswTraversals_state.h"

namespace nrvsw {

using platform::automation::CBool;
using platform::automation::CStr;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace {

constexpr char kModule[] = "mdlswDocMgrDocStructure";
constexpr auto kProc = "SW_DocMgr_DocStructureToNorvane";
constexpr auto kFnName = "DocStructureToNorvane";
constexpr std::int32_t kPart = 1;
constexpr std::int32_t kAssembly = 2;
constexpr std::int32_t kDrawing = 3;
constexpr std::int32_t kNoStop = 2147483647;

// A Norvane setting of the document's record as a Boolean; an empty answer is False.
bool RecordSetting(const char* key, const std::string& DocORXKEY) {
  const Variant value = Existing(gNRV4CAD3D).ConfigValue(key, NrvDocument, "", DocORXKEY, false);
  if (value.IsEmpty() || value.IsNull() || (value.IsString() && CStr(value).empty())) return false;
  return CBool(value);
}

struct Export {
  Export(DmDocumentRef& document, std::string& fullFileName, bool traverseDown)
      : Document(document), FullFileName(fullFileName), TraverseDown(traverseDown) {}

  DmDocumentRef& Document;
  std::string& FullFileName;
  bool TraverseDown;
  std::int32_t docType = 0;
  std::int32_t configCount = 0;
  Variant configNames;
  Variant docKey;
  bool isLibraryPart = false;
  bool openDocByResolveComp = false;
  std::string typeText;  // of the last traversal
  DmConfigurationRef configuration;
  bool result = true;  // kept as far as it got when an error ends the export

  bool IsKnown(const std::string& config, Variant& configKey) {
    ObjectRef noDocument;
    bool wasOpen = false;
    std::string defBased;
    return Existing(ThisApp).EDM_IsKnown(Variant(FullFileName), docKey, Variant(config), configKey,
                                         isLibraryPart, noDocument, wasOpen, defBased);
  }

  // The configurations to walk, in order; one empty name for a single pass without a list.
  std::vector<std::string> Passes() {
    std::vector<std::string> passes;
    const bool haveList = configCount > 1 && configNames.IsArray();
    if (haveList && RecordSetting("TransferStructure1stLevelAllConfigs", CStr(docKey))) {
      const SafeArray& names = configNames.AsArray();
      for (std::int32_t i = names.LBound(); i <= names.UBound(); ++i)
        passes.push_back(CStr(names.At(i)));
    } else if (configCount > 1) {
      passes.push_back(SinglePassConfig());
    } else {
      passes.emplace_back();
    }
    return passes;
  }

  std::string ActiveConfigName(bool& isDerived, std::string& parent) {
    return SW_DocMgr_GetActiveConfigurationName(Variant(DmDocumentObject(Document)), isDerived,
                                                parent);
  }

  std::string SinglePassConfig() {
    if (!configNames.IsArray()) return {};
    bool isDerived = false;
    std::string parent;
    const std::string active = ActiveConfigName(isDerived, parent);
    std::int32_t index = -1;
    if (IsItemInArray(Variant(active), configNames, index, false, false, false)) return active;
    if (isDerived && IsItemInArray(Variant(parent), configNames, index, false, false, false))
      return parent;
    return detail::PartOf(configNames, configNames.AsArray().LBound());
  }

  // False when a traversal that ran failed.
  bool RunPass(const std::string& config) {
    clsApp& app = Existing(ThisApp);
    if (configCount > 1) {
      Variant configKey;
      if (!IsKnown(config, configKey)) return true;
      // A configuration without a record of its own answers the document's key.
      if (!config.empty() && detail::SameKey(configKey, docKey)) return true;
    }
    Variant noKey = Variant::Missing();
    bool libraryPart = isLibraryPart;
    if (docType == kPart || docType == kDrawing) {
      typeText = app.Text(docType == kPart ? 145 : 147);
      Variant parts = detail::AllFileNameParts(FullFileName, true);
      return SW_DocMgr_TraverseDocument(Document, parts, noKey, Variant::Missing(), libraryPart,
                                        config, 1, TraverseDown, kNoStop, openDocByResolveComp);
    }
    if (docType == kAssembly) {
      typeText = app.Text(146);
      // A pass without a configuration name walks the active configuration, as a single pass
      // over several does: the Document Manager knows no configuration of an empty name.
      bool isDerived = false;
      std::string parent;
      const std::string walked = config.empty() ? ActiveConfigName(isDerived, parent) : config;
      const auto configMgr = Document->ConfigurationManager();
      configuration = configMgr ? configMgr->GetConfigurationByName(walked) : nullptr;
      std::string fullFileName = FullFileName;
      const bool result =
          SW_DocMgr_TraverseAssembly(Document, fullFileName, noKey, libraryPart, configuration,
                                     walked, 1, TraverseDown, kNoStop, openDocByResolveComp);
      configuration = nullptr;
      return result;
    }
    return true;
  }

  void Run() { result = Walk(); }

  bool Walk() {
    if (!Document) return false;
    FullFileName = Document->FullName();
    docType = SW_DocMgr_GetDocumentType(FullFileName);
    if (FullFileName.empty()) return true;
    if (RunsInOtherLibrary(kFnName)) {
      Variant args(
          SafeArray::Of({Variant(FullFileName), Variant(TraverseDown ? "True" : "False")}));
      return Existing(gSldWorks4EDM)
                 .CallFunc(kFnName, args, DmDocumentObject(Document), NrvEngDoc, false, "", "",
                           0) == 0;
    }
    if (docType == kPart || docType == kAssembly) {
      configCount = SW_DocMgr_GetConfigurationCount(
          Document, detail::IgnoresDerivedConfigs(FullFileName), &configNames);
    }
    Variant configKey;
    if (!IsKnown("", configKey)) return true;  // no record, nothing to export
    openDocByResolveComp = RecordSetting("TransferStructureOpenDocByResolveComp", CStr(docKey));
    // Every traversal that runs must succeed; a later success does not hide an earlier failure.
    for (const std::string& config : Passes())
      if (!RunPass(config)) result = false;
    return result;
  }
};

}  // namespace

bool SW_DocMgr_DocStructureToNorvane(DmDocumentRef& Document, std::string& FullFileName,
                                     bool TraverseDown) {
  ProcScope scope(kModule, kProc);
  Export e(Document, FullFileName, TraverseDown);
  try {
    e.Run();
  } catch (...) {
    scope.ReportError();
  }
  e.configuration = nullptr;
  const bool result = e.result;
  scope.Var("Result", result);
  if (!result) {
    clsApp& app = Existing(ThisApp);
    app.LogMsg(NrvLogRaiseEvent,
               app.Text(150) + "\r\n" + app.Text(148) + "\r\n" + app.Text(149) + e.typeText +
                   " \"" + FullFileName + "\"\r\n",
               kModule, kProc);
  }
  return result;
}

}  // namespace nrvsw
