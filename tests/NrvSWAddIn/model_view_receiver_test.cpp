// The receivers of a document's model views: one per window, and a closed window leaves the
// document's list of receivers, whether the window or the whole document closes.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "events/clsSwModelView.h"
#include "foundation/library_fixture.h"
#include "foundation/mdlAppLogHandler.h"
#include "platform/sldworks/ModelDoc2.h"
#include "platform/sldworks/ModelView.h"
#include "platform/sldworks/SldWorksApp.h"
#include "sldworks/sldworks_fixtures.h"

namespace {

using namespace nrvsw;
using platform::sldworks::ModelDoc2;
using platform::sldworks::ModelView;

// The document object's side: its list ModelViews, filled as the document object fills it.
class DocumentDouble : public ISwModelViewParent,
                       public std::enable_shared_from_this<DocumentDouble> {
 public:
  // The receiver gets its view and its parent before it enters the list, so no entry is ever half
  // set up. shared_from_this needs this object to be owned by a shared_ptr, which is why the
  // fixture makes it with make_shared.
  void AddModelViewToEnum(const std::shared_ptr<ModelView>& view) {
    auto receiver = clsSwModelView::New();
    receiver->SetModelView(view);
    receiver->SetParent(shared_from_this());
    ModelViews.push_back(receiver);
  }
  // Finds the entry by its address, because the receiver is passed by reference, and leaves the
  // list alone when it is not there. Erasing drops the list's share, which may be the last one, so
  // the receiver must not be used after the erase.
  void RemoveModelViewFromEnum(const clsSwModelView& receiver) override {
    auto it = std::find_if(ModelViews.begin(), ModelViews.end(),
                           [&](const auto& entry) { return entry.get() == &receiver; });
    if (it != ModelViews.end()) ModelViews.erase(it);
  }
  std::vector<std::shared_ptr<clsSwModelView>> ModelViews;
};

class ModelViewReceiverTest : public ::testing::Test, protected nrvtest::world::LibraryWorld {
 protected:
  static constexpr const char* kLog = "C:\\Logs\\views.txt";
  ModelViewReceiverTest() {
    workspace_.MakeFolders("C:\\Work");
    workspace_.MakeFolders("C:\\Logs");
    workspace_.WriteFile("C:\\Work\\Bracket.sldprt",
                         nrvtest::ReadSldWorksFixture("Bracket.sldprt"));
    // Both log bits are set and the log is opened before a receiver exists, so that the lines of
    // creation and termination reach the file that LogCount reads.
    App_SetLogMode(NrvLogProcEntry | NrvLogProcExit);
    OpenLog(kLog);
    int errors = 0;
    int warnings = 0;
    doc = app->OpenDoc6("C:\\Work\\Bracket.sldprt", 1, 0, "", errors, warnings);
  }
  // Counts overlapping hits too, since each search resumes one character after the last hit: "aa"
  // is found twice in "aaa".
  std::size_t LogCount(const std::string& text) const {
    const std::string log = FileText(kLog);
    std::size_t count = 0;
    for (auto at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++count;
    return count;
  }

  std::shared_ptr<platform::sldworks::SldWorksApp> app = platform::sldworks::SldWorksApp::Create();
  std::shared_ptr<ModelDoc2> doc;
  std::shared_ptr<DocumentDouble> document = std::make_shared<DocumentDouble>();
};

TEST_F(ModelViewReceiverTest, TwoWindowsOfOneDocumentAndOneClosed) {
  ASSERT_NE(doc, nullptr);
  ASSERT_EQ(doc->ModelViews().size(), 1u);  // the window it opened in
  const auto first = doc->GetFirstModelView();
  const auto second = doc->CreateNewWindow();
  document->AddModelViewToEnum(first);
  document->AddModelViewToEnum(second);
  // Taken before the close, because removing the first entry moves this one from index 1 to index
  // 0.
  const auto secondReceiver = document->ModelViews[1];

  // The test calls no removal itself: the closed view has to reach RemoveModelViewFromEnum through
  // its receiver and that receiver's parent.
  first->Close();
  EXPECT_EQ(doc->ModelViews(), std::vector<std::shared_ptr<ModelView>>{second});
  ASSERT_EQ(document->ModelViews.size(), 1u);
  EXPECT_EQ(document->ModelViews[0], secondReceiver);
  // Two receivers made and one ended give 2 + 1 = 3 lines.
  EXPECT_EQ(LogCount("[024]"), 3u);  // entry and exit bits in one line each
  EXPECT_EQ(LogCount("clsSwModelView.Class_Initialize"), 2u);
  EXPECT_EQ(LogCount("clsSwModelView.Class_Terminate"), 1u);
}

TEST_F(ModelViewReceiverTest, ClosingTheDocumentClosesEveryWindow) {
  document->AddModelViewToEnum(doc->GetFirstModelView());
  document->AddModelViewToEnum(doc->CreateNewWindow());
  // The document is named by its file title here, not by the path it was opened with. The
  // fixture's doc pointer keeps the object alive, so its views can still be asked for afterwards.
  app->CloseDoc("Bracket.sldprt");
  EXPECT_TRUE(doc->ModelViews().empty());
  EXPECT_TRUE(document->ModelViews.empty());
  // The test keeps no receiver of its own here, so both can terminate as soon as the list lets
  // them go.
  EXPECT_EQ(LogCount("clsSwModelView.Class_Terminate"), 2u);
}

}  // namespace
