// Reading a definition file: the version line, the requested sections and their item lines.
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/mdlAppMainFuncs_isnumeric.h"
#include "definitions/DefsShapes.h"
#include "definitions/mdlAppIniFile.h"
#include "definitions/mdlAppIniFile_state.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlAppLogHandler.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "foundation/mdlCommonHelperFuncs_arrays.h"
#include "foundation/mdlCommonHelperFuncs_texts.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Strings.h"
#include "platform/automation/Unicode.h"
#include "platform/win/NumberedFiles.h"

namespace nrvsw {

using platform::automation::CStr;
using platform::automation::InStr;
using platform::automation::Left;
using platform::automation::Len;
using platform::automation::Mid;
using platform::automation::Trim;
using platform::automation::UCase;
using platform::automation::Variant;

namespace {

constexpr const char* kProc = "AppReadFromIniFile";
constexpr const char* kVersionTag = "NORVANE-SOLIDWORKS-Defs";

using Parts = std::vector<std::string>;

// A hidden line of the reading; `makeParts` runs only when the log admits hidden lines, so a
// reading that logs nothing renders nothing.
template <class MakeParts>
void Hidden(MakeParts makeParts) {
  detail::HiddenLine(detail::kIniFileModule, kProc, makeParts);
}

// The key and value of an item line: split at the first "=" outside parentheses; both trimmed and
// not empty.
struct ItemLine {
  std::string key;
  std::string value;
};

std::optional<ItemLine> SplitItemLine(std::string_view line) {
  constexpr auto npos = std::string_view::npos;
  auto equal = line.find('=');
  auto open = line.find('(');
  while (open != npos && equal != npos && open < equal) {
    const auto close = detail::CloseOfParenthesis(line, open);
    if (close == npos) {
      equal = npos;
      break;
    }
    if (close > equal) equal = line.find('=', close + 1);
    open = line.find('(', close + 1);
  }
  if (equal == npos) return std::nullopt;
  const std::string_view key = detail::TrimmedView(line.substr(0, equal));
  const std::string_view value = detail::TrimmedView(line.substr(equal + 1));
  if (key.empty() || value.empty()) return std::nullopt;
  return ItemLine{std::string(key), std::string(value)};
}

// One occurrence of a requested section: its header as the file spells it and its items, split
// as they are read.
struct SectionSlot {
  std::string header;
  std::vector<ItemLine> items;
};

// The version token ends at the next blank or at the ">" that closes the version line.
std::string VersionToken(const std::string& text) {
  std::int32_t end = Len(text) + 1;
  for (const char* stop : {" ", ">"}) {
    const std::int32_t at = InStr(text, stop);
    if (at > 0 && at < end) end = at;
  }
  return Trim(Left(text, end - 1));
}

// Parses a line beginning with "<"; sets DefsVersion when it names a numeric version.
void ParseVersionLine(const std::string& trimmedLine, double& DefsVersion) {
  std::string rest = Trim(Mid(trimmedLine, 2));
  Hidden([&] {
    return Parts{detail::Part("SectionNr", 0), detail::Part("LineNr", 0),
                 detail::QuotedPart("VersionLine", rest)};
  });
  if (!platform::automation::EqualsNoCase(Left(rest, 23), kVersionTag)) return;
  rest = Trim(Mid(rest, 24));
  if (!platform::automation::EqualsNoCase(Left(rest, 7), "Version")) return;
  rest = Trim(Mid(rest, 8));
  if (Left(rest, 1) != "=") return;
  rest = Trim(Mid(rest, 2));
  const std::string token = VersionToken(rest);
  bool numeric = false;
  if (!token.empty()) {
    numeric = App_IsNumeric(Variant(token)) ||
              App_IsNumeric(Variant(platform::automation::Replace(token, ".", ",")));
    if (numeric) DefsVersion = platform::automation::Val(token);
  }
  Hidden([&] {
    return Parts{detail::Part("SectionNr", 0), detail::Part("LineNr", 0),
                 detail::QuotedPart("VersionString", token),
                 detail::Part("IsVersionStringNumeric", numeric),
                 detail::Part("DefsVersion", DefsVersion)};
  });
}

bool NeedsConversion(double DefsVersion) {
  const bool needs = DefsVersion < CurrentDefsVersion;
  Hidden([&] {
    return Parts{detail::Part("SectionNr", 0), detail::Part("LineNr", 0),
                 detail::Part("DefsVersion", DefsVersion),
                 detail::Part("CurrentDefsVersion", CurrentDefsVersion),
                 detail::Part("NeedsDefConvert", needs)};
  });
  return needs;
}

std::vector<std::string> TextsOf(const Variant& list) {
  std::vector<std::string> texts;
  if (!detail::HasElements(list)) return texts;
  for (std::int32_t i = detail::Lower(list); i <= detail::Upper(list); ++i) {
    texts.push_back(CStr(detail::At(list, i)));
  }
  return texts;
}

// Section headers are matched without regard to case, in reading and in delivering alike.
bool HeaderNames(std::string_view trimmedLine, const std::string& name) {
  return platform::automation::EqualsNoCase(Left(trimmedLine, Len(name) + 2), "[" + name + "]");
}

// The reading itself: fills the slots; false when the file must be converted.
class SectionReader {
 public:
  SectionReader(std::vector<std::string> names, std::vector<std::string> markers,
                double& DefsVersion)
      : names_(std::move(names)),
        markers_(std::move(markers)),
        version_(DefsVersion),
        slots_(names_.size()) {}

