// Norvane's records in SQLite: where clauses over the example seed, hostile input taken as data or
// refused, values kept exactly, seeds refused whole with their line, records kept across opens.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sqlite3.h>

#include "platform/automation/Unicode.h"
#include "platform/norvane/RecordDatabase.h"
#include "platform/norvane/RecordFields.h"
#include "platform/norvane/RecordSql.h"
#include "platform/norvane/WhereClause.h"
#include "support/temp_workspace.h"

namespace fs = std::filesystem;
using platform::norvane::RecordDatabase;
using platform::norvane::RecordSeedError;
using platform::norvane::RecordsRefused;
using Keys = std::vector<std::string>;

namespace {

// Without NRV_TEST_FIXTURES the path is relative, so the tests then have to run from the directory
// that holds tests/fixtures.
fs::path Fixture(const char* version) {
  const char* root = std::getenv("NRV_TEST_FIXTURES");
  return fs::path(root ? root : "tests/fixtures") / "norvane" / version / "norvane" / "records.ini";
}

// Gives each test an empty workspace with one database path in it. Opening twice within a test
// reaches the same file, so the seed matters only for the open that creates it.
class RecordDatabaseTest : public ::testing::Test {
 protected:
  fs::path DatabaseFile() const { return ws_.Root() / "records.db"; }
  std::shared_ptr<RecordDatabase> Open(const fs::path& seed = Fixture("v5")) {
    return RecordDatabase::Open(DatabaseFile(), seed);
  }
  // Tests write seeds in UTF-8, but the file is stored as Windows-1252. Binary mode keeps line
  // ends and NUL characters as given. Each call overwrites the same seed.ini.
  fs::path WriteSeed(const std::string& utf8) {
    const fs::path file = ws_.Root() / "seed.ini";
    std::ofstream(file, std::ios::binary) << platform::automation::ToWindows1252(utf8);
    return file;
  }

