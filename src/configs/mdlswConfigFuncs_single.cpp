// SW_DocConfigSingleChangeToNORVANE: one added, renamed or deleted configuration sent to Norvane
// at once; an added one is shown for its persistent identifier and the values the definitions
// send, then the configuration shown before comes back.
#include "app/clsApp.h"
#include "configs/mdlswConfigFuncs.h"
#include "configs/mdlswConfigFuncs_detail.h"
#include "configs/mdlswConfigFuncs_transfer.h"
#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "nrv/NrvLayerSeams.h"
#include "app/clsISldWorks4EDM.h"
#include "session/mdlswFuncCalls.h"

namespace nrvsw {

using platform::automation::ObjectRef;
using platform::automation::Variant;

namespace {

// The first name, with the SW_ prefix, goes to the log scope; the second is the one the other
// library is called by.
constexpr const char* kProc = "SW_DocConfigSingleChangeToNORVANE";
constexpr const char* kFnName = "DocConfigSingleChangeToNORVANE";

// The added configuration shown for what only a new record gets; the one shown before comes back
// whether or not it could be shown.
void FillAddedConfig(const ObjectRef& Document, const std::string& docFullName,
                     const std::string& NewConfigName, const detail::FamilyDocRecord& record,
                     const std::string& configKey) {
  bool unusedDerived = false;
  std::string unusedParent;
  // Must be read before ShowConfig below changes the active configuration.
  const std::string before =
      Existing(gSldWorks4EDM)
          .ActiveConfigurationName(Variant(Document), unusedDerived, unusedParent);
  Variant names;
  std::int32_t index = -1;
  std::int32_t count = 0;
  // Without ForceShow, so a name missing from the handled list is not shown and gets neither
  // identifier nor exports. If the new configuration is already active, this answers true without
  // showing it again.
  if (ShowConfig(NewConfigName, Document, names, index, count, false)) {
    // Takes the identifier from whichever configuration is active, hence the showing first.
    detail::WriteConfigPersistentId(Document, configKey);
    detail::SendConfigSetKeyExports(Document, docFullName, NewConfigName, record, configKey, false);
  }
  // Forced, because the earlier configuration need not be one that Norvane handles. An empty name
  // is refused and changes nothing.
  detail::ShowConfigByName(before, Document);
}

}  // namespace

// The answer is the configuration's record key, or "True" or "False" when the other library did
// the work, or empty when nothing was imported. "False" is not empty, so callers must look at the
// text, as the queue's replay does. An empty DocORXKEY is looked up and handed back filled; a
// given one is kept.
std::string SW_DocConfigSingleChangeToNORVANE(const std::string& OldConfigName,
                                              const std::string& NewConfigName,
                                              const std::string& ParentConfigName,
                                              const ObjectRef& Document, std::string& DocORXKEY) {
  ProcScope scope(detail::kConfigFuncsModule, kProc,
                  {{"OldConfigName", OldConfigName},
                   {"NewConfigName", NewConfigName},
                   {"ParentConfigName", ParentConfigName},
                   {"DocIsNothing", Document == nullptr},
                   {"DocORXKEY", DocORXKEY}});
  std::string configKey;
  std::string docFullName;
  try {
    docFullName = detail::DocPathName(Document);
    if (!docFullName.empty()) {
      if (RunsInOtherLibrary(kFnName)) {
        configKey = detail::ForwardConfigFunc(kFnName,
                                              {Variant(docFullName), Variant(OldConfigName),
                                               Variant(NewConfigName), Variant(ParentConfigName)},
                                              Document)
                        ? "True"
                        : "False";
      } else {
        // Runs even when the key is given, because the library-part flag is needed for the exports
        // of an added configuration.
        detail::FamilyDocRecord record =
            detail::FindDocRecord(docFullName, Document, DocORXKEY.empty());
        if (DocORXKEY.empty()) DocORXKEY = record.key;
        // FindDocRecord leaves the key empty when told not to look it up, so the caller's key is
        // put in here.
        record.key = DocORXKEY;
        Variant family = detail::NewFamily(DocORXKEY, docFullName);
        // The configuration key is not known yet; its field goes in empty and is read back after
        // the import.
        detail::AddFamilyElement(family, {"", OldConfigName, NewConfigName, ParentConfigName});
        if (!DocORXKEY.empty() && Seam(TheNrvRecordFuncs().NrvImportConfigurations,
                                       "NrvImportConfigurations")(family, false)) {
          // Element 0 is the header, so the one configuration added above is element 1, and its
          // field 0 is the key.
          configKey = detail::FamilyField(family, 1, 0);
        }
        if (!configKey.empty()) {
          // Reported for added, renamed and deleted configurations alike; the steps after it need
          // a new name and so leave out deletions.
          Existing(ThisApp).EDM_OnDocConfigChange(DocORXKEY, configKey, OldConfigName,
                                                  NewConfigName, Variant::Missing(),
                                                  Variant::Missing());
          if (!NewConfigName.empty()) {
            if (OldConfigName.empty()) {
              FillAddedConfig(Document, docFullName, NewConfigName, record, configKey);
            }
            // Comes after FillAddedConfig, which has by then asked for the earlier configuration
            // again, so the new one is given by name and key.
            detail::UpdateConfigFromRecord(Document, docFullName, NewConfigName, configKey, false);
          }
        }
      }
    }
  } catch (...) {
    // The key is not cleared: an error after the import still returns it, since the change has
    // already been imported.
    scope.ReportError();
  }
  // Logged again because the lookup may have filled it since entry.
  scope.Arg("DocORXKEY", DocORXKEY);
  scope.Var("DocFullFileName", docFullName);
  scope.Var("ConfigORXKEY", configKey);
  return configKey;
}

}  // namespace nrvsw
