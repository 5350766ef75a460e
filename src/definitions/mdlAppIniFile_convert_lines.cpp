#include "definitions/mdlAppIniFile_convert_lines.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

#include "foundation/mdlAppMainFuncs_isnumeric.h"
#include "definitions/DefsShapes.h"
#include "definitions/mdlAppIniFile_state.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "platform/automation/Convert.h"
#include "platform/automation/DateTime.h"
#include "platform/automation/Format.h"
#include "platform/automation/Strings.h"

namespace nrvsw::detail {

using platform::automation::CompareMode;
using platform::automation::InStr;
using platform::automation::Left;
using platform::automation::Mid;
using platform::automation::Replace;
using platform::automation::Trim;
using platform::automation::Variant;

namespace {

// Replaces the first occurrence of `find` (exact) in `text`; the text stays when it is absent.
std::string ReplaceFirst(const std::string& text, const std::string& find,
                         const std::string& replacement) {
  if (find.empty()) return text;
  return Replace(text, find, replacement, 1, 1);
}

bool ContainsText(std::string_view text, std::string_view find) {
  return InStr(text, find, CompareMode::Text) > 0;
}

// A text with its ASCII letters in upper case, on the stack for a text as short as a key. In the
// lines read, which are whole characters, an ASCII text is found without regard to case where its
// upper case is found in this form: the comparison without case folds no other letter onto ASCII.
class AsciiUpper {
 public:
  explicit AsciiUpper(std::string_view text) {
    char* out = small_;
    if (text.size() > sizeof(small_)) {
      large_.resize(text.size());
      out = large_.data();
    }
    std::copy(text.begin(), text.end(), out);
    FoldAsciiUpper(out, text.size());
    upper_ = std::string_view(out, text.size());
  }
  AsciiUpper(const AsciiUpper&) = delete;
  AsciiUpper& operator=(const AsciiUpper&) = delete;

  // Where the upper-case text `find` stands, npos when nowhere.
  std::size_t Find(std::string_view find) const { return upper_.find(find); }
  bool Holds(std::string_view find) const { return Find(find) != std::string_view::npos; }

