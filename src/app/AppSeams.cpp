/*
 * Creates the application core's neighbour objects from the slots of one shared table. The
 * creators differ only in slot, class name and arguments; Create does the shared work of testing
 * the slot and calling it. InstallNrvConnectionClasses fills the two connection slots and has to
 * run before their creators do.
 */
#include "app/AppSeams.h"

#include "nrv/INRV4CAD3D.h"
#include "platform/automation/Error.h"
#include "app/clsISldWorks4EDM.h"

namespace nrvsw {

using platform::automation::ObjectRef;

AppSeams& TheAppSeams() {
  static auto* table = new AppSeams();
  return *table;
}

namespace detail {

namespace {
template <typename Creator, typename... Args>
auto Create(const Creator& creator, const char* className, Args&&... args) {
  // Tested here because calling an empty std::function would throw std::bad_function_call, which a
  // handler waiting for error 429 does not recognise.
  if (!creator) {
    platform::automation::Raise(platform::automation::err::kCannotCreateObject, className);
  }
  return creator(std::forward<Args>(args)...);
}
}  // namespace

std::shared_ptr<INRV4CAD3D> NewNRV4CAD3D() {
  return Create(TheAppSeams().NewNRV4CAD3D, "NRV4CAD3D");
}
ObjectRef NewNrvEventListener(const std::shared_ptr<INRV4CAD3D>& connection) {
  return Create(TheAppSeams().NewNrvEventListener, "clsNrvEventListener", connection);
}
std::shared_ptr<clsISldWorks4EDM> NewSldWorks4EDM() {
  return Create(TheAppSeams().NewSldWorks4EDM, "clsSldWorks4EDM");
}
ObjectRef NewSwAddInCallbacks() {
  return Create(TheAppSeams().NewSwAddInCallbacks, "clsSwAddInCallbacks");
}
std::shared_ptr<ISwEventSink> NewSwEvents() {
  return Create(TheAppSeams().NewSwEvents, "clsSwEvents");
}
ObjectRef NewSwOleMessageHandler() {
  return Create(TheAppSeams().NewSwOleMessageHandler, "clsSwOleMessageHandler");
}

}  // namespace detail

}  // namespace nrvsw
