/*
 * Registers functions with an interpreter that imitate Norvane's document operations and keep a
 * process-wide list of what was run. The interpreter hands each function its arguments and the key
 * of the record in context. Operations raise an error when they have no record, while notices
 * answer 0; NewToNrvReady accepts either. An entry is added only after the checks and the effect
 * have succeeded, so refused calls leave none.
 */
#include "platform/norvane/NorvaneDocumentNotices.h"

#include <algorithm>

#include "platform/automation/DateTime.h"
#include "platform/automation/Error.h"
#include "platform/automation/Format.h"
#include "platform/automation/Strings.h"
#include "platform/automation/Unicode.h"
#include "platform/norvane/NorvaneInterpreter.h"
#include "platform/norvane/NorvaneRecords.h"

namespace platform::norvane {

namespace {

std::vector<RecordOperation>& Recorded() {
  static auto* recorded = new std::vector<RecordOperation>();  // never destroyed
  return *recorded;
}

void Record(const std::string& function, const std::string& key, const std::string& arguments,
            std::string related = {}) {
  Recorded().push_back({function, key, arguments, std::move(related)});
}

// The record related to `key` by DataSheet, either way, whose file extension is `extension`.
std::string DataSheetRelative(NorvaneRecords& records, const std::string& key,
                              const std::string& extension) {
  auto fits = [&](const std::string& other) {
    return automation::EqualsNoCase(records.Field(other, "FILE_EXT"), extension);
  };
  for (const std::string& child : records.RelatedRecords("DataSheet", key)) {
    if (fits(child)) return child;
  }
  // No child fits. RelatedRecords answers children only, so a parent is found by searching each
  // selected record's children for the key.
  for (const std::string& other : records.Select({}, {})) {
    const auto children = records.RelatedRecords("DataSheet", other);
    if (std::find(children.begin(), children.end(), key) != children.end() && fits(other)) {
      return other;
    }
  }
  return {};
}

// The function name of OnNewStdPart's procedure definition (its first word).
std::string NewStdPartFunction(const NorvaneInterpreter& norvane) {
  auto type = norvane.Settings().types.find("SOLIDWORKS");
  if (type == norvane.Settings().types.end()) return {};
  auto value = type->second.find("OnNewStdPart");
  if (value == type->second.end()) return {};
  const std::string definition = automation::Trim(value->second);
  // Without a blank, find gives npos and substr keeps the whole text: "Notify 1 2" and "Notify"
  // both give "Notify".
  return definition.substr(0, definition.find(' '));
}

}  // namespace

// The lambdas for OpenDocParent and UpdateUserDateAndName keep a reference to the interpreter, so
// it must outlive the functions defined here.
void DefineDocumentNoticeFunctions(NorvaneInterpreter& norvane) {
  for (const char* function : {"SaveAsDocSec", "SaveAsFileSec"}) {
    norvane.DefineFunction(function, [function](const std::string& arguments,
                                                const std::string& key) {
      if (key.empty()) {
        automation::Raise(kNorvaneRefused, "Norvane", std::string(function) + " needs a record");
      }
      Record(function, key, arguments);
      return 0;
    });
  }
  // The end of a series of new documents: Norvane leaves the series mode of its save dialogs.
  norvane.DefineFunction("NewToNrvReady", [](const std::string& arguments, const std::string& key) {
    Record("NewToNrvReady", key, arguments);
    return 0;
  });
  norvane.DefineFunction(
      "OpenDocParent", [&norvane](const std::string& arguments, const std::string& key) {
        if (key.empty() || !norvane.Records()) {
          automation::Raise(kNorvaneRefused, "Norvane", "OpenDocParent needs a record");
        }
        // The lookup uses the trimmed extension, while the entry keeps the arguments as received.
        Record("OpenDocParent", key, arguments,
               DataSheetRelative(*norvane.Records(), key, automation::Trim(arguments)));
        return 0;
      });
  // Builds the common frame of the notices: no record answers 0 at once, otherwise the effect runs
  // first and, if it does not raise, the call is recorded and answers 1.
  auto notice = [](std::string function, auto effect) {
    return [function, effect](const std::string& arguments, const std::string& key) {
      if (key.empty()) return 0;
      effect(key);
      Record(function, key, arguments);
      return 1;
    };
  };
  auto nothing = [](const std::string&) {};
  norvane.DefineFunction(
      "UpdateUserDateAndName", notice("UpdateUserDateAndName", [&norvane](const std::string& key) {
        if (!norvane.Records()) return;
        // Callers see the refusal as Norvane's own error, not as the record store's exception
        // type.
        try {
          norvane.Records()->SetField({key}, "CHANGE_USER", norvane.Variable("USERID"));
          norvane.Records()->SetField({key}, "CHANGE_DATE",
                                      automation::Format(automation::Now(), "dd.mm.yyyy"));
        } catch (const RecordsRefused& e) {
          automation::Raise(kNorvaneRefused, "Norvane", e.what());
        }
      }));
  norvane.DefineFunction("OnAppSaveFile", notice("OnAppSaveFile", nothing));
  norvane.DefineFunction("OnAppCloseFile", notice("OnAppCloseFile", nothing));
  // The name is read once, here; the settings must hold OnNewStdPart before this call, or no
  // function is defined for it.
  const std::string newStdPart = NewStdPartFunction(norvane);
  if (!newStdPart.empty()) {
    norvane.DefineFunction(newStdPart, notice(newStdPart, nothing));
  }
}

const std::vector<RecordOperation>& RecordOperations() { return Recorded(); }
void ClearRecordOperations() { Recorded().clear(); }

}  // namespace platform::norvane
