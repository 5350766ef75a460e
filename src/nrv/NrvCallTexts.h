#pragma once
// Texts of Norvane calls that do not depend on the connection: argument strings made from a
// call's FuncArgs, the call text of an OXA add-in function and the number rule that turns an
// answer text into a call result.
#include <cstdint>
#include <string>

#include "platform/automation/Variant.h"

namespace nrvsw::nrvsyntax {

// The argument string of FuncArgs: nothing for a missing value; a single value as its text
// (enclosed in `quote` only with encloseSingle, and then only when it holds a blank or is
// empty); array elements each enclosed the same way and joined by blanks. Norvane has no escape
// for the quote character, so a value that holds `quote` inside the quotes that enclose it (or
// anywhere, when it goes unquoted) cannot be sent: `refused` then receives the value and the
// string is empty. A single value without encloseSingle is the caller's own argument string and
// passes as it is.
std::string CallArgumentString(const platform::automation::Variant& funcArgs, bool encloseSingle,
                               const std::string& quote, std::string& refused);

// ProgID + " " + OxaFunc, then " " + the argument string when there is one.
std::string OxaCallText(const std::string& progID, const std::string& oxaFunc,
                        const std::string& argumentString);

// An answer text as a call result: -105 for an empty text, its value for a number, -106 for
// anything else.
std::int32_t NumberRule(const std::string& text);

}  // namespace nrvsw::nrvsyntax
