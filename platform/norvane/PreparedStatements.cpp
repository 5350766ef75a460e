/*
 * Lends out compiled SQLite statements by their text. Take marks a kept statement as in use and
 * Give frees it for the next user; a spare made while the kept one was busy is not in lent_ and
 * ends with Give.
 */
#include "platform/norvane/PreparedStatements.h"

#include <sqlite3.h>

namespace platform::norvane {

sqlite3_stmt* PreparedStatements::Take(const std::string& sql) {
  auto it = kept_.find(sql);
  if (it != kept_.end() && it->second.inUse) {
    sqlite3_stmt* fresh = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &fresh, nullptr) != SQLITE_OK) {
      sqlite3_finalize(fresh);
      return nullptr;
    }
    return fresh;
  }
  if (it == kept_.end()) {
    sqlite3_stmt* made = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &made, nullptr) != SQLITE_OK) {
      sqlite3_finalize(made);
      return nullptr;
    }
    it = kept_.emplace(sql, Kept{made, false}).first;
  }
  it->second.inUse = true;
  // The pointer stays valid when kept_ grows: an unordered_map does not move its elements on a
  // rehash.
  lent_[it->second.statement] = &it->second;
  return it->second.statement;
}

void PreparedStatements::Give(sqlite3_stmt* statement) {
  if (statement == nullptr) return;
  const auto lent = lent_.find(statement);
  if (lent == lent_.end()) {
    sqlite3_finalize(statement);
    return;
  }
  // The reset comes first because a statement in the middle of its rows still holds its read open.
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  lent->second->inUse = false;
  lent_.erase(lent);
}

void PreparedStatements::Clear() {
  for (auto& [sql, kept] : kept_) sqlite3_finalize(kept.statement);
  kept_.clear();
  lent_.clear();
}

}  // namespace platform::norvane
