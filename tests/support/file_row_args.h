#pragma once
// The arguments of the function rows' longer steps (session/FileRowSeams.def) as named fields,
// for doubles made with NamedArgsDouble (support/named_args_double.h).
#include <cstdint>
#include <string>

#include "platform/automation/Variant.h"

namespace nrvtest {

struct AfterSaveAsCleanRefsArgs {
  using ObjectRef = platform::automation::ObjectRef;
  ObjectRef& SaveAsStartDoc;
  std::string& SaveAsStartDocName;
  ObjectRef& ActiveConfiguration;
  bool& StartDocWasOpen;
  bool DocIsLibraryPart;
  bool DoTraverseDown;
  bool DoSaveAsCopy;
  bool UpdateComponentNames;
  bool UpDateFeatureNames;
};

struct DocMgrExportDocInfosArgs {
  using ObjectRef = platform::automation::ObjectRef;
  using Variant = platform::automation::Variant;
  ObjectRef& Document;
  std::string& DocFullName;
  std::string& Config;
  std::int32_t& ImportActionType;
  std::int32_t& ImportObjectType;
  std::int32_t& ImportTargetType;
  const Variant& DefaultValues;
  bool& Silent;
};

struct DocMgrOpenDocArgs {
  using Variant = platform::automation::Variant;
  const std::string& FullFileName;
  const std::string& Config;
  std::int32_t Options;
  bool ForceNoUpDates;
  bool UpDateInfos;
  bool UpDateComps;
  const Variant& References;
};

}  // namespace nrvtest
