#pragma once
// The connection module: the state of the library's connection to Norvane (one set per library,
// shared by every connection object), read and written by name through GetConnVar and SetConnVar.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/automation/Variant.h"

namespace nrvsw {

class NRV4CAD3D;

// The connection object through which the module logs, shows messages and reaches the DDE object.
void SetMyNRV(const std::shared_ptr<NRV4CAD3D>& connection);
std::shared_ptr<NRV4CAD3D> MyNRV();

// The variable that `name` selects (exact case), typed as the variable; Empty for another name.
platform::automation::Variant GetConnVar(const std::string& name);
// Writes the variable that `name` selects, converted to its type, where its write rule allows;
// another name changes nothing. A value that does not convert raises the conversion error.
void SetConnVar(const std::string& name, const platform::automation::Variant& value);

// Set the per-process and the per-connection variables to their empty values, logging each set
// before and after.
void NrvInitializeGlobals();
void NrvInitializeLocals();
// Clears the values of a finished connection; texts, the callback object and MyNRV stay.
void NrvResetGlobals();
// Norvane has announced its end: IsShutDown, and the current connection closed unless this
// library runs inside Norvane.
void NrvOnShutDown();
// The way tried last (1 callback, 2 DDE): what NrvCurConnection stands for.
void SetCurConnDefaultType(std::int32_t connectionType);

}  // namespace nrvsw
