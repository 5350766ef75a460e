#pragma once
// The access key that both libraries hold for the run (gAccessKey): a machine setting, read at
// start, compared on every call across the libraries, never logged or shown.
#include <string>

namespace nrvsw {

// HKEY_LOCAL_MACHINE\SOFTWARE\NrvSW, value "AccessKey".
inline constexpr const char* kAccessKeyRegistryKey = "HKEY_LOCAL_MACHINE\\SOFTWARE\\NrvSW";
inline constexpr const char* kAccessKeyValueName = "AccessKey";

// True only for the held key, exactly as held (letter case counts); nothing matches while no key
// is held, so a missing setting refuses every caller.
bool IsAccessKey(const std::string& AccessKey);

namespace detail {
// Reads the setting into gAccessKey; a missing value leaves it empty.
void ReadAccessKey();
}  // namespace detail

}  // namespace nrvsw