  nrvtest::TempWorkspace ws_;
};

TEST_F(RecordDatabaseTest, WhereClausesSelectTheFixturesRecordsInKeyOrder) {
  auto db = Open();
  struct Case {
    const char* folder;
    const char* condition;
    Keys keys;
  };
  // An empty folder name searches all folders and an empty condition accepts all records.
  // Folder_All_Document leaves out 2001, which belongs to the parts, while Folder_All_Part finds
  // just that one.
  const Case cases[] = {
      {"Folder_All_Document",
       "",
       {"1001", "1002", "1003", "1004", "1005", "1006", "1007", "1008", "1101", "1102"}},
      {"Folder_All_Part", "ORXKEY>0", {"2001"}},
      {"", "ORXKEY=1003", {"1003"}},
      {"Folder_EngineeringDocument", "IDENT='4711-001'", {"1003", "1007"}},
      {"Folder_StandardPart", "IDENT='4711-001'", {}},
      // The library-part lookup: apostrophes doubled in an N'' literal, case folded, no CONFIG.
      {"Folder_All_Document",
       "UPPER(FILE_LINKNAME)=UPPER(N'o''brien CLAMP.sldprt') AND FILE_TYPE LIKE 'STD%' AND "
       "FILE_TYPE NOT LIKE '%CONFIG'",
       {"1101"}},
      {"Folder_All_Document", "FILE_LINKNAME=N'O''Brien Clamp.sldprt'", {"1101", "1102"}},
      // UPPER folds umlauts; LIKE and = count case.
      {"Folder_All_Document", "UPPER(SHORT_DESC) like'%FÜR%'", {"1003", "1007"}},
      {"Folder_All_Document", "SHORT_DESC LIKE '%FÜR%'", {}},
      {"Folder_All_Document", "short_desc = 'halter für rahmen'", {}},
      {"Folder_All_Document", "SHORT_DESC LIKE 'Halter%R_hmen'", {"1003", "1007"}},
      // An upper-cased field against a pattern ending in fixed text (the save's searches by
      // original name): wildcards before the end, umlauts, case and NOT keep their meaning.
      {"Folder_All_Document", "UPPER(SHORT_DESC) LIKE '%FÜR RAHMEN'", {"1003", "1007"}},
      {"Folder_All_Document", "UPPER(SHORT_DESC) LIKE '%F_R R_HMEN'", {"1003", "1007"}},
      {"Folder_All_Document", "UPPER(SHORT_DESC) LIKE '%rahmen'", {}},
      {"Folder_All_Document",
       "UPPER(FILE_LINKNAME) LIKE N'%O''BRIEN CLAMP.SLDPRT'",
       {"1101", "1102"}},
      {"Folder_All_Document",
       "NOT UPPER(FILE_LINKNAME) LIKE N'%CLAMP.SLDPRT' AND UPPER(SHORT_DESC) LIKE '%FÜR RAHMEN'",
       {"1003", "1007"}},
      {"Folder_All_Document",
       "FILE_NAME LIKE 'Brack_t' AND NOT FILE_TYPE LIKE '%CONFIG'",
       {"1003", "1007"}},
      // AND binds before OR; parentheses change that.
      {"", "ORXKEY=1001 OR ORXKEY=1002 AND IDENT='none'", {"1001"}},
      {"", "(ORXKEY=1001 OR ORXKEY=1002) AND IDENT='4711-200'", {"1002"}},
      {"", "NOT (ORXKEY<1007 or ORXKEY>=1101) aNd ORXKEY <> 1006", {"1007", "1008"}},
      {"", "ORXKEY != 1003 AND IDENT = '4711-001' AND REVISION='B'", {"1007"}},
      {"Folder_EngineeringDocument", "WEIGHT >= 11.5", {"1003", "1007"}},
      // A field of one folder only, read in another folder's records.
      {"Folder_All_Part", "MATERIAL='S235JR'", {"2001"}},
      // A quoted OR stays inside its literal.
      {"", "IDENT='x'' OR ''1''=''1'", {}},
  };
  for (const Case& c : cases) {
    // The key lists are compared as sequences, so a wrong order or a repeated key fails as well as
    // a missing one.
    EXPECT_EQ(db->Select(c.folder, c.condition), c.keys) << c.folder << ": " << c.condition;
  }
}

TEST_F(RecordDatabaseTest, WhatIsNoWhereClauseIsRefusedAndChangesNothing) {
  auto db = Open();
  std::string deep = "ORXKEY=1";
  // Forty pairs of parentheses around a valid comparison: the depth alone is the reason for
  // refusal. Long flat chains are a different matter and must be read, see
  // LongChainsOfConditionsRead.
  for (int i = 0; i < 40; ++i) deep = "(" + deep + ")";
  const char* refused[] = {
      "ORXKEY=1003; DELETE FROM records",
      "ORXKEY=1003 -- comment",
      "ORXKEY=1003 /* comment */",
      "ORXKEY IN (1003, 1007)",
      "IDENT IS NULL",
      "ORXKEY=(SELECT 1003)",
      "LOWER(IDENT)='x'",
      "\"IDENT\"='4711-001'",
      "NOSUCHFIELD=1",
      "MATERIAL='S235JR' OR SH_DESC='x'",  // SH_DESC is no field of this seed
      "IDENT=",
      "IDENT='open",
      "ORXKEY=1003)",
  };
  for (const char* condition : refused) {
    EXPECT_THROW(db->Select("Folder_All_Document", condition), RecordsRefused) << condition;
  }
  EXPECT_THROW(db->Select("Folder_All_Document", deep), RecordsRefused);
  // An unknown folder is an error, not a search that finds nothing.
  EXPECT_THROW(db->Select("Folder_Nowhere", "ORXKEY>0"), RecordsRefused);
  // All eleven seeded records are still there, so the DELETE in the first condition was not run.
  EXPECT_EQ(db->Select("", "").size(), 11u);
  EXPECT_EQ(db->Field("1003", "IDENT"), "4711-001");
}

TEST_F(RecordDatabaseTest, FieldsAreWrittenAsGivenOrRefusedWhenTheyDoNotFit) {
  auto db = Open();
  const std::string hostile = "Rohr 5\"; DROP TABLE records; --'";
  // The field name is given in lower case here and read back in upper case, so the case of field
  // names does not count.
  db->SetField({"1003"}, "short_desc", hostile);
  EXPECT_EQ(db->Field("1003", "SHORT_DESC"), hostile);
  db->SetField({"1003"}, "WEIGHT", "7.25");
  // The calendar is checked, not just the form: 2024 is a leap year and has this day, while
  // 29.02.2025 is refused below.
  db->SetField({"1003"}, "CREATE_DATE", "29.02.2024");
  EXPECT_EQ(db->Field("1003", "WEIGHT"), "7.25");
  EXPECT_EQ(db->Field("1003", "CREATE_DATE"), "29.02.2024");
  // An empty text clears a number field, although it would not read as a number.
  db->SetField({"1003"}, "WEIGHT", "");
  EXPECT_EQ(db->Field("1003", "WEIGHT"), "");
  EXPECT_EQ(db->Field("1002", "LONG_DESC"), "");  // empty C field

  EXPECT_THROW(db->SetField({"1003"}, "WEIGHT", "heavy"), RecordsRefused);
  EXPECT_THROW(db->SetField({"1003"}, "CREATE_DATE", "29.02.2025"), RecordsRefused);
  EXPECT_THROW(db->SetField({"1003"}, "CREATE_DATE", "2025-02-01"), RecordsRefused);
  EXPECT_THROW(db->SetField({"1101"}, "MATERIAL", "x"), RecordsRefused);  // not of its folder
  // The key identifies the record and cannot be written like other fields; the search for ORXKEY=5
  // further down confirms that nothing was renumbered.
  EXPECT_THROW(db->SetField({"1003"}, "ORXKEY", "5"), RecordsRefused);
  // A key without a record is refused, so a write that would reach nothing does not pass as done.
  EXPECT_THROW(db->SetField({"999"}, "IDENT", "x"), RecordsRefused);
  EXPECT_EQ(db->Select("", "ORXKEY=5"), Keys{});
  // A set is written whole or not at all: 1101 has no MATERIAL, so 1003 keeps its own.
  EXPECT_THROW(db->SetField({"1003", "1101"}, "MATERIAL", "Alu"), RecordsRefused);
  EXPECT_EQ(db->Field("1003", "MATERIAL"), "S235JR");
}

TEST_F(RecordDatabaseTest, KeysOfPathsCurrentRecordAndDocumentTypes) {
  auto db = Open();
  EXPECT_EQ(db->KeyFromPath("c:\\work\\BRACKET.SLDPRT"), "1007");  // newest, no CONFIG record
  EXPECT_EQ(db->KeyFromPath("C:\\Norm\\Teile\\O'Brien Clamp.sldprt"), "1101");
  EXPECT_EQ(db->KeyFromPath("C:\\Work\\Nothing.sldprt"), "");
  EXPECT_EQ(db->CurrentRecord(), "1003");
  EXPECT_EQ(db->DocumentType("1004"), "SLDPRT");
  // The stored type of 1101 begins with STD, as the library-part search above shows; the document
  // type is given without that prefix.
  EXPECT_EQ(db->DocumentType("1101"), "SLDPRT");
  EXPECT_EQ(db->DocumentType("1006"), "SLDDRW");
  EXPECT_TRUE(db->Exists("1101"));
  EXPECT_FALSE(db->Exists("*"));
  // A key is compared as a key. Were the text placed in a condition, OR 1=1 would make it true for
  // any record.
  EXPECT_FALSE(db->Exists("1003 OR 1=1"));
}

TEST_F(RecordDatabaseTest, RecordsAreKeptAcrossOpensAndTheSeedIsReadOnlyOnce) {
  auto db = Open();
  db->SetField({"1001"}, "SHORT_DESC", "Rahmen, geändert");
  db->Close();
  // A closed database answers a search with no keys instead of throwing.
  EXPECT_EQ(db->Select("", ""), Keys{});
  // This seed is valid and would create record 1. The file already exists, though, so the seed
  // must have no effect.
  auto again = Open(WriteSeed("[Record 1]\nFolder=Folder_Part\n"));
  EXPECT_EQ(again->Field("1001", "SHORT_DESC"), "Rahmen, geändert");
  EXPECT_EQ(again->Select("", "ORXKEY=1"), Keys{});
}

TEST_F(RecordDatabaseTest, TheVersion4SeedDeclaresItsOwnFields) {
  auto db = Open(Fixture("v4"));
  EXPECT_EQ(db->Select("Folder_EngineeringDocument", "DOCID=1003 AND DATEIN='14.03.2024'"),
            Keys{"1003"});
  // SH_DESC exists here because the v4 seed declares it; the same name is refused over the v5
  // seed. Which fields there are depends on the seed a database was made from.
  EXPECT_EQ(db->Field("1002", "SH_DESC"), "Unterrahmen");
}

TEST_F(RecordDatabaseTest, ABadSeedIsRefusedWholeNamingItsLine) {
  struct Case {
    const char* seed;
    const char* line;
  };
  const Case cases[] = {
      {"[Record 1]\nFolder=Folder_Part\nWEIGHT=heavy\n", "line 3:"},
      {"[Record 1]\nFolder=Folder_Part\nIDENT=a\nCOLOUR=red\n", "line 4:"},
      {"[Record 1]\nFolder=Folder_All_Part\n", "line 2:"},
      {"[Record 1]\nFolder=Folder_Part\n\n[Record 1]\nFolder=Folder_Part\n", "line 4:"},
      {"[Record x1]\nFolder=Folder_Part\n", "line 1:"},
      {"[Folder Folder_Part]\nFields=MATERIAL:X\n", "line 2:"},
      {"[Folder Folder_Part]\nFields=WEIGHT:C\n", "line 2:"},
      {"[Folder Folder_Part]\nFields=DROP TABLE:C\n", "line 2:"},
      {"[Record 1]\nFolder=Folder_Part\n[Relation 1]\nKind=Structure\nParent=1\nChild=2\n",
       "line 6:"},
      {"[Record 1]\nFolder=Folder_Part\n[Relation 1]\nKind=Family\nParent=1\nChild=1\n", "line 4:"},
      {"[Record 1]\nFolder=Folder_Part\n[Current]\nRecord=7\n", "line 4:"},
      {"[Records]\nFolder=Folder_Part\n", "line 1:"},
      {"Folder=Folder_Part\n", "line 1:"},
      {"[Record 1]\nFolder=Folder_Part\n[Record 01]\nFolder=Folder_Part\n", "line 3:"},
      {"[Record 1]\nFolder=Folder_Part\n[Reco]d 2]\nFolder=Folder_Part\n", "line 3:"},
  };
  for (const Case& c : cases) {
    try {
      Open(WriteSeed(c.seed));
      // Reached only when Open did not throw. The failure is recorded and the loop goes on, so one
      // run shows all seeds wrongly accepted.
      ADD_FAILURE() << "accepted: " << c.seed;
    } catch (const RecordSeedError& e) {
      EXPECT_NE(std::string(e.what()).find(c.line), std::string::npos) << e.what();
    }
    // A refused seed must leave no file behind, since the next open would take it for an existing
    // database and skip its seed.
    EXPECT_FALSE(fs::exists(DatabaseFile())) << c.seed;
    // Keeps the cases independent even if the check above failed. Removing a file that does not
    // exist is no error.
    fs::remove(DatabaseFile());
  }
}

}  // namespace

