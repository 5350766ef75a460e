// The simulated Norvane's import functions over the example records: calls out of their order
// change nothing, texts it cannot read are refused, and what it stores is kept across opens.
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "platform/norvane/NorvaneInterpreter.h"
#include "platform/norvane/RecordDatabase.h"
#include "support/error_of.h"
#include "support/temp_workspace.h"

namespace {

namespace fs = std::filesystem;
using platform::norvane::BomLine;
using platform::norvane::kNorvaneRefused;
using platform::norvane::kNorvaneSyntaxError;
using platform::norvane::NorvaneInterpreter;
using platform::norvane::ParseNorvaneSettings;
using platform::norvane::RecordDatabase;
using platform::norvane::StructureChild;
using ::testing::ElementsAre;

// Without the environment variable the path is relative, so the tests must then run from the
// project root.
fs::path Seed() {
  const char* root = std::getenv("NRV_TEST_FIXTURES");
  return fs::path(root ? root : "tests/fixtures") / "norvane" / "v5" / "norvane" / "records.ini";
}

class NorvaneImports : public ::testing::Test {
 protected:
  // `workspace` is declared before `records` because its folder is needed to open the database.
  // The interpreter and the tests share one database, so a test can call a function through
  // `norvane` and check the effect through `records`.
  NorvaneImports()
      : records(RecordDatabase::Open(workspace.Root() / "records.db", Seed())),
        norvane(
            ParseNorvaneSettings("[Norvane]\nMainVersion=5\n[Variables]\nWSPATH=C:\\Work\\\n")) {
    norvane.SetRecords(records);
  }
  // `record` is the key of the record the call is made for. The BOM functions need it; the others
  // here name their record in `arguments`.
  std::int32_t Call(const char* function, const char* arguments, const char* record = "") {
    return norvane.Call(function, arguments, record);
  }
  // Goes through an expression and not through `Call`, because the answer is a text: the key of
  // the configuration's record, or "" when nothing fits. For example "1003 'Long' New" gives
  // "1005". The variable ConfigORXKEY receives the key as well.
  std::string Element(const char* arguments) {
    return norvane.Evaluate(std::string("@(=calldbpproc(\"FamilyMatchingElement\", \"") +
                            arguments + "\", \"$(ConfigORXKEY)\"))");
  }

