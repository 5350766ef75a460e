#pragma once
// NRV4CAD3D: the one object through which a library talks to Norvane. Its members forward to the
// connection module, the call layer, the tracer and the record functions; it decides itself only
// its construction and finish, the blocked-connection test, the configuration-value expressions,
// the record-field addressing, the connection through a newly handed callback object and a few
// version-dependent queries. Its eleven events are raised by name through RaiseNrvEvent.
//
// The tracer, the error handler and the connection module hold the newest object until Finish, so
// the owner calls Finish before it drops its own reference.
#include <cstdint>
#include <memory>
#include <string>

#include "nrv/INRV4CAD3D.h"
#include "nrv/NrvEnums.h"
#include "platform/automation/Events.h"
#include "platform/automation/Members.h"

namespace nrvsw {

class clsDDE;
class clsDdeEventListener;

// The event interface __NRV4CAD3D and its events' dispatch ids, in declaration order.
inline constexpr platform::automation::Guid kIID_NRV4CAD3DEvents =
    platform::automation::Guid::Literal("{3C8E5B20-7A41-4D9C-B0E6-5F12A8C4D301}");
enum NrvEventDispId : std::int32_t {
  kDispId_CreateNewDoc = 1,      // (Args, ByRef EventReturn)
  kDispId_OpenDocument = 2,      // (Args, ByRef EventReturn)
  kDispId_InsertDocument = 3,    // (Args, ByRef EventReturn)
  kDispId_PrintDocument = 4,     // (Args, ByRef EventReturn)
  kDispId_ReplaceComponent = 5,  // (Args, ByRef EventReturn)
  kDispId_ChangeReference = 6,   // (Args, ByRef EventReturn)
  kDispId_DocInfoChanged = 7,    // (Args, ByRef EventReturn)
  kDispId_OxaCustomCall = 8,     // (ProcName, Args, ByRef EventReturn)
  kDispId_NrvLogMsg = 9,         // (Message, Module, ProcName, ProcArgs, ProcVars)
  kDispId_NrvErrRaised = 10,     // (ByRef NrvApiError, Module, ProcName, ProcArgs, ProcVars)
  kDispId_NorvaneTerminate = 11,
};

class NRV4CAD3D : public platform::automation::AutomationObject, public INRV4CAD3D {
 public:
  using Variant = platform::automation::Variant;
  using ObjectRef = platform::automation::ObjectRef;

  // Construction: tracer mode 63, the first object initialises the module's variables, the new
  // object becomes the connection object of the tracer, the error handler and the module.
  static std::shared_ptr<NRV4CAD3D> New();

  std::int32_t InstanceNumber() const { return instanceNumber_; }

  // ------------------------------------------------------------ connection and calls
  bool Connect(std::int32_t ConnType, const std::string& CAD_Initials,
               const std::string& OXA_AppProgID, const ObjectRef& Callback,
               const std::string& TexFileName, std::int32_t TexNrvOffset, Variant& TexArray,
               bool& ReConnectCbByDde) override;
  void DisConnect(std::int32_t ConnType);
  void Finish() override;
  // Norvane's main window to the front.
  void Front() override;
  std::int32_t OxaCall(const std::string& ProgID, const std::string& OxaFunc,
                       const Variant& FuncArgs, std::int32_t Context, bool IsInContext,
                       const std::string& ContextFileName, const std::string& ContextORXKEY,
                       std::int32_t CallReturn) override;
  std::int32_t CallFunc(const std::string& NrvFunc, const Variant& FuncArgs = Variant::Missing(),
                        std::int32_t Context = NrvGlobal, bool IsInContext = false,
                        const std::string& ContextFileName = {},
                        const std::string& ContextORXKEY = {},
                        std::int32_t CallReturn = NrvCbCallReturn,
                        std::int32_t RecordFolderContext = NrvFolderAllDoc,
                        const std::string& RecordWhereClause = {},
                        const std::string& ContextFolder = {});
  std::string PrepFunc(const std::string& PublicFunc, const Variant& FuncArgs = Variant::Missing(),
                       const std::string& ReturnVarName = {}, std::int32_t Context = NrvGlobal,
                       bool IsInContext = false, const std::string& ContextFileName = {},
                       const std::string& ContextORXKEY = {},
                       std::int32_t RecordFolderContext = NrvFolderAllDoc,
                       const std::string& RecordWhereClause = {},
                       const std::string& ContextFolder = {}) override;
  std::string Prep(const std::string& Expression, const std::string& RequestChar,
                   std::int32_t Context, bool IsInContext, const std::string& ContextFileName,
                   const std::string& ContextORXKEY, std::int32_t RecordFolderContext,
                   const std::string& RecordWhereClause, const std::string& ContextFolder) override;
  std::string OxaAppProgID() override;

