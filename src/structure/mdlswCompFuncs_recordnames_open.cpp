// The components of one file renamed after their record in a named assembly and in every other
// open assembly that the user can see and change.
#include "structure/mdlswCompFuncs_recordnames.h"
#include "structure/mdlswCompFuncs_recordnames_detail.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "nrv/NrvEnums.h"
#include "app/clsISldWorks4EDM.h"
#include "session/mdlswFileFuncs.h"
#include "session/mdlswFuncCalls.h"

namespace nrvsw {

using platform::automation::CallMethod;
using platform::automation::CBool;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::GetProperty;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace {

constexpr const char* kFnName = "UpDateCompName";

bool Editable(const ObjectRef& doc) {
  return CBool(GetProperty(doc, "Visible")) && !CBool(CallMethod(doc, "IsOpenedViewOnly"));
}

// The named assembly, only when it is open already.
ObjectRef OpenAssembly(const std::string& SuperDocFileName) {
  bool wasOpen = false, wasVisible = false;
  Variant dependencies = Variant::Missing(), references = Variant::Missing();
  return Existing(gSldWorks4EDM)
      .OpenDoc(SuperDocFileName, "", 0, false, true, false, false, wasOpen, wasVisible, true, false,
               false, false, true, false, dependencies, references, false, false, false, false,
               true);
}

// The result is written as the work goes, so that an error leaves it as it stood.
void WorkHere(const std::string& CompFileName, const std::string& SuperDocFileName,
              bool UpDateInAllOpenDocs, bool& result) {
  clsISldWorks4EDM& session = Existing(gSldWorks4EDM);
  bool workedInNamed = false;
  if (!SuperDocFileName.empty() && SuperDocFileName != CompFileName &&
      GetDocTypeByFileName(SuperDocFileName) == 2 && !CompFileName.empty()) {
    const ObjectRef assembly = OpenAssembly(SuperDocFileName);
    if (assembly && Editable(assembly)) {
      result = session.UpDateComponentsBySingleName(assembly, CompFileName);
      workedInNamed = true;
    }
  }
  if (!UpDateInAllOpenDocs) return;
  if (!workedInNamed) result = true;
  for (ObjectRef doc = detail::ObjectIn(CallMethod(gSwApp, "GetFirstDocument")); doc;
       doc = detail::ObjectIn(CallMethod(doc, "GetNext"))) {
    if (!Editable(doc) || CLng(CallMethod(doc, "GetType")) != 2) continue;
    const std::string path = CStr(CallMethod(doc, "GetPathName"));
    if (path == SuperDocFileName || path == CompFileName) continue;
    // Every assembly is worked in, also after a failure in an earlier one.
    const bool renamed = session.UpDateComponentsBySingleName(doc, CompFileName);
    result = result && renamed;
  }
}

}  // namespace

bool SW_UpDateCompName(const std::string& CompFileName, const std::string& SuperDocFileName,
                       bool UpDateInAllOpenDocs) {
  ProcScope scope(detail::kCompFuncsModule, "SW_UpDateCompName", {}, ScopeLines::None);
  bool result = false;
  try {
    if (!RunsInOtherLibrary(kFnName)) {
      WorkHere(CompFileName, SuperDocFileName, UpDateInAllOpenDocs, result);
    } else if (!CompFileName.empty()) {
      Variant args(SafeArray::Of({Variant(CompFileName), Variant(SuperDocFileName),
                                  Variant(CStr(Variant(UpDateInAllOpenDocs)))}));
      result =
          Existing(gSldWorks4EDM)
              .CallFunc(kFnName, args, nullptr, NrvEngDoc, false, "", "", NrvCbCallReturn) == 0;
    }
  } catch (...) {
    scope.ReportError();
  }
  return result;
}

}  // namespace nrvsw
