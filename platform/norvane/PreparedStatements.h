#pragma once
// The prepared statements of one database connection, kept by their text: a query that runs once
// per record is compiled once and reused, its bindings cleared between uses.
#include <memory>
#include <string>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace platform::norvane {

class PreparedStatements {
 public:
  explicit PreparedStatements(sqlite3* db) : db_(db) {}
  ~PreparedStatements() { Clear(); }
  PreparedStatements(const PreparedStatements&) = delete;
  PreparedStatements& operator=(const PreparedStatements&) = delete;

  sqlite3* Db() const { return db_; }
  // A statement of that text ready for its bindings; null when it does not compile. While the kept
  // one is in use (a statement run inside another of the same text) a fresh one is made.
  sqlite3_stmt* Take(const std::string& sql);
  // Hands a statement back: reset and unbound when kept, finalized when not.
  void Give(sqlite3_stmt* statement);
  // Finalizes every kept statement (before the connection closes).
  void Clear();

 private:
  struct Kept {
    sqlite3_stmt* statement = nullptr;
    bool inUse = false;
  };
  sqlite3* db_;
  std::unordered_map<std::string, Kept> kept_;
  std::unordered_map<sqlite3_stmt*, Kept*> lent_;
};

}  // namespace platform::norvane
