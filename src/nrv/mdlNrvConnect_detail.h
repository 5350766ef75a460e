#pragma once
// What the call, connect and text procedures of the connection module share: the module name,
// the tracer lines they write, the DDE client object of the connection object and the refusal
// of a value that cannot be placed into a call text.
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/SharedNames.h"

namespace nrvsw {
class clsDDE;
class clsDdeEventListener;
}  // namespace nrvsw

namespace nrvsw::detail {

// An array, not a pointer: the procedure scope keeps a literal name where it stands.
inline constexpr char kNrvConnectModule[] = "mdlNrvConnect";
inline constexpr const char* kSystemTopic = "System";

// A tracer line of the connection module.
void NrvTrace(std::int32_t condition, const std::string& message, const std::string& procName);

// The connection object's DDE client object and its listener (null when there is none, or no
// connection object).
std::shared_ptr<clsDDE> NrvDdeObject();
// The DDE client object; error 91 when there is none.
std::shared_ptr<clsDDE> NrvDdeObjectOrRaise();
void SetNrvDdeObject(const std::shared_ptr<clsDDE>& object);
std::shared_ptr<clsDdeEventListener> NrvDdeListener();
void SetNrvDdeListener(const std::shared_ptr<clsDdeEventListener>& listener);

// Raises the error for a value that holds the quote character enclosing it in a call text:
// Norvane's syntax has no escape for it, so the call is not sent.
[[noreturn]] void RaiseQuoteInValue(const std::string& value, const std::string& quote);
// Raises error 5 unless the key is a plain record number: a key goes unquoted into the
// "ORXKEY=<key>" condition, where anything else could widen the selection.
void RequireRecordNumber(const std::string& key);

// "True" or "False".
std::string BoolText(bool value);
// Whether the connection stands (tested without reconnecting by DDE).
bool ConnectionStands();

}  // namespace nrvsw::detail