  // Takes one physical line; false ends the reading (conversion needed or all slots taken).
  bool Take(std::string_view rawLine) {
    Hidden([&] { return Parts{detail::QuotedPart("LineInput", std::string(rawLine))}; });
    // Most lines hold no tab: they are read where they stand.
    std::string tabless;
    std::string_view line = rawLine;
    if (rawLine.find('\t') != std::string_view::npos) {
      tabless = detail::TabsToBlanks(rawLine);
      line = tabless;
    }
    const std::string_view trimmed = detail::TrimmedView(line);
    // The first character, where it is "[" or "<", is that byte.
    const char first = trimmed.empty() ? '\0' : trimmed.front();
    if (inSection_) {
      if (first == '[') {
        if (slot_ + 1 >= slots_.size()) return false;
        ++slot_;
        inSection_ = false;
        return TakeHeader(trimmed, false);
      }
      if (trimmed.empty()) return true;
      const std::string_view content = detail::BeforeComment(line, markers_);
      if (content.empty()) return true;
      if (auto item = SplitItemLine(content)) slots_[slot_].items.push_back(std::move(*item));
      return true;
    }
    if (first == '<') {
      if (!anyBegun_) {
        ParseVersionLine(std::string(trimmed), version_);
        if (NeedsConversion(version_)) {
          needsConvert_ = true;
          return false;
        }
      }
      return true;
    }
    if (first == '[') return TakeHeader(trimmed, !anyBegun_);
    return true;
  }

  bool NeedsConvert() const { return needsConvert_; }
  std::vector<SectionSlot>& Slots() { return slots_; }

 private:
  bool TakeHeader(std::string_view trimmed, bool versionTest) {
    if (versionTest && NeedsConversion(version_)) {
      needsConvert_ = true;
      return false;
    }
    for (const auto& name : names_) {
      if (HeaderNames(trimmed, name)) {
        slots_[slot_].header = Left(trimmed, Len(name) + 2);
        slots_[slot_].items.clear();
        inSection_ = true;
        anyBegun_ = true;
        break;
      }
    }
    return true;
  }

