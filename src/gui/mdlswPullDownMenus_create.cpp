// Creating the menus of a document type's list in the CAD window, and removing them again.
#include <cmath>
#include <vector>

#include "gui/GuiBuildRun.h"
#include "gui/GuiBuiltMarks.h"
#include "gui/GuiDefRecords.h"
#include "gui/mdlswPullDownMenus.h"
#include "app/mdlAppMainFuncs.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "session/mdlswEnums.h"

namespace nrvsw {

using detail::GuiCadApp;
using detail::RunGuiStep;
using platform::automation::CallMethod;
using platform::automation::CDbl;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::Variant;

namespace {

// Creates the listed menus of a document type in the CAD window, or removes them. The list walk
// starts one run for each named top-level entry; when creating, that run looks its record up by
// name, adds the menu and then its rows, and a row of two fields starts a nested run one level
// deeper. A MenuRun carries names, outcome and wording from step to step for the report lines.
constexpr const char* kCreateProc = "PD_CreateDestroyMenuFromEnum";

// The index is the identifier handed to the CAD system, so the order is fixed and the count must
// agree with the 0 to 8 check in PD_GetSwMenuIdentifier.
const char* const kSwMenus[] = {"swFileMenu",   "swEditMenu",           "swViewMenu",
                                "swInsertMenu", "swToolsMenu",          "swWindowMenu",
                                "swHelpMenu",   "swDeveloperToolsMenu", "swViewToolbarsMenu"};

// One menu's run: its names, its report lines and the state they show.
struct MenuRun {
  std::int32_t docType = 0;
  // Key in the menu list and suffix of submenu names; cadName is what the CAD calls receive, for a
  // built-in menu its localized name.
  std::string menuName;
  std::string cadName;
  std::string description;
  const char* action = "creation";
  std::string kind = "Menu";
  bool success = false;

