/*
 * Names the arguments of three long calls. NamedArgsDouble fills the fields by position, so their
 * order must stay that of the entry's parameters; two swapped neighbours of the same type would
 * still compile.
 */
#pragma once
// The arguments of the function rows' longer steps (session/FileRowSeams.def) as named fields,
// for doubles made with NamedArgsDouble (support/named_args_double.h).
#include <cstdint>
#include <string>

#include "platform/automation/Variant.h"
#include "session/mdlswFuncCalls_filerows_seams.h"

namespace nrvtest {

struct AfterSaveAsCleanRefsArgs {
  using ObjectRef = platform::automation::ObjectRef;
  ObjectRef& SaveAsStartDoc;
  std::string& SaveAsStartDocName;
  ObjectRef& ActiveConfiguration;
  bool& StartDocWasOpen;
  // From here on the fields are copies: what a body writes into them does not go back to the
  // caller.
  bool DocIsLibraryPart;
  bool DoTraverseDown;
  bool DoSaveAsCopy;
  bool UpdateComponentNames;
  bool UpDateFeatureNames;
};

struct DocMgrExportDocInfosArgs {
  using Variant = platform::automation::Variant;
  nrvsw::DmDocumentRef& Document;
  std::string& DocFullName;
  std::string& Config;
  std::int32_t& ImportActionType;
  std::int32_t& ImportObjectType;
  std::int32_t& ImportTargetType;
  const Variant& DefaultValues;
  bool Silent;
};

struct DocMgrOpenDocArgs {
  using Variant = platform::automation::Variant;
  std::string& FullFileName;
  std::string& Config;
  std::int32_t& Options;
  bool& ForceNoUpDates;
  bool& UpDateInfos;
  bool& UpDateComps;
  // The pointer is copied, but a write through it reaches the caller's Variant.
  Variant* References;
};

}  // namespace nrvtest
