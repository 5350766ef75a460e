#include "nrv/NrvLayerHooks.h"

#include "platform/automation/Error.h"

namespace nrvsw {

NrvCallLayerHooks& TheNrvCallLayer() {
  static auto* hooks = new NrvCallLayerHooks;
  return *hooks;
}

NrvRecordHooks& TheNrvRecordFuncs() {
  static auto* hooks = new NrvRecordHooks;
  return *hooks;
}

NrvDialogHooks& TheNrvDialogs() {
  static auto* hooks = new NrvDialogHooks;
  return *hooks;
}

namespace detail {
void RaiseMissingProcedure(const char* name) {
  platform::automation::RaiseNotSupported("NRV4CAD3D", name);
}
}  // namespace detail

}  // namespace nrvsw
