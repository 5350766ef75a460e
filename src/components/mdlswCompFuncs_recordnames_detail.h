#pragma once
// What the renaming after records shares.
#include <string>

#include "app/clsApp.h"
#include "app/mdlAppGlobals.h"
#include "components/mdlswCompFuncs_detail.h"
#include "foundation/Existing.h"

namespace nrvsw::detail {

// There is no document to work on.
inline void ShowNoDocument(const char* proc) {
  clsApp& app = Existing(ThisApp);
  app.MsgToUser(platform::automation::Variant(app.Text(407) + "\r\n" + app.Text(275) + "\t" +
                                              app.Text(415)),
                kCompFuncsModule, proc, 0);
}

}  // namespace nrvsw::detail
