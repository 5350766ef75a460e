// Loading a library installs the shared classes that the application core creates.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/library_fixture.h"
#include "foundation/served_classes.h"
#include "library_load.h"
#include "nrv/INRV4CAD3D.h"
#include "platform/automation/Dispatch.h"
#include "platform/automation/Error.h"
#include "seam_tables.h"
#include "support/restore_on_exit.h"

namespace {

// Checks the wiring of the application: tables of functions, the seams, are filled by install
// functions, and calls go through Seam, which raises error 438 for an empty entry. The tables are
// shared by the whole process, so they are kept in a RestoreOnExit before anything changes them
// and put back when the test ends. The first two tests look at what the installs fill; the fixture
// then starts from full tables and empties single entries to see the logged line and the raised
// error.
TEST(LibraryLoadTest, InstallsTheConnectionObjectAndItsListener) {
  nrvtest::RestoreOnExit restore{nrvsw::TheAppSeams()};
  nrvsw::InstallSharedClasses();
  auto connection = nrvsw::detail::NewNRV4CAD3D();
  ASSERT_TRUE(connection);
  auto object = std::dynamic_pointer_cast<platform::automation::Dispatch>(connection);
  ASSERT_TRUE(object);
  EXPECT_EQ(object->TypeName(), "NRV4CAD3D");
  EXPECT_TRUE(nrvsw::detail::NewNrvEventListener(connection));
  connection->Finish();
}

// The add-in's start (the shared installs and the add-in's own) leaves no entry of any seam table
// empty; a failure names the empty entries.
TEST(LibraryLoadTest, TheAddInsStartLeavesNoSeamEntryEmpty) {
  nrvtest::RestoreOnExit restore;
// Applied to each table of the list: Keep saves the current table and hands back a reference to
// it, which is then overwritten with a default-made, empty one.
#define NRV_EMPTY_TABLE(Table, Accessor) restore.Keep(nrvsw::Accessor()) = nrvsw::Table();
  NRV_SEAM_TABLES(NRV_EMPTY_TABLE)
#undef NRV_EMPTY_TABLE
  std::size_t entries = 0;
  for (const auto& table : nrvsw::SeamTables()) entries += table.entries.size();
  // Proves the starting point. Without it, entries filled by an earlier test could hide an install
  // that is not run.
  ASSERT_EQ(nrvsw::EmptySeamEntries().size(), entries);
  nrvsw::RunSharedInstalls();
  nrvsw::InstallOwnClasses();
  EXPECT_EQ(nrvsw::EmptySeamEntries(), std::vector<std::string>());
}

}  // namespace

