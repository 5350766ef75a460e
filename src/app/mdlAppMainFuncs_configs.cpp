// Configuration handling: Norvane's option per document type or record, whether a configuration
// is handled as a Norvane configuration of its own, and the known-configuration and structure
// lists kept in step when the CAD side adds, renames or deletes a configuration.
#include <cstdlib>

#include "app/AppSeamsTable.h"
#include "app/mdlAppMainFuncs.h"
#include "app/mdlAppMainFuncs_state.h"
#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "nrv/INRV4CAD3D.h"
#include "nrv/NrvEnums.h"
#include "nrv/NrvLayerSeams.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"
#include "platform/automation/Strings.h"

namespace nrvsw {

using detail::AppMainFuncs;
using detail::kAppMainFuncsModule;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace {
// The option bits under which derived configurations are handled as configurations of their own.
constexpr std::int32_t kDerivedConfigBits = 2 | 4;
constexpr std::int32_t kByElements0And1 = 9;

// The key parent of a document type's values: "SOLIDWORKS_COMMON", or the type's Norvane file type.
std::string TypeKeyParent(std::int32_t DocType) {
  // Type 0 has no extension to look up; its values are kept under a common parent. The other types
  // go from type to extension to file type.
  if (DocType == 0) return "SOLIDWORKS_COMMON";
  const std::string extension =
      Seam(TheAppSeams().GetExtensionByDocType, "GetExtensionByDocType")(DocType, false);
  return Seam(TheNrvRecordFuncs().NrvGetFileTypeByExtension, "NrvGetFileTypeByExtension")(
      extension, false, false, false);
}

Variant TypeValue(const std::string& key, std::int32_t DocType) {
  return Existing(gNRV4CAD3D).ConfigValue(key, NrvDocument, TypeKeyParent(DocType), "", false);
}

// The option's whole number; empty is 0, a text that is no number raises error 13.
std::int32_t OptionNumber(const Variant& answer) {
  // Null is taken as 0 here as well, before the conversion sees it.
  if (answer.IsNull() || IsEmptyOrUnDim(answer)) return 0;
  return platform::automation::CLng(answer);
}

// DocType must be 0 to 3, as it indexes the cache unchecked; AppEDM_MustHandleConfiguration tests
// this before the call. The reference returned leads into the cache, so a later read for the same
// type can change what it shows.
const std::vector<std::string>& ExcludedNames(std::int32_t DocType) {
  auto& cache = AppMainFuncs().configs;
  const auto type = static_cast<std::size_t>(DocType);
  if (cache.excludesRead[type]) return cache.excludes[type];
  std::vector<std::string> names;
  const Variant count = TypeValue("NumConfigurationHandlingExcludeNames", DocType);
  // A count that is missing or no number gives an empty list rather than an error.
  if (!count.IsNull() && !IsEmptyOrUnDim(count) && App_IsNumeric(count)) {
    const std::int32_t n = platform::automation::CLng(count);
    // The names are numbered from 1, as in "ConfigurationHandlingExcludeName(1)". A gap in the
    // numbering is skipped and doesn't end the list.
    for (std::int32_t i = 1; i <= n; ++i) {
      const Variant name =
          TypeValue("ConfigurationHandlingExcludeName(" + std::to_string(i) + ")", DocType);
      if (name.IsNull() || IsEmptyOrUnDim(name)) continue;
      const std::string text = platform::automation::CStr(name);
      bool held = false;
      // Names that differ only in case count as one, and the spelling read first is kept.
      for (const auto& existing : names) {
        held = held || platform::automation::UCase(existing) == platform::automation::UCase(text);
      }
      if (!held) names.push_back(text);
    }
  }
  cache.excludes[type] = std::move(names);
  // Read without a connection, the list is empty only for now: ask again next time.
  cache.excludesRead[type] = detail::NorvaneConnected();
  return cache.excludes[type];
}
}  // namespace

std::int32_t AppEDM_GetConfigurationHandling(std::int32_t DocType, const std::string& DocORXKEY) {
  ProcScope scope(kAppMainFuncsModule, "AppEDM_GetConfigurationHandling",
                  {{"DocType", DocType}, {"DocORXKEY", DocORXKEY}});
  std::int32_t value = 0;
  try {
    // A record key takes precedence over the document type. Its option is asked anew on each call,
    // while the options of the types 0 to 3 are cached.
    if (!DocORXKEY.empty()) {
      value = OptionNumber(
          Existing(gNRV4CAD3D)
              .ConfigValue("ConfigurationHandlingOptions", NrvDocument, "", DocORXKEY, false));
    } else if (DocType >= 0 && DocType <= 3) {
      auto& cache = AppMainFuncs().configs;
      const auto type = static_cast<std::size_t>(DocType);
      if (!cache.optionRead[type]) {
        // The value is stored before its flag. If the question fails the flag stays unset, and the
        // next call asks again; the same goes for an answer read without a connection.
        cache.option[type] = OptionNumber(TypeValue("ConfigurationHandlingOptions", DocType));
        cache.optionRead[type] = detail::NorvaneConnected();
      }
      value = cache.option[type];
    }
    // A negative answer counts by its size, so -6 becomes 6 and callers can test its bits.
    value = std::abs(value);
  } catch (...) {
    scope.ReportError();
    // After an error no option bit is set, so derived configurations are not handled as their own.
    value = 0;
  }
  scope.Var("ConfigurationHandlingOptions", value);
  scope.Var("DocType", DocType);
  scope.Var("DocORXKEY", DocORXKEY);
  return value;
}

bool AppEDM_MustHandleConfiguration(const std::string& ConfigName,
                                    const std::string& ParentConfigName, std::int32_t DocType,
                                    const std::string& DocORXKEY) {
  ProcScope scope(kAppMainFuncsModule, "AppEDM_MustHandleConfiguration",
                  {{"ConfigName", ConfigName},
                   {"ParentConfigName", ParentConfigName},
                   {"DocType", DocType},
                   {"DocORXKEY", DocORXKEY}});
  bool mustHandle = false;
  try {
    bool candidate = !ConfigName.empty();
    // A configuration without a parent is a candidate whatever the option says. A derived one
    // needs bit 2 or 4: option 6 or 2 lets it through, option 1 gives 1 & 6 = 0 and rules it out.
    if (candidate && !ParentConfigName.empty()) {
      // The option is a set of bits, as every caller reads it (6 holds both).
      candidate = (AppEDM_GetConfigurationHandling(DocType, "") & kDerivedConfigBits) != 0;
    }
    if (candidate) {
      mustHandle = true;
      // Types outside 0 to 3 have no exclude list, and the cache has no place for them.
      if (DocType >= 0 && DocType <= 3) {
        for (const auto& name : ExcludedNames(DocType)) {
          // Excluding a parent also excludes the configurations derived from it.
          if (name == ConfigName || name == ParentConfigName) {
            mustHandle = false;
            break;
          }
        }
      }
    }
  } catch (...) {
    scope.ReportError();
  }
  scope.Var("MustHandle", mustHandle);
  scope.Var("ConfigName", ConfigName);
  scope.Var("ParentConfigName", ParentConfigName);
  scope.Var("DocType", DocType);
  scope.Var("DocORXKEY", DocORXKEY);
  return mustHandle;
}

void AppEDM_OnDocConfigChange(const std::string& DocKey, const std::string& ConfigKey,
                              const std::string& OldConfigName, const std::string& NewConfigName,
                              const Variant&, const Variant&) {
  ProcScope scope(kAppMainFuncsModule, "AppEDM_OnDocConfigChange", {}, ScopeLines::None);
  try {
    // A configuration that has no key, or shares the document's key, has no entry of its own to
    // maintain.
    if (ConfigKey.empty() || ConfigKey == DocKey) return;
    if (OldConfigName.empty() && NewConfigName.empty()) return;
    // The order of the elements matters: AppEDM_IsKnown reads the same list, checks document key
    // and name in elements 0 and 1 and takes the configuration's key from element 2.
    const auto addKnown = [&] {
      Seam(TheAppSeams().AddToEnum, "AddToEnum")(
          "KnownConfigs", kByElements0And1,
          Variant(SafeArray::Of({Variant(DocKey), Variant(NewConfigName), Variant(ConfigKey)})),
          true, 0);
    };
    // No new name means deleted. The stored structure goes too; it is listed under the
    // configuration's own key.
    if (NewConfigName.empty()) {
      Seam(TheAppSeams().RemoveFromEnum, "RemoveFromEnum")("KnownConfigs",
                                                           DocKey + "[" + OldConfigName + "]", 0);
      Seam(TheAppSeams().RemoveFromEnum, "RemoveFromEnum")("KnownDocStructures", ConfigKey, 0);
    } else if (OldConfigName.empty()) {
      // No old name means added. The document's stored structure is dropped, so
      // AppEDM_DocStructureIsKnown no longer reports it as already transferred.
      addKnown();
      Seam(TheAppSeams().RemoveFromEnum, "RemoveFromEnum")("KnownDocStructures", DocKey, 0);
    } else {
      // A rename changes the list key, which contains the name: for document K, "K[A]" goes and
      // "K[B]" comes with the same configuration key. Adding alone would leave the old name
      // answering.
      Seam(TheAppSeams().RemoveFromEnum, "RemoveFromEnum")("KnownConfigs",
                                                           DocKey + "[" + OldConfigName + "]", 0);
      addKnown();
    }
  } catch (...) {
    scope.ReportError();
  }
}

}  // namespace nrvsw
