// Opening a file through the Document Manager: the option bits, the references, a nested call.
#include "docmgrfuncs/docmgrfuncs_fixture.h"

namespace dmtest {
namespace {

TEST_F(DocMgrFuncsTest, OptionBitsAreTakenAndTheMaskedValueWrittenBack) {
  OpenCall call{"C:\\Work\\Frame.sldasm", "", 0x2003};
  Variant references("stale");
  auto doc = call.Run(&references);
  ASSERT_TRUE(doc);
  EXPECT_EQ(call.options, 3);
  EXPECT_TRUE(call.upDateInfos);
  EXPECT_FALSE(call.forceNoUpDates);
  EXPECT_FALSE(call.upDateComps);
  EXPECT_EQ(call.file, "C:\\Work\\Frame.sldasm");
  EXPECT_FALSE(references.IsString());
}

TEST_F(DocMgrFuncsTest, ReferencesAreEmptyWhenTheFileDoesNotOpen) {
  OpenCall call{"C:\\Work\\Missing.sldprt", "", 2};
  Variant references("stale");
  EXPECT_FALSE(call.Run(&references));
  EXPECT_TRUE(references.IsEmpty());
  OpenCall drawing{"C:\\Work\\Plan.DXF", "", 2};
  EXPECT_FALSE(drawing.Run());
}

TEST_F(DocMgrFuncsTest, HandOverSendsTheRebuiltOptionsAndANestedCallAnswersNothing) {
  session_->openElsewhere = true;
  nrvsw::DmDocumentRef inner = Document("Bracket.sldprt");
  session_->otherLibrary = [&inner] {
    OpenCall nested{"C:\\Work\\Frame.sldasm", "", 2};
    inner = nested.Run();
  };
  OpenCall outer{"C:\\Work\\Frame.sldasm", "Light", 0x1002, false, true, false};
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
  OpenCall later{"C:\\Work\\Frame.sldasm", "", 2};
  EXPECT_TRUE(later.Run());
}

}  // namespace
}  // namespace dmtest
