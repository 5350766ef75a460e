#pragma once
// Helpers for the dialogs' controls.
#include <cstdint>
#include <string>

namespace platform::ui {
class ListBox;
}

namespace nrvsw {

// Selects the first entry equal to Text (with CompareLeft: its first LeftLength characters,
// trimmed, equal to Text trimmed; case-sensitive). A missing text is added when asked and then
// selected; in a sorted list nothing is selected and the developer is told to turn sorting off.
// Without a match and without adding, the selection is cleared.
void SetListBoxText(platform::ui::ListBox& ListBox, const std::string& Text, bool CompareLeft,
                    std::int32_t LeftLength, bool AddIfMissing);

}  // namespace nrvsw
