// The closing steps of a save-as run: the start document found or reopened, the report, the
// component names, the save and the structure transfer when configured, and the saved-as list
// emptied.
#include <gtest/gtest.h>

#include "platform/win/Disk.h"
#include "saveas/mdlswSaveAs.h"
#include "structure/save_walk_fixture.h"
#include "support/restore_on_exit.h"
#include "support/open_doc_double.h"

namespace nrvtest {
namespace {

using platform::automation::SafeArray;
using platform::automation::Variant;

constexpr const char* kDrawing = "C:\\Work\\Bracket.slddrw";

// The replaced operations write what they are asked to do into steps, so a test reads the order of
// opening, renaming, saving and structure transfer from one list.
class ClosingSteps : public SaveWalkTest {
 protected:
  // Puts back the entries this fixture replaces, once its other members are gone.
  nrvtest::RestoreOnExit restore_{nrvsw::ThePropertyAndComponentSeams().SW_UpDateCompNames};
  ClosingSteps() {
    Connection().workPath = "C:\\Work\\";
    // Switches the structure transfer on for these tests. Whether it then runs depends on the
    // descend flag and the document type.
    Connection().config["AutomaticStructureTransfer"] = Variant("1");
    WriteDrawing(kDrawing, {{"Drawing View1", kBracket, "Default"}});
    Know(kDrawing, "KW", {});
    Know(kBracket, "KB", {"Default"});
    auto& ops = nrvsw::TheDocOperations();
    // saveAnswer is read at the time of the call, so a test can let the save fail after the
    // fixture has been set up.
    ops.SW_SaveDoc = [this](const ObjectRef& doc, std::int32_t, std::int32_t&, std::int32_t&) {
      steps.push_back("save " + PathOf(doc));
      return saveAnswer;
    };
    // Only an open document is handed out when asked so; else the file is opened.
    ops.SW_OpenDoc = nrvtest::OpenDocDouble([this](nrvtest::OpenArgs& a) {
      const std::string& name = a.FullFileName;
      // Has to be asked before the file is opened; afterwards the answer would be true in either
      // case, and the caller could not tell a reopened document from one that was open.
      a.WasOpenBefore = IsOpen(name);
      // A refused request leaves no step, so the lists show documents really handed out.
      if (a.GetOnlyOpenDoc && !a.WasOpenBefore) return ObjectRef();
      steps.push_back(std::string(a.WasOpenBefore ? "found " : "opened ") + name);
      return ObjectRef(a.WasOpenBefore ? app->GetOpenDocumentByName(name)
                                       : Open(name, nrvsw::GetDocTypeByFileName(name)));
    });
    nrvsw::ThePropertyAndComponentSeams().SW_UpDateCompNames = [this](const ObjectRef& doc,
                                                                      const std::string&) {
      steps.push_back("names " + PathOf(doc));
      return true;
    };
    nrvsw::TheSessionFunctionSeams().SW_DocStructureToNorvane =
        [this](const ObjectRef&, const std::string& name, bool down) {
          steps.push_back("structure " + name + (down ? " down" : ""));
          return true;
        };
  }
  // The saved-as lists are global and a run that ends early leaves them filled, so they are
  // emptied here for the next test.
  ~ClosingSteps() override {
    nrvsw::ClearEnum("SavedAsFiles", 0);
    nrvsw::ClearEnum("SavedAsCopyFiles", 0);
  }
  static std::string PathOf(const ObjectRef& doc) {
    return CStr(platform::automation::CallMethod(doc, "GetPathName"));
  }
  // Puts one record of nine elements into the list, with the old file name at index 2 and most of
  // the rest empty. That is enough for the list to exist and for the report to be written.
  static void SavedOne(const char* list = "SavedAsFiles") {
    nrvsw::AddToEnum(list, nrvsw::enum_item::kSaveAsRecord,
                     Variant(SafeArray::Of(
                         {Variant(1), Variant(false), Variant(std::string("C:\\Work\\Old.sldprt")),
                          Variant(), Variant(), Variant(), Variant(), Variant(), Variant()})),
                     false, 0);
  }
  // Document and name are taken by value because the run gets them as variables of its own to work
  // on. startDocWasOpen is a member so that a test can read what the run reported after it
  // returns.
  bool Close(ObjectRef doc, std::string name, bool down, bool copy = false, bool names = true) {
    ObjectRef config;
    startDocWasOpen = false;
    return nrvsw::SW_DoAfterSaveAsCleanRefs(doc, name, config, startDocWasOpen, false, down, copy,
                                            names, false);
  }
  static bool Exists(const std::string& path) { return platform::win::TheDisk().Exists(path); }

