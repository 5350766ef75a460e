// The stock features of a part, in walk order.
#include "structure/mdlswDocStructure_features.h"

#include "components/mdlswCompFuncs_detail.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"

namespace nrvsw::detail {

using platform::automation::CallMethod;
using platform::automation::CStr;
using platform::automation::ObjectRef;

namespace {

void VisitIfStock(const ObjectRef& feature, const std::function<void(const ObjectRef&)>& visit) {
  if (IsStockFeatureType(CStr(CallMethod(feature, "GetTypeName2")))) visit(feature);
}

}  // namespace

bool IsStockFeatureType(const std::string& TypeName) {
  // The comparison is exact and case-sensitive; any other type name is passed over.
  return TypeName == "Stock" || TypeName == "FeatureStock" || TypeName == "MirrorStock" ||
         TypeName == "XformStock";
}

void ForEachStockFeature(const ObjectRef& Part,
                         const std::function<void(const ObjectRef&)>& visit) {
  if (!Part) return;
  // The next feature is asked of the current one after the visit, so `visit` may rename a feature
  // but must leave it in place.
  for (ObjectRef feature = ObjectIn(CallMethod(Part, "FirstFeature")); feature;
       feature = ObjectIn(CallMethod(feature, "GetNextFeature"))) {
    VisitIfStock(feature, visit);
    // A feature comes before its sub-features, and the walk goes one level down: sub-features of a
    // sub-feature are not reached.
    for (ObjectRef sub = ObjectIn(CallMethod(feature, "GetFirstSubFeature")); sub;
         sub = ObjectIn(CallMethod(sub, "GetNextSubFeature")))
      VisitIfStock(sub, visit);
  }
}

}  // namespace nrvsw::detail
