#pragma once
// Walks and searches of UTF-8 text that only the runtime's text functions use. Hidden: the
// library calls them directly instead of through its table of exported functions, which costs a
// text function of a short text as much as a part of its work.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace platform::automation {

// The bytes of at most `count` characters from the one numbered `first` (from 0); empty past the
// end.
[[gnu::visibility("hidden")]] std::string_view CharSlice(std::string_view utf8, std::size_t first,
                                                         std::size_t count);
// The characters before the first match of the bytes of `find` in `text` (SIZE_MAX without a
// match), and whether that decides the search.
struct FoundChars {
  std::size_t before = 0;
  bool decided = false;
};
// Searches the bytes of `text` for those of `find` and counts the characters before the first
// match in the same read. Decides only where the text, through the match or without one to its
// end, holds ASCII and canonical two-byte characters alone and the match starts and ends with a
// character; there a match of the bytes is one of the characters. A text shorter than sixteen
// bytes is left undecided.
[[gnu::visibility("hidden")]] FoundChars FindCountingChars(std::string_view text,
                                                           std::string_view find);

// What InStr gives where FindCountingChars does not find the characters sought: `matchless` when
// it decided that the bytes are not in the text.
using UndecidedSearch = std::int32_t (*)(std::string_view text, std::string_view find,
                                         bool matchless);
// InStr's answer from the first character by FindCountingChars: the position of the match, and
// where that finds none, what `otherwise` gives. The search hands the texts on to it in the
// registers it read them from, where a caller deciding after it would keep them across the call.
[[gnu::visibility("hidden")]] std::int32_t FindCharPosition(std::string_view text,
                                                            std::string_view find,
                                                            UndecidedSearch otherwise);

// How the scans read a text: a byte or a word at a time, in blocks of sixteen bytes or in blocks
// of thirty-two. By default the widest the processor reads.
enum class BlockScans { Scalar, Sse2, Avx2 };
// Makes the scans read as `scans` where the processor can, else leaves them as they are; gives
// how they read from now on. Tests and fuzz targets read texts every way.
BlockScans UseBlockScans(BlockScans scans);
// How they read now, and the widest the processor reads (the default).
BlockScans BlockScansInForce();
BlockScans ProcessorBlockScans();

}  // namespace platform::automation
