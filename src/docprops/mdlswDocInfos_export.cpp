// SW_ExportDocInfosToNORVANE: the property values of a document, and of each configuration that
// Norvane keeps as a record of its own, sent to Norvane as the transfer definitions name them.
#include "app/clsApp.h"
#include "app/mdlAppGlobals.h"
#include "configs/mdlswConfigFuncs.h"
#include "configs/mdlswConfigFuncs_detail.h"
#include "docprops/mdlswDocInfos.h"
#include "docprops/mdlswDocInfos_export.h"
#include "docprops/mdlswDocInfos_props.h"
#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "foundation/ScopeGuards.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "app/clsISldWorks4EDM.h"
#include "session/mdlswFuncCalls.h"

namespace nrvsw {

using platform::automation::CallMethod;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace {

constexpr const char* kFunctionName = "ExportDocInfosToNORVANE";
// Open option bit that turns the configuration choice off.
constexpr std::int32_t kNoConfigSelect = 512;
constexpr std::int32_t kSilentOpen = 1;
constexpr std::int32_t kEngineeringDocument = 5;
constexpr std::int32_t kImportProperties = 1;

bool Forward(detail::ExportState& s, const std::string& Config) {
  Variant args(
      SafeArray::Of({Variant(s.docFullName), Variant(kNoConfigSelect), Variant(Config),
                     Variant(std::to_string(s.actionType)), Variant(std::to_string(s.objectType)),
                     Variant(std::to_string(s.targetType))}));
  return Existing(gSldWorks4EDM)
             .CallFunc(kFunctionName, args, s.doc, kEngineeringDocument, false, "", "", 0) == 0;
}

// Shows a configuration by name, whether or not Norvane handles it.
void ShowByName(const std::string& name, const ObjectRef& doc) {
  Variant noList;
  std::int32_t index = 0;
  std::int32_t count = 0;
  ShowConfig(name, doc, noList, index, count, true);
}

// Shows the configuration it holds when the export leaves, also by an error. While the loop runs
// it holds the one shown at the start, so that an error inside the loop leaves the document as the
// user had it.
class ShownConfigGuard {
 public:
  explicit ShownConfigGuard(const ObjectRef& doc) : doc_(doc) {}
  ~ShownConfigGuard() {
    if (!name_.empty()) RunCleanUp(CleanUpError::IntoErr, [this] { ShowByName(name_, doc_); });
  }
  ShownConfigGuard(const ShownConfigGuard&) = delete;
  ShownConfigGuard& operator=(const ShownConfigGuard&) = delete;
  void Set(const std::string& name) { name_ = name; }

 private:
  const ObjectRef& doc_;
  std::string name_;
};

// Chooses the passes (a given configuration, the loop over the handled ones, or the document
// level) and runs them. False when the given configuration cannot be shown.
bool RunPasses(detail::ExportState& s, const std::string& Config) {
  s.configHandling =
      Existing(ThisApp).EDM_ConfigurationHandling(CLng(CallMethod(s.doc, "GetType")), "");
  Variant derived;
  Variant parents;
  Variant names = Existing(gSldWorks4EDM)
                      .GetConfigurationNames(s.doc, detail::IgnoreDerivedConfigsOf(s.doc),
                                             s.configCount, derived, parents);
  std::int32_t index = -1;
  ShownConfigGuard restore(s.doc);
  std::string remembered;
  if (!Config.empty()) {
    if (!ShowConfig(Config, s.doc, names, index, s.configCount, false)) return false;
    s.activeConfigName = Config;
  } else if (s.actionType == kImportProperties) {
    std::int32_t lower = 0;
    std::int32_t upper = -1;
    bool isDerived = false;
    std::string parent;
    const auto init = [&] {
      return InitConfigsLoop(s.doc, names, s.activeConfigName, index, lower, upper, s.configCount,
                             isDerived, parent);
    };
    s.loopConfigs = init();
    if (!s.loopConfigs && isDerived && !parent.empty()) {
      bool unusedDerived = false;
      std::string unusedParent;
      remembered = Existing(gSldWorks4EDM)
                       .ActiveConfigurationName(Variant(s.doc), unusedDerived, unusedParent);
      restore.Set(remembered);
      ShowByName(parent, s.doc);
      s.loopConfigs = init();
    }
    if (s.loopConfigs && remembered.empty()) restore.Set(s.activeConfigName);
  }
  const std::int32_t passes = s.loopConfigs ? s.configCount : 1;
  for (std::int32_t pass = 0; pass < passes; ++pass) {
    detail::RunExportPass(s, pass == 0);
    if (!s.loopConfigs || !NextConfig(s.doc, names, s.activeConfigName, index)) break;
  }
  // A loop that ended regularly leaves the configuration it reached; a remembered one is shown.
  restore.Set(remembered);
  return true;
}

}  // namespace

bool SW_ExportDocInfosToNORVANE(ObjectRef& ModelDoc, std::string& DocFullName,
                                const std::string& Config, std::int32_t EDM_ImportActionType,
                                std::int32_t& EDM_ImportObjectType,
                                std::int32_t EDM_ImportTargetType,
                                const Variant& DefaultImportInfos, bool& DocWasOpenBefore,
                                bool& DocWasVisibleBefore, bool Silent) {
  ProcScope scope(detail::kDocInfosModule, "SW_ExportDocInfosToNORVANE",
                  {{"DocFullName", DocFullName},
                   {"Config", Config},
                   {"Silent", Silent},
                   {"DocIsNothing", ModelDoc == nullptr},
                   {"EDM_ImportActionType", EDM_ImportActionType},
                   {"EDM_ImportObjectType", EDM_ImportObjectType},
                   {"EDM_ImportTargetType", EDM_ImportTargetType}});
  detail::ExportState s{ModelDoc,
                        DocFullName,
                        EDM_ImportActionType,
                        EDM_ImportObjectType,
                        EDM_ImportTargetType,
                        DefaultImportInfos,
                        DocWasOpenBefore,
                        DocWasVisibleBefore,
                        Silent};
  bool success = false;
  try {
    if (DocFullName.empty() && ModelDoc) {
      DocFullName = CStr(CallMethod(ModelDoc, "GetPathName"));
      if (DocFullName.empty()) DocFullName = CStr(CallMethod(ModelDoc, "GetTitle"));
    }
    if (!DocFullName.empty()) {
      if (RunsInOtherLibrary(kFunctionName)) {
        success = Forward(s, Config);
      } else {
        if (!ModelDoc) {
          ModelDoc = detail::TakeOpenDocument(DocFullName, Config,
                                              kNoConfigSelect | (Silent ? kSilentOpen : 0),
                                              DocWasOpenBefore, DocWasVisibleBefore);
        }
        if (ModelDoc) success = RunPasses(s, Config);
      }
    }
  } catch (...) {
    scope.ReportError();
  }
  scope.Var("DocFullName", DocFullName);
  scope.Var("Config", Config);
  scope.Var("Silent", Silent);
  scope.Var("Success", success);
  scope.Var("DocIsNothing", ModelDoc == nullptr);
  scope.Var("DocWasOpenBefore", DocWasOpenBefore);
  scope.Var("DocWasVisibleBefore", DocWasVisibleBefore);
  scope.Var("IsLibraryPart", s.isLibraryPart);
  scope.Var("LoopConfigs", s.loopConfigs);
  scope.Var("LoopTargets", s.loopTargets);
  scope.Var("ConfigCount", s.configCount);
  scope.Var("ActiveConfigName", s.activeConfigName);
  return success;
}

}  // namespace nrvsw