namespace {

class SeamCheckTest : public nrvtest::LibraryTest {
 protected:
  // Every table filled as the add-in's start fills it, and put back when the test ends.
  SeamCheckTest() {
// Only saved here, not emptied, since the installs that follow fill the entries. This has to come
// first, or the filled tables would be what is restored.
#define NRV_KEEP_TABLE(Table, Accessor) restore_.Keep(nrvsw::Accessor());
    NRV_SEAM_TABLES(NRV_KEEP_TABLE)
#undef NRV_KEEP_TABLE
    nrvsw::RunSharedInstalls();
    nrvsw::InstallOwnClasses();
  }
  // A member rather than a local, so that the tables stay filled through the test body and go back
  // only when the fixture is destroyed.
  nrvtest::RestoreOnExit restore_;
};

// The check at the end of the start names each entry left empty in an error line, and only those;
// a later call through the entry raises 438 naming it.
TEST_F(SeamCheckTest, AnEntryLeftEmptyIsLoggedAndItsCallRaises438) {
  constexpr const char* kLog = "C:\\Logs\\NrvSW-AddIn-ErrLog.txt";
  workspace_.MakeFolders("C:\\Logs");
  OpenLog(kLog);
  nrvsw::CheckSeamsFilled();
  // The counter-check: full tables log nothing, so a line found later belongs to the entry emptied
  // next.
  EXPECT_EQ(FileText(kLog).find("Seam entry"), std::string::npos);

  nrvsw::TheFileRowSeams().SW_SetNotifySaveAsName = nullptr;
  nrvsw::CheckSeamsFilled();
  const std::string log = FileText(kLog);
  EXPECT_NE(log.find("library_load.CheckSeamsFilled[Error -X-]" + nrvtest::kSep +
                     "Seam entry left empty at the start: FileRowSeams.SW_SetNotifySaveAsName\r\n"),
            std::string::npos)
      << log;
  // First and last place are equal, so there is exactly one such line.
  EXPECT_EQ(log.find("Seam entry"), log.rfind("Seam entry"));
}

// An empty entry's error carries the source its table has always given it.
TEST_F(SeamCheckTest, AnEmptyEntrysErrorNamesItAndItsTablesSource) {
  // Emptying and calling are functions, not values, so that each runs when its turn comes and
  // reads the table entry at that moment.
  struct Case {
    std::function<void()> empty;
    std::function<void()> call;
    std::string source;
    std::string entry;
  };
  using platform::automation::ObjectRef;
  using platform::automation::Variant;
  // Each case takes its entry from a different table, because the source depends on the table:
  // nrvsw for the definitions, for example. The GetDocTypeFlag case differs: there the source is
  // the name of the entry itself.
  const std::vector<Case> cases = {
      {[] { nrvsw::TheDefinitionsSeams().ConnectType = nullptr; },
       [] { nrvsw::Seam(nrvsw::TheDefinitionsSeams().ConnectType, "ConnectType")(); }, "nrvsw",
       "ConnectType"},
      {[] { nrvsw::TheNrvRecordFuncs().NrvGetLibPartORXKEY = nullptr; },
       [] {
         nrvsw::Seam(nrvsw::TheNrvRecordFuncs().NrvGetLibPartORXKEY, "NrvGetLibPartORXKEY")("x");
       },
       "NRV4CAD3D", "NrvGetLibPartORXKEY"},
      {[] { nrvsw::TheAppSeams().GetDocTypeFlag = nullptr; },
       [] { nrvsw::Seam(nrvsw::TheAppSeams().GetDocTypeFlag, "GetDocTypeFlag")(1); },
       "GetDocTypeFlag", "GetDocTypeFlag"},
      {[] { nrvsw::TheDocOperations().SW_GetOpenDocumentByName = nullptr; },
       [] {
         nrvsw::Seam(nrvsw::TheDocOperations().SW_GetOpenDocumentByName,
                     "SW_GetOpenDocumentByName")("a");
       },
       "clsSldWorks4EDM", "SW_GetOpenDocumentByName"},
      {[] { nrvsw::TheFileRowSeams().SW_UpDateOrigFileField = nullptr; },
       [] {
         nrvsw::Seam(nrvsw::TheFileRowSeams().SW_UpDateOrigFileField,
                     "SW_UpDateOrigFileField")("a");
       },
       "mdlswFuncCalls", "SW_UpDateOrigFileField"},
      {[] { nrvsw::TheTraversalSeams().GetAllExtRefsInfo = nullptr; },
       [] {
         nrvsw::Seam(nrvsw::TheTraversalSeams().GetAllExtRefsInfo,
                     "GetAllExtRefsInfo")(ObjectRef());
       },
       "mdlswTraversals", "GetAllExtRefsInfo"},
      {[] { nrvsw::TheDocMgrOpenSeams().SW_DocMgr_UpDateDocInfos = nullptr; },
       [] {
         nrvsw::DmDocumentRef document;
         std::string name;
         Variant key;
         bool wasOpen = false;
         nrvsw::Seam(nrvsw::TheDocMgrOpenSeams().SW_DocMgr_UpDateDocInfos,
                     "SW_DocMgr_UpDateDocInfos")(document, name, "", key, false, wasOpen, false);
       },
       "mdlswDocMgrDocMainFuncs", "SW_DocMgr_UpDateDocInfos"},
  };
  for (const Case& c : cases) {
    c.empty();
    try {
      c.call();
      ADD_FAILURE() << c.entry << " raised nothing";
    } catch (const platform::automation::RuntimeError& e) {
      EXPECT_EQ(e.Number(), 438) << c.entry;
      EXPECT_EQ(e.Source(), c.source) << c.entry;
      EXPECT_EQ(e.Description(), "Object doesn't support this property or method: " + c.entry);
    }
  }
}

}  // namespace
