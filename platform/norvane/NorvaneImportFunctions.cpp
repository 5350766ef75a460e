/*
 * Collects bills of materials and document structures call by call and writes each to the records
 * in one step when its end call says keep; family configurations are instead written at once by
 * each element call. One Imports object, shared by the registered handlers, holds the open import
 * of each kind, and the three kinds do not affect one another. Malformed arguments and refused
 * writes raise an error, whereas most calls that come out of order or name an unknown record
 * answer kFailed. The structure file reader needs no start or end call.
 */
#include "platform/norvane/NorvaneImportFunctions.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/automation/Error.h"
#include "platform/automation/Strings.h"
#include "platform/automation/Unicode.h"
#include "platform/norvane/NorvaneExpressions.h"
#include "platform/norvane/NorvaneInterpreter.h"
#include "platform/norvane/NorvaneRecords.h"
#include "platform/norvane/RecordFields.h"
#include "platform/win/Disk.h"

namespace platform::norvane {

namespace {

constexpr auto kSource = "Norvane";
constexpr std::int32_t kDone = 0;
constexpr std::int32_t kFailed = 1;

[[noreturn]] void SyntaxError(const std::string& what) {
  automation::Raise(kNorvaneSyntaxError, kSource, "Norvane cannot read the text: " + what);
}

[[noreturn]] void Refused(const std::string& what) {
  automation::Raise(kNorvaneRefused, kSource, what);
}

// The words of an argument string: blank-separated; a part in double quotes or apostrophes is one
// word without them.
std::vector<std::string> Words(const std::string& arguments) {
  // Quotes count only at the start of a word, and a closing quote ends the word even without a
  // blank after it. So 12 'Long name' New gives three words, '' gives an empty word, and the
  // apostrophe in O'Ring stays part of the word.
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < arguments.size()) {
    const char c = arguments[i];
    if (c == ' ') {
      ++i;
    } else if (c == '"' || c == '\'') {
      const std::size_t close = arguments.find(c, i + 1);
      if (close == std::string::npos) SyntaxError("unbalanced quote: " + arguments);
      words.push_back(arguments.substr(i + 1, close - i - 1));
      i = close + 1;
    } else {
      // Without a further blank, find gives npos, and min turns that into the end of the text.
      const std::size_t end = std::min(arguments.find(' ', i), arguments.size());
      words.push_back(arguments.substr(i, end - i));
      i = end;
    }
  }
  return words;
}

// Makes an SQL text literal; doubled apostrophes keep a name such as O'Ring from ending the
// literal early: 'O''Ring'.
std::string Literal(const std::string& text) {
  return "'" + automation::Replace(text, "'", "''") + "'";
}

// Keys go unquoted into SQL conditions, so nothing but digits may pass, and an empty text is
// refused as well.
bool IsKey(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// "0" or "1" of an end call; anything else Norvane cannot read.
bool Keeps(const std::string& flag) {
  if (flag != "0" && flag != "1") SyntaxError("0 or 1 expected: " + flag);
  return flag == "0";
}

// Holds the state between calls. An empty record, parent or family_ means that no import of that
// kind is open, and each later call must name the same key as the start call did.
class Imports {
 public:
  explicit Imports(NorvaneInterpreter& norvane) : norvane_(norvane) {}

  // ---------------------------------------------------------- bill of materials
  std::int32_t BomStart(const std::string& record) {
    // The reset comes before the check, so a start for an unknown record also drops the unfinished
    // import and leaves none open.
    bom_ = {};
    if (!Known(record)) return kFailed;
    bom_.record = record;
    return kDone;
  }
  std::int32_t BomElementStart(const std::string& record) {
    if (!InBom(record) || bom_.lineOpen) return kFailed;
    bom_.lineOpen = true;
    bom_.line.clear();
    return kDone;
  }
  // The arguments are checked before the order of calls, so a malformed field raises even when no
  // line is open. Fields are appended as they come; a repeated field name is not merged here.
  std::int32_t BomElementInfo(const std::string& arguments, const std::string& record) {
    const std::vector<std::string> words = Words(arguments);
    if (words.empty() || words.size() > 2 || !detail::IsName(words[0])) {
      SyntaxError("BOMELEMENTINFO FIELD VALUE: " + arguments);
    }
    if (!InBom(record) || !bom_.lineOpen) return kFailed;
    bom_.line.emplace_back(words[0], words.size() > 1 ? words[1] : std::string());
    return kDone;
  }
  // A flag other than 0 or 1 raises before anything changes, so the line stays open and can still
  // be ended.
  std::int32_t BomElementEnd(const std::string& arguments, const std::string& record) {
    const bool keep = Keeps(automation::Trim(arguments));
    if (!InBom(record) || !bom_.lineOpen) return kFailed;
    if (keep) bom_.kept.push_back(bom_.line);
    bom_.lineOpen = false;
    return kDone;
  }
  std::int32_t BomEnd(const std::string& arguments, const std::string& record) {
    const bool keep = Keeps(automation::Trim(arguments));
    // An open line blocks the end and leaves the import as it was; BOMELEMENTEND has to come
    // first.
    if (!InBom(record) || bom_.lineOpen) return kFailed;
    // The import is closed before the write, so when the store refuses it, the lines are gone and
    // a new BOMSTART is needed. With no kept line, 0 still calls the replacement, with an empty
    // list.
    const Bom finished = bom_;
    bom_ = {};
    if (keep) Store([&] { Records().ReplaceBillOfMaterials(finished.record, finished.kept); });
    return kDone;
  }

  // ---------------------------------------------------------- structure
  std::int32_t StructureStart(const std::string& arguments) {
    structure_ = {};
    const std::string parent = automation::Trim(arguments);
    if (!Known(parent)) return kFailed;
    structure_.parent = parent;
    return kDone;
  }
  // A refused element leaves the import open with the children taken so far, so the caller decides
  // at the end call whether to keep them. The same child given twice is entered twice.
  std::int32_t StructureElement(const std::string& arguments) {
    const std::vector<std::string> words = Words(arguments);
    if (words.size() < 3 || words.size() > 4) {
      SyntaxError("DocumentStructureElement KEY CHILD QTY ['CFG']: " + arguments);
    }
    if (structure_.parent.empty() || words[0] != structure_.parent) return kFailed;
    if (!Known(words[1]) || !IsQuantity(words[2])) return kFailed;
    structure_.children.push_back({words[1], words[2], words.size() > 3 ? words[3] : ""});
    return kDone;
  }
  std::int32_t StructureEnd(const std::string& arguments) {
    const std::vector<std::string> words = Words(arguments);
    if (words.size() != 2) SyntaxError("DocumentStructureEnd KEY 0|1: " + arguments);
    const bool keep = Keeps(words[1]);
    if (structure_.parent.empty() || words[0] != structure_.parent) return kFailed;
    // Same order as in BomEnd: closed first, then written, so a refused write leaves nothing open.
    const Structure finished = structure_;
    structure_ = {};
    if (keep) Store([&] { Records().ReplaceStructure(finished.parent, finished.children); });
    return kDone;
  }
  std::int32_t ReadStructureFile(const std::string& arguments);

  // ---------------------------------------------------------- families
  std::int32_t FamilyStart(const std::string& arguments) {
    family_.clear();
    const std::string family = automation::Trim(arguments);
    if (!Known(family)) Refused("Norvane has no record " + family);
    family_ = family;
    return ConfigurationsOf(family).empty() ? kDone : kFailed;
  }
  std::string FamilyElement(const std::string& arguments);
  // Nothing is left to write here, as the element calls have stored their changes; a key other
  // than the open one leaves the family open.
  std::int32_t FamilyEnd(const std::string& arguments) {
    const bool open = !family_.empty() && automation::Trim(arguments) == family_;
    if (open) family_.clear();
    return open ? kDone : kFailed;
  }

 private:
  struct Bom {
    std::string record;
    bool lineOpen = false;
    BomLine line;
    std::vector<BomLine> kept;
  };
  struct Structure {
    std::string parent;
    std::vector<StructureChild> children;
  };

  // Raises when there is no database, so callers can use the reference without a check of their
  // own.
  NorvaneRecords& Records() {
    if (!norvane_.Records()) Refused("Norvane has no database");
    return *norvane_.Records();
  }
  // Answers false without a database too, which makes start calls fail early instead of at the
  // write.
  bool Known(const std::string& key) {
    return IsKey(key) && norvane_.Records() && norvane_.Records()->Exists(key);
  }
  bool InBom(const std::string& record) const {
    return !bom_.record.empty() && record == bom_.record;
  }
  static bool IsQuantity(const std::string& text) {
    return !text.empty() && FitsFieldType('N', text);
  }
  // Turns the record layer's RecordsRefused into the Norvane error that callers of the
  // interpreter's functions get, with its message kept.
  template <typename Write>
  void Store(Write&& write) {
    try {
      write();
    } catch (const RecordsRefused& e) {
      Refused(e.what());
    }
  }
  std::vector<std::string> Select(const std::string& condition) {
    try {
      return Records().Select({}, condition);
    } catch (const RecordsRefused& e) {
      Refused(e.what());
    }
  }
  // Family 12 with the name O'Ring gives FKORXKEY=12 AND CONFIG_NAME='O''Ring'; an empty name
  // selects all configurations of the family. The family must have passed Known, because it is not
  // quoted.
  std::vector<std::string> ConfigurationsOf(const std::string& family,
                                            const std::string& name = {}) {
    std::string condition = "FKORXKEY=" + family;
    if (!name.empty()) condition += " AND CONFIG_NAME=" + Literal(name);
    return Select(condition);
  }
  std::string NewConfiguration(const std::string& family, const std::string& name);

  NorvaneInterpreter& norvane_;
  Bom bom_;
  Structure structure_;
  std::string family_;
};

// Reads and checks the whole file before the single write at the end, so a bad line anywhere
// leaves the stored structure as it was.
std::int32_t Imports::ReadStructureFile(const std::string& arguments) {
  const std::string name = automation::Trim(arguments);
  if (name.empty()) SyntaxError("AssMgr2ReadStructure NAME");
  std::string folder = norvane_.Variable("WSPATH");
  while (!folder.empty() && folder.back() == '\\') folder.pop_back();
  const std::string file = folder + "\\" + name + ".txt";
  auto& disk = win::TheDisk();
  if (!disk.Exists(file)) return kFailed;
  // Configuration records can carry the same file name as their assembly, since NewConfiguration
  // copies it; the last condition keeps them from being taken as the parent.
  const std::vector<std::string> parents =
      Select("UPPER(FILE_NAME)=UPPER(" + Literal(name) +
             ") AND FILE_TYPE LIKE 'SLDASM%' AND FILE_TYPE NOT LIKE '%CONFIG'");
  if (parents.empty()) return kFailed;
  std::vector<StructureChild> children;
  const std::string text = automation::FromWindows1252(disk.ReadBytes(file));
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    // Skips the line break; after a last line without one, start lies past the end and the loop
    // stops.
    start = end + 2;
    if (line.empty()) continue;
    std::vector<std::string> fields;
    std::size_t from = 0;
    for (std::size_t comma; (comma = line.find(',', from)) != std::string::npos; from = comma + 1) {
      fields.push_back(line.substr(from, comma - from));
    }
    // The rest after the last comma is a field too, even when empty, so four commas always make
    // five fields.
    fields.push_back(line.substr(from));
    // A comma inside a path makes a sixth field and fails the whole file. The child is found by
    // the path in the fifth field; the name in the second is not used.
    if (fields.size() != 5 || !automation::EqualsNoCase(fields[0], name)) return kFailed;
    const std::string child = Records().KeyFromPath(fields[4]);
    if (child.empty() || !IsQuantity(fields[2])) return kFailed;
    children.push_back({child, fields[2], fields[3]});
  }
  Store([&] { Records().ReplaceStructure(parents.back(), children); });
  return kDone;
}

// Derives the record type from the family's: SLDASMFAM loses FAM and becomes SLDASMCONFIG, while a
// type without that ending just gets CONFIG added. FKORXKEY ties the new record to its family,
// which is how ConfigurationsOf finds it again.
std::string Imports::NewConfiguration(const std::string& family, const std::string& name) {
  NorvaneRecords& records = Records();
  std::string type = records.Field(family, "FILE_TYPE");
  if (type.size() >= 3 && automation::EqualsNoCase(type.substr(type.size() - 3), "FAM")) {
    type.resize(type.size() - 3);
  }
  std::vector<std::pair<std::string, std::string>> fields{
      {"FILE_TYPE", type + "CONFIG"}, {"FKORXKEY", family}, {"CONFIG_NAME", name}};
  for (const char* copied : {"ENTITY_TYPE", "DOCNAME0", "FILE_NAME", "FILE_EXT", "FILE_LINKNAME"}) {
    const std::string value = records.Field(family, copied);
    // Fields that are empty in the family are left out of the new record instead of being written
    // as empty.
    if (!value.empty()) fields.emplace_back(copied, value);
  }
  std::string key;
  Store([&] { key = records.AddRecord(records.FolderOfRecord(family), fields); });
  return key;
}

// An empty answer means that nothing was changed: the family is not the open one, the name is
// empty, or the action finds no fitting record. An unknown action, or one with the wrong number of
// words, raises once the family and name have passed.
std::string Imports::FamilyElement(const std::string& arguments) {
  const std::vector<std::string> words = Words(arguments);
  if (words.size() < 3) SyntaxError("FamilyMatchingElement KEY 'NAME' ACTION: " + arguments);
  const std::string& family = words[0];
  const std::string& name = words[1];
  const std::string& action = words[2];
  if (family_.empty() || family != family_ || name.empty()) return {};
  const std::vector<std::string> existing = ConfigurationsOf(family, name);
  if (automation::EqualsNoCase(action, "New") && words.size() == 3) {
    // A configuration that has its record already keeps it.
    return existing.empty() ? NewConfiguration(family, name) : existing.front();
  }
  if (automation::EqualsNoCase(action, "Delete") && words.size() == 3) {
    if (existing.empty()) return {};
    Store([&] { Records().DeleteRecord(existing.front()); });
    // The answer is the key of the record just deleted, taken from the list selected beforehand.
    return existing.front();
  }
  if (automation::EqualsNoCase(action, "Update") && words.size() == 4) {
    // The new name comes before the action and the old one after it: 12 'B' Update 'A' renames A
    // to B. It is refused when B already exists, so a rename does not create a second record of
    // that name.
    const std::vector<std::string> earlier = ConfigurationsOf(family, words[3]);
    if (earlier.empty() || !existing.empty()) return {};
    Store([&] { Records().SetField({earlier.front()}, "CONFIG_NAME", name); });
    return earlier.front();
  }
  SyntaxError("FamilyMatchingElement: " + arguments);
}

}  // namespace

