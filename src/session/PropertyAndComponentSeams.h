#pragma once
// The property exchange and the component procedures that the session object's document members
// reach before their subsystems exist. Each owning subsystem fills its slots when the library
// loads; tests put doubles here. An empty slot raises error 438 naming the procedure. Parameters
// that a procedure writes back are T&; the rest are read only.
#include <cstdint>
#include <functional>
#include <string>

#include "foundation/SharedNames.h"
#include "platform/automation/Variant.h"

namespace nrvsw {

struct PropertyAndComponentSeams {
  using ObjectRef = platform::automation::ObjectRef;
  using Variant = platform::automation::Variant;
  using Long = nrvsw::Long;

  // ---------------------------------------------------------------- property exchange
  // All custom properties as an array of [name, type, value].
  std::function<Variant(const ObjectRef& Model, const std::string& Config, bool EvaluatedValue)>
      ReadCustomInfos;
  // The ten summary-information fields as an array.
  std::function<Variant(const ObjectRef& Model)> ReadSummaryInfos;
  std::function<bool(const ObjectRef& ModelDoc, const std::string& DocFullName,
                     const std::string& Config, Long EDM_ImportActionType,
                     Long EDM_ImportObjectType, Long EDM_ImportTargetType,
                     const Variant& DefaultImportInfos, bool DocWasOpenBefore,
                     bool DocWasVisibleBefore, bool Silent)>
      SW_ExportDocInfosToNORVANE;
  // One custom property; its type is written into InfoType.
  std::function<Variant(const ObjectRef& Model, const std::string& InfoKey, Long& InfoType,
                        const std::string& Config, bool EvaluatedValue)>
      SW_ReadCustomInfo;
  std::function<bool(const ObjectRef& ModelDoc, const std::string& DocFullName,
                     const std::string& Config, const Variant& DocORXKEY, bool IsInContext,
                     bool DocWasOpenBefore, bool Silent, bool RebuildDocOnUpDates,
                     std::int16_t LogFileNr, bool NoLoopConfigs)>
      SW_UpDateDocInfos;
  // Writes one custom property; an InfoType of 0 becomes the text type 30 and is written back.
  std::function<void(const ObjectRef& Model, const std::string& InfoKey, const Variant& InfoValue,
                     Long& InfoType, const std::string& Config, bool OnWriteCreateNewInfo,
                     bool OnWriteCompareType, bool OnWriteReplaceType)>
      WriteCustomInfo;
  std::function<bool(const ObjectRef& Model, const Variant& Infos, const std::string& Config,
                     bool Silent, std::int16_t LogFileNr)>
      WriteCustomInfos;
  std::function<bool(const ObjectRef& Model, const Variant& Infos, bool Silent,
                     std::int16_t LogFileNr)>
      WriteSummaryInfos;

  // ---------------------------------------------------------------- component functions
  using SelectedCompEditFunc = std::function<void(
      const ObjectRef& Doc, const std::string& DocName, Long SelType)>;
  SelectedCompEditFunc SW_EditSelCompEDMLink;
  SelectedCompEditFunc SW_EditSelCompEDMRecord;
  using SelectedCompDrawingFunc = std::function<ObjectRef(
      const ObjectRef& SuperDoc, const std::string& SuperDocName, Long SelType, bool Silent)>;
  SelectedCompDrawingFunc SW_NewDrawingFromSelectedComponent;
  SelectedCompDrawingFunc SW_OpenDrawingFromSelectedComponent;
  std::function<void(const std::string& ChangeFileName, const std::string& SuperDocFileName,
                     const std::string& ContextORXKEY, Long WaitDelay)>
      SW_OnEDMRecordChange;
  std::function<void(const ObjectRef& SuperDoc, const ObjectRef& Component,
                     const std::string& NewCompFileName, const std::string& NewCompConfigName,
                     bool ConfigSelect, const std::string& ContextORXKEY)>
      SW_ReplaceComponent;
  std::function<bool(const ObjectRef& SuperDoc, const std::string& NewCompFileName,
                     const std::string& NewCompConfigName, bool ReplaceAllInstances,
                     bool ReAttachMates, const std::string& ContextORXKEY)>
      SW_ReplaceComponent2;
  std::function<void(const ObjectRef& SuperDoc, const std::string& SuperDocName, bool ConfigSelect,
                     bool ReplaceByNewestVersion, bool ReplaceByCopy, bool NewVersion,
                     const Variant& ReplaceAllInstances, const Variant& ReAttachMates,
                     Long SelectFileTemplateTypes)>
      SW_ReplaceSelectedComponent;
  std::function<void(const ObjectRef& SuperDoc, const std::string& SuperDocName, Long SelType,
                     bool Silent, bool CreateDataSheet)>
      SW_SaveSelectedComponentAsNrvDocSec;
  std::function<bool(const std::string& CompFileName, const std::string& SuperDocFileName,
                     bool UpDateInAllOpenDocs)>
      SW_UpDateCompName;
  // The components of one component file; all of them for an empty name.
  std::function<bool(const ObjectRef& SuperDoc, const std::string& UpDateComponent)>
      SW_UpDateCompNames;
  std::function<bool(const ObjectRef& SuperDoc, const std::string& SuperDocName, Long SelType,
                     bool UpDateCompNames, bool UpDateFileProps, bool UpDateInAllOpenDocs)>
      SW_UpDateSelectedComponent;
  // The component name without its instance number ("-n", or "<n>" for an external reference),
  // which comes back in InstanceNumber; a name without one comes back whole.
  std::function<std::string(const std::string& FullCompName, bool ExtRef,
                            std::string& InstanceNumber)>
      CutInstanceNumber;
  // The model file of the assembly's top-level component of that name (without instance
  // number); "" when there is none.
  std::function<std::string(const std::string& AssyFileName, const std::string& CompName)>
      GetComponentsPathNameFromAssembly;
  std::function<bool(const ObjectRef& Component, Long DocType, const std::string& NewCompName,
                     const std::string& FullFileName, const std::string& RefdConfig,
                     const std::string& ORXKEY, const Variant& IsNrvConfig,
                     const Variant& IsLibraryPart, const ObjectRef& TopLevelAssy,
                     const std::string& TopLevelAssyRefdConfig)>
      SW_UpDateSingleCompName;
};

PropertyAndComponentSeams& ThePropertyAndComponentSeams();

namespace detail {
[[noreturn]] void RaiseEmptyPropertyOrComponentSlot(const char* procedure);
// The procedure of a filled slot; error 438 naming the procedure for an empty one.
template <typename F>
const F& PropertyOrComponentSlot(const F& slot, const char* procedure) {
  if (!slot) RaiseEmptyPropertyOrComponentSlot(procedure);
  return slot;
}
}  // namespace detail

}  // namespace nrvsw
