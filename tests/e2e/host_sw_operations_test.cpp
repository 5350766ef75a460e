// The user's operations in SolidWorks through the host's `sw` command, with the real NrvSWAddIn on
// a copy of the example: each prints the notifications it raised and what the add-in logged;
// opening a part brings it up to date from Norvane and rebuilds the GUI for parts; SolidWorks'
// exit leaves its menus to SolidWorks; bad operations are refused on the command line.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "e2e/example_world_test.h"
#include "platform/sldworks/FailureInjection.h"
#include "platform/sldworks/SldWorksApp.h"
#include "platform/ui/MessageBox.h"

namespace {

constexpr const char* kPlate = "C:\\Work\\Example\\Plate.sldprt";

class HostSwOperationsTest : public nrvtest::ExampleWorldTest {
 protected:
  ~HostSwOperationsTest() override { platform::sldworks::ClearInjectedFailures(); }
  // The world started and handed over to the add-in, as the host runs it.
  void Start() {
    world_.emplace();
    nrvhost::HostWorld::ProcessMessages();
    ASSERT_TRUE(world_->HandOverNorvane());
  }
  std::string Sw(const std::string& operation) { return Command(*world_, "sw " + operation); }
  // Every removal of a menu, pop-up row or toolbar raises an error of its own number, which the
  // add-in's log shows.
  void MarkRemovals() {
    const auto* app = world_->SolidWorks()->App().get();
    platform::sldworks::InjectFailure({app, "", "RemoveMenu", 30001});
    platform::sldworks::InjectFailure({app, "", "RemoveMenuPopupItem2", 30002});
    platform::sldworks::InjectFailure({app, "", "RemoveToolbar2", 30003});
  }
  std::string Log() { return Command(*world_, "log"); }
  // Adds settings to a Norvane document type of the example before the world starts.
  void TypeSettings(const std::string& type, const std::string& lines) {
    const auto ini = scratch / "norvane" / "norvane.ini";
    std::ifstream in(ini, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string section = "[Type " + type + "]\r\n";
    text.insert(text.find(section) + section.size(), lines);
    std::ofstream(ini, std::ios::binary) << text;
  }

  std::optional<nrvhost::HostWorld> world_;
};

TEST_F(HostSwOperationsTest, OpeningAPartUpdatesItFromNorvaneAndRebuildsTheGuiForParts) {
  Start();
  const std::string opened = Sw(std::string("open ") + kPlate);
  // The update of the opening runs inside the add-in's handling of FileOpenNotify2, so its
  // notifications finish first.
  for (const char* line :
       {"notification DocumentLoadNotify (\"Plate.sldprt\", \"C:\\Work\\Example\\Plate.sldprt\") "
        "-> 0\n"
        "notification DeleteCustomPropertyNotify of Plate.sldprt (\"PARTNO\", \"\", \"4711-002\", "
        "30) -> 0\n",
        "notification AddCustomPropertyNotify of Plate.sldprt (\"Sachnummer\", \"\", \"4711-002\", "
        "30) -> 0\n"
        "notification FileOpenNotify2 (\"C:\\Work\\Example\\Plate.sldprt\") -> 0\n"
        "notification ActiveDocChangeNotify () -> Empty\n"
        "notification ActiveModelDocChangeNotify () -> 0\n"
        "the add-in logged:\n"})
    EXPECT_TRUE(Has(opened, line)) << line << "\n" << opened;

  const std::string menus = Command(*world_, "menus");
  EXPECT_TRUE(Has(menus, "Document type 1 (part)\n")) << menus;
  EXPECT_TRUE(Has(
      menus,
      "      In Norvane speichern  hint \"Speichert das aktive Dokument in NORVANE\"  -> MenuItem8"
      "  pick menu:1:In Norvane speichern@&Norvane\n"));
  EXPECT_TRUE(Has(menus,
                  "    Norvane  bitmaps C:\\Norvane\\Bitmaps\\NrvKlein.bmp / "
                  "C:\\Norvane\\Bitmaps\\NrvGross.bmp\n"));
}

TEST_F(HostSwOperationsTest, SolidWorksExitLeavesTheMenusToSolidWorksWhileUnloadingRemovesThem) {
  Start();
  MarkRemovals();
  const std::string exited = Sw("exit");
  EXPECT_TRUE(Has(exited, "== sw exit\nnotification DestroyNotify () -> 0\nthe add-in logged:\n"))
      << exited;
  EXPECT_TRUE(Has(exited, "*** LOG END ***"));
  EXPECT_FALSE(Has(exited, "30001")) << exited;
  EXPECT_FALSE(Has(exited, "30002"));
  EXPECT_EQ(Command(*world_, "menus"), "== menus\nSolidWorks is not running.\n");
  EXPECT_TRUE(Has(Sw(std::string("open ") + kPlate), "SolidWorks is not running.\n"));
}

TEST_F(HostSwOperationsTest, UnloadingTheAddInWhileSolidWorksRunsRemovesItsMenus) {
  Start();
  MarkRemovals();
  const auto& app = world_->SolidWorks()->App();
  {
    const auto inSolidWorks = app->EnterProcess();
    ASSERT_EQ(app->UnloadAddIn(nrvhost::RegisteredAddInLibrary()), 0);
  }
  const std::string log = Log();
  EXPECT_TRUE(Has(log, " 30001:")) << log;
  EXPECT_TRUE(Has(log, " 30003:"));
}

TEST_F(HostSwOperationsTest,
       ConfigurationsAndPropertiesOfTheActiveDocumentRaiseTheirNotifications) {
  Start();
  Sw(std::string("open ") + kPlate);
  struct Case {
    const char* operation;
    const char* shown;
  };
  for (const Case c :
       {Case{"config add Lang", "notification AddItemNotify of Plate.sldprt (1, \"Lang\") -> "},
        Case{"config rename Lang Kurz",
             "notification RenameItemNotify of Plate.sldprt (1, \"Lang\", \"Kurz\") -> "},
        Case{"config delete Kurz",
             "notification DeleteItemNotify of Plate.sldprt (1, \"Kurz\") -> "},
        Case{"prop set \"\" Benennung Platte neu",
             "notification ChangeCustomPropertyNotify of Plate.sldprt (\"Benennung\", \"\", "
             "\"Platte\", "
             "\"Platte neu\", 30) -> 0\n"},
        Case{"prop delete \"\" Benennung",
             "notification DeleteCustomPropertyNotify of Plate.sldprt (\"Benennung\", \"\", "
             "\"Platte neu\", 30) -> 0\n"},
        Case{"save",
             "notification FileSaveNotify of Plate.sldprt (\"C:\\Work\\Example\\Plate.sldprt\") -> "
             "0\n"
             "notification FileSavePostNotify of Plate.sldprt (1, "
             "\"C:\\Work\\Example\\Plate.sldprt\") -> 0\n"},
        Case{"close", "notification DestroyNotify of Plate.sldprt () -> 0\n"}})
    EXPECT_TRUE(Has(Sw(c.operation), c.shown)) << c.operation;

  for (const Case c :
       {Case{"config delete Kurz", "SolidWorks: no active document\n"},
        Case{"activate Plate.sldprt", "SolidWorks: no open document Plate.sldprt\n"},
        Case{"close Plate.sldprt", "SolidWorks: no open document Plate.sldprt\n"},
        Case{"open C:\\Work\\Example\\Fehlt.sldprt",
             "SolidWorks: cannot open C:\\Work\\Example\\Fehlt.sldprt: no such file\n"}})
    EXPECT_TRUE(Has(Sw(c.operation), c.shown)) << c.operation;
}

// Closing a part saved in this session whose unsaved changes Norvane would not see: both transfers
// at 2 ask one question; No transfers nothing, Yes runs the structure transfer, then the export.
TEST_F(HostSwOperationsTest, ClosingAChangedPartAsksOnceBeforeBothTransfers) {
  TypeSettings("SLDPRT", "AutomaticStructureTransfer=2\r\nAutomaticPropertyImport=2\r\n");
  Start();
  for (const std::int32_t answer : {platform::ui::answer::kNo, platform::ui::answer::kYes}) {
    platform::ui::MessageBoxScript user({answer});
    for (const char* operation :
         {"open C:\\Work\\Example\\Plate.sldprt", "prop set \"\" Benennung Neu", "save",
          "prop set \"\" Benennung Neuer"})
      Sw(operation);
    const std::string closed = Sw("close");
    const auto& shown = platform::ui::ShownMessageBoxes();
    ASSERT_EQ(shown.size(), 1u) << closed;
    EXPECT_EQ(shown[0].style & 0xF, 4);  // Yes and No
    EXPECT_EQ(
        shown[0].text,
        "Das Dokument \"C:\\Work\\Example\\Plate.sldprt\" wurde geändert und nicht gespeichert.\r\n"
        "Beim Schließen wird der zuletzt gespeicherte Stand nach NORVANE übertragen.\r\n"
        "Zu übertragen: Dokumentinformationen /  Struktur - jetzt übertragen? (Nein: nichts "
        "übertragen)");
    const auto structure = closed.find("DocStructure");
    const auto exported = closed.find("ExportDocInfos");
    if (answer == platform::ui::answer::kNo) {
      EXPECT_EQ(structure, std::string::npos) << closed;
      EXPECT_EQ(exported, std::string::npos);
    } else {
      // The export follows the structure transfer, never comes before it (the log names the
      // transfer even where its module is not built in).
      EXPECT_NE(structure, std::string::npos) << closed;
      EXPECT_TRUE(exported == std::string::npos || structure < exported);
    }
  }
}

TEST(HostSwCommandLineTest, RefusesAnUnknownOperationAndWrongArguments) {
  struct Case {
    std::vector<std::string> words;
    const char* error;
  };
  for (const Case& c :
       {Case{{"sw"}, "sw takes an operation: open FILE | new TEMPLATE | "},
        Case{{"sw", "config", "copy", "A"}, "sw takes an operation: "},
        Case{{"sw", "open"}, "usage: sw open FILE"}, Case{{"sw", "save", "x"}, "usage: sw save"},
        Case{{"sw", "config", "rename", "A"}, "usage: sw config rename NAME NEWNAME"},
        Case{{"sw", "prop", "set", "", "Name"}, "usage: sw prop set CONFIGURATION NAME VALUE"}}) {
    std::string error;
    EXPECT_FALSE(nrvhost::ParseCommand(c.words, error));
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
  }
  std::string error;
  const auto command =
      nrvhost::ParseCommand({"sw", "prop", "set", "", "Benennung", "Platte", "neu"}, error);
  ASSERT_TRUE(command) << error;
  EXPECT_EQ(command->args,
            (std::vector<std::string>{"prop", "set", "", "Benennung", "Platte", "neu"}));
}

}  // namespace
