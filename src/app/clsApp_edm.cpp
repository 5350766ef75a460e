// The application object's members for the Norvane connection, the notices, the CAD add-ins, the
// time-outs and the rules on library parts, known documents, configurations and document
// selection: each hands its arguments unchanged to the application core's procedure.
#include "app/clsApp.h"
#include "app/mdlAppGlobals.h"
#include "app/mdlAppMainFuncs.h"
#include "foundation/ProcScope.h"

namespace nrvsw {

using platform::automation::ObjectRef;
using platform::automation::Variant;

// The scope needs its name: as a nameless temporary it would end before the next line. As a local
// variable it lasts until the stored calls have run, also when one of them throws.
void clsApp::ExecBlockedFuncs() {
  ProcScope scope("clsApp", "ExecBlockedFuncs");
  AppExecBlockedFuncs();
}

// An absent list and an empty list are different results, so callers test the optional before they
// read the vector.
std::optional<std::vector<CAD_AddIn>> clsApp::CAD_AddIns(const std::string& DefaultPath,
                                                         bool OnlyStartUp_COM_AddIns,
                                                         bool OnlyStartUp_C_AddIns) {
  return AppCAD_GetAddIns2(DefaultPath, OnlyStartUp_COM_AddIns, OnlyStartUp_C_AddIns);
}
CAD_AddIn clsApp::CAD_GetAddIn(const std::string& AddInID) { return AppCAD_GetAddIn(AddInID); }
bool clsApp::CAD_IsStartUpAddIn(const std::string& AddInID) {
  return AppCAD_IsStartUpAddIn(AddInID);
}

// The answer comes back in the return value and in four references. A caller that wants only the
// yes or no still has to supply variables for the document, its open state, the name and the
// index.
bool clsApp::IsLibraryPart(const Variant& FileNameData, ObjectRef& swDocument, bool& DocWasOpen,
                           std::string& DefBasedFullName, std::int32_t& FoundPathDefIndex) {
  return App_IsLibraryPart(FileNameData, swDocument, DocWasOpen, DefBasedFullName,
                           FoundPathDefIndex);
}
// The index is passed on without a range check, so a value that matches no library part definition
// reaches the procedure as it is.
bool clsApp::LibPartIgnoreDestroyEventAfterComponentAdd(std::int32_t LibPartDefIndex) {
  return App_LibPartIgnoreDestroyEventAfterComponentAdd(LibPartDefIndex);
}
// Asked separately from the rule for added components, since the two answers for one index come
// from different procedures and need not agree.
bool clsApp::LibPartIgnoreDestroyEventAfterConfigurationAdd(std::int32_t LibPartDefIndex) {
  return App_LibPartIgnoreDestroyEventAfterConfigurationAdd(LibPartDefIndex);
}

// Only ReConnectCbByDde can carry something back; connection type and Silent are copies. To have a
// missing connection made, callers use EDM_GetConnection.
bool clsApp::EDM_IsConnected(std::int32_t ConnectType, bool& ReConnectCbByDde, bool Silent) {
  return AppEDM_IsConnected(ConnectType, ReConnectCbByDde, Silent);
}
// Both arguments are references here, so a literal for Silent does not compile, and the caller
// should read ConnectType again after the call if it goes on using it.
bool clsApp::EDM_GetConnection(std::int32_t& ConnectType, bool& Silent) {
  return AppEDM_GetConnection(ConnectType, Silent);
}
std::int32_t clsApp::EDM_ConfigurationHandling(std::int32_t DocType, const std::string& DocORXKEY) {
  return AppEDM_GetConfigurationHandling(DocType, DocORXKEY);
}
// No object here restores the time-out when a scope ends. The caller therefore calls
// EDM_ReSetTimeOut itself on each way out after this call, including early returns and exceptions.
void clsApp::EDM_SetLongTimeOut() { AppEDM_SetLongTimeOut(); }
void clsApp::EDM_ReSetTimeOut() { AppEDM_ReSetTimeOut(); }

// ORXKEY carries the document key in and may be changed; ConfigORXKEY brings the configuration's
// key out. BrowserName's helper uses the same procedure and reads a configuration key equal to the
// document key as no separate configuration record.
bool clsApp::EDM_IsKnown(const Variant& FileNameData, Variant& ORXKEY, const Variant& ConfigName,
                         Variant& ConfigORXKEY, bool& DocIsLibraryPart, ObjectRef& swDocument,
                         bool& DocWasOpen, std::string& DefBasedFullName) {
  return AppEDM_IsKnown(FileNameData, ORXKEY, ConfigName, ConfigORXKEY, DocIsLibraryPart,
                        swDocument, DocWasOpen, DefBasedFullName);
}
bool clsApp::EDM_DocStructureIsKnown(const Variant& Document) {
  return AppEDM_DocStructureIsKnown(Document);
}
// The configuration's own name comes before its parent's. Both are strings, so the compiler does
// not notice an exchange.
bool clsApp::EDM_MustHandleConfiguration(const std::string& ConfigName,
                                         const std::string& ParentConfigName, std::int32_t DocType,
                                         const std::string& DocORXKEY) {
  return AppEDM_MustHandleConfiguration(ConfigName, ParentConfigName, DocType, DocORXKEY);
}
// Four strings stand in a row: document key, configuration key, old name, new name. The two
// variants follow in time order, known before the change and then destroyed after it, and mixing
// them up compiles too.
void clsApp::EDM_OnDocConfigChange(const std::string& DocKey, const std::string& ConfigKey,
                                   const std::string& OldConfigName,
                                   const std::string& NewConfigName,
                                   const Variant& EDM_ConfigsKnownBeforeChange,
                                   const Variant& EDM_ConfigsDestroyedAfterChange) {
  AppEDM_OnDocConfigChange(DocKey, ConfigKey, OldConfigName, NewConfigName,
                           EDM_ConfigsKnownBeforeChange, EDM_ConfigsDestroyedAfterChange);
}

// Saving, closing and registering a library part share one argument list, so a caller can prepare
// the values once. Doc and DocFullName are references, though, and one call may alter what the
// next one receives.
bool clsApp::EDM_OnAppSaveFile(ObjectRef& Doc, std::string& DocFullName,
                               const std::string& ConfigName, const std::string& DocKey,
                               bool IsLibraryPart, const std::string& DefBasedFullName) {
  return AppEDM_OnAppSaveFile(Doc, DocFullName, ConfigName, DocKey, IsLibraryPart,
                              DefBasedFullName);
}
// The core's procedure has no App prefix here, so a search for AppEDM_ does not find this call.
bool clsApp::EDM_OnAppCloseFile(ObjectRef& Doc, std::string& DocFullName,
                                const std::string& ConfigName, const std::string& DocKey,
                                bool IsLibraryPart, const std::string& DefBasedFullName) {
  return EDMOnAppCloseFile(Doc, DocFullName, ConfigName, DocKey, IsLibraryPart, DefBasedFullName);
}
bool clsApp::EDM_OnRegisterLibraryPart(ObjectRef& Doc, std::string& DocFullName,
                                       const std::string& ConfigName, const std::string& DocKey,
                                       bool IsLibraryPart, const std::string& DefBasedFullName) {
  return AppEDM_OnRegisterLibraryPart(Doc, DocFullName, ConfigName, DocKey, IsLibraryPart,
                                      DefBasedFullName);
}

// The old structure is constant, so the new parent key appears only in the returned one, which the
// caller has to keep.
Variant clsApp::EDM_DocStructureChangeParentKey(const Variant& OldStructure,
                                                const std::string& NewKey) {
  return AppEDM_DocStructureChangeParentKey(OldStructure, NewKey);
}

// The selection has two parts: the returned string and SelectedConfig. DocTemplateTypes is a
// reference as well, so a caller that repeats the selection sets it anew.
std::string clsApp::EDM_SelectDocument(std::int32_t WndStyle, const std::string& DocPattern,
                                       std::int32_t& DocTemplateTypes, bool ShowConfigFamilies,
                                       bool ShowLibraryParts, std::int32_t ModalWndType,
                                       const std::string& ModalWndCustomTitle,
                                       const std::string& ModelessFnName,
                                       const Variant& ModelessFnArgs, std::string& SelectedConfig) {
  return AppEDM_SelectDocument(WndStyle, DocPattern, DocTemplateTypes, ShowConfigFamilies,
                               ShowLibraryParts, ModalWndType, ModalWndCustomTitle, ModelessFnName,
                               ModelessFnArgs, SelectedConfig);
}

// The one member in this file that fixes an argument itself instead of taking it from the caller.
bool clsApp::EDM_SendCallback() { return AppEDM_SendCallback(false); }
// The numbers run window, process, thread, while the class declares ThreadID before ProcessID; all
// are 32-bit integers, so an exchange compiles. The parameters hide the members hwnd, ProcessID
// and ThreadID in this body.
bool clsApp::EDM_SetCallback(const ObjectRef& NrvCallback, std::int32_t& hwnd,
                             std::int32_t& ProcessID, std::int32_t& ThreadID, bool PassThrough) {
  return AppEDM_SetCallback(NrvCallback, hwnd, ProcessID, ThreadID, PassThrough);
}

}  // namespace nrvsw
