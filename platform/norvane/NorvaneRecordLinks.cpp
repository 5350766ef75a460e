/*
 * Follows links between records: from a record to its latest revision, and from a record to its
 * part. FindCurrentRevision takes a key as its argument, while the two part functions ignore their
 * arguments and work on the record in context. All of them only read, and they answer with empty
 * text when there is no database or no such record.
 */
#include "platform/norvane/NorvaneRecordLinks.h"

#include <set>

#include "platform/automation/Strings.h"
#include "platform/norvane/NorvaneInterpreter.h"
#include "platform/norvane/NorvaneRecords.h"

namespace platform::norvane {

namespace {

std::string CurrentRevision(NorvaneInterpreter& norvane, const std::string& arguments) {
  const auto& records = norvane.Records();
  std::string key = automation::Trim(arguments);
  if (!records || !records->Exists(key)) return {};
  // Keys already visited. Links that form a ring would otherwise keep the loop running: with 10 to
  // 17 and 17 back to 10, a start at 10 ends with 17.
  std::set<std::string> seen{key};
  for (;;) {
    std::vector<std::string> next;
    try {
      next = records->Select({}, "OLD_DOC_ORXKEY='" + key + "'");
    } catch (const RecordsRefused& e) {
      automation::Raise(kNorvaneRefused, "Norvane", e.what());
    }
    // Keys come in key order: the last is the newest.
    if (next.empty() || !seen.insert(next.back()).second) return key;
    // Only the newest successor is followed. If 14 and 17 both replace 10, the walk goes on from
    // 17, and a record that replaces 14 is not reached.
    key = next.back();
  }
}

std::string PartField(NorvaneInterpreter& norvane, const std::string& recordKey,
                      const char* field) {
  const auto& records = norvane.Records();
  if (!records || recordKey.empty()) return {};
  const std::vector<std::string> parts = records->RelatedRecords("Part", recordKey);
  // Related records come in the order they were linked, so the first Part relation made decides
  // when there are several.
  return parts.empty() ? std::string() : records->Field(parts.front(), field);
}

}  // namespace

void DefineRecordLinkFunctions(NorvaneInterpreter& norvane) {
  norvane.DefineProcedure("FindCurrentRevision",
                          [&norvane](const std::string& arguments, const std::string&) {
                            return CurrentRevision(norvane, arguments);
                          });
  norvane.DefineExpressionFunction(
      "GetPartIdent", [&norvane](const std::vector<std::string>&, const std::string& recordKey) {
        return PartField(norvane, recordKey, "IDENT");
      });
  norvane.DefineExpressionFunction(
      "GetPartRevision", [&norvane](const std::vector<std::string>&, const std::string& recordKey) {
        return PartField(norvane, recordKey, "REVISION");
      });
}

}  // namespace platform::norvane
