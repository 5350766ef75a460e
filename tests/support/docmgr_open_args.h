#pragma once
// The arguments of the property update of a Document Manager document
// (docmgrfuncs/DocMgrOpenSeams.def) as named fields, for doubles made with NamedArgsDouble
// (support/named_args_double.h).
#include <string>

#include "docmgrfuncs/mdlswDocMgrDocMainFuncs.h"
#include "platform/automation/Variant.h"

namespace nrvtest {

struct DocMgrDocInfosUpdateArgs {
  using Variant = platform::automation::Variant;
  nrvsw::DmDocumentRef& Document;
  std::string& DocFullName;
  const std::string& Config;
  Variant& DocORXKEY;
  bool IsInContext;
  bool& DocWasOpenBefore;
  bool Silent;
};

}  // namespace nrvtest
