// The configuration choice: no dialog for a single configuration, the dialog (answered by a script)
// or the active configuration for several, the flags that ask for an empty string, and the file
// name road through the CAD application.
#include <gtest/gtest.h>

#include "configs/configs_fixture.h"
#include "platform/ui/FormUser.h"

namespace nrvtest {
namespace {

using platform::automation::CStr;
using platform::automation::Variant;
using platform::ui::FormScript;

class SelectTest : public ConfigsTest {
 protected:
  Variant Select(const Variant& document, std::vector<std::string> user, bool emptyOnSingle,
                 bool emptyOnActive, bool noDialog = false) {
    FormScript script("frmSwModelConfigs", std::move(user));
    const Variant result =
        nrvsw::gSldWorks4EDM->SelectConfiguration(document, emptyOnSingle, emptyOnActive, noDialog);
    shown = script.Shown().size();
    listed = shown ? script.Shown()[0].atShowing : std::string();
    return result;
  }
  // The result as text: the name in double quotes, [NULL] or [EMPTY], as the exit line shows it.
  static std::string Text(const Variant& v) {
    if (v.IsNull()) return "[NULL]";
    if (v.IsEmpty()) return "[EMPTY]";
    return "\"" + CStr(v) + "\"";
  }
  std::size_t shown = 0;
  std::string listed;
};

TEST_F(SelectTest, SeveralConfigurationsGoThroughTheDialogOrTheActiveOne) {
  const Variant flange(Open());
  struct Case {
    const char* what;
    std::vector<std::string> user;
    bool emptyOnActive, noDialog;
    const char* expected;
  } cases[] = {
      {"another one chosen", {"select LstConfigNames 0", "enter"}, true, false, "\"Default\""},
      {"cancelled", {"click CmdCancel"}, true, false, "[NULL]"},
      {"the active one, asked for an empty string", {"click CmdOK"}, true, false, "\"\""},
      {"the active one", {"click CmdOK"}, false, false, "\"Long\""},
      {"no dialog: the active one", {}, false, true, "\"Long\""},
      {"no dialog, asked for an empty string", {}, true, true, "\"\""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Text(Select(flange, c.user, true, c.emptyOnActive, c.noDialog)), c.expected)
        << c.what;
    EXPECT_EQ(shown, c.noDialog ? 0u : 1u) << c.what;
  }
  // The dialog lists the handled configurations only, the active one preselected.
  Select(flange, {"esc"}, true, true);
  EXPECT_NE(listed.find("    [0] \"Default\"\n    [1] \"Long\" selected\n  OptionButton"),
            std::string::npos)
      << listed;
  EXPECT_EQ(Logged("mdlswConfigFuncs.SW_SelectConfiguration[done <--]").back(),
            "FuncReturn=[NULL]");
}

TEST_F(SelectTest, ASingleConfigurationNeverShowsTheDialog) {
  WritePartWith("C:\\Work\\Single.sldprt", {"Only"});
  const Variant single(Open("C:\\Work\\Single.sldprt"));
  EXPECT_EQ(Text(Select(single, {}, true, false)), "\"\"");
  EXPECT_EQ(Text(Select(single, {}, false, false)), "\"Only\"");
  EXPECT_EQ(shown, 0u);
  EXPECT_EQ(Logged("mdlswConfigFuncs.SW_SelectConfiguration[done <--]").back(),
            "FuncReturn=\"Only\"");
}

TEST_F(SelectTest, AFileNameIsAskedOfTheCadApplicationFromRevision11_1) {
  SetRevision("11.1.0");
  // Unfiltered: every configuration of the file is offered.
  EXPECT_EQ(Text(Select(Variant(kFlange), {"select LstConfigNames 3", "enter"}, true, true)),
            "\"Template\"");
  EXPECT_NE(listed.find("    [2] \"Long-Light\"\n"), std::string::npos) << listed;
  const auto lines = Logged("mdlswConfigFuncs.SW_SelectConfiguration");
  for (const char* line : {"swApp.GetConfigurationCount(C:\\Work\\Flange.sldprt) [Do]",
                           "swApp.GetConfigurationNames(C:\\Work\\Flange.sldprt) [Done]"}) {
    EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
  }
  // Below 11.1, or for a file without configurations, there is nothing to choose.
  SetRevision("11.0.0");
  EXPECT_EQ(Text(Select(Variant(kFlange), {}, true, true)), "[EMPTY]");
  SetRevision("13.0.0");
  EXPECT_EQ(Text(Select(Variant("C:\\Work\\Gone.sldprt"), {}, true, true)), "[EMPTY]");
  EXPECT_EQ(Logged("mdlswConfigFuncs.SW_SelectConfiguration[done <--]").back(),
            "FuncReturn=[EMPTY]");
}

TEST_F(SelectTest, AnErrorGivesNull) {
  FailOnCall("GetConfigurationCount");
  SetRevision("12.0.0");
  EXPECT_EQ(Text(Select(Variant(kFlange), {}, true, true)), "[NULL]");
  EXPECT_EQ(Errors("mdlswConfigFuncs.SW_SelectConfiguration"), 1u);
}

}  // namespace
}  // namespace nrvtest
