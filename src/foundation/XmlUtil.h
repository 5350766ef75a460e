#pragma once
// The pieces the XML reader takes from the document's bytes (Windows-1252, one byte per
// character): names, quoted values and entity references. Each reads from `position` and leaves
// it on the byte where it stopped; the end of the data inside a piece raises "Unexpected end of
// data" (0x80040009) with the reader's name as source.
#include <cstdint>
#include <string>
#include <string_view>

namespace nrvsw {

// The document's bytes as the reader walks them.
using XmlBytes = std::string_view;

namespace XmlUtil {

// Error numbers of the XML model.
inline constexpr std::int32_t kErrParse = static_cast<std::int32_t>(0x80040009u);
inline constexpr std::int32_t kErrDuplicateAttribute = static_cast<std::int32_t>(0x800401C9u);
inline constexpr std::int32_t kErrEmptyData = static_cast<std::int32_t>(0x8004000Du);

// A byte that starts a name (letters, "_" and ":").
bool IsNameStart(char byte);
// The text of one byte, through the code page.
std::string ByteText(char byte);
// Lets the thread's pending messages run, as the reader does after every byte.
void LetMessagesRun();

// A name: name bytes up to a quote or ">", or up to the next name byte once a blank, tab, CR, LF,
// "=" or ";" has ended it; other bytes are skipped.
std::string ParseName(XmlBytes data, std::int32_t& position);
// A quoted value (the position on its opening quote, left on its closing quote), every byte as
// written: references stay undecoded.
std::string ParseValue(XmlBytes data, std::int32_t& position);
// An entity reference (the position on "&", left on ";"): the character it stands for; an unknown
// name gives the empty text.
std::string DecodeEscape(XmlBytes data, std::int32_t& position);

}  // namespace XmlUtil
}  // namespace nrvsw
