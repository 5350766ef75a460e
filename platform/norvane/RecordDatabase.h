#pragma once
// The simulated Norvane's database: its records kept in SQLite in the workspace
// (norvane/records.db), made from the seed norvane/records.ini when missing and kept across
// restarts. Where clauses are parsed (WhereClause.h) and run as SQL made from their tree, with
// every literal bound and under an authorizer that lets the statement only read; writes are fixed
// statements with bound values.
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/norvane/NorvaneRecords.h"
#include "platform/norvane/PreparedStatements.h"
#include "platform/norvane/RecordSeed.h"

struct sqlite3;

namespace platform::norvane {

class RecordDatabase final : public NorvaneRecords {
 public:
  // Opens the database file; when it is missing, makes it from the seed file first (a bad seed
  // raises RecordSeedError and leaves no database behind). std::runtime_error when SQLite fails.
  static std::shared_ptr<RecordDatabase> Open(const std::filesystem::path& databaseFile,
                                              const std::filesystem::path& seedFile);
  // The workspace's database: norvane/records.db from norvane/records.ini; none when the
  // workspace has neither.
  static std::shared_ptr<RecordDatabase> OpenInWorkspace(const std::filesystem::path& root);
  ~RecordDatabase() override;
  RecordDatabase(const RecordDatabase&) = delete;
  RecordDatabase& operator=(const RecordDatabase&) = delete;

  void Close() override;
  bool IsOpen() const { return db_ != nullptr; }
  void BeginAnswer() override;
  void EndAnswer() override;

  std::vector<std::string> Select(const std::string& folder, const std::string& condition) override;
  std::string Field(const std::string& key, const std::string& name) override;
  void SetField(const std::vector<std::string>& keys, const std::string& name,
                const std::string& value) override;
  std::string DocumentType(const std::string& key) override;
  bool Exists(const std::string& key) override;
  std::optional<FieldDef> FieldDefinition(const std::string& key, const std::string& name) override;
  std::string KeyFromPath(const std::string& path) override;
  std::string CurrentRecord() override;
  void SetCurrentRecord(const std::string& key) override;
  FieldValues Fields(const std::string& key) override;
  std::vector<std::string> FieldNames(const std::string& key) override;
  bool HasField(const std::string& folder, const std::string& name) override;
  std::string NewKey() override;
  void CreateRecord(const std::string& key, const std::string& folder,
                    const FieldValues& fields) override;
  void AddRelation(const std::string& kind, const std::string& parent,
                   const std::string& child) override;
  std::vector<std::string> RelatedRecords(const std::string& kind,
                                          const std::string& parent) override;

  // Imports: bills of materials, structures, configuration records.
  void ReplaceBillOfMaterials(const std::string& key, const std::vector<BomLine>& lines) override;
  std::vector<BomLine> BillOfMaterials(const std::string& key) override;
  void ReplaceStructure(const std::string& parent,
                        const std::vector<StructureChild>& children) override;
  std::vector<StructureChild> Structure(const std::string& parent) override;
  std::string AddRecord(const std::string& folder,
                        const std::vector<std::pair<std::string, std::string>>& fields) override;
  std::string FolderOfRecord(const std::string& key) override { return FolderOf(key); }
  void DeleteRecord(const std::string& key) override;

 private:
  explicit RecordDatabase(sqlite3* db);
  void Fill(const RecordSeed& seed);
  void RegisterFunctions();
  // The field of a folder (standard or declared), in the schema's spelling; none when it lacks it.
  std::optional<FieldDef> FieldOf(const std::vector<std::string>& baseFolders,
                                  const std::string& name);
  std::string FolderOf(const std::string& key);
  // The field a write reaches, checked: RecordsRefused when the record lacks it or the value
  // does not fit.
  FieldDef WritableField(const std::string& key, const std::string& name, const std::string& value);
  // The same for a field of a base folder.
  FieldDef FolderField(const std::string& folder, const std::string& name,
                       const std::string& value);
  void Write(const std::string& key, const FieldDef& field, const std::string& value);
  // Runs the writes in one transaction: all of them or, when one fails, none.
  template <typename Writes>
  void InTransaction(Writes&& writes);

  // An index on function(column), or on the column itself without a function, made once for the
  // connection when a query can use it.
  void EnsureIndex(const char* function, const std::string& column);

  sqlite3* db_ = nullptr;
  std::set<std::string> indexed_;
  std::unique_ptr<PreparedStatements> prepared_;  // kept for the connection's life
  // True while a record search is compiled: the connection's authorizer then allows reads only.
  bool searchBeingCompiled_ = false;
  int answerDepth_ = 0;  // answers begun and not yet ended
};

}  // namespace platform::norvane
