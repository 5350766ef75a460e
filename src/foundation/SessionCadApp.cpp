/*
 * Keeps one CAD application reference for the whole process and sends the CAD system's message
 * call by name through whichever reference the caller passes.
 */
#include "foundation/SessionCadApp.h"

#include "platform/automation/Convert.h"
#include "platform/automation/Dispatch.h"
#include "platform/automation/Error.h"

namespace nrvsw {

using platform::automation::Args;
using platform::automation::InvokeKind;
using platform::automation::ObjectRef;
using platform::automation::Variant;

ObjectRef& SessionCadApp() {
  // Allocated on first use and never deleted, so no destructor releases the CAD object during
  // static destruction.
  static auto* cadApp = new ObjectRef();
  return *cadApp;
}

std::int32_t CadSendMsgToUser2(const ObjectRef& cadApp, const std::string& message,
                               std::int32_t icon, std::int32_t buttons) {
  if (!cadApp) platform::automation::Raise(platform::automation::err::kObjectVariableNotSet);
  Args args{Variant(message), Variant(icon), Variant(buttons)};
  return platform::automation::CLng(cadApp->Invoke("SendMsgToUser2", InvokeKind::Method, args));
}

}  // namespace nrvsw
