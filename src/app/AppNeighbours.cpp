/*
 * Creates the core's neighbour objects through one shared table of slots. Each creator takes its
 * slot from TheAppNeighbours and passes it to the Create template, which either calls it or
 * raises. A slot must therefore be filled before its creator is first called.
 */
#include "app/AppNeighbours.h"

#include "nrv/INRV4CAD3D.h"
#include "platform/automation/Error.h"
#include "session/clsISldWorks4EDM.h"

namespace nrvsw {

using platform::automation::ObjectRef;

AppNeighbours& TheAppNeighbours() {
  // Built on first use and never deleted, so slots can be filled while static objects are still
  // being set up and read while they are being destroyed.
  static auto* neighbours = new AppNeighbours();
  return *neighbours;
}

namespace detail {

namespace {
template <typename Creator, typename... Args>
auto Create(const Creator& creator, const char* className, Args&&... args) {
  if (!creator) {
    platform::automation::Raise(platform::automation::err::kCannotCreateObject, className);
  }
  return creator(std::forward<Args>(args)...);
}
}  // namespace

std::shared_ptr<INRV4CAD3D> NewNRV4CAD3D() {
  return Create(TheAppNeighbours().NewNRV4CAD3D, "NRV4CAD3D");
}
ObjectRef NewNrvEventListener(const std::shared_ptr<INRV4CAD3D>& connection) {
  return Create(TheAppNeighbours().NewNrvEventListener, "clsNrvEventListener", connection);
}
std::shared_ptr<clsISldWorks4EDM> NewSldWorks4EDM() {
  return Create(TheAppNeighbours().NewSldWorks4EDM, "clsSldWorks4EDM");
}
ObjectRef NewSwAddInCallbacks() {
  return Create(TheAppNeighbours().NewSwAddInCallbacks, "clsSwAddInCallbacks");
}
std::shared_ptr<ISwEventSink> NewSwEvents() {
  return Create(TheAppNeighbours().NewSwEvents, "clsSwEvents");
}
ObjectRef NewSwOleMessageHandler() {
  return Create(TheAppNeighbours().NewSwOleMessageHandler, "clsSwOleMessageHandler");
}

}  // namespace detail

}  // namespace nrvsw
