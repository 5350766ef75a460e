#pragma once
// The record functions the connection object hands its members to, where no test puts a double:
// declared here, defined in nrvrecords/ and resolved when the library links.
#include <cstdint>
#include <string>

#include "nrv/NrvEnums.h"
#include "platform/automation/Variant.h"

namespace nrvsw {

using platform::automation::Variant;

// Norvane's answer whether another party holds the file; raises when the answer is no Boolean.
bool NrvIsFileInUse(const std::string& FullFileName);
std::string NrvGetConfigORXKEY(const std::string& ORXKEY, const std::string& Config,
                               bool IsInContext);
void NrvSetRecordField(const std::string& FieldName, const std::string& FieldValue,
                       const std::string& ORXKEY, std::int32_t RecordFolderContext,
                       const std::string& FullFileName, const std::string& RecordWhereClause);
// The notices in a document's record: true when Norvane took the notice; false without a record.
// A blank ORXKEY is found from the document (a library part by DefBasedFullName, else by its
// name; another document by its path and then its configuration) and written back.
bool NrvUpdateUserDateAndName(std::string& ORXKEY, const std::string& DocFullName,
                              const std::string& ConfigName, bool IsLibraryPart,
                              const std::string& DefBasedFullName);
bool NrvOnAppSaveFile(std::string& ORXKEY, const std::string& DocFullName,
                      const std::string& ConfigName, bool IsLibraryPart,
                      const std::string& DefBasedFullName);
bool NrvOnAppCloseFile(std::string& ORXKEY, const std::string& DocFullName,
                       const std::string& ConfigName, bool IsLibraryPart,
                       const std::string& DefBasedFullName);
// Runs the procedure of Norvane's configuration value OnNewStdPart (false when it is empty).
bool NrvOnNewStdPart(std::string& ORXKEY, const std::string& DocFullName,
                     const std::string& ConfigName, bool IsLibraryPart,
                     const std::string& DefBasedFullName);
// Norvane's ShowVisibleDocOnOpening for the document's record, or without one for its file type.
bool NrvForceVisibleDocOnOpening(const std::string& DocFullName, std::string& ORXKEY);
bool NrvIsDocKnown(const std::string& DocFullName, Variant& ORXKEY);
bool NrvIsLibPartKnown(const std::string& LibPartFullName, Variant& ORXKEY,
                       const std::string& DefBasedFullName = {});
bool NrvIsConfigKnown(const std::string& FamilyORXKEY, const std::string& ConfigName,
                      Variant& ConfigORXKEY);
// Lets the user choose a document: Norvane's modal selection (returns the full name,
// SelectedConfig the configuration), its record window over the file types (modeless), or the
// caller's own Norvane function. The modeless and custom ways answer nothing.
std::string NrvSelectDocument(std::int32_t WndStyle, const std::string& FileTypes,
                              std::int32_t ModalWndType = NrvOpenWnd,
                              const std::string& ModalWndCustomTitle = {},
                              const std::string& ModelessWndCustomFunc = {},
                              const platform::automation::Variant& ModelessWndCustFnArgs =
                                  platform::automation::Variant::Missing(),
                              std::int32_t ModelessWndCustFnContext = NrvEngDoc,
                              const std::string& ModelessWndFolderName = {},
                              const std::string& ModelessWndGUIViewConfigId = {},
                              std::string* SelectedConfig = nullptr);
// The file of the record's current revision (OrigFileName when the record is the newest).
std::string NrvNewestVersion(const std::string& OrigFileName, const std::string& OrigConfigName,
                             std::string& OrigORXKEY, bool IsLibraryPart,
                             std::string& CurVersionORXKEY);
// A document record's short description, ident and file name (main version 5: by key, main
// version 4: by file or the record in context); nothing for another main version.
std::string NrvGetShortDescription(bool NrvIsInContext = false,
                                   const std::string& FullFileName = {},
                                   const std::string& ORXKEY = {});
void NrvSetShortDescription(const std::string& value, bool NrvIsInContext = false,
                            const std::string& FullFileName = {}, const std::string& ORXKEY = {});
std::string NrvGetDocIdent(bool NrvIsInContext = false, const std::string& FullFileName = {},
                           const std::string& ORXKEY = {});
void NrvSetDocIdent(const std::string& value, bool NrvIsInContext = false,
                    const std::string& FullFileName = {}, const std::string& ORXKEY = {});
std::string NrvGetFileName(bool NrvIsInContext = false, const std::string& ORXKEY = {});
// Hands the structure of one document (element 0 the parent, then one element per child) to
// Norvane: main version 4 by text file, 5 by calls; false for any other version.
bool NrvImportStructure(const platform::automation::Variant& Document);

}  // namespace nrvsw
