// Field definitions of Norvane's folders: types and lengths from the seed and the defaults, read
// through a record of the folder; lengths that a seed cannot give; numbers with a sign or a point
// in where clauses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/norvane/RecordDatabase.h"
#include "support/temp_workspace.h"

namespace {

namespace fs = std::filesystem;
using platform::norvane::RecordDatabase;
using platform::norvane::RecordSeedError;

class FieldDefinitionsTest : public ::testing::Test {
 protected:
  std::shared_ptr<RecordDatabase> Open(const std::string& seed) {
    const fs::path file = ws_.Root() / "seed.ini";
    std::ofstream(file, std::ios::binary | std::ios::trunc) << seed;
    fs::remove(ws_.Root() / "records.db");
    return RecordDatabase::Open(ws_.Root() / "records.db", file);
  }
  // "TYPE:LENGTH" of a field in the folder of the record; "-" for none.
  static std::string Definition(RecordDatabase& db, const std::string& key,
                                const std::string& field) {
    const auto def = db.FieldDefinition(key, field);
    return def ? std::string(1, def->type) + ":" + std::to_string(def->length) : "-";
  }

  nrvtest::TempWorkspace ws_;
};

TEST_F(FieldDefinitionsTest, TypesAndLengthsOfTheRecordsFolder) {
  auto db = Open(
      "[Folder Folder_Part]\nFields=PARTNO:C:12, CODE:N:6, DUE:D, MATERIAL:C\n"
      "[Record 1]\nFolder=Folder_Part\n[Record 2]\nFolder=Folder_StandardPart\n");
  EXPECT_EQ(Definition(*db, "1", "partno"), "C:12");
  EXPECT_EQ(Definition(*db, "1", "CODE"), "N:6");
  EXPECT_EQ(Definition(*db, "1", "DUE"), "D:10");
  EXPECT_EQ(Definition(*db, "1", "MATERIAL"), "C:80");
  EXPECT_EQ(Definition(*db, "1", "IDENT"), "C:80");
  EXPECT_EQ(Definition(*db, "1", "FKORXKEY"), "N:20");
  EXPECT_EQ(Definition(*db, "2", "PARTNO"), "-");  // declared for another folder
  EXPECT_EQ(Definition(*db, "3", "IDENT"), "-");   // no such record
}

TEST_F(FieldDefinitionsTest, LengthsMustBeSmallPositiveNumbers) {
  for (const char* fields :
       {"PARTNO:C:0", "PARTNO:C:x", "PARTNO:C:-5", "PARTNO:C:99999", "PARTNO:C:"}) {
    SCOPED_TRACE(fields);
    EXPECT_THROW(Open(std::string("[Folder Folder_Part]\nFields=") + fields + "\n"),
                 RecordSeedError);
  }
}

TEST_F(FieldDefinitionsTest, NumbersInWhereClausesMayCarryASignOrAPoint) {
  auto db = Open(
      "[Folder Folder_Part]\nFields=CODE:N:6\n"
      "[Record 1]\nFolder=Folder_Part\nCODE=12\n[Record 2]\nFolder=Folder_Part\nCODE=0.5\n");
  using Keys = std::vector<std::string>;
  EXPECT_EQ(db->Select("Folder_Part", "CODE=+12"), Keys{"1"});
  EXPECT_EQ(db->Select("Folder_Part", "CODE=12."), Keys{"1"});
  EXPECT_EQ(db->Select("Folder_Part", "CODE=.5"), Keys{"2"});
  EXPECT_EQ(db->Select("Folder_Part", "CODE>-.5 AND CODE<1"), Keys{"2"});
}

}  // namespace
