// The parent parts of a derived or mirrored part, and the filter of reference lists by status.
#include "foundation/ProcScope.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "foundation/mdlCommonHelperFuncs_arrays.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "structure/mdlswDocStructure_children.h"
#include "structure/mdlswDocStructure_features.h"

namespace nrvsw {

using detail::kDocStructureModule;
using platform::automation::Args;
using platform::automation::CallByName;
using platform::automation::CallMethod;
using platform::automation::CDbl;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::GetProperty;
using platform::automation::InvokeKind;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace {

// The model and component file names of the document's external references whose status is not
// 0, models first; Empty without references.
Variant LiveReferences(const ObjectRef& document) {
  // The count is asked first, so the lists are fetched only when there are references.
  if (CLng(CallMethod(document, "ListExternalFileReferencesCount2")) == 0) return Variant();
  // The call fills these seven arguments by reference. Used here are 0 and 1, the two name lists,
  // and 4, the statuses that belong to both.
  Args lists(7);
  CallByName(document, "ListExternalFileReferences2", InvokeKind::Method, lists);
  const Variant& statuses = lists[4];
  return JoinArrays(FilterReferencesByStatus(lists[0], statuses, 0),
                    FilterReferencesByStatus(lists[1], statuses, 0));
}

}  // namespace

// Collects the names of the stock features and has them resolved against the live references and
// the external reference name. The result stays Empty for a null part, for a part without stock
// features and after an error.
Variant SW_GetPartDependencies(const ObjectRef& PartDocument) {
  ProcScope scope(kDocStructureModule, "SW_GetPartDependencies", {}, ScopeLines::None);
  Variant result;
  try {
    if (!PartDocument) return result;
    const std::string ExternalReferenceName =
        CStr(CallMethod(PartDocument, "GetExternalReferenceName"));
    const Variant References = LiveReferences(PartDocument);
    Variant FeatureInfos;
    detail::ForEachStockFeature(PartDocument, [&](const ObjectRef& feature) {
      // Each name is wrapped in a row of one element, because GetPartNamesFromFeatureNames reads
      // the name from element 0 of a row.
      AddItemToArray(FeatureInfos, Variant(SafeArray::Of({GetProperty(feature, "Name")})));
    });
    if (!IsEmptyOrUnDim(FeatureInfos))
      result = GetPartNamesFromFeatureNames(FeatureInfos, References, ExternalReferenceName);
  } catch (...) {
    scope.ReportError();
  }
  return result;
}

Variant FilterReferencesByStatus(const Variant& References, const Variant& Statuses,
                                 std::int32_t ExcludedStatus) {
  ProcScope scope(kDocStructureModule, "FilterReferencesByStatus", {}, ScopeLines::None);
  Variant kept;
  try {
    if (!References.IsArray() || !Statuses.IsArray()) return kept;
    const SafeArray& references = References.AsArray();
    const SafeArray& statuses = Statuses.AsArray();
    if (!references.IsDimensioned() || !statuses.IsDimensioned()) return kept;
    // Name and status are paired by index, so lists with different bounds cannot be matched and
    // give Empty.
    if (references.LBound() != statuses.LBound() || references.UBound() != statuses.UBound())
      return kept;
    for (std::int32_t i = references.LBound(); i <= references.UBound(); ++i) {
      const Variant& status = statuses.At(i);
      // A Null status drops its reference as well, tested first so that CDbl never gets a Null.
      // With statuses 0, 2 and Null and 0 excluded, only the second reference is kept.
      if (!status.IsNull() && CDbl(status) != ExcludedStatus)
        AddItemToArray(kept, references.At(i));
    }
  } catch (...) {
    scope.ReportError();
  }
  return kept;
}

}  // namespace nrvsw
