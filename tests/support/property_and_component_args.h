#pragma once
// The arguments of the property update and the component rename by record
// (session/PropertyAndComponentSeams.def) as named fields, for doubles made with NamedArgsDouble
// (support/named_args_double.h).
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
};

}  // namespace nrvtest
