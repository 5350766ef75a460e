#pragma once
// Texts: quotes, enclosures and the grammar of argument lists and enumerations (parts separated
// by a separator string, enclosed parts kept whole, parts typed by whether they look numeric),
// placeholders such as "$(Return)", the decimal sign of number texts and GUID texts.
#include <cstdint>
#include <string>

#include "platform/automation/Guid.h"
#include "platform/automation/Variant.h"

namespace nrvsw {

// The text (trimmed first when asked) without one pair of enclosing double quotes.
std::string UnQuoteString(const std::string& text, bool trimFirst);

// openString & text & closeString, unless the trimmed text is already enclosed; with
// onlyWhenBlank only a text that holds a blank (or the empty text) is enclosed.
std::string EncloseString(const std::string& text, const std::string& openString,
                          const std::string& closeString, bool onlyWhenBlank);

// The position of the close string that matches the open string at `position`, nested pairs
// counted; 0 when there is none.
std::int32_t GetEncloseCharPair(const std::string& text, const std::string& openString,
                                const std::string& closeString, std::int32_t position);

// Splits the text (trimmed in the caller's variable) at the separator into a zero-based list.
// With `enclosed`, a part enclosed in openString/closeString may hold the separator and gives the
// text between them; other parts are trimmed, kept as text when they are placeholders, else
// converted by numericType when numeric and by otherType when not (variant type numbers).
// With restAsOnePart, the rest of the text becomes the last part once no open string follows.
// Empty for an empty text; Null after an error (a part that does not convert).
platform::automation::Variant GetEnumFromString(std::string& text, const std::string& separator,
                                                bool enclosed, const std::string& openString,
                                                const std::string& closeString,
                                                std::int32_t numericType, std::int32_t otherType,
                                                bool restAsOnePart);

// True for a placeholder: "$" first, "(" second and ")" last.
bool IsDollarExpression(const std::string& text);

// A value or a list as one text: list elements joined by the separator (empty ones dropped,
// nested arrays skipped and logged), each enclosed when asked.
std::string ArgsEnumToString(const platform::automation::Variant& value, bool encloseSingle,
                             bool encloseElements, bool onlyWhenBlank,
                             const std::string& openString, const std::string& closeString,
                             const std::string& separator);

// A number text with a period as decimal sign (forced, or in a period locale); empty for a text
// with more than one separator (a warning shows `message` when given) or with none.
std::string CommaToPeriod(const std::string& text, bool force, const std::string& message,
                          const std::string& title);

// The GUID of a text "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}"; the all-zero GUID and success
// false for any other text.
platform::automation::Guid GUIDFromString(const std::string& text, bool& success);

}  // namespace nrvsw
