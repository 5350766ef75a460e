#pragma once
// The arguments of the property update, the component rename by record and the write of one
// custom property (session/PropertyAndComponentSeams.def) as named fields, for doubles made with
// NamedArgsDouble (support/named_args_double.h).
#include <cstdint>
#include <string>

#include "platform/automation/Variant.h"

namespace nrvtest {

struct DocInfosUpdateArgs {
  using ObjectRef = platform::automation::ObjectRef;
  using Variant = platform::automation::Variant;
  ObjectRef& ModelDoc;
  std::string& DocFullName;
  const std::string& Config;
  const Variant& DocORXKEY;
  bool IsInContext;
  bool& DocWasOpenBefore;
  bool Silent;
  bool RebuildDocOnUpDates;
  std::int16_t LogFileNr;
  bool NoLoopConfigs;
};

struct SingleCompNameArgs {
  using ObjectRef = platform::automation::ObjectRef;
  using Variant = platform::automation::Variant;
  const ObjectRef& Component;
  std::int32_t DocType;
  std::string& NewCompName;
  const std::string& FullFileName;
  const std::string& RefdConfig;
  const std::string& ORXKEY;
  const Variant& IsNrvConfig;
  const Variant& IsLibraryPart;
  const ObjectRef& TopLevelAssy;
  const std::string& TopLevelAssyRefdConfig;

  // The same call through another entry (the rename the double stands in front of).
  template <typename Rename>
  bool PassTo(const Rename& rename) {
    return rename(Component, DocType, NewCompName, FullFileName, RefdConfig, ORXKEY, IsNrvConfig,
                  IsLibraryPart, TopLevelAssy, TopLevelAssyRefdConfig);
  }
};

struct WriteCustomInfoArgs {
  using ObjectRef = platform::automation::ObjectRef;
  using Variant = platform::automation::Variant;
  const ObjectRef& Model;
  const std::string& InfoKey;
  const Variant& InfoValue;
  std::int32_t& InfoType;
  const std::string& Config;
  bool OnWriteCreateNewInfo;
  bool OnWriteCompareType;
  bool OnWriteReplaceType;
};

}  // namespace nrvtest
