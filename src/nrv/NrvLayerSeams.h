#pragma once
// Where the connection object and the connection module reach procedures that other parts of the
// layer and the record functions supply: the connect and call procedures of the connection module
// and the record-key and record-field procedures of the record functions. The owner of each
// procedure fills its slot when the library loads; tests fill them with doubles. An empty slot
// raises error 438, as a member the object does not offer.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/automation/Variant.h"

namespace nrvsw {

using platform::automation::ObjectRef;
using platform::automation::Variant;

// Connecting, disconnecting, calls and expressions.
struct NrvCallLayerSeams {
  std::function<bool(std::int32_t ConnType, const std::string& CAD_Initials,
                     const std::string& OXA_AppProgID, const ObjectRef& Callback,
                     const std::string& TexFileName, std::int32_t TexNrvOffset, Variant& TexArray,
                     bool& ReConnectCbByDde)>
      NrvConnect;
  std::function<void(std::int32_t ConnType)> NrvDisConnect;
  std::function<bool(bool& ReConnectCbByDde, bool Silent)> NrvIsConnected;
  std::function<std::int32_t(const std::string& NrvFunc, const Variant& FuncArgs,
                             std::int32_t Context, bool IsInContext,
                             const std::string& ContextFileName, const std::string& ContextORXKEY,
                             std::int32_t CallReturn, std::int32_t RecordFolderContext,
                             const std::string& RecordWhereClause, const std::string& ContextFolder)>
      NrvCallFunc;
  std::function<std::string(const std::string& PublicFunc, const Variant& FuncArgs,
                            const std::string& ReturnVarName, std::int32_t Context,
                            bool IsInContext, const std::string& ContextFileName,
                            const std::string& ContextORXKEY, std::int32_t RecordFolderContext,
                            const std::string& RecordWhereClause, const std::string& ContextFolder)>
      NrvPrepFunc;
  std::function<std::string(const std::string& Expression, const std::string& RequestChar,
                            std::int32_t Context, bool IsInContext,
                            const std::string& ContextFileName, const std::string& ContextORXKEY,
                            std::int32_t RecordFolderContext, const std::string& RecordWhereClause,
                            const std::string& ContextFolder)>
      NrvPrep;
  std::function<std::int32_t(const std::string& ProgID, const std::string& OxaFunc,
                             const Variant& FuncArgs, std::int32_t Context, bool IsInContext,
                             const std::string& ContextFileName, const std::string& ContextORXKEY,
                             std::int32_t CallReturn)>
      NrvOxaCall;
};

// The record functions that the connection layer itself needs: the call layer asks for a file's
// record key, the connection object reads and writes record fields.
struct NrvRecordSeams {
  // FileName is trimmed in place.
  std::function<std::string(std::string& FileName, bool IsInContext)> NrvGetORXKEY;
  std::function<std::string(const std::string& FullFileName)> NrvGetLibPartORXKEY;
  std::function<std::string(const std::string& ORXKEY, const std::string& Config,
                            bool IsInContext)>
      NrvGetConfigORXKEY;
  std::function<bool(const std::string& FullFileName)> NrvIsFileInUse;
  std::function<Variant(const std::string& FieldName, const std::string& Selection,
                        const std::string& FolderName)>
      NrvGetRecordField;
  std::function<void(const std::string& FieldName, const std::string& Value,
                     const std::string& ORXKEY, std::int32_t RecordFolderContext,
                     const std::string& FullFileName, const std::string& RecordWhereClause)>
      NrvSetRecordField;
  // The notices, queries and the selection window behind the connection object's record members,
  // and the Norvane file type of a CAD extension.
  using NoticeFunc = std::function<bool(std::string& ORXKEY, const std::string& DocFullName,
                                        const std::string& ConfigName, bool IsLibraryPart,
                                        const std::string& DefBasedFullName)>;
  NoticeFunc NrvUpdateUserDateAndName;
  NoticeFunc NrvOnAppSaveFile;
  NoticeFunc NrvOnAppCloseFile;
  NoticeFunc NrvOnNewStdPart;
  std::function<bool(const std::string& DocFullName, std::string& ORXKEY)>
      NrvForceVisibleDocOnOpening;
  // Norvane's link and record dialogs of a document, and the save of a further document and the
  // opening of a parent document in a record's context.
  using RecordDialogFunc = std::function<void(std::int32_t DlgStyle, const std::string& DocFullName,
                                              std::string& ORXKEY, const std::string& SuperDocName,
                                              bool IsLibraryPart)>;
  RecordDialogFunc NrvEditLinkInfo;
  RecordDialogFunc NrvEditDocInfo;
  std::function<void(const std::string& MainDocFullName, const std::string& MainDocConfig,
                     std::string& MainDocORXKEY, bool IsLibraryPart, bool CreateDataSheet,
                     const std::string& DefBasedFullName)>
      NrvSaveAsDocSec;
  std::function<void(const std::string& ChildDocFullName, const std::string& ChildDocConfig,
                     std::string& ChildDocORXKEY, bool ChildIsLibraryPart,
                     const std::string& ParentDocExtension, const std::string& DefBasedFullName)>
      NrvOpenDocParent;
  std::function<bool(const std::string& DocFullName, Variant& ORXKEY)> NrvIsDocKnown;
  std::function<bool(const std::string& LibPartFullName, Variant& ORXKEY,
                     const std::string& DefBasedFullName)>
      NrvIsLibPartKnown;
  std::function<bool(const std::string& FamilyORXKEY, const std::string& ConfigName,
                     Variant& ConfigORXKEY)>
      NrvIsConfigKnown;
  std::function<std::string(std::int32_t WndStyle, const std::string& FileTypes,
                            std::int32_t ModalWndType, const std::string& ModalWndCustomTitle,
                            const std::string& ModelessWndCustomFunc,
                            const Variant& ModelessWndCustFnArgs,
                            std::int32_t ModelessWndCustFnContext,
                            const std::string& ModelessWndFolderName,
                            const std::string& ModelessWndGUIViewConfigId,
                            std::string& SelectedConfig)>
      NrvSelectDocument;
  std::function<std::string(const std::string& Extension, bool Family, bool Configuration,
                            bool LibraryPart)>
      NrvGetFileTypeByExtension;
  // A test routine: writes test values into the system fields of the file's record.
  std::function<void(const std::string& FullFileName)> NrvSetSysCopyTestFields;
  // New records, copies, data sheets and versions, the newest version, a document record's
  // short description, ident and file name, and its linked part record.
  std::function<std::string(std::int32_t DlgStyle, const std::string& OrigFileName,
                            const std::string& FileTypes, const std::string& DefaultFileType,
                            std::string& ShortDescription, std::string& LongDescription,
                            std::string& DocumentIdent, std::string& ORXKEY,
                            Variant& CustomSetFields)>
      NrvNewDocument;
  using CopyFunc = std::function<std::string(
      std::int32_t DlgStyle, const std::string& OrigFileName, const std::string& FileTypes,
      const std::string& DefaultFileType, const std::string& OrigConfigName,
      std::string& OrigORXKEY, bool IsLibraryPart, std::string& CopyShortDescription,
      std::string& CopyLongDescription, std::string& CopyDocumentIdent, std::string& CopyORXKEY,
      const Variant& SysSetFields, const Variant& ApiSetFields, const Variant& ApiCopyFields,
      Variant& CustomSetFields, const Variant& CopiedFields, const std::string& DefBasedFullName)>;
  CopyFunc NrvCopyDocument;  // FileTypes and DefaultFileType are not used
  CopyFunc NrvCopyDatasheet;
  std::function<std::string(std::int32_t DlgStyle, const std::string& OrigFileName,
                            std::string& OrigORXKEY, std::string& CopyShortDescription,
                            std::string& CopyLongDescription, std::string& CopyDocumentIdent,
                            std::string& CopyORXKEY, Variant& SetFields)>
      NrvNewDocumentVersion;
  std::function<std::string(const std::string& OrigFileName, const std::string& OrigConfigName,
                            std::string& OrigORXKEY, bool IsLibraryPart,
                            std::string& CurVersionORXKEY)>
      NrvNewestVersion;
  using FieldGetter = std::function<std::string(bool NrvIsInContext,
                                                const std::string& FullFileName,
                                                const std::string& ORXKEY)>;
  using FieldSetter = std::function<void(const std::string& value, bool NrvIsInContext,
                                         const std::string& FullFileName,
                                         const std::string& ORXKEY)>;
  FieldGetter NrvGetShortDescription;
  FieldSetter NrvSetShortDescription;
  FieldGetter NrvGetDocIdent;
  FieldSetter NrvSetDocIdent;
  std::function<std::string(bool NrvIsInContext, const std::string& ORXKEY)> NrvGetFileName;
  std::function<void(const std::string& value, bool NrvIsInContext, const std::string& ORXKEY)>
      NrvSetFileName;
  std::function<std::string(const std::string& DocConfigORXKEY, std::int32_t NrvDocFolder,
                            std::string& PartRevision)>
      NrvGetLinkedPartNumber;
  std::function<void(const Variant& FieldsArray, const std::string& DocConfigORXKEY,
                     std::int32_t NrvDocFolder)>
      NrvSetLinkedPartFields;
  // The imports of bills of materials, structures and configurations.
  std::function<bool(const Variant& CAD_BOM, const std::string& DrawingName,
                     const std::string& DrawingPartNo, const std::string& AssemblyName,
                     const std::string& AssemblyPartNo)>
      NrvImportBOM;
  std::function<bool(const Variant& Document)> NrvImportStructure;
  std::function<bool(Variant& Family, bool NewFamilyOnlyAllowed)> NrvImportConfigurations;
};

// The new-record dialog belongs to the dialogs, which build on this layer: they fill the slot
// that lets the connection object's finish drop it. An empty slot means there is no dialog.
struct NrvDialogSeams {
  std::function<void()> DropNrvNewForm;
};

NrvCallLayerSeams& TheNrvCallLayer();
NrvRecordSeams& TheNrvRecordFuncs();
NrvDialogSeams& TheNrvDialogs();

namespace detail {
[[noreturn]] void RaiseMissingProcedure(const char* name);
}  // namespace detail

// The filled slot of the call layer or the record functions; error 438 when it is empty.
template <typename Hooks, typename Slot>
const Slot& Required(Hooks& hooks, Slot Hooks::*slot, const char* name) {
  const Slot& fn = hooks.*slot;
  if (!fn) detail::RaiseMissingProcedure(name);
  return fn;
}
template <typename Slot>
const Slot& CallLayer(Slot NrvCallLayerSeams::*slot, const char* name) {
  return Required(TheNrvCallLayer(), slot, name);
}
template <typename Slot>
const Slot& RecordFunc(Slot NrvRecordSeams::*slot, const char* name) {
  return Required(TheNrvRecordFuncs(), slot, name);
}

}  // namespace nrvsw
