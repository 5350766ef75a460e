#pragma once
// The definitions store's steps on a definition file, as the fuzz targets run them without the
// application object around the store: reading a file, a selection of the transfer-data or GUI
// entries of one section, and the print grid of one section.
#include <cstdint>
#include <string>
#include <iterator>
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
  const Variant selection =
      nrvsw::AppGetSpecificDefs(defs, Names("Print"), Names("Setup"), v.PrintKeys, true, false);
  return RefinedPrintGrid(nrvsw::GetCategoryDefsByIndex(selection, "Print", v.ObjectTypeNames));
}

// The store's selections of one section: its simple items, then one of its menus and toolbars
// or of the entries of an action and type, the one numbered `choice`. The store makes all 28 of
// a section, each the same selection with other patterns: one a run, chosen by the input, reaches
// them all over the runs at a 28th of the cost.
inline void SelectAsTheStore(const Variant& defs, std::int32_t section, std::size_t choice) {
  const auto& v = detail::Vocabulary();
  nrvsw::AppGetSpecificDefs(defs, Variant::Missing(), Variant::Missing(), Variant::Missing(), true,
                            false);
  const std::tuple<const char*, Variant, Variant> menus[] = {
      {"PD-Menu", v.PDMenuKeys, v.PDMenuItemKeys},
      {"PU-Menu", v.PUMenuKeys, v.PUMenuItemKeys},
      {"ToolBar", v.ToolBarKeys, v.ToolBarButtonKeys}};
  const std::size_t entries =
      section == nrvsw::DefsDocSession ? 0 : detail::kActions * detail::kTransferTypes;
  choice %= std::size(menus) + entries;
  if (choice < std::size(menus)) {
    const auto& [menu, keys, itemKeys] = menus[choice];
    nrvsw::AppGetSpecificDefs(defs, Names(menu), keys, itemKeys, true, false);
    return;
  }
  choice -= std::size(menus);
  const auto action = static_cast<std::int32_t>(choice / detail::kTransferTypes);
  const auto type = static_cast<std::int32_t>(choice % detail::kTransferTypes) + 1;
  const std::string actionName = Name(v.ActionNames, action);
  const Variant selection = nrvsw::AppGetSpecificDefs(
      defs, Names(actionName), Names(Name(v.TypeNames, type - 1)),
      v.SubSubKeysByAction[static_cast<std::size_t>(action)], true, false);
  const Variant entry = nrvsw::GetCategoryDefsByIndex(selection, actionName, v.ObjectTypeNames);
  if (action == nrvsw::DefsActionPrint && type == nrvsw::DefsTypeSetup) RefinedPrintGrid(entry);
}

}  // namespace defs

}  // namespace nrvfuzz