void DefineImportFunctions(NorvaneInterpreter& norvane) {
  // Each handler holds a share of the same object, so it lives as long as one of them does, and
  // BOMEND sees what BOMSTART began. It refers to the interpreter, which must outlive the
  // handlers.
  auto imports = std::make_shared<Imports>(norvane);
  using Args = const std::string&;
  norvane.DefineFunction("BOMSTART",
                         [imports](Args, Args record) { return imports->BomStart(record); });
  norvane.DefineFunction("BOMELEMENTSTART",
                         [imports](Args, Args record) { return imports->BomElementStart(record); });
  norvane.DefineFunction("BOMELEMENTINFO", [imports](Args arguments, Args record) {
    return imports->BomElementInfo(arguments, record);
  });
  norvane.DefineFunction("BOMELEMENTEND", [imports](Args arguments, Args record) {
    return imports->BomElementEnd(arguments, record);
  });
  norvane.DefineFunction("BOMEND", [imports](Args arguments, Args record) {
    return imports->BomEnd(arguments, record);
  });
  norvane.DefineFunction("DocumentStructureStart", [imports](Args arguments, Args) {
    return imports->StructureStart(arguments);
  });
  norvane.DefineFunction("DocumentStructureElement", [imports](Args arguments, Args) {
    return imports->StructureElement(arguments);
  });
  norvane.DefineFunction("DocumentStructureEnd", [imports](Args arguments, Args) {
    return imports->StructureEnd(arguments);
  });
  norvane.DefineFunction("AssMgr2ReadStructure", [imports](Args arguments, Args) {
    return imports->ReadStructureFile(arguments);
  });
  norvane.DefineFunction("FamilyMatchingStart", [imports](Args arguments, Args) {
    return imports->FamilyStart(arguments);
  });
  // Registered as a procedure because it answers a key as text, where the others answer a number.
  norvane.DefineProcedure("FamilyMatchingElement", [imports](Args arguments, Args) {
    return imports->FamilyElement(arguments);
  });
  norvane.DefineFunction("FamilyMatchingEnd",
                         [imports](Args arguments, Args) { return imports->FamilyEnd(arguments); });
}

}  // namespace platform::norvane