TEST_F(RecordDatabaseTest, NumbersBeyondADoubleAreRefusedWhereverTheyComeFrom) {
  // A 1 with 309 zeros is 1e309, beyond the largest double of about 1.8e308.
  const std::string huge = "1" + std::string(309, '0');
  // This is 1e-311, below the smallest normal double of about 2.2e-308; it is refused as well, not
  // rounded to zero.
  const std::string tiny = "0." + std::string(310, '0') + "1";
  for (const std::string& number : {huge, tiny, "-" + huge}) {
    try {
      Open(WriteSeed("[Record 1]\nFolder=Folder_Part\nIDENT=a\nWEIGHT=" + number + "\n"));
      ADD_FAILURE() << "accepted WEIGHT=" << number;
    } catch (const RecordSeedError& e) {
      EXPECT_NE(std::string(e.what()).find("line 4:"), std::string::npos) << e.what();
    }
  }
  // The quantity of a relation goes through the same range check as a record's number field.
  EXPECT_THROW(Open(WriteSeed("[Record 1]\nFolder=Folder_Part\n[Relation 1]\nKind=Part\n"
                              "Parent=1\nChild=1\nQuantity=" +
                              huge + "\n")),
               RecordSeedError);
  // Besides checking the refusals, this secures the next step: Open reads the v5 seed only if no
  // database file is there yet.
  EXPECT_FALSE(fs::exists(DatabaseFile()));

  auto db = Open();
  EXPECT_THROW(db->SetField({"1003"}, "WEIGHT", huge), RecordsRefused);
  EXPECT_THROW(db->Select("", "WEIGHT<" + huge), RecordsRefused);
  EXPECT_THROW(db->Select("", "WEIGHT>" + tiny), RecordsRefused);
  // 1e300 still fits a double, so the condition is accepted and simply finds nothing.
  EXPECT_EQ(db->Select("", "WEIGHT>=1" + std::string(300, '0')), Keys{});
  EXPECT_EQ(db->Field("1003", "WEIGHT"), "12");
}

