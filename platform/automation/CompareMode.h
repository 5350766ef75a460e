#pragma once

namespace platform::automation {

// How texts compare: by character code, or without regard to case (ASCII and Latin-1 letters).
enum class CompareMode : int { Binary = 0, Text = 1 };

}  // namespace platform::automation
