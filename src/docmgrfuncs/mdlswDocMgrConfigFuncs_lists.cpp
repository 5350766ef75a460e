// The configurations that count for Norvane: all of them, or without the derived ones and those
// Norvane does not handle, which are set apart in lists of their own.
#include "app/clsApp.h"
#include "docmgr/ISwDMConfiguration.h"
#include "docmgr/ISwDMConfigurationMgr.h"
#include "docmgrfuncs/mdlswDocMgrConfigFuncs_state.h"
#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlCommonHelperFuncs_arrays.h"
#include "platform/automation/Convert.h"

namespace nrvsw {

using platform::automation::CStr;
using platform::automation::Variant;

namespace {

// Pointers to the caller's optional result lists. A null pointer means the caller does not want
// that list, so both methods test for it before writing.
struct SetApart {
  Variant* DerivedConfigs;
  Variant* DerivedParentConfigs;
  Variant* ExcludeNameConfigs;

  // Empties the lists that were passed in, so that a variable reused from an earlier call does not
  // keep its old names when Add appends to it.
  void Clear() const {
    for (Variant* list : {DerivedConfigs, DerivedParentConfigs, ExcludeNameConfigs})
      if (list) *list = Variant();
  }
  static void Add(Variant* list, const std::string& name) {
    if (list) AddItemToArray(*list, Variant(name));
  }
};

// Fills ConfigNames and ConfigCount step by step, so that an error leaves what was reached.
void CountingConfigs(const DmDocumentRef& Document, bool IgnoreDerivedConfigs, Variant& ConfigNames,
                     std::int32_t& ConfigCount, const SetApart& apart) {
  // The type is worked out once from the file name, because EDM_MustHandleConfiguration needs it
  // for each name below.
  const std::int32_t docType = SW_DocMgr_GetDocumentType(Document->FullName());
  const auto configMgr = Document->ConfigurationManager();
  if (!configMgr) return;
  const Variant allNames = configMgr->GetConfigurationNames();
  const std::int32_t allCount = configMgr->GetConfigurationCount();
  // With derived configurations allowed, or fewer than two configurations in the file, the list
  // goes out unfiltered: a single configuration counts without EDM_MustHandleConfiguration being
  // asked, and the set-apart lists stay empty.
  if (!IgnoreDerivedConfigs || allCount < 2) {
    ConfigNames = allNames;
    ConfigCount = allCount;
    return;
  }
  // From here the count follows the names that are added, not the file's total, so the caller's
  // earlier value has to go first.
  ConfigCount = 0;
  if (!allNames.IsArray()) return;
  clsApp& app = Existing(ThisApp);
  for (const Variant& element : allNames.AsArray().Elements()) {
    const std::string name = CStr(element);
    // An empty name, or below one that yields no configuration object, is skipped without entering
    // any list, so the lists together can hold fewer names than the file.
    if (name.empty()) continue;
    const auto config = configMgr->GetConfigurationByName(name);
    if (!config) continue;
    const std::string parent = config->GetParentConfigurationName();
    // The parent test comes first, so a derived configuration is set apart as derived and
    // EDM_MustHandleConfiguration is not asked about it. For A, B derived from A, and C that is
    // not handled, ConfigNames gets A, DerivedConfigs B, DerivedParentConfigs A,
    // ExcludeNameConfigs C, and ConfigCount is 1.
    if (!parent.empty()) {
      SetApart::Add(apart.DerivedConfigs, name);
      SetApart::Add(apart.DerivedParentConfigs, parent);
    } else if (app.EDM_MustHandleConfiguration(name, "", docType, "")) {
      AddItemToArray(ConfigNames, Variant(name));
      ++ConfigCount;
    } else {
      SetApart::Add(apart.ExcludeNameConfigs, name);
    }
  }
}

// The one algorithm behind both procedures, under the procedure's own name.
void ConfigsWithScope(const char* proc, const DmDocumentRef& Document, bool IgnoreDerivedConfigs,
                      Variant& ConfigNames, std::int32_t& ConfigCount, const SetApart& apart) {
  ProcScope scope(detail::kDocMgrConfigFuncsModule, proc,
                  {{"IgnoreDerivedConfigs", IgnoreDerivedConfigs}});
  try {
    // Clearing comes before the document test, so a null document also leaves the set-apart lists
    // empty.
    apart.Clear();
    if (Document) CountingConfigs(Document, IgnoreDerivedConfigs, ConfigNames, ConfigCount, apart);
  } catch (...) {
    scope.ReportError();
  }
  scope.Var("ConfigCount", ConfigCount);
}

// Either value lets derived configurations count.
constexpr std::int32_t kHandleDerived = 2 | 4;

}  // namespace

bool detail::IgnoresDerivedConfigs(const std::string& FullFileName) {
  const std::int32_t docType = SW_DocMgr_GetDocumentType(FullFileName);
  // The mask is 6, so one of the two bits is enough to keep derived configurations: a handling of
  // 1 gives 1 & 6 = 0 and true, while 3 gives 2 and false.
  return (Existing(ThisApp).EDM_ConfigurationHandling(docType, "") & kHandleDerived) == 0;
}

std::int32_t SW_DocMgr_GetConfigurationCount(const DmDocumentRef& Document,
                                             bool IgnoreDerivedConfigs, Variant* ConfigNames,
                                             Variant* DerivedConfigs, Variant* DerivedParentConfigs,
                                             Variant* ExcludeNameConfigs) {
  // The names are collected in a local, since ConfigNames may be null. When it is given, it is
  // overwritten even if nothing was read or an error cut the reading short.
  Variant names;
  std::int32_t count = 0;
  ConfigsWithScope("SW_DocMgr_GetConfigurationCount", Document, IgnoreDerivedConfigs, names, count,
                   {DerivedConfigs, DerivedParentConfigs, ExcludeNameConfigs});
  if (ConfigNames) *ConfigNames = names;
  return count;
}

Variant SW_DocMgr_GetConfigurationNames(const DmDocumentRef& Document, bool IgnoreDerivedConfigs,
                                        std::int32_t& ConfigCount, Variant* DerivedConfigs,
                                        Variant* DerivedParentConfigs,
                                        Variant* ExcludeNameConfigs) {
  // ConfigCount is the caller's own variable and is passed straight through, while the names
  // reached before an error are still returned.
  Variant names;
  ConfigsWithScope("SW_DocMgr_GetConfigurationNames", Document, IgnoreDerivedConfigs, names,
                   ConfigCount, {DerivedConfigs, DerivedParentConfigs, ExcludeNameConfigs});
  return names;
}

}  // namespace nrvsw
