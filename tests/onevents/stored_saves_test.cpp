// Saves kept while Norvane's DDE connection is blocked, replayed through the real session object
// and its function door once the connection is free, on a document open in SolidWorks.
#include <gtest/gtest.h>

#include "docops/cad_documents_fixture.h"
#include "events/mdlSwOnEvents.h"
#include "onevents/on_events_fixture.h"
#include "session/mdlswFuncCalls_rows.h"
#include "session/mdlswFuncCalls_state.h"
#include "support/restore_on_exit.h"

namespace nrvtest {
namespace {

using Names = std::vector<std::string>;

class StoredSavesTest : public ::testing::Test, protected nrvtest::world::CadDocumentsWorld {
 protected:
  // Puts back the entries this fixture replaces, once its other members are gone.
  nrvtest::RestoreOnExit restore_{nrvsw::TheSessionFunctionSeams()};
  static constexpr const char* kPart = "C:\\Work\\Welle.sldprt";

  StoredSavesTest() {
    workspace_.MakeFolders("C:\\Work");
    nrvsw::detail::FuncCalls() = {};
    nrvsw::InstallDocFuncRows();
    nrvsw::ThisApp->SetEDM_MainVersion(5);
    Session().SetIsAddInSession(true);
    Session().SetCustomEventHandlingEnabled(true);
    nrvsw::InstallOnEvents();
    nrvsw::TheSessionFunctionSeams().SW_DocStructureToNorvane =
        [this](const ObjectRef& doc, const std::string& name, bool) {
          transfers.push_back(name + (doc ? "" : " without document"));
          return true;
        };
    Connection().knownDocuments[kPart] = "K1";
    Connection().config["AutomaticStructureTransfer"] = Variant("1");
    model = Open(kPart, Model(DocType::Part));
  }
  ~StoredSavesTest() override { nrvsw::detail::FuncCalls() = {}; }

  nrvsw::clsISldWorks4EDM& Session() { return *nrvsw::gSldWorks4EDM; }
  std::int32_t Save() {
    std::string file = kPart;
    std::int32_t docType = 1;
    return Session().OnFileSave(file, sink, model, docType);
  }
  std::int32_t PostSave() {
    std::string file = kPart;
    std::int32_t docType = 1, saveType = 1;
    bool stored = false;
    return Session().PostFileSave(saveType, file, sink, model, docType, stored);
  }
  // The names of the stored calls.
  Names Stored() const {
    Names names;
    const Variant& store = nrvsw::detail::FuncCalls().StoredFnCalls;
    if (!store.IsArray()) return names;
    for (const auto& call : store.AsArray().Elements())
      names.push_back(call.AsArray().At(0).AsString());
    return names;
  }
  std::vector<std::string> Exits(const std::string& proc) const {
    return Logged("mdlswOnEvents." + proc + "[done <--]");
  }

  ObjectRef model;
  ObjectRef sink = std::make_shared<DocumentSinkDouble>();
  std::vector<std::string> transfers;
};

TEST_F(StoredSavesTest, SavesWhileBlockedAreStoredOnceAndReplayedWhenTheConnectionIsFree) {
  Connection().blocked = true;
  Session().SetCustomEventHandlingEnabled(false);
  EXPECT_EQ(Save(), 0);
  EXPECT_EQ(Save(), 0);
  Session().SetCustomEventHandlingEnabled(true);
  EXPECT_EQ(PostSave(), 0);
  // The plain save's notice to Norvane, sent through the other library, waits as well.
  EXPECT_EQ(Stored(), (Names{"OnFileSave", "PostFileSave", "EDMOnAppSaveFile"}));
  EXPECT_TRUE(transfers.empty());

  // The next event's admission check finds the connection free and replays the saves, with the
  // document open under the stored name and without a document sink.
  Connection().blocked = false;
  bool no = false, yes = true;
  EXPECT_TRUE(nrvsw::MustHandleEvent(no, no, no, yes));
  EXPECT_TRUE(Stored().empty());
  EXPECT_EQ(transfers, Names{kPart});
  const auto saves = Exits("SW_OnFileSave");
  ASSERT_EQ(saves.size(), 3u);
  EXPECT_EQ(saves.back(),
            "Return=0\r\nOnSaveSuccess=True\r\nFileName=\"C:\\Work\\Welle.sldprt\"\r\n"
            "DocORXKEY=\"K1\"\r\nDocType = 1\r\nDoUpDatesNow=True\r\nFileDirtyFlag=False");
  const auto postSaves = Exits("SW_PostFileSave");
  ASSERT_EQ(postSaves.size(), 2u);
  EXPECT_NE(postSaves.back().find("DoUpDatesNow=True"), std::string::npos);
  // Only the events themselves set the sink's flag.
  EXPECT_EQ(static_cast<DocumentSinkDouble&>(*sink).saved, (std::vector<bool>(3, true)));
}

TEST_F(StoredSavesTest, AStoredSaveOfADocumentNoLongerOpenOnlyLogs) {
  Connection().blocked = true;
  EXPECT_EQ(Save(), 0);
  model = nullptr;
  platform::automation::CallMethod(platform::automation::ObjectRef(app), "CloseDoc", kPart);
  Connection().blocked = false;
  bool no = false, yes = true;
  EXPECT_TRUE(nrvsw::MustHandleEvent(no, no, no, yes));
  EXPECT_TRUE(Stored().empty());
  const auto saves = Exits("SW_OnFileSave");
  ASSERT_EQ(saves.size(), 2u);
  EXPECT_NE(saves.back().find("DoUpDatesNow=False"), std::string::npos);
}

// A save-as asks the real session only for a document already open under the save-as name.
TEST_F(StoredSavesTest, ASaveAsLooksOnlyAmongTheOpenDocuments) {
  constexpr const char* kCopy = "C:\\Work\\Welle2.sldprt";
  Connection().knownDocuments[kCopy] = "K2";
  std::string file = kCopy;
  std::int32_t docType = 1, saveAs = 2;
  bool stored = false;
  // The copy exists but is not open: it stays closed and the structure goes.
  workspace_.WriteFile(kCopy, platform::sldworks::model::WriteDocument(Model(DocType::Part)));
  Session().SetCurrentSaveAsFile(kCopy);
  EXPECT_EQ(Session().PostFileSave(saveAs, file, sink, model, docType, stored), 0);
  EXPECT_EQ(app->GetOpenDocumentByName(kCopy), nullptr);
  EXPECT_EQ(transfers, Names{kCopy});
  // The document itself was saved under that name: nothing more to do.
  int errors = 0, warnings = 0;
  ASSERT_TRUE(std::static_pointer_cast<platform::sldworks::ModelDoc2>(model)->SaveAs4(
      kCopy, 0, 0, errors, warnings));
  transfers.clear();
  EXPECT_EQ(Session().PostFileSave(saveAs, file, sink, model, docType, stored), 0);
  EXPECT_TRUE(transfers.empty());
}

}  // namespace
}  // namespace nrvtest
