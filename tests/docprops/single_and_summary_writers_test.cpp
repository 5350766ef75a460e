// Summary fields brought to wanted values, the summary field primitive's keys, and one custom
// property written with the caller's switches.
#include <gtest/gtest.h>

#include "docprops/property_writers_fixture.h"

namespace nrvtest {
namespace {

using namespace nrvsw;
using platform::automation::Variant;

const std::string kPath = "\"C:\\Work\\Welle.sldprt\"\t";

class SummaryWriterTest : public PropertyWritersTest {
 protected:
  static Variant Summary(const std::string& name, const char* value) {
    return Entry("SummaryInfo", name, {{"Value", value}});
  }
};

TEST_F(SummaryWriterTest, OnlyExactFieldNamesAndChangedValuesAreWritten) {
  const std::int16_t nr = OpenUpdateLog();
  const Variant infos =
      List({Summary("Title", "Welle 2"), Summary("Subject", ""), Summary("title", "x"),
            Summary("swSumInfoTitle", "x"), Summary("0", "x"), Summary("SavedBy", "Huber"),
            Entry("SummaryInfo", "Author", {{"Name", "Meier"}}),
            Entry("CustomInfo", "Comment", {{"Value", "x"}})});
  EXPECT_TRUE(WriteSummaryInfos(doc, infos, false, nr));
  EXPECT_EQ(doc->Model().summary.title, "Welle 2");
  EXPECT_EQ(doc->Model().summary.savedBy, "");
  EXPECT_EQ(doc->Model().summary.comment, "");
  EXPECT_EQ(UpdateLog(nr),
            (std::vector<std::string>{
                "Document SummaryInfo updated: " + kPath + "Title=\"Welle 2\"",
                "Document SummaryInfo UpDate unsuccessful: " + kPath + "SavedBy=\"Huber\""}));
  EXPECT_EQ(Boxes(),
            (std::vector<std::string>{"48 \"title\":\r\nText_375",
                                      "48 \"swSumInfoTitle\":\r\nText_375", "48 \"0\":\r\nText_375",
                                      "48 Write in SummaryInfo-Field \"SavedBy\" not supported!"}));
}

TEST_F(SummaryWriterTest, NothingChangedIsNotWritten) {
  // Equal values, a refused field alone, no list: no update reported.
  EXPECT_FALSE(WriteSummaryInfos(doc, List({Summary("Title", "Welle")}), false, 0));
  EXPECT_FALSE(WriteSummaryInfos(doc, List({Summary("SaveDate", "heute")}), false, 0));
  EXPECT_FALSE(WriteSummaryInfos(doc, Variant(), false, 0));
  EXPECT_FALSE(WriteSummaryInfos(nullptr, List({Summary("Title", "x")}), false, 0));
  // The session's setter writes for real.
  gSldWorks4EDM->SetSummaryInfos(doc, List({Summary("Keywords", "Welle; Stahl")}));
  EXPECT_EQ(doc->Model().summary.keywords, "Welle; Stahl");
}

TEST_F(SummaryWriterTest, TheFieldPrimitiveTakesIndexNameEnumeratorOrDecimalText) {
  EXPECT_TRUE(OverWriteSummaryInfo(doc, Variant(std::int32_t{1}), "a", false));
  EXPECT_TRUE(OverWriteSummaryInfo(doc, Variant("swSumInfoAuthor"), "b", false));
  EXPECT_TRUE(OverWriteSummaryInfo(doc, Variant("3"), "c", false));
  EXPECT_FALSE(OverWriteSummaryInfo(doc, Variant("3"), "c", false));  // read back unchanged
  EXPECT_EQ(doc->Model().summary.subject, "a");
  EXPECT_EQ(doc->Model().summary.author, "b");
  EXPECT_EQ(doc->Model().summary.keywords, "c");
  EXPECT_FALSE(OverWriteSummaryInfo(doc, Variant(std::int32_t{12}), "x", false));
  EXPECT_FALSE(OverWriteSummaryInfo(doc, Variant::Integer(1), "x", false));
  EXPECT_FALSE(OverWriteSummaryInfo(doc, Variant("CreateDate2"), "x", false));
  EXPECT_EQ(Boxes(), (std::vector<std::string>{
                         "48 SummaryInfo-FieldType 12 not supported!",
                         "48 SummaryInfo-FieldType -1 not supported!",
                         "48 Write in SummaryInfo-Field \"CreateDate2\" not supported!"}));
  // Without a CAD session nothing is written and no line is made.
  SessionCadApp() = nullptr;
  const std::int16_t nr = OpenUpdateLog();
  EXPECT_FALSE(OverWriteSummaryInfos(doc, List({List({"Title", "x"})}), false, nr));
  EXPECT_TRUE(UpdateLog(nr).empty());
}

class CustomInfoWriterTest : public PropertyWritersTest {
 protected:
  void Write(const std::string& key, const char* value, std::int32_t& type, bool create,
             bool compare, bool replace) {
    gSldWorks4EDM->SetCustomInfo(doc, key, type, "", create, compare, replace, Variant(value));
  }
};

TEST_F(CustomInfoWriterTest, TheSwitchesDecideForMissingPropertiesAndOtherTypes) {
  std::int32_t type = 0;
  Write("Neu", "1", type, false, false, false);
  EXPECT_EQ(type, 30);  // written back to the caller
  EXPECT_EQ(Properties(), "Material:30=Stahl; Stueck:3=4; Geprueft:11=True; Datum:64=05.01.2026");
  type = 0;
  Write("Neu", "1", type, true, false, false);
  EXPECT_EQ(type, 30);
  // Another type: written as it is without switches, replaced with both.
  type = 30;
  Write("Stueck", "5", type, false, false, false);
  type = 30;
  Write("Geprueft", "ja", type, false, true, true);
  EXPECT_EQ(Properties(),
            "Material:30=Stahl; Stueck:3=5; Datum:64=05.01.2026; Neu:30=1; Geprueft:30=ja");
  EXPECT_TRUE(user_.Shown().empty());
  // Compare alone: nothing written, the user is told with the document's path.
  type = 11;
  Write("Material", "x", type, false, true, false);
  EXPECT_EQ(doc->Model().customProperties[0].value, "Stahl");
  EXPECT_EQ(Boxes(),
            (std::vector<std::string>{
                "48 Text_168:\r\n\r\nMaterial: Text_167 (11) \r\n(\"C:\\Work\\Welle.sldprt\")"}));
}

TEST_F(CustomInfoWriterTest, AFailedAdditionIsTold) {
  // SolidWorks adds no property without a name.
  std::int32_t type = 3;
  Write("", "1", type, true, false, false);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0], "48 Text_168:\r\n\r\n: Text_165\r\n(\"C:\\Work\\Welle.sldprt\")");
  // A run-time error is reported and the user is told what had been found before it.
  platform::sldworks::InjectFailure({doc.get(), "", "GetCustomInfoType3", 5, 1});
  type = 30;
  Write("Neu", "1", type, true, false, false);
  EXPECT_EQ(Errors("mdlswDocInfos.WriteCustomInfo"), 1u);
  EXPECT_EQ(Boxes().size(), 1u);
  // Without a document nothing happens, and the type is still made text.
  type = 0;
  gSldWorks4EDM->SetCustomInfo(nullptr, "Neu", type, "", true, false, false, Variant("1"));
  EXPECT_EQ(type, 30);
  EXPECT_EQ(Boxes().size(), 1u);
}

}  // namespace
}  // namespace nrvtest
