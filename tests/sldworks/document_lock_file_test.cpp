// A document open for writing has its lock file beside it, naming the user, until it is closed or
// saved under another name; documents rebuild on request, and a forced rebuild reports rebuild
// errors.
#include <gtest/gtest.h>

#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "platform/automation/Unicode.h"
#include "platform/sldworks/DocumentCodec.h"
#include "platform/sldworks/ModelDoc2.h"
#include "platform/sldworks/SldWorks.h"
#include "platform/sldworks/SwConstants.h"
#include "platform/win/Disk.h"
#include "support/pinned_runtime.h"
#include "support/temp_workspace.h"

namespace {

using namespace platform::sldworks;
using platform::automation::CallMethod;
using platform::automation::ObjectRef;
namespace win = platform::win;

// Each test starts from a part written to a temporary workspace, opens it through the application
// object and then asks the simulated disk about the "~$" file next to it, so it checks what
// another party would find there. The rebuild test calls the document by method name instead and
// compares the results with the document's rebuild record. The fixture members are built in
// declaration order, runtime, workspace and application, before SetUp writes the part.
constexpr const char* kShaft = "C:\\Data\\Shaft.SLDPRT";
constexpr const char* kShaftLock = "C:\\Data\\~$Shaft.SLDPRT";

class DocumentLockFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    model::Document part;
    part.type = model::DocType::Part;
    ws.WriteFile(kShaft, model::WriteDocument(part));
    app->SetParty(4711);
  }
  std::shared_ptr<ModelDoc2> Open(const std::string& path, int options = 0) {
    int errors = 0, warnings = 0;
    return app->OpenDoc6(path, 1, options, "", errors, warnings);
  }

  nrvtest::PinnedRuntime runtime;
  nrvtest::TempWorkspace ws{"[Machine]\nUserName=Jürgen\n"};
  std::shared_ptr<SldWorks> app = SldWorks::Create();
};

TEST_F(DocumentLockFileTest, OpenForWritingWritesTheUserAndClosingRemovesIt) {
  EXPECT_EQ(DocumentLockFile::PathFor(kShaft), kShaftLock);
  // Without a folder the prefix goes to the very start of the name, not after a backslash.
  EXPECT_EQ(DocumentLockFile::PathFor("Shaft.SLDPRT"), "~$Shaft.SLDPRT");
  auto doc = Open(kShaft);
  ASSERT_TRUE(doc);
  // The expected name is in Windows-1252, where "ü" is a single byte, so a lock file written as
  // UTF-8 would fail here.
  EXPECT_EQ(ws.ReadFile(kShaftLock), platform::automation::ToWindows1252("Jürgen") + "\r\n");
  // Not held open: another party may read it.
  EXPECT_FALSE(win::TheDisk().IsLockedByOther(kShaftLock));
  app->CloseDoc(kShaft);
  EXPECT_FALSE(win::TheDisk().Exists(kShaftLock));
}

TEST_F(DocumentLockFileTest, ReadOnlyOpensWriteNoneAndSaveAsMovesIt) {
  auto doc = Open(kShaft, open_option::kReadOnly);
  ASSERT_TRUE(doc);
  EXPECT_FALSE(win::TheDisk().Exists(kShaftLock));
  app->CloseDoc(kShaft);

  doc = Open(kShaft);
  int errors = 0, warnings = 0;
  ASSERT_TRUE(doc->SaveAs4("C:\\Data\\Axle.SLDPRT", 0, 0, errors, warnings));
  EXPECT_FALSE(win::TheDisk().Exists(kShaftLock));
  EXPECT_TRUE(win::TheDisk().Exists("C:\\Data\\~$Axle.SLDPRT"));
  // After SaveAs4 the document goes by its new path, so the close has to name Axle.
  app->CloseDoc("C:\\Data\\Axle.SLDPRT");
  EXPECT_FALSE(win::TheDisk().Exists("C:\\Data\\~$Axle.SLDPRT"));
}

TEST_F(DocumentLockFileTest, RebuildsByNameAndForcedRebuildErrors) {
  ObjectRef doc = Open(kShaft);
  // A reference, not a copy: it shows the counts of later calls, and setting rebuildErrors through
  // it makes the next forced rebuild answer false.
  auto& record = static_cast<ModelDoc2&>(*doc).Rebuilds();
  CallMethod(doc, "Rebuild", 0);
  EXPECT_EQ(record.rebuilds, 1);
  EXPECT_EQ(record.lastOptions, 0);
  EXPECT_TRUE(CallMethod(doc, "ForceRebuild3", false).AsBool());
  record.rebuildErrors = true;
  EXPECT_FALSE(CallMethod(doc, "ForceRebuild3", true).AsBool());
  // The failed call counts too, and lastTopOnly keeps the argument of the second call.
  EXPECT_EQ(record.forcedRebuilds, 2);
  EXPECT_TRUE(record.lastTopOnly);
}

}  // namespace
