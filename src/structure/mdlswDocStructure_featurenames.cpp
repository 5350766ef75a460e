// Renaming a derived part's stock features after their parent parts.
#include "foundation/ProcScope.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "structure/mdlswDocStructure_children.h"
#include "structure/mdlswDocStructure_features.h"

namespace nrvsw {

using detail::kDocStructureModule;
using platform::automation::CStr;
using platform::automation::GetProperty;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::SetProperty;
using platform::automation::Variant;

namespace {

// Renames the feature for every row that names it: by the old name, or by the old or new name
// that a second resolution pass marked with "-".
void RenameFromRows(const ObjectRef& feature, const SafeArray& rows) {
  const std::string name = CStr(GetProperty(feature, "Name"));
  for (std::int32_t i = 0; i <= rows.UBound(); ++i) {
    const Variant& row = rows.At(i);
    if (!row.IsArray() || !row.AsArray().IsDimensioned() || row.AsArray().UBound() != 2) continue;
    const std::string Old = CStr(row.AsArray().At(0));
    const std::string New = CStr(row.AsArray().At(2));
    const bool named = name == Old || name == Old + "-" || name == New + "-";
    if (named && name != New) SetProperty(feature, "Name", New);
  }
}

}  // namespace

bool SW_UpDateFeatureNames(const ObjectRef& Part, const Variant& FeatureUpDateInfos) {
  ProcScope scope(kDocStructureModule, "SW_UpDateFeatureNames", {}, ScopeLines::None);
  try {
    if (!Part) return false;
    const bool hasRows = FeatureUpDateInfos.IsArray() && !IsEmptyOrUnDim(FeatureUpDateInfos);
    detail::ForEachStockFeature(Part, [&](const ObjectRef& feature) {
      if (hasRows) RenameFromRows(feature, FeatureUpDateInfos.AsArray());
    });
    return true;
  } catch (...) {
    scope.ReportError();
    return false;
  }
}

}  // namespace nrvsw
