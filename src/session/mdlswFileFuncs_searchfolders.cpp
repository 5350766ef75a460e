// SolidWorks' working folder and document search folders for a document's folder. A folder enters
// the search list only when it exists (completed with a drive where it lacks one) or the user
// accepts a folder on removable media; every refused folder is explained in a message.
#include <vector>

#include "app/clsApp.h"
#include "app/mdlAppGlobals.h"
#include "foundation/ProcScope.h"
#include "foundation/SharedNames.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "foundation/mdlCommonHelperFuncs_files.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "platform/automation/Strings.h"
#include "platform/win/FileStatements.h"
#include "platform/win/WinFileApi.h"
#include "session/mdlswFileFuncs.h"
#include "session/mdlswFileFuncs_state.h"

namespace nrvsw {

using platform::automation::CallMethod;
using platform::automation::CBool;
using platform::automation::CStr;
using platform::automation::Left;
using platform::automation::Len;
using platform::automation::Mid;
using platform::automation::Trim;
using platform::automation::UCase;
using platform::automation::Variant;

namespace {

// Extends SolidWorks' search list with the folders that a document and its dependencies need.
// AddToSearchFolders reads the current list, lets AddToSearchFoldersString build the merged text
// and writes it back only if it changed. For the merge, Candidates collects the folders, Examine
// accepts or refuses each and may complete its path, and RefusalMessage words what the user sees.
// Appending waits until all candidates are decided. SetCurWorkDir stands apart from this and only
// changes the working directory.
constexpr std::int32_t kDocumentSearchFolders = 0;

// The drive types that select the message pieces.
enum DriveType : std::int32_t {
  kUnknown = 0,
  kNoRootDir = 1,
  kRemovable = 2,
  kFixed = 3,
  kRemote = 4,
  kCdRom = 5,
  kRamDisk = 6,
  // Lies outside the values GetDriveType returns, so a drive that was not queried cannot be
  // mistaken for kUnknown.
  kNotDetermined = -1,
};

constexpr std::int32_t kMsgOkOnly = 0;
constexpr std::int32_t kMsgYesNo = 4;
constexpr std::int32_t kMsgAnswerYes = 6;

// The path may be rewritten with a drive while the candidate is examined, so read it for the list
// only after that.
struct Candidate {
  std::string path;
  bool accepted = false;
};

// Mid counts from 1, so this tests the second and third characters: "C:\Parts" passes, "C:" does
// not.
bool IsDrivePath(const std::string& path) { return Mid(path, 2, 2) == ":\\"; }
bool IsNetworkPath(const std::string& path) { return Left(path, 2) == "\\\\"; }
// Also true for a network path such as "\\server\share", so IsNetworkPath has to be tested first.
bool IsRootedWithoutDrive(const std::string& path) { return Left(path, 1) == "\\"; }

std::string WithoutTrailingBackslash(const std::string& path) {
  return platform::automation::Right(path, 1) == "\\" ? Left(path, Len(path) - 1) : path;
}

// The rooted path completed with the drive of `drivePath`; true when that path exists.
bool CompleteWithDrive(Candidate& candidate, const std::string& drivePath) {
  // A network path or an empty text has no drive to lend, and the candidate stays unchanged.
  // Otherwise "\Parts" with "D:\Jobs" is tried as "D:\Parts".
  if (!IsDrivePath(Left(drivePath, 3))) return false;
  const std::string completed = Left(drivePath, 2) + candidate.path;
  if (!FileExists(completed)) return false;
  candidate.path = completed;
  candidate.accepted = true;
  return true;
}

// The first logical drive on which the rooted path exists.
void CompleteWithAnyDrive(Candidate& candidate) {
  const Variant roots = GetLogicalDrivesList();
  if (!roots.IsArray()) return;
  for (const Variant& root : roots.AsArray().Elements()) {
    // Stops at the first drive that fits; if none does, the candidate stays refused.
    if (CompleteWithDrive(candidate, CStr(root))) return;
  }
}

// How a refused candidate is explained.
struct Refusal {
  bool networkPath = false;
  std::int32_t driveType = kNotDetermined;
};

// Decides whether the candidate is accepted; for a refused one, what its message says.
Refusal Examine(Candidate& candidate, std::size_t index, const Candidate& first) {
  // The defaults also serve a path that is neither network, rooted nor on a drive: it is refused
  // without a drive type.
  Refusal refusal;
  const std::string path = candidate.path;
  if (FileExists(path)) {
    if (IsDrivePath(path) || IsNetworkPath(path)) {
      candidate.accepted = true;
    } else if (IsRootedWithoutDrive(path)) {
      // Such a path exists relative to the current drive, so that drive is written into it:
      // "\Parts" found while working in "C:\Work" becomes "C:\Parts".
      CompleteWithDrive(candidate, Left(platform::win::CurDir(), 3));
    }
  } else if (IsNetworkPath(path)) {
    refusal.networkPath = true;
  } else if (IsRootedWithoutDrive(path)) {
    // The first candidate has no earlier folder to borrow from. For later ones, first.path may
    // already have been completed itself, which is why candidates must be examined in order: once
    // "\Jobs" has become "D:\Jobs", "\Parts" is tried as "D:\Parts" before the other drives.
    if (index == 0 || !CompleteWithDrive(candidate, first.path)) CompleteWithAnyDrive(candidate);
  } else if (IsDrivePath(path)) {
    // The call wants the root with its backslash, hence three characters, as in "E:\".
    refusal.driveType = platform::win::GetDriveTypeA(Left(path, 3));
  }
  return refusal;
}

std::string Text(std::int32_t index) { return ThisApp->Text(index); }

// A text, then the drive letter in double quotes with blanks inside them.
std::string DriveText(std::int32_t index, const std::string& driveLetter) {
  return Text(index) + "\" " + driveLetter + " \"";
}

std::string RefusalMessage(const Candidate& candidate, std::size_t index, const Candidate& first,
                           const Refusal& refusal) {
  // Used only in cases with a known drive type, which Examine sets for drive paths alone.
  const std::string driveLetter = Left(candidate.path, 1);
  std::string message = Text(169) + " \"" + candidate.path + "\" ";
  if (refusal.networkPath) message += Text(176) + " ";
  if (index != 0) message += "[" + Text(170) + " \"" + first.path + "\"] ";
  switch (refusal.driveType) {
    case kFixed: message += DriveText(171, driveLetter); break;
    case kRemote: message += DriveText(172, driveLetter); break;
    case kRamDisk: message += DriveText(173, driveLetter); break;
    default:
      if (refusal.networkPath) message += Text(177);
  }
  message += Text(177) + kCrLf;
  // The kinds handled here are the ones the first switch leaves out, so a drive type adds its own
  // text either before or after the line break, not both.
  switch (refusal.driveType) {
    case kUnknown: message += DriveText(174, driveLetter); break;
    case kNoRootDir: message += Text(175) + " "; break;
    case kRemovable:
    case kCdRom:
      message += Text(178) + kCrLf +
                 DriveText(refusal.driveType == kRemovable ? 180 : 179, driveLetter) + kCrLf +
                 kCrLf + Text(181) + kCrLf;
      break;
    default: break;
  }
  return message;
}

// Keep in step with the kRemovable and kCdRom cases of RefusalMessage, whose text goes with the
// Yes/No buttons.
bool IsRemovableMedia(std::int32_t driveType) {
  return driveType == kRemovable || driveType == kCdRom;
}

// The candidates: the folder, then the folders of the dependency list's files, each once.
std::vector<Candidate> Candidates(const std::string& folder, const Variant& dependencyList,
                                  bool readOnlyFlag) {
  // This entry is there even for an empty folder; the merge relies on candidates[0].
  std::vector<Candidate> candidates{{WithoutTrailingBackslash(Trim(folder))}};
  if (!dependencyList.IsArray() || dependencyList.AsArray().ElementCount() == 0) {
    return candidates;
  }
  const auto& files = dependencyList.AsArray();
  // The dependency array comes in groups of two, or three with the read-only flag, and the path is
  // the second element of each. From bound 0, six elements are read at 1, 3, 5 or at 1, 4. The
  // array must hold whole groups, since i + 1 is not checked.
  const std::int32_t step = readOnlyFlag ? 3 : 2;
  for (std::int32_t i = files.LBound(); i <= files.UBound(); i += step) {
    const std::string fileFolder = Trim(GetFilePath(CStr(files.At(i + 1)), false));
    bool known = false;
    // Ignoring letter case here keeps the user from being asked twice about one folder.
    for (const auto& candidate : candidates) known |= UCase(candidate.path) == UCase(fileFolder);
    if (!known) candidates.push_back({fileFolder});
  }
  return candidates;
}

}  // namespace

bool SetCurWorkDir(std::string Folder) {
  ProcScope scope(detail::kFileFuncsModule, "SetCurWorkDir", {}, ScopeLines::None);
  try {
    const std::string current =
        WithoutTrailingBackslash(CStr(CallMethod(gSwApp, "GetCurrentWorkingDirectory")));
    Folder = WithoutTrailingBackslash(Folder);
    // Both sides have lost their trailing backslash. The comparison minds letter case, so a mere
    // difference in case just costs one more call.
    if (current == Folder) return true;
    return CBool(CallMethod(gSwApp, "SetCurrentWorkingDirectory", Folder));
  } catch (...) {
    scope.ReportError();
    return false;
  }
}

// Returns the list in force afterwards: the merged one if SolidWorks took it, else the previous
// one. PreviousList is passed on by reference and comes back trimmed before the comparison, so
// blanks around the list do not cause a write.
std::string AddToSearchFolders(const std::string& Folder, const Variant& DependencyList,
                               bool ReadOnlyFlag, std::string& PreviousList) {
  PreviousList = CStr(CallMethod(gSwApp, "GetSearchFolders", kDocumentSearchFolders));
  const std::string merged =
      AddToSearchFoldersString(PreviousList, Folder, DependencyList, ReadOnlyFlag);
  if (merged != PreviousList &&
      CBool(CallMethod(gSwApp, "SetSearchFolders", kDocumentSearchFolders, merged))) {
    return merged;
  }
  return PreviousList;
}

std::string AddToSearchFoldersString(std::string& List, const std::string& Folder,
                                     const Variant& DependencyList, bool ReadOnlyFlag) {
  ProcScope scope(detail::kFileFuncsModule, "AddToSearchFoldersString", {}, ScopeLines::None);
  try {
    std::vector<std::string> folders = detail::FolderListParts(List);
    List = Trim(List);
    std::vector<Candidate> candidates = Candidates(Folder, DependencyList, ReadOnlyFlag);
    for (std::size_t index = 0; index < candidates.size(); ++index) {
      Candidate& candidate = candidates[index];
      const Refusal refusal = Examine(candidate, index, candidates[0]);
      if (candidate.accepted) continue;
      // A refused folder on any other kind of path gets a plain OK message and stays out whatever
      // the answer.
      const std::int32_t buttons = IsRemovableMedia(refusal.driveType) ? kMsgYesNo : kMsgOkOnly;
      const std::int32_t answer =
          ThisApp->MsgToUser(Variant(RefusalMessage(candidate, index, candidates[0], refusal)),
                             detail::kFileFuncsModule, "AddToSearchFoldersString", buttons);
      if (buttons == kMsgYesNo && answer == kMsgAnswerYes) candidate.accepted = true;
    }
    bool appended = false;
    for (const auto& candidate : candidates) {
      if (!candidate.accepted) continue;
      bool known = false;
      // Compares the completed path, and against folders appended in this loop too, so two
      // candidates that end up as the same path are added once.
      for (const auto& folder : folders) known |= UCase(folder) == UCase(candidate.path);
      if (known) continue;
      folders.push_back(candidate.path);
      appended = true;
    }
    // Without an addition the text goes back unsplit, which AddToSearchFolders sees as no change.
    if (!appended) return List;
    std::string joined;
    for (const auto& folder : folders) {
      // Drops empty parts: "C:\A;;C:\B" with "D:\Parts" added becomes "C:\A;C:\B;D:\Parts".
      if (folder.empty()) continue;
      joined += (joined.empty() ? "" : ";") + folder;
    }
    return joined;
  } catch (...) {
    scope.ReportError();
    // Equals the caller's own list, so after an error AddToSearchFolders writes nothing.
    return List;
  }
}

}  // namespace nrvsw