  Strings steps;
  bool saveAnswer = true;
  bool startDocWasOpen = false;
};

// No document is passed, just its name, so the run has to find the open Bracket itself. The report
// file exists afterwards although the list behind it has been emptied.
TEST_F(ClosingSteps, TheOpenStartDocumentIsReportedRenamedSavedAndItsStructurePassed) {
  SavedOne();
  Open(kBracket, 1);
  EXPECT_TRUE(Close(nullptr, kBracket, true));
  EXPECT_EQ(steps, (Strings{std::string("found ") + kBracket, std::string("names ") + kBracket,
                            std::string("save ") + kBracket,
                            std::string("structure ") + kBracket + " down"}));
  EXPECT_TRUE(Exists("C:\\Work\\SavedAsFiles.txt"));
  EXPECT_FALSE(nrvsw::EnumExists("SavedAsFiles"));
}

TEST_F(ClosingSteps, WithoutDescendingOnlyADrawingPassesItsStructure) {
  struct Case {
    const char* file;
    int type;
    Strings last;
  };
  for (const Case& c : {Case{kBracket, 1, {std::string("save ") + kBracket}},
                        Case{kDrawing, 3, {std::string("structure ") + kDrawing}}}) {
    SCOPED_TRACE(c.file);
    steps.clear();
    const ObjectRef doc(Open(c.file, c.type));
    EXPECT_TRUE(Close(doc, "", false, false, false));
    // The last step tells the cases apart: the part ends with its save, while the drawing goes on
    // to the transfer, without " down" because descending was not asked for.
    EXPECT_EQ(Strings(steps.end() - 1, steps.end()), c.last);
  }
}

TEST_F(ClosingSteps, AClosedStartDocumentIsReopenedAndWithoutAListNoReportIsWritten) {
  // In copy mode nothing was added to a list beforehand, so CopiedFiles.txt must not appear. The
  // part is closed at this point, so the first step is "opened" and not "found".
  EXPECT_TRUE(Close(nullptr, kBracket, false, true));
  EXPECT_EQ(steps, (Strings{std::string("opened ") + kBracket, std::string("names ") + kBracket,
                            std::string("save ") + kBracket}));
  EXPECT_FALSE(startDocWasOpen);
  EXPECT_FALSE(Exists("C:\\Work\\CopiedFiles.txt"));
  EXPECT_NE(FileText(kLog).find(std::string("\"") + kBracket + "\" was originally open."),
            std::string::npos);
}

TEST_F(ClosingSteps, AFailedSaveFailsTheStepsAMissingStartDocumentEndsThem) {
  SavedOne();
  saveAnswer = false;
  EXPECT_FALSE(Close(nullptr, kBracket, false));

  steps.clear();
  // The list is filled again so that its state after the second run does not depend on what the
  // failed run did with it.
  SavedOne();
  // Together with the null document and the missing name this leaves no start document to work on.
  // The run then ends early with true, records no step and keeps the list, where a full run would
  // have emptied it.
  nrvsw::gSldWorks4EDM->SetCurrentSaveAsFile("");
  EXPECT_TRUE(Close(nullptr, "", false));
  EXPECT_TRUE(steps.empty());
  EXPECT_TRUE(nrvsw::EnumExists("SavedAsFiles"));
}

}  // namespace
}  // namespace nrvtest
