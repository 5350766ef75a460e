// Closing a document by its name.
#include <optional>

#include "docops/mdlswDocMainFuncs.h"
#include "docops/mdlswDocMainFuncs_state.h"
#include "foundation/ProcScope.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"

namespace nrvsw {

using platform::automation::CallMethod;
using platform::automation::CStr;
using platform::automation::ObjectRef;

namespace {

// The name of the document to close: its path, or the title of a never saved document.
std::string NameOf(const ObjectRef& doc) {
  std::string name = CStr(CallMethod(doc, "GetPathName"));
  if (name.empty()) name = CStr(CallMethod(doc, "GetTitle"));
  return name;
}

// CloseMember: the CAD application's "CloseDoc" or "QuitDoc".
void CloseByName(const char* proc, const char* closeMember, std::string& DocName,
                 ObjectRef& swDoc) {
  // The entry line shows the name found from the document, so it follows that step.
  std::optional<ProcScope> scope;
  try {
    if (swDoc) {
      if (DocName.empty() && Existing(gSldWorks4EDM).IsValidSession()) DocName = NameOf(swDoc);
      swDoc = nullptr;
    }
    scope.emplace(detail::kDocMainFuncsModule, proc, NameValues{{"DocName", DocName}});
    if (!DocName.empty() && Existing(gSldWorks4EDM).IsValidSession()) {
      CallMethod(detail::CadApplication(), closeMember, DocName);
    }
  } catch (...) {
    swDoc = nullptr;
    if (!scope)
      scope.emplace(detail::kDocMainFuncsModule, proc, NameValues{}, ScopeLines::ExitOnly);
    scope->ReportError(ReportLists::Without);
  }
  scope->Var("DocName", DocName);
}

}  // namespace

void SW_CloseDoc(std::string& DocName, ObjectRef& swDoc) {
  CloseByName("SW_CloseDoc", "CloseDoc", DocName, swDoc);
}

void SW_QuitDoc(std::string& DocName, ObjectRef& swDoc) {
  CloseByName("SW_QuitDoc", "QuitDoc", DocName, swDoc);
}

}  // namespace nrvsw
