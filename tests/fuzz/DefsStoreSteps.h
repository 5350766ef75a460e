#pragma once
// The definitions store's steps on a definition file, as the fuzz targets run them without the
// application object around the store: reading a file, the selections of the transfer-data and GUI
// entries of one section, and the print grid of one section.
#include <cstdint>
#include <string>
#include <tuple>

#include "definitions/mdlAppDefs.h"
#include "definitions/mdlAppDefs_state.h"
#include "definitions/mdlAppIniFile.h"
#include "platform/automation/Convert.h"

namespace nrvfuzz {

namespace defs {

using platform::automation::Variant;
namespace detail = nrvsw::detail;

inline Variant Names(const std::string& name) {
  return Variant(platform::automation::SafeArray::Of({Variant(name)}));
}
inline std::string Name(const Variant& table, std::int32_t index) {
  return platform::automation::CStr(table.AsArray().At(index));
}

// Every section of the file, with the store's comment markers.
inline Variant Read(const std::string& path, double& version) {
  const auto& v = detail::Vocabulary();
  return nrvsw::AppReadFromIniFile(path, v.SectionNames, v.StartIgnoreStrings, version);
}

inline Variant Section(const Variant& read, std::int32_t section) {
  const auto& v = detail::Vocabulary();
  return nrvsw::AppExtractDefs(read, v.SectionNames, Name(v.SectionNames, section));
}

// The object types' print setups: 14 rows (general, then by paper) of 29 print keys each.
inline Variant RefinedPrintGrid(Variant entry) {
  if (!entry.IsArray()) return entry;
  const auto& v = detail::Vocabulary();
  auto& objects = entry.AsArray();
  for (std::int32_t o = objects.LBound(); o <= objects.UBound(); ++o) {
    Variant rows = nrvsw::GetCategoryDefsByIndex(objects.At(o), "Setup", v.PaperNames);
    auto& grid = rows.AsArray();
    for (std::int32_t r = grid.LBound(); r <= grid.UBound(); ++r)
      grid.Set(r, nrvsw::GetCategoryDefsByIndex(grid.At(r), "", v.PrintKeys));
    objects.Set(o, std::move(rows));
  }
  return entry;
}

// The print grid of a section of a print-definition file, by object type.
inline Variant PrintGrid(const Variant& defs) {
  const auto& v = detail::Vocabulary();
  const Variant selection = nrvsw::AppGetSpecificDefs(defs, Names("Print"), Names("Setup"), v.PrintKeys, true, false);
  return RefinedPrintGrid(nrvsw::GetCategoryDefsByIndex(selection, "Print", v.ObjectTypeNames));
}

// The store's selections of one section: its simple items, menus and toolbars, and the entries
// of every action and type.
inline void SelectAsTheStore(const Variant& defs, std::int32_t section) {
  const auto& v = detail::Vocabulary();
  nrvsw::AppGetSpecificDefs(defs, Variant::Missing(), Variant::Missing(), Variant::Missing(), true, false);
  for (const auto& [menu, keys, itemKeys] : {std::tuple{"PD-Menu", v.PDMenuKeys, v.PDMenuItemKeys},
                                             std::tuple{"PU-Menu", v.PUMenuKeys, v.PUMenuItemKeys},
                                             std::tuple{"ToolBar", v.ToolBarKeys, v.ToolBarButtonKeys}})
    nrvsw::AppGetSpecificDefs(defs, Names(menu), keys, itemKeys, true, false);
  if (section == nrvsw::DefsDocSession) return;
  for (std::int32_t action = 0; action < detail::kActions; ++action) {
    const std::string actionName = Name(v.ActionNames, action);
    for (std::int32_t type = 1; type <= detail::kTransferTypes; ++type) {
      const Variant selection =
          nrvsw::AppGetSpecificDefs(defs, Names(actionName), Names(Name(v.TypeNames, type - 1)),
                                    v.SubSubKeysByAction[static_cast<std::size_t>(action)], true, false);
      const Variant entry = nrvsw::GetCategoryDefsByIndex(selection, actionName, v.ObjectTypeNames);
      if (action == nrvsw::DefsActionPrint && type == nrvsw::DefsTypeSetup) RefinedPrintGrid(entry);
    }
  }
}

}  // namespace defs

}  // namespace nrvfuzz
