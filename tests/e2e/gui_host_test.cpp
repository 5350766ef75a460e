// The add-in's GUI in the simulated SolidWorks, seen and picked through the host's commands with
// the real NrvSWAddIn on a copy of the example: type 0's menus, pop-up rows and toolbars with
// their states once connected; the custom-event switch, the reload and Norvane-to-front rows run,
// a disabled row does not; an opened part gets its own GUI at once (the handler of the active
// document's change rebuilds it); and after SolidWorks unloads the add-in nothing of it is left.
#include <gtest/gtest.h>

#include <string>

#include "e2e/example_world_test.h"
#include "platform/sldworks/SldWorksApp.h"

namespace {

constexpr const char* kRow98 = "menu:0:Eigene Ereignisbehandlung@&Norvane";

class GuiHostTest : public nrvtest::ExampleWorldTest {};

TEST_F(GuiHostTest, TypeZerosGuiShowsItsStatesAndItsRowsRunTheirFunctions) {
  nrvhost::HostWorld world;
  nrvhost::HostWorld::ProcessMessages();
  ASSERT_TRUE(world.HandOverNorvane());

  const std::string menus = Command(world, "menus");
  for (const char* part :
       {"Document type 0 (no document)\n  Menu bar:\n    &File\n",
        "    &Tools\n      ---\n      Norvane-Info  -> MenuItem11  pick "
        "menu:0:Norvane-Info@&Tools\n    &Norvane\n",
        "      Extras >\n        Definitionen neu laden  hint \"Liest die Definitionsdateien neu\""
        "  -> MenuItem94  pick menu:0:Definitionen neu laden@Extras@&Norvane\n",
        "[x] Eigene Ereignisbehandlung  hint",
        "      Gesperrt  disabled  hint \"Nicht verfügbar\"  -> MenuItem0",
        "[x] Markiert  -> MenuItem0", "  Pop-up rows:\n    selection type 1:\n",
        "    selection type 2:\n      Norvane-Info  -> MenuItem11  pick popup:0:2:Norvane-Info\n   "
        "   ---\n",
        "  Toolbars:\n    Norvane  bitmaps 101 / 102\n      0 Info  -> MenuItem11", "      2 ---\n",
        "      4 Gesperrt  disabled  -> MenuItem0  pick button:0:Norvane:4\n",
        "OLE dialogs: server busy on, not responding on\n"})
    EXPECT_TRUE(Has(menus, part)) << part << "\n" << menus;
  EXPECT_FALSE(Has(menus, "failed"));

  // 98 switches custom event handling off, and on again.
  for (const char* shown :
       {"[ ] Eigene Ereignisbehandlung  hint", "[x] Eigene Ereignisbehandlung  hint"}) {
    EXPECT_TRUE(Has(Command(world, std::string("pick ") + kRow98), "-> MenuItem98: ran\n"));
    EXPECT_TRUE(Has(Command(world, "menus 0"), shown)) << shown;
  }
  struct Pick {
    const char* address;
    const char* answer;
  };
  for (const Pick p :
       {Pick{"menu:0:Definitionen neu laden@Extras@&Norvane", "-> MenuItem94: ran\n"},
        Pick{"menu:0:Norvane in den Vordergrund@&Norvane", "-> MenuItem1: ran\n"},
        Pick{"menu:0:Gesperrt@&Norvane", "-> MenuItem0: did not run\n"},
        Pick{"button:0:Norvane:4", "-> MenuItem0: did not run\n"},
        Pick{"menu:0:Nichts@&Norvane", "SolidWorks shows nothing at menu:0:Nichts@&Norvane\n"}})
    EXPECT_TRUE(Has(Command(world, std::string("pick ") + p.address), p.answer)) << p.address;
}

TEST_F(GuiHostTest, AnOpenedPartGetsItsGuiAtOnceAndTheUnloadedAddInLeavesNothing) {
  nrvhost::HostWorld world;
  nrvhost::HostWorld::ProcessMessages();
  ASSERT_TRUE(world.HandOverNorvane());
  const auto& app = world.SolidWorks()->App();
  {
    const auto inSolidWorks = app->EnterProcess();
    int errors = 0, warnings = 0;
    ASSERT_NE(app->OpenDoc6("C:\\Work\\Example\\Bracket.sldprt", 1, 0, "", errors, warnings),
              nullptr);
  }
  const std::string part = Command(world, "menus");
  EXPECT_TRUE(Has(part, "Document type 1 (part)\n")) << part;
  EXPECT_TRUE(Has(
      part,
      "      In Norvane speichern  hint \"Speichert das aktive Dokument in NORVANE\"  -> MenuItem8"
      "  pick menu:1:In Norvane speichern@&Norvane\n"));
  EXPECT_TRUE(Has(part,
                  "    Norvane  bitmaps C:\\Norvane\\Bitmaps\\NrvKlein.bmp / "
                  "C:\\Norvane\\Bitmaps\\NrvGross.bmp\n"));

  // SolidWorks unloads the add-in: its menus, pop-up rows and toolbars go with it.
  {
    const auto inSolidWorks = app->EnterProcess();
    ASSERT_EQ(app->UnloadAddIn(nrvhost::RegisteredAddInLibrary()), 0);
  }
  EXPECT_TRUE(app->Gui().Menus().empty());
  EXPECT_TRUE(app->Gui().MenuItems().empty());
  EXPECT_TRUE(app->Gui().PopupItems().empty());
  EXPECT_TRUE(app->Gui().Toolbars().empty());
  EXPECT_EQ(Command(world, "menus"),
            "== menus\nSolidWorks shows no menus, pop-up menus or toolbars of the add-in.\n");
}

}  // namespace