  // ------------------------------------------------------------ tracer front
  // A non-zero mode without 128 or 256 gets 256 added, in the caller's variable too.
  void SetLogMode(std::int32_t& value) override;
  std::int32_t LogMode();
  Variant NeedLog(std::int32_t GivenLogMode);
  void LogMsg(std::int32_t LogCondition, const std::string& Msg, const std::string& Module,
              const std::string& ProcName, const Variant& ProcArgs = Variant::Missing(),
              const Variant& ProcVars = Variant::Missing());
  std::int32_t MsgToUser(const Variant& Msg, const std::string& Module, const std::string& Proc,
                         std::int32_t Buttons = 0, const Variant& Title = Variant::Missing(),
                         const Variant& Helpfile = Variant::Missing(),
                         const Variant& Context = Variant::Missing());

  // ------------------------------------------------------------ state of the connection
  void SetAppDebug(bool value) override;
  bool AppDebug();
  bool IsShutDown();
  bool IsOxaAddIn() override;
  bool IsJobserver() override;
  bool IsConnected(bool& ReConnectCbByDde, bool Silent = false) override;
  std::int32_t ConnectType() override;
  // True while a DDE transaction of this library waits for its answer; with TestDdeExecute a
  // free DDE connection is tried for real.
  bool ConnectionIsBlocked(bool TestDdeExecute = false) override;
  std::int32_t MainVersion() override;
  std::int32_t XVersion() override;
  std::string Version() override;
  std::string DBName();

  std::string WorkPath() override;
  std::string TemplatePath();
  // The definition files that Norvane names per document type.
  std::string BOMDefinitionFile(const std::string& DrawingDocType);
  std::string DefineGuiFile(std::string& DocumentType) override;
  std::string TransferDataFile(std::string& DocumentType) override;
  std::string Helpfile() override;
  std::string WndTitle();
  std::int32_t hwnd() override;
  std::int32_t ThreadID() override;
  std::int32_t ProcessID() override;
  std::int32_t OXARunCount();
  void SetOXARunCount(std::int32_t value);
  std::string NoneCbPrepVar();
  void SetNoneCbPrepVar(const std::string& value);
  std::string Icon() override;
  // Without TxArray one text of Norvane's text file; with it the filled copy of the array, or
  // Null (Index is then not used).
  Variant Text(const std::string& TxFileName, std::int32_t Index,
               const Variant& TxArray = Variant::Missing()) override;

  // ------------------------------------------------------------ configuration and records
  // One field of one record; a key looked up by file name goes back into ORXKEY.
  std::string Field(const std::string& FieldName, std::string& ORXKEY,
                    std::int32_t RecordFolderContext, const std::string& FullFileName = {},
                    const std::string& RecordWhereClause = {});
  void SetField(const std::string& FieldName, const std::string& ORXKEY,
                std::int32_t RecordFolderContext, const std::string& FullFileName,
                const std::string& RecordWhereClause, const std::string& value);
  // A configuration value as String, Empty when Norvane answers nothing or is not asked.
  Variant ConfigValue(const std::string& Key, std::int32_t KeyType, const std::string& KeyParent,
                      const std::string& ContextORXKEY, bool IsInContext) override;
  std::int32_t AutomaticPropertyUpdate(const std::string& NrvDocType = {},
                                       const std::string& UpdateDef = {},
                                       std::int32_t CustomDocTypeID = -1,
                                       const std::string& ORXKEY = {}) override;
  std::int32_t AutomaticBrowserNameUpdate(const std::string& NrvDocType = {},
                                          const std::string& UpdateDef = {},
                                          std::int32_t CustomDocTypeID = -1,
                                          const std::string& ORXKEY = {}) override;
  std::string BrowserName(const std::string& NrvDocType, const std::string& PatternDef,
                          std::int32_t CustomDocTypeID, const std::string& FullFileName,
                          std::string& ORXKEY) override;
  std::string DocumentType(const std::string& FullFileName = {}, const std::string& ORXKEY = {});
  std::string ORXKEY(bool NrvIsInContext = true, const std::string& FullFileName = {});

