#pragma once
// Connecting to Norvane and disconnecting: the callback way (Norvane's callback object, tested
// with $_NRVHVER) and the DDE way (a conversation on topic System with Norvane's DDE server),
// what a success or a failure of either way does, Norvane's window and process, and the check of
// a DDE conversation that a call needs.
#include <cstdint>
#include <string>

#include "platform/automation/Variant.h"

namespace nrvsw {

// Connects by ConnType (1 callback, 2 DDE, 3 the way tried last). TexArray receives the
// connection text table after a success (Null when its bounds differ).
bool NrvConnect(std::int32_t ConnType, const std::string& CAD_Initials,
                const std::string& OXA_AppProgID,
                const platform::automation::ObjectRef& Callback = nullptr,
                const std::string& TexFileName = {}, std::int32_t TexNrvOffset = 0,
                platform::automation::Variant* TexArray = nullptr,
                bool* ReConnectCbByDde = nullptr);
void NrvDisConnect(std::int32_t ConnType);
// Tests the current way again, reconnecting where it can.
bool NrvIsConnected(bool& ReConnectCbByDde, bool Silent);

bool ConnectNrvCb(platform::automation::ObjectRef& Callback, bool Silent, bool& ReConnectCbByDde);
bool IsValidCb(const platform::automation::ObjectRef& Callback, bool Silent);
void DisConnectNrvCb();
bool ConnectNrvDde(bool Silent);
void DisConnectNrvDde();
void InitializeDDEobject();
// Makes sure a DDE conversation on the topic exists before a DDE call (Channel may be opened).
bool IsValidChannel(std::int32_t& Channel, const std::string& Topic);

// The end of a connect attempt: books, first-time reads and loading, the switch of ways; or the
// failure message and the user's answer (4 Retry, 2 Cancel).
void OnConnectSuccess(std::int32_t NewConnectType);
std::int32_t OnConnectFailure(std::int32_t ConnType, bool Silent);

// Norvane's main window and process and the library's own; whether the library runs inside
// Norvane; Norvane's window to the front.
void NrvGetWindowProcessInfo();
void NrvCheckIsAddIn();
void NrvToFront();

}  // namespace nrvsw
