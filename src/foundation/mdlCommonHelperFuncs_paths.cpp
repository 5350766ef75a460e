// File names and paths. Positions are sought in the path trimmed of blanks; pieces are cut from the
// path as given (callers pass paths without surrounding blanks).
#include "foundation/mdlCommonHelperFuncs_files.h"

#include <vector>

#include "platform/automation/Strings.h"

namespace nrvsw {

using platform::automation::InStrRev;
using platform::automation::Left;
using platform::automation::Len;
using platform::automation::Mid;
using platform::automation::Right;
using platform::automation::SafeArray;
using platform::automation::Trim;
using platform::automation::Variant;

namespace {

// The position of the last backslash of the trimmed path, 0 when there is none.
std::int32_t LastBackslash(const std::string& path) { return InStrRev(Trim(path), "\\"); }

// Expects a path already trimmed, as the positions are fixed: "C:\a" passes, while "C:" and "C:a"
// do not. The character before the colon is not checked.
bool HasDriveRoot(const std::string& trimmed) {
  return Len(trimmed) >= 3 && Mid(trimmed, 2, 2) == ":\\";
}

}  // namespace

// The flags are also results: after the call they tell the caller which pieces the list holds. For
// "C:\a\b.tar.gz" the last backslash is at 5, so the folder is "C:\a\" or "C:\a", the name
// "b.tar.gz", the base name "b.tar" and the extension "gz".
Variant SplitFileName(const std::string& fullName, bool& wantFolder, bool& wantName,
                      bool& wantBaseName, bool& wantExtension, bool& wantAll,
                      bool folderWithBackslash) {
  const int asked = int{wantFolder} + int{wantName} + int{wantBaseName} + int{wantExtension};
  if (asked > 0) {
    wantAll = false;
  } else if (wantAll) {
    wantFolder = wantName = wantBaseName = wantExtension = true;
  }
  // The full name is element 0 in every case. Pieces not asked for leave no gap, so the index of a
  // piece depends on the flags before it.
  std::vector<Variant> pieces{Variant(fullName)};
  if (wantFolder || wantName || wantBaseName || wantExtension) {
    const std::int32_t p = LastBackslash(fullName);
    std::string folder;
    if (p == 0) {
      // A name without a backslash gets the folder "\" here when the backslash is asked for,
      // whereas GetFilePath gives an empty text for it.
      folder = folderWithBackslash ? "\\" : "";
    } else {
      folder = Left(fullName, folderWithBackslash ? p : p - 1);
    }
    const std::string name = Right(fullName, Len(fullName) - p);
    // Only the name is searched, so the point in "C:\a.b\c" makes no extension. For ".txt" the
    // point is at 1: the base name is empty and the extension "txt".
    const std::int32_t point = InStrRev(name, ".");
    const std::string baseName = point == 0 ? name : Left(name, point - 1);
    const std::string extension = point == 0 ? std::string() : Mid(name, point + 1);
    if (wantFolder) pieces.emplace_back(folder);
    if (wantName) pieces.emplace_back(name);
    if (wantBaseName) pieces.emplace_back(baseName);
    if (wantExtension) pieces.emplace_back(extension);
  }
  return Variant(SafeArray::Of(std::move(pieces)));
}

std::string GetFilePath(const std::string& path, bool withBackslash) {
  const std::int32_t p = LastBackslash(path);
  if (p == 0) return {};
  // For a file in the root, such as "C:\a.txt", this gives "C:\" with the backslash and "C:"
  // without it.
  return Left(path, withBackslash ? p : p - 1);
}

std::string GetFileExtension(const std::string& text) {
  const std::int32_t point = InStrRev(text, ".");
  return point == 0 ? std::string() : Mid(text, point + 1);
}

std::string SetTrailingBackslash(const std::string& path, bool withBackslash) {
  std::string trimmed = Trim(path);
  const bool endsWithBackslash = Right(trimmed, 1) == "\\";
  // An empty path becomes "\" when the backslash is asked for.
  if (!endsWithBackslash && withBackslash) trimmed += "\\";
  if (endsWithBackslash && !withBackslash) trimmed.pop_back();
  return trimmed;
}

bool IsUNCPath(const std::string& path) { return Left(Trim(path), 2) == "\\\\"; }

std::string GetDriveRoot(const std::string& path) {
  const std::string trimmed = Trim(path);
  return HasDriveRoot(trimmed) ? Left(trimmed, 3) : std::string();
}

std::string CutDriveFromPath(const std::string& path) {
  const std::string trimmed = Trim(path);
  // "C:" is two characters long, so the rest starts at 3, with the backslash. Any other path goes
  // back as given, not trimmed.
  return HasDriveRoot(trimmed) ? Mid(trimmed, 3) : path;
}

// Only the drive root of the reference is used, not its folder: "b.txt" with "D:\x\y" gives
// "D:\b.txt". When the reference has no drive root, the trimmed name comes back without a drive.
std::string CompleteFileName(const std::string& fileName, const std::string& referencePath) {
  const std::string trimmed = Trim(fileName);
  if (trimmed.empty() || IsUNCPath(trimmed) || !GetDriveRoot(trimmed).empty()) return trimmed;
  const std::string root = IsUNCPath(referencePath) ? std::string() : GetDriveRoot(referencePath);
  if (root.empty()) return trimmed;
  // The root already ends with a backslash, so a leading one of the name is left out: "\a\b.txt"
  // becomes "D:\a\b.txt", not "D:\\a\b.txt".
  return root + (Left(fileName, 1) == "\\" ? Mid(fileName, 2) : fileName);
}

}  // namespace nrvsw
