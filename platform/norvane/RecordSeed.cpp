/*
 * Turns seed text into a checked RecordSeed, or stops at the first problem it meets with a
 * RecordSeedError. One SeedReader serves one parse: IniDocument gives it the values and IniLines
 * the line numbers for messages, both from the same text. It walks the section names in passes,
 * because records are checked against the fields that folder sections declare, and relations and
 * the current record against the keys that records leave in keys_. Sections may therefore stand in
 * any order in the text.
 */
#include "platform/norvane/RecordSeed.h"

#include <algorithm>
#include <set>

#include "platform/automation/Unicode.h"
#include "platform/norvane/NorvaneExpressions.h"
#include "platform/norvane/NorvaneSettings.h"
#include "platform/win/IniDocument.h"
#include "platform/win/IniLines.h"

namespace platform::norvane {

using automation::EqualsNoCase;

namespace {

std::string Trimmed(std::string_view s) {
  // Blank text must return early: substr would throw when given npos as its start.
  const std::size_t first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return std::string(s.substr(first, s.find_last_not_of(" \t") - first + 1));
}

[[noreturn]] void Fail(int line, const std::string& what) {
  throw RecordSeedError(win::AtLine("records.ini", line, what));
}

// Accepts 1 to 999999999, which fits a 32-bit int. ReadFolder uses the same test for field
// lengths, so its std::stoi only sees digits in range.
bool IsKey(std::string_view key) {
  return !key.empty() && key.size() <= 9 &&
         std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
         key.front() != '0';  // "01" would be record 1 a second time
}

bool IsBaseFolder(const std::string& folder) {
  const auto& bases = BaseFolders();
  return std::find(bases.begin(), bases.end(), folder) != bases.end();
}

// Empty items are kept for the caller to judge: "A, ,B," gives "A", "", "B" and "". The loop runs
// while start equals the size, so a trailing comma yields its empty last item and an empty list
// yields one empty item.
std::vector<std::string> SplitList(std::string_view list) {
  std::vector<std::string> items;
  std::size_t start = 0;
  while (start <= list.size()) {
    std::size_t comma = list.find(',', start);
    if (comma == std::string_view::npos) comma = list.size();
    items.push_back(Trimmed(list.substr(start, comma - start)));
    start = comma + 1;
  }
  return items;
}

class SeedReader {
 public:
  explicit SeedReader(std::string_view text) : lines_(text), ini_(win::IniDocument::Parse(text)) {}

  RecordSeed Read() {
    // A record's text may hold any character, U+0000 too.
    if (const auto fault = lines_.LayoutFault(true)) Fail(fault->line, fault->what);
    const auto sections = ini_.SectionNames();
    for (const std::string& s : sections) {
      if (StartsWith(s, "Folder ")) ReadFolder(s);
    }
    for (const std::string& s : sections) {
      if (StartsWith(s, "Folder ")) continue;
      if (StartsWith(s, "Record ")) {
        ReadRecord(s);
      } else if (!StartsWith(s, "Relation ") && !EqualsNoCase(s, "Current")) {
        FailAt(s, {}, "unknown section [" + s + "]");
      }
    }
    for (const std::string& s : sections) {
      if (StartsWith(s, "Relation ")) ReadRelation(s);
    }
    // The section is optional; without it `current` stays empty. If the section is there but has
    // no Record entry, Entry gives the empty text, which is never in keys_, so the seed is
    // refused.
    if (ini_.HasSection("Current")) {
      seed_.current = Entry("Current", "Record");
      if (!keys_.count(seed_.current)) FailAt("Current", "Record", "no record " + seed_.current);
    }
    // Moves the result out of the reader, so Read can be called only once.
    return std::move(seed_);
  }

 private:
  // Ignores case, and needs at least one character after the prefix, since what follows is the
  // folder name or record key.
  static bool StartsWith(const std::string& s, std::string_view prefix) {
    return s.size() > prefix.size() &&
           EqualsNoCase(std::string_view(s).substr(0, prefix.size()), prefix);
  }

  // An empty key means the section as a whole. An entry without a line of its own, such as a Kind
  // that was left out, is reported at the line of its section.
  [[noreturn]] void FailAt(std::string_view section, std::string_view key,
                           const std::string& what) const {
    int line = key.empty() ? 0 : lines_.LineOf(section, key);
    if (line == 0) line = lines_.LineOf(section);
    Fail(line, what);
  }

  // A missing entry and an empty one look the same to the callers.
  std::string Entry(const std::string& section, const char* key) const {
    return ini_.Value(section, key).value_or(std::string());
  }

  // Refuses entries outside the given names, ignoring case, so that a misspelled "Quantity" is
  // reported instead of quietly taking its default.
  void Only(const std::string& section, std::initializer_list<const char*> keys) const {
    for (const std::string& name : ini_.KeyNames(section)) {
      if (std::none_of(keys.begin(), keys.end(),
                       [&](const char* k) { return EqualsNoCase(name, k); })) {
        FailAt(section, name, "unknown entry " + name);
      }
    }
  }

