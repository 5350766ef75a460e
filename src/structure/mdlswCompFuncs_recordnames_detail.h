#pragma once
// What the renaming after records shares.
#include <cstdint>
#include <string>

#include "app/clsApp.h"
#include "app/mdlAppGlobals.h"
#include "components/mdlswCompFuncs_detail.h"
#include "foundation/Existing.h"
#include "platform/automation/Convert.h"

namespace nrvsw::detail {

// The naming object type of a component's document: 0 document, 1 configuration with a record of
// its own, 2 library part, 3 its configuration; -1 lets the naming decide from the record. The
// flags count as False when Null.
inline std::int32_t NamingObjectType(const platform::automation::Variant& IsNrvConfig,
                                     const platform::automation::Variant& IsLibraryPart) {
  if (IsLibraryPart.IsMissing() || IsNrvConfig.IsMissing()) return -1;
  const auto flag = [](const platform::automation::Variant& v) {
    return !v.IsNull() && platform::automation::CBool(v);
  };
  return (flag(IsLibraryPart) ? 2 : 0) + (flag(IsNrvConfig) ? 1 : 0);
}

// There is no document to work on.
inline void ShowNoDocument(const char* proc) {
  clsApp& app = Existing(ThisApp);
  app.MsgToUser(
      platform::automation::Variant(app.Text(407) + "\r\n" + app.Text(275) + "\t" + app.Text(415)),
      kCompFuncsModule, proc, 0);
}

}  // namespace nrvsw::detail
