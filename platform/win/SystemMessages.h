#pragma once
// Windows message texts (FormatMessage over the system message table and over the network message
// module "netmsg.dll") and the extended error that a network provider leaves for
// WNetGetLastError. The texts are worded as Windows words them and end with CR LF, as Windows'
// do; only the codes the system meets are known.
#include <cstdint>
#include <string>
#include <string_view>

namespace platform::win {

// A message module loaded as a data file; 0 is no module.
using MessageModule = std::uintptr_t;

// LoadLibraryEx(..., LOAD_LIBRARY_AS_DATAFILE) of a message module: "netmsg.dll" is present
// unless a test took it away; any other name gives 0.
MessageModule LoadMessageModule(std::string_view fileName);
void FreeMessageModule(MessageModule module);
// Takes the network message module away from the machine (or gives it back).
void SetNetworkMessageModuleMissing(bool missing);

// FormatMessage: the text of a message number from the module (when not 0) and, when it has none
// and fromSystem is set, from the system table; empty when neither has a text.
std::string FormatMessageText(std::uint32_t messageId, std::uint16_t languageId,
                              MessageModule module, bool fromSystem);

// The extended error of the last network call on this thread, as a provider leaves it.
void SetWNetLastError(std::int32_t errorCode, std::string description, std::string provider);
// Makes WNetGetLastError itself fail with the given return code (0: it works again).
void SetWNetGetLastErrorFailure(std::uint32_t returnCode);

// WNetGetLastErrorA: returns 0 and writes the code, and the description and provider name each
// followed by a NUL into the start of the caller's buffers (the rest of a buffer stays as it
// was; a text longer than its buffer is cut to fit); otherwise returns the failure code.
std::uint32_t WNetGetLastErrorA(std::int32_t& errorCode, std::string& descriptionBuffer,
                                std::string& providerBuffer);

}  // namespace platform::win
