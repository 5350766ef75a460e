/*
 * Holds the one ToolBarsState that the toolbar procedures share, and the small checks they build
 * on. The marks and ids are reached through ToolBars(), with DocTypeIndex guarding the row.
 * Nothing here creates or removes a toolbar in SolidWorks.
 */
#include "gui/mdlswToolBars_state.h"

#include "foundation/mdlAppLogHandler.h"
#include "gui/mdlswToolBars.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"
#include "platform/automation/Strings.h"
#include "app/clsISldWorks4EDM.h"

namespace nrvsw {

namespace detail {

ToolBarsState& ToolBars() {
  static ToolBarsState state;
  return state;
}

std::size_t DocTypeIndex(std::int32_t DocType) {
  // Tested before the cast, because -1 as an unsigned index would become a huge number.
  if (DocType < 0 || DocType >= kToolBarDocTypes) {
    platform::automation::Raise(platform::automation::err::kSubscriptOutOfRange);
  }
  return static_cast<std::size_t>(DocType);
}

namespace {
// The session object; 91 while there is none.
clsISldWorks4EDM& ToolBarSession() {
  if (!gSldWorks4EDM) platform::automation::Raise(platform::automation::err::kObjectVariableNotSet);
  return *gSldWorks4EDM;
}
}  // namespace

bool ToolBarCadShutDown() { return ToolBarSession().ShutDown(); }

bool IsToolBarList(const platform::automation::Variant& value, std::int32_t minUBound) {
  if (!value.IsArray()) return false;
  const auto& list = value.AsArray();
  return list.IsDimensioned() && list.Dimensions() == 1 && list.LBound() == 0 &&
         list.UBound() >= minUBound;
}

std::string WithoutAmpersands(const std::string& text) {
  return platform::automation::Replace(text, "&", "");
}

void ToolBarLog(std::int32_t LogCondition, const std::string& ProcName, const std::string& Msg) {
  App_LogMsg(LogCondition, Msg, kToolBarsModule, ProcName);
}

}  // namespace detail

// Clears the marks and forgets the ids; toolbars that exist in SolidWorks stay there and have to
// be removed beforehand, while their ids are known.
void ResetToolBarsState() { detail::ToolBars() = detail::ToolBarsState(); }

}  // namespace nrvsw
