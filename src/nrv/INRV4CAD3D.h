#pragma once
// What the foundation and the application core ask of the document-management connection object
// NRV4CAD3D. The connection layer implements it; until it exists, gNRV4CAD3D stays null and every
// caller tests for that first.
#include <cstdint>
#include <memory>
#include <string>

#include "nrv/NrvEnums.h"
#include "platform/automation/Variant.h"

namespace nrvsw {

class clsDDE;

class INRV4CAD3D {
 public:
  virtual ~INRV4CAD3D() = default;

  // --- what the application core's start, stop and CAD side use. A connection object that does
  // not offer one of these members raises error 438 for it.
  virtual void SetAppDebug(bool value);
  // Ends the connection object's work before the library drops it.
  virtual void Finish();
  // The path of Norvane's icon file and of Norvane's help file for the add-in.
  virtual std::string Icon();
  virtual std::string Helpfile();
  // Norvane's answer whether the document must be opened visible; a key found by the file name
  // is written back.
  virtual bool ForceVisibleDocOnOpening(const std::string& fileName, std::string& ORXKEY);
  // The name that Norvane gives a document in the CAD feature tree; a key found by the file name
  // is written back.
  virtual std::string BrowserName(const std::string& NrvDocType, const std::string& PatternDef,
                                  std::int32_t CustomDocTypeID, const std::string& FullFileName,
                                  std::string& ORXKEY);

  // The tracer's log mode. A non-zero mode without bit 128 or 256 gets 256 added; the caller's
  // variable sees it.
  virtual void SetLogMode(std::int32_t& mode) = 0;
  // The document-management work folder (ending with one backslash); empty before the paths are
  // loaded.
  virtual std::string WorkPath() = 0;
  // A configuration value of Norvane (key, key type, parent section, context key, in context);
  // Empty when not set.
  virtual platform::automation::Variant ConfigValue(const std::string& key, std::int32_t keyType,
                                                    const std::string& parent,
                                                    const std::string& contextKey,
                                                    bool inContext) = 0;

  // What the definitions store, the value queries and the reload ask of the connection. A
  // connection object that does not offer a member raises error 438 for it.

  // True when connected by that connection type, making the connection when it is not; with
  // Silent at most one attempt and nothing shown.
  virtual bool GetConnection(std::int32_t& ConnectType, bool& Silent);
  // The path of the transfer-data definitions and of the GUI definitions of a document type
  // (main version 4: the template folder and "NrvSW.ini" / "NrvSW.mnu"; main version 5: the
  // document type's value; otherwise empty).
  virtual std::string TransferDataFile(std::string& DocumentType);
  virtual std::string DefineGuiFile(std::string& DocumentType);
  // An expression evaluated by Norvane: request character ("?" takes it from the expression),
  // context (0 lets the layer derive it), in-context flag, context file name and ORXKEY, record
  // folder context, where clause and context folder.
  virtual std::string Prep(const std::string& Expression, const std::string& RequestChar,
                           std::int32_t Context, bool IsInContext, const std::string& ContextFile,
                           const std::string& ContextORXKEY, std::int32_t FolderContext,
                           const std::string& WhereClause, const std::string& ContextFolder);
  // Whether the connection runs inside Norvane as part of an OXA add-in, and that add-in's ProgID.
  virtual bool IsOxaAddIn();
  virtual std::string OxaAppProgID();
  // Runs a function of the Norvane-side OXA add-in through Norvane.
  virtual std::int32_t OxaCall(const std::string& ProgID, const std::string& FuncName,
                               const platform::automation::Variant& FuncArgs, std::int32_t Context,
                               bool IsInContext, const std::string& ContextFile,
                               const std::string& ContextORXKEY, std::int32_t CallReturnMode);
  // Norvane's main window to the front.
  virtual void Front();
  // Runs a prepared public function of Norvane in the given context and returns the text of the
  // named return variable.
  virtual std::string PrepFunc(const std::string& PublicFunc,
                               const platform::automation::Variant& FuncArgs,
                               const std::string& ReturnVarName, std::int32_t Context,
                               bool IsInContext, const std::string& ContextFileName,
                               const std::string& ContextORXKEY, std::int32_t RecordFolderContext,
                               const std::string& RecordWhereClause,
                               const std::string& ContextFolder);

