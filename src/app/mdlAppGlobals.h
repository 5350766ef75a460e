#pragma once
// The application core's module: start and stop of a library, the named application state, the
// text table, the CAD side of the application and the first steps after the document-management
// connection. Procedures marked "per library" have one version in each deliverable.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/automation/Variant.h"

namespace nrvsw {

// ---------------------------------------------------------------- public values

// The library's folder with one trailing backslash (the same text as "AppPath").
extern std::string gLibFolder;
// The connection type the definitions store asks for: 1 (callback) from start on, 0 after reset.
extern std::int32_t EDM_DefaultConnectType;
// The application core's debug switch (false; App_SetLogMode shows a box before its own error
// report while it is on).
extern bool gAppDebug;
// The log mode for the functions under diagnosis (0: none).
extern std::int32_t DiagnosticLogMode;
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
// The document-management connection has been made: moves the log into Norvane's log folder.
void AppEDM_OnConnection();

// ---------------------------------------------------------------- named application state

// By exact name; unknown names are ignored (set) or give Empty (get). Per library.
void AppSetGlobalVar(const std::string& name, const platform::automation::Variant& value);
platform::automation::Variant AppGetGlobalVar(const std::string& name);

// ---------------------------------------------------------------- the text table (0..699)

void AppInitTexts();
void SetEmergencyStrings();
void AppSetText(std::int32_t Index, const std::string& text);
// The entry, or "Text_" and the index when it is empty or outside the table.
std::string AppGetText(std::int32_t Index);
// Takes a whole array of texts into the table, replacing the placeholders. Per library.
void AppSetTextRessource(const platform::automation::Variant& texts);
// A copy of the whole table (String array 0..699); Empty before the first start.
platform::automation::Variant AppGetTextRessource();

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
// Loads the CAD system's start-up add-ins once per process (per library).
void AppCAD_LoadStartUpAddIns();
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
