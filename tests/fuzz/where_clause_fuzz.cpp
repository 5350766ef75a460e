// Norvane's where clauses: a clause is refused (unreadable, or naming a field the folder lacks)
// or runs as a read over a small seeded database, selecting records of the folder in key order;
// either way every table keeps its rows as they were (a read may add an index to serve the next
// read faster, so the file's bytes may change, never its contents).
#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sqlite3.h>

#include "fuzz/FuzzInput.h"
#include "fuzz/ScratchFolder.h"
#include "platform/norvane/RecordDatabase.h"
#include "platform/norvane/WhereClause.h"

namespace fs = std::filesystem;
namespace norvane = platform::norvane;

namespace {

// Every field type, empty fields, an apostrophe, wildcards and quotes in values, Latin-1 letters.
constexpr const char* kSeed = R"([Folder Folder_EngineeringDocument]
Fields=MATERIAL:C, DATEIN:D

[Folder Folder_Part]
Fields=MATERIAL:C, THICKNESS:N

[Record 1001]
Folder=Folder_EngineeringDocument
FILE_TYPE=SLDPRTFAM
IDENT=4711-001
REVISION=A
SHORT_DESC=Halter für Rahmen
DOCNAME0=C:\Work\Bracket.sldprt
WEIGHT=12
MATERIAL=S235JR
CREATE_DATE=03.02.2025
DATEIN=14.03.2024

[Record 1002]
Folder=Folder_EngineeringDocument
FILE_TYPE=SLDPRTCONFIG
IDENT=4711-001-A
FKORXKEY=1001
CONFIG_NAME=Long
WEIGHT=-0.5

[Record 1101]
Folder=Folder_StandardPart
FILE_TYPE=STDSLDPRT
FILE_LINKNAME=O'Brien Clamp.sldprt
SHORT_DESC=Schelle 50% "breit"; _x_

[Record 2001]
Folder=Folder_Part
IDENT=T-100
MATERIAL=ÄÖÜ ß é
THICKNESS=2.5

[Relation 1]
Kind=Part
Parent=2001
Child=1001

[Current]
Record=1001
)";

// A folder's position here is also the index of its unfiltered keys in SeededDatabase::records, so
// the seeding loop and the fuzz loop both walk this one array.
constexpr std::array<const char*, 3> kFolders = {"", "Folder_All_Part",
                                                 "Folder_EngineeringDocument"};

// Every row of every table, in the tables' and rows' stored order, as one text.
std::string TableContents(const fs::path& file) {
  // A failed open can still leave a handle to be closed, and sqlite3_close takes a null one as
  // well. The failure comes back as text, so callers compare strings in either case.
  sqlite3* db = nullptr;
  std::string contents;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return "cannot open";
  }
  std::vector<std::string> tables;
  sqlite3_stmt* statement = nullptr;
  // Asking for type 'table' leaves indexes out, so an index that a read adds does not change the
  // text. The order by name keeps the text independent of the order in which tables were created.
  sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", -1,
                     &statement, nullptr);
  while (sqlite3_step(statement) == SQLITE_ROW) {
    tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
  }
  sqlite3_finalize(statement);
  for (const std::string& table : tables) {
    contents += "[" + table + "]\n";
    const std::string query = "SELECT * FROM \"" + table + "\" ORDER BY rowid";
    sqlite3_prepare_v2(db, query.c_str(), -1, &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW) {
      for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        // SQLite answers a null pointer for NULL. Writing "<null>" keeps such a value apart from
        // an empty text, so a change from one to the other shows up in the comparison.
        const auto* text = sqlite3_column_text(statement, column);
        contents += text ? reinterpret_cast<const char*>(text) : "<null>";
        contents += '\t';
      }
      contents += '\n';
    }
    // Each statement is finalized before the next prepare reuses the variable; sqlite3_close would
    // refuse to close a connection that still has open statements.
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
  return contents;
}

// Shorter keys come first and equal lengths compare as text, which is numeric order for numbers
// without leading zeros: "999" stands before "1001", where plain text order would put "1001"
// first.
bool KeyOrder(const std::string& a, const std::string& b) {
  return a.size() != b.size() ? a.size() < b.size() : a < b;
}

