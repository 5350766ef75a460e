#pragma once
// Network names of the simulated machine, read from the machine settings (drive map and shares):
// the universal name and the connection of a mapped drive (WNetGetUniversalNameA,
// WNetGetConnectionA) and the shares of a computer at both information levels (NetShareEnum).
// The calls hand their results over as fields, not as memory blocks with pointers.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform::win {

inline constexpr std::uint32_t UNIVERSAL_NAME_INFO_LEVEL = 1;
inline constexpr std::uint32_t REMOTE_NAME_INFO_LEVEL = 2;

inline constexpr std::uint32_t STYPE_DISKTREE = 0;
inline constexpr std::uint32_t STYPE_SPECIAL = 0x80000000u;

// Return codes of the network calls besides 0 and those of WinError.h.
namespace neterr {
inline constexpr std::uint32_t kInvalidLevel = 124;
inline constexpr std::uint32_t kBadDevice = 1200;
}  // namespace neterr

// What the remote-name level (2) gives; the universal-name level (1) fills `universalName` only.
struct RemoteNameInfo {
  std::string universalName;   // "\\srv\data\cad\a.sldprt"
  std::string connectionName;  // "\\srv\data"
  std::string remainingPath;   // "\cad\a.sldprt"
};

// The universal name of a path on a mapped drive. With no record or a bufferSize below what the
// result needs, returns 234 (more data) and sets bufferSize to the bytes needed. A path on a drive
// that is not mapped gives 2250 (not connected); a text that names no drive 1200.
std::uint32_t WNetGetUniversalNameA(std::string_view localPath, std::uint32_t infoLevel,
                                    RemoteNameInfo* info, std::uint32_t& bufferSize);
// The share a drive ("X:", also "X:\") is mapped to. bufferChars too small: 234 and the size
// needed (with the NUL); a drive that is not mapped 2250; no drive 1200.
std::uint32_t WNetGetConnectionA(std::string_view localName, std::string& remoteName,
                                 std::uint32_t& bufferChars);

// One share; level 1 fills the first three fields.
struct ShareInfo {
  std::string netName;
  std::uint32_t type = STYPE_DISKTREE;
  std::string remark;
  std::uint32_t permissions = 0;
  std::uint32_t maxUses = 0xFFFFFFFFu;
  std::uint32_t currentUses = 0;
  std::string path;  // the shared folder as the offering computer sees it
  std::string password;
};

// NetShareEnum: the shares of a computer (empty, or this computer's name with or without the
// leading backslashes: this computer) in the order the settings list them. Returns 0, 5 when level
// 2 is refused, 53 for a computer that offers no shares, 124 for another level.
std::uint32_t NetShareEnum(std::string_view serverName, std::uint32_t level,
                           std::vector<ShareInfo>& shares);

// Refuses level 2 of NetShareEnum to the caller (a user without the right to read full share
// information), until called with false.
void SetShareLevel2Denied(bool denied);
void ResetNetwork();

}  // namespace platform::win
