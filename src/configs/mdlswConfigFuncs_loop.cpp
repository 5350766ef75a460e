// The walk over a document's handled configurations: each in turn made the active one, ending on
// the configuration where the walk started. The procedures write no entry or exit lines.
#include "configs/mdlswConfigFuncs.h"
#include "configs/mdlswConfigFuncs_detail.h"
#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlCommonHelperFuncs_arrays.h"
#include "platform/automation/Convert.h"
#include "app/clsISldWorks4EDM.h"

namespace nrvsw {

using detail::kConfigFuncsModule;
using platform::automation::CStr;
using platform::automation::ObjectRef;
using platform::automation::Variant;

namespace {

// The list's first element that matches the name in any letter case; -1 for none.
bool FindInList(const std::string& name, const Variant& list, std::int32_t& index) {
  return IsItemInArray(Variant(name), list, index, true, false, false);
}

std::string ActiveConfigurationNameOf(const ObjectRef& Document, bool& IsDerived,
                                      std::string& ParentConfigName) {
  return Existing(gSldWorks4EDM)
      .ActiveConfigurationName(Variant(Document), IsDerived, ParentConfigName);
}

}  // namespace

// The result is true only when the active configuration itself stands in the list. On false the
// name is empty and the index -1, yet the bounds and count still describe the list if it was read,
// so ConfigCount tells an empty list from an active configuration that is not in it. From -1,
// NextConfig goes on to the first element.
bool InitConfigsLoop(const ObjectRef& Document, Variant& ConfigNames, std::string& ActiveConfigName,
                     std::int32_t& ActiveConfigIndex, std::int32_t& LowerBound,
                     std::int32_t& UpperBound, std::int32_t& ConfigCount, bool& IsDerived,
                     std::string& ParentConfigName) {
  ProcScope scope(kConfigFuncsModule, "InitConfigsLoop", {}, ScopeLines::None);
  bool inList = false;
  try {
    // Presets an empty range: a loop from 0 to -1 makes no pass when there is no document or the
    // fetch throws.
    ConfigCount = 0;
    LowerBound = 0;
    UpperBound = -1;
    if (Document) {
      detail::FetchHandledConfigNames(Document, ConfigNames);
      const detail::ListBounds bounds = detail::BoundsOf(ConfigNames);
      LowerBound = bounds.lower;
      UpperBound = bounds.upper;
      ConfigCount = bounds.count;
      // With an empty list the active name is not asked for, so IsDerived and ParentConfigName
      // keep what the caller passed in.
      if (ConfigCount != 0) {
        ActiveConfigName = ActiveConfigurationNameOf(Document, IsDerived, ParentConfigName);
        if (!ActiveConfigName.empty()) {
          inList = FindInList(ActiveConfigName, ConfigNames, ActiveConfigIndex);
        }
      }
    }
  } catch (...) {
    scope.ReportError();
    inList = false;
  }
  if (!inList) {
    ActiveConfigName.clear();
    ActiveConfigIndex = -1;
  }
  return inList;
}

// The list is fetched anew on every call and the position is taken from ConfigIndex alone; the
// incoming name serves just for restoring. Nothing here signals the end of the walk: with n
// elements, n successful calls starting at index i arrive at i again, so the caller has to count.
bool NextConfig(const ObjectRef& Document, Variant& ConfigNames, std::string& ConfigName,
                std::int32_t& ConfigIndex) {
  ProcScope scope(kConfigFuncsModule, "NextConfig", {}, ScopeLines::None);
  const std::string lastName = ConfigName;
  const std::int32_t lastIndex = ConfigIndex;
  // Without a document the bounds count as 0 and 0.
  detail::ListBounds bounds{0, 0, 0};
  bool shown = false;
  try {
    if (Document) {
      detail::FetchHandledConfigNames(Document, ConfigNames);
      bounds = detail::BoundsOf(ConfigNames);
      if (bounds.count != 0) {
        // With bounds 0 to 2, index -1 gives 0, index 1 gives 2, and index 2 gives 3, which wraps
        // to 3 - 3 = 0.
        std::int32_t next = ConfigIndex + 1;
        if (next < bounds.lower) {
          next = bounds.lower;
        } else if (next > bounds.upper) {
          next = ConfigIndex + 1 - bounds.count;  // from the last element back to the first
        }
        ConfigIndex = next;
        // One wrap may not be enough if the list has shrunk: index 5 with bounds 0 to 2 gives 6 -
        // 3 = 3, still outside, and nothing is shown.
        if (next >= bounds.lower && next <= bounds.upper) {
          ConfigName = CStr(ConfigNames.AsArray().At(next));
          shown = detail::ShowConfiguration(Document, ConfigName);
        }
      }
    }
  } catch (...) {
    scope.ReportError();
    shown = false;
  }
  // Name and index were overwritten before the attempt to show, so a failure puts the old pair
  // back and the walk stays where it was. If the old index lies outside the current bounds, the
  // pair becomes empty and -1, and the next call begins at the front.
  if (!shown) {
    const bool lastInList = lastIndex >= bounds.lower && lastIndex <= bounds.upper;
    ConfigName = lastInList ? lastName : std::string();
    ConfigIndex = lastInList ? lastIndex : -1;
  }
  return shown;
}

// With ForceShow the list is neither fetched nor searched: ConfigNames stays as passed,
// ConfigCount is 0 even on success, and ConfigIndex then keeps the caller's value. Otherwise a
// name outside the list gives false and leaves the active configuration alone.
bool ShowConfig(const std::string& ConfigName, const ObjectRef& Document, Variant& ConfigNames,
                std::int32_t& ConfigIndex, std::int32_t& ConfigCount, bool ForceShow) {
  ProcScope scope(kConfigFuncsModule, "ShowConfig", {}, ScopeLines::None);
  bool shown = false;
  try {
    ConfigCount = 0;
    if (Document && !ConfigName.empty()) {
      if (ForceShow) {
        shown = detail::ShowConfiguration(Document, ConfigName);
      } else {
        detail::FetchHandledConfigNames(Document, ConfigNames);
        ConfigCount = detail::BoundsOf(ConfigNames).count;
        if (ConfigCount > 0 && FindInList(ConfigName, ConfigNames, ConfigIndex)) {
          bool isDerived = false;
          std::string parentName;
          // Exactly: a name in another letter case is shown as given.
          shown = ActiveConfigurationNameOf(Document, isDerived, parentName) == ConfigName ||
                  detail::ShowConfiguration(Document, ConfigName);
        }
      }
    }
  } catch (...) {
    scope.ReportError();
    shown = false;
  }
  if (!shown) ConfigIndex = -1;
  return shown;
}

}  // namespace nrvsw
