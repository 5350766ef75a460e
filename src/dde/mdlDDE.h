#pragma once
// The DDEML conversation layer: one DDEML instance per library, a table of open conversations so
// that a second request for a service and topic reuses the open one, execute, poke and request
// transactions (the request with its optional repetition loop), ending one or all conversations,
// the record of lost conversations, and every DDEML failure turned into an error index, a log line
// or a raised error. clsDDE is its only public face.
//
// Handles are 32-bit values, 0 for none. Texts cross DDEML in the Windows ANSI code page.
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/automation/Variant.h"
#include "platform/ddeml/Ddeml.h"

namespace nrvsw {

void Dde_Initialize();
void Dde_Uninitialize();

// Opens a conversation or reuses the open one of the pair; the handle, 0 on failure.
std::int32_t DDE_Initiate(const std::string& sService, const std::string& sTopic);
bool DDE_Execute(std::int32_t& hDDEConv, const std::string& sExecItem);
bool DDE_Poke(std::int32_t& hDDEConv, const std::string& sPokeItem, const std::string& sData);
// The item's text, or Empty; repeats the request while the loop switches ask for it.
platform::automation::Variant DDE_Request(std::int32_t& hDDEConv, const std::string& sReqItem);
void DDE_Terminate(std::int32_t& hDDEConv);
void DDE_TerminateAll();

// Ends one conversation (hDDEConv 0: all of them) and removes its entry from the table.
void Dde_Disconnect(std::int32_t& hDDEConv, bool FreeStringHandles);
bool DdeConvValid(std::int32_t hDDEConv);
// The texts are read where they stand, and the handles go into the caller's `handles` (one for
// each text; all 0 on a failure): a request makes and frees its item's handle every time.
void DdeCreateStringHandles(std::initializer_list<std::string_view> texts,
                            std::span<std::uint32_t> handles);
void DdeFreeStringHandles(std::span<const std::uint32_t> handles);

// The instance's DDEML callback: raises DdeCallback on the current DDE object.
platform::ddeml::HDDEDATA DDECallBack(platform::ddeml::UINT uType, platform::ddeml::UINT uFmt,
                                      platform::ddeml::HCONV hConv, platform::ddeml::HSZ hsz1,
                                      platform::ddeml::HSZ hsz2, platform::ddeml::HDDEDATA hData,
                                      std::uintptr_t dwData1, std::uintptr_t dwData2);

// Turns the instance's last DDEML error into its index; logs it, passes it over or raises it as
// the switches say.
std::int32_t DdeWinApiErrorHandler(const std::string& sProcName, const std::string& service,
                                   const std::string& topic, const std::string& item,
                                   const std::string& data, std::int32_t hDDEConv,
                                   std::uint32_t instance);
// DMLERR_NO_ERROR and unknown codes give 0; DMLERR_ADVACKTIMEOUT .. DMLERR_UNFOUND_QUEUE_ID give
// code - 16383.
std::int32_t DdeErrorIndex(std::uint32_t code);

}  // namespace nrvsw
