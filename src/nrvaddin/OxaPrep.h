#pragma once
// Values that Norvane's two call classes prepare through Norvane's callback object (CBPREP,
// CBEXTPREP): the expression and variable are taken from the function's arguments alike, only
// where the value goes and which log writes the message differ.
#include <string>

#include "platform/automation/Variant.h"

namespace nrvsw {

// CBPREP: Norvane's value of the expression in Args(0); with a variable name in Args(1) the value
// is also stored in that Norvane variable. Three or more arguments prepare the empty expression.
// No arguments: the empty value and an empty Message. Error 91 without a callback object; Value
// holds what was reached when an error leaves.
void OxaPrepValue(const platform::automation::ObjectRef& Callback,
                  const platform::automation::Variant& Args, std::string& Value,
                  std::string& Message);
// CBEXTPREP: Norvane's value of the expression in Args(0) into Value; false (nothing asked) when
// there are no arguments or no callback object.
bool OxaExtPrepValue(const platform::automation::ObjectRef& Callback,
                     const platform::automation::Variant& Args, std::string& Value,
                     std::string& Message);

}  // namespace nrvsw
