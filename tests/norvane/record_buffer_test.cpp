// Norvane's new-record buffer over the v5 example database: what a buffer takes over and how
// items are read, what is refused, what a saved record gets; the current revision, the linked
// part and the system date.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/norvane/NorvaneInterpreter.h"
#include "platform/norvane/RecordDatabase.h"
#include "support/error_of.h"
#include "support/pinned_runtime.h"
#include "support/temp_workspace.h"

namespace {

namespace fs = std::filesystem;
using nrvtest::ErrorOf;
using platform::norvane::kNorvaneRefused;
using platform::norvane::NorvaneInterpreter;
using platform::norvane::NorvaneSettings;
using platform::norvane::RecordDatabase;

// Each test starts from its own copy of the example records: the constructor opens a new database
// in the temporary workspace, hands it to the interpreter and sets DOCPATH. The tests then send
// Norvane commands as text and check the stored result through the same database object. A buffer
// lives inside the interpreter between commands, so the order of Execute calls within a test
// matters.
class RecordBuffer : public ::testing::Test {
 protected:
  RecordBuffer() {
    const char* root = std::getenv("NRV_TEST_FIXTURES");
    records = RecordDatabase::Open(
        ws.Root() / "records.db",
        fs::path(root ? root : "tests/fixtures") / "norvane" / "v5" / "norvane" / "records.ini");
    norvane.SetRecords(records);
    // DOCPATH ends in a backslash; the expected paths are this text followed directly by key and
    // extension, as in C:\Docs\2002.sldprt.
    norvane.SetVariable("DOCPATH", "C:\\Docs\\");
  }
  // The command takes the name of a variable, not a value, and leaves the new file's path there.
  // When the save is refused, Execute throws and the return is not reached, so a test has to read
  // NewName itself.
  std::string Save() {
    norvane.Execute("SaveNewModalNoDialog NewName");
    return norvane.Variable("NewName");
  }