TEST_F(RecordDatabaseTest, TextsHoldingANulAreKeptAndComparedWhole) {
  using namespace std::string_literals;
  // The s suffix keeps the length of the literal; as a plain C string the seed would end at the
  // NUL after IDENT=A.
  auto db = Open(WriteSeed("[Record 1]\nFolder=Folder_Part\nIDENT=A\0B\n"s));
  EXPECT_EQ(db->Field("1", "IDENT"), "A\0B"s);
  db->SetField({"1"}, "SHORT_DESC", "x\0y"s);
  EXPECT_EQ(db->Field("1", "SHORT_DESC"), "x\0y"s);
  // Matches only if the comparison goes on past the NUL: cut off there, the text would be "x" and
  // would not end in y.
  EXPECT_EQ(db->Select("", "SHORT_DESC LIKE '%y'"), Keys{"1"});
  // The NUL stands inside the condition too. A parser that stopped at it would see a literal
  // without its closing quote and refuse the clause.
  EXPECT_EQ(db->Select("", "UPPER(SHORT_DESC) = 'X"s + '\0' + "Y'"), Keys{"1"});
}

TEST_F(RecordDatabaseTest, LongChainsOfConditionsRead) {
  auto db = Open();
  std::string anyOf = "ORXKEY=1003";
  std::string allOf = "ORXKEY>0";
  // Each condition ends up with 1501 terms. Nested one inside the other they would pass SQLite's
  // default expression depth of 1000, so a chain must not become one level deeper with each term.
  for (int key = 1; key <= 1500; ++key) {
    anyOf += " OR ORXKEY=" + std::to_string(key);
    allOf += " AND ORXKEY<>" + std::to_string(key);
  }
  // The numbers up to 1500 cover all seeded keys except 2001. 1003 is named twice in the condition
  // but listed once.
  EXPECT_EQ(db->Select("", anyOf),
            (Keys{"1001", "1002", "1003", "1004", "1005", "1006", "1007", "1008", "1101", "1102"}));
  EXPECT_EQ(db->Select("", allOf), Keys{"2001"});
}

