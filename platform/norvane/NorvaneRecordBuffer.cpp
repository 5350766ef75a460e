/*
 * Adds the functions that build a new document record step by step. A start function drops any
 * earlier buffer and opens one, empty or filled from an origin record; SetNewModal then changes
 * single fields. ConfirmNewModal or SaveNewModalNoDialog closes the buffer, creates the record and
 * puts the new file's full name into the variable the caller names. They all work on one shared
 * RecordBuffer, so setting or finishing without a start is refused.
 */
#include "platform/norvane/NorvaneRecordBuffer.h"

#include <algorithm>
#include <memory>

#include "platform/automation/Strings.h"
#include "platform/automation/Unicode.h"
#include "platform/automation/Variant.h"
#include "platform/norvane/NorvaneDialogs.h"
#include "platform/norvane/NorvaneExpressions.h"
#include "platform/norvane/NorvaneInterpreter.h"
#include "platform/norvane/NorvaneRecords.h"

namespace platform::norvane {

namespace {

using automation::EqualsNoCase;

constexpr auto kSource = "Norvane";

[[noreturn]] void Refuse(const std::string& what) {
  automation::Raise(kNorvaneRefused, kSource, what);
}

// The words of an argument string; runs of blanks separate like one.
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  const automation::Variant split = automation::Split(text);
  for (const automation::Variant& word : split.AsArray().Elements()) {
    if (!word.AsString().empty()) words.push_back(word.AsString());
  }
  return words;
}

// Sets a field, replacing one of the same name (case ignored).
void Put(RecordFields& fields, const std::string& name, const std::string& value) {
  for (auto& field : fields) {
    if (EqualsNoCase(field.first, name)) {
      // The field keeps its place in the list and the spelling of its name.
      field.second = value;
      return;
    }
  }
  fields.emplace_back(name, value);
}

// The pointer leads into the list, so a later Put that adds a field may invalidate it.
const std::string* Find(const RecordFields& fields, const std::string& name) {
  for (const auto& field : fields) {
    if (EqualsNoCase(field.first, name)) return &field.second;
  }
  return nullptr;
}

bool IsStandardPartType(const std::string& type) {
  return automation::UCase(type).rfind("STD", 0) == 0;
}

// The CAD extension of a file type in lower case: SLDPRT for STDSLDPRTFAM.
std::string ExtensionOf(std::string type) {
  // STDSLDPRTFAM loses STD, then FAM, and ends as sldprt. A suffix is cut only when something
  // remains before it, so a type named just FAM keeps its name.
  type = automation::UCase(type);
  if (type.rfind("STD", 0) == 0) type.erase(0, 3);
  for (const char* suffix : {"FAM", "CONFIG"}) {
    const std::string s = suffix;
    if (type.size() > s.size() && type.compare(type.size() - s.size(), s.size(), s) == 0) {
      type.erase(type.size() - s.size());
    }
  }
  return automation::LCase(type);
}

// The revision after `revision`: numbers count up, letters run A..Z, then AA; an empty revision
// becomes A, any other gets "1" behind it.
std::string NextRevision(std::string revision) {
  if (revision.empty()) return "A";
  if (revision.find_first_not_of("0123456789") == std::string::npos) {
    return std::to_string(std::stoll(revision) + 1);
  }
  if (revision.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") != std::string::npos) {
    // Mixed or lower-case text lands here: "B2" becomes "B21".
    return revision + "1";
  }
  // Counts from the right and carries over Z: "AZ" becomes "BA". When every letter was Z the loop
  // runs out and one A is added in front, so "ZZ" becomes "AAA".
  for (std::size_t i = revision.size(); i-- > 0;) {
    if (revision[i] != 'Z') {
      ++revision[i];
      return revision;
    }
    revision[i] = 'A';
  }
  return "A" + revision;
}

// The fields a copy, a data sheet or a new version takes over from its origin: not the key, the
// file, the origin links and what the folder decides.
bool IsTakenOver(const std::string& name) {
  // FILE_TYPE is not in this list and is therefore carried over; StartDatasheet takes it out
  // again.
  for (const char* own :
       {"ORXKEY", "ENTITY_TYPE", "DOCNAME0", "FILE_NAME", "FILE_EXT", "FILE_LINKNAME",
        "COPY_OF_ORXKEY", "OLD_DOC_ORXKEY", "FKORXKEY", "CONFIG_NAME"}) {
    if (EqualsNoCase(name, own)) return false;
  }
  return true;
}

// Holds at most one record in the making; open_ tells whether there is one. Each start calls Drop,
// then Open, then fills the fields, and Finish empties the buffer again.
class RecordBuffer {
 public:
  explicit RecordBuffer(NorvaneInterpreter& norvane) : norvane_(norvane) {}

  std::int32_t StartNew(const std::string& arguments) {
    // Dropped before the arguments are checked, so a refused start also ends the earlier buffer.
    Drop();
    const std::vector<std::string> types = Words(arguments);
    if (types.empty()) Refuse("StartNewModal needs a file type");
    Open("Neues Dokument", types);
    return 0;
  }

