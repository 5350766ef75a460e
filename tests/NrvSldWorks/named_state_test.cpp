// The settings by exact name and the taking over of a whole text table in the Norvane-side library.
#include <gtest/gtest.h>

#include "NrvSldWorks/nrvsldworks_fixture.h"
#include "platform/automation/Convert.h"

namespace {

using namespace nrvsw;
using platform::automation::ArrayBound;
using platform::automation::SafeArray;
using platform::automation::Variant;
using platform::automation::VarType;

class NamedStateTest : public nrvtest::NrvSldWorksTest {};

TEST_F(NamedStateTest, SettingsAreKnownByTheirExactNameOnly) {
  ThisApp->Start();
  // Settable, in both directions.
  for (const char* name :
       {"App_UnattendedApp", "CAD_NoExitApp", "EDM_NoUnloadAddIn", "CAD_IsAddInSession"}) {
    // The value is read back through the same name, and its type is checked as well as its
    // content.
    AppSetGlobalVar(name, Variant(true));
    EXPECT_EQ(AppGetGlobalVar(name).Type(), VarType::Boolean) << name;
    EXPECT_TRUE(platform::automation::CBool(AppGetGlobalVar(name))) << name;
  }
  for (const char* name : {"CAD_MainVersion", "EDM_MainVersion", "EDM_hWnd"}) {
    // Set as text but read back as a Long, so the number is converted when it is taken over or
    // handed out.
    AppSetGlobalVar(name, Variant("27"));
    EXPECT_EQ(AppGetGlobalVar(name).Type(), VarType::Long) << name;
    EXPECT_EQ(platform::automation::CLng(AppGetGlobalVar(name)), 27) << name;
  }
  EXPECT_TRUE(ThisApp->CAD_NoExitApp());
  EXPECT_TRUE(ThisApp->EDM_NoUnloadAddIn());
  // Read only.
  for (const char* name : {"EDM_ShutDown", "EDM_NoServer", "CAD_ShutDown", "CAD_NoServer"}) {
    // Setting a read-only name must neither raise nor change anything; the value still reads as
    // false.
    AppSetGlobalVar(name, Variant(true));
    EXPECT_FALSE(platform::automation::CBool(AppGetGlobalVar(name))) << name;
  }
  EXPECT_EQ(platform::automation::CStr(AppGetGlobalVar("AppPath")), kFolder);
  // The first two differ from served names only in upper and lower case. A name that is not served
  // reads as Empty instead of raising.
  for (const char* name : {"apppath", "cad_noexitapp", "Icon", "gAppStarted"}) {
    EXPECT_TRUE(AppGetGlobalVar(name).IsEmpty()) << name;
  }
  // A value of the wrong type raises and leaves the setting as it was.
  EXPECT_ANY_THROW(AppSetGlobalVar("EDM_NoUnloadAddIn", Variant("vielleicht")));
  // The loop above left this setting true, so a failed assignment that reset it to false would
  // show here.
  EXPECT_TRUE(ThisApp->EDM_NoUnloadAddIn());
}

TEST_F(NamedStateTest, ATextTableFillsTheTableWithinItsBoundsAndReplacesTwoPlaceholders) {
  ThisApp->Start();
  // The bounds run from 0 to 900, well past the text table, whose last index is 699.
  SafeArray texts(VarType::Variant, {ArrayBound{0, 900}});
  // Both placeholders are replaced: the first by a line break, the second by one blank, so the
  // text ends in a blank. The next entry shows that other spellings stay as they are.
  texts.Set(1, Variant("zwei[vbCrLf]Zeilen[Space]"));
  texts.Set(2, Variant("[vbTab]bleibt [vbcrlf] [space]"));
  // An array is no text, so this entry is skipped and the table keeps what it had at index 3.
  texts.Set(3, Variant(SafeArray(VarType::Variant, {ArrayBound{0, 1}})));
  texts.Set(699, Variant("letzter"));
  texts.Set(700, Variant("zu weit"));
  // Read before the take-over, as it is the value that index 3 has to keep.
  const std::string before = AppGetText(3);
  ThisApp->SetTextRessource(Variant(std::move(texts)));
  EXPECT_EQ(AppGetText(1), "zwei\r\nZeilen ");
  EXPECT_EQ(AppGetText(2), "[vbTab]bleibt [vbcrlf] [space]");
  EXPECT_EQ(AppGetText(3), before);
  EXPECT_EQ(AppGetText(699), "letzter");
  // Indexes 0 to 699 make 700 entries; the text at 700 was dropped and did not enlarge the table.
  EXPECT_EQ(detail::AppGlobals().AppTextTable.size(), 700u);
}

}  // namespace
