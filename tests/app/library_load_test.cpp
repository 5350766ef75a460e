// Loading a library installs the shared classes that the application core creates.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/AppSeams.h"
#include "configs/ConfigsSeams.h"
#include "definitions/DefinitionsSeams.h"
#include "docmgrfuncs/mdlswDocMgrDocMainFuncs.h"
#include "docops/SingleDocumentSave.h"
#include "foundation/FoundationSeams.h"
#include "foundation/served_classes.h"
#include "library_load.h"
#include "nrv/INRV4CAD3D.h"
#include "nrv/NrvLayerSeams.h"
#include "nrv/NrvSeams.h"
#include "platform/automation/Dispatch.h"
#include "seam_tables.h"
#include "session/DocOperationSeams.h"
#include "session/PropertyAndComponentSeams.h"
#include "session/SessionFunctionSeams.h"
#include "session/mdlswFuncCalls_filerows_seams.h"
#include "structure/mdlswTraversals_seams.h"

namespace {

TEST(LibraryLoadTest, InstallsTheConnectionObjectAndItsListener) {
  nrvsw::AppSeams saved = nrvsw::TheAppSeams();
  nrvsw::InstallSharedClasses();
  auto connection = nrvsw::detail::NewNRV4CAD3D();
  ASSERT_TRUE(connection);
  auto object = std::dynamic_pointer_cast<platform::automation::Dispatch>(connection);
  ASSERT_TRUE(object);
  EXPECT_EQ(object->TypeName(), "NRV4CAD3D");
  EXPECT_TRUE(nrvsw::detail::NewNrvEventListener(connection));
  connection->Finish();
  nrvsw::TheAppSeams() = saved;
}

}  // namespace

namespace {

// A table emptied for the time of a test and put back after it.
template <typename Table>
class Emptied {
 public:
  explicit Emptied(Table& table) : table_(table), saved_(table) { table_ = Table(); }
  ~Emptied() { table_ = saved_; }

 private:
  Table& table_;
  Table saved_;
};

// The add-in's start (the shared installs and the add-in's own, which run before the class
// factory serves its first object) leaves no entry of any seam table empty; a failure names the
// empty entries.
TEST(LibraryLoadTest, TheAddInsStartLeavesNoSeamEntryEmpty) {
  Emptied foundation(nrvsw::TheFoundationSeams());
  Emptied definitions(nrvsw::TheDefinitionsSeams());
  Emptied nrv(nrvsw::TheNrvSeams());
  Emptied callLayer(nrvsw::TheNrvCallLayer());
  Emptied records(nrvsw::TheNrvRecordFuncs());
  Emptied dialogs(nrvsw::TheNrvDialogs());
  Emptied app(nrvsw::TheAppSeams());
  Emptied session(nrvsw::TheSessionFunctionSeams());
  Emptied docOperations(nrvsw::TheDocOperations());
  Emptied properties(nrvsw::ThePropertyAndComponentSeams());
  Emptied fileRows(nrvsw::TheFileRowSeams());
  Emptied configs(nrvsw::TheConfigsSeams());
  Emptied docOps(nrvsw::TheDocOpsSeams());
  Emptied traversal(nrvsw::TheTraversalSeams());
  Emptied docMgrOpen(nrvsw::TheDocMgrOpenSeams());
  ASSERT_EQ(nrvsw::EmptySeamEntries().size(), [] {
    std::size_t entries = 0;
    for (const auto& table : nrvsw::SeamTables()) entries += table.entries.size();
    return entries;
  }());
  nrvsw::RunSharedInstalls();
  EXPECT_FALSE(nrvsw::NewServedObject(""));
  EXPECT_EQ(nrvsw::EmptySeamEntries(), std::vector<std::string>());
}

// The check's entry lists name every member of their table (all members are std::function).
TEST(LibraryLoadTest, SeamEntryListsCoverTheirTables) {
  for (const nrvsw::SeamTable& table : nrvsw::SeamTables()) {
    EXPECT_EQ(table.entries.size() * sizeof(std::function<void()>), table.size) << table.name;
  }
}

}  // namespace