  std::vector<std::string> names_;
  std::vector<std::string> markers_;
  double& version_;
  std::vector<SectionSlot> slots_;
  std::size_t slot_ = 0;
  bool inSection_ = false;
  bool anyBegun_ = false;
  bool needsConvert_ = false;
};

// The section list of one slot: ("DefSection", name) and the item pairs. The texts are moved
// into the list when no later section list is made of the slot.
Variant SectionList(SectionSlot& slot, std::size_t slotNr, bool lastUse) {
  std::vector<Variant> list;
  list.reserve(slot.items.size() + 1);
  list.push_back(detail::Pair("DefSection", Mid(slot.header, 2, Len(slot.header) - 2)));
  for (auto& item : slot.items) {
    Hidden([&] {
      return Parts{detail::Part("SectionNr", static_cast<int>(slotNr)),
                   detail::QuotedPart("Section", slot.header),
                   detail::Part("DefNr", static_cast<int>(list.size())),
                   detail::QuotedPart("DefKey", item.key),
                   detail::QuotedPart("DefValue", item.value)};
    });
    if (lastUse) {
      list.push_back(detail::Pair(std::move(item.key), std::move(item.value)));
    } else {
      list.push_back(detail::Pair(item.key, item.value));
    }
  }
  return Variant(platform::automation::SafeArray::Of(std::move(list)));
}

}  // namespace

Variant AppReadFromIniFile(const std::string& IniFile, const Variant& ReadSections,
                           const Variant& StartIgnoreStrings, double& DefsVersion) {
  ProcScope scope(detail::kIniFileModule, kProc,
                  {{"IniFile", IniFile}, {"CurrentDefsVersion", CurrentDefsVersion}});
  Variant result;
  bool needsConvert = false;
  std::int16_t fileNo = 0;
  try {
    DefsVersion = 1.0;
    fileNo = platform::win::FreeFile();
    platform::win::Open(IniFile, platform::win::OpenMode::Input, fileNo);
    if (!IsEmptyOrUnDim(ReadSections)) {
      std::vector<std::string> markers;
      for (const auto& marker : TextsOf(StartIgnoreStrings)) markers.push_back(Trim(marker));
      const std::vector<std::string> names = TextsOf(ReadSections);
      SectionReader reader(names, std::move(markers), DefsVersion);
      bool reading = true;
      std::string read;
      while (reading && !platform::win::Eof(fileNo)) {
        platform::win::LineInput(fileNo, read);
        reading = detail::ForEachPhysicalLine(
            read, [&](std::string_view line) { return reader.Take(line); });
      }
      needsConvert = reader.NeedsConvert();
      if (!needsConvert) {
        std::vector<Variant> sections(names.size());
        auto& slots = reader.Slots();
        // A slot's texts move into the list of the last name that takes it.
        auto namesSlot = [&](std::size_t i, std::size_t s) {
          return platform::automation::EqualsNoCase(slots[s].header, "[" + names[i] + "]");
        };
        std::vector<std::size_t> lastTaker(slots.size(), names.size());
        for (std::size_t i = 0; i < names.size(); ++i) {
          for (std::size_t s = 0; s < slots.size(); ++s) {
            if (namesSlot(i, s)) lastTaker[s] = i;
          }
        }
        for (std::size_t i = 0; i < names.size(); ++i) {
          for (std::size_t s = 0; s < slots.size(); ++s) {
            if (namesSlot(i, s)) sections[i] = SectionList(slots[s], s, lastTaker[s] == i);
          }
        }
        result = detail::ListOrEmpty(std::move(sections));
      }
    }
    platform::win::Close(fileNo);
  } catch (...) {
    detail::ReportDefsError(detail::kIniFileModule, kProc);
    if (fileNo != 0) platform::win::Close(fileNo);
    UnInit(result);
    needsConvert = false;
  }
  scope.Var("IniFile", IniFile);
  scope.Var("DefsVersion", DefsVersion);
  scope.Var("NeedsDefConvert", needsConvert);
  return result;
}

}  // namespace nrvsw
