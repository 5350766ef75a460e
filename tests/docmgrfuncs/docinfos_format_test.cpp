// Format tails of Document Manager call strings: the call-string format functions without IIf,
// links read without lines of their own, and reports, those of unique values included, that name
// this module.
#include <algorithm>

#include "app/mdlAppGlobals.h"
#include "callstring/callstring_norvane_fixture.h"
#include "docmgrfuncs/docinfos_fixture.h"

namespace dmtest {
namespace {

using nrvsw::mdlswDocMgrDocInfos::FormatValue;

Variant Format(const Variant& value, const std::string& tail) {
  return FormatValue(value, tail, 0, 0, 0, "");
}

Variant Texts(std::initializer_list<const char*> texts) {
  std::vector<Variant> values(texts.begin(), texts.end());
  return Variant(platform::automation::SafeArray::Of(values));
}

TEST_F(DocInfosTest, FormatTails) {
  nrvsw::AppInitTexts();
  nrvsw::ThisApp->SetText(360, "Zeichnung");
  const Variant path("C:\\Data\\Part1.SLDPRT");
  struct Link {
    const char* tail;
    Variant value;
    const char* shown;
    Lines reports;
  };
  const Lines failed{"mdlswDocMgrDocInfos.FormatValue"};
  const std::vector<Link> links{
      {"UCase", Variant("ab"), "8:AB", {}},
      {"UCase|Left($(Return),1)", Variant("ab"), "8:A", {}},
      {"Left($(Return),3)", Variant("ABCDEF"), "8:ABC", {}},
      {"Left(3)", Variant("ABCDEF"), "8:ABCDEF", {}},        // one argument where two are needed
      {"Left $(Return),3", Variant("ABCDEF"), "8:ABC", {}},  // the blank form
      {"Left 3", Variant("ABCDEF"), "8:ABCDEF", {}},  // without "(" the whole text is the name
      {"Left", Texts({"abcdef", "2"}), "8:ab", {}},   // no argument text: the value's elements
      {"Format($(Return),\"yyyy\")", Variant::Date(46027.0), "8:2026", {}},
      {"Replace($(Return),\"-\",\"_\")", Variant("a-b-c"), "8:a_b_c", {}},
      {"Replace($(Return),\"-\",\"_\",3)", Variant("a-b-c"), "8:b_c", {}},
      {"Replace($(Return),\"|\",\"/\")|UCase",
       Variant("a|b"),
       "8:A/B",
       {}},  // a "|" in parentheses
      {"Mid($(Return),2)", Variant("ABCDEF"), "8:BCDEF", {}},
      {"+($(Return),1)", Variant(41), "5:42", {}},
      {"&(\"$(Return)\", $(return))", Variant("x"), "8:xx", {}},  // quoted and in any case
      {"GetArrayItem($(Return),0)", Texts({"a", "b"}), "8:a", {}},
      {"GetFileName|GetShortName", path, "8:Part1", {}},
      {"GetExtension", path, "8:SLDPRT", {}},
      {"GetFilePath", path, "8:C:\\Data\\", {}},
      {"Text", Variant(360), "8:Zeichnung", {}},
      {"CLng", Variant("12"), "3:12", {}},
      {"|UCase", Variant("ab"), "8:ab", {}},
      {"Upper", Variant("ab"), "8:ab", {}},
      {"UCase($(Return))|", Variant("ab"), "8:AB", {}},
      {"IIf($(Return), \"y\", \"n\")", Variant(true), "11:True", {}},  // not one of these functions
      {"CLng", Variant("abc"), "8:abc", failed},
      {"CLng|UCase", Variant("abc"), "8:ABC", failed},  // the chain goes on
      {"/($(Return),0)", Variant(5), "3:5", failed},
      {"Left($(Return),-1)", Variant("ab"), "8:ab", failed},
  };
  for (const Link& link : links) {
    SCOPED_TRACE(link.tail);
    ClearLog();
    EXPECT_EQ(Show(Format(link.value, link.tail)), link.shown);
    EXPECT_EQ(Reports(), link.reports);
  }
}

TEST_F(DocInfosTest, AnUnreadableArgumentListGivesNullToTheFunctionsThatTakeIt) {
  // abc is neither quoted, numeric nor a truth word: UCase receives Null.
  EXPECT_EQ(Show(Format(Variant("ab"), "UCase(abc)")), "[Null]");
  // Functions that need an argument array leave the value as it was.
  EXPECT_EQ(Show(Format(Variant("abcdef"), "Left(abc, 2)")), "8:abcdef");
  EXPECT_EQ(Show(Format(Texts({"a"}), "GetArrayItem($(Return),3)")), "[Null]");  // out of range
}

TEST_F(DocInfosTest, LinksAreReadWithoutLinesOfTheirOwn) {
  EXPECT_EQ(Show(Format(Variant("abc"), "Left($(Return),2)|UCase")), "8:AB");
  for (const std::string& line : Log())
    EXPECT_EQ(line.find("SeparateParamsString"), std::string::npos) << line;
}

class DocInfosWithNorvane : public cstest::NorvaneCallStringTest {
 protected:
  DocInfosWithNorvane() {
    StartNorvane(
        "[Folder Folder_EngineeringDocument]\nFields=PARTNO:C:10\n"
        "[Record 1]\nFolder=Folder_EngineeringDocument\nPARTNO=XYZ\n");
  }
};

TEST_F(DocInfosWithNorvane, ExpressionsAndUniqueValuesAskTheSimulatedNorvane) {
  EXPECT_EQ(platform::automation::CStr(FormatValue(Variant("x"), "UCase($(WSPATH))", 0, 0, 0, "")),
            "C:\\WORK");
  EXPECT_EQ(platform::automation::CStr(
                FormatValue(Variant("XYZ"), "GetUniqueValueByAddNumber", 0, 0, 1, "PARTNO")),
            "XYZ0");
  EXPECT_EQ(Reports(), 0);
  // A target that is no field gives no folder and no field: the failure is this module's.
  EXPECT_EQ(platform::automation::CStr(
                FormatValue(Variant("XYZ"), "GetUniqueValueByAddNumber|Len", 0, 0, 0, "")),
            "0");
  const Lines log = Log();
  EXPECT_EQ(std::count(log.begin(), log.end(), "0|mdlswDocMgrDocInfos.GetUniqueValueByAddNumber|"),
            1);
  EXPECT_EQ(Reports(), 1);
}

}  // namespace
}  // namespace dmtest
