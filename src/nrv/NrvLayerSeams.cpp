#include "nrv/NrvLayerSeams.h"

#include "platform/automation/Error.h"

namespace nrvsw {

NrvCallLayerSeams& TheNrvCallLayer() {
  static auto* hooks = new NrvCallLayerSeams;
  return *hooks;
}

NrvRecordSeams& TheNrvRecordFuncs() {
  static auto* hooks = new NrvRecordSeams;
  return *hooks;
}

NrvDialogSeams& TheNrvDialogs() {
  static auto* hooks = new NrvDialogSeams;
  return *hooks;
}

namespace detail {
void RaiseMissingProcedure(const char* name) {
  platform::automation::RaiseNotSupported("NRV4CAD3D", name);
}
}  // namespace detail

}  // namespace nrvsw
