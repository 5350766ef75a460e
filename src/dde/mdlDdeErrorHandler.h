#pragma once
// The DDE error handler: every procedure of the DDE client calls it from its error branch while
// its error is pending in Err(). It hands the error to the current DDE object's listeners as
// DdeErrRaised; a listener that clears the error (or drops the reference) ends it here, otherwise
// it is raised again and reaches the caller of the failing procedure.
#include <string>

#include "platform/automation/Variant.h"

namespace nrvsw {

void DdeErrorHandler(
    const std::string& module, const std::string& procName,
    const platform::automation::Variant& procArgs = platform::automation::Variant::Missing(),
    const platform::automation::Variant& procVars = platform::automation::Variant::Missing());

}  // namespace nrvsw
