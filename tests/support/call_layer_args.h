#pragma once
// The arguments of the call layer's connect and expression steps (nrv/NrvCallLayerSeams.def) as
// named fields, for doubles made with NamedArgsDouble (support/named_args_double.h).
#include <cstdint>
#include <string>

#include "platform/automation/Variant.h"

namespace nrvtest {

struct ConnectArgs {
  using ObjectRef = platform::automation::ObjectRef;
  using Variant = platform::automation::Variant;
  std::int32_t ConnType;
  const std::string& CAD_Initials;
  const std::string& OXA_AppProgID;
  const ObjectRef& Callback;
  const std::string& TexFileName;
  std::int32_t TexNrvOffset;
  Variant* TexArray;
  bool* ReConnectCbByDde;
};

struct PrepArgs {
  const std::string& Expression;
  const std::string& RequestChar;
  std::int32_t Context;
  bool IsInContext;
  const std::string& ContextFileName;
  std::string* ContextORXKEY;
  std::int32_t RecordFolderContext;
  const std::string& RecordWhereClause;
  const std::string& ContextFolder;
};

}  // namespace nrvtest
