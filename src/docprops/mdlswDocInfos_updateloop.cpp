// SW_UpDateDocInfosFromNORVANE: the passes of the property update over the document level or the
// handled configurations, each applying the update keys with the record Norvane keeps for it.
#include "app/clsApp.h"
#include "configs/mdlswConfigFuncs.h"
#include "docprops/mdlswDocInfos.h"
#include "docprops/mdlswDocInfos_props.h"
#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "foundation/ScopeGuards.h"
#include "nrv/INRV4CAD3D.h"
#include "nrv/NrvEnums.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "app/clsISldWorks4EDM.h"

namespace nrvsw {

using platform::automation::CallMethod;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::ObjectRef;
using platform::automation::Variant;

namespace {

// Settles first which passes to run: one for a named configuration, a walk that starts at the
// active one, or a single document-level pass with an empty configuration name. Each pass asks the
// application for the record keys of document and configuration, lets ChooseRecord pick one and
// applies the update keys with it through SW_SetUpDateDocInfosBySetKeys. The walk changes which
// configuration is shown, so a guard object covers errors and a separate step returns from a
// detour over a parent. A rebuild comes last, once, and only if something was written.
constexpr std::int32_t kUpDateAction = 2;
constexpr std::int32_t kExecuteThenValue = 6;
constexpr std::int32_t kKeyExecute = 0;
constexpr std::int32_t kKeyValue = 1;
constexpr std::int32_t kObjectTypePerPass = -1;
constexpr std::int32_t kEngDoc = 0, kDocConfig = 1, kStdPart = 2, kStdConfig = 3;
// Configuration-handling flags: the first configuration may stand for the document; derived
// configurations are handled.
constexpr std::int32_t kFirstConfigAsDocument = 1;
// Either bit is enough: a handling of 4 gives 4 & 6 = 4 and includes derived configurations, a
// handling of 1 gives 0 and leaves them out.
constexpr std::int32_t kDerivedConfigsHandled = 2 | 4;

// A record key as text: a missing, Null or Empty key is the empty text, which it equals.
std::string KeyText(const Variant& key) {
  if (key.IsEmpty() || key.IsNull() || key.IsMissing()) return {};
  return CStr(key);
}

// The record whose values a pass writes, by the object type of the definitions; a type of -1 is
// decided here and written back. False when the pass has no record of that type.
bool ChooseRecord(std::int32_t& objectType, const std::string& docKey, const std::string& configKey,
                  bool isLibraryPart, const std::string& activeConfigName, std::string& recordKey) {
  switch (objectType) {
    case kObjectTypePerPass:
      // With document key "A", a configuration key "B" selects "B", while an empty one or "A"
      // selects "A".
      recordKey = !configKey.empty() && configKey != docKey ? configKey : docKey;
      break;
    case kEngDoc:
    case kStdPart: recordKey = docKey; break;
    case kDocConfig:
    case kStdConfig:
      // Equal keys mean the configuration has no record of its own, so a definition type meant for
      // configurations has nothing to write.
      if (configKey == docKey) return false;
      recordKey = configKey;
      break;
    default: return false;
  }
  if (recordKey.empty()) return false;
  // A type given by the caller has to fit the kind of part: 2 and 3 need a library part, 0 and 1
  // need any other document. Type 3 without a library part therefore returns false.
  if (objectType != kObjectTypePerPass) {
    return (objectType == kStdPart || objectType == kStdConfig) == isLibraryPart;
  }
  if (recordKey == docKey) {
    // A configuration without a record of its own has nothing to take from the document's.
    if (!activeConfigName.empty()) return false;
    objectType = isLibraryPart ? kStdPart : kEngDoc;
  } else {
    objectType = isLibraryPart ? kStdConfig : kDocConfig;
  }
  return true;
}

// After an error inside the passes, shows the configuration that the regular end would show: the
// one the walk started on, or the derived one it stepped away from.
class ShownConfigOnError {
 public:
  explicit ShownConfigOnError(const ObjectRef& doc) : doc_(doc) {}
  // On an exception this runs during unwinding, before the catch block of the function is entered.
  // The index and count handed to ShowConfig are throwaway locals. An empty name, the state after
  // construction and after Dismiss, means there is nothing to show.
  ~ShownConfigOnError() {
    if (name_.empty()) return;
    RunCleanUp(CleanUpError::IntoErr, [this] {
      Variant names;
      std::int32_t index = -1;
      std::int32_t count = 0;
      ShowConfig(name_, doc_, names, index, count, true);
    });
  }
  ShownConfigOnError(const ShownConfigOnError&) = delete;
  ShownConfigOnError& operator=(const ShownConfigOnError&) = delete;

  void Set(const std::string& name) { name_ = name; }
  void Dismiss() { name_.clear(); }

