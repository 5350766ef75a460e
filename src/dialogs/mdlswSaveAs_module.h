#pragma once
// The name the save module's log lines and messages carry; its procedures stand in dialogs (the
// file choice), saveas and print.
namespace nrvsw::detail {

inline constexpr char kSaveAsModule[] = "mdlswSaveAs";

}  // namespace nrvsw::detail
