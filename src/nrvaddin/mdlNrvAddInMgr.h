#pragma once
// The add-in manager's module: its start and finish, its text table (500 to 599), its own
// connection object, and the add-ins it has loaded by ProgID, each an entry clsNrvOxaAddIn.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/automation/Variant.h"

namespace nrvsw {

class NRV4CAD3D;
class OxaAddInMgr;
class clsNrvOxaAddIn;

inline constexpr char kAddInMgrModule[] = "mdlNrvAddInMgr";
inline constexpr const char* kSwOxaAddInProgID = "NrvSldWorksDLL.clsNrvSwOxaAddIn";
inline constexpr std::int32_t kOrxFirstText = 500;
inline constexpr std::int32_t kOrxLastText = 599;

// The registered manager (none until the first instance registers, and after its unload).
std::shared_ptr<OxaAddInMgr> ORX_Manager();
void ORX_SetManager(std::shared_ptr<OxaAddInMgr> manager);
bool ORX_ManagerRegistered();
// "NrvSldWorksDLL.OxaAddInMgr" once the first instance is made.
std::string ORX_ManagerProgID();
void ORX_SetManagerProgID(const std::string& progId);
// The manager's own connection object (none before the start and after the finish).
std::shared_ptr<NRV4CAD3D> ORX_Connection();
// The debug flag that the entries hand to their connection objects (never set).
bool ORX_AppDebug();

void ORX_Start();
// Closes the log, finishes the connection object, drops the registration; every step is tried.
void ORX_Finish();
// Connects the manager's own connection object through the callback object.
bool ORX_ConnectToNRV(const platform::automation::ObjectRef& Callback);

bool GetConnParamsByProgID(const std::string& ProgID, std::string& TexName,
                           std::string& CAD_Initials);
bool ORX_IsLoadedAddIn(const std::string& ProgID, std::shared_ptr<clsNrvOxaAddIn>& Entry);
// Loads, connects again or refreshes the add-in; true when an entry is loaded.
bool ORX_LoadAddIn(const std::string& ProgID, const platform::automation::ObjectRef& Callback,
                   std::shared_ptr<clsNrvOxaAddIn>& Entry);
// -1 when the add-in cannot be loaded or its entry fails.
std::int32_t ORX_CallBackAddIn(const std::string& ProgID, const std::string& FnName,
                               const platform::automation::Variant& Args,
                               const platform::automation::ObjectRef& Callback);
void ORX_UnLoadAddIn(const std::string& ProgID);
// Tells every entry ORXDESTROY, disconnects and drops it; then the shut-down and the finish.
void ORX_OnNrvDestroy();
bool ORX_SetNoneCbPrepVar(const std::string& ProgID,
                          const platform::automation::ObjectRef& Callback,
                          const platform::automation::Variant& Args);
std::string ORX_OxaCbPrep(const platform::automation::ObjectRef& Callback,
                          const platform::automation::Variant& Args);
// Drops a last element that is Empty, Nothing, an empty text or an array without elements; a
// single such element, or anything but a filled array, makes Args Null.
void ORX_CleanArgsFromEmptyArg(platform::automation::Variant& Args);

void ORX_InitTextTable();
void ORX_SetEmergencyStrings();
// "Text_" and the index for an empty entry or an index outside the table.
std::string ORX_GetText(std::int32_t Index);
void ORX_SetText(std::int32_t Index, const std::string& Text);
platform::automation::Variant ORX_GetTextRessource();
void ORX_SetTextRessource(const platform::automation::Variant& Texts);

namespace detail {
// Back to the library's load state: no manager, no entries, not started.
void ResetAddInManager();
}  // namespace detail

}  // namespace nrvsw
