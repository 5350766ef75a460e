// The members of the application object that have a version of their own in the Norvane-side
// library.
#include "app/clsApp.h"
#include "NrvSldWorks/mdlAppGlobals_callback.h"
#include "app/mdlAppGlobals.h"
#include "foundation/mdlCommonWinAPI32Funcs.h"

namespace nrvsw {

// Only a window of this library's own process and thread counts: Norvane runs other windows of
// the same title in other threads.
std::int32_t clsApp::hwnd() {
  if (hwnd_ == 0) {
    std::string title = Title();
    hwnd_ = FindWindow("", title, WndMidCompare + WndCheckProcess + WndCheckThread, ProcessID(),
                       ThreadID(), "", "");
  }
  return hwnd_;
}

std::int32_t clsApp::EDM_OnCallBack(const std::string& CAD_Fn,
                                    const platform::automation::Variant& FnArgs) {
  return AppEDM_OnCallBack(CAD_Fn, FnArgs);
}

}  // namespace nrvsw
