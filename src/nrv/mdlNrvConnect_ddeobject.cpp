// The DDE client object and its listener, kept by the connection object of the module.
#include "dde/clsDDE.h"
#include "dde/clsDdeEventListener.h"
#include "nrv/NRV4CAD3D.h"
#include "nrv/mdlNrvConnect.h"
#include "nrv/mdlNrvConnect_detail.h"
#include "platform/automation/Error.h"

namespace nrvsw::detail {

std::shared_ptr<clsDDE> NrvDdeObject() {
  const auto nrv = MyNRV();
  return nrv ? nrv->DDEObject() : nullptr;
}

std::shared_ptr<clsDDE> NrvDdeObjectOrRaise() {
  // The returned pointer shares ownership, so the client stays alive for the caller even if
  // DisConnectNrvDde empties the slot meanwhile.
  auto dde = NrvDdeObject();
  if (!dde) platform::automation::Raise(platform::automation::err::kObjectVariableNotSet);
  return dde;
}

void SetNrvDdeObject(const std::shared_ptr<clsDDE>& object) {
  // Without a connection object the value is dropped silently; callers that need the client find
  // out through NrvDdeObjectOrRaise.
  if (const auto nrv = MyNRV()) nrv->SetDDEObject(object);
}

std::shared_ptr<clsDdeEventListener> NrvDdeListener() {
  const auto nrv = MyNRV();
  return nrv ? nrv->DDEEventListener() : nullptr;
}

void SetNrvDdeListener(const std::shared_ptr<clsDdeEventListener>& listener) {
  if (const auto nrv = MyNRV()) nrv->SetDDEEventListener(listener);
}

}  // namespace nrvsw::detail
