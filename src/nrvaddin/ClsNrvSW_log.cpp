/*
 * Forwards a message to ThisApp under the call class's module name; without an application object
 * it is dropped silently.
 */
#include "nrvaddin/ClsNrvSW_log.h"

#include "app/clsApp.h"
#include "nrvaddin/ClsNrvSW.h"

namespace nrvsw {

void ClsNrvSW_Log(std::int32_t Level, const std::string& Message, const std::string& ProcName) {
  if (ThisApp) ThisApp->LogMsg(Level, Message, kClsNrvSWModule, ProcName);
}

}  // namespace nrvsw