  // ------------------------------------------------------------ record functions
  // Each hands its arguments unchanged to the record function of the same role.
  bool OnAppSaveFile(std::string& ORXKEY, const std::string& DocFullName,
                     const std::string& ConfigName, bool IsLibraryPart,
                     const std::string& DefBasedFullName) override;
  bool OnAppCloseFile(std::string& ORXKEY, const std::string& DocFullName,
                      const std::string& ConfigName, bool IsLibraryPart,
                      const std::string& DefBasedFullName) override;
  bool OnNewStdPart(std::string& ORXKEY, const std::string& DocFullName,
                    const std::string& ConfigName, bool IsLibraryPart,
                    const std::string& DefBasedFullName) override;
  bool UpdateUserDateAndName(std::string& ORXKEY, const std::string& DocFullName,
                             const std::string& ConfigName, bool IsLibraryPart,
                             const std::string& DefBasedFullName) override;
  bool ForceVisibleDocOnOpening(const std::string& DocFullName, std::string& ORXKEY) override;
  void EditLinkInfo(std::int32_t DlgStyle, const std::string& EditLinkDocFullName,
                    std::string& ORXKEY, const std::string& SuperDocName, bool IsLibraryPart);
  void EditDocInfo(std::int32_t DlgStyle, const std::string& EditDocFullName, std::string& ORXKEY,
                   const std::string& SuperDocName, bool IsLibraryPart);
  void SaveAsDocSec(const std::string& MainDocFullName, const std::string& MainDocConfig,
                    std::string& MainDocORXKEY, bool IsLibraryPart, bool CreateDataSheet,
                    const std::string& DefBasedFullName);
  void OpenDocParent(const std::string& ChildDocFullName, const std::string& ChildDocConfig,
                     std::string& ChildDocORXKEY, bool ChildIsLibraryPart,
                     const std::string& ParentDocExtension, const std::string& DefBasedFullName);
  bool IsDocumentKnown(const std::string& DocFullName, Variant& ORXKEY) override;
  bool IsLibraryPartKnown(const std::string& LibPartFullName, Variant& ORXKEY,
                          const std::string& DefBasedFullName) override;
  bool IsConfigKnown(const std::string& FamilyORXKEY, const std::string& ConfigName,
                     Variant& ConfigORXKEY) override;
  std::string SelectDocument(std::int32_t WndStyle, const std::string& FileTypes,
                             std::int32_t ModalWndType, const std::string& ModalWndCustomTitle,
                             const std::string& ModelessWndCustomFunc,
                             const Variant& ModelessWndCustFnArgs,
                             std::int32_t ModelessWndCustFnContext,
                             const std::string& ModelessWndFolderName,
                             const std::string& ModelessWndGUIViewConfigId,
                             std::string& SelectedConfig) override;
  bool IsFileInUse(const std::string& FullFileName) override;
  std::string GetORXKEY(const std::string& FullFileName, bool IsInContext = false);
  std::string GetLibraryPartORXKEY(const std::string& FullFileName);
  std::string GetConfigORXKEY(const std::string& ORXKEY, const std::string& Config,
                              bool IsInContext = false);
  // New records, copies, data sheets and versions; the newest version's file.
  std::string NewDocument(std::int32_t DlgStyle, const std::string& OrigFileName,
                          const std::string& FileTypes, const std::string& DefaultFileType,
                          std::string& ShortDescription, std::string& LongDescription,
                          std::string& DocumentIdent, std::string& ORXKEY,
                          Variant& CustomSetFields);
  std::string CopyDocument(std::int32_t DlgStyle, const std::string& OrigFileName,
                           const std::string& OrigConfigName, std::string& OrigORXKEY,
                           bool IsLibraryPart, std::string& CopyShortDescription,
                           std::string& CopyLongDescription, std::string& CopyDocumentIdent,
                           std::string& CopyORXKEY, const Variant& SysSetFields,
                           const Variant& ApiSetFields, const Variant& ApiCopyFields,
                           Variant& CustomSetFields, const Variant& CopiedFields,
                           const std::string& DefBasedFullName);
  std::string CopyDatasheet(std::int32_t DlgStyle, const std::string& OrigFileName,
                            const std::string& FileTypes, const std::string& DefaultFileType,
                            const std::string& OrigConfigName, std::string& OrigORXKEY,
                            bool IsLibraryPart, std::string& CopyShortDescription,
                            std::string& CopyLongDescription, std::string& CopyDocumentIdent,
                            std::string& CopyORXKEY, const Variant& SysSetFields,
                            const Variant& ApiSetFields, const Variant& ApiCopyFields,
                            Variant& CustomSetFields, const Variant& CopiedFields,
                            const std::string& DefBasedFullName);
  std::string NewDocumentVersion(std::int32_t DlgStyle, const std::string& OrigFileName,
                                 std::string& OrigORXKEY, std::string& CopyShortDescription,
                                 std::string& CopyLongDescription, std::string& CopyDocumentIdent,
                                 std::string& CopyORXKEY, Variant& SetFields);
  std::string NewestVersion(const std::string& OrigFileName, const std::string& OrigConfigName,
                            std::string& OrigORXKEY, bool IsLibraryPart,
                            std::string& CurVersionORXKEY) override;
  // A document record's fields and its linked part record.
  std::string ShortDescription(bool NrvIsInContext = true, const std::string& FullFileName = {},
                               const std::string& ORXKEY = {});
  void SetShortDescription(bool NrvIsInContext, const std::string& FullFileName,
                           const std::string& ORXKEY, const std::string& value);
  std::string DocIdent(bool NrvIsInContext = true, const std::string& FullFileName = {},
                       const std::string& ORXKEY = {});
  void SetDocIdent(bool NrvIsInContext, const std::string& FullFileName, const std::string& ORXKEY,
                   const std::string& value);
  std::string FileName(bool NrvIsInContext = true, const std::string& ORXKEY = {});
  void SetFileName(bool NrvIsInContext, const std::string& ORXKEY, const std::string& value);
  std::string GetLinkedPartNumber(const std::string& DocConfigORXKEY, std::int32_t NrvDocFolder,
                                  std::string& PartRevision);
  void SetLinkedPartFields(const Variant& FieldsArray, const std::string& DocConfigORXKEY,
                           std::int32_t NrvDocFolder = NrvFolderAllDoc);
  // Imports of bills of materials, structures and configurations.
  bool ImportBOM(const Variant& CAD_BOM, const std::string& DrawingName,
                 const std::string& DrawingPartNo, const std::string& AssemblyName,
                 const std::string& AssemblyPartNo);
  bool ImportStructure(const Variant& Document) override;
  bool ImportConfigurations(Variant& Family, bool NewFamilyOnlyAllowed = false);