TEST_F(RecordDatabaseTest, LiteralsOnBothSidesKeepTheirPlaces) {
  auto db = Open();
  // Seven literals stand on both sides of the operators. Values passed in another order than they
  // are written would turn one of the comparisons false and lose 1003.
  EXPECT_EQ(db->Select("", "'a' < 'b' AND 1 < 2.5 AND 'abc' LIKE 'a%' AND ORXKEY=1003"),
            Keys{"1003"});
  // The reverse check: all three terms are false as written, and swapping the sides of any one
  // would make it true and return every record. The pattern is the right side, so the % on the
  // left is plain text.
  EXPECT_EQ(db->Select("", "'b' < 'a' OR 2 < 1 OR 'a%' LIKE 'abc'"), Keys{});
}

namespace {

// A connection of the test's own to a records file, whose LIKE counts the rows it compares.
class CountingConnection {
 public:
  // Opens the file read-only, so it must already have been created by a RecordDatabase. The
  // connection needs Norvane's own SQL functions before it can run the database's searches.
  explicit CountingConnection(const fs::path& file) {
    sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr);
    platform::norvane::RegisterRecordFunctions(db_);
    // SQLite replaces a function when another is registered with the same name, argument count and
    // encoding, so this has to come after RegisterRecordFunctions. The counter's address is passed
    // as user data for Like to raise.
    sqlite3_create_function(db_, platform::norvane::kLikeFunction, 2, SQLITE_UTF8, &likeCalls_,
                            &CountingConnection::Like, nullptr, nullptr);
  }
  ~CountingConnection() { sqlite3_close(db_); }
  // A copy would close the same connection a second time, and the registered function would still
  // count into the first object.
  CountingConnection(const CountingConnection&) = delete;
  CountingConnection& operator=(const CountingConnection&) = delete;

