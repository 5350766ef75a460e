/*
 * Keeps Norvane's records, their folders, relations and bills of materials in one SQLite file,
 * which Open fills from a seed when it does not exist yet. Keys and values travel as text and are
 * bound through Statement, which borrows its compiled SQL from PreparedStatements. Writing methods
 * check their input before they change anything and put writes that belong together in a
 * savepoint. BeginAnswer and EndAnswer wrap a whole answer of Norvane in one transaction. After
 * Close, lookups come back empty.
 */
#include "platform/norvane/RecordDatabase.h"

#include <sqlite3.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/automation/FaultPoints.h"
#include "platform/automation/Strings.h"
#include "platform/automation/Unicode.h"
#include "platform/norvane/PreparedStatements.h"
#include "platform/norvane/RecordSql.h"
#include "platform/norvane/WhereClause.h"

namespace platform::norvane {

namespace {

// Must be called right after the failing call, as sqlite3_errmsg tells of the latest one. Database
// trouble is a runtime_error here, while input that Norvane turns down is a RecordsRefused.
[[noreturn]] void SqlFailed(sqlite3* db, const std::string& what) {
  throw std::runtime_error("records database: " + what + ": " + sqlite3_errmsg(db));
}

// One prepared statement, taken from the connection's kept ones; values are bound, never pasted.
class Statement {
 public:
  Statement(PreparedStatements& prepared, const std::string& sql)
      : prepared_(prepared), db_(prepared.Db()) {
    stmt_ = prepared.Take(sql);
    if (stmt_ == nullptr) SqlFailed(db_, "prepare");
  }
  // Giving the statement back resets it, so a query left before its last row does not stay open.
  ~Statement() { prepared_.Give(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // Parameters are numbered from 1 in the order of the calls, so a chain must follow the question
  // marks of the SQL. SQLITE_TRANSIENT makes SQLite copy the text, which lets callers pass
  // temporaries.
  Statement& Text(const std::string& value) {
    sqlite3_bind_text(stmt_, ++bound_, value.c_str(), static_cast<int>(value.size()),
                      SQLITE_TRANSIENT);
    return *this;
  }
  Statement& Null() {
    sqlite3_bind_null(stmt_, ++bound_);
    return *this;
  }
  // Binds "12" as an integer and "2.5" as a double. An empty text or one that does not start with
  // a number makes the conversion throw, so callers check the value first.
  Statement& Number(const std::string& value) {
    if (value.find('.') == std::string::npos && value.size() < 18) {
      sqlite3_bind_int64(stmt_, ++bound_, std::stoll(value));
    } else {
      sqlite3_bind_double(stmt_, ++bound_, std::stod(value));
    }
    return *this;
  }
  // True while a row is there.
  bool Step() {
    // An INSERT, UPDATE or DELETE is done after one step and gives false; a query gives true once
    // per row.
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) SqlFailed(db_, "step");
    return false;
  }
  // The whole text, a NUL inside it too.
  std::string Column(int i) const {
    // The text is fetched before its length, since sqlite3_column_bytes then counts the bytes of
    // that same text form. SQL NULL reads as empty.
    const unsigned char* text = sqlite3_column_text(stmt_, i);
    return text ? std::string(reinterpret_cast<const char*>(text),
                              static_cast<std::size_t>(sqlite3_column_bytes(stmt_, i)))
                : std::string();
  }

 private:
  PreparedStatements& prepared_;
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
  int bound_ = 0;
};

void Run(PreparedStatements& prepared, const std::string& sql) {
  Statement statement(prepared, sql);
  statement.Step();
}

// Keys are whole positive numbers; anything else names no record.
bool IsRecordKey(const std::string& key) {
  return !key.empty() && key.size() <= 18 &&
         key.find_first_not_of("0123456789") == std::string::npos;
}

std::string Quoted(const std::string& name) { return "\"" + name + "\""; }

// An unset text field reads as '' and can be compared as such; an unset number is NULL.
const char* ColumnType(char type) { return type == 'N' ? "NUMERIC" : "TEXT DEFAULT ''"; }

// Builds the tables with the standard fields only; Fill adds a column for each further field that
// the seed's folders declare. The tables have no foreign keys, so DeleteRecord has to clean up
// each of them itself.
std::string Schema() {
  std::string columns = "\"ORXKEY\" INTEGER PRIMARY KEY";
  for (const FieldDef& f : StandardFields()) {
    if (f.name != "ORXKEY") columns += ", " + Quoted(f.name) + " " + ColumnType(f.type);
  }
  return "CREATE TABLE records (" + columns +
         ");"
         "CREATE TABLE record_folders (orxkey INTEGER PRIMARY KEY, folder TEXT NOT NULL);"
         "CREATE TABLE folder_fields (folder TEXT, name TEXT, type TEXT, length INTEGER);"
         "CREATE TABLE relations (id INTEGER PRIMARY KEY, kind TEXT, parent INTEGER, "
         "child INTEGER, quantity NUMERIC, configuration TEXT);"
         "CREATE TABLE current_record (orxkey INTEGER)";
}

// Reads may only read the records and call Norvane's two functions.
// Installed once for the connection: changing the authorizer makes SQLite throw away every
// prepared statement, so the kept ones would be compiled again after each search. While no search
// is being compiled it allows everything, as having no authorizer does.
int ReadOnlyAuthorizer(void* searchBeingCompiled, int action, const char*, const char* name,
                       const char*, const char*) {
  if (!*static_cast<const bool*>(searchBeingCompiled)) return SQLITE_OK;
  switch (action) {
    case SQLITE_SELECT:
    case SQLITE_READ: return SQLITE_OK;
    // For this action SQLite passes the function's name in the second text argument, the one
    // called `name` here.
    case SQLITE_FUNCTION:
      return name != nullptr && (std::strcmp(name, kUpperFunction) == 0 ||
                                 std::strcmp(name, kLikeFunction) == 0 ||
                                 std::strcmp(name, kReversedUpperFunction) == 0)
                 ? SQLITE_OK
                 : SQLITE_DENY;
    default: return SQLITE_DENY;
  }
}

// A write of the store that a fault campaign may fail: the store refuses it as it refuses a write
// it cannot make.
void WriteFaultPoint(std::string_view what, const std::string& key) {
  if (automation::FaultPointFails(automation::FaultKind::NorvaneRecordWrite, what, key))
    throw RecordsRefused("Norvane's record store refused the write: " + std::string(what) + " " +
                         key);
}

// Read as bytes so that the caller can convert them from Windows-1252. A file that cannot be
// opened gives an empty text, not an error.
std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace

RecordDatabase::RecordDatabase(sqlite3* db)
    : db_(db), prepared_(std::make_unique<PreparedStatements>(db)) {
  // Comes before the other statements: indexes already in the file may be built on these
  // functions, and SQLite has to know them to use or update such an index.
  RegisterFunctions();
  // The stand-in's records need not outlive a crash of the machine itself: no flush to the
  // platter per write (the write-ahead log still guards against a crash of the process). With the
  // log a transaction locks no file: a rollback journal takes the file's lock, looks for a journal
  // left behind and reads the file's change counter each time, and makes and deletes a journal
  // file per write.
  Run(*prepared_, "PRAGMA synchronous = OFF");
  Run(*prepared_, "PRAGMA journal_mode = WAL");
  // Databases made before bills of materials were kept get their table here.
  Run(*prepared_,
      "CREATE TABLE IF NOT EXISTS bom_lines (orxkey INTEGER, line INTEGER, position INTEGER, "
      "field TEXT, value TEXT)");
}

RecordDatabase::~RecordDatabase() { Close(); }

std::shared_ptr<RecordDatabase> RecordDatabase::Open(const std::filesystem::path& databaseFile,
                                                     const std::filesystem::path& seedFile) {
  const bool make = !std::filesystem::exists(databaseFile);
  RecordSeed seed;
  // Parsed before SQLite creates the file. A bad seed then leaves no empty database behind that
  // the next start would take for a filled one.
  if (make) seed = ParseRecordSeed(automation::FromWindows1252(ReadFile(seedFile)));
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(databaseFile.string().c_str(), &db,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    // SQLite may hand out a connection even when opening fails, and that one has to be closed too.
    sqlite3_close(db);
    throw std::runtime_error("records database: cannot open " + databaseFile.string());
  }
  std::shared_ptr<RecordDatabase> database(new RecordDatabase(db));
  if (make) {
    // That the file exists is the only sign that it was filled, so a half-filled one must not
    // stay.
    try {
      database->Fill(seed);
    } catch (...) {
      // Close commits what Fill had written so far, so it is the removal that undoes it. It has to
      // come first, since Windows does not delete a file that SQLite holds open.
      database->Close();
      std::filesystem::remove(databaseFile);
      throw;
    }
  }
  // Relations and bills of materials are found by their records: each structure transfer
  // replaces an assembly's children, which without these would read every relation there is.
  for (const char* index :
       {"CREATE INDEX IF NOT EXISTS relations_of_parent ON relations(parent)",
        "CREATE INDEX IF NOT EXISTS relations_of_child ON relations(child)",
        "CREATE INDEX IF NOT EXISTS bom_lines_of_record ON bom_lines(orxkey)"}) {
    // Runs after Fill, whose schema makes the relations table. On a database that has the indexes
    // already it changes nothing.
    Run(*database->prepared_, index);
  }
  return database;
}

std::shared_ptr<RecordDatabase> RecordDatabase::OpenInWorkspace(const std::filesystem::path& root) {
  const auto folder = root / "norvane";
  const auto databaseFile = folder / "records.db";
  const auto seedFile = folder / "records.ini";
  // An existing database wins and the seed is then not read; with neither of them there are no
  // records at all.
  if (!std::filesystem::exists(databaseFile) && !std::filesystem::exists(seedFile)) return nullptr;
  return Open(databaseFile, seedFile);
}

// Can be called again: a null db_ marks the closed state, which the other methods test before they
// read.
void RecordDatabase::Close() {
  if (db_ == nullptr) return;
  if (!sqlite3_get_autocommit(db_)) {  // Norvane ends while it answers: what it wrote stays
    try {
      Run(*prepared_, "COMMIT");
    } catch (const std::runtime_error&) {
    }
  }
  // sqlite3_close refuses to close a connection that still has unfinalized statements.
  prepared_->Clear();
  sqlite3_close(db_);
  db_ = nullptr;
}

// In autocommit every statement is a transaction of its own, which takes a lock and gives it back
// with system calls each time; an answer's transaction takes it once.
void RecordDatabase::BeginAnswer() {
  // Only the outermost answer opens a transaction, and only when none is open, because SQLite does
  // not allow a BEGIN inside another.
  if (answerDepth_ == 0 && db_ != nullptr && sqlite3_get_autocommit(db_)) Run(*prepared_, "BEGIN");
  ++answerDepth_;
}

void RecordDatabase::EndAnswer() {
  // An answer with another inside it takes the depth through 1, 2, 1, 0, and the commit comes at
  // 0. If Norvane ended in between, Close has committed already and there is nothing left to do.
  if (--answerDepth_ > 0 || db_ == nullptr || sqlite3_get_autocommit(db_)) return;
  try {
    Run(*prepared_, "COMMIT");
  } catch (const std::runtime_error&) {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);  // the next answer starts afresh
    throw;
  }
}

void RecordDatabase::RegisterFunctions() {
  RegisterRecordFunctions(db_);
  // SQLite keeps the address of the flag and reads it at each compilation, so the flag has to live
  // as long as the connection.
  sqlite3_set_authorizer(db_, ReadOnlyAuthorizer, &searchBeingCompiled_);
}

void RecordDatabase::Fill(const RecordSeed& seed) {
  // Uses sqlite3_exec because the schema is several statements, and Run would compile only the
  // first of them.
  if (sqlite3_exec(db_, Schema().c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
    SqlFailed(db_, "schema");
  }
  // One transaction for the whole seed, so the rows are not committed one by one.
  Run(*prepared_, "BEGIN");
  for (const auto& folder : seed.folders) {
    for (const FieldDef& field : folder.fields) {
      // A field declared by two folders is one column; names passed the Norvane-name check.
      if (!FieldOf(BaseFoldersOf("Folder_All_Document"), field.name) &&
          !FieldOf(BaseFoldersOf("Folder_All_Part"), field.name)) {
        Run(*prepared_,
            "ALTER TABLE records ADD COLUMN " + Quoted(field.name) + " " + ColumnType(field.type));
      }
      // Comes after the column check, because FieldOf reads this table: with the row in place
      // first, the field would seem to exist and its column would not be made.
      Statement(*prepared_, "INSERT INTO folder_fields VALUES (?, ?, ?, ?)")
          .Text(folder.folder)
          .Text(field.name)
          .Text(std::string(1, field.type))
          .Number(std::to_string(field.length))
          .Step();
    }
  }
  for (const auto& record : seed.records) {
    Statement(*prepared_, "INSERT INTO records (\"ORXKEY\") VALUES (?)").Number(record.key).Step();
    Statement(*prepared_, "INSERT INTO record_folders VALUES (?, ?)")
        .Number(record.key)
        .Text(record.folder)
        .Step();
    // The record and its folder must be in place by now: WritableField looks up the folder, and
    // Write is an UPDATE that would find no row otherwise.
    for (const auto& [name, value] : record.fields) {
      Write(record.key, WritableField(record.key, name, value), value);
    }
  }
  for (const auto& r : seed.relations) {
    Statement(*prepared_,
              "INSERT INTO relations (kind, parent, child, quantity, configuration) "
              "VALUES (?, ?, ?, ?, ?)")
        .Text(r.kind)
        .Number(r.parent)
        .Number(r.child)
        .Number(r.quantity)
        .Text(r.configuration)
        .Step();
  }
  if (!seed.current.empty()) {
    Statement(*prepared_, "INSERT INTO current_record VALUES (?)").Number(seed.current).Step();
  }
  Run(*prepared_, "COMMIT");
}

std::optional<FieldDef> RecordDatabase::FieldOf(const std::vector<std::string>& baseFolders,
                                                const std::string& name) {
  // Standard fields win over a folder's declaration of the same name. Among the folders the first
  // match in the order given counts.
  if (auto standard = StandardField(name)) return standard;
  for (const std::string& folder : baseFolders) {
    Statement declared(*prepared_,
                       "SELECT name, type, length FROM folder_fields WHERE folder = ? AND "
                       "nrv_upper(name) = nrv_upper(?)");
    declared.Text(folder).Text(name);
    if (declared.Step()) {
      // Returns the name as it was declared, which is the column's name, whatever case the caller
      // used.
      return FieldDef{declared.Column(0), declared.Column(1).front(),
                      std::stoi(declared.Column(2))};
    }
  }
  return std::nullopt;
}

// Whether a record exists is decided here: Exists asks for a non-empty folder. The key is checked
// before it is bound, as Number would throw on other text; "007" passes and names record 7.
std::string RecordDatabase::FolderOf(const std::string& key) {
  if (db_ == nullptr || !IsRecordKey(key)) return {};
  Statement folder(*prepared_, "SELECT folder FROM record_folders WHERE orxkey = ?");
  folder.Number(key);
  return folder.Step() ? folder.Column(0) : std::string();
}

std::vector<std::string> RecordDatabase::Select(const std::string& folder,
                                                const std::string& condition) {
  if (db_ == nullptr) return {};
  // No folder means a search in every base folder.
  const std::vector<std::string> bases = folder.empty() ? BaseFolders() : BaseFoldersOf(folder);
  if (bases.empty()) throw RecordsRefused("Norvane knows no folder " + folder);
  WhereSql where;
  // The parser asks back for each field name and gets the declared column name. An unknown field
  // and a syntax error both reach the caller as RecordsRefused.
  try {
    if (!condition.empty()) {
      where = WhereToSql(ParseWhereClause(condition), [&](const std::string& name) {
        auto field = FieldOf(bases, name);
        if (!field) throw WhereSyntaxError("the folder has no field " + name);
        return field->name;
      });
    }
  } catch (const WhereSyntaxError& e) {
    throw RecordsRefused(e.what());
  }
  // The indexes are made before the flag below goes up, since the authorizer would refuse CREATE
  // INDEX while a search is being compiled.
  for (const std::string& column : where.upperColumns) EnsureIndex(kUpperFunction, column);
  for (const std::string& column : where.suffixColumns) EnsureIndex(kReversedUpperFunction, column);
  // ORXKEY is the primary key and needs no index of its own.
  for (const std::string& column : where.equalColumns)
    if (column != "ORXKEY") EnsureIndex(nullptr, column);
  const std::string sql = RecordSearchSql(bases.size(), where.text);

  // The search is compiled read-only: the condition may name only fields and our functions.
  std::unique_ptr<Statement> read;
  // Lowered again on both ways out; if it stayed up, the next write to be compiled would be
  // denied.
  searchBeingCompiled_ = true;
  try {
    read = std::make_unique<Statement>(*prepared_, sql);
  } catch (const std::runtime_error& e) {
    searchBeingCompiled_ = false;
    throw RecordsRefused(e.what());
  }
  searchBeingCompiled_ = false;
  // The folders are bound first and the values of the condition after them, in the order in which
  // the search text is put together.
  for (const std::string& base : bases) read->Text(base);
  for (const auto& p : where.parameters) p.isNumber ? read->Number(p.value) : read->Text(p.value);
  std::vector<std::string> keys;
  while (read->Step()) keys.push_back(read->Column(0));
  return keys;
}

// An unknown record, an unknown field and an empty value all read as an empty text;
// FieldDefinition tells an empty field from a missing one.
std::string RecordDatabase::Field(const std::string& key, const std::string& name) {
  const std::string folder = FolderOf(key);
  if (folder.empty()) return {};
  auto field = FieldOf({folder}, name);
  if (!field) return {};
  // A column name cannot be bound, so the declared name goes into the SQL text, not the caller's
  // spelling.
  Statement read(*prepared_,
                 "SELECT " + Quoted(field->name) + " FROM records WHERE \"ORXKEY\" = ?");
  read.Number(key);
  return read.Step() ? read.Column(0) : std::string();
}

FieldDef RecordDatabase::WritableField(const std::string& key, const std::string& name,
                                       const std::string& value) {
  const std::string folder = FolderOf(key);
  if (folder.empty()) throw RecordsRefused("Norvane has no record " + key);
  return FolderField(folder, name, value);
}

// Checks by folder and not by record, so CreateRecord can use it before the record exists.
FieldDef RecordDatabase::FolderField(const std::string& folder, const std::string& name,
                                     const std::string& value) {
  auto field = FieldOf({folder}, name);
  // The key cannot be written like a field: the folder, relation and bill of materials rows point
  // to it.
  if (!field || field->name == "ORXKEY") throw RecordsRefused("the record has no field " + name);
  if (!FitsFieldType(field->type, value)) {
    throw RecordsRefused(std::string("the value does not fit type ") + field->type + ": " + value);
  }
  return *field;
}

// Expects a field that FolderField or WritableField has approved for this value.
void RecordDatabase::Write(const std::string& key, const FieldDef& field,
                           const std::string& value) {
  WriteFaultPoint("field " + field.name, key);
  Statement write(*prepared_,
                  "UPDATE records SET " + Quoted(field.name) + " = ? WHERE \"ORXKEY\" = ?");
  if (field.type == 'N') {
    // An empty number is stored as NULL because Number cannot convert an empty text; Field reads
    // it back as empty.
    value.empty() ? write.Null() : write.Number(value);
  } else {
    write.Text(value);
  }
  // Bound last, as the key is the second question mark.
  write.Number(key).Step();
}

// A savepoint: a transaction of its own outside an answer, a part of the answer's inside one.
template <typename Writes>
void RecordDatabase::InTransaction(Writes&& writes) {
  Run(*prepared_, "SAVEPOINT writes");
  try {
    writes();
  } catch (...) {
    // ROLLBACK TO undoes the writes but leaves the savepoint open, so it has to be released as
    // well. Inside an answer, what was written before the savepoint stays.
    Run(*prepared_, "ROLLBACK TO writes");
    Run(*prepared_, "RELEASE writes");
    throw;
  }
  Run(*prepared_, "RELEASE writes");
}

void RecordDatabase::SetField(const std::vector<std::string>& keys, const std::string& name,
                              const std::string& value) {
  // Every key is checked before the first write, so one bad key leaves all the records as they
  // were. Each key has its own definition, since two folders may declare the same name with
  // different types.
  std::vector<FieldDef> fields;
  for (const std::string& key : keys) fields.push_back(WritableField(key, name, value));
  InTransaction([&] {
    for (std::size_t i = 0; i < keys.size(); ++i) Write(keys[i], fields[i], value);
  });
}

// Looks for the type inside the text, so "sldprtconfig" gives "SLDPRT". Any other type comes back
// whole in upper case.
std::string RecordDatabase::DocumentType(const std::string& key) {
  const std::string type = automation::UCase(Field(key, "FILE_TYPE"));
  for (const char* cad : {"SLDPRT", "SLDASM", "SLDDRW"}) {
    if (type.find(cad) != std::string::npos) return cad;
  }
  return type;
}

bool RecordDatabase::Exists(const std::string& key) { return !FolderOf(key).empty(); }

std::optional<FieldDef> RecordDatabase::FieldDefinition(const std::string& key,
                                                        const std::string& name) {
  const std::string folder = FolderOf(key);
  if (folder.empty()) return std::nullopt;
  return FieldOf({folder}, name);
}

// Tries each index once per connection; IF NOT EXISTS covers those left from an earlier run. For a
// plain column MATERIAL the index is plain_MATERIAL on records("MATERIAL"). With a function the
// index holds the function's result, which helps only queries that use the same expression.
void RecordDatabase::EnsureIndex(const char* function, const std::string& column) {
  const std::string name = (function ? std::string(function) : std::string("plain")) + "_" + column;
  if (!indexed_.insert(name).second) return;
  const std::string indexed =
      function ? std::string(function) + "(" + Quoted(column) + ")" : Quoted(column);
  Run(*prepared_, "CREATE INDEX IF NOT EXISTS " + Quoted(name) + " ON records(" + indexed + ")");
}

// Paths match without regard to case, and records whose FILE_TYPE matches %CONFIG are left out. If
// records 12 and 40 both have the path, the higher key, 40, is the answer.
std::string RecordDatabase::KeyFromPath(const std::string& path) {
  if (db_ == nullptr) return {};
  EnsureIndex(kUpperFunction, "DOCNAME0");
  Statement find(*prepared_,
                 "SELECT \"ORXKEY\" FROM records WHERE nrv_upper(\"DOCNAME0\") = "
                 "nrv_upper(?) AND NOT nrv_like(\"FILE_TYPE\", '%CONFIG') "
                 "ORDER BY \"ORXKEY\" DESC LIMIT 1");
  find.Text(path);
  return find.Step() ? find.Column(0) : std::string();
}

std::string RecordDatabase::CurrentRecord() {
  if (db_ == nullptr) return {};
  Statement current(*prepared_, "SELECT orxkey FROM current_record");
  return current.Step() ? current.Column(0) : std::string();
}

// A malformed or unknown key is ignored without an error and the current record stays as it was.
void RecordDatabase::SetCurrentRecord(const std::string& key) {
  if (db_ == nullptr || key.empty() || key.find_first_not_of("0123456789") != std::string::npos ||
      !Exists(key)) {
    return;
  }
  // Clearing the table first keeps it at one row, which CurrentRecord relies on when it reads just
  // the first.
  Run(*prepared_, "DELETE FROM current_record");
  Statement(*prepared_, "INSERT INTO current_record VALUES (?)").Number(key).Step();
}

// ------------------------------------------------------------ new records and their relations

std::vector<std::string> RecordDatabase::FieldNames(const std::string& key) {
  const std::string folder = FolderOf(key);
  if (folder.empty()) return {};
  std::vector<std::string> names;
  // The standard fields belong to every record, so they are listed whatever the folder declares.
  for (const FieldDef& f : StandardFields()) names.push_back(f.name);
  Statement declared(*prepared_, "SELECT name FROM folder_fields WHERE folder = ?");
  declared.Text(folder);
  while (declared.Step()) names.push_back(declared.Column(0));
  return names;
}

NorvaneRecords::FieldValues RecordDatabase::Fields(const std::string& key) {
  FieldValues fields;
  for (const std::string& name : FieldNames(key)) {
    std::string value = Field(key, name);
    // Empty fields are left out, so a name missing from the result may still be a field of the
    // record.
    if (!value.empty()) fields.emplace_back(name, std::move(value));
  }
  return fields;
}

// A folder that stands for several base folders has the field as soon as one of them declares it;
// an unknown folder has none.
bool RecordDatabase::HasField(const std::string& folder, const std::string& name) {
  const std::vector<std::string> bases = BaseFoldersOf(folder);
  return db_ != nullptr && !bases.empty() && FieldOf(bases, name).has_value();
}

std::string RecordDatabase::NewKey() {
  if (db_ == nullptr) throw RecordsRefused("Norvane's database is closed");
  // Keys 3 and 7 give 8, and an empty table gives 1. The key is not reserved: until a record is
  // created with it, the next call gives the same one, and the key of a deleted last record comes
  // up again.
  Statement next(*prepared_, "SELECT COALESCE(MAX(\"ORXKEY\"), 0) + 1 FROM records");
  next.Step();
  return next.Column(0);
}

void RecordDatabase::CreateRecord(const std::string& key, const std::string& folder,
                                  const FieldValues& fields) {
  if (db_ == nullptr) throw RecordsRefused("Norvane's database is closed");
  WriteFaultPoint("new record", key);
  // Only a base folder resolves to exactly itself. A folder that covers several is refused, and so
  // is an unknown one, whose list is empty.
  if (BaseFoldersOf(folder) != std::vector<std::string>{folder}) {
    throw RecordsRefused("records are made in a base folder, not in " + folder);
  }
  if (!IsRecordKey(key) || Exists(key)) throw RecordsRefused("no new record key: " + key);
  // Every field is checked before the transaction starts; defs[i] belongs to fields[i].
  std::vector<FieldDef> defs;
  for (const auto& [name, value] : fields) defs.push_back(FolderField(folder, name, value));
  InTransaction([&] {
    Statement(*prepared_, "INSERT INTO records (\"ORXKEY\") VALUES (?)").Number(key).Step();
    Statement(*prepared_, "INSERT INTO record_folders VALUES (?, ?)")
        .Number(key)
        .Text(folder)
        .Step();
    for (std::size_t i = 0; i < defs.size(); ++i) Write(key, defs[i], fields[i].second);
  });
}

// Adds one relation with quantity 1 and no configuration. Adding the same pair again makes a
// second row, and RelatedRecords then lists the child twice.
void RecordDatabase::AddRelation(const std::string& kind, const std::string& parent,
                                 const std::string& child) {
  if (db_ == nullptr) throw RecordsRefused("Norvane's database is closed");
  WriteFaultPoint("relation " + kind + " to " + child, parent);
  if (!Exists(parent) || !Exists(child)) {
    throw RecordsRefused("a relation needs two records: " + parent + ", " + child);
  }
  Statement(*prepared_,
            "INSERT INTO relations (kind, parent, child, quantity, configuration) "
            "VALUES (?, ?, ?, 1, '')")
      .Text(kind)
      .Number(parent)
      .Number(child)
      .Step();
}

std::vector<std::string> RecordDatabase::RelatedRecords(const std::string& kind,
                                                        const std::string& parent) {
  if (db_ == nullptr || !IsRecordKey(parent)) return {};
  // Ordered by id, so the children come in the order in which they were added.
  Statement related(*prepared_,
                    "SELECT child FROM relations WHERE kind = ? AND parent = ? ORDER BY id");
  related.Text(kind).Number(parent);
  std::vector<std::string> children;
  while (related.Step()) children.push_back(related.Column(0));
  return children;
}

// ------------------------------------------------------------ imports

namespace {

void RequireNumber(const std::string& value, const char* what) {
  // Empty is ruled out separately: a field may be stored as NULL, but a quantity is bound through
  // Number, which needs digits.
  if (value.empty() || !FitsFieldType('N', value)) {
    throw RecordsRefused(std::string(what) + " is no number: " + value);
  }
}

}  // namespace

void RecordDatabase::ReplaceBillOfMaterials(const std::string& key,
                                            const std::vector<BomLine>& lines) {
  if (!Exists(key)) throw RecordsRefused("Norvane has no record " + key);
  WriteFaultPoint("bill of materials", key);
  // The old lines go and the new ones come in one savepoint, so a failure keeps the old bill. An
  // empty list just removes it.
  InTransaction([&] {
    Statement(*prepared_, "DELETE FROM bom_lines WHERE orxkey = ?").Number(key).Step();
    for (std::size_t line = 0; line < lines.size(); ++line) {
      // Lines and positions are stored from 1: a line of two fields and a line of one become
      // (1,1), (1,2) and (2,1). A line without fields leaves no row and is missing when the bill
      // is read back.
      for (std::size_t position = 0; position < lines[line].size(); ++position) {
        Statement(*prepared_, "INSERT INTO bom_lines VALUES (?, ?, ?, ?, ?)")
            .Number(key)
            .Number(std::to_string(line + 1))
            .Number(std::to_string(position + 1))
            .Text(lines[line][position].first)
            .Text(lines[line][position].second)
            .Step();
      }
    }
  });
}

std::vector<BomLine> RecordDatabase::BillOfMaterials(const std::string& key) {
  if (!Exists(key)) return {};
  Statement read(*prepared_,
                 "SELECT line, field, value FROM bom_lines WHERE orxkey = ? "
                 "ORDER BY line, position");
  read.Number(key);
  std::vector<BomLine> lines;
  std::string lastLine;
  while (read.Step()) {
    // A new line starts where the line number changes: the rows 1, 1, 2 give a line of two fields
    // and a line of one.
    if (lines.empty() || read.Column(0) != lastLine) lines.emplace_back();
    lastLine = read.Column(0);
    lines.back().emplace_back(read.Column(1), read.Column(2));
  }
  return lines;
}

void RecordDatabase::ReplaceStructure(const std::string& parent,
                                      const std::vector<StructureChild>& children) {
  if (!Exists(parent)) throw RecordsRefused("Norvane has no record " + parent);
  WriteFaultPoint("structure", parent);
  // All children are checked before the old structure is deleted, so a bad one leaves it
  // untouched.
  for (const StructureChild& c : children) {
    if (!Exists(c.child)) throw RecordsRefused("Norvane has no record " + c.child);
    RequireNumber(c.quantity, "the quantity");
  }
  InTransaction([&] {
    // Only relations of the kind Structure are replaced; the parent's other relations stay.
    Statement(*prepared_, "DELETE FROM relations WHERE kind = 'Structure' AND parent = ?")
        .Number(parent)
        .Step();
    for (const StructureChild& c : children) {
      Statement(*prepared_,
                "INSERT INTO relations (kind, parent, child, quantity, configuration) "
                "VALUES ('Structure', ?, ?, ?, ?)")
          .Number(parent)
          .Number(c.child)
          .Number(c.quantity)
          .Text(c.configuration)
          .Step();
    }
  });
}

std::vector<StructureChild> RecordDatabase::Structure(const std::string& parent) {
  if (!Exists(parent)) return {};
  Statement read(*prepared_,
                 "SELECT child, quantity, configuration FROM relations "
                 "WHERE kind = 'Structure' AND parent = ? ORDER BY id");
  read.Number(parent);
  std::vector<StructureChild> children;
  while (read.Step()) children.push_back({read.Column(0), read.Column(1), read.Column(2)});
  return children;
}

// Takes the key and uses it at once, as NewKey does not reserve it.
std::string RecordDatabase::AddRecord(
    const std::string& folder, const std::vector<std::pair<std::string, std::string>>& fields) {
  const std::string key = NewKey();
  CreateRecord(key, folder, fields);
  return key;
}

void RecordDatabase::DeleteRecord(const std::string& key) {
  if (!Exists(key)) throw RecordsRefused("Norvane has no record " + key);
  WriteFaultPoint("deletion", key);
  InTransaction([&] {
    for (const char* sql :
         {"DELETE FROM records WHERE \"ORXKEY\" = ?", "DELETE FROM record_folders WHERE orxkey = ?",
          "DELETE FROM bom_lines WHERE orxkey = ?",
          "DELETE FROM current_record WHERE orxkey = ?"}) {
      // Each of these statements has the key as its single parameter, so one loop serves them all.
      Statement(*prepared_, sql).Number(key).Step();
    }
    // The record may stand on either side of a relation, so both are searched; a leftover row
    // would name a record that is gone.
    Statement(*prepared_, "DELETE FROM relations WHERE parent = ? OR child = ?")
        .Number(key)
        .Number(key)
        .Step();
  });
}

}  // namespace platform::norvane
