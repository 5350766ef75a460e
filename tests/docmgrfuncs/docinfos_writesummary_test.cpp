// The summary fields of a Document Manager document brought to update entries: exact names only,
// read-only fields refused, one reading for all entries, and the single field writer's addresses.
#include "docmgrfuncs/docinfos_write_fixture.h"

namespace dmtest {
namespace {

using nrvtest::List;

// Checks how summary entries reach a document, through the batch call and through the writer for a
// single field. The table cases compare three results: the answer, the fields afterwards and the
// message boxes. The expected fields assume that each case starts from this constant, the five
// summary fields joined with "|", here with a title and an author only. The last test calls the
// single field writer directly, because it accepts ways of naming a field that the batch call
// refuses.
constexpr const char* kSummary = "Welle||Weber||";

class WriteSummaryTest : public DocInfosWriteTest {
 protected:
  // True means that at least one field changed. Refused, unchanged and malformed entries all give
  // false, so false alone does not tell them apart; the boxes do.
  bool Write(const Variant& infos) { return nrvsw::SW_DocMgr_WriteSummaryInfos(doc, infos); }
};

TEST_F(WriteSummaryTest, EntriesAgainstTheDocumentsFields) {
  struct SummaryCase {
    const char* what;
    Variant infos;
    bool written;
    std::string fields;
    std::vector<std::string> boxes;
  };
  // The value is compared before the right to write: SavedBy with "weber", which it already holds,
  // shows no box, while "maier" does. With two entries for Title, "A" is written and "Welle" then
  // skipped, because it equals the reading taken before the first entry, so "A" stays. Both
  // Subject values differ from the empty reading, so the later "C" wins.
  const std::vector<SummaryCase> cases = {
      {"fields 0 to 4 by their names",
       List({Summary("Title", "Welle"), Summary("Subject", "Antrieb"),
             Summary("Keywords", "welle, stahl"), Summary("Comment", "neu")}),
       true,
       "Welle|Antrieb|Weber|welle, stahl|neu",
       {}},
      {"same values",
       List({Summary("Title", "Welle"), Summary("Author", "Weber")}),
       false,
       kSummary,
       {}},
      {"a second pair that is no Value clears the field",
       List({Entry("SummaryInfo", "Author", {{"Wert", "Maier"}}),
             Entry("summaryinfo", "Title", {{"value", "W"}})}),
       true,
       "W||||",
       {}},
      {"names in another case, enumeration names and index texts are no fields",
       List({Summary("title", "X"), Summary("swSumInfoTitle", "X"), Summary("0", "X")}),
       false,
       kSummary,
       {"48 \"title\":\r\nText_375", "48 \"swSumInfoTitle\":\r\nText_375",
        "48 \"0\":\r\nText_375"}},
      {"a read-only field is refused, and that is no change",
       List({Summary("SavedBy", "maier"), Summary("CreateDate2", "1.1.2026")}),
       false,
       kSummary,
       {"48 Write in SummaryInfo-Field \"SavedBy\" not supported!",
        "48 Write in SummaryInfo-Field \"CreateDate2\" not supported!"}},
      {"a read-only field with the value it holds is not listed",
       List({Summary("SavedBy", "weber")}),
       false,
       kSummary,
       {}},
      {"two entries of one field are judged against the reading before the first",
       List({Summary("Title", "A"), Summary("Title", "Welle"), Summary("Subject", "B"),
             Summary("Subject", "C")}),
       true,
       "A|C|Weber||",
       {}},
      {"malformed entries are passed over",
       List({Variant("SummaryInfo"), List({List({"SummaryInfo", "Title"})}),
             List({List({"SummaryInfo", "Title", "x"}), List({"Value", "X"})}),
             List({List({"CustomInfo", "Title"}), List({"Value", "X"})}),
             List({List({"SummaryInfo", List({"Title"})}), List({"Value", "X"})}),
             List({List({"SummaryInfo", "Title"}), List({List({"Value"}), "X"})}),
             Summary("", "X")}),
       false,
       kSummary,
       {}},
  };
  for (const SummaryCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Brings the fields back to the starting values; without it the first case's "Antrieb" would
    // still be there in the second.
    Reread();
    // Boxes pile up over the loop, so the count taken here marks where those of this case begin.
    const std::size_t shown = user_.Shown().size();
    EXPECT_EQ(Write(c.infos), c.written);
    EXPECT_EQ(SummaryFields(), c.fields);
    EXPECT_EQ(Boxes(shown), c.boxes);
  }
  EXPECT_EQ(Reports(), Lines{});
}

TEST_F(WriteSummaryTest, NothingToDoWithoutEntriesOrDocument) {
  EXPECT_FALSE(Write(Variant("Title")));
  // The unknown name "Nope" would normally bring up a box; with no document nothing is shown.
  EXPECT_FALSE(nrvsw::SW_DocMgr_WriteSummaryInfos(
      nullptr, List({Summary("Title", "X"), Summary("Nope", "X")})));
  EXPECT_TRUE(user_.Shown().empty());
}

TEST_F(WriteSummaryTest, TheFieldWriterTakesIndexNameEnumerationNameAndIndexText) {
  namespace m = nrvsw::mdlswDocMgrDocInfos;
  // Indexes count from 0 in the order of the joined text, so 1 is the subject and the text "4"
  // below is the comment.
  EXPECT_TRUE(m::OverWriteSummaryInfo(doc, Variant(std::int32_t{1}), "Antrieb"));
  EXPECT_TRUE(m::OverWriteSummaryInfo(doc, Variant("swSumInfoKeywords"), "k"));
  EXPECT_TRUE(m::OverWriteSummaryInfo(doc, Variant("4"), "c"));
  EXPECT_FALSE(m::OverWriteSummaryInfo(doc, Variant("Title"), "Welle"));  // unchanged
  EXPECT_EQ(SummaryFields(), "Welle|Antrieb|Weber|k|c");
  // The refused calls are checked together through their boxes, so their order matters. A name or
  // type that matches no field is reported as -1, while the number 12 is reported as itself.
  EXPECT_FALSE(m::OverWriteSummaryInfo(doc, Variant("swSumInfoSaveDate"), "x"));
  EXPECT_FALSE(m::OverWriteSummaryInfo(doc, Variant("Titel"), "x"));
  EXPECT_FALSE(m::OverWriteSummaryInfo(doc, Variant(std::int32_t{12}), "x"));
  EXPECT_FALSE(m::OverWriteSummaryInfo(doc, Variant(2.0), "x"));  // a Double is no index
  EXPECT_EQ(Boxes(),
            (std::vector<std::string>{"48 Write in SummaryInfo-Field \"SaveDate\" not supported!",
                                      "48 SummaryInfo-FieldType -1 not supported!",
                                      "48 SummaryInfo-FieldType 12 not supported!",
                                      "48 SummaryInfo-FieldType -1 not supported!"}));
  EXPECT_EQ(SummaryFields(), "Welle|Antrieb|Weber|k|c");
}

}  // namespace
}  // namespace dmtest