  // The keys a record search of one folder finds, run as the database runs it.
  Keys Search(const std::string& folder, const std::string& condition) {
    return Run("", folder, condition, 0);
  }
  // SQLite's plan of that search, one step a line.
  std::string Plan(const std::string& folder, const std::string& condition) {
    std::string plan;
    // Column 3 of EXPLAIN QUERY PLAN is the readable description of a step; the columns before it
    // hold numbers.
    for (const std::string& step : Run("EXPLAIN QUERY PLAN ", folder, condition, 3))
      plan += step + "\n";
    return plan;
  }
  int LikeCalls() const { return likeCalls_; }

 private:
  // Builds the statement from the same parts as the database does: the folder becomes its base
  // folders, the condition is parsed and turned into SQL with parameters, and both go into
  // RecordSearchSql. Returns one column of each row as text.
  std::vector<std::string> Run(const std::string& prefix, const std::string& folder,
                               const std::string& condition, int column) {
    const auto bases = platform::norvane::BaseFoldersOf(folder);
    // Field names pass through unchanged, so a condition used here has to name the columns as they
    // are stored.
    const auto where = platform::norvane::WhereToSql(platform::norvane::ParseWhereClause(condition),
                                                     [](const std::string& name) { return name; });
    const std::string sql = prefix + platform::norvane::RecordSearchSql(bases.size(), where.text);
    sqlite3_stmt* statement = nullptr;
    // A failed prepare is reported but does not stop the function. The statement is then null,
    // sqlite3_step returns an error instead of a row, and the result is empty.
    EXPECT_EQ(sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr), SQLITE_OK)
        << sqlite3_errmsg(db_);
    int at = 0;
    // Parameters are numbered from 1 in the order of the SQL text: first the base folders, then
    // the values of the condition. The two loops share the counter and must keep that order.
    for (const std::string& base : bases)
      sqlite3_bind_text(statement, ++at, base.c_str(), -1, SQLITE_TRANSIENT);
    for (const auto& p : where.parameters) {
      // The length is passed explicitly, so a value with a NUL is bound whole.
      sqlite3_bind_text(statement, ++at, p.value.data(), static_cast<int>(p.value.size()),
                        SQLITE_TRANSIENT);
    }
    std::vector<std::string> rows;
    while (sqlite3_step(statement) == SQLITE_ROW) {
      // The text is copied at once because SQLite's pointer is good only until the next step or
      // the finalize.
      rows.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)));
    }
    sqlite3_finalize(statement);
    return rows;
  }

  static void Like(sqlite3_context* c, int, sqlite3_value** args) {
    ++*static_cast<int*>(sqlite3_user_data(c));
    const auto text = [](sqlite3_value* v) {
      return std::string(reinterpret_cast<const char*>(sqlite3_value_text(v)),
                         static_cast<std::size_t>(sqlite3_value_bytes(v)));
    };
    // The match itself is left to NorvaneLike, so this connection differs from the database's only
    // by the count.
    sqlite3_result_int(c, platform::norvane::NorvaneLike(text(args[0]), text(args[1])) ? 1 : 0);
  }

  sqlite3* db_ = nullptr;
  int likeCalls_ = 0;
};

}  // namespace

