// SW_DocMgr_ExportDocInfosToNORVANE: the property values of a file that SolidWorks has not opened
// sent to Norvane as the transfer definitions name them, for the file's record or the records of
// its configurations. The document is neither saved nor closed here.
#include "app/clsApp.h"
#include "app/mdlAppGlobals.h"
#include "definitions/mdlAppDefs.h"
#include "docmgrfuncs/mdlswDocMgrConfigFuncs.h"
#include "docmgrfuncs/mdlswDocMgrDocInfos.h"
#include "docmgrfuncs/mdlswDocMgrDocInfos_export.h"
#include "docmgrfuncs/mdlswDocMgrDocInfos_state.h"
#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlCommonHelperFuncs_arrays.h"
#include "platform/automation/Convert.h"
#include "app/clsISldWorks4EDM.h"
#include "session/mdlswFuncCalls.h"

namespace nrvsw {

using platform::automation::CStr;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace {

constexpr auto kProc = "SW_DocMgr_ExportDocInfosToNORVANE";
constexpr auto kFnName = "EXPORTDOCMGRDOCINFOSTONORVANE";
// The opening's option bits: no configuration choice, read only, silent.
constexpr std::int32_t kNoConfigSelect = 512;
constexpr std::int32_t kReadOnlyOpen = 2;
constexpr std::int32_t kSilentOpen = 1;
constexpr std::int32_t kEngineeringDocument = 5;
// Either value lets derived configurations count.
constexpr std::int32_t kHandleDerived = 2 | 4;

// The other library runs the export of the file, which it opens by the name it is given.
bool HandOver(detail::DocMgrExport& s, const std::string& Config) {
  Variant FnArgs(
      SafeArray::Of({Variant(s.docFullName), Variant(kNoConfigSelect), Variant(Config),
                     Variant(std::to_string(s.actionType)), Variant(std::to_string(s.objectType)),
                     Variant(std::to_string(s.targetType))}));
  return Existing(gSldWorks4EDM)
             .CallFunc(kFnName, FnArgs, DmDocumentObject(s.doc), kEngineeringDocument, false, "",
                       "", 0) == 0;
}

// The bounds over which the passes are counted; the first pass stands at the lower one.
struct Passes {
  std::int32_t lower = -1;
  std::int32_t upper = -1;
};

// A single pass for the configuration, or for the document level with an empty name.
Passes SinglePass(detail::DocMgrExport& s, const std::string& name, std::int32_t index) {
  s.curConfigName = name;
  s.curConfigIndex = index;
  return {index, index};
}

// The loop over the configurations from the active one, or from the parent of a derived active
// one that the list leaves out; the document level when neither is in the list.
Passes ConfigLoop(detail::DocMgrExport& s) {
  std::int32_t lower = 0;
  std::int32_t upper = -1;
  bool isDerived = false;
  std::string parent;
  if (SW_DocMgr_InitConfigsLoop(s.doc, s.configNames, s.activeConfigName, s.activeConfigIndex,
                                lower, upper, s.configCount, isDerived, parent)) {
    s.curConfigName = s.activeConfigName;
    s.curConfigIndex = s.activeConfigIndex;
  } else {
    std::int32_t index = -1;
    if (parent.empty() || !IsItemInArray(Variant(parent), s.configNames, index, true, false, false))
      return SinglePass(s, "", -1);
    s.curConfigName = parent;
    s.curConfigIndex = index;
  }
  s.loopConfigs = true;
  return {lower, upper};
}

// Step 6: which passes run. False for a configuration the file's list does not hold as given.
bool ChoosePasses(detail::DocMgrExport& s, const std::string& Config, Passes& passes) {
  if (!Config.empty()) {
    std::int32_t index = -1;
    if (!IsItemInArray(Variant(Config), s.configNames, index, false, false, false)) return false;
    passes = SinglePass(s, Config, index);
  } else if (s.actionType == DefsActionImport) {
    if (s.configCount == 1 && s.configNames.IsArray()) {
      const std::int32_t first = s.configNames.AsArray().LBound();
      passes = SinglePass(s, CStr(s.configNames.AsArray().At(first)), first);
      s.loopConfigs = true;
      s.collect = true;
    } else {
      if (s.configCount > 1) {
        Existing(ThisApp).LogMsg(
            32,
            "Mehr als 1 zählende Konfiguration im zu importierenden Dokument!\r\nDocFullName=\"" +
                s.docFullName + "\"",
            std::string(detail::kDocMgrDocInfosModule), kProc);
      }
      passes = SinglePass(s, "", -1);
    }
  } else if (s.actionType == DefsActionImportProperties) {
    passes = ConfigLoop(s);
  } else {
    passes = SinglePass(s, "", -1);
  }
  return true;
}

// Step 7: the passes in order; after the collect pass the document level follows, in a loop the
// next configuration, each configuration at most once.
void RunPasses(detail::DocMgrExport& s, const Passes& passes) {
  for (std::int32_t counter = passes.lower;;) {
    if (!detail::RunDocMgrExportPass(s, counter == passes.lower)) return;
    if (!s.loopConfigs) return;
    if (s.collect) {
      s.collect = false;
      s.curConfigName.clear();
      s.curConfigIndex = -1;
      continue;
    }
    if (counter >= passes.upper) return;
    if (!SW_DocMgr_NextConfig(s.doc, s.configNames, s.curConfigName, s.curConfigIndex)) return;
    ++counter;
  }
}

bool Run(detail::DocMgrExport& s, const std::string& Config) {
  if (s.docFullName.empty() && s.doc) {
    s.docFullName = s.doc->FullName();
    if (s.docFullName.empty()) s.docFullName = s.doc->Title();
  }
  if (s.docFullName.empty()) return false;
  if (RunsInOtherLibrary(kFnName)) return HandOver(s, Config);
  if (!s.doc) {
    std::string config = Config;
    // The opening keeps only the low option bits: read only, silent when asked.
    std::int32_t options = kNoConfigSelect | kReadOnlyOpen | (s.silent ? kSilentOpen : 0);
    bool forceNoUpDates = true;
    bool upDateInfos = false;
    bool upDateComps = false;
    s.doc = SW_DocMgr_OpenDoc(s.docFullName, config, options, forceNoUpDates, upDateInfos,
                              upDateComps, nullptr);
    if (!s.doc) return false;
  }
  const std::int32_t docType = SW_DocMgr_GetDocumentType(s.docFullName);
  const bool ignoreDerived =
      (Existing(ThisApp).EDM_ConfigurationHandling(docType, "") & kHandleDerived) == 0;
  s.configNames = SW_DocMgr_GetConfigurationNames(s.doc, ignoreDerived, s.configCount);
  Passes passes;
  if (!ChoosePasses(s, Config, passes)) return false;
  RunPasses(s, passes);
  return true;
}

}  // namespace

bool SW_DocMgr_ExportDocInfosToNORVANE(DmDocumentRef& Document, std::string& DocFullName,
                                       std::string& Config, std::int32_t& EDM_ImportActionType,
                                       std::int32_t& EDM_ImportObjectType,
                                       std::int32_t& EDM_ImportTargetType,
                                       const Variant& DefaultImportInfos, bool Silent) {
  ProcScope scope(std::string(detail::kDocMgrDocInfosModule), kProc,
                  {{"DocFullName", DocFullName},
                   {"Config", Config},
                   {"Silent", Silent},
                   {"DocIsNothing", Document == nullptr},
                   {"EDM_ImportActionType", EDM_ImportActionType},
                   {"EDM_ImportObjectType", EDM_ImportObjectType},
                   {"EDM_ImportTargetType", EDM_ImportTargetType}});
  detail::DocMgrExport s{Document,
                         DocFullName,
                         EDM_ImportActionType,
                         EDM_ImportObjectType,
                         EDM_ImportTargetType,
                         DefaultImportInfos,
                         Silent};
  bool success = false;
  try {
    success = Run(s, Config);
  } catch (...) {
    scope.ReportError();
    success = false;
  }
  const NameValues lines = {{"DocFullName", DocFullName},
                            {"Config", Config},
                            {"Silent", Silent},
                            {"Success", success},
                            {"DocIsNothing", Document == nullptr},
                            {"IsLibraryPart", s.isLibraryPart},
                            {"LoopConfigs", s.loopConfigs},
                            {"LoopTargets", s.loopTargets},
                            {"ConfigCount", s.configCount},
                            {"ActiveConfigName", s.activeConfigName},
                            {"ActiveConfigIndex", s.activeConfigIndex},
                            {"CurConfigName", s.curConfigName},
                            {"CurConfigIndex", s.curConfigIndex}};
  for (const auto& [name, value] : lines) scope.Var(name, value);
  return success;
}

}  // namespace nrvsw
