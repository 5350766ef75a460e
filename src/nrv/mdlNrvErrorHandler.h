#pragma once
// The connection layer's error handler: called from a procedure's error branch while its error is
// pending in Err(). It hands the error to the connection object's listeners as NrvErrRaised; a
// listener that clears the error (or drops the reference) ends it here, otherwise it is raised
// again and reaches the caller of the failing procedure.
#include <memory>
#include <string>

#include "platform/automation/Variant.h"

namespace nrvsw {

class NRV4CAD3D;

namespace mdlNrvErrorHandler {
void SetNrvObject(const std::shared_ptr<NRV4CAD3D>& connection);
std::shared_ptr<NRV4CAD3D> NrvObject();
}  // namespace mdlNrvErrorHandler

void NrvErrorHandler(
    const std::string& module, const std::string& procName,
    const platform::automation::Variant& procArgs = platform::automation::Variant::Missing(),
    const platform::automation::Variant& procVars = platform::automation::Variant::Missing());

}  // namespace nrvsw