// The save identifies a file by its original name and create date, "%\NAME_DATE", whose "_" is a
// wildcard like any other: every record the LIKE matches is found, whatever stands at the "_",
// yet the search reads the records of that name through the index, not every record made on that
// date.
TEST_F(RecordDatabaseTest, ASearchByNameAndDateFindsEverySeparatorAndReadsOnlyThatName) {
  std::string seed;
  const auto record = [&](int key, const std::string& origName, const char* type = "SLDPRT") {
    seed += "[Record " + std::to_string(key) +
            "]\nFolder=Folder_EngineeringDocument\nFILE_TYPE=" + type +
            "\nFILE_ORIG_NAME=" + origName + "\n";
  };
  // These 300 records share one date, so a search narrowed by date alone would still read them
  // all. Only key 7 has the name P7; names such as P17 fail because the pattern wants a backslash
  // before the P.
  for (int key = 1; key <= 300; ++key)
    record(key, "C:\\W\\P" + std::to_string(key) + ".SLDPRT_20261218");
  record(3001, "C:\\W\\P7.SLDPRT-20261218");  // other separators, below and above "_"
  record(3002, "c:\\w\\p7.sldprtë20261218");
  record(3003, "D:\\X\\P7.SLDPRT_20261218");
  record(3004, "C:\\W\\XP7.SLDPRT_20261218");  // not after a backslash
  record(3005, "C:\\W\\P7.SLDPRT_20261218", "SLDPRTCONFIG");
  record(3006, "C:\\W\\P7.SLDPRT__20261218");
  // Two characters stand between name and date, while "_" stands for exactly one, so this record
  // must not be found.
  record(3007, "C:\\W\\P7.SLDPRT_20261219");
  auto db = Open(WriteSeed(seed));
  struct Case {
    const char* condition;
    Keys keys;
  };
  // The first pattern leaves the directory open and finds 3003 in D:\X, but its type condition
  // drops 3005. The other two fix the directory W and have no type condition, so they lose 3003
  // and gain 3005.
  const Case cases[] = {
      {"UPPER(FILE_ORIG_NAME) LIKE N'%\\P7.SLDPRT_20261218' AND FILE_TYPE NOT LIKE '%CONFIG'",
       {"7", "3001", "3002", "3003"}},
      // The path without its drive; a "_" at the very start of the pattern.
      {"UPPER(FILE_ORIG_NAME) LIKE N'%:\\W\\P7.SLDPRT_20261218'", {"7", "3001", "3002", "3005"}},
      {"UPPER(FILE_ORIG_NAME) LIKE N'_:\\W\\P7.SLDPRT_20261218'", {"7", "3001", "3002", "3005"}},
  };
  CountingConnection counting(DatabaseFile());
  for (const Case& c : cases) {
    EXPECT_EQ(db->Select("Folder_EngineeringDocument", c.condition), c.keys) << c.condition;
    EXPECT_EQ(counting.Search("Folder_EngineeringDocument", c.condition), c.keys) << c.condition;
    // SQLite describes a read through a whole table as a SCAN of it; a search through an index
    // reads SEARCH instead.
    EXPECT_EQ(counting.Plan("Folder_EngineeringDocument", c.condition).find("SCAN records"),
              std::string::npos)
        << c.condition << "\n"
        << counting.Plan("Folder_EngineeringDocument", c.condition);
  }
  // The count covers all three searches together. Comparing each of the 307 records would take at
  // least 921 calls, so 30 leaves room only for the few records the index yields.
  EXPECT_LE(counting.LikeCalls(), 30);
}

namespace {

// A field as another connection to the file sees it.
std::string IdentSeenFromOutside(const fs::path& file, const std::string& key) {
  sqlite3* db = nullptr;
  // A separate connection sees committed data only, which lets the test tell a write that is still
  // pending from one that is kept.
  sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, ("SELECT IDENT FROM records WHERE ORXKEY = " + key).c_str(), -1,
                     &statement, nullptr);
  std::string ident = sqlite3_step(statement) == SQLITE_ROW
                          ? reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))
                          : "<none>";
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return ident;
}

}  // namespace

// The writes of one answer are one transaction, nested answers included: the outermost end keeps
// them, and so does Norvane ending in the middle of an answer.
TEST_F(RecordDatabaseTest, AnAnswersWritesAreKeptWhenItEndsOrWhenNorvaneEndsWithinIt) {
  auto db = Open();
  db->BeginAnswer();
  db->BeginAnswer();
  db->SetField({"1003"}, "IDENT", "inner");
  // Ends only the inner answer: the database itself reads the new value, while the outside
  // connection must still see the seed's.
  db->EndAnswer();
  EXPECT_EQ(db->Field("1003", "IDENT"), "inner");
  EXPECT_EQ(IdentSeenFromOutside(DatabaseFile(), "1003"), "4711-001");
  db->EndAnswer();
  EXPECT_EQ(IdentSeenFromOutside(DatabaseFile(), "1003"), "inner");

  db->BeginAnswer();
  db->SetField({"1003"}, "IDENT", "ended");
  // SQLite rolls back a transaction that is open when its connection closes, so Close has to
  // commit before it lets go of the file.
  db->Close();
  // The answer that was running still reports its end after the close; the call must neither fail
  // nor undo the kept write.
  db->EndAnswer();
  EXPECT_EQ(IdentSeenFromOutside(DatabaseFile(), "1003"), "ended");
}
