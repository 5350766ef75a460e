// Segments of call strings and format tails: the cut into name, argument text and next link, the
// split of an argument text into a typed list, and the placeholders resolved, Norvane's
// expressions by the simulated Norvane.
#include "callstring/callstring_norvane_fixture.h"
#include "callstring/mdlswDocInfos_callstrings.h"
#include "platform/automation/Convert.h"

namespace cstest {
namespace {

using nrvsw::PrepareParams;
using nrvsw::SeparateParamsString;
using nrvsw::SplitParamsString;

struct Cut {
  const char* segment;
  const char* name;
  const char* params;
  std::int32_t pipePos;
  bool validPipe;
};

TEST_F(CallStringTest, SegmentsAreCutIntoNameArgumentsAndNextLink) {
  const std::vector<Cut> cuts{
      {"GetTitle", "GetTitle", "", 0, false},
      {"   GetTitle  ", "GetTitle", "", 0, false},
      {"GetCustomInfoValue(\"\", \"Material\")", "GetCustomInfoValue", "\"\", \"Material\"", 0,
       false},
      {"Left($(Return), 3)|UCase", "Left", "$(Return), 3", 19, true},
      // A "|" inside the parentheses does not end the link; the first one behind them does.
      {"Replace($(Return), \"|\", \"-\")", "Replace", "$(Return), \"|\", \"-\"", 0, false},
      {"Replace($(Return), \"|\", \"-\")|UCase", "Replace", "$(Return), \"|\", \"-\"", 29, true},
      // A "|" before the first "(": the parentheses belong to the next link.
      {"UCase|Left($(Return), 2)", "UCase", "", 6, true},
      // A blank before "(": everything behind the blank, up to a "|", is the argument text.
      {"Left ($(Return), 3)", "Left", "($(Return), 3)", 0, false},
      {"Left ($(Return), 3)|UCase", "Left", "($(Return), 3)", 20, true},
      {"My Name", "My Name", "", 0, false},
      {"F(a(b)c) ", "F", "a(b)c", 0, false},
      // An unbalanced "(" inside: the last ")" the matching reaches closes the part.
      {"F(a(b)", "F", "a(b", 0, false},
      // A ")" inside quotes closes the part early; the rest up to the "|" is lost.
      {"F(\")\", 1)|UCase", "F", "\"", 10, true},
      // No ")" at all: no argument part.
      {"F(x", "F", "", 0, false},
      {"F(x|UCase", "F(x", "", 4, true},
      {"  ", "", "", 0, false},
  };
  for (const Cut& cut : cuts) {
    SCOPED_TRACE(cut.segment);
    std::string name = "old";
    std::int32_t pipePos = -7;
    bool validPipe = !cut.validPipe;
    const std::string segment = cut.segment;
    EXPECT_EQ(SeparateParamsString(segment, name, pipePos, validPipe), cut.params);
    EXPECT_EQ(segment, cut.segment);
    EXPECT_EQ(name, cut.name);
    EXPECT_EQ(pipePos, cut.pipePos);
    EXPECT_EQ(validPipe, cut.validPipe);
  }
  EXPECT_EQ(Reports(), 0);
}

TEST_F(CallStringTest, TheCutWritesItsEntryAndExitLines) {
  std::string name;
  std::int32_t pipePos = 0;
  bool validPipe = false;
  SeparateParamsString(" Left($(Return), 3)|UCase", name, pipePos, validPipe);
  EXPECT_EQ(Log(),
            (Lines{"8|mdlswDocInfos.SeparateParamsString|CallString=\" Left($(Return), 3)|UCase\"",
                   "16|mdlswDocInfos.SeparateParamsString|CallProcName=\"Left\"\nCallPipePos=19\n"
                   "IsValidPipe=True\nParamsString=\"$(Return), 3\""}));
}

// The elements of a list as "type:text" items.
std::vector<std::string> Items(const Variant& list) {
  std::vector<std::string> items;
  if (!list.IsArray()) return {"not a list: " + std::to_string(list.VarTypeNumber())};
  for (std::int32_t i = list.AsArray().LBound(1); i <= list.AsArray().UBound(1); ++i) {
    const Variant& element = list.AsArray().At(i);
    items.push_back(std::to_string(element.VarTypeNumber()) + ":" +
                    platform::automation::CStr(element));
  }
  return items;
}

TEST_F(CallStringTest, ArgumentTextsSplitIntoTypedLists) {
  using Items_ = std::vector<std::string>;
  EXPECT_EQ(Items(SplitParamsString("\"\", \"Material\"")), (Items_{"8:", "8:Material"}));
  EXPECT_EQ(Items(SplitParamsString("18")), (Items_{"5:18"}));
  EXPECT_EQ(Items(SplitParamsString("True, false")), (Items_{"11:True", "11:False"}));
  EXPECT_EQ(Items(SplitParamsString("$(Return), 8")), (Items_{"8:$(Return)", "5:8"}));
  // Blanks inside quotes stay; a comma inside quotes separates nothing; a comma at the end adds
  // nothing.
  EXPECT_EQ(Items(SplitParamsString("\" a, b \", 2,")), (Items_{"8: a, b ", "5:2"}));
  EXPECT_EQ(Reports(), 0);
  // An unquoted word, an empty element between commas and a quote left open make the list Null.
  for (const char* unreadable : {"Steel", "1,,2", "\"open, 1"}) {
    SCOPED_TRACE(unreadable);
    ClearLog();
    EXPECT_TRUE(SplitParamsString(unreadable).IsNull());
    EXPECT_EQ(Reports(), 1);
  }
}

TEST_F(CallStringTest, TheReturnPlaceholderInAnyCaseBecomesTheReturnValue) {
  const Variant returnValue("ABC");
  EXPECT_EQ(Items(PrepareParams(SplitParamsString("$(Return), 8"), returnValue)),
            (Lines{"8:ABC", "5:8"}));
  EXPECT_EQ(Items(PrepareParams(SplitParamsString("\"$(RETURN)\", $(return)"), Variant(7))),
            (Lines{"3:7", "3:7"}));
  // A blank before "$(" is no placeholder; the quoted word form reaches the list as the bare word.
  EXPECT_EQ(Items(PrepareParams(SplitParamsString("\" $(Return)\", $(\"Return\")"), returnValue)),
            (Lines{"8: $(Return)", "8:Return"}));
  // No list: the return value itself, whatever it is; single values and Null stay as they are.
  const Variant array = Numbers(0, 1);
  EXPECT_TRUE(PrepareParams(Variant(), array).IsArray());
  EXPECT_EQ(platform::automation::CStr(PrepareParams(Variant("$(Return)"), returnValue)), "ABC");
  EXPECT_TRUE(PrepareParams(Variant::Null(), returnValue).IsNull());
  EXPECT_EQ(PrepareParams(Variant(2.5), returnValue).AsDouble(), 2.5);
  EXPECT_EQ(platform::automation::CStr(PrepareParams(Variant("Return"), returnValue)), "Return");
}

class SegmentsWithNorvane : public NorvaneCallStringTest {
 protected:
  SegmentsWithNorvane() { StartNorvane(""); }
};

TEST_F(SegmentsWithNorvane, NorvaneAnswersTheOtherDollarForms) {
  norvane->Interpreter().SetVariable("QUOTED", " \"Steel\" ");
  // In a list the answer stands as returned; alone it loses its blanks and one pair of quotes.
  EXPECT_EQ(
      Items(PrepareParams(SplitParamsString("$(WSPATH), \"$(QUOTED)\", $(Return)"), Variant(1))),
      (Lines{"8:C:\\Work", "8: \"Steel\" ", "3:1"}));
  EXPECT_EQ(platform::automation::CStr(PrepareParams(Variant("$(QUOTED)"), Variant(1))), "Steel");
  EXPECT_EQ(Preps(), (Lines{"$(WSPATH)", "$(QUOTED)", "$(QUOTED)"}));
  EXPECT_TRUE(layerErrors.empty());
}

}  // namespace
}  // namespace cstest
