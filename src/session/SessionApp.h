#pragma once
// The library's application object as the session's procedures reach it.
#include <cstdint>

#include "app/clsApp.h"

namespace nrvsw {

// ThisApp; raises 91 while the library has no application object.
clsApp& SessionApp();

// The definition "SuppressOpenDocsOnFuncInfoDialogShown" for the document type: true when a
// function that showed its info dialog leaves the documents it saved closed.
bool SuppressOpenDocsOnFuncInfoDialogShown(std::int32_t DocType);

}  // namespace nrvsw
