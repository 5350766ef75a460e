#pragma once
// The property and component procedures the session object's members hand their calls to where no
// test puts a double: declared here, defined in docprops/ and components/ and resolved when the
// library links.
#include <cstdint>
#include <string>

#include "foundation/SharedNames.h"
#include "platform/automation/Variant.h"

namespace nrvsw {

// The summary fields 0 to 9 as [name, text]; Empty without a CAD session or a document, Null
// after an error.
platform::automation::Variant ReadSummaryInfos(const platform::automation::ObjectRef& Model);
// Sends the property values of a document, and of each configuration that Norvane keeps as a
// record of its own, to Norvane as environment variables, record fields, fields of the linked part
// record or procedure calls (EDM_ImportTargetType 0 to 3, -1 all four). Without a document the
// open one of DocFullName is taken. Runs in the library where the function belongs, else hands
// the call over. An EDM_ImportObjectType of -1 is decided by the first pass that sends and written
// back. True when the passes ran to their end; never raises.
bool SW_ExportDocInfosToNORVANE(platform::automation::ObjectRef& ModelDoc, std::string& DocFullName,
                                const std::string& Config, std::int32_t EDM_ImportActionType,
                                std::int32_t& EDM_ImportObjectType,
                                std::int32_t EDM_ImportTargetType,
                                const platform::automation::Variant& DefaultImportInfos,
                                bool& DocWasOpenBefore, bool& DocWasVisibleBefore, bool Silent);
// Norvane's link or record editor per entry. An empty SuperDocName is filled from the document
// (its path, else its title). Modal editors are each followed by SW_OnEDMRecordChange.
void SW_EditSelCompEDMLink(const platform::automation::ObjectRef& SuperDoc,
                           std::string& SuperDocName, std::int32_t SelType);
void SW_EditSelCompEDMRecord(const platform::automation::ObjectRef& SuperDoc,
                             std::string& SuperDocName, std::int32_t SelType);
// The drawing of the last operation that ran; Nothing when none ran.
platform::automation::ObjectRef SW_NewDrawingFromSelectedComponent(
    const platform::automation::ObjectRef& SuperDoc, const std::string& SuperDocName,
    std::int32_t SelType, bool Silent);
platform::automation::ObjectRef SW_OpenDrawingFromSelectedComponent(
    const platform::automation::ObjectRef& SuperDoc, const std::string& SuperDocName,
    std::int32_t SelType, bool Silent);
// After the record of ChangeFileName changed: waits WaitDelay ms (messages handled), updates the
// file's properties and the names of the components that use it in the open assemblies, as
// Norvane's automatic updates say, and closes the file again when the update had to open it.
void SW_OnEDMRecordChange(const std::string& ChangeFileName, const std::string& SuperDocFileName,
                          const std::string& ContextORXKEY, std::int32_t WaitDelay);
// The component refers to NewCompFileName (a part or assembly) afterwards, in NewCompConfigName
// when one is given, by the component's older replace call; a refusal is shown to the user. The
// component is renamed after its record when Norvane asks for it. ConfigSelect and ContextORXKEY
// are not read.
bool SW_ReplaceComponent(const platform::automation::ObjectRef& SuperDoc,
                         const platform::automation::ObjectRef& Component,
                         const std::string& NewCompFileName, const std::string& NewCompConfigName,
                         bool ConfigSelect, const std::string& ContextORXKEY);
// The assembly's newer replace call on the components selected in it at that moment; the
// components of the new file are renamed after their records when Norvane asks for it.
// ContextORXKEY receives the record key of the assembly's active configuration when Norvane knows
// the assembly.
bool SW_ReplaceComponent2(const platform::automation::ObjectRef& SuperDoc,
                          const std::string& NewCompFileName, const std::string& NewCompConfigName,
                          bool ReplaceAllInstances, bool ReAttachMates, std::string& ContextORXKEY);
// Replaces the components selected in the assembly: by a document the user picks in Norvane, by
// the newest Norvane version of each, or by a copy (or new version) saved into Norvane first;
// then reports what failed, rebuilds and saves as Norvane's configuration says. Missing
// ReplaceAllInstances or ReAttachMates come from the configuration. Runs in the other library
// when the function belongs there. SuperDoc, SuperDocName, ConfigSelect and
// SelectFileTemplateTypes may come back changed.
void SW_ReplaceSelectedComponent(platform::automation::ObjectRef& SuperDoc,
                                 std::string& SuperDocName, bool& ConfigSelect,
                                 bool ReplaceByNewestVersion, bool ReplaceByCopy, bool NewVersion,
                                 const platform::automation::Variant& ReplaceAllInstances,
                                 const platform::automation::Variant& ReAttachMates,
                                 std::int32_t& SelectFileTemplateTypes);
// Component names and file properties from the records of the selection's documents. True when
// every update that ran succeeded (forwarded: when the other library answers 0); false without a
// document or after an error. An empty SuperDocName is filled from the document.
bool SW_UpDateSelectedComponent(const platform::automation::ObjectRef& SuperDoc,
                                std::string& SuperDocName, std::int32_t SelType,
                                bool UpDateCompNames, bool UpDateFileProps,
                                bool UpDateInAllOpenDocs);

}  // namespace nrvsw
