// How many configurations a document has and what they are called, optionally only those that
// Norvane handles; and the first configuration of a document that has just become a family.
#include "configs/mdlswConfigFuncs.h"
#include "configs/mdlswConfigFuncs_detail.h"
#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlCommonHelperFuncs_arrays.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "platform/automation/Variant.h"
#include "session/SessionApp.h"
#include "app/clsISldWorks4EDM.h"
#include "session/mdlswFileFuncs.h"

namespace nrvsw {

using detail::kConfigFuncsModule;
using detail::ObjectOrNothing;
using platform::automation::CallMethod;
using platform::automation::CBool;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::GetProperty;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace {

// Sorts one named configuration into the handled, derived or excluded list.
void FileConfiguration(const ObjectRef& Document, const std::string& name, std::int32_t docType,
                       Variant& ConfigNames, Variant& DerivedConfigs, Variant& DerivedParentConfigs,
                       Variant& ExcludeNameConfigs) {
  const ObjectRef config = ObjectOrNothing(CallMethod(Document, "GetConfigurationByName", name));
  // A name without a configuration object goes into none of the lists, so together they can hold
  // fewer names than the document.
  if (!config) return;
  // Tested before the handling rule, so a derived configuration is filed as derived whatever that
  // rule would say about its name.
  if (CBool(CallMethod(config, "IsDerived"))) {
    const ObjectRef parent = ObjectOrNothing(CallMethod(config, "GetParent"));
    AddItemToArray(DerivedConfigs, Variant(name));
    // An entry is added even when there is no parent object, as "", because the two derived lists
    // are matched by position.
    AddItemToArray(DerivedParentConfigs,
                   Variant(parent ? CStr(GetProperty(parent, "Name")) : std::string()));
  } else if (SessionApp().EDM_MustHandleConfiguration(name, "", docType, "")) {
    AddItemToArray(ConfigNames, Variant(name));
  } else {
    AddItemToArray(ExcludeNameConfigs, Variant(name));
  }
}

// The one algorithm of both procedures: the count as result, the lists written as they grow, so
// that an error leaves what was found so far.
std::int32_t ReadConfigurations(const ObjectRef& Document, bool IgnoreDerivedConfigs,
                                Variant& ConfigNames, Variant& DerivedConfigs,
                                Variant& DerivedParentConfigs, Variant& ExcludeNameConfigs) {
  // All four lists are emptied before the first CAD call, so neither a null document nor an early
  // error leaves names from a previous call in them.
  ConfigNames = DerivedConfigs = DerivedParentConfigs = ExcludeNameConfigs = Variant();
  if (!Document) return 0;
  const std::int32_t docType = GetDocTypeByFileName(CStr(CallMethod(Document, "GetPathName")));
  const Variant names = CallMethod(Document, "GetConfigurationNames");
  const std::int32_t count = CLng(CallMethod(Document, "GetConfigurationCount"));
  // A single configuration is not filtered even when derived ones are to be ignored: the
  // document's own list and count are handed back and the other three lists stay Empty.
  if (!IgnoreDerivedConfigs || count < 2) {
    ConfigNames = names;
    return count;
  }
  const detail::ListBounds bounds = detail::BoundsOf(names);
  // With A, A1 derived from A, X not handled, and B, the result is A and B in ConfigNames, A1 with
  // parent A in the derived lists, X in the excluded list, and a count of 2.
  for (std::int32_t i = bounds.lower; i <= bounds.upper; ++i) {
    const std::string name = CStr(names.AsArray().At(i));
    if (name.empty()) continue;
    FileConfiguration(Document, name, docType, ConfigNames, DerivedConfigs, DerivedParentConfigs,
                      ExcludeNameConfigs);
  }
  // Counts the handled names only; a list that is still Empty gives 0.
  return detail::BoundsOf(ConfigNames).count;
}

NameValues ListArgs(const ObjectRef& Document, bool IgnoreDerivedConfigs) {
  return {{"Document", detail::DocumentLogValue(Variant(Document))},
          {"IgnoreDerivedConfigs", IgnoreDerivedConfigs}};
}

}  // namespace

std::int32_t SW_GetConfigurationCount(const ObjectRef& Document, bool IgnoreDerivedConfigs,
                                      Variant& ConfigNames, Variant& DerivedConfigs,
                                      Variant& DerivedParentConfigs, Variant& ExcludeNameConfigs) {
  ProcScope scope(kConfigFuncsModule, "SW_GetConfigurationCount",
                  ListArgs(Document, IgnoreDerivedConfigs));
  std::int32_t count = 0;
  try {
    count = ReadConfigurations(Document, IgnoreDerivedConfigs, ConfigNames, DerivedConfigs,
                               DerivedParentConfigs, ExcludeNameConfigs);
  } catch (...) {
    scope.ReportError();
    // count is still 0 here because the assignment never took place, so it is taken from the names
    // filed before the error.
    count = detail::BoundsOf(ConfigNames).count;
  }
  scope.Var("ConfigCount", count);
  scope.Var("ConfigNames", ConfigNames);
  return count;
}

// Shares ReadConfigurations with SW_GetConfigurationCount but swaps the roles: the names are the
// result and the count goes out by reference. The names are gathered in a local variant, so after
// an error the part already found is still returned.
Variant SW_GetConfigurationNames(const ObjectRef& Document, bool IgnoreDerivedConfigs,
                                 std::int32_t& ConfigCount, Variant& DerivedConfigs,
                                 Variant& DerivedParentConfigs, Variant& ExcludeNameConfigs) {
  ProcScope scope(kConfigFuncsModule, "SW_GetConfigurationNames",
                  ListArgs(Document, IgnoreDerivedConfigs));
  Variant names;
  ConfigCount = 0;
  try {
    ConfigCount = ReadConfigurations(Document, IgnoreDerivedConfigs, names, DerivedConfigs,
                                     DerivedParentConfigs, ExcludeNameConfigs);
  } catch (...) {
    scope.ReportError();
    ConfigCount = detail::BoundsOf(names).count;
  }
  scope.Var("ConfigCount", ConfigCount);
  scope.Var("ConfigNames", names);
  return names;
}

// Finds the configuration that was there before the second one. With A and B in the list and
// SecondConfigName "B" the result describes A; with three names, or when the only name is
// SecondConfigName itself, it stays Empty.
Variant SW_GetFirstConfigInfo(const ObjectRef& Document, const std::string& SecondConfigName,
                              Variant& ConfigNames) {
  ProcScope scope(kConfigFuncsModule, "SW_GetFirstConfigInfo",
                  {{"Document", detail::DocumentLogValue(Variant(Document))},
                   {"SecondConfigName", SecondConfigName}});
  Variant element;
  try {
    if (Document && !CStr(CallMethod(Document, "GetPathName")).empty()) {
      bool ignoreDerived = false;
      std::int32_t count = 0;
      // Only a Missing list is fetched, and it is handed back to the caller. An Empty one counts
      // as a list without names, which gives 0 and an Empty result.
      if (ConfigNames.IsMissing()) {
        ignoreDerived = detail::IgnoreDerivedConfigsOf(Document);
        Variant derived;
        Variant parents;
        count = Existing(gSldWorks4EDM)
                    .GetConfigurationCount(Document, ignoreDerived, ConfigNames, derived, parents);
      } else {
        count = detail::BoundsOf(ConfigNames).count;
      }
      // Two names are accepted only when the second is given, since otherwise nothing tells which
      // came first; a single name needs no such help.
      if ((!SecondConfigName.empty() && count == 2) || count == 1) {
        if (ConfigNames.IsMissing()) {
          Variant derived;
          Variant parents;
          ConfigNames = gSldWorks4EDM->GetConfigurationNames(Document, ignoreDerived, count,
                                                             derived, parents);
        }
        const detail::ListBounds bounds = detail::BoundsOf(ConfigNames);
        for (std::int32_t i = bounds.lower; i <= bounds.upper; ++i) {
          const std::string name = CStr(ConfigNames.AsArray().At(i));
          // The loop does not stop at a match, so if neither of two names equals SecondConfigName
          // the later one is returned.
          if (name != SecondConfigName) {
            // The order is key, old name, new name, as in the family elements that
            // SW_DocConfigsAllNewToNorvane builds; key and old name are empty because only the
            // name is known here.
            element = Variant(SafeArray::Of({Variant(""), Variant(""), Variant(name)}));
          }
        }
      }
    }
  } catch (...) {
    // element is set only in the loop, so an error before that returns Empty.
    scope.ReportError();
  }
  scope.Var("FirstConfigInfo", element);
  return element;
}

}  // namespace nrvsw
