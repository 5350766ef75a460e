/*
 * Answers questions about records and files and lets the user choose a record. Each request
 * arrives as one line of text, which small parsers split before a where clause is built and run
 * through Select. Results go back either as text, from procedures and expression functions, or
 * through a Norvane variable that the caller reads after the function returns. Unreadable text
 * raises a syntax error and a clause the database refuses raises kNorvaneRefused, while an unknown
 * key just gives an empty result.
 */
#include "platform/norvane/NorvaneRecordFunctions.h"

#include "platform/automation/Strings.h"
#include "platform/automation/Unicode.h"
#include "platform/norvane/NorvaneDialogs.h"
#include "platform/norvane/NorvaneInterpreter.h"
#include "platform/norvane/NorvaneRecords.h"
#include "platform/win/Disk.h"
#include "platform/win/Processes.h"

namespace platform::norvane {

namespace {

constexpr auto kSource = "Norvane";

[[noreturn]] void SyntaxError(const std::string& what) {
  automation::Raise(kNorvaneSyntaxError, kSource, "Norvane cannot read the text: " + what);
}

// A where-clause literal: the text in apostrophes, each apostrophe inside doubled.
std::string Literal(const std::string& text) {
  // The name O'Neil becomes 'O''Neil', so an apostrophe in a name cannot end the literal early.
  return "'" + automation::Replace(text, "'", "''") + "'";
}

// Digits only. ConfigKey puts the key into its clause without apostrophes, so anything else has to
// be stopped here.
bool IsKey(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// Without a database nothing is found, which callers treat like a search with no match. A
// non-empty answer therefore also proves that Records() can be dereferenced.
std::vector<std::string> Select(NorvaneInterpreter& norvane, const std::string& condition) {
  const auto& records = norvane.Records();
  if (!records) return {};
  try {
    return records->Select({}, condition);
  } catch (const RecordsRefused& e) {
    automation::Raise(kNorvaneRefused, kSource, e.what());
  }
}

// "KEY 'NAME'": the key and the name without its apostrophes.
std::pair<std::string, std::string> KeyAndName(const std::string& arguments) {
  // The first blank ends the key, so the name may contain blanks: 12 'Long version' gives 12 and
  // Long version. Without a blank the whole text is the key and the name is empty.
  const std::string text = automation::Trim(arguments);
  const std::size_t blank = text.find(' ');
  std::string key = text.substr(0, blank);
  std::string name =
      blank == std::string::npos ? std::string() : automation::Trim(text.substr(blank));
  if (name.size() >= 2 && name.front() == '\'' && name.back() == '\'') {
    name = name.substr(1, name.size() - 2);
  }
  return {key, name};
}

std::string ConfigKey(NorvaneInterpreter& norvane, const std::string& arguments) {
  auto [family, name] = KeyAndName(arguments);
  // An unknown family must end here, because further down an empty search answers with the
  // family's own key.
  if (!IsKey(family) || !norvane.Records() || !norvane.Records()->Exists(family)) return {};
  const std::vector<std::string> configs =
      Select(norvane, "FKORXKEY=" + family + " AND CONFIG_NAME=" + Literal(name));
  // Select returns keys in order, so the lowest key wins when several configurations share the
  // name.
  return configs.empty() ? family : configs.front();
}

// The persistent-identifier file of a configuration record: one file per family in the work
// folder, named by the family's key; empty for a key that is no configuration record.
std::string XmlFileName(NorvaneInterpreter& norvane, const std::string& arguments) {
  std::string key = automation::Trim(arguments);
  // The key may come in apostrophes or double quotes, but both ends must match; otherwise the
  // quote stays and IsKey turns the text down.
  if (key.size() >= 2 && (key.front() == '\'' || key.front() == '"') && key.back() == key.front()) {
    key = automation::Trim(key.substr(1, key.size() - 2));
  }
  const auto& records = norvane.Records();
  if (!IsKey(key) || !records || !records->Exists(key)) return {};
  const std::string family = records->Field(key, "FKORXKEY");
  // FKORXKEY holds the family's key on a configuration record; a value that is no key means the
  // record is not one.
  if (!IsKey(family)) return {};
  std::string folder = norvane.Variable("WSPATH");
  while (!folder.empty() && folder.back() == '\\') folder.pop_back();
  return folder + "\\" + family + ".xml";
}

// The result has no backslash at its end: C:\work\a.prt gives C:\work. KnownState compares it as a
// whole, so its FOLDER argument must be written the same way.
std::string FolderOf(const std::string& path) {
  const std::size_t backslash = path.rfind('\\');
  return backslash == std::string::npos ? std::string() : path.substr(0, backslash);
}

std::int32_t KnownState(NorvaneInterpreter& norvane, const std::string& arguments) {
  const std::string text = automation::Trim(arguments);
  // The last blank separates the two, so FOLDER may contain blanks but BASE may not: C:\My parts
  // a.prt splits into C:\My parts and a.prt.
  const std::size_t blank = text.rfind(' ');
  if (blank == std::string::npos) SyntaxError("AssMgr2IsKnownInNORVANE needs FOLDER BASE");
  const std::string folder = text.substr(0, blank);
  const std::string base = text.substr(blank + 1);
  const std::vector<std::string> keys =
      Select(norvane, "UPPER(FILE_NAME)=UPPER(" + Literal(base) + ")");
  if (keys.empty()) return 1;
  // The file name alone can match in several folders, so each match is tried before the answer
  // becomes 2.
  for (const std::string& key : keys) {
    if (automation::EqualsNoCase(FolderOf(norvane.Records()->Field(key, "DOCNAME0")), folder)) {
      return 0;
    }
  }
  return 2;
}

// "TITLE" TYPE TYPE ...
std::pair<std::string, std::vector<std::string>> TitleAndTypes(const std::string& arguments) {
  std::string text = automation::Trim(arguments);
  std::string title;
  if (!text.empty() && text.front() == '"') {
    const std::size_t close = text.find('"', 1);
    if (close == std::string::npos) SyntaxError("unbalanced quote");
    title = text.substr(1, close - 1);
    text = text.substr(close + 1);
  }
  std::vector<std::string> types;
  std::size_t start = 0;
  while (start < text.size()) {
    // The last type has no blank after it, so the end is capped at the text's length. Runs of
    // blanks give empty pieces, which are skipped: "Pick" A  B yields the title Pick and the types
    // A and B.
    const std::size_t end = std::min(text.find(' ', start), text.size());
    if (end > start) types.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return {title, types};
}

std::int32_t SelectDocument(NorvaneInterpreter& norvane, const std::string& arguments) {
  auto [title, types] = TitleAndTypes(arguments);
  std::vector<SelectableRecord> offered;
  // An empty condition would select every record, so without types nothing is searched and the
  // dialog opens with an empty list.
  if (!types.empty()) {
    std::string condition;
    for (const std::string& type : types) {
      // Two types A and B give FILE_TYPE='A' OR FILE_TYPE='B'.
      condition += (condition.empty() ? "FILE_TYPE=" : " OR FILE_TYPE=") + Literal(type);
    }
    for (const std::string& key : Select(norvane, condition)) {
      const auto& records = norvane.Records();
      offered.push_back({key, records->Field(key, "DOCNAME0"), records->Field(key, "CONFIG_NAME")});
    }
  }
  const int chosen = ShowSelectDocumentDialog(title, types, offered);
  // A cancel returns before the variable and the current record are touched, so both keep their
  // earlier values.
  if (chosen < 0) return 0;
  // The dialog answers with a position in the list it was given, so offered must not be reordered
  // or filtered in between.
  const SelectableRecord& record = offered[static_cast<std::size_t>(chosen)];
  std::string answer = "\"" + record.fullName + "\"";
  if (!record.configName.empty()) answer += " \"" + record.configName + "\"";
  norvane.SetVariable("choosenDocument", answer);
  norvane.Records()->SetCurrentRecord(record.key);
  return 1;
}

}  // namespace

void DefineRecordFunctions(NorvaneInterpreter& norvane) {
  norvane.DefineExpressionFunction(
      "fileinuse", [](const std::vector<std::string>& args, const std::string&) {
        if (args.size() != 1) SyntaxError("fileinuse takes one path");
        // Norvane asks for itself: its own process is the party.
        win::PartyScope norvaneParty(static_cast<win::PartyId>(win::GetCurrentProcessId()));
        return std::string(win::TheDisk().IsLockedByOther(args.front()) ? "True" : "False");
      });
  norvane.DefineProcedure("GetConfigORXKEY",
                          [&norvane](const std::string& arguments, const std::string&) {
                            return ConfigKey(norvane, arguments);
                          });
  // The same name is defined twice: the procedure hands back the key as text, the function stores
  // it in a variable. The function answers 0 even when no key was found, so callers must test the
  // variable, which is then empty.
  norvane.DefineFunction("GetConfigORXKEY",
                         [&norvane](const std::string& arguments, const std::string&) {
                           norvane.SetVariable("ConfigORXKEY", ConfigKey(norvane, arguments));
                           return 0;
                         });
  norvane.DefineProcedure("GetXMLFileName",
                          [&norvane](const std::string& arguments, const std::string&) {
                            return XmlFileName(norvane, arguments);
                          });
  norvane.DefineFunction("GetXMLFileName",
                         [&norvane](const std::string& arguments, const std::string&) {
                           norvane.SetVariable("XMLFullFileName", XmlFileName(norvane, arguments));
                           return 0;
                         });
  norvane.DefineFunction(
      "AssMgr2IsKnownInNORVANE", [&norvane](const std::string& arguments, const std::string&) {
        norvane.SetVariable("AssMgr2IsKnown", std::to_string(KnownState(norvane, arguments)));
        return 0;
      });
  norvane.DefineFunction("SelectDocument",
                         [&norvane](const std::string& arguments, const std::string&) {
                           return SelectDocument(norvane, arguments);
                         });
  norvane.DefineFunction(
      "___RecordBuffer", [](const std::string& arguments, const std::string& recordKey) {
        const std::string text = automation::Trim(arguments);
        const std::string prefix = "edit __CURRENT__";
        // For a text shorter than the prefix, substr gives just that text, so the comparison fails
        // and the syntax error follows. What comes after the prefix is the view, trimmed and
        // possibly empty.
        if (!automation::EqualsNoCase(text.substr(0, prefix.size()), prefix)) {
          SyntaxError("___RecordBuffer " + text);
        }
        ShowRecordWindow(recordKey, automation::Trim(text.substr(prefix.size())));
        return 0;
      });
}

}  // namespace platform::norvane