  void Report() const {
    detail::LogGuiResult(success,
                         "[" + description + ":] " + kind + " " + action + " " +
                             detail::GuiResultWord(success) + "!",
                         kPullDownMenusModule, kCreateProc);
  }
};

bool Step(const std::function<void()>& step, const char* proc = kCreateProc) {
  return RunGuiStep(kPullDownMenusModule, proc, step);
}

// Adds the rows of the entry to the menu; false when an error ends the run.
bool AddRows(MenuRun& run, const std::vector<Variant>& entry, std::int32_t Level) {
  // Fields 0 to 2 are name, parent and position. From 3 on, a row's field count tells its kind: 1
  // separator, 2 submenu, 6 item.
  for (std::size_t i = 3; i < entry.size(); ++i) {
    std::vector<Variant> row;
    if (!detail::RecordFields(entry[i], 1, row) ||
        (row.size() != 1 && row.size() != 2 && row.size() != 6)) {
      continue;
    }
    const bool goOn = Step([&] {
      if (row.size() == 1) {
        run.kind = "Separator";
        run.success = SW_AddMenuItem(run.docType, run.cadName, "", "", "", "", CLng(row[0]), "");
      } else if (row.size() == 6) {
        run.kind = "Item";
        run.success = SW_AddMenuItem(run.docType, run.cadName, CStr(row[0]), CStr(row[1]),
                                     CStr(row[3]), CStr(row[2]), CLng(row[5]), CStr(row[4]));
      } else {
        run.kind = "Menu";
        // Submenus are listed as child@parent: caption Export in menu Tools is looked up as
        // Export@Tools.
        PD_CreateDestroyMenuFromEnum(run.docType, CStr(row[0]) + "@" + run.menuName, CLng(row[1]),
                                     Level + 1, false);
      }
    });
    if (!goOn || !Step([&] { run.Report(); })) return false;
  }
  return true;
}

bool CreateMenu(MenuRun& run, std::int32_t Position, std::int32_t Level, bool isSwMenu) {
  std::vector<Variant> entry;
  if (!Step([&] {
        Variant found;
        if (!QueryEnum(kPullDownMenusList, run.menuName, Variant::Missing(), found,
                       enum_query::kByKey, 5, -1, run.docType) ||
            !detail::RecordFields(found, 3, entry)) {
          // Success stays false, so no rows follow, yet the run counts as finished and the failure
          // is reported.
          entry.clear();
          return;
        }
        const std::string stored = CStr(entry[0]);
        if (stored != run.menuName) run.menuName = run.cadName = stored;
        // A built-in menu already exists, so none is added. A position from the parent's row, say
        // 3, wins over the record's own; -1 falls back to the record.
        run.success = isSwMenu || SW_AddMenu(run.docType, run.cadName,
                                             Position > -1 ? Position : CLng(entry[2]));
      })) {
    return false;
  }
  return !run.success || AddRows(run, entry, Level);
}

bool RemoveMenu(MenuRun& run, bool isSwMenu) {
  return Step([&] {
    // A built-in menu stays in place and counts as success; another menu is removed by name until
    // a call returns false, so success needs at least one removal.
    if (isSwMenu) {
      run.success = true;
      return;
    }
    while (SW_RemoveMenu(run.docType, run.cadName)) run.success = true;
  });
}

}  // namespace

void PD_CreateDestroyMenusFromEnum(std::int32_t DocType, bool Remove) {
  Step(
      [&] {
        if (!GuiCadApp() || !EnumExists(kPullDownMenusList, DocType)) return;
        for (const Variant& item : EnumItems(kPullDownMenusList, DocType)) {
          std::vector<Variant> entry;
          if (!detail::RecordFields(item, 2, entry)) continue;
          const std::string name = CStr(entry[0]);
          // Entries with a parent are skipped, as the parent's row leads to them.
          if (name.empty() || !CStr(entry[1]).empty()) continue;
          PD_CreateDestroyMenuFromEnum(DocType, name, -1, 0, Remove);
        }
      },
      "PD_CreateDestroyMenusFromEnum");
}

void PD_CreateDestroyMenuFromEnum(std::int32_t DocType, std::string MenuName, std::int32_t Position,
                                  std::int32_t Level, bool Remove) {
  if (MenuName.empty()) return;
  MenuRun run;
  run.docType = DocType;
  run.menuName = run.cadName = MenuName;
  run.action = Remove ? "removal" : detail::PullDownMenusBuilt()[DocType] ? "update" : "creation";
  bool isSwMenu = false;
  // Only level 0 is checked for a built-in menu; menuName keeps the list key while cadName
  // changes.
  const bool goOn = Level != 0 || Step([&] {
                      const std::int32_t swMenu = PD_GetSwMenuIdentifier(MenuName);
                      if (swMenu < 0) return;
                      isSwMenu = true;
                      run.cadName = CStr(CallMethod(GuiCadApp(), "GetLocalizedMenuName", swMenu));
                    });
  if (!goOn) return;
  run.description = std::string(Level == 0 ? "PullDown-Menu " : "Cascading-Menu ") + "\"" +
                    run.cadName + "\" (DocType=" + std::to_string(DocType) + ")";
  const bool finished =
      Remove ? RemoveMenu(run, isSwMenu) : CreateMenu(run, Position, Level, isSwMenu);
  if (finished) Step([&] { run.Report(); });
}

// Takes a whole number from 0 to 8 or an exact, case-sensitive name: 4 and swToolsMenu both give
// 4. A number such as 2.5 or 9 falls through to the names and gives -1.
std::int32_t PD_GetSwMenuIdentifier(const std::string& MenuName) {
  const Variant text(MenuName);
  if (App_IsNumeric(text)) {
    const double value = CDbl(text);
    if (value == std::trunc(value) && value >= 0 && value <= 8) {
      return static_cast<std::int32_t>(value);
    }
  }
  for (std::int32_t i = 0; i < static_cast<std::int32_t>(std::size(kSwMenus)); ++i)
    if (MenuName == kSwMenus[i]) return i;
  return -1;
}

}  // namespace nrvsw