struct SeededDatabase {
  // The order counts. The temporary stream is closed at the end of its statement, so the seed file
  // is complete before Open reads it, and the contents are taken before the first Select, so that
  // even the unfiltered reads below are covered by the later comparison.
  SeededDatabase() {
    std::ofstream(seedFile, std::ios::binary) << platform::automation::ToWindows1252(kSeed);
    db = norvane::RecordDatabase::Open(databaseFile, seedFile);
    contents = TableContents(databaseFile);
    for (std::size_t i = 0; i < kFolders.size(); ++i) records[i] = db->Select(kFolders[i], "");
  }

  // Whether every field the clause names is one of the folder's.
  bool Knows(const std::string& folder, const norvane::WhereNode& node) const {
    // One base folder with the field is enough, since a folder may stand for several bases that do
    // not share all fields.
    if (node.kind == norvane::WhereNode::Kind::Field) {
      const auto bases = folder.empty() ? norvane::BaseFolders() : norvane::BaseFoldersOf(folder);
      return std::any_of(bases.begin(), bases.end(), [&](const std::string& base) {
        return seed.FieldOf(base, node.value).has_value();
      });
    }
    // Other nodes are only as good as their children; a node without children names no field and
    // passes.
    return std::all_of(node.children.begin(), node.children.end(),
                       [&](const norvane::WhereNode& child) { return Knows(folder, child); });
  }

  // Members are initialised in this order before the constructor body runs: both paths are built
  // from folder, so it has to stay first.
  nrvfuzz::ScratchFolder folder{"nrv-where"};
  fs::path seedFile = folder.Path() / "records.ini";
  fs::path databaseFile = folder.Path() / "records.db";
  norvane::RecordSeed seed = norvane::ParseRecordSeed(kSeed);
  std::shared_ptr<norvane::RecordDatabase> db;
  std::string contents;
  std::array<std::vector<std::string>, kFolders.size()> records;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Built at the first input and shared by all later ones in the process. Indexes added by earlier
  // reads therefore stay, while the rows must still equal the contents taken at the start.
  static const SeededDatabase seeded;
  const std::string clause(nrvfuzz::Bytes(data, size));
  // Stays empty both for an empty clause and for a syntax error; the test of clause.empty() below
  // tells the two apart.
  std::optional<norvane::WhereNode> tree;
  try {
    if (!clause.empty()) tree = norvane::ParseWhereClause(clause);
  } catch (const norvane::WhereSyntaxError&) {
  }
  for (std::size_t i = 0; i < kFolders.size(); ++i) {
    const bool readable = clause.empty() || (tree && seeded.Knows(kFolders[i], *tree));
    std::vector<std::string> keys;
    // Only the refusal is caught. Any other exception leaves the function and ends the run as a
    // failure.
    try {
      keys = seeded.db->Select(kFolders[i], clause);
    } catch (const norvane::RecordsRefused& e) {
      if (readable) {
        nrvfuzz::Broken(std::string("a readable clause was refused: ") + e.what(), clause);
      }
      continue;
    }
    if (!readable) nrvfuzz::Broken("a clause Norvane cannot read was run", clause);
    const auto& all = seeded.records[i];
    // The sort check comes first because std::includes needs sorted ranges. It accepts equal
    // neighbours, so adjacent_find looks for a key selected twice: 1001, 1001, 1002 is sorted but
    // fails there.
    if (!std::is_sorted(keys.begin(), keys.end(), KeyOrder) ||
        std::adjacent_find(keys.begin(), keys.end()) != keys.end() ||
        !std::includes(all.begin(), all.end(), keys.begin(), keys.end(), KeyOrder)) {
      nrvfuzz::Broken("a read selected records beyond its folder or out of key order", clause);
    }
  }
  if (TableContents(seeded.databaseFile) != seeded.contents) {
    nrvfuzz::Broken("a read changed the database", clause);
  }
  return 0;
}