  nrvtest::PinnedRuntime runtime;
  // Declared before the database and the interpreter, so it is destroyed after them and the
  // directory outlives its users.
  nrvtest::TempWorkspace ws;
  std::shared_ptr<RecordDatabase> records;
  NorvaneInterpreter norvane{NorvaneSettings{}};
};

TEST_F(RecordBuffer, ItemsLoseOneEnclosingPairOfQuotesAndKeepTheRest) {
  norvane.Execute("StartNewModal SLDPRT STDSLDPRT");
  // The apostrophe in O'Brien needs no doubling: one quote is taken from each end and the text
  // between is kept as it is.
  norvane.Execute("SetNewModal 'FILE_ORIG_NAME=O'Brien.sldprt'");
  // Only the double quotes go; the single quotes inside them belong to the value.
  norvane.Execute("SetNewModal \"SHORT_DESC='Halter'\"");
  norvane.Execute("SetNewModal WEIGHT=1.5");
  EXPECT_EQ(Save(), "C:\\Docs\\2002.sldprt");
  EXPECT_EQ(records->Field("2002", "FILE_ORIG_NAME"), "O'Brien.sldprt");
  EXPECT_EQ(records->Field("2002", "SHORT_DESC"), "'Halter'");
  EXPECT_EQ(records->Field("2002", "WEIGHT"), "1.5");
  EXPECT_EQ(records->Field("2002", "FILE_TYPE"), "SLDPRT");  // the first offered
  EXPECT_EQ(records->Field("2002", "FILE_NAME"), "2002");
}

TEST_F(RecordBuffer, RefusedRequestsMakeNoRecord) {
  EXPECT_EQ(ErrorOf([&] { norvane.Execute("SetNewModal SHORT_DESC=x"); }), kNorvaneRefused);
  norvane.Execute("StartNewModal SLDPRT");
  EXPECT_EQ(ErrorOf([&] { norvane.Execute("SetNewModal NOFIELD=x"); }), kNorvaneRefused);
  // The type is taken into the buffer without complaint; it is measured against the offered types
  // only when the buffer is saved.
  norvane.Execute("SetNewModal FILE_TYPE=SLDDRW");
  // A value from before makes the next check meaningful: the refused save has to empty the
  // variable, not leave it alone.
  norvane.SetVariable("NewName", "old");
  EXPECT_EQ(ErrorOf([&] { Save(); }), kNorvaneRefused);  // a type not offered
  EXPECT_EQ(norvane.Variable("NewName"), "");
  EXPECT_FALSE(records->Exists("2002"));
  // The failed save closed the buffer; a new one starts empty.
  EXPECT_EQ(ErrorOf([&] { Save(); }), kNorvaneRefused);
  norvane.Execute("StartNewModal SLDPRT");
  norvane.Execute("SetNewModal SHORT_DESC=dropped");
  // Starting again while a buffer is open discards what it held, so SHORT_DESC must come out
  // empty.
  norvane.Execute("StartNewModal SLDASM");
  EXPECT_EQ(Save(), "C:\\Docs\\2002.sldasm");
  EXPECT_EQ(records->Field("2002", "SHORT_DESC"), "");
  EXPECT_EQ(ErrorOf([&] { norvane.Execute("StartCopyModal 999"); }), kNorvaneRefused);
}

// A library part registered under its link name keeps its file; without a link name a standard
// part gets a file of its own in DOCPATH.
TEST_F(RecordBuffer, ARegisteredLibraryPartKeepsItsFile) {
  norvane.Execute("StartNewModal STDSLDPRT");
  norvane.Execute("SetNewModal FILE_ORIG_NAME=C:\\Lib\\Washer.sldprt");
  norvane.Execute("SetNewModal FILE_LINKNAME=@(LIB)\\Washer.sldprt");
  EXPECT_EQ(Save(), "C:\\Lib\\Washer.sldprt");
  EXPECT_EQ(records->Field("2002", "DOCNAME0"), "C:\\Lib\\Washer.sldprt");
  EXPECT_EQ(records->Field("2002", "FILE_LINKNAME"), "@(LIB)\\Washer.sldprt");
  EXPECT_EQ(records->Field("2002", "ENTITY_TYPE"), "ORX.DOC.STD");

  norvane.Execute("StartNewModal STDSLDPRT");
  EXPECT_EQ(Save(), "C:\\Docs\\2003.sldprt");
  EXPECT_EQ(records->Field("2003", "FILE_LINKNAME"), "2003.sldprt");
}

TEST_F(RecordBuffer, NewVersionsCountTheRevisionOn) {
  struct Case {
    const char* revision;
    const char* next;
  };
  for (const Case& c : {Case{"A", "B"}, Case{"AZ", "BA"}, Case{"ZZ", "AAA"}, Case{"9", "10"},
                        Case{"", "A"}, Case{"B.1", "B.11"}}) {
    // Each round changes the source record first, then saves one more version of it. Letters carry
    // like digits: AZ gives BA, and ZZ grows to AAA.
    records->SetField({"1002"}, "REVISION", c.revision);
    norvane.Execute("StartNewVersionModal 1002");
    const std::string name = Save();
    // The key is the four characters after the last backslash, which holds as long as the new keys
    // run from 2002 to 2007.
    const std::string key = name.substr(name.rfind('\\') + 1, 4);
    EXPECT_EQ(records->Field(key, "REVISION"), c.next) << c.revision;
    EXPECT_EQ(records->Field(key, "OLD_DOC_ORXKEY"), "1002");
    EXPECT_EQ(records->Field(key, "IDENT"), "4711-200");
  }
}

TEST_F(RecordBuffer, TheCurrentRevisionFollowsTheVersionLinks) {
  EXPECT_EQ(norvane.Evaluate("#(call FindCurrentRevision 1003)"), "1007");
  EXPECT_EQ(norvane.Evaluate("#(call FindCurrentRevision 1007)"), "1007");
  EXPECT_EQ(norvane.Evaluate("#(call FindCurrentRevision 999)"), "");
  norvane.Execute("StartNewVersionModal 1007");
  EXPECT_EQ(Save(), "C:\\Docs\\2002.sldprt");
  // The chain now has two links, 1003 to 1007 to 2002, and the search must follow both.
  EXPECT_EQ(norvane.Evaluate("#(call FindCurrentRevision 1003)"), "2002");
}

TEST_F(RecordBuffer, TheLinkedPartAndTheSystemDate) {
  EXPECT_EQ(norvane.Evaluate("@(=GetPartIdent():r)", "1003"), "4711-001");
  EXPECT_EQ(norvane.Evaluate("@(=GetPartRevision():r)", "1003"), "A");
  EXPECT_EQ(norvane.Evaluate("@(=GetPartIdent():r)", "1002"), "");
  EXPECT_EQ(norvane.Evaluate("#SYSDATE"), "05.01.2026");
}

}  // namespace
