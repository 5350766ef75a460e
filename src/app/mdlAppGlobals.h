#pragma once
// The application core's module: start and stop of a library, the named application state, the
// text table and the first steps after the document-management connection.
#include <cstdint>
#include <string>

#include "platform/automation/Variant.h"

namespace nrvsw {

// The application core's debug switch (false; App_SetLogMode shows a box before its own error
// report while it is on).
extern bool gAppDebug;
// The connection type the definitions store asks for: 1 (callback) from start on, 0 after reset.
extern std::int32_t EDM_DefaultConnectType;

// Start and stop of the library (behind clsApp.Start and clsApp.Finish).
void OnAppStart();
void OnAppStop();
// The document-management connection has been made: moves the log into Norvane's log folder.
void AppEDM_OnConnection();

// The named application state, by exact name.
void AppSetGlobalVar(const std::string& name, const platform::automation::Variant& value);
platform::automation::Variant AppGetGlobalVar(const std::string& name);

// The text table (entries 0..699).
void AppInitTexts();
void SetEmergencyStrings();
void AppSetText(std::int32_t Index, const std::string& text);
// The entry, or "Text_" and the index when it is empty or outside the table.
std::string AppGetText(std::int32_t Index);
void AppSetTextRessource(const platform::automation::Variant& texts);
platform::automation::Variant AppGetTextRessource();

// The reaction to a lost CAD server.
void AppCAD_OnNoServer();

}  // namespace nrvsw
