// A file path in its UNC form and its drive-based form and the pieces between them; the shares of
// a computer.
#include "foundation/ProcScope.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "foundation/mdlCommonHelperFuncs_files.h"
#include "foundation/mdlCommonWinAPI32Funcs.h"
#include "foundation/mdlCommonWinAPI32Funcs_version.h"
#include "foundation/mdlWinApiErrorHandler.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Strings.h"
#include "platform/automation/Unicode.h"
#include "platform/win/Network.h"

namespace nrvsw {

namespace pw = platform::win;
using detail::ForwardWinApi32Error;
using detail::kWinApi32Module;
using platform::automation::Trim;

namespace {

constexpr std::int32_t kMoreData = 234;
constexpr std::int32_t kNotConnected = 2250;
constexpr std::int32_t kAccessDenied = 5;
constexpr std::uint32_t kSpecialShare = 0x80000000u;

// A share's folder covers the path when the path is that folder or lies inside it: the match
// ends at a backslash, so a share of C:\DAT does not cover C:\DATA\x.
bool ShareCovers(const std::string& sharePath, const std::string& path) {
  // An empty share path covers nothing; the length test also keeps the indexed read below inside
  // `path`.
  if (sharePath.empty() || path.size() < sharePath.size()) return false;
  if (!platform::automation::EqualsNoCase(path.substr(0, sharePath.size()), sharePath))
    return false;
  // Three ways to match: a root share "C:\" already ends at a backslash, "C:\DAT" equals the whole
  // path, or the next character is the separator, as index 6 of "C:\DAT\x" is.
  return sharePath.back() == '\\' || path.size() == sharePath.size() ||
         path[sharePath.size()] == '\\';
}

}  // namespace

// Sorts the input into one of three cases (UNC, drive-based, relative to DefaultRootLocation),
// fills that form, then derives the other form after the branches. The out strings also act as
// inputs: the later steps test whether UNC_Path, DriveBasedPath and Drive are empty, and values
// passed in by the caller count there.
void GetAllPaths(const std::string& PathToCheck, std::string& DefaultRootLocation,
                 std::string& UNC_Path, std::string& DriveBasedPath, std::string& Drive,
                 std::string& RemoteName, std::string& Server, std::string& Share,
                 std::string& RemainingPath) {
  ProcScope scope(kWinApi32Module, "GetAllPaths",
                  {{"PathToCheck", PathToCheck}, {"DefaultRootLocation", DefaultRootLocation}},
                  ScopeLines::EntryAndExit, AppLogChannel(), ValueQuotes::Bare);
  try {
    if (Trim(PathToCheck).empty()) {
      UNC_Path.clear();
      DriveBasedPath.clear();
      Drive.clear();
      RemoteName.clear();
      Server.clear();
      Share.clear();
    } else if (IsUNCPath(PathToCheck)) {
      UNC_Path = PathToCheck;
      // Works on the copy in UNC_Path because GetRemoteName trims its argument in place, while
      // PathToCheck is const.
      RemoteName = GetRemoteName(UNC_Path, Server, Share, RemainingPath);
    } else {
      Drive = GetDriveRoot(PathToCheck);
      if (!Drive.empty()) {
        DriveBasedPath = PathToCheck;
      } else if (!DefaultRootLocation.empty()) {
        // A path below the root of the default location.
        if (IsUNCPath(DefaultRootLocation)) {
          // GetRemoteName writes the rest of the default location into this copy, so RemainingPath
          // changes only once a server and share are known.
          std::string ownRest = RemainingPath;
          RemoteName = GetRemoteName(DefaultRootLocation, Server, Share, ownRest);
          if (!RemoteName.empty()) {
            RemainingPath = PathToCheck;
            // For a default location on \\srv\data and the path "\dir\a.txt", RemainingPath is the
            // whole input. No separator is added here, so the path brings its own leading
            // backslash.
            UNC_Path = SetTrailingBackslash(RemoteName, false) + RemainingPath;
          }
        } else {
          Drive = GetDriveRoot(DefaultRootLocation);
          if (!Drive.empty()) {
            RemainingPath = PathToCheck;
            // Two characters are the letter and colon: a Drive of "D:\" gives "D:", and with
            // "\dir\a.txt" the result is "D:\dir\a.txt".
            DriveBasedPath = Drive.substr(0, 2) + RemainingPath;
          }
        }
      }
    }
    // A drive-based path is looked up only while UNC_Path is still empty. The reverse direction
    // has no lookup and needs a Drive that is already set, which in the UNC case can only come
    // from the caller.
    if (!DriveBasedPath.empty() && UNC_Path.empty()) {
      UNC_Path = GetUNCName(DriveBasedPath, Drive, RemoteName, Server, Share, RemainingPath);
    } else if (DriveBasedPath.empty() && !UNC_Path.empty() && !Drive.empty()) {
      DriveBasedPath = Drive + RemainingPath;
    }
  } catch (...) {
    scope.ReportError(ReportLists::Without);
  }
  scope.Var("UNC_Path", UNC_Path);
  scope.Var("DriveBasedPath", DriveBasedPath);
  scope.Var("Drive", Drive);
  scope.Var("RemoteName", RemoteName);
  scope.Var("Server", Server);
  scope.Var("Share", Share);
  scope.Var("RemainingPath", RemainingPath);
}

// Splits by searching for backslashes. "\\srv\data\dir\a.txt" has them at 5 and 10 after the
// leading pair, giving Server "srv", Share "data" and RemainingPath "\dir\a.txt", which keeps its
// leading backslash.
std::string GetRemoteName(std::string& UNC_Path, std::string& Server, std::string& Share,
                          std::string& RemainingPath) {
  ProcScope scope(kWinApi32Module, "GetRemoteName", {{"UNC_Path", UNC_Path}},
                  ScopeLines::EntryAndExit, AppLogChannel(), ValueQuotes::Bare);
  std::string remoteName;
  try {
    UNC_Path = Trim(UNC_Path);
    if (UNC_Path.starts_with("\\\\")) {
      auto first = UNC_Path.find('\\', 2);
      if (first != std::string::npos) {
        Server = UNC_Path.substr(2, first - 2);
        auto second = UNC_Path.find('\\', first + 1);
        if (second != std::string::npos) {
          Share = UNC_Path.substr(first + 1, second - first - 1);
          RemainingPath = UNC_Path.substr(second);
        } else {
          // No backslash after the share: everything left is the share name, and the rest is
          // empty.
          Share = UNC_Path.substr(first + 1);
          RemainingPath.clear();
        }
      }
    }
    if (!Server.empty() && !Share.empty()) remoteName = "\\\\" + Server + "\\" + Share;
  } catch (...) {
    scope.ReportError(ReportLists::Without);
  }
  scope.Var("RemoteName", remoteName);
  scope.Var("Server", Server);
  scope.Var("Share", Share);
  scope.Var("RemainingPath", RemainingPath);
  return remoteName;
}

// Tries up to three sources in turn: the network provider's universal name, this computer's own
// shares when the drive is not a network connection, and finally the connection name of the drive.
// The first one that yields a name wins, and the result is then split again into its pieces.
std::string GetUNCName(const std::string& DriveBasedPath, std::string& Drive,
                       std::string& RemoteName, std::string& Server, std::string& Share,
                       std::string& RemainingPath) {
  ProcScope scope(kWinApi32Module, "GetUNCName", {{"DriveBasedPath", DriveBasedPath}},
                  ScopeLines::EntryAndExit, AppLogChannel(), ValueQuotes::Bare);
  std::string unc;
  std::int32_t status = 0;
  try {
    std::uint32_t size = 0;
    // Called without a buffer only to learn the needed size; "more data" is therefore the expected
    // answer, and the second call passes that size on.
    status = static_cast<std::int32_t>(
        pw::WNetGetUniversalNameA(DriveBasedPath, pw::REMOTE_NAME_INFO_LEVEL, nullptr, size));
    if (status == kMoreData) {
      pw::RemoteNameInfo info;
      status = static_cast<std::int32_t>(
          pw::WNetGetUniversalNameA(DriveBasedPath, pw::REMOTE_NAME_INFO_LEVEL, &info, size));
      if (IsWNetSuccess(status)) {
        unc = info.universalName;
        RemoteName = info.connectionName;
        RemainingPath = info.remainingPath;
      }
    } else if (status == kNotConnected) {
      // A local drive: the first disk share of this computer that covers the path.
      std::vector<ShareInfo> shares;
      // Only a positive count will do: short records give a negative count and carry no Path to
      // compare with.
      if (EnumShares(shares, "") > 0) {
        for (const auto& share : shares) {
          // ShareType is signed and holds the special bit as a negative number, so it is turned
          // back to unsigned for the comparison.
          auto type = static_cast<std::uint32_t>(share.ShareType);
          // Type 0 is a disk share, and the special bit alone marks an administrative disk share
          // such as C$. Printers, devices and IPC$ have other values and are passed over.
          if (type != 0 && type != kSpecialShare) continue;
          if (!ShareCovers(share.Path, DriveBasedPath)) continue;
          // Keeps exactly one backslash between share name and rest. "C:\DAT" has size 6 and
          // "C:\DAT\a.txt" leaves "\a.txt"; for the root "C:\" of size 3 the cut moves back to 2,
          // so its own backslash begins the rest. ShareCovers has ruled out an empty Path, which
          // back() needs.
          auto restFrom = share.Path.back() == '\\' ? share.Path.size() - 1 : share.Path.size();
          unc = "\\\\" + CurrentComputerName() + "\\" + share.NetName +
                DriveBasedPath.substr(restFrom);
          // Enumeration order decides, not the closest match: a C$ listed before a share of a
          // deeper folder is taken.
          break;
        }
      }
    } else {
      WNetErrorHandler(status);
    }
    // Reached after any lookup above that gave no name, including a local drive without a covering
    // share. Drive is written only here; otherwise it keeps the caller's value.
    if (unc.empty()) {
      Drive = GetDriveRoot(DriveBasedPath);
      std::string buffer(260, '\0');
      std::uint32_t chars = 260;
      status = static_cast<std::int32_t>(pw::WNetGetConnectionA(Drive, buffer, chars));
      if (IsWNetSuccess(status)) {
        RemoteName = platform::automation::CStr(TrimNullChars(buffer));
        RemainingPath = CutDriveFromPath(DriveBasedPath);
        unc = SetTrailingBackslash(RemoteName, false) + RemainingPath;
      }
    }
    // Splits the final name once more, so Server and Share are filled the same way whichever
    // source supplied it; this replaces the RemoteName and RemainingPath set above.
    if (!unc.empty()) RemoteName = GetRemoteName(unc, Server, Share, RemainingPath);
  } catch (...) {
    scope.ReportError(ReportLists::Without);
  }
  scope.Var("UNC_Name", unc);
  scope.Var("Drive", Drive);
  scope.Var("RemoteName", RemoteName);
  scope.Var("Server", Server);
  scope.Var("Share", Share);
  scope.Var("RemainingPath", RemainingPath);
  // Holds the code of the last WNet call, so a path resolved through a local share is logged with
  // 2250 although a name was found.
  scope.Var("Status", status);
  return unc;
}

std::int32_t EnumShares(std::vector<ShareInfo>& Shares, const std::string& ServerName) {
  std::int32_t count = 0;
  try {
    count = EnumSharesNT(Shares, ServerName);
  } catch (...) {
    ForwardWinApi32Error("EnumShares");
    count = 0;
  }
  return count;
}

std::int32_t EnumSharesNT(std::vector<ShareInfo>& Shares, const std::string& ServerName) {
  std::int32_t count = 0;
  try {
    std::vector<pw::ShareInfo> entries;
    std::uint32_t level = 2;
    auto status = pw::NetShareEnum(ServerName, level, entries);
    // Level 2 needs more rights on the target computer than level 1, so a refusal is answered by
    // asking again for the short records.
    if (status == static_cast<std::uint32_t>(kAccessDenied)) {
      level = 1;
      status = pw::NetShareEnum(ServerName, level, entries);
    }
    if (status == 0 && !entries.empty()) {
      // Shares is replaced only when there are entries; on failure or an empty answer it keeps its
      // earlier content, so callers go by the count.
      Shares.assign(entries.size(), ShareInfo{});
      for (std::size_t i = 0; i < entries.size(); ++i) {
        auto& s = Shares[i];
        const auto& e = entries[i];
        s.NetName = e.netName;
        s.ShareType = static_cast<std::int32_t>(e.type);
        s.Remark = e.remark;
        if (level == 2) {
          s.Permissions = static_cast<std::int32_t>(e.permissions);
          s.MaxUses = static_cast<std::int32_t>(e.maxUses);
          s.CurrentUses = static_cast<std::int32_t>(e.currentUses);
          s.Path = e.path;
          s.Password = e.password;
        }
      }
      auto n = static_cast<std::int32_t>(entries.size());
      // The sign tells the caller which fields are filled: three shares give 3 with Path and the
      // use counts, or -3 without them.
      count = level == 2 ? n : -n;
    }
  } catch (...) {
    ForwardWinApi32Error("EnumSharesNT");
  }
  return count;
}

}  // namespace nrvsw
