/*
 * Runs the installers of the library's GUI, callback and event parts, and makes new objects by
 * class identifier.
 */
#include "foundation/served_classes.h"

#include "NrvSWAddIn/clsSW4NRV.h"
#include "events/clsSwEvents.h"
#include "events/clsSwOleMessageHandler.h"
#include "events/mdlSwOnEvents.h"
#include "gui/clsSwAddInCallbacks.h"
#include "gui/mdlswGUI.h"
#include "print/clsSendkeys.h"

namespace nrvsw {

void InstallOwnClasses() {
  InstallGuiCallback();
  InstallAddInCallbacks();
  InstallOleMessageHandler();
  InstallSwEvents();
  InstallOnEvents();
}

// The identifier must equal the text that Guid::ToString gives, character for character; one that
// matches no class here yields null.
platform::automation::ObjectRef NewServedObject(std::string_view clsid) {
  if (clsid == kClsSW4NRV_Guid.ToString()) return clsSW4NRV::New();
  if (clsid == clsSwOleMessageHandler::kClsid.ToString()) return clsSwOleMessageHandler::New();
  if (clsid == clsSendkeysClsid().ToString()) return clsSendkeys::New();
  return nullptr;
}

}  // namespace nrvsw
