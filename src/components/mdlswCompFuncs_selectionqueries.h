#pragma once
// The selection manager's queries in the generation of the CAD revision: from revision 14 on the
// forms that take a selection mark (-1 reads every mark), below it the older forms.
#include <cstdint>
#include <utility>

#include "foundation/Existing.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "session/clsISldWorks4EDM.h"
#include "session/mdlswSession.h"

namespace nrvsw::detail {

class SelectionQueries {
 public:
  using ObjectRef = platform::automation::ObjectRef;

  explicit SelectionQueries(ObjectRef manager) : manager_(std::move(manager)) {}
  std::int32_t Count() const {
    using platform::automation::CallMethod;
    return platform::automation::CLng(
        Marked() ? CallMethod(manager_, "GetSelectedObjectCount2", kAllMarks)
                 : CallMethod(manager_, "GetSelectedObjectCount"));
  }
  std::int32_t Type(std::int32_t index) const {
    using platform::automation::CallMethod;
    return platform::automation::CLng(
        Marked() ? CallMethod(manager_, "GetSelectedObjectType3", index, kAllMarks)
                 : CallMethod(manager_, "GetSelectedObjectType2", index));
  }
  ObjectRef Object(std::int32_t index) const {
    using platform::automation::CallMethod;
    return ObjectOf(Marked() ? CallMethod(manager_, "GetSelectedObject6", index, kAllMarks)
                             : CallMethod(manager_, "GetSelectedObject5", index));
  }
  ObjectRef Component(std::int32_t index) const {
    using platform::automation::CallMethod;
    return ObjectOf(Marked()
                        ? CallMethod(manager_, "GetSelectedObjectsComponent3", index, kAllMarks)
                        : CallMethod(manager_, "GetSelectedObjectsComponent2", index));
  }

 private:
  static constexpr double kMarkedQueriesRevision = 14;
  static constexpr std::int32_t kAllMarks = -1;
  // The revision is read before each query, as the session may change it between them.
  static bool Marked() {
    return SW_RevisionOf(Existing(gSldWorks4EDM).RevisionNumber()) >= kMarkedQueriesRevision;
  }
  static ObjectRef ObjectOf(const platform::automation::Variant& value) {
    return value.IsObject() ? value.AsObject() : nullptr;
  }
  ObjectRef manager_;
};

}  // namespace nrvsw::detail