  std::int32_t StartCopy(const std::string& arguments) {
    Drop();
    const std::vector<std::string> words = Words(arguments);
    if (words.size() != 1) Refuse("StartCopyModal needs one record key: " + arguments);
    const std::string& origin = words.front();
    // Existing refuses an unknown key before Open runs, so the buffer stays closed. The origin's
    // file type is the only one offered.
    Open("Dokument kopieren", {Records().Field(Existing(origin), "FILE_TYPE")});
    TakeOver(origin);
    // The origin's own COPY_OF_ORXKEY is not taken over, so the link names the direct origin.
    Put(fields_, "COPY_OF_ORXKEY", origin);
    return 0;
  }

  std::int32_t StartDatasheet(const std::string& arguments) {
    Drop();
    std::vector<std::string> words = Words(arguments);
    if (words.size() < 2) Refuse("StartCopyDatasheetModal needs a record key and file types");
    // Must be a copy, because the word it comes from is erased on the next line.
    const std::string origin = Existing(words.front());
    words.erase(words.begin());
    Open("Datenblatt", words);
    TakeOver(origin);
    // The origin's type need not be among the offered ones, and Save would then refuse it. Without
    // the field, Finish fills in the first offered type.
    fields_.erase(std::remove_if(fields_.begin(), fields_.end(),
                                 [](const auto& f) { return EqualsNoCase(f.first, "FILE_TYPE"); }),
                  fields_.end());
    dataSheetOf_ = origin;
    return 0;
  }

  std::int32_t StartVersion(const std::string& arguments) {
    Drop();
    const std::vector<std::string> words = Words(arguments);
    if (words.size() != 1) Refuse("StartNewVersionModal needs one record key: " + arguments);
    const std::string& origin = words.front();
    Open("Neue Version", {Records().Field(Existing(origin), "FILE_TYPE")});
    TakeOver(origin);
    // Comes after TakeOver, which has copied the origin's revision, and replaces it: B becomes C.
    Put(fields_, "REVISION", NextRevision(Records().Field(origin, "REVISION")));
    Put(fields_, "OLD_DOC_ORXKEY", origin);
    return 0;
  }

  std::int32_t Set(const std::string& arguments) {
    if (!open_) Refuse("SetNewModal without a record buffer");
    std::string item = automation::Trim(arguments);
    if (item.size() >= 2 && (item.front() == '\'' || item.front() == '"') &&
        item.back() == item.front()) {
      // One matching pair of single or double quotes is removed; the value inside is kept as it
      // stands, even when empty.
      item = item.substr(1, item.size() - 2);
    }
    const std::size_t equals = item.find('=');
    const std::string name = equals == std::string::npos ? item : item.substr(0, equals);
    if (equals == std::string::npos || !detail::IsName(name)) {
      Refuse("SetNewModal needs FIELD=value: " + arguments);
    }
    if (!Records().HasField("Folder_All_Document", name)) {
      Refuse("a document record has no field " + name);
    }
    Put(fields_, name, item.substr(equals + 1));
    return 0;
  }

  // Saves the buffer, after the user confirmed it in the dialog when asked; closes it.
  std::int32_t Finish(const std::string& arguments, bool withDialog) {
    const std::string variable = automation::Trim(arguments);
    if (!detail::IsName(variable)) Refuse("the new file name needs a variable: " + arguments);
    if (!open_) Refuse("no record buffer to save");
    // Emptied first, so the variable does not keep an old file name when saving is refused or
    // nothing is saved.
    norvane_.SetVariable(variable, {});
    RecordFields fields = std::move(fields_);
    const std::vector<std::string> types = std::move(fileTypes_);
    const std::string title = title_, dataSheetOf = dataSheetOf_;
    // The contents are in locals by now, so the buffer is closed even when saving raises, and a
    // start function called meanwhile does not disturb this save.
    Drop();
    // Every start opens with at least one type, so there is a first one to take.
    if (!Find(fields, "FILE_TYPE")) Put(fields, "FILE_TYPE", types.front());
    auto save = [&](const RecordFields& filled) {
      return Save(filled, types, dataSheetOf, variable);
    };
    // An empty key counts as not saved and answers 1; a saved record answers 0.
    if (!withDialog) return save(fields).empty() ? 1 : 0;
    return ShowNewRecordDialog(title, types, std::move(fields), save).empty() ? 1 : 0;
  }

 private:
  NorvaneRecords& Records() {
    if (!norvane_.Records()) Refuse("Norvane has no records");
    return *norvane_.Records();
  }

  // Returns the caller's own string, so that the check can stand inside another call; it must not
  // outlive that string.
  const std::string& Existing(const std::string& key) {
    if (!Records().Exists(key)) Refuse("Norvane has no record " + key);
    return key;
  }

