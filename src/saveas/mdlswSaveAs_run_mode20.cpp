// The pass loop over the components selected in the start assembly.
#include "platform/automation/Error.h"
#include "saveas/mdlswSaveAs_run.h"

namespace nrvsw::detail {

void RunMode20(SaveAsRun&) {
  platform::automation::RaiseNotSupported("mdlswSaveAs", "SW_SaveAsToNorvane selected components");
}

}  // namespace nrvsw::detail
