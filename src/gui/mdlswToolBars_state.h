#pragma once
// The toolbars' module state and what its procedures share: the marks per document type, the
// SolidWorks toolbar ids, and the session's SolidWorks as the procedures reach it.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/automation/Variant.h"

namespace nrvsw::detail {

inline constexpr std::int32_t kToolBarDocTypes = 4;  // 0 no document .. 3 drawing
// A cell of a toolbar that SolidWorks did not create.
inline constexpr std::int32_t kNoToolBarID = -1;
// The separator's Function.
inline constexpr const char* kToolBarSeparator = "-1";

struct ToolBarsState {
  std::array<bool, kToolBarDocTypes> ToolBarsCreated{};
  std::array<bool, kToolBarDocTypes> UseResourceBitMaps{};
  // ToolBarIDs(DocType, number): one row per document type, all rows as long; empty until the
  // first toolbar is created.
  std::array<std::vector<std::int32_t>, kToolBarDocTypes> ToolBarIDs;
};
ToolBarsState& ToolBars();

// The element of a document type's row; raises 9 outside the table, as the runtime does.
std::size_t DocTypeIndex(std::int32_t DocType);

// Whether SolidWorks is shutting down.
bool ToolBarCadShutDown();

// A 0-based list of one dimension whose last index is at least minUBound.
bool IsToolBarList(const platform::automation::Variant& value, std::int32_t minUBound = 0);

// The text without any "&".
std::string WithoutAmpersands(const std::string& text);
// The text between double quotes.
inline std::string Quoted(const std::string& text) { return "\"" + text + "\""; }
// One log line of the module, its fields written one after the other.
void ToolBarLog(std::int32_t LogCondition, const std::string& ProcName, const std::string& Msg);

}  // namespace nrvsw::detail