 private:
  char small_[160];
  std::string large_;
  std::string_view upper_;
};

// The key of the current form for a 1.x key; nullopt where the key stays.
std::optional<std::string> CurrentKey(std::string_view key) {
  const AsciiUpper upper(key);
  const std::pair<std::string_view, const char*> properties[] = {{".PROPERTYTYPE", ").Type"},
                                                                 {".PROPERTYVALUE", ").Value"}};
  for (const auto& [marker, tail] : properties) {
    if (const auto at = upper.Find(marker); at != std::string_view::npos) {
      return "UpDate(EngDoc).CustomInfo(\"" + Trim(key.substr(0, at)) + "\"" + tail;
    }
  }
  constexpr std::string_view kSummary = "SUMMARYINFO.";
  if (const auto at = upper.Find(kSummary); at != std::string_view::npos) {
    return "UpDate(EngDoc).SummaryInfo(\"" + Trim(key.substr(at + kSummary.size())) + "\").Value";
  }
  return std::nullopt;
}

bool IsSpace(char character) { return character == ' ' || character == '\t'; }

}  // namespace

std::string DefsVersionLine(double version) {
  const Variant now = platform::automation::Now();
  return "<NORVANE-SOLIDWORKS-Defs Version=" +
         Replace(platform::automation::Format(Variant(version), "0.0"), ",", ".") + " Date='" +
         platform::automation::Format(now, "yyyymmdd") + "' Time='" +
         platform::automation::Format(now, "hhmmss") + "'>";
}

std::vector<std::string> CommentMarkers(const Variant& StartIgnoreStrings) {
  std::vector<std::string> markers;
  if (!HasElements(StartIgnoreStrings)) return markers;
  for (std::int32_t i = Lower(StartIgnoreStrings); i <= Upper(StartIgnoreStrings); ++i) {
    markers.push_back(Trim(platform::automation::CStr(At(StartIgnoreStrings, i))));
  }
  return markers;
}

ConvertLine AnalyseLine(std::string raw, bool firstLine, const std::vector<std::string>& markers) {
  ConvertLine line;
  line.raw = std::move(raw);
  const std::string_view text = line.raw;
  // Most lines hold no tab: they are judged where they stand. The lines read are whole characters,
  // so a position found on the bytes is one of the characters.
  std::string tabless;
  std::string_view untabbed = text;
  if (text.find('\t') != std::string_view::npos) {
    tabless = TabsToBlanks(text);
    untabbed = tabless;
  }
  const std::string_view analysis = TrimmedView(untabbed);
  line.isVersion = firstLine && ContainsText(analysis, "NORVANE-SOLIDWORKS-Defs");
  line.isSection = !analysis.empty() && analysis.front() == '[';
  line.isEmpty = analysis.empty();
  if (line.isVersion || line.isSection || line.isEmpty) return line;
  const std::string_view content = BeforeComment(analysis, markers);
  const auto equal = content.find('=');
  if (equal != std::string_view::npos) {
    line.key = std::string(TrimmedView(content.substr(0, equal)));
    line.value = std::string(TrimmedView(content.substr(equal + 1)));
    line.hasKey = !line.key.empty();
  }
  return line;
}

std::string RewriteToVersion1_1(const ConvertLine& line) {
  if (!line.hasKey) return line.raw;
  const std::int32_t dot = InStr(line.key, ".");
  if (dot == 0) return line.raw;
  const std::string level = Left(line.key, dot - 1);
  if (level != "PropertyType" && level != "PropertyValue") return line.raw;
  const std::int32_t nextDot = InStr(dot + 1, line.key, ".");
  const std::string name =
      nextDot == 0 ? Mid(line.key, dot + 1) : Mid(line.key, dot + 1, nextDot - dot - 1);
  return ReplaceFirst(line.raw, level + "." + name, Trim(name) + "." + Trim(level));
}

std::string RewriteToVersion2(const ConvertLine& line, bool& isGuiItem) {
  // Worked on the bytes: the line is whole characters and every text found or put in is ASCII
  // or whole characters too.
  const std::optional<std::string> key = CurrentKey(line.key);
  std::string raw;
  if (!key || *key == line.key) {
    // Room for the two quotes and the two blanks that may go in.
    raw.reserve(line.raw.size() + 4);
    raw = line.raw;
  } else {
    raw = ReplaceFirst(line.raw, line.key, *key);
  }
  const std::string& value = line.value;
  if (!value.empty() && !App_IsNumeric(Variant(value)) && value != "Separator" &&
      (value.front() != '"' || value.back() != '"')) {
    const auto equal = raw.find('=');
    if (equal != std::string::npos) {
      if (const auto at = raw.find(value, equal); at != std::string::npos) {
        raw.insert(at + value.size(), 1, '"');
        raw.insert(at, 1, '"');
      }
    }
  }
  const auto equal = raw.find('=');
  if (equal != std::string::npos) {
    const AsciiUpper before(std::string_view(raw).substr(0, equal));
    isGuiItem = before.Holds("MENU") || before.Holds("TOOLBAR") ||
                before.Holds("USEBITMAPSFROMRESOURCEFILE");
    const bool spaceBefore = equal > 0 && IsSpace(raw[equal - 1]);
    const bool spaceAfter = equal + 1 < raw.size() && IsSpace(raw[equal + 1]);
    if (!spaceAfter) raw.insert(equal + 1, 1, ' ');
    if (!spaceBefore) raw.insert(equal, 1, ' ');
  } else {
    isGuiItem = false;
  }
  return raw;
}

void DefsLineRouter::SetAnchor(Anchor anchor) {
  anchor_ = anchor;
  blankSeen_ = false;
  blankRun_ = false;
}

void DefsLineRouter::Place(std::string raw, bool toIni, bool toGui) {
  if (toIni && toGui) {
    ini_.push_back(raw);
  } else if (toIni) {
    ini_.push_back(std::move(raw));
  }
  if (toGui) gui_.push_back(std::move(raw));
}

void DefsLineRouter::Flush(bool toIni, bool toGui) {
  for (auto& line : pending_) Place(std::move(line), toIni, toGui);
  pending_.clear();
}

void DefsLineRouter::Version() { SetAnchor(Anchor::Version); }

void DefsLineRouter::Section(std::string raw) {
  if (!pending_.empty()) {
    Flush(anchor_ != Anchor::GuiItem, anchor_ != Anchor::IniItem);
  }
  Place(std::move(raw), true, true);
  SetAnchor(Anchor::Section);
}

void DefsLineRouter::Item(std::string raw, bool isGuiItem) {
  Flush(!isGuiItem, isGuiItem);
  Place(std::move(raw), !isGuiItem, isGuiItem);
  SetAnchor(isGuiItem ? Anchor::GuiItem : Anchor::IniItem);
}

void DefsLineRouter::Other(std::string raw, bool isEmpty) {
  if (blankSeen_) {
    if (!isEmpty) blankRun_ = false;
  } else if (isEmpty) {
    blankSeen_ = true;
    blankRun_ = true;
  }
  if (!pending_.empty()) {
    pending_.push_back(std::move(raw));
  } else if (anchor_ == Anchor::Version) {
    Place(std::move(raw), true, true);
  } else if (blankSeen_ && !blankRun_) {
    pending_.push_back(std::move(raw));
  } else {
    switch (anchor_) {
      case Anchor::Section: Place(std::move(raw), true, true); break;
      case Anchor::IniItem: Place(std::move(raw), true, false); break;
      case Anchor::GuiItem: Place(std::move(raw), false, true); break;
      default: pending_.push_back(std::move(raw)); break;
    }
  }
}

void DefsLineRouter::Finish() { Flush(true, true); }

}  // namespace nrvsw::detail