  // Leaves the fields alone and so relies on the Drop that each start makes first.
  void Open(std::string title, std::vector<std::string> fileTypes) {
    open_ = true;
    title_ = std::move(title);
    fileTypes_ = std::move(fileTypes);
  }

  void Drop() {
    open_ = false;
    fields_.clear();
    fileTypes_.clear();
    dataSheetOf_.clear();
  }

  void TakeOver(const std::string& origin) {
    for (const auto& [name, value] : Records().Fields(origin)) {
      if (IsTakenOver(name)) Put(fields_, name, value);
    }
  }

  // Takes the fields by value, since it adds those that the key and the folder decide. Returns the
  // new key and raises when the type, DOCPATH or the database refuses.
  std::string Save(RecordFields fields, const std::vector<std::string>& types,
                   const std::string& dataSheetOf, const std::string& variable) {
    // Relies on FILE_TYPE being in the list, which Finish sees to before it hands the fields on.
    const std::string type = *Find(fields, "FILE_TYPE");
    bool offered = false;
    // The type may have been changed through SetNewModal, so it is compared with the offered ones
    // again, case ignored.
    for (const std::string& t : types) offered = offered || EqualsNoCase(t, type);
    if (!offered) Refuse("the file type " + type + " was not offered");
    std::string folder = norvane_.Variable("DOCPATH");
    while (!folder.empty() && folder.back() == '\\') folder.pop_back();
    if (folder.empty()) Refuse("Norvane has no DOCPATH for new documents");
    const bool standardPart = IsStandardPartType(type);
    const std::string extension = ExtensionOf(type);
    // Drawn only after type and folder are accepted, so a refusal up to here asks for no key.
    const std::string key = Records().NewKey();
    // With DOCPATH C:\Docs\, key K7 and type STDSLDPRTFAM this gives C:\Docs\K7.sldprt; the
    // trailing backslash was cut above to avoid a double one.
    std::string fullName = folder + "\\" + key + "." + extension;
    Put(fields, "ENTITY_TYPE", standardPart ? "ORX.DOC.STD" : "ORX.DOC.ENG");
    // Looked up after ENTITY_TYPE is put, because an added field can move the list. Neither
    // pointer may be read after the Puts below.
    const std::string* linkName = Find(fields, "FILE_LINKNAME");
    const std::string* original = Find(fields, "FILE_ORIG_NAME");
    // FILE_LINKNAME is not taken over from an origin, so a copied FILE_ORIG_NAME alone does not
    // lead here.
    if (standardPart && linkName && !linkName->empty() && original && !original->empty()) {
      // A library part registered under its link name keeps its file where it lies.
      fullName = *original;
    } else {
      Put(fields, "FILE_NAME", key);
      Put(fields, "FILE_EXT", extension);
      if (standardPart) Put(fields, "FILE_LINKNAME", key + "." + extension);
    }
    Put(fields, "DOCNAME0", fullName);
    try {
      Records().CreateRecord(
          key, standardPart ? "Folder_StandardPart" : "Folder_EngineeringDocument", fields);
      // The relation needs the new key, so the record is created first.
      if (!dataSheetOf.empty()) Records().AddRelation("DataSheet", dataSheetOf, key);
    } catch (const RecordsRefused& e) {
      Refuse(e.what());
    }
    // Set only once the database has accepted everything; until then the variable stays empty from
    // Finish.
    norvane_.SetVariable(variable, fullName);
    return key;
  }

  NorvaneInterpreter& norvane_;
  bool open_ = false;
  std::string title_;
  std::vector<std::string> fileTypes_;
  RecordFields fields_;
  std::string dataSheetOf_;
};

}  // namespace

void DefineRecordBufferFunctions(NorvaneInterpreter& norvane) {
  // Each registered function holds a share of the buffer, which therefore lives as long as one of
  // them stays defined.
  auto buffer = std::make_shared<RecordBuffer>(norvane);
  using Member = std::int32_t (RecordBuffer::*)(const std::string&);
  const std::pair<const char*, Member> starts[] = {
      {"StartNewModal", &RecordBuffer::StartNew},
      {"StartCopyModal", &RecordBuffer::StartCopy},
      {"StartCopyDatasheetModal", &RecordBuffer::StartDatasheet},
      {"StartNewVersionModal", &RecordBuffer::StartVersion},
      {"SetNewModal", &RecordBuffer::Set}};
  for (const auto& [name, member] : starts) {
    norvane.DefineFunction(
        name, [buffer, member = member](const std::string& arguments, const std::string&) {
          return ((*buffer).*member)(arguments);
        });
  }
  norvane.DefineFunction("ConfirmNewModal",
                         [buffer](const std::string& arguments, const std::string&) {
                           return buffer->Finish(arguments, true);
                         });
  norvane.DefineFunction("SaveNewModalNoDialog",
                         [buffer](const std::string& arguments, const std::string&) {
                           return buffer->Finish(arguments, false);
                         });
}

}  // namespace platform::norvane
