#pragma once
// The library's application object as the session's procedures reach it.
#include "app/clsApp.h"

namespace nrvsw {

// ThisApp; raises 91 while the library has no application object.
clsApp& SessionApp();

}  // namespace nrvsw
