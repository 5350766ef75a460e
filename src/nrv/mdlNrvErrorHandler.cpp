/*
 * Offers the error pending in Err() to the listeners of one library-wide connection object, then
 * lets RaiseErrorLeftByListeners settle what they leave. SetNrvObject must have stored a
 * connection for listeners to be asked; with none, the error goes straight to that last step.
 */
#include "nrv/mdlNrvErrorHandler.h"

#include "dde/ErrRefObject.h"
#include "foundation/Err.h"
#include "nrv/NRV4CAD3D.h"
#include "nrv/NrvEnums.h"
#include "nrv/mdlNrvConnect_state.h"
#include "nrv/mdlNrvLogHandler.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"

namespace nrvsw {

using platform::automation::Variant;

namespace {
std::shared_ptr<NRV4CAD3D>& HandlerObject() {
  // Allocated once and never deleted, so no destructor runs at exit.
  static auto* connection = new std::shared_ptr<NRV4CAD3D>;
  return *connection;
}
}  // namespace

namespace mdlNrvErrorHandler {
void SetNrvObject(const std::shared_ptr<NRV4CAD3D>& connection) { HandlerObject() = connection; }
std::shared_ptr<NRV4CAD3D> NrvObject() { return HandlerObject(); }
}  // namespace mdlNrvErrorHandler

void NrvErrorHandler(const std::string& module, const std::string& procName,
                     const Variant& procArgs, const Variant& procVars) {
  // Nothing pending means nothing to raise; the call returns, with a notice only in debug or
  // hidden-message mode.
  if (Err().Number() == 0) {
    if ((NRV_GetLogMode() & NrvLogHiddenMsg) || detail::NrvState().globals.NrvIsDebug) {
      std::int32_t buttons = vbExclamation;
      NRV_MsgToUser(Variant("Err.Number = 0"), "mdlNrvErrorHandler", "NrvErrorHandler", buttons);
    }
    return;
  }
  Variant errObject(ErrRefObject::New());
  // The local copy keeps the connection alive even if a listener replaces the stored one.
  if (auto connection = HandlerObject()) {
    connection->RaiseNrvEvent("NrvErrRaised", Variant(module), Variant(procName), procArgs,
                              procVars, Variant::Missing(), errObject);
  }
  RaiseErrorLeftByListeners(errObject);
}

}  // namespace nrvsw