 private:
  // A reference, so the document has to outlive the guard.
  const ObjectRef& doc_;
  std::string name_;
};

}  // namespace

// DocFullName and EDM_UpDateObjectType are also outputs: an empty name is filled in from the
// document, and a type of -1 is replaced by the one the first usable record decides.
bool SW_UpDateDocInfosFromNORVANE(const ObjectRef& ModelDoc, std::string& DocFullName,
                                  const std::string& Config, std::int32_t SW_UpDateActionType,
                                  std::int32_t& EDM_UpDateObjectType,
                                  std::int32_t SW_UpDateTargetType, bool DocWasOpenBefore,
                                  bool DocWasVisibleBefore, bool Silent, bool RebuildDocOnUpDates,
                                  std::int16_t LogFileNr, bool NoLoopConfigs) {
  ProcScope scope(detail::kDocInfosModule, "SW_UpDateDocInfosFromNORVANE",
                  {{"DocFullName", DocFullName},
                   {"Config", Config},
                   {"Silent", Silent},
                   {"DocIsNothing", ModelDoc == nullptr},
                   {"SW_UpDateActionType", SW_UpDateActionType},
                   {"EDM_UpDateObjectType", EDM_UpDateObjectType},
                   {"SW_UpDateTargetType", SW_UpDateTargetType},
                   {"RebuildDocOnUpDates", RebuildDocOnUpDates},
                   {"LogFileNr", LogFileNr}});
  bool Success = false;
  bool AnyInfoWritten = false;
  bool IsLibraryPart = false;
  bool LoopConfigs = false;
  bool LoopTargets = false;
  std::int32_t ConfigCount = 0;
  std::string ActiveConfigName;
  // Captures by reference and so records the values as they are at the moment of the call. Each
  // return path has to call it, the early ones included.
  const auto exitLine = [&] {
    scope.Var("Success", Success);
    scope.Var("AnyInfoWritten", AnyInfoWritten);
    scope.Var("DocFullName", DocFullName);
    scope.Var("Config", Config);
    scope.Var("Silent", Silent);
    scope.Var("DocIsNothing", ModelDoc == nullptr);
    scope.Var("DocWasOpenBefore", DocWasOpenBefore);
    scope.Var("DocWasVisibleBefore", DocWasVisibleBefore);
    scope.Var("IsLibraryPart", IsLibraryPart);
    scope.Var("LoopConfigs", LoopConfigs);
    scope.Var("LoopTargets", LoopTargets);
    scope.Var("ConfigCount", ConfigCount);
    scope.Var("ActiveConfigName", ActiveConfigName);
    scope.Var("RebuildDocOnUpDates", RebuildDocOnUpDates);
    scope.Var("LogFileNr", LogFileNr);
  };
  try {
    if (DocFullName.empty() && ModelDoc) DocFullName = detail::PathOrTitle(ModelDoc);
    if (DocFullName.empty()) {
      exitLine();
      return false;
    }
    clsApp& app = Existing(ThisApp);
    clsISldWorks4EDM& session = Existing(gSldWorks4EDM);
    const std::int32_t docType = CLng(CallMethod(ModelDoc, "GetType"));
    const std::int32_t handling = app.EDM_ConfigurationHandling(docType, "");
    const bool ignoreDerived = (handling & kDerivedConfigsHandled) == 0;
    Variant derived;
    Variant derivedParents;
    Variant names = session.GetConfigurationNames(ModelDoc, ignoreDerived, ConfigCount, derived,
                                                  derivedParents);

    // The passes: the configuration asked for, the walk over the handled configurations from the
    // active one, or the document level.
    ShownConfigOnError restoreOnError(ModelDoc);
    std::int32_t index = -1;
    std::int32_t lower = 0;
    std::int32_t upper = 0;
    std::string rememberedConfig;
    // A named configuration leaves LoopConfigs false and so gets exactly one pass, at the index
    // ShowConfig set. If it can't be shown, the function gives up before anything is written.
    if (!Config.empty()) {
      if (!ShowConfig(Config, ModelDoc, names, index, ConfigCount, false)) {
        exitLine();
        return false;
      }
      ActiveConfigName = Config;
    } else if (SW_UpDateActionType == kUpDateAction && !NoLoopConfigs) {
      bool isDerived = false;
      std::string parentName;
      LoopConfigs = InitConfigsLoop(ModelDoc, names, ActiveConfigName, index, lower, upper,
                                    ConfigCount, isDerived, parentName);
      if (!LoopConfigs && isDerived && !parentName.empty()) {
        // A derived configuration that is not handled: walk from its parent, show it again after.
        bool derivedToo = false;
        std::string itsParent;
        // Has to be read before the parent is shown; afterwards the active configuration would be
        // the parent.
        rememberedConfig =
            session.ActiveConfigurationName(Variant(ModelDoc), derivedToo, itsParent);
        std::int32_t parentIndex = -1;
        std::int32_t parentCount = 0;
        ShowConfig(parentName, ModelDoc, names, parentIndex, parentCount, true);
        LoopConfigs = InitConfigsLoop(ModelDoc, names, ActiveConfigName, index, lower, upper,
                                      ConfigCount, isDerived, parentName);
      }
      // The derived configuration takes precedence, because the walk itself started on its parent.
      restoreOnError.Set(!rememberedConfig.empty() ? rememberedConfig : ActiveConfigName);
    }
    // Equal bounds give a single pass. At document level both are -1 and the name is empty, which
    // is how the code below tells that pass from one for a configuration.
    if (!LoopConfigs) {
      if (Config.empty()) {
        ActiveConfigName.clear();
        index = -1;
      }
      lower = upper = index;
    }

    INRV4CAD3D& nrv = Existing(gNRV4CAD3D);
    Variant docKey;
    Variant configKey;
    // The counter only limits the number of passes and marks the first one; NextConfig moves the
    // configuration name and index. Bounds 0 and 2 allow at most three passes.
    for (std::int32_t pass = lower; pass <= upper; ++pass) {
      // EDM_IsKnown gets fresh copies of the open flag and the document in each pass, so changes
      // to them reach neither ModelDoc nor the next pass.
      bool wasOpen = DocWasOpenBefore;
      ObjectRef doc = ModelDoc;
      std::string defBasedName;
      const bool known = app.EDM_IsKnown(Variant(DocFullName), docKey, Variant(ActiveConfigName),
                                         configKey, IsLibraryPart, doc, wasOpen, defBasedName);
      const std::string docKeyText = KeyText(docKey);
      const std::string configKeyText = KeyText(configKey);
      // A pass the application does not know writes nothing, but the walk goes on to the next
      // configuration.
      if (known) {
        bool leaveLoop = false;
        if (!ActiveConfigName.empty()) {
          if (configKeyText == docKeyText) {
            // No record of its own: the document's record stands for it where that is wanted.
            const bool firstPass = pass == lower;
            // Clearing the name turns this pass into a document-level one, and clearing
            // LoopConfigs makes it the last. With three configurations and a handling of 1 that
            // happens in the first pass only; with a handling of 2 the walk ends instead.
            if (ConfigCount < 2 || ((handling & kFirstConfigAsDocument) != 0 && firstPass)) {
              ActiveConfigName.clear();
              LoopConfigs = false;
            } else {
              leaveLoop = true;
            }
          } else if (ConfigCount <= 1) {
            leaveLoop = true;
          } else if (LoopConfigs) {
            // The setting is asked with the document's key. A zero does not cancel the current
            // pass; its record is still written and the walk stops after it.
            LoopConfigs = CLng(nrv.ConfigValue("UpDatePropertiesOfAllConfigs", NrvDocument, "",
                                               docKeyText, false)) != 0;
          }
        }
        // Leaves before this pass writes anything. What earlier passes wrote still counts for the
        // rebuild and the result below.
        if (leaveLoop) break;
        std::string recordKey;
        // The type is passed by reference and stays decided: once -1 has become 1, later passes
        // accept only configurations with a record of their own.
        if (ChooseRecord(EDM_UpDateObjectType, docKeyText, configKeyText, IsLibraryPart,
                         ActiveConfigName, recordKey)) {
          // Target 6 runs key 0 and then key 1. Another target runs just the key of its own
          // number, so target 1 runs key 1 once.
          LoopTargets = SW_UpDateTargetType == kExecuteThenValue;
          const std::int32_t firstKey = LoopTargets ? kKeyExecute : SW_UpDateTargetType;
          const std::int32_t lastKey = LoopTargets ? kKeyValue : SW_UpDateTargetType;
          for (std::int32_t key = firstKey; key <= lastKey; ++key) {
            const bool written = SW_SetUpDateDocInfosBySetKeys(
                ModelDoc, DocFullName, ActiveConfigName, SW_UpDateActionType, EDM_UpDateObjectType,
                key, DocWasOpenBefore, DocWasVisibleBefore, Silent, RebuildDocOnUpDates, recordKey,
                LogFileNr);
            AnyInfoWritten = AnyInfoWritten || written;
          }
        }
      }
      // The order matters: NextConfig is not called once LoopConfigs is false, so the
      // configuration just handled is not stepped away from.
      if (!LoopConfigs || !NextConfig(ModelDoc, names, ActiveConfigName, index)) break;
    }
    // The passes are over without an error, so the guard must not show a configuration again when
    // it goes out of scope.
    restoreOnError.Dismiss();

    if (!rememberedConfig.empty()) {
      std::int32_t rememberedIndex = -1;
      std::int32_t rememberedCount = 0;
      ShowConfig(rememberedConfig, ModelDoc, names, rememberedIndex, rememberedCount, true);
    }
    // Comes after the remembered configuration is shown again, so the rebuild meets the document
    // in that state. The document key is the one from the last pass.
    if (AnyInfoWritten && RebuildDocOnUpDates) {
      session.RebuildDoc(ModelDoc, DocFullName, KeyText(docKey));
    }
    // Set only here, so an exception returns false even when some passes have written; the exit
    // line then records AnyInfoWritten as true beside it.
    Success = AnyInfoWritten;
  } catch (...) {
    scope.ReportError(ReportLists::Without);
  }
  exitLine();
  return Success;
}

}  // namespace nrvsw
