// The summary and custom-property lists of a Document Manager document: their layout, the
// configuration's own properties, Empty where there is nothing to read, Null after an error.
#include "definitions/defs_fixture.h"
#include "docmgrfuncs/docinfos_fixture.h"
#include "platform/automation/Error.h"

namespace dmtest {
namespace {

// A document whose summary cannot be read and whose custom-property names are no texts.
class BrokenDocument : public nrvsw::ISwDMDocument {
 public:
  std::string Title() override { platform::automation::Raise(5); }
  Variant GetCustomPropertyNames() override {
    return Variant(platform::automation::SafeArray::Of({Variant("A"), Variant::Null()}));
  }
};

TEST_F(DocInfosTest, SummaryFieldsInTheirOrder) {
  EXPECT_EQ(nrvtest::Show(nrvsw::SW_DocMgr_ReadSummaryInfos(Document("Bracket.sldprt"))),
            "((\"Title\", \"Bracket\"), (\"Subject\", \"Frame parts\"), (\"Author\", \"Weber\"), "
            "(\"Keywords\", \"bracket, steel\"), (\"Comment\", \"\"), (\"SavedBy\", \"weber\"), "
            "(\"CreateDate\", \"Montag, 3. November 2025 08:15:00\"), "
            "(\"SaveDate\", \"Montag, 1. Dezember 2025 16:40:12\"), "
            "(\"CreateDate2\", \"Montag, 3. November 2025 08:15:00\"), "
            "(\"SaveDate2\", \"Montag, 1. Dezember 2025 16:40:12\"))");
  EXPECT_TRUE(nrvsw::SW_DocMgr_ReadSummaryInfos(nullptr).IsEmpty());
  EXPECT_EQ(LinesOf("SW_DocMgr_ReadSummaryInfos"), Lines{});
}

TEST_F(DocInfosTest, CustomPropertiesOfTheDocumentOrOfOneConfiguration) {
  auto doc = Document("Bracket.sldprt");
  EXPECT_EQ(
      nrvtest::Show(nrvsw::SW_DocMgr_ReadCustomInfos(doc, "")),
      "((\"PARTNO\", 30, \"4711-001\"), (\"Material\", 30, \"S235JR\"), (\"Weight\", 3, \"12\"))");
  EXPECT_EQ(nrvtest::Show(nrvsw::SW_DocMgr_ReadCustomInfos(doc, "Long")),
            "((\"PART_NO\", 30, \"4711-001-B\"))");
  // A configuration the file lacks has no properties, not the document's.
  EXPECT_TRUE(nrvsw::SW_DocMgr_ReadCustomInfos(doc, "Nope").IsEmpty());
  EXPECT_TRUE(nrvsw::SW_DocMgr_ReadCustomInfos(nullptr, "").IsEmpty());
  EXPECT_TRUE(
      nrvsw::SW_DocMgr_ReadCustomInfos(std::make_shared<nrvsw::ISwDMDocument>(), "").IsEmpty());
  EXPECT_EQ(LinesOf("SW_DocMgr_ReadCustomInfos"), Lines{});
  EXPECT_EQ(Reports(), Lines{});
}

TEST_F(DocInfosTest, ReadersReportAnErrorAndGiveNull) {
  auto broken = std::make_shared<BrokenDocument>();
  EXPECT_TRUE(nrvsw::SW_DocMgr_ReadSummaryInfos(broken).IsNull());
  EXPECT_TRUE(nrvsw::SW_DocMgr_ReadCustomInfos(broken, "").IsNull());
  EXPECT_EQ(Reports(), (Lines{"mdlswDocMgrDocInfos.SW_DocMgr_ReadSummaryInfos",
                              "mdlswDocMgrDocInfos.SW_DocMgr_ReadCustomInfos"}));
}

}  // namespace
}  // namespace dmtest
