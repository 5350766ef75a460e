// The names that the event log shows for sinks and notifications.
#include <gtest/gtest.h>

#include <string>

#include "events/mdlswEventHandler.h"

namespace {

// Checks the two lookups behind the event log's names: a base selects the sink, a number selects
// the notification within it, and a pair or base without a name gives an empty string.
TEST(EventNamesTest, NotificationNamesByBaseAndNumber) {
  // Numbers have meaning only together with their base: 31 is swPartFileSavePostNotify under 100
  // but swAssemblyFileSaveAsNotify2 under 200.
  struct Case {
    int base, number;
    const char* name;
  } const cases[] = {
      {0, 1, "swAppFileOpenNotify"},
      {0, 15, "swAppPromptForFilenameNotify"},
      {0, 16, ""},
      {100, 14, "swPartViewNewNotify2 = 14"},
      {100, 26, "swPartFileSaveAsNotify2"},
      {100, 27, ""},
      {100, 31, "swPartFileSavePostNotify"},
      {200, 31, "swAssemblyFileSaveAsNotify2"},
      {200, 38, ""},
      {200, 39, "swAssemblyFileSavePostNotify"},
      {300, 23, "swDrawingFileSaveAsNotify2"},
      {300, 26, "swDrawingFileSavePostNotify"},
      {400, 6, "swViewDestroyNotify2"},
      {500, 3, "swFMViewDestroyNotify"},
      {600, 2, "swPropertySheetHelpNotify"},
      {600, 0, ""},
      {700, 1, ""},
  };
  for (const auto& c : cases) {
    // Prints base and number on failure, since the loop shares one expectation.
    EXPECT_EQ(nrvsw::GetSwEventName(c.base, c.number), c.name) << c.base << "+" << c.number;
  }
}

TEST(EventNamesTest, SinkNamesByBase) {
  EXPECT_EQ(nrvsw::GetEventSinkName(0), "SldWorks-Application");
  EXPECT_EQ(nrvsw::GetEventSinkName(200), "AssemblyDoc");
  EXPECT_EQ(nrvsw::GetEventSinkName(600), "SWPropertySheet");
  EXPECT_EQ(nrvsw::GetEventSinkName(700), "");
}

}  // namespace
