/*
 * Takes Windows path text apart, checks its names and puts paths together again. ParseWindowsPath
 * finds the form, splits off the drive or share and leaves "." and ".." among the names;
 * AppendNames resolves those against a base path. A bad name raises a RuntimeError that carries
 * kInvalidName as its DLL error, which the file calls pass on as the last error. MatchesWildcard
 * compares one name with a pattern, without regard to case.
 */
#include "platform/win/WindowsPath.h"

#include "platform/automation/Error.h"
#include "platform/automation/Unicode.h"
#include "platform/win/WinError.h"

namespace platform::win {

using automation::RuntimeError;

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// The parameter is unsigned so that UTF-8 bytes from 128 up do not turn negative and fall under
// the test for control characters.
bool IsForbiddenChar(unsigned char c) {
  return c < 32 || c == '<' || c == '>' || c == ':' || c == '"' || c == '/' || c == '\\' ||
         c == '|' || c == '?' || c == '*';
}

[[noreturn]] void RaiseBadName() {
  RuntimeError error(automation::err::kBadFileNameOrNumber);
  error.SetLastDllError(winerr::kInvalidName);
  throw error;
}

// Empty pieces are dropped, so "\a\\b/" gives "a" and "b", and a path of separators alone gives no
// names.
std::vector<std::string> SplitNames(std::string_view text) {
  std::vector<std::string> names;
  std::string current;
  for (char c : text) {
    if (IsSeparator(c)) {
      if (!current.empty()) names.push_back(std::move(current));
      // A moved-from string has no certain content, so it is cleared before reuse.
      current.clear();
    } else {
      current += c;
    }
  }
  if (!current.empty()) names.push_back(std::move(current));
  return names;
}

// Windows drops trailing dots and blanks of a name ("a.txt. " is "a.txt"); "." and ".." stay.
std::string TrimName(std::string name) {
  if (name == "." || name == "..") return name;
  while (!name.empty() && (name.back() == '.' || name.back() == ' ')) name.pop_back();
  return name;
}

void CheckNames(std::vector<std::string>& names, bool wildcardsInLast) {
  std::vector<std::string> kept;
  for (std::size_t i = 0; i < names.size(); ++i) {
    bool last = i + 1 == names.size();
    // Wildcards are accepted in the last name only, and only when the caller asks; elsewhere "*"
    // and "?" fail the check below.
    bool pattern = last && wildcardsInLast && HasWildcards(names[i]);
    std::string name = pattern ? names[i] : TrimName(names[i]);  // "*." keeps its point
    if (name.empty()) continue;  // "..." and the like: nothing left, as Windows has it
    std::string_view checked = name;
    std::string withoutWildcards;
    if (last && wildcardsInLast) {
      for (char c : name) withoutWildcards += (c == '*' || c == '?') ? 'x' : c;
      checked = withoutWildcards;
    }
    if (name != "." && name != ".." && !IsValidFileName(checked)) RaiseBadName();
    kept.push_back(std::move(name));
  }
  names = std::move(kept);
}

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

std::string WindowsPath::Root() const {
  if (IsUnc()) return "\\\\" + server + "\\" + share + "\\";
  return std::string(1, drive) + ":\\";
}

std::string WindowsPath::ToString() const {
  std::string text = IsUnc() ? "\\\\" + server + "\\" + share : std::string(1, drive) + ":";
  // A bare drive keeps its backslash ("C:\"), because "C:" alone would mean the current folder of
  // that drive. A bare share has none, unlike in Root.
  if (names.empty()) return IsUnc() ? text : text + "\\";
  for (const auto& name : names) text += "\\" + name;
  return text;
}

WindowsPath WindowsPath::Parent() const {
  WindowsPath parent = *this;
  // The parent of a root is the root itself.
  if (!parent.names.empty()) parent.names.pop_back();
  return parent;
}

WindowsPath WindowsPath::Child(std::string name) const {
  WindowsPath child = *this;
  // The name is added unchecked; the caller must pass a single valid name.
  child.names.push_back(std::move(name));
  return child;
}

PathPieces ParseWindowsPath(std::string_view path, bool wildcardsInLastName) {
  PathPieces pieces;
  if (path.empty()) return pieces;
  // Tested before the single-separator case, which would otherwise take "\\server\share" for a
  // rooted path.
  if (path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1])) {
    pieces.form = PathForm::Unc;
    std::vector<std::string> names = SplitNames(path.substr(2));
    // A share path needs both server and share: "\\srv\pub\a" gives "srv", "pub" and the one name
    // "a", while "\\srv" is a bad name.
    if (names.size() < 2) RaiseBadName();
    pieces.server = names[0];
    pieces.share = names[1];
    if (!IsValidFileName(pieces.server) || !IsValidFileName(pieces.share) || pieces.server == "." ||
        pieces.server == ".." || pieces.share == "." || pieces.share == "..") {
      RaiseBadName();
    }
    pieces.names.assign(names.begin() + 2, names.end());
  } else if (path.size() >= 2 && path[1] == ':') {
    if (!IsLetter(path[0])) RaiseBadName();
    // Clearing bit 0x20 makes an ASCII letter upper case ('c' 0x63 becomes 'C' 0x43); this holds
    // only because IsLetter was checked first.
    pieces.drive = static_cast<char>(path[0] & ~0x20);
    std::string_view rest = path.substr(2);
    // "C:\a" is absolute; "C:a" and plain "C:" are relative to the drive's current folder.
    pieces.form =
        (!rest.empty() && IsSeparator(rest[0])) ? PathForm::DriveAbsolute : PathForm::DriveRelative;
    pieces.names = SplitNames(rest);
  } else {
    pieces.form = IsSeparator(path[0]) ? PathForm::Rooted : PathForm::Relative;
    pieces.names = SplitNames(path);
  }
  CheckNames(pieces.names, wildcardsInLastName);
  return pieces;
}

