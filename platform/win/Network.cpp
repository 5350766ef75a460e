/*
 * Answers queries about mapped drives and shared folders from the machine settings, which are read
 * afresh on each call. Both drive queries turn the text into a drive letter, look up its share,
 * and pass on an error code from that lookup before they look at the caller's buffer. The share
 * listing filters the configured shares by computer. The only state kept here is the switch that
 * refuses level 2.
 */
#include "platform/win/Network.h"

#include "platform/automation/Unicode.h"
#include "platform/win/Disk.h"
#include "platform/win/WinError.h"

namespace platform::win {
namespace {

bool level2Denied = false;

const MachineSettings& Settings() { return TheDisk().Settings(); }

// The drive letter of "X:..." (upper case), or 0.
char DriveLetterOf(std::string_view path) {
  if (path.size() < 2 || path[1] != ':') return 0;
  // Clearing bit 0x20 turns "c" (0x63) into "C" (0x43); whatever is no letter then falls outside A
  // to Z and gives 0.
  char c = static_cast<char>(path[0] & ~0x20);
  return c >= 'A' && c <= 'Z' ? c : 0;
}

// Sets remoteName only when it returns 0; a drive without a remote name counts as not connected.
std::uint32_t MappedShareOf(char letter, std::string& remoteName) {
  if (letter == 0) return neterr::kBadDevice;
  const auto* drive = Settings().FindDrive(letter);
  if (!drive || drive->remoteName.empty()) return winerr::kNotConnected;
  remoteName = drive->remoteName;
  return 0;
}

}  // namespace

std::uint32_t WNetGetUniversalNameA(std::string_view localPath, std::uint32_t infoLevel,
                                    RemoteNameInfo* info, std::uint32_t& bufferSize) {
  if (infoLevel != UNIVERSAL_NAME_INFO_LEVEL && infoLevel != REMOTE_NAME_INFO_LEVEL)
    return neterr::kInvalidLevel;
  std::string connection;
  if (auto rc = MappedShareOf(DriveLetterOf(localPath), connection)) return rc;
  RemoteNameInfo result;
  // The lookup above succeeded, so the path has at least the two characters "X:".
  result.remainingPath = std::string(localPath.substr(2));
  result.universalName = connection + result.remainingPath;
  if (infoLevel == REMOTE_NAME_INFO_LEVEL) {
    result.connectionName = connection;
  } else {
    result.remainingPath.clear();
  }
  // The record of pointers and the texts behind it, each with its NUL.
  auto needed = static_cast<std::uint32_t>(
      (infoLevel == REMOTE_NAME_INFO_LEVEL ? 12 : 4) + result.universalName.size() + 1 +
      (infoLevel == REMOTE_NAME_INFO_LEVEL
           ? result.connectionName.size() + result.remainingPath.size() + 2
           : 0));
  // For "\\srv\data" and "\cad\a.sldprt" level 1 needs 4 + 23 + 1 = 28 bytes, level 2 needs 12 +
  // 24 + 10 + 13 + 2 = 61.
  if (!info || bufferSize < needed) {
    bufferSize = needed;
    return winerr::kMoreData;
  }
  *info = std::move(result);
  return 0;
}

std::uint32_t WNetGetConnectionA(std::string_view localName, std::string& remoteName,
                                 std::uint32_t& bufferChars) {
  // A longer path is passed on as letter 0 and so ends in 1200, even if its drive is mapped.
  bool driveOnly = localName.size() == 2 || (localName.size() == 3 && localName[2] == '\\');
  std::string connection;
  if (auto rc = MappedShareOf(driveOnly ? DriveLetterOf(localName) : 0, connection)) return rc;
  if (bufferChars < connection.size() + 1) {
    bufferChars = static_cast<std::uint32_t>(connection.size() + 1);
    return winerr::kMoreData;
  }
  remoteName = connection;
  return 0;
}

std::uint32_t NetShareEnum(std::string_view serverName, std::uint32_t level,
                           std::vector<ShareInfo>& shares) {
  // Cleared before the checks, so a refused call leaves an empty list.
  shares.clear();
  if (level != 1 && level != 2) return neterr::kInvalidLevel;
  if (level == 2 && level2Denied) return winerr::kAccessDenied;
  while (!serverName.empty() && serverName.front() == '\\') serverName.remove_prefix(1);
  const auto& settings = Settings();
  bool local = serverName.empty() || settings.IsThisComputer(serverName);
  for (const auto& share : settings.shares) {
    bool offered = local ? settings.IsThisComputer(share.server)
                         : automation::EqualsNoCase(share.server, serverName);
    if (!offered) continue;
    ShareInfo info;
    info.netName = share.name;
    info.type = !share.name.empty() && share.name.back() == '$' ? STYPE_SPECIAL : STYPE_DISKTREE;
    info.remark = share.remark;
    if (level == 2) info.path = share.localPath;
    shares.push_back(std::move(info));
  }
  // An empty list is an error only for another computer; this one may offer no shares.
  if (!local && shares.empty()) return winerr::kBadNetPath;
  return 0;
}

void SetShareLevel2Denied(bool denied) { level2Denied = denied; }
void ResetNetwork() { level2Denied = false; }

}  // namespace platform::win
