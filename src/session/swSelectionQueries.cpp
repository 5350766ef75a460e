/*
 * Puts five questions to a held selection manager, each by choosing between two generations of the
 * same automation call and converting the answer to a number or an object reference. The choice is
 * made inside the query itself, so the manager reference is all that an instance keeps. An index
 * goes to the manager as given, without a range check here.
 */
#include "session/swSelectionQueries.h"

#include "foundation/Existing.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "app/clsISldWorks4EDM.h"
#include "session/mdlswSession.h"

namespace nrvsw {

using platform::automation::CallMethod;
using platform::automation::CLng;
using platform::automation::ObjectIn;
using platform::automation::ObjectRef;
using platform::automation::Variant;

namespace {

constexpr double kMarkedQueriesRevision = 14;
constexpr std::int32_t kAllMarks = -1;

// The comparison is inclusive: revision 14.0 already takes the newer calls, 13.9 still the older
// ones.
bool Marked() {
  return SW_RevisionOf(Existing(gSldWorks4EDM).RevisionNumber()) >= kMarkedQueriesRevision;
}

}  // namespace

swSelectionQueries::swSelectionQueries(ObjectRef manager) : manager_(std::move(manager)) {}

std::int32_t swSelectionQueries::Count() const {
  return CLng(Marked() ? CallMethod(manager_, "GetSelectedObjectCount2", kAllMarks)
                       : CallMethod(manager_, "GetSelectedObjectCount"));
}

std::int32_t swSelectionQueries::Type(std::int32_t index) const {
  // The suffixes do not advance in step between the queries: types go from 2 to 3, objects from 5
  // to 6, views from none to 2. One name cannot be derived from another.
  return CLng(Marked() ? CallMethod(manager_, "GetSelectedObjectType3", index, kAllMarks)
                       : CallMethod(manager_, "GetSelectedObjectType2", index));
}

ObjectRef swSelectionQueries::Object(std::int32_t index) const {
  return ObjectIn(Marked() ? CallMethod(manager_, "GetSelectedObject6", index, kAllMarks)
                           : CallMethod(manager_, "GetSelectedObject5", index));
}

ObjectRef swSelectionQueries::Component(std::int32_t index) const {
  return ObjectIn(Marked() ? CallMethod(manager_, "GetSelectedObjectsComponent3", index, kAllMarks)
                           : CallMethod(manager_, "GetSelectedObjectsComponent2", index));
}

ObjectRef swSelectionQueries::DrawingView(std::int32_t index) const {
  return ObjectIn(Marked()
                      ? CallMethod(manager_, "GetSelectedObjectsDrawingView2", index, kAllMarks)
                      : CallMethod(manager_, "GetSelectedObjectsDrawingView", index));
}

}  // namespace nrvsw
