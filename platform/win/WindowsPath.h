#pragma once
// Windows paths as the system writes them: "C:\Work\a.txt", "C:a.txt", "\Work", "a.txt",
// "\\server\share\x". Parsing, the name rules of Windows and the wildcard match of directory
// listings. No disk access here.
#include <string>
#include <string_view>
#include <vector>

namespace platform::win {

enum class PathForm {
  Empty,          // ""
  DriveAbsolute,  // "C:\a"
  DriveRelative,  // "C:a" (relative to the drive's current folder)
  Rooted,         // "\a" (relative to the root of the current drive or share)
  Relative,       // "a" (relative to the current folder)
  Unc,            // "\\server\share\a"
};

// A path cut into its root and its names; "." and ".." are still in `names`.
struct PathPieces {
  PathForm form = PathForm::Empty;
  char drive = 0;      // upper-case letter for the drive forms
  std::string server;  // UNC only
  std::string share;   // UNC only
  std::vector<std::string> names;
};

// An absolute path with "." and ".." resolved; ".." at the root stays at the root.
struct WindowsPath {
  char drive = 0;      // set for drive paths; 0 for UNC paths
  std::string server;  // UNC only
  std::string share;   // UNC only
  std::vector<std::string> names;

  bool IsUnc() const { return drive == 0; }
  bool IsRoot() const { return names.empty(); }
  // "C:\" or "\\server\share\"
  std::string Root() const;
  // "C:\a\b", "C:\", "\\server\share\a", "\\server\share"
  std::string ToString() const;
  WindowsPath Parent() const;
  WindowsPath Child(std::string name) const;
};

// Cuts a path into its pieces. Raises run-time error 52 (Windows code 123 as its last system
// error) for a name with a character Windows forbids; with `wildcardsInLastName` the last name may
// hold "*" and "?". Both "\" and "/" separate names; trailing dots and blanks of a name are dropped
// as Windows drops them.
PathPieces ParseWindowsPath(std::string_view path, bool wildcardsInLastName = false);

// `base` followed by `names`, resolving "." and "..".
WindowsPath AppendNames(WindowsPath base, const std::vector<std::string>& names);

// The text after the last backslash of a Windows path; the whole text when it has none.
std::string FileNameOf(std::string_view path);

// True when the name holds no character that Windows forbids in a file name (control characters,
// < > : " / \ | ? *).
bool IsValidFileName(std::string_view name);
bool HasWildcards(std::string_view name);
// The Windows wildcard match of a listing, without regard to case: "*" any run, "?" one character,
// "*.*" every name, a pattern ending in "." names without extension.
bool MatchesWildcard(std::string_view name, std::string_view pattern);

}  // namespace platform::win