  nrvtest::TempWorkspace workspace;
  std::shared_ptr<RecordDatabase> records;
  NorvaneInterpreter norvane;
};

// The table holds calls made with no bracket open, or opened for a record that does not exist.
// Their arguments are well formed, so the answer 1 comes from the order or the record and not from
// the text.
TEST_F(NorvaneImports, CallsOutOfTheirOrderAnswerOneAndChangeNothing) {
  const std::vector<StructureChild> structure = records->Structure("1001");
  const struct {
    const char* function;
    const char* arguments;
    const char* record;
  } calls[] = {
      {"BOMSTART", "", "9999"},  // no such record
      {"BOMELEMENTSTART", "", "1006"},
      {"BOMELEMENTINFO", "QTY 1", "1006"},
      {"BOMELEMENTEND", "0", "1006"},
      {"BOMEND", "0", "1006"},
      {"DocumentStructureStart", "9999", ""},
      {"DocumentStructureElement", "1001 1003 1", ""},
      {"DocumentStructureEnd", "1001 0", ""},
      {"FamilyMatchingEnd", "1003", ""},
  };
  for (const auto& c : calls) {
    EXPECT_EQ(Call(c.function, c.arguments, c.record), 1) << c.function;
  }
  // No FamilyMatchingStart has run, so even a well-formed element gets no record.
  EXPECT_EQ(Element("1003 'Kurz' New"), "");

  // Within a bracket: another record's line, an open line at the end, a parent's stranger.
  ASSERT_EQ(Call("BOMSTART", "", "1006"), 0);
  // The bracket belongs to 1006, so a line for 1001 is turned away. The next call opens a line
  // properly, and from then on neither a second line nor the end of the bill is accepted.
  EXPECT_EQ(Call("BOMELEMENTSTART", "", "1001"), 1);
  ASSERT_EQ(Call("BOMELEMENTSTART", "", "1006"), 0);
  EXPECT_EQ(Call("BOMELEMENTSTART", "", "1006"), 1);
  EXPECT_EQ(Call("BOMEND", "0", "1006"), 1);
  ASSERT_EQ(Call("DocumentStructureStart", "1001"), 0);
  // The open structure is that of 1001; 1002 is a different parent. The calls after it fail for an
  // unknown child, a quantity that is no number, and an end for the wrong parent.
  EXPECT_EQ(Call("DocumentStructureElement", "1002 1003 1"), 1);
  EXPECT_EQ(Call("DocumentStructureElement", "1001 9999 1"), 1);  // no such child
  EXPECT_EQ(Call("DocumentStructureElement", "1001 1003 zwei"), 1);
  EXPECT_EQ(Call("DocumentStructureEnd", "1002 0"), 1);
  // Neither bracket was ever closed successfully, so nothing of them may have reached the
  // database.
  EXPECT_THAT(records->BillOfMaterials("1006"), testing::IsEmpty());
  EXPECT_EQ(records->Structure("1001"), structure);
}

TEST_F(NorvaneImports, TextsNorvaneCannotReadAreRefused) {
  ASSERT_EQ(Call("BOMSTART", "", "1006"), 0);
  // With a line open, BOMELEMENTINFO and BOMELEMENTEND are in order, so the errors below can only
  // come from their texts.
  ASSERT_EQ(Call("BOMELEMENTSTART", "", "1006"), 0);
  EXPECT_EQ(nrvtest::ErrorOf([&] { Call("BOMELEMENTINFO", "QTY 1 2", "1006"); }),
            kNorvaneSyntaxError);
  EXPECT_EQ(nrvtest::ErrorOf([&] { Call("BOMELEMENTINFO", "\"Q T\" 1", "1006"); }),
            kNorvaneSyntaxError);
  EXPECT_EQ(nrvtest::ErrorOf([&] { Call("BOMELEMENTEND", "2", "1006"); }), kNorvaneSyntaxError);
  // The quote is never closed. No structure has been started either, yet the answer is an error
  // and not 1: the text is read before the order is checked.
  EXPECT_EQ(nrvtest::ErrorOf([&] { Call("DocumentStructureElement", "1001 '1003"); }),
            kNorvaneSyntaxError);
  // A family Norvane does not have is refused, not answered.
  EXPECT_EQ(nrvtest::ErrorOf([&] { Call("FamilyMatchingStart", "9999"); }), kNorvaneRefused);
  // This function answers 1 when the matching has started, where BOMSTART and
  // DocumentStructureStart answer 0. The matching must be open here so that the unknown word
  // "Rename" is what fails.
  ASSERT_EQ(Call("FamilyMatchingStart", "1003"), 1);
  EXPECT_EQ(nrvtest::ErrorOf([&] { Element("1003 'Kurz' Rename"); }), kNorvaneSyntaxError);
}

TEST_F(NorvaneImports, ConfigurationRecordsFollowTheirNames) {
  ASSERT_EQ(Call("FamilyMatchingStart", "1003"), 1);
  // A new configuration that has its record already keeps it; a rename onto a taken name or of an
  // unknown one, and a delete of an unknown one, fit nothing.
  EXPECT_EQ(Element("1003 'Long' New"), "1005");
  EXPECT_EQ(Element("1003 'Long' Update 'Default'"), "");
  EXPECT_EQ(Element("1003 'Kurz' Update 'Missing'"), "");
  EXPECT_EQ(Element("1003 'Missing' Delete"), "");
  // The delete answers with the key of the record it removed, and the variable still holds that
  // key although the record is gone.
  EXPECT_EQ(Element("1003 'Default' Delete"), "1004");
  EXPECT_EQ(norvane.Variable("ConfigORXKEY"), "1004");
  EXPECT_FALSE(records->Exists("1004"));
  EXPECT_EQ(Call("FamilyMatchingEnd", "1003"), 0);
  EXPECT_EQ(Element("1003 'Kurz' New"), "");  // the matching has ended
}

TEST_F(NorvaneImports, BillsAndStructuresAreKeptAcrossOpensAndGoWithTheirRecord) {
  records->ReplaceBillOfMaterials("1006", {BomLine{{"PART_IDENT", "4711-001"}, {"QTY", "2"}}});
  records->ReplaceStructure("1001", {{"1003", "2", "Default"}});
  // The file is closed and opened again with the same seed, which must not overwrite what was
  // stored. `norvane` is not given the new database, so this test works through `records` alone
  // from here on.
  records->Close();
  records = RecordDatabase::Open(workspace.Root() / "records.db", Seed());
  EXPECT_THAT(records->BillOfMaterials("1006"),
              ElementsAre(BomLine{{"PART_IDENT", "4711-001"}, {"QTY", "2"}}));
  EXPECT_THAT(records->Structure("1001"), ElementsAre(StructureChild{"1003", "2", "Default"}));
  // A structure naming a record Norvane lacks is refused whole.
  EXPECT_THROW(records->ReplaceStructure("1001", {{"1002", "1", ""}, {"9999", "1", ""}}),
               platform::norvane::RecordsRefused);
  // 9999 stands second in the refused list, so this would show a first line written before the
  // refusal.
  EXPECT_THAT(records->Structure("1001"), ElementsAre(StructureChild{"1003", "2", "Default"}));

  // 1003 is the child here, not the owner: deleting it takes its line out of the structure of
  // 1001. Deleting 1006 below removes the bill that 1006 itself owns.
  records->DeleteRecord("1003");
  EXPECT_THAT(records->Structure("1001"), testing::IsEmpty());
  records->DeleteRecord("1006");
  EXPECT_THAT(records->BillOfMaterials("1006"), testing::IsEmpty());
}

TEST_F(NorvaneImports, TheStructureFileNeedsItsAssemblyAndEveryChild) {
  workspace.MakeFolders("C:\\Work");
  const std::vector<StructureChild> before = records->Structure("1001");
  // The name leads to C:\\Work\\Frame.txt, in the folder that WSPATH gives in the fixture's
  // settings.
  EXPECT_EQ(Call("AssMgr2ReadStructure", "Frame"), 1);  // no file
  workspace.WriteFile("C:\\Work\\Frame.txt",
                      "Frame,SubFrame,1,Default,C:\\Work\\SubFrame.sldasm\r\n"
                      "Frame,Gone,1,Default,C:\\Work\\Gone.sldprt\r\n");
  // Gone has no record, and this one line is enough to refuse the file, SubFrame's line included.
  EXPECT_EQ(Call("AssMgr2ReadStructure", "Frame"), 1);
  // The file exists this time, so the refusal is due to Bracket and not to a missing file.
  workspace.WriteFile("C:\\Work\\Bracket.txt", "");
  EXPECT_EQ(Call("AssMgr2ReadStructure", "Bracket"), 1);  // no assembly
  EXPECT_EQ(records->Structure("1001"), before);
}

}  // namespace