  // ------------------------------------------------------------ callback object, DDE parameters
  // Connects through a callback object that Norvane hands over; Nothing ends a callback
  // connection. The three context arguments are not used.
  void SetCallback(const ObjectRef& value) override;
  ObjectRef Callback() override;
  Variant DDEConnectionParams(std::int32_t ParamType, std::int32_t Index = 0);
  void SetDDEConnectionParams(std::int32_t ParamType, std::int32_t Index, const Variant& value);

  // Norvane announces its shut-down.
  void OnShutDown();

  // ------------------------------------------------------------ internal operations
  void SethWnd(std::int32_t value) override;
  void SetThreadID(std::int32_t value) override;
  void SetProcessID(std::int32_t value) override;
  void SetIsOxaAddIn(bool value);
  void SetIsJobserver(bool value);
  std::shared_ptr<clsDDE> DDEObject() const override { return ddeObject_; }
  void SetDDEObject(const std::shared_ptr<clsDDE>& value) { ddeObject_ = value; }
  std::shared_ptr<clsDdeEventListener> DDEEventListener() const { return ddeListener_; }
  void SetDDEEventListener(const std::shared_ptr<clsDdeEventListener>& value) {
    ddeListener_ = value;
  }
  // Raises the event that EventName names exactly, with P1..P5 mapped to its arguments; returns
  // the EventReturn the handlers left (0 for events without one and for unknown names).
  std::int32_t RaiseNrvEvent(const std::string& EventName, const Variant& P1, const Variant& P2,
                             const Variant& P3, const Variant& P4, const Variant& P5,
                             Variant& NrvApiError);

  platform::automation::ConnectionPoints& Events() { return events_; }
  void* QueryInterface(const platform::automation::Guid& iid) override;
  const platform::automation::MemberTable& Members() const override;

 private:
  NRV4CAD3D() = default;
  // The last release: the Class_Terminate line, Finish, one instance fewer.
  static void Terminate(NRV4CAD3D* self) noexcept;
  std::int32_t AutomaticUpdate(const char* key, const std::string& NrvDocType,
                               const std::string& ORXKEY);

  std::int32_t instanceNumber_ = 0;
  std::shared_ptr<clsDDE> ddeObject_;
  std::shared_ptr<clsDdeEventListener> ddeListener_;
  platform::automation::ConnectionPoints events_{kIID_NRV4CAD3DEvents};
};

}  // namespace nrvsw
