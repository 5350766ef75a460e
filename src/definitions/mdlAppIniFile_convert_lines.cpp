#include "definitions/mdlAppIniFile_convert_lines.h"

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
using platform::automation::Len;
using platform::automation::Mid;
using platform::automation::Replace;
using platform::automation::Right;
using platform::automation::Trim;
using platform::automation::Variant;

namespace {

// Replaces the first occurrence of `find` (exact) in `text`; the text stays when it is absent.
std::string ReplaceFirst(const std::string& text, const std::string& find,
                         const std::string& replacement) {
  if (find.empty()) return text;
  return Replace(text, find, replacement, 1, 1);
}

bool ContainsText(const std::string& text, const std::string& find) {
  return InStr(text, find, CompareMode::Text) > 0;
}

// The key of the current form for a 1.x key, or the key unchanged.
std::string CurrentKey(const std::string& key) {
  const std::pair<const char*, const char*> properties[] = {{".PropertyType", ").Type"},
                                                            {".PropertyValue", ").Value"}};
  for (const auto& [marker, tail] : properties) {
    const std::int32_t at = InStr(key, marker, CompareMode::Text);
    if (at > 0) {
      return std::string("UpDate(EngDoc).CustomInfo(\"") + Trim(Left(key, at - 1)) + "\"" + tail;
    }
  }
  const std::int32_t at = InStr(key, "SummaryInfo.", CompareMode::Text);
  if (at > 0) {
    return "UpDate(EngDoc).SummaryInfo(\"" + Trim(Mid(key, at + Len("SummaryInfo."))) + "\").Value";
  }
  return key;
}

bool IsSpace(const std::string& character) { return character == " " || character == "\t"; }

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

ConvertLine AnalyseLine(const std::string& raw, bool firstLine,
                        const std::vector<std::string>& markers) {
  ConvertLine line;
  line.raw = raw;
  line.analysis = Trim(TabsToBlanks(raw));
  line.isVersion = firstLine && ContainsText(line.analysis, "NORVANE-SOLIDWORKS-Defs");
  line.isSection = Left(line.analysis, 1) == "[";
  line.isEmpty = line.analysis.empty();
  if (line.isVersion || line.isSection || line.isEmpty) return line;
  line.content = CutComment(line.analysis, markers);
  const std::int32_t equal = InStr(line.content, "=");
  if (equal > 0) {
    line.key = Trim(Left(line.content, equal - 1));
    line.value = Trim(Mid(line.content, equal + 1));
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
  std::string raw = ReplaceFirst(line.raw, line.key, CurrentKey(line.key));
  const std::string& value = line.value;
  if (!value.empty() && !App_IsNumeric(Variant(value)) && value != "Separator" &&
      (Left(value, 1) != "\"" || Right(value, 1) != "\"")) {
    const std::int32_t equal = InStr(raw, "=");
    if (equal > 0) {
      raw = Left(raw, equal - 1) + ReplaceFirst(Mid(raw, equal), value, "\"" + value + "\"");
    }
  }
  const std::int32_t equal = InStr(raw, "=");
  if (equal > 0) {
    isGuiItem = ContainsText(Left(raw, equal - 1), "Menu") ||
                ContainsText(Left(raw, equal - 1), "Toolbar") ||
                ContainsText(Left(raw, equal - 1), "UseBitMapsFromResourceFile");
    const bool spaceBefore = equal > 1 && IsSpace(Mid(raw, equal - 1, 1));
    const bool spaceAfter = equal < Len(raw) && IsSpace(Mid(raw, equal + 1, 1));
    const std::string spaced = std::string(spaceBefore ? "" : " ") + "=" + (spaceAfter ? "" : " ");
    raw = Left(raw, equal - 1) + spaced + Mid(raw, equal + 1);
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

void DefsLineRouter::Place(const std::string& raw, bool toIni, bool toGui) {
  if (toIni) ini_.push_back(raw);
  if (toGui) gui_.push_back(raw);
}

void DefsLineRouter::Flush(bool toIni, bool toGui) {
  for (const auto& line : pending_) Place(line, toIni, toGui);
  pending_.clear();
}

void DefsLineRouter::Version() { SetAnchor(Anchor::Version); }

void DefsLineRouter::Section(const std::string& raw) {
  if (!pending_.empty()) {
    Flush(anchor_ != Anchor::GuiItem, anchor_ != Anchor::IniItem);
  }
  Place(raw, true, true);
  SetAnchor(Anchor::Section);
}

void DefsLineRouter::Item(const std::string& raw, bool isGuiItem) {
  Flush(!isGuiItem, isGuiItem);
  Place(raw, !isGuiItem, isGuiItem);
  SetAnchor(isGuiItem ? Anchor::GuiItem : Anchor::IniItem);
}

void DefsLineRouter::Other(const std::string& raw, bool isEmpty) {
  if (blankSeen_) {
    if (!isEmpty) blankRun_ = false;
  } else if (isEmpty) {
    blankSeen_ = true;
    blankRun_ = true;
  }
  if (!pending_.empty()) {
    pending_.push_back(raw);
  } else if (anchor_ == Anchor::Version) {
    Place(raw, true, true);
  } else if (blankSeen_ && !blankRun_) {
    pending_.push_back(raw);
  } else {
    switch (anchor_) {
      case Anchor::Section: Place(raw, true, true); break;
      case Anchor::IniItem: Place(raw, true, false); break;
      case Anchor::GuiItem: Place(raw, false, true); break;
      default: pending_.push_back(raw); break;
    }
  }
}

void DefsLineRouter::Finish() { Flush(true, true); }

}  // namespace nrvsw::detail