WindowsPath AppendNames(WindowsPath base, const std::vector<std::string>& names) {
  for (const auto& name : names) {
    if (name == ".") continue;
    if (name == "..") {
      // ".." at the root stays there: "C:\a" with "..", "..", "b" gives "C:\b".
      if (!base.names.empty()) base.names.pop_back();
      continue;
    }
    base.names.push_back(name);
  }
  return base;
}

// "." and ".." pass here, so callers that cannot use them must test for them.
bool IsValidFileName(std::string_view name) {
  if (name.empty()) return false;
  for (unsigned char c : name) {
    if (IsForbiddenChar(c)) return false;
  }
  return true;
}

bool HasWildcards(std::string_view name) {
  return name.find_first_of("*?") != std::string_view::npos;
}

namespace {

bool MatchFrom(const std::u32string& name, std::size_t n, const std::u32string& pattern,
               std::size_t p) {
  while (p < pattern.size()) {
    char32_t pc = pattern[p];
    if (pc == U'*') {
      while (p < pattern.size() && pattern[p] == U'*') ++p;
      if (p == pattern.size()) return true;
      // Tries each length for the star, from nothing to the whole rest. For "ab.txt" and "*.t?t",
      // k = 0 and 1 fail on the point and k = 2 matches.
      for (std::size_t k = n; k <= name.size(); ++k) {
        if (MatchFrom(name, k, pattern, p)) return true;
      }
      return false;
    }
    // "?" needs a character too, so "a?" does not match "a".
    if (n == name.size()) return false;
    if (pc != U'?' && automation::FoldUpper(pc) != automation::FoldUpper(name[n])) return false;
    ++n;
    ++p;
  }
  return n == name.size();
}

}  // namespace

bool MatchesWildcard(std::string_view name, std::string_view pattern) {
  // As in Windows, "*.*" means every name, also one without a point.
  if (pattern == "*.*") pattern = "*";
  std::u32string n = automation::DecodeUtf8(name);
  std::u32string p = automation::DecodeUtf8(pattern);
  // "name." asks for names without extension.
  if (p.size() > 1 && p.back() == U'.') {
    // With "*.", "README" matches and "a.txt" does not; the point is then removed so that the rest
    // can match as usual.
    if (n.find(U'.') != std::u32string::npos) return false;
    p.pop_back();
  }
  return MatchFrom(n, 0, p, 0);
}

std::string FileNameOf(std::string_view path) {
  // Only the backslash separates here; a path that ends in one gives an empty name.
  auto slash = path.find_last_of('\\');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace platform::win
