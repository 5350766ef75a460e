// The members of the application object that have a version of their own in the add-in library.
#include "app/clsApp.h"
#include "foundation/mdlCommonWinAPI32Funcs.h"

namespace nrvsw {

std::int32_t clsApp::hwnd() {
  if (hwnd_ == 0) {
    std::string title = Title();
    hwnd_ = FindWindow("", title, WndMidCompare, 0, 0, "", "");
  }
  return hwnd_;
}

// Nothing in the add-in is called back this way.
std::int32_t clsApp::EDM_OnCallBack(const std::string&, const platform::automation::Variant&) {
  return 0;
}

}  // namespace nrvsw
