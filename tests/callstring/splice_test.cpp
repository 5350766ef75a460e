// Norvane's value spliced into an update definition's call string at "$(Args)": spliced as it
// stands, unless it would change the members called, their arguments or the format tail.
#include <algorithm>

#include "callstring/callstring_session_fixture.h"
#include "platform/automation/Strings.h"

namespace cstest {
namespace {

class SpliceTest : public CallStringSessionTest {};

TEST_F(SpliceTest, ValuesThatKeepTheCallStringAndValuesThatWouldChangeIt) {
  struct Case {
    const char* callString;
    const char* value;
    bool accepted;
  };
  const Case cases[] = {
      {"ModelDoc2.SetX(\"a\", \"$(Args)\")", "Steel", true},
      {"ModelDoc2.SetX(\"a\", \"$(Args)\")", "St. 37, (A)", true},
      {"ModelDoc2.SetX(\"a\", \"$(Args)\")|Left($(Return), 2)", "x", true},
      {"SldWorks.GetUserPreferenceToggle($(Args))", "18", true},
      {"SldWorks.GetUserPreferenceToggle($(Args))", "True", true},
      {"ModelDoc2.GetTitle", "anything", true},                             // no placeholder
      {"ModelDoc2.SetX(\"a\", \"$(Args)\")", "b\", \"c", false},            // one more argument
      {"ModelDoc2.SetX(\"a\", \"$(Args)\")", "b\").Visible(\"", false},     // a further member
      {"ModelDoc2.SetX(\"a\", \"$(Args)\")", "b|UCase($(Return))", false},  // a format tail
      {"SldWorks.GetUserPreferenceToggle($(Args))", "18, 19", false},
      {"SldWorks.GetUserPreferenceToggle($(Args))", "Steel", false},  // unreadable arguments
      {"ModelDoc2.$(Args)", "Visible", false},                        // the member itself
  };
  for (const Case& c : cases) {
    std::string spliced = "before";
    const bool accepted = nrvsw::SpliceUpdateValue(c.callString, c.value, spliced);
    EXPECT_EQ(accepted, c.accepted) << c.callString << " <- " << c.value;
    const std::string expected =
        c.accepted ? platform::automation::Replace(c.callString, "$(Args)", c.value)
                   : std::string();
    EXPECT_EQ(spliced, expected) << c.callString << " <- " << c.value;
  }
}

TEST_F(SpliceTest, ARefusedValueIsWarnedAbout) {
  ClearLog();
  std::string spliced;
  EXPECT_FALSE(nrvsw::SpliceUpdateValue("ModelDoc2.SetX(\"$(Args)\")", "a\", \"b", spliced));
  ASSERT_EQ(LinesOf("SpliceUpdateValue"), Lines{"0|"});  // a level 0 line; its text below
  std::string line = nrvsw::detail::LogHandler().LogBuffer.back().line;
  std::replace(line.begin(), line.end(), '\0', '\n');  // the kept line's fields
  EXPECT_NE(line.find("\nThe value would change the call string; nothing is written.\n"
                      "CallString=\"ModelDoc2.SetX(\"$(Args)\")\"\nValue=\"a\", \"b\""),
            std::string::npos)
      << line;
}

TEST_F(SpliceTest, AnAcceptedValueIsWrittenThroughTheSplicedCallString) {
  const ObjectRef part = Open("Bracket.sldprt");
  std::string spliced;
  ASSERT_TRUE(nrvsw::SpliceUpdateValue(
      "PartDoc.SetMaterialPropertyName2(\"Default\", \"SolidWorks Materials\", \"$(Args)\")",
      "S355JR", spliced));
  nrvsw::SW_SetObjectValueByCallString(Variant(part), spliced, "S355JR");
  EXPECT_EQ(Text(Get(part, "MaterialUserName")), "S355JR");
}

}  // namespace
}  // namespace cstest
