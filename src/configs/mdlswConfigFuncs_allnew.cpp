// SW_DocConfigsAllNewToNorvane: every handled configuration of a document becomes a
// configuration record of its Norvane family in one import; then the walk over the
// configurations fills each new record with its persistent identifier and the values the
// definitions send, and writes Norvane's values back into the configuration.
#include "app/clsApp.h"
#include "configs/mdlswConfigFuncs.h"
#include "configs/mdlswConfigFuncs_detail.h"
#include "configs/mdlswConfigFuncs_transfer.h"
#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "nrv/NrvLayerSeams.h"
#include "platform/automation/Convert.h"
#include "app/clsISldWorks4EDM.h"
#include "session/mdlswFuncCalls.h"

namespace nrvsw {

using platform::automation::ObjectRef;
using platform::automation::Variant;

namespace {

constexpr const char* kProc = "SW_DocConfigsAllNewToNorvane";
constexpr const char* kFnName = "DocConfigsAllNewToNorvane";

// One walk over the configurations, from the active one back to it.
struct Walk {
  // The members are references, so a Walk is valid only as long as the caller's locals; the one
  // built for WalkConfigs lasts for that call.
  const ObjectRef& doc;
  const std::string& configsFullFileName;
  const detail::FamilyDocRecord& record;
  // Not const, because NextConfig takes the list by reference and may fill it.
  Variant& names;
  const Variant& family;
};

// Handles one family element, whose fields are key, old name and new name. The elements are built
// with the first two empty, so an element that has no key after the import is left alone.
void FillConfigRecord(const Walk& w, std::int32_t element) {
  const std::string key = detail::FamilyField(w.family, element, 0);
  const std::string oldName = detail::FamilyField(w.family, element, 1);
  const std::string newName = detail::FamilyField(w.family, element, 2);
  if (key.empty()) return;
  Existing(ThisApp).EDM_OnDocConfigChange(w.record.key, key, oldName, newName, Variant::Missing(),
                                          Variant::Missing());
  if (newName.empty()) return;
  // Without an old name the record is new: it first gets the persistent identifier and the
  // configuration's own values, and only then are the record's values written back. With an old
  // name only the change notice and the write-back run.
  if (oldName.empty()) {
    detail::WriteConfigPersistentId(w.doc, key);
    detail::SendConfigSetKeyExports(w.doc, w.configsFullFileName, newName, w.record, key,
                                    w.record.docWasOpen);
  }
  detail::UpdateConfigFromRecord(w.doc, w.configsFullFileName, newName, key, w.record.docWasOpen);
}

// name and index are copies because NextConfig moves both on. With the names A, B, C and B active
// (index 1), the elements handled are 2, 3 and 1; the next step returns to index 1 and ends the
// walk with B shown again.
void WalkConfigs(const Walk& w, std::string name, std::int32_t index) {
  const std::int32_t start = index;
  do {
    // Guards the pairing of list index and family element: on a mismatch the configuration is
    // logged and skipped, so that no values reach another configuration's record, and the walk
    // goes on.
    if (detail::FamilyField(w.family, index + 1, 2) != name) {
      detail::LogConfigError(kProc, "ActiveConfigName <> ImportConfigName");
    } else {
      FillConfigRecord(w, index + 1);
    }
    // NextConfig may overwrite name, and the message needs the configuration the step started
    // from.
    const std::string shown = name;
    if (!NextConfig(w.doc, w.names, name, index)) {
      detail::LogConfigError(kProc, "NextConfig of \"" + shown + "\" not available");
      return;
    }
  } while (index != start);
}

}  // namespace

bool SW_DocConfigsAllNewToNorvane(const ObjectRef& Document,
                                  const std::string& SaveAsSetFullFileName) {
  ProcScope scope(
      detail::kConfigFuncsModule, kProc,
      {{"DocIsNothing", Document == nullptr}, {"SaveAsSetFullFileName", SaveAsSetFullFileName}});
  bool success = false;
  // Declared outside the try block so that the closing log lines can show how far the procedure
  // got, also after an error.
  std::string docFullFileName;
  std::string configsFullFileName;
  detail::FamilyDocRecord record;
  std::string activeName;
  std::int32_t configCount = 0;
  // The active configuration that the walk left out, shown again at the end.
  std::string rememberedConfig;
  // Captures by reference, so it sees the name set later; with an empty name it does nothing. Both
  // the normal and the error path use it.
  const auto showRemembered = [&] {
    if (!rememberedConfig.empty()) detail::ShowConfigByName(rememberedConfig, Document);
  };
  try {
    docFullFileName = detail::DocPathName(Document);
    if (!docFullFileName.empty()) {
      if (RunsInOtherLibrary(kFnName)) {
        success = detail::ForwardConfigFunc(
            kFnName, {Variant(docFullFileName), Variant(SaveAsSetFullFileName)}, Document);
      } else {
        configsFullFileName =
            SaveAsSetFullFileName.empty() ? docFullFileName : SaveAsSetFullFileName;
        record = detail::FindDocRecord(configsFullFileName, Document);
        if (!record.key.empty()) {
          Variant names;
          std::int32_t activeIndex = -1, lower = 0, upper = -1;
          bool isDerived = false;
          std::string parentName;
          // Run a second time after the parent is shown, because the active name and index must
          // then be the parent's.
          const auto init = [&] {
            return InitConfigsLoop(Document, names, activeName, activeIndex, lower, upper,
                                   configCount, isDerived, parentName);
          };
          bool inList = init();
          // A derived configuration outside the list gives the walk no starting point, so its
          // parent takes its place. With A1 derived from A and active, A is shown, the walk starts
          // and ends at A, and A1 is shown again afterwards.
          if (!inList && isDerived && !parentName.empty()) {
            bool unusedDerived = false;
            std::string unusedParent;
            rememberedConfig =
                Existing(gSldWorks4EDM)
                    .ActiveConfigurationName(Variant(Document), unusedDerived, unusedParent);
            detail::ShowConfigByName(parentName, Document);
            inList = init();
          }
          // Fewer than two handled configurations make no family: the parent stays shown.
          if (inList && configCount < 2) {
            rememberedConfig.clear();
          } else if (inList) {
            // NewFamily supplies the leading element and each name adds one behind it, so in a
            // zero-based list the name at index i is element i + 1, as WalkConfigs expects.
            Variant family = detail::NewFamily(record.key, configsFullFileName);
            for (std::int32_t i = lower; i <= upper; ++i) {
              detail::AddFamilyElement(family,
                                       {"", "", platform::automation::CStr(names.AsArray().At(i))});
            }
            success = Seam(TheNrvRecordFuncs().NrvImportConfigurations, "NrvImportConfigurations")(
                family, true);
            // The walk needs the keys of the imported records. A step that NextConfig refuses is
            // logged inside the walk and leaves success true.
            if (success) {
              WalkConfigs({Document, configsFullFileName, record, names, family}, activeName,
                          activeIndex);
            }
          }
          showRemembered();
        }
      }
    }
  } catch (...) {
    scope.ReportError();
    success = false;
    ResumeNext(showRemembered);
  }
  scope.Var("Success", success);
  scope.Var("DocFullFileName", docFullFileName);
  scope.Var("ConfigsFullFileName", configsFullFileName);
  scope.Var("DocORXKEY", record.key);
  scope.Var("ConfigCount", configCount);
  scope.Var("ActiveConfigName", activeName);
  return success;
}

}  // namespace nrvsw
