#pragma once
// SQL of the record database that more than one connection needs: Norvane's functions inside SQL
// (every connection to a records file registers them, since its indexes are built on them) and the
// text of a record search.
#include <cstddef>
#include <string>

struct sqlite3;

namespace platform::norvane {

// Registers kUpperFunction, kReversedUpperFunction and kLikeFunction (WhereClause.h).
void RegisterRecordFunctions(sqlite3* db);

// The search of the records of `folderCount` base folders (bound first, one "?" each) that meet a
// condition made by WhereToSql (its parameters bound after them; empty for every record), in key
// order. The folder is checked per record found (a correlated test by key), so that a search by
// key or by an indexed field does not first list every record of the folders.
std::string RecordSearchSql(std::size_t folderCount, const std::string& condition);

}  // namespace platform::norvane
