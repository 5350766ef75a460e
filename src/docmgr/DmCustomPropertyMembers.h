/*
 * Registers late-bound member names on a wrapper's member list, each with a lambda that converts
 * the arguments and calls the method of the same name on the wrapper. W must supply all of these
 * methods with matching parameters, since the template is compiled for each wrapper type that uses
 * it.
 */
#pragma once
// The custom-property members by name, the same for the document and the configuration wrapper:
// AddCustomProperty, GetCustomProperty (the type written back), SetCustomProperty,
// DeleteCustomProperty, GetCustomPropertyCount and GetCustomPropertyNames.
#include <cstdint>

#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"

namespace nrvsw {

template <typename W>
void AddCustomPropertyMembers(platform::automation::MemberList<W>& m) {
  using platform::automation::Args;
  using platform::automation::CLng;
  using platform::automation::CStr;
  using platform::automation::Variant;
  m.Method("AddCustomProperty", {3, 0},
           [](W& w, Args& a) {
             return Variant(w.AddCustomProperty(CStr(a[0]), CLng(a[1]), CStr(a[2])));
           })
      .Method("GetCustomProperty", {2, 0},
              [](W& w, Args& a) {
                // The wrapper takes the type by reference, so it gets a converted local. The local
                // is copied back into the argument after the call; without that the caller would
                // not see the type found.
                std::int32_t infoType = CLng(a[1]);
                Variant result(w.GetCustomProperty(CStr(a[0]), infoType));
                a[1] = Variant(infoType);
                return result;
              })
      .Method("SetCustomProperty", {2, 0},
              [](W& w, Args& a) { w.SetCustomProperty(CStr(a[0]), CStr(a[1])); })
      .Method("DeleteCustomProperty", {1, 0},
              [](W& w, Args& a) { return Variant(w.DeleteCustomProperty(CStr(a[0]))); })
      .Method("GetCustomPropertyCount",
              [](W& w, Args&) { return Variant(w.GetCustomPropertyCount()); })
      .Method("GetCustomPropertyNames", [](W& w, Args&) { return w.GetCustomPropertyNames(); });
}

}  // namespace nrvsw
