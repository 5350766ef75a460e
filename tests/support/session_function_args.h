#pragma once
// The arguments of the session's function call through the busy form
// (session/SessionFunctionSeams.def) as named fields, for doubles made with NamedArgsDouble
// (support/named_args_double.h).
#include <cstdint>
#include <string>

#include "platform/automation/Variant.h"

namespace nrvtest {

struct BusyFormCallFuncArgs {
  using ObjectRef = platform::automation::ObjectRef;
  using Variant = platform::automation::Variant;
  std::string& SetFnName;
  Variant& SetFnArgs;
  ObjectRef& SetswDoc;
  std::int32_t& SetEDM_Context;
  bool& SetEDM_IsInContext;
  std::string& SetEDM_ContextFile;
  std::string& SetEDM_ContextKEY;
  std::int32_t& SetEDM_ReturnType;
};

}  // namespace nrvtest
