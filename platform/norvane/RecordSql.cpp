/*
 * Supplies the SQL functions that a translated where clause calls, and the statement around such a
 * clause. The callbacks take their arguments as UTF-8 and leave the work to UCase,
 * ReversedCharacters and NorvaneLike. A connection must have them registered before it prepares a
 * statement that uses them.
 */
#include "platform/norvane/RecordSql.h"

#include <sqlite3.h>

#include <string_view>

#include "platform/automation/Strings.h"
#include "platform/norvane/WhereClause.h"

namespace platform::norvane {

namespace {

// The argument's whole text (a NUL inside it too), valid until the function returns.
std::string_view ArgText(sqlite3_value* v) {
  // The text is fetched before its byte count: fetching may convert the value to UTF-8, and the
  // count must be that of the converted form.
  const unsigned char* text = sqlite3_value_text(v);
  return text ? std::string_view(reinterpret_cast<const char*>(text),
                                 static_cast<std::size_t>(sqlite3_value_bytes(v)))
              : std::string_view();
}

void UpperFunction(sqlite3_context* c, int, sqlite3_value** args) {
  if (sqlite3_value_type(args[0]) == SQLITE_NULL) return sqlite3_result_null(c);
  const std::string upper = automation::UCase(ArgText(args[0]));
  // SQLITE_TRANSIENT makes SQLite copy the text, which is destroyed when this function returns.
  sqlite3_result_text(c, upper.c_str(), static_cast<int>(upper.size()), SQLITE_TRANSIENT);
}

void ReversedUpperFunction(sqlite3_context* c, int, sqlite3_value** args) {
  if (sqlite3_value_type(args[0]) == SQLITE_NULL) return sqlite3_result_null(c);
  const std::string reversed = ReversedCharacters(automation::UCase(ArgText(args[0])));
  sqlite3_result_text(c, reversed.c_str(), static_cast<int>(reversed.size()), SQLITE_TRANSIENT);
}

// A NULL argument is matched as the empty text, so the answer is 0 or 1 and never NULL. NOT around
// it is thus true for a NULL field that does not match.
void LikeFunction(sqlite3_context* c, int, sqlite3_value** args) {
  sqlite3_result_int(c, NorvaneLike(ArgText(args[0]), ArgText(args[1])) ? 1 : 0);
}

}  // namespace

void RegisterRecordFunctions(sqlite3* db) {
  // Innocuous: the indexes on them are part of the schema.
  const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
  sqlite3_create_function(db, kUpperFunction, 1, flags, nullptr, UpperFunction, nullptr, nullptr);
  sqlite3_create_function(db, kReversedUpperFunction, 1, flags, nullptr, ReversedUpperFunction,
                          nullptr, nullptr);
  sqlite3_create_function(db, kLikeFunction, 2, flags, nullptr, LikeFunction, nullptr, nullptr);
}

std::string RecordSearchSql(std::size_t folderCount, const std::string& condition) {
  std::string sql =
      "SELECT \"ORXKEY\" FROM records WHERE EXISTS (SELECT 1 FROM record_folders "
      "WHERE record_folders.orxkey = records.\"ORXKEY\" AND folder IN (?";
  for (std::size_t i = 1; i < folderCount; ++i) sql += ", ?";
  sql += "))";
  // WhereToSql puts its own parentheses around a condition, so an OR inside it cannot bypass the
  // folder test.
  if (!condition.empty()) sql += " AND " + condition;
  return sql + " ORDER BY \"ORXKEY\"";
}

}  // namespace platform::norvane
