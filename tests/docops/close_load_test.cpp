// Closing documents by name and loading files of other formats, directly and through the
// function table.
#include <gtest/gtest.h>

#include "definitions/defs_fixture.h"
#include "docops/cad_documents_fixture.h"
#include "session/mdlswFuncCalls.h"
#include "session/mdlswFuncCalls_rows.h"
#include "session/mdlswSession_state.h"

namespace nrvtest {
namespace {

using namespace nrvsw;
using platform::automation::ObjectRef;

constexpr const char* kPart = "C:\\Work\\Welle.sldprt";
constexpr const char* kIges = "C:\\Work\\Halter.igs";

// Has a file of another format ready for each test and tells by the open titles what was really
// loaded or closed.
class CloseLoadTest : public ::testing::Test, protected nrvtest::world::CadDocumentsWorld {
 protected:
  CloseLoadTest() { workspace_.WriteFile(kIges, "IGES"); }
  std::vector<std::string> OpenTitles() const {
    std::vector<std::string> titles;
    for (const auto& doc : app->GetDocuments()) titles.push_back(doc->GetTitle());
    return titles;
  }
};

TEST_F(CloseLoadTest, ANeverSavedDocumentIsClosedByItsTitle) {
  // A loaded file becomes a document without a path of its own, so only its title, Halter, can
  // name it.
  ObjectRef doc = SW_LoadFile4(kIges, "");
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(OpenTitles(), std::vector<std::string>{"Halter"});
  std::string name;
  // The empty name is filled in from the document before the entry message is written, as that
  // message already shows Halter. The caller gets the name back and loses the reference.
  SW_CloseDoc(name, doc);
  EXPECT_EQ(name, "Halter");
  EXPECT_EQ(doc, nullptr);
  EXPECT_TRUE(OpenTitles().empty());
  EXPECT_EQ(Entries("SW_CloseDoc"), std::vector<std::string>{"DocName=\"Halter\""});
  EXPECT_EQ(Exits("SW_CloseDoc"), std::vector<std::string>{"DocName=\"Halter\""});
}

TEST_F(CloseLoadTest, ASavedDocumentIsQuitByItsPath) {
  ObjectRef doc = Open(kPart, Model(DocType::Part));
  std::string name;
  // For a saved document the name taken is the full path and not the title.
  SW_QuitDoc(name, doc);
  EXPECT_EQ(name, kPart);
  EXPECT_TRUE(OpenTitles().empty());
}

TEST_F(CloseLoadTest, TheCallersReferenceIsEmptiedAlsoWhenNothingIsClosed) {
  ObjectRef doc = Open(kPart, Model(DocType::Part));
  // Without a session the name is not even looked up and stays empty, but the caller's reference
  // is given up all the same.
  SessionCadApp() = nullptr;
  std::string name;
  SW_CloseDoc(name, doc);
  EXPECT_EQ(doc, nullptr);
  EXPECT_EQ(name, "");
  // The session is restored to show that the document is still open.
  SessionCadApp() = app;
  EXPECT_EQ(OpenTitles(), std::vector<std::string>{"Welle.sldprt"});

  ObjectRef none;
  // Neither a name nor a document: nothing is chosen for closing, and the open part stays.
  SW_CloseDoc(name, none);
  EXPECT_EQ(OpenTitles(), std::vector<std::string>{"Welle.sldprt"});
  const std::vector<std::string> twice = {"DocName=\"\"", "DocName=\"\""};
  EXPECT_EQ(Entries("SW_CloseDoc"), twice);
  EXPECT_EQ(Exits("SW_CloseDoc"), twice);
}

TEST_F(CloseLoadTest, LoadingAMissingFileReportsItOnlyInTheLaterCall) {
  // The older call answers with a bool and stays quiet; the later one answers with a document and
  // shows a box for the same missing file.
  EXPECT_FALSE(SW_LoadFile3("C:\\Work\\Fehlt.step", ""));
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(SW_LoadFile4("C:\\Work\\Fehlt.step", ""), nullptr);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_NE(Boxes()[0].find("Text_187"), std::string::npos);
  // Neither of the two writes entry or exit messages, so a failed load leaves no such trace in the
  // log.
  for (const char* proc : {"SW_LoadFile3", "SW_LoadFile4"}) {
    EXPECT_TRUE(Entries(proc).empty());
    EXPECT_TRUE(Exits(proc).empty());
  }
  EXPECT_TRUE(SW_LoadFile3(kIges, ""));
  EXPECT_EQ(OpenTitles(), std::vector<std::string>{"Halter"});
}

class LoadFileRowTest : public CloseLoadTest {
 protected:
  // The names used by Run are found only once these rows are installed.
  LoadFileRowTest() { InstallFileFuncRows(); }
  // Calls a function by its name in the table and keeps only the number answered; a document
  // returned through doc is dropped.
  std::int32_t Run(const std::string& name, platform::automation::Variant args) {
    ObjectRef doc;
    return SW_CallFuncByStringArgs(name, args, doc);
  }
};

TEST_F(LoadFileRowTest, NorvaneLoadsBelowAndFromRevision14_1) {
  // The revision decides which load is used: 13.0.0 takes the quiet older one, 14.1.0 the one that
  // reports a missing file.
  nrvsw::detail::Session().RevisionNumber = "13.0.0";
  EXPECT_EQ(Run("LOADFILE", List({"C:\\Work\\Fehlt.igs"})), -1);
  EXPECT_TRUE(Boxes().empty());  // the older call reports nothing
  EXPECT_EQ(Run("LOADFILE", List({kIges})), 0);
  EXPECT_EQ(OpenTitles(), std::vector<std::string>{"Halter"});

  nrvsw::detail::Session().RevisionNumber = "14.1.0";
  EXPECT_EQ(Run("LOADFILE", List({"C:\\Work\\Fehlt.igs"})), -1);
  // The boxes are counted over the whole test, so one box means that only the later revision
  // reported.
  EXPECT_EQ(Boxes().size(), 1u);
  // -1 does not mean failure here; whether the document was closed is seen from the titles.
  EXPECT_EQ(Run("CLOSEDOC", List({"Halter"})), -1);  // the close answers nothing
  EXPECT_TRUE(OpenTitles().empty());
  Open(kPart, Model(DocType::Part));
  EXPECT_EQ(Run("QUITDOC", List({kPart})), -1);
  EXPECT_TRUE(OpenTitles().empty());
}

}  // namespace
}  // namespace nrvtest