  void ReadFolder(const std::string& section) {
    // 7 is the length of "Folder ", and of "Record " in ReadRecord.
    RecordSeed::FolderFields folder{section.substr(7), {}};
    if (!IsBaseFolder(folder.folder)) FailAt(section, {}, "no base folder " + folder.folder);
    Only(section, {"Fields"});
    for (const std::string& item : SplitList(Entry(section, "Fields"))) {
      if (item.empty()) continue;
      // "MATERIAL:C:20" has its colons at 8 and 10, which gives name "MATERIAL", type "C" and
      // length "20". In "WEIGHT:N" the second colon is npos; the count for the type is then far
      // too large and substr cuts it at the end of the item.
      const std::size_t colon = item.find(':');
      const std::size_t lengthColon =
          colon == std::string::npos ? std::string::npos : item.find(':', colon + 1);
      const std::string name = Trimmed(item.substr(0, colon));
      const std::string type = colon == std::string::npos
                                   ? ""
                                   : Trimmed(item.substr(colon + 1, lengthColon - colon - 1));
      const std::string length =
          lengthColon == std::string::npos ? "" : Trimmed(item.substr(lengthColon + 1));
      // A length runs from 1 to 9999. A second colon with nothing after it is refused, as the
      // empty text is no key.
      const bool lengthOk =
          lengthColon == std::string::npos || (IsKey(length) && length.size() <= 4);
      if (!detail::IsName(name) || (type != "C" && type != "N" && type != "D") || !lengthOk) {
        FailAt(section, "Fields",
               "a field is NAME:C, NAME:N or NAME:D with an optional :LENGTH, not " + item);
      }
      // A field may be named again, by another folder or as a standard field, with its one type.
      const auto standard = StandardField(name);
      // 0 marks a name not seen before. declared_ spans all folders, so one name cannot be N in
      // one folder and C in another.
      const char known = standard ? standard->type : declared_.count(name) ? declared_[name] : 0;
      if (known != 0 && known != type.front()) {
        FailAt(section, "Fields", "field " + name + " has type " + std::string(1, known));
      }
      // A standard field named here adds nothing to the folder, since FieldOf looks among the
      // standard fields first.
      if (standard) continue;
      declared_[name] = type.front();
      folder.fields.push_back(
          {name, type.front(),
           length.empty() ? DefaultFieldLength(type.front()) : std::stoi(length)});
    }
    seed_.folders.push_back(std::move(folder));
  }

  void ReadRecord(const std::string& section) {
    RecordSeed::Record record{section.substr(7), Entry(section, "Folder"), {}};
    if (!IsKey(record.key)) FailAt(section, {}, "a record key is a positive number");
    if (!IsBaseFolder(record.folder)) FailAt(section, "Folder", "no base folder " + record.folder);
    for (const std::string& name : ini_.KeyNames(section)) {
      if (EqualsNoCase(name, "Folder")) continue;
      auto field = seed_.FieldOf(record.folder, name);
      // ORXKEY cannot be set as a field: a record's key comes from its section name.
      if (!field || field->name == "ORXKEY") FailAt(section, name, "no field " + name);
      const std::string value = Entry(section, name.c_str());
      if (!FitsFieldType(field->type, value)) {
        FailAt(section, name, std::string("the value does not fit type ") + field->type);
      }
      // Stored under the schema's spelling, not the one used in the seed.
      record.fields.emplace_back(field->name, value);
    }
    keys_.insert(record.key);
    seed_.records.push_back(std::move(record));
  }

  void ReadRelation(const std::string& section) {
    Only(section, {"Kind", "Parent", "Child", "Quantity", "Configuration"});
    RecordSeed::Relation r{Entry(section, "Kind"), Entry(section, "Parent"),
                           Entry(section, "Child"), Entry(section, "Quantity"),
                           Entry(section, "Configuration")};
    // The kind is compared exactly, case included, although entry names are not.
    if (r.kind != "Structure" && r.kind != "Part" && r.kind != "DataSheet") {
      FailAt(section, "Kind", "a relation is Structure, Part or DataSheet");
    }
    if (!keys_.count(r.parent)) FailAt(section, "Parent", "no record " + r.parent);
    if (!keys_.count(r.child)) FailAt(section, "Child", "no record " + r.child);
    // An omitted quantity counts as 1. The type check alone would let the empty text through, as
    // it fits every type.
    if (r.quantity.empty()) r.quantity = "1";
    if (!FitsFieldType('N', r.quantity)) FailAt(section, "Quantity", "a quantity is a number");
    seed_.relations.push_back(std::move(r));
  }

  win::IniLines lines_;
  win::IniDocument ini_;
  RecordSeed seed_;
  std::map<std::string, char, NoCaseLess> declared_;
  std::set<std::string> keys_;
};

}  // namespace

// A standard field is found whatever the folder name. Declared fields need the exact folder name,
// while field names compare without case. The search goes on through later entries for the same
// folder.
std::optional<FieldDef> RecordSeed::FieldOf(std::string_view folder, std::string_view name) const {
  if (auto standard = StandardField(name)) return standard;
  for (const FolderFields& f : folders) {
    if (f.folder != folder) continue;
    for (const FieldDef& field : f.fields) {
      if (EqualsNoCase(field.name, name)) return field;
    }
  }
  return std::nullopt;
}

RecordSeed ParseRecordSeed(std::string_view text) { return SeedReader(text).Read(); }

}  // namespace platform::norvane
