// Format tails: the functions of both groups by argument count, chains in which a link fails or
// names no function, operators with Null, array values without argument text, and unique values
// in the folder and field that the target description gives.
#include <algorithm>

#include "callstring/callstring_norvane_fixture.h"
#include "app/mdlAppGlobals.h"
#include "callstring/mdlswDocInfos_callstrings.h"
#include "platform/automation/Convert.h"

namespace cstest {
namespace {

using nrvsw::FormatValue;

// A value as "VarType:text", or "[Null]" and "[Empty]".
std::string Show(const Variant& value) {
  if (value.IsNull()) return "[Null]";
  if (value.IsEmpty()) return "[Empty]";
  return std::to_string(value.VarTypeNumber()) + ":" + platform::automation::CStr(value);
}

Variant Texts(std::initializer_list<const char*> texts) {
  std::vector<Variant> values(texts.begin(), texts.end());
  return Variant(SafeArray::Of(values));
}

Variant Format(const Variant& value, const std::string& tail) {
  return FormatValue(value, tail, 0, 0, 0, "");
}

struct Link {
  const char* tail;
  Variant value;
  const char* result;
  int reports;
};

TEST_F(CallStringTest, FormatFunctionsByArgumentCount) {
  const Variant path("C:\\Data\\Part.sldprt");
  const std::vector<Link> links{
      // Names in any case; no arguments: the current value.
      {"UCase", Variant("abc"), "8:ABC", 0},
      {"ucase", Variant("abc"), "8:ABC", 0},
      {"UCase()", Variant("abc"), "8:ABC", 0},
      {"LCase(\"AbC\")", Variant(1), "8:abc", 0},
      // Text functions; a count the function does not take, or no list, changes nothing.
      {"Left($(Return), 3)", Variant("ABCDEF"), "8:ABC", 0},
      {"Left(3)", Variant("ABCDEF"), "8:ABCDEF", 0},
      {"Left", Variant("ABCDEF"), "8:ABCDEF", 0},
      {"Right($(Return), 2)", Variant("ABCDEF"), "8:EF", 0},
      {"Mid($(Return), 2)", Variant("ABCDEF"), "8:BCDEF", 0},
      {"Mid($(Return), 2, 3)", Variant("ABCDEF"), "8:BCD", 0},
      {"Left($(Return), -1)", Variant("ABCDEF"), "8:ABCDEF", 1},
      {"Mid($(Return), 0)", Variant("ABCDEF"), "8:ABCDEF", 1},
      {"Replace($(Return), \"-\", \"\", 3)", Variant("A-B-C"), "8:BC", 0},
      {"Replace($(Return), \",\", \".\")", Variant("1,5,7"), "8:1.5.7", 0},
      {"Replace($(Return), \"a\", \"x\", 1, 1, 1)", Variant("AbAb"), "8:xbAb", 0},
      {"Len", Variant(12345), "3:5", 0},
      {"Len", Variant(), "3:0", 0},
      // Formats in the machine's locale (German).
      {"Format($(Return), \"0000\")", Variant(42), "8:0042", 0},
      {"Format", Variant(2.5), "8:2,5", 0},
      {"FormatNumber($(Return), 2)", Variant(1234.5), "8:1.234,50", 0},
      {"FormatPercent($(Return), 0)", Variant(0.25), "8:25%", 0},
      {"FormatDateTime($(Return), 2)", Variant::Date(46027.0), "8:05.01.2026", 0},
      // Conversions round half to even and read texts in the locale.
      {"CInt", Variant(2.5), "2:2", 0},
      {"CInt", Variant(3.5), "2:4", 0},
      {"CLng", Variant("2,5"), "3:2", 0},
      {"CDbl", Variant("1,25"), "5:1,25", 0},
      {"CBool", Variant(0), "11:False", 0},
      {"CStr", Variant(7), "8:7", 0},
      {"CByte", Variant(300), "3:300", 1},
      // IIf keeps the type of the chosen argument.
      {"IIf($(Return), 1, \"no\")", Variant(true), "5:1", 0},
      {"IIf($(Return), 1, \"no\")", Variant(0), "8:no", 0},
      // Operators: the first argument is the left operand.
      {"-(10, $(Return))", Variant(4), "5:6", 0},
      {"-($(Return), 10)", Variant(4), "5:-6", 0},
      {"&($(Return), \"_A\")", Variant("X"), "8:X_A", 0},
      {"&(\"$(Return)\", \"!\")", Variant("A"), "8:A!", 0},
      {"+($(Return), \"b\")", Variant("a"), "8:ab", 0},
      {"*(2, $(Return))", Variant(4), "5:8", 0},
      {"/($(Return), 4)", Variant(10), "5:2,5", 0},
      {"\\(7, 2)", Variant(), "3:3", 0},
      {"Mod(7, 3)", Variant(), "3:1", 0},
      {"^(2, 3)", Variant(), "5:8", 0},
      {"/($(Return), 0)", Variant(5), "3:5", 1},
      // Null: propagated by arithmetic and case, empty text for & unless both are Null.
      {"+($(Return), 1)", Variant::Null(), "[Null]", 0},
      {"&($(Return), \"x\")", Variant::Null(), "8:x", 0},
      {"&($(Return), $(Return))", Variant::Null(), "[Null]", 0},
      {"UCase", Variant::Null(), "[Null]", 0},
      // An unreadable argument list is Null.
      {"UCase(abc)", Variant("x"), "[Null]", 1},
      // Arithmetic of one value.
      {"Abs", Variant("-3"), "5:3", 0},
      {"Exp", Variant(0), "5:1", 0},
      {"Sqr", Variant(16), "5:4", 0},
      {"Sqr", Variant(-4), "3:-4", 1},
      {"Log", Variant(0), "3:0", 1},
      // Parts of file names.
      {"GetShortName", path, "8:Part", 0},
      {"GetExtension", path, "8:sldprt", 0},
      {"GetFilePath", path, "8:C:\\Data\\", 0},
      {"GetFileName", path, "8:Part.sldprt", 0},
      {"GetFileName(\"D:\\x.txt\")", path, "8:x.txt", 0},
      // No function of that name.
      {"NoSuchFunction($(Return), 1)", Variant("ab"), "8:ab", 0},
  };
  for (const Link& link : links) {
    SCOPED_TRACE(link.tail);
    ClearLog();
    EXPECT_EQ(Show(Format(link.value, link.tail)), link.result);
    EXPECT_EQ(Reports(), link.reports);
  }
}

TEST_F(CallStringTest, ChainsApplyEveryLinkEvenAfterAFailedOne) {
  EXPECT_EQ(Show(Format(Variant("abc"), "Left($(Return), 2)|&($(Return), \"-\")|UCase")), "8:AB-");
  EXPECT_EQ(Show(Format(Variant("abc"), " CInt | UCase ")), "8:ABC");
  EXPECT_EQ(Reports(), 1);
  const Lines log = Log();
  EXPECT_EQ(std::count(log.begin(), log.end(), "0|mdlswDocInfos.FormatValue|"), 1);
  ClearLog();
  EXPECT_EQ(Show(Format(Variant("ab"), "NoSuchFunction|UCase")), "8:AB");
  // A "|" inside quotes belongs to the arguments.
  EXPECT_EQ(Show(Format(Variant("a|b"), "Replace($(Return), \"|\", \"/\")|UCase")), "8:A/B");
  // An empty link name ends the chain.
  EXPECT_EQ(Show(Format(Variant("ab"), "|UCase")), "8:ab");
  for (const char* empty : {"", "   "}) EXPECT_EQ(Show(Format(Variant(2.5), empty)), "5:2,5");
  EXPECT_EQ(Reports(), 0);
}

TEST_F(CallStringTest, ArrayValuesWithoutArgumentTextGiveTheirElementsAsArguments) {
  const Variant array = Texts({"ab", "cd"});
  EXPECT_EQ(Show(Format(array, "UCase")), "8:AB");
  EXPECT_EQ(Show(Format(array, "&")), "8:abcd");
  EXPECT_TRUE(Format(Texts({"x", "y", "z"}), "&").IsArray()) << "three elements: & takes two";
  const Variant letters = Texts({"a", "b", "c"});
  EXPECT_EQ(Show(Format(letters, "GetArrayItem($(Return), 1)")), "8:b");
  EXPECT_EQ(Reports(), 0);
  EXPECT_EQ(Show(Format(letters, "GetArrayItem($(Return), 5)")), "[Null]");
  EXPECT_EQ(Reports(), 1);  // "Index out of range!"
  // An array without element 0 cannot give a function of one value its argument.
  SafeArray fromOne(VarType::Variant, {{1, 1}});
  fromOne.Set(1, Variant("q"));
  ClearLog();
  EXPECT_TRUE(Format(Variant(fromOne), "UCase").IsArray());
  EXPECT_EQ(Reports(), 1);
}

TEST_F(CallStringTest, TextsComeFromTheApplicationsTextTable) {
  nrvsw::AppInitTexts();
  nrvsw::ThisApp->SetText(5, "Fünf");
  EXPECT_EQ(Show(Format(Variant("x"), "Text(5)")), "8:Fünf");
  EXPECT_EQ(Show(Format(Variant(5), "Text")), "8:Fünf");
  EXPECT_EQ(Show(Format(Variant("4,6"), "Text")), "8:Fünf");
  EXPECT_EQ(Show(Format(Variant(7), "Text")), "8:Text_7");
  EXPECT_EQ(Show(Format(Variant(800), "Text")), "8:Text_800");
}

class FormatWithNorvane : public NorvaneCallStringTest {
 protected:
  FormatWithNorvane() {
    std::string seed;
    for (const char* folder : {"Folder_EngineeringDocument", "Folder_StandardPart", "Folder_Part"})
      seed += std::string("[Folder ") + folder + "]\nFields=PARTNO:C:10\n";
    seed += "[Record 1]\nFolder=Folder_StandardPart\nPARTNO=ABC\n";
    seed += "[Record 2]\nFolder=Folder_EngineeringDocument\nPARTNO=XYZ\n";
    seed += "[Record 3]\nFolder=Folder_Part\nPARTNO=XYZ\n";
    StartNorvane(seed);
  }
  // The folder of the first question Norvane was asked.
  std::string AskedFolder() const {
    const std::string first = Preps().empty() ? std::string() : Preps().front();
    const auto at = first.find("db=");
    return at == std::string::npos ? std::string()
                                   : first.substr(at + 3, first.find(' ', at) - at - 3);
  }
};

TEST_F(FormatWithNorvane, UniqueValuesTakeFolderAndFieldFromTheTarget) {
  // A configuration of a library part exported to a field: the standard parts' folder.
  EXPECT_EQ(Show(FormatValue(Variant("ABC"), "GetUniqueValueByAddNumber", 0, 3, 1, "PARTNO")),
            "8:ABC0");
  EXPECT_EQ(AskedFolder(), "Folder_StandardPart");
  norvane->ClearHeard();
  EXPECT_EQ(Show(FormatValue(Variant("XYZ"), "GetUniqueValueByAddNumber($(Return), 4)", 0, 1, 1,
                             "PARTNO")),
            "8:XYZ4");
  EXPECT_EQ(AskedFolder(), "Folder_EngineeringDocument");
  norvane->ClearHeard();
  EXPECT_EQ(Show(FormatValue(Variant("XYZ"), "GetUniqueValueByAddNumber", 0, 0, 2, "PARTNO")),
            "8:XYZ0");
  EXPECT_EQ(AskedFolder(), "Folder_Part");
  // Folder and field given by the link; the empty text of a failure is passed on.
  norvane->ClearHeard();
  EXPECT_EQ(
      Show(FormatValue(
          Variant("ABC"),
          "GetUniqueValueByAddNumber($(Return), 0, \"Folder_StandardPart\", \"PARTNO\")|LCase", 0,
          0, 0, "")),
      "8:abc0");
  EXPECT_EQ(Show(FormatValue(Variant("ABC"), "GetUniqueValueByAddNumber", 0, 0, 0, "PARTNO")),
            "8:");
  EXPECT_EQ(Show(FormatValue(Variant("$(WSPATH)"), "UCase($(WSPATH))", 0, 0, 0, "")), "8:C:\\WORK");
  EXPECT_EQ(Reports(), 1);  // the empty folder and field of a target that is no field
}

}  // namespace
}  // namespace cstest
