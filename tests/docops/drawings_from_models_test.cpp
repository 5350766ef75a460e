// A model's new drawing (Norvane's copy of the model's data sheet, the drawing rule for its name,
// the drawing made and the model placed on it), the record of an existing drawing from the one
// model its views show, Norvane asked to open a model's drawing, the forward and the door.
#include <gtest/gtest.h>

#include "docops/drawings_fixture.h"
#include "session/mdlswFuncCalls.h"
#include "session/mdlswFuncCalls_rows.h"
#include "support/app_session_double.h"
#include "support/restore_on_exit.h"

namespace nrvtest {
namespace {

using platform::automation::CStr;
using platform::automation::SafeArray;
using platform::automation::Variant;

// The new drawing of a model, its data sheet and an open drawing: DrawingsTest's helpers.
using DrawingFromModelTest = DrawingsTest;

// ---------------------------------------------------------------- a new drawing of a model

TEST_F(DrawingFromModelTest, AModelsConfigurationIsItsActiveOneUnlessOneIsNamed) {
  auto model = Open(kModel, PartWith({"Kurz", "Lang"}));
  // Both go in empty, so the values checked below were read from the open model.
  std::string name, config;
  ObjectRef drawing = NewDrawing(model, name, config, "K1");
  ASSERT_TRUE(drawing);
  EXPECT_EQ(name, kModel);
  EXPECT_EQ(config, "Kurz");
  // Style 1 is the copy with Norvane's dialog. The field list holds one pair and one empty
  // element.
  EXPECT_EQ(copies, std::vector<std::string>{
                        "1|C:\\Work\\Welle.sldprt|SLDDRW|SLDDRW|Kurz|K1||FILE_TYPE=SLDDRW,-"});
  // The path is the copy's answer X1.SLDPRT with the drawing's ending.
  EXPECT_EQ(made, std::vector<std::string>{"C:\\Work\\X1.SLDDRW|3|select||0||0|0|0"});
  EXPECT_EQ(inserted,
            std::vector<std::string>{"C:\\Work\\Welle.sldprt|Kurz|doc|X1.SLDDRW|named|||default"});

  // The double will make X1.SLDDRW again, so the first one is closed before the second call.
  app->CloseDoc("C:\\Work\\X1.SLDDRW");
  // A configuration that is given wins over the active Kurz and comes back unchanged.
  config = "Lang";
  NewDrawing(model, name, config, "K1");
  EXPECT_EQ(config, "Lang");
  EXPECT_EQ(copies.back(), "1|C:\\Work\\Welle.sldprt|SLDDRW|SLDDRW|Lang|K1||FILE_TYPE=SLDDRW,-");
}

TEST_F(DrawingFromModelTest, ReturnedNamesTakeTheDrawingExtensionAndTheRecordItsShortName) {
  struct Case {
    std::string answer, drawing;
    bool renamed;
  };
  // The new ending is compared with its case: slddrw counts as different from SLDDRW and is
  // renamed, and a name without an ending gets one. Only an exact SLDDRW leaves the record's short
  // name alone.
  const Case cases[] = {{"C:\\Work\\X1.SLDPRT", "C:\\Work\\X1.SLDDRW", true},
                        {"C:\\Work\\X1.slddrw", "C:\\Work\\X1.SLDDRW", true},
                        {"C:\\Work\\X1", "C:\\Work\\X1.SLDDRW", true},
                        {"C:\\Work\\X1.SLDDRW", "C:\\Work\\X1.SLDDRW", false}};
  for (const Case& c : cases) {
    made.clear();
    fileNames.clear();
    copyAnswer = c.answer;
    std::string name = kModel, config = "Kurz";
    // No model is passed; its file name is enough to make the drawing.
    EXPECT_TRUE(NewDrawing(nullptr, name, config, "", true)) << c.answer;
    ASSERT_EQ(made.size(), 1u) << c.answer;
    // The first part of the recorded line, up to the first bar, is the file name asked for.
    EXPECT_EQ(made[0].substr(0, made[0].find('|')), c.drawing) << c.answer;
    // The short name has neither folder nor ending and is set on the copy's record D7, not on the
    // model's.
    EXPECT_EQ(fileNames,
              c.renamed ? std::vector<std::string>{"X1||D7"} : std::vector<std::string>{})
        << c.answer;
    // The cases lead to the same file name, so the drawing must be closed before the next round.
    app->CloseDoc(c.drawing);
  }
  // The copies are not emptied between the rounds, so the first entry is that of the first case.
  EXPECT_EQ(copies.front().substr(0, 2), "2|") << "a silent call copies without Norvane's dialog";
}

TEST_F(DrawingFromModelTest, NoRecordMakesNoDrawingAndAFailedViewStillGivesTheDrawing) {
  std::string name = kModel, config = "Kurz";
  // An empty answer ends the call before a document is made, and both success values in the exit
  // message stay False.
  copyAnswer = "";
  EXPECT_FALSE(NewDrawing(nullptr, name, config));
  EXPECT_TRUE(made.empty());
  EXPECT_NE(Exits("SW_NewDrawingFromModel").back().find("NewSuccess=False\r\nInsertSuccess=False"),
            std::string::npos);

  copyAnswer = "C:\\Work\\X2.SLDDRW";
  // The drawing exists by the time the insertion fails, so it is returned anyway and the exit
  // message shows the two results apart.
  insertAnswer = false;
  ObjectRef drawing = NewDrawing(nullptr, name, config);
  ASSERT_TRUE(drawing);
  EXPECT_EQ(CStr(platform::automation::CallMethod(drawing, "GetPathName")), "C:\\Work\\X2.SLDDRW");
  // The model's key is empty as it was passed in and is not looked up, while the drawing's key D7
  // comes from the copy.
  EXPECT_EQ(
      Exits("SW_NewDrawingFromModel").back(),
      "ModelFullName=\"C:\\Work\\Welle.sldprt\"\r\nDrawingFullName=\"C:\\Work\\X2.SLDDRW\"\r\n"
      "ModelORXKEY=\r\nDrawingORXKEY=D7\r\nNrvFileType=\"SLDDRW\"\r\nNrvWndStyle=1\r\n"
      "Silent=False\r\nNewSuccess=True\r\nInsertSuccess=False");
}

TEST_F(DrawingFromModelTest, WithoutModelAndNameNothingIsAsked) {
  std::string name, config;
  // With neither a model nor a name there is nothing to ask for, and both calls stop before
  // reaching Norvane.
  EXPECT_FALSE(NewDrawing(nullptr, name, config));
  EXPECT_FALSE(nrvsw::SW_OpenDrawingFromModel(nullptr, name, config, "", false, false));
  EXPECT_TRUE(copies.empty());
  EXPECT_TRUE(parents.empty());
}

// ---------------------------------------------------------------- the record of a drawing

TEST_F(DrawingFromModelTest, TheDataSheetComesFromTheOneModelOfTheViews) {
  auto drawing = OpenDrawing("C:\\Work\\Welle.slddrw");
  struct Case {
    const char* what;
    std::vector<std::vector<std::string>> entries;
    bool family;
    std::string copiedWith;  // configuration and key of the copy; empty: no record
  };
  // Views agreeing on model and configuration lead to the configuration's record, Lang to C2.
  // Differing configurations are refused unless a family is asked for; then the document's K1 is
  // used with the configuration of the last view, Lang. An entry that is no list spoils the result
  // only when it comes first.
  const Case cases[] = {
      {"one view", {{"V1", kModel, "Kurz"}}, false, "Kurz|C1"},
      {"one configuration twice",
       {{"V1", kModel, "Lang"}, {"V2", kModel, "Lang"}},
       false,
       "Lang|C2"},
      {"two configurations", {{"V1", kModel, "Kurz"}, {"V2", kModel, "Lang"}}, false, ""},
      {"two configurations, family",
       {{"V1", kModel, "Kurz"}, {"V2", kModel, "Lang"}},
       true,
       "Lang|K1"},
      {"two models", {{"V1", kModel, "Kurz"}, {"V2", kOther, "Kurz"}}, false, ""},
      {"a model without record", {{"V1", "C:\\Work\\Fremd.sldprt", "Kurz"}}, false, ""},
      {"no list first", {{}, {"V1", kModel, "Kurz"}}, false, ""},
      {"no list later", {{"V1", kModel, "Kurz"}, {}}, false, "Kurz|C1"},
  };
  // Gives the second part a record as well, so the case with two models is refused for having two
  // and not for a missing key.
  Connection().knownDocuments[kOther] = "K2";
  for (const Case& c : cases) {
    copies.clear();
    // The double reads this field at the time of the call, so it is set anew for each case.
    views = ViewList(c.entries);
    std::string name, title;
    const std::string record = DataSheet(drawing, name, title, c.family);
    // The drawing's name is filled in even in the cases that end without a record.
    EXPECT_EQ(name, "C:\\Work\\Welle.slddrw") << c.what;
    // An empty expectation means that the copy is not even asked for, which is more than an empty
    // answer would show.
    if (c.copiedWith.empty()) {
      EXPECT_TRUE(copies.empty()) << c.what;
      EXPECT_EQ(record, "") << c.what;
      continue;
    }
    ASSERT_EQ(copies.size(), 1u) << c.what;
    EXPECT_EQ(copies[0],
              "2|C:\\Work\\Welle.sldprt|SLDDRW|SLDDRW|" + c.copiedWith + "||FILE_TYPE=SLDDRW,-")
        << c.what;
    EXPECT_EQ(record, "C:\\Work\\X1.SLDDRW") << c.what;
  }
}

TEST_F(DrawingFromModelTest, AnUnsavedDrawingIsFoundByItsTitle) {
  // A new document has no path yet, so its title is the only thing that names it.
  auto drawing = app->NewDocument(kDrawingTemplate, 0, 0, 0);
  ASSERT_TRUE(drawing);
  const std::string unsavedTitle = drawing->GetTitle();
  views = ViewList({{"V1", kModel, "Kurz"}});
  // Passing no drawing and an empty name leaves the title as the only way to find it.
  std::string name, title = unsavedTitle;
  EXPECT_EQ(DataSheet(nullptr, name, title), "C:\\Work\\X1.SLDDRW");
  EXPECT_EQ(title, unsavedTitle);

  // Now the drawing itself is passed, so the empty view list is what prevents the record.
  views = Variant();
  copies.clear();
  EXPECT_EQ(DataSheet(drawing, name, title), "");
  EXPECT_TRUE(copies.empty()) << "a drawing without model views gets no record";
}

TEST_F(DrawingFromModelTest, WithoutTheViewListNoRecordIsMadeAndTheErrorReported) {
  // The slot is shared by the whole process; this puts it back at the end of the test, even if a
  // check ends the test early.
  nrvtest::RestoreOnExit restore{nrvsw::TheSessionFunctionSeams().SW_GetDrawingChildDocuments};
  nrvsw::TheSessionFunctionSeams().SW_GetDrawingChildDocuments = nullptr;
  auto drawing = OpenDrawing("C:\\Work\\Welle.slddrw");
  std::string name, title;
  EXPECT_EQ(DataSheet(drawing, name, title), "");
  // One error is logged and the exit message still appears once, so the procedure leaves by its
  // normal end after the error.
  EXPECT_EQ(Errors("mdlswDocMainFuncs.SW_NewDrawingDataSheetFromModel"), 1u);
  EXPECT_EQ(Exits("SW_NewDrawingDataSheetFromModel").size(), 1u);
}

// ---------------------------------------------------------------- opening a model's drawing

TEST_F(DrawingFromModelTest, NorvaneIsAskedToOpenTheDrawingAndNothingComesBack) {
  auto model = Open(kModel, PartWith({"Kurz", "Lang"}));
  std::string name, config;
  // The call returns no document even when it works; OpenSuccess in the exit message tells that
  // Norvane was asked.
  EXPECT_FALSE(nrvsw::SW_OpenDrawingFromModel(model, name, config, "K1", false, false));
  // The active configuration Kurz is filled in as for a new drawing, and the drawing's ending is
  // passed on.
  EXPECT_EQ(parents, std::vector<std::string>{"C:\\Work\\Welle.sldprt|Kurz|K1||SLDDRW|"});
  EXPECT_EQ(Exits("SW_OpenDrawingFromModel").back(),
            "ModelFullName=\"C:\\Work\\Welle.sldprt\"\r\nModelConfig=\"Kurz\"\r\n"
            "ModelORXKEY=\"K1\"\r\nIsLibraryPart=False\r\nSilent=False\r\n"
            "DrawingExtension=\"SLDDRW\"\r\nOpenSuccess=True");
}

// ---------------------------------------------------------------- the other library and the door

class DrawingForwardTest : public DrawingsTest {
 protected:
  // The other library leaves its drawing active.
  struct OtherLibrary : AppSessionDouble {
    using AppSessionDouble::AppSessionDouble;
    // The document that counts as active at the moment; leaves holds the one that becomes active
    // through the next call.
    ObjectRef active;
    ObjectRef leaves;
    ObjectRef ActiveDocument() override { return active; }
    std::int32_t CallFunc(const std::string& name, Variant& args, const ObjectRef& doc,
                          std::int32_t context, bool inContext, const std::string& file,
                          const std::string& key, std::int32_t returnType) override {
      // Changed during the call, so the caller finds a different active document afterwards than
      // before. That difference is how it recognises the new drawing.
      active = leaves;
      return AppSessionDouble::CallFunc(name, args, doc, context, inContext, file, key, returnType);
    }
  };
  // Makes the other library the session's add-in and lets its calls answer 0, so the functions
  // under test pass their work on instead of doing it here.
  DrawingForwardTest() {
    other = std::make_shared<OtherLibrary>(journal);
    other->addInSession = true;
    other->callFuncResult = 0;
    nrvsw::gSldWorks4EDM = other;
  }
  std::shared_ptr<OtherLibrary> other;
};

TEST_F(DrawingForwardTest, TheModelTravelsInFiveElementsAndTheNewActiveDrawingComesBack) {
  auto drawing = OpenDrawing("C:\\Work\\Welle.slddrw");
  other->leaves = drawing;
  std::string name = kModel, config = "Lang";
  EXPECT_EQ(nrvsw::SW_NewDrawingFromModel(nullptr, name, config, "C2", true, true), drawing);
  // The journal line shows the function name, 5 as the context and no document, file or key.
  EXPECT_EQ(JournalOf("CallFunc"),
            std::vector<std::string>{"CallFunc NewDrawingFromModel 5 False   0"});
  const auto& args = other->lastFuncArgs.AsArray();
  // Indexes 0 to 4 are the five elements; checked first because the lines below read each of them.
  ASSERT_EQ(args.UBound(1), 4);
  EXPECT_EQ(CStr(args.At(0)), kModel);
  EXPECT_EQ(CStr(args.At(1)), "Lang");
  EXPECT_EQ(CStr(args.At(2)), "C2");
  EXPECT_TRUE(args.At(3).AsBool());
  EXPECT_TRUE(args.At(4).AsBool());
  // The work was passed on, so no data sheet is copied on this side.
  EXPECT_TRUE(copies.empty());

  // The same drawing is already active from the first call. Active before and after are equal, so
  // no new drawing is recognised and nothing is returned.
  other->leaves = drawing;  // nothing new became active
  EXPECT_FALSE(nrvsw::SW_NewDrawingFromModel(nullptr, name, config, "C2", false, false));

  // Passed on as well, with OpenSuccess=False in the exit message and Norvane not asked from here.
  EXPECT_FALSE(nrvsw::SW_OpenDrawingFromModel(nullptr, name, config, "C2", false, false));
  EXPECT_EQ(JournalOf("CallFunc").back(), "CallFunc OpenDrawingFromModel 5 False   0");
  EXPECT_TRUE(parents.empty());
  EXPECT_NE(Exits("SW_OpenDrawingFromModel").back().find("OpenSuccess=False"), std::string::npos);
}

TEST_F(DrawingFromModelTest, TheDoorMakesTheDrawingOfTheModelNamed) {
  nrvsw::InstallFileFuncRows();
  // The door takes texts: the last two, 0 and 1, become the library and silent flags, which is why
  // the copy below has style 2.
  Variant args(
      SafeArray::Of({Variant(kModel), Variant("Lang"), Variant("K1"), Variant("0"), Variant("1")}));
  ObjectRef doc;
  EXPECT_EQ(nrvsw::SW_CallFuncByStringArgs("NEWDRAWINGFROMMODEL", args, doc), 0);
  EXPECT_EQ(copies, std::vector<std::string>{
                        "2|C:\\Work\\Welle.sldprt|SLDDRW|SLDDRW|Lang|K1||FILE_TYPE=SLDDRW,-"});
  EXPECT_EQ(made.size(), 1u);

  // Norvane opens the drawing itself: the name answers that no document came back.
  EXPECT_EQ(nrvsw::SW_CallFuncByStringArgs("OPENDRAWINGFROMMODEL", args, doc), -1);
  // The call answered -1, but this entry shows that Norvane was asked exactly once.
  EXPECT_EQ(parents.size(), 1u);
}

}  // namespace
}  // namespace nrvtest
