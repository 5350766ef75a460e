#pragma once
// The application core's module: start and stop of a library, the named application state, the
// text table, the CAD side of the application and the first steps after the document-management
// connection. Procedures marked "per library" have one version in each deliverable.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/FoundationSeams.h"
#include "app/CAD_AddIn.h"
#include "platform/automation/Variant.h"
#include "nrv/NrvAppProcs.h"

namespace nrvsw {

// ---------------------------------------------------------------- public values

// The library's folder with one trailing backslash (the same text as "AppPath").
extern std::string gLibFolder;
// The connection type the definitions store asks for: 1 (callback) from start on, 0 after reset.
extern std::int32_t gConnectType;
// The application core's debug switch (false; App_SetLogMode shows a box before its own error
// report while it is on).
extern bool gAppDebug;
// The log mode for the functions under diagnosis (0: none), and their names; the names grow at
// every connection step and no reset clears them.
extern std::int32_t DiagnosticLogMode;
extern std::vector<std::string> DiagnosticLogFuncNames;
// The access key that both libraries hold for the run and compare on every call across them; the
// machine setting read at start (AccessKey.h). Never shown or logged.
extern std::string gAccessKey;
// The CAD application object as last taken over from the session object; Nothing without one.
extern platform::automation::ObjectRef gSwApp;
// The listener bound to the connection object's events.
extern platform::automation::ObjectRef gNrvEventListener;

// ---------------------------------------------------------------- start and stop (per library)

// Behind clsApp.Start: once per start-stop cycle.
void OnAppStart();
// Behind clsApp.Finish: takes everything down in order and leaves the log complete on disk.
void OnAppStop();
// Clear the module values and the public values, each step on its own (OnAppStop's last steps).
void ResetLocalVars();
void ResetGlobalVars();

// ---------------------------------------------------------------- the Norvane connection

// AppEDM_OnConnection and AppEDM_GetConnection: nrv/NrvAppProcs.h, where the connection object
// and the definitions call them.
// The once-only part of the connection step that differs by library: the settings of a Norvane
// job server. Per library.
void AppEDM_ReadJobServerSettings();
// Tests the connection of that type (3: whichever is current); false without testing when the
// connection object has no connection of that type.
bool AppEDM_IsConnected(std::int32_t ConnectType, bool& ReConnectCbByDde, bool Silent);
// Hands Norvane's callback object to the add-in inside the CAD system (only where the connection
// object runs as Norvane-side add-in).
bool AppEDM_SendCallback(bool PassThrough);
// Takes over Norvane's callback object that the other library hands across; the three ids come
// back as the connection object keeps them.
bool AppEDM_SetCallback(const platform::automation::ObjectRef& NrvCallback, std::int32_t& hwnd,
                        std::int32_t& ProcessID, std::int32_t& ThreadID, bool PassThrough);

// ---------------------------------------------------------------- notices to Norvane

// Each tells Norvane (or, when the function belongs there, the other library) that the CAD side
// saved or closed a document or registered a library part. DocFullName becomes the document's
// path name when Doc is given.
bool AppEDM_OnAppSaveFile(platform::automation::ObjectRef& Doc, std::string& DocFullName,
                          const std::string& ConfigName, const std::string& DocKey,
                          bool IsLibraryPart, const std::string& DefBasedFullName);
bool EDMOnAppCloseFile(platform::automation::ObjectRef& Doc, std::string& DocFullName,
                       const std::string& ConfigName, const std::string& DocKey, bool IsLibraryPart,
                       const std::string& DefBasedFullName);
bool AppEDM_OnRegisterLibraryPart(platform::automation::ObjectRef& Doc, std::string& DocFullName,
                                  const std::string& ConfigName, const std::string& DocKey,
                                  bool IsLibraryPart, const std::string& DefBasedFullName);

// ---------------------------------------------------------------- DDE time-outs, stored calls

// Lengthens the DDE execute and request time-outs to the definitions' maxima (DDE only), once
// until the reset; the reset puts the kept values back.
void AppEDM_SetLongTimeOut();
void AppEDM_ReSetTimeOut();
// Runs the function calls stored while the connection was blocked, from the outermost call only.
void AppExecBlockedFuncs();

// ---------------------------------------------------------------- named application state

// By exact name; unknown names are ignored (set) or give Empty (get). Per library.
void AppSetGlobalVar(const std::string& name, const platform::automation::Variant& value);
platform::automation::Variant AppGetGlobalVar(const std::string& name);

// Fills the definitions' seam table (definitions/DefinitionsSeams.h) with the application core's
// entries at the library's start.
void InstallDefinitionsSeams();

// ---------------------------------------------------------------- the text table (0..699)

void AppInitTexts();
void SetEmergencyStrings();
void AppSetText(std::int32_t Index, const std::string& text);
// AppGetText: foundation/FoundationSeams.h, where the foundation calls it; AppSetTextRessource
// and AppGetTextRessource: nrv/NrvAppProcs.h, where the connection object calls them.

// ---------------------------------------------------------------- the CAD side

// Creates the session object (per library).
void AppCAD_Initialize();
// Releases the CAD application object and the session object.
void AppCAD_Terminate();
// A session was attached (per library).
void AppCAD_OnConnection(bool StartedByApp);
// The CAD add-in reported its connection.
void AppCAD_OnAddInConnected(bool StartedByApp);
// The session is about to be released (per library).
void AppCAD_OnDisconnect();
// The CAD server was lost (per library; no error handling of its own).
void AppCAD_OnNoServer();
// Looks once for a running CAD server and ends a hung CAD process (per library).
void AppCAD_GetRunningServer();
// Loads the CAD system's start-up add-ins once per process.
void AppCAD_LoadStartUpAddIns();
// Reads the start-up list (StartUp) or the full list of add-ins; true when a list was read.
bool AppCAD_ReadAddIns(bool StartUp);
// The add-in by class id, ProgID or application name; the empty record when none matches.
CAD_AddIn AppCAD_GetAddIn(const std::string& AddInID);
// True when the add-in loads at start-up and its library file exists.
bool AppCAD_IsStartUpAddIn(const std::string& AddInID);
// Norvane's answer whether the document must be opened visible (False after an error).
bool AppCAD_ForceVisibleDocOnOpening(const std::string& fileName, const std::string& ORXKEY);
// The CAD start options, read once (ReadCadStartOptions) on the first question.
bool AppCAD_DisableCreateObject();
bool AppCAD_AutomaticAppStart();
bool AppCAD_ShowProcessViewer();
std::int32_t AppCAD_WaitAfterAddInConnectedOnAppStart();
// Reads the four start options; true when all were read.
bool ReadCadStartOptions();

}  // namespace nrvsw
