// Opening a file through the Document Manager: the option bits, the references, a nested call.
#include "app/mdlAppGlobals.h"
#include "docmgrfuncs/docmgrfuncs_fixture.h"

namespace dmtest {
namespace {

TEST_F(DocMgrFuncsTest, OptionBitsAreTakenAndTheMaskedValueWrittenBack) {
  // Bit 0x2000 is turned into the upDateInfos flag and then removed, so 0x2003 comes back as 3 in
  // the caller's options.
  OpenCall call{"C:\\Work\\Frame.sldasm", "", 0x2003};
  Variant references("stale");
  auto doc = call.Run(&references);
  ASSERT_TRUE(doc);
  EXPECT_EQ(call.options, 3);
  EXPECT_TRUE(call.upDateInfos);
  EXPECT_FALSE(call.forceNoUpDates);
  EXPECT_FALSE(call.upDateComps);
  EXPECT_EQ(call.file, "C:\\Work\\Frame.sldasm");
  // The value was a string before the call, so this shows only that it was replaced, not what the
  // references are.
  EXPECT_FALSE(references.IsString());
}

TEST_F(DocMgrFuncsTest, ReferencesAreEmptyWhenTheFileDoesNotOpen) {
  // Two ways to fail: a file that does not exist, and further down an ending that is not a
  // SolidWorks document. Neither yields a document, and the old references must not survive the
  // first.
  OpenCall call{"C:\\Work\\Missing.sldprt", "", 2};
  Variant references("stale");
  EXPECT_FALSE(call.Run(&references));
  EXPECT_TRUE(references.IsEmpty());
  OpenCall drawing{"C:\\Work\\Plan.DXF", "", 2};
  EXPECT_FALSE(drawing.Run());
}

TEST_F(DocMgrFuncsTest, HandOverSendsTheRebuiltOptionsAndANestedCallAnswersNothing) {
  session_->openElsewhere = true;
  // Holds a document at first, so that its being empty later comes from the nested call.
  nrvsw::DmDocumentRef inner = Document("Bracket.sldprt");
  // Called while the outer opening is handing over, which makes the opening inside it a nested
  // one.
  session_->otherLibrary = [&inner] {
    OpenCall nested{"C:\\Work\\Frame.sldasm", "", 2};
    inner = nested.Run();
  };
  // The wanted property update is folded back into the options for the other library: 0x1002 with
  // 0x2000 added gives 0x3002. The same value is written back to the caller.
  OpenCall outer{"C:\\Work\\Frame.sldasm", "Light", 0x1002, false, true, false};
  // The opening was handed over, and no document comes back to this caller.
  EXPECT_FALSE(outer.Run());
  EXPECT_FALSE(inner);
  EXPECT_EQ(session_->handedOver, (std::vector<std::string>{"OpenDoc context 5"}));
  const auto& args = session_->handedOverArgs.AsArray();
  EXPECT_EQ(args.At(0).AsString(), "C:\\Work\\Frame.sldasm");
  EXPECT_EQ(args.At(1).AsLong(), 0x3002);
  EXPECT_EQ(args.At(2).AsString(), "Light");
  EXPECT_EQ(args.At(3).AsString(), "");
  EXPECT_EQ(outer.options, 0x3002);

  // The counter is back: the next call here opens.
  session_->openElsewhere = false;
  // With the hand-over switched off, the same file opens here, which it could not do if the
  // counter were still raised.
  OpenCall later{"C:\\Work\\Frame.sldasm", "", 2};
  EXPECT_TRUE(later.Run());
}

TEST_F(DocMgrFuncsTest, NoHandOverWhileAnEventIsHandledAndTheConnectionIsBlocked) {
  session_->openElsewhere = true;
  // The blocked connection keeps the file from opening here, so both rounds end without a document
  // and only the number of hand-overs tells them apart: none during an event, one otherwise.
  connection_->blocked = true;
  auto sink = std::make_shared<nrvtest::EventSinkDouble>(journal_);
  session_->events = sink;
  for (bool busy : {true, false}) {
    sink->busy = busy;
    session_->handedOver.clear();
    OpenCall call{"C:\\Work\\Frame.sldasm", "", 2};
    EXPECT_FALSE(call.Run());
    EXPECT_EQ(session_->handedOver.size(), busy ? 0u : 1u) << busy;
  }
}

TEST_F(DocMgrFuncsTest, TheFileIsPickedInNorvaneByPatternAndAPickOfNoSolidWorksFileOpensNothing) {
  nrvsw::AppInitTexts();
  nrvsw::ThisApp->SetText(182, "Nicht unterst\u00fctzter Dateityp");
  const std::string assemblies =
      "[SLDASM|SLDASMFAM|SLDASMCONFIG|STDSLDASM|STDSLDASMFAM|STDSLDASMCONFIG]";
  // Cuts the brackets off the assembly list so that it can stand in the middle of the longer one:
  // [A|B] gives A|B.
  const std::string all = "[SLDPRT|SLDPRTFAM|SLDPRTCONFIG|STDSLDPRT|STDSLDPRTFAM|STDSLDPRTCONFIG|" +
                          assemblies.substr(1, assemblies.size() - 2) +
                          "|SLDDRW|SLDDRWFAM|SLDDRWCONFIG]";
  // A pattern with an ending narrows the choice to that document type, while an empty name or a
  // folder offers parts, assemblies and drawings.
  struct Case {
    const char* file;
    const char* picked;
    const char* pickedConfig;
    std::string types;
    bool opened;
  };
  for (const Case& c :
       {Case{"C:\\Data\\*.SLDASM", "C:\\Work\\Frame.sldasm", "Light", assemblies, true},
        Case{"", "", "", all, false}, Case{"C:\\Work\\", "C:\\Work\\Plan.dxf", "", all, false}}) {
    journal_->clear();
    // Emptied in each round, so the check after the loop sees only the messages of the last one,
    // the dxf pick.
    ClearLog();
    // What the picking double will answer; an empty name stands for a choice without a result.
    connection_->selectAnswer = c.picked;
    connection_->selectedConfigAnswer = c.pickedConfig;
    OpenCall call{c.file, ""};
    EXPECT_EQ(call.Run() != nullptr, c.opened) << c.file;
    const auto asked = Asked("SelectDocument");
    ASSERT_EQ(asked.size(), 1u) << c.file;
    EXPECT_NE(asked[0].find(" " + c.types + " "), std::string::npos) << asked[0];
    // The pick is written back to the caller even when nothing is opened, as with Plan.dxf.
    EXPECT_EQ(call.file, c.picked);
    EXPECT_EQ(call.config, c.pickedConfig);
  }
  // The picked drawing exchange file is refused by its type before anything is opened.
  EXPECT_EQ(Messages("mdlswDocMgrDocMainFuncs.SW_DocMgr_GetDocTypeByExtension"),
            (std::vector<std::string>{"32|mdlswDocMgrDocMainFuncs.SW_DocMgr_GetDocTypeByExtension|"
                                      "Nicht unterst\u00fctzter Dateityp: dxf"}));
}

}  // namespace
}  // namespace dmtest