  // --- what the application core's connection step, time-outs and rules use. A connection object
  // that does not offer a member raises error 438 for it.
  virtual bool Connect(std::int32_t ConnType, const std::string& CAD_Initials,
                       const std::string& OXA_AppProgID,
                       const platform::automation::ObjectRef& Callback,
                       const std::string& TexFileName, std::int32_t TexNrvOffset,
                       platform::automation::Variant& TexArray, bool& ReConnectCbByDde);
  virtual bool IsConnected(bool& ReConnectCbByDde, bool Silent);
  virtual std::int32_t ConnectType();
  // Norvane's callback object in use; setting one connects through it, Nothing ends a callback
  // connection.
  virtual platform::automation::ObjectRef Callback();
  virtual void SetCallback(const platform::automation::ObjectRef& value);
  virtual std::int32_t MainVersion();
  virtual std::int32_t XVersion();
  // Norvane's version text.
  virtual std::string Version();
  virtual bool IsJobserver();
  virtual std::int32_t AutomaticPropertyUpdate(const std::string& NrvDocType,
                                               const std::string& UpdateDef,
                                               std::int32_t CustomDocTypeID,
                                               const std::string& ORXKEY);
  virtual std::int32_t AutomaticBrowserNameUpdate(const std::string& NrvDocType,
                                                  const std::string& UpdateDef,
                                                  std::int32_t CustomDocTypeID,
                                                  const std::string& ORXKEY);
  // Without TxArray one text of Norvane's text file; with it the filled copy of the array, or Null.
  virtual platform::automation::Variant Text(const std::string& TxFileName, std::int32_t Index,
                                             const platform::automation::Variant& TxArray);
  // Norvane's main window, process and thread as the connection keeps them.
  virtual std::int32_t hwnd();
  virtual std::int32_t ProcessID();
  virtual std::int32_t ThreadID();
  virtual void SethWnd(std::int32_t value);
  virtual void SetProcessID(std::int32_t value);
  virtual void SetThreadID(std::int32_t value);
  // True while a DDE transaction of this library waits for its answer.
  virtual bool ConnectionIsBlocked(bool TestDdeExecute);
  // The DDE client object while connected by DDE; null otherwise.
  virtual std::shared_ptr<clsDDE> DDEObject() const;

  // --- record members (forwarded to the record functions).
  virtual bool OnAppSaveFile(std::string& ORXKEY, const std::string& DocFullName,
                             const std::string& ConfigName, bool IsLibraryPart,
                             const std::string& DefBasedFullName);
  virtual bool OnAppCloseFile(std::string& ORXKEY, const std::string& DocFullName,
                              const std::string& ConfigName, bool IsLibraryPart,
                              const std::string& DefBasedFullName);
  virtual bool OnNewStdPart(std::string& ORXKEY, const std::string& DocFullName,
                            const std::string& ConfigName, bool IsLibraryPart,
                            const std::string& DefBasedFullName);
  virtual bool UpdateUserDateAndName(std::string& ORXKEY, const std::string& DocFullName,
                                     const std::string& ConfigName, bool IsLibraryPart,
                                     const std::string& DefBasedFullName);
  // Whether another party holds the file.
  virtual bool IsFileInUse(const std::string& FullFileName);
  virtual bool IsDocumentKnown(const std::string& DocFullName,
                               platform::automation::Variant& ORXKEY);
  virtual bool IsLibraryPartKnown(const std::string& LibPartFullName,
                                  platform::automation::Variant& ORXKEY,
                                  const std::string& DefBasedFullName);
  virtual bool IsConfigKnown(const std::string& FamilyORXKEY, const std::string& ConfigName,
                             platform::automation::Variant& ConfigORXKEY);
  // The full file name of the document's newest version (found by record key, file and
  // configuration, or library part); that version's record key comes back in CurVersionORXKEY.
  virtual std::string NewestVersion(const std::string& OrigFileName,
                                    const std::string& OrigConfigName, std::string& OrigORXKEY,
                                    bool IsLibraryPart, std::string& CurVersionORXKEY);
  // Hands a document's structure list to Norvane.
  virtual bool ImportStructure(const platform::automation::Variant& Document);
  virtual std::string SelectDocument(
      std::int32_t WndStyle, const std::string& FileTypes, std::int32_t ModalWndType,
      const std::string& ModalWndCustomTitle, const std::string& ModelessWndCustomFunc,
      const platform::automation::Variant& ModelessWndCustFnArgs,
      std::int32_t ModelessWndCustFnContext, const std::string& ModelessWndFolderName,
      const std::string& ModelessWndGUIViewConfigId, std::string& SelectedConfig);
};

// The tracer's own log lines carry the source kNrvApiSource (foundation/mdlAppLogHandler.h).

// The library's connection object; null before the application core creates it and after it
// drops it.
extern std::shared_ptr<INRV4CAD3D> gNRV4CAD3D;

}  // namespace nrvsw
