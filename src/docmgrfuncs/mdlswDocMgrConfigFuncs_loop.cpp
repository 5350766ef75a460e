// A loop over the configurations that count, starting at the active one and wrapping around, so
// that each is visited once in ConfigCount steps. Its state lives in the caller's variables.
#include "docmgrfuncs/mdlswDocMgrConfigFuncs_state.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlCommonHelperFuncs_arrays.h"
#include "platform/automation/Convert.h"

namespace nrvsw {

using platform::automation::CStr;
using platform::automation::Variant;

namespace {

// An inclusive index range. The defaults describe an empty one: -1 - 0 + 1 gives a count of 0, and
// Holds is false for every index.
struct Bounds {
  std::int32_t lower = 0;
  std::int32_t upper = -1;
  std::int32_t count() const { return upper - lower + 1; }
  bool Holds(std::int32_t index) const { return index >= lower && index <= upper; }
};

// An Empty value or an array without dimensions has no bounds to ask for, so it becomes the empty
// range.
Bounds BoundsOf(const Variant& ConfigNames) {
  if (!ConfigNames.IsArray() || !ConfigNames.AsArray().IsDimensioned()) return {};
  return {ConfigNames.AsArray().LBound(), ConfigNames.AsArray().UBound()};
}

// The list is read once per loop and kept in the caller's variable.
void FetchNamesOnce(const DmDocumentRef& Document, Variant& ConfigNames) {
  // A list that is already there is used as it stands, so a loop over another document needs a
  // fresh variable. A result that is still Empty is fetched again at the next call.
  if (!ConfigNames.IsMissing() && !ConfigNames.IsEmpty()) return;
  std::int32_t count = 0;
  ConfigNames = SW_DocMgr_GetConfigurationNames(
      Document, detail::IgnoresDerivedConfigs(Document->FullName()), count);
}

// The configuration after `index`; from the last one on, the first.
std::int32_t NextIndex(std::int32_t index, const Bounds& bounds) {
  // With bounds 0 to 3, index 3 gives 4, which wraps to 4 - 4 = 0, and -1 gives 0. With bounds 1
  // to 4, -1 gives 0 and is raised to 1. An index far above the range stays outside, as 9 gives 10
  // - 4 = 6, so the caller checks the result with Holds.
  const std::int32_t next = index + 1;
  if (next < bounds.lower) return bounds.lower;
  if (next > bounds.upper) return next - bounds.count();
  return next;
}

}  // namespace

bool SW_DocMgr_InitConfigsLoop(const DmDocumentRef& Document, Variant& ConfigNames,
                               std::string& ActiveConfigName, std::int32_t& ActiveConfigIndex,
                               std::int32_t& LowerBound, std::int32_t& UpperBound,
                               std::int32_t& ConfigCount, bool& IsDerived,
                               std::string& ParentConfigName) {
  ProcScope scope(detail::kDocMgrConfigFuncsModule, "SW_DocMgr_InitConfigsLoop", {},
                  ScopeLines::None);
  // The results describe an empty list before anything can fail, so an error while fetching the
  // names leaves a loop of no steps.
  ConfigCount = 0;
  LowerBound = 0;
  UpperBound = -1;
  bool found = false;
  std::int32_t index = -1;
  try {
    if (Document) {
      FetchNamesOnce(Document, ConfigNames);
      const Bounds bounds = BoundsOf(ConfigNames);
      LowerBound = bounds.lower;
      UpperBound = bounds.upper;
      ConfigCount = bounds.count();
      if (ConfigCount != 0) {
        // IsDerived and ParentConfigName describe the active configuration even when the list
        // lacks it, for instance because derived ones were left out; only its name and index are
        // reset below.
        ActiveConfigName = SW_DocMgr_GetActiveConfigurationName(Variant(DmDocumentObject(Document)),
                                                                IsDerived, ParentConfigName);
        if (!ActiveConfigName.empty())
          found = IsItemInArray(Variant(ActiveConfigName), ConfigNames, index, true, false, false);
      }
    }
  } catch (...) {
    scope.ReportError();
  }
  // Also reached after an error. Index -1 makes the next SW_DocMgr_NextConfig start at the lower
  // bound.
  if (!found) {
    ActiveConfigName.clear();
    index = -1;
  }
  ActiveConfigIndex = index;
  return found;
}

// Steps to the following name and wraps at the end, so true does not tell that a round is
// complete: the caller has to count ConfigCount steps. False means that no step was made.
bool SW_DocMgr_NextConfig(const DmDocumentRef& Document, Variant& ConfigNames,
                          std::string& ConfigName, std::int32_t& ConfigIndex) {
  ProcScope scope(detail::kDocMgrConfigFuncsModule, "SW_DocMgr_NextConfig", {}, ScopeLines::None);
  const std::string givenName = ConfigName;
  const std::int32_t givenIndex = ConfigIndex;
  // Without a document the given index counts as within 0 to 0.
  Bounds bounds{0, 0};
  try {
    if (Document) {
      FetchNamesOnce(Document, ConfigNames);
      bounds = BoundsOf(ConfigNames);
      if (bounds.count() != 0) {
        const std::int32_t index = NextIndex(givenIndex, bounds);
        if (bounds.Holds(index)) {
          // The name is read before the index is set, so an element that cannot be read leaves the
          // index unmoved.
          ConfigName = CStr(ConfigNames.AsArray().At(index));
          ConfigIndex = index;
          return true;
        }
      }
    }
  } catch (...) {
    scope.ReportError();
  }
  // Without a step, the given position survives only if it lies within the bounds. An empty list
  // holds no index, so name and index are then reset to "" and -1.
  const bool keep = bounds.Holds(givenIndex);
  ConfigName = keep ? givenName : std::string();
  ConfigIndex = keep ? givenIndex : -1;
  return false;
}

}  // namespace nrvsw
