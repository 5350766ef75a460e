// The components of one assembly renamed after their records by a walk of the assembly.
#include "structure/mdlswCompFuncs_recordnames.h"
#include "structure/mdlswCompFuncs_recordnames_detail.h"
#include "foundation/mdlAppLogHandler.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "nrv/NrvEnums.h"
#include "app/clsISldWorks4EDM.h"
#include "session/mdlswFuncCalls.h"
#include "session/mdlswSession.h"
#include "structure/mdlswTraversals.h"

namespace nrvsw {

using platform::automation::CallMethod;
using platform::automation::CBool;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace {

constexpr const char* kProc = "SW_UpDateCompNames";
// The name given to RunsInOtherLibrary and CallFunc. It lacks the SW_ prefix of kProc, which
// serves messages and error reports, so the two are not interchangeable.
constexpr const char* kFnName = "UpDateCompNames";
// The CAD user preference that asks before each component's renaming.
constexpr std::int32_t kRenamePreference = 18;

enum class Preference { Proceed, Refused };

// The preference would stop the walk at every component: the user may switch it off once.
Preference AskAboutPreference() {
  // With the toggle off there is nothing to ask and no message appears.
  if (!CBool(CallMethod(gSwApp, "GetUserPreferenceToggle", kRenamePreference)))
    return Preference::Proceed;
  clsApp& app = Existing(ThisApp);
  const std::string question = app.Text(407) + "\r\n\r\n" + app.Text(275) + "\t" + app.Text(416) +
                               "\r\n" + app.Text(95) + "\t" + app.Text(417) + "\r\n" +
                               app.Text(96) + "\t" + app.Text(458) + "\r\n\r\n" + app.Text(459);
  const std::int32_t answer =
      app.MsgToUser(Variant(question), detail::kCompFuncsModule, kProc, vbYesNo | vbQuestion);
  // Yes turns the toggle off, and nothing here turns it on again after the walk. No leaves it on
  // and refuses the renaming; any other answer goes on with the toggle unchanged.
  if (answer == vbYes) CallMethod(gSwApp, "SetUserPreferenceToggle", kRenamePreference, false);
  return answer == vbNo ? Preference::Refused : Preference::Proceed;
}

// DocWasOpen goes into the first level of the walk and is copied back from it. If the walk throws,
// the copy is skipped and the caller keeps its own value.
bool WalkHere(ObjectRef& SuperDoc, std::string& path, const std::string& UpDateComponent,
              bool& DocWasOpen) {
  TraverseWalk walk;
  walk.TraversePurpose = kTraverseCompNamesUpDate;
  walk.CompFileName = UpDateComponent;
  TraverseLevel step{1, true, DocWasOpen, ""};
  Variant key = Variant::Missing();
  bool libraryPart = false;
  ObjectRef configuration;
  std::string traverseConfig;
  const bool result = TraverseAssembly(SuperDoc, path, key, Variant::Missing(), libraryPart,
                                       configuration, traverseConfig, step, walk);
  DocWasOpen = step.DocWasOpen;
  // This also happens after a failed walk; below revision 10 the selection stays as the walk left
  // it.
  if (SW_RevisionOf(Existing(gSldWorks4EDM).RevisionNumber()) >= 10)
    CallMethod(SuperDoc, "ClearSelection2", false);
  if (!result) {
    clsApp& app = Existing(ThisApp);
    app.MsgToUser(Variant(app.Text(408)), detail::kCompFuncsModule, kProc, 0);
  }
  return result;
}

// The other library works on the whole document: the function-name table takes its arguments
// from an array, and the component filter is not handed on.
bool Forward(const ObjectRef& SuperDoc, const std::string& path) {
  // A document that was never saved has no path, so its title stands in. With neither, nothing is
  // called and the renaming counts as failed.
  const std::string name = path.empty() ? CStr(CallMethod(SuperDoc, "GetTitle")) : path;
  if (name.empty()) return false;
  Variant args(SafeArray::Of({Variant(name)}));
  // The code 0 becomes true, any other answer false.
  return Existing(gSldWorks4EDM)
             .CallFunc(kFnName, args, SuperDoc, NrvEngDoc, false, "", "", NrvCbCallReturn) == 0;
}

}  // namespace

// False covers a missing document, one that is no assembly, a refused question and an error, as
// well as a failed walk.
bool SW_UpDateCompNames(ObjectRef& SuperDoc, const std::string& UpDateComponent) {
  ProcScope scope(detail::kCompFuncsModule, kProc, {}, ScopeLines::None);
  bool result = false;
  bool docWasOpen = false;
  std::string path;
  try {
    if (!SuperDoc) SuperDoc = Existing(gSldWorks4EDM).ActiveDocument();
    if (!SuperDoc) {
      detail::ShowNoDocument(kProc);
    } else {
      // Set before the calls that follow can throw, so that an error in GetType or in the question
      // does not lead to QuitDoc below.
      docWasOpen = true;
      // Type 2 is an assembly. This test comes first, so a part or a drawing does not bring up the
      // question.
      if (CLng(CallMethod(SuperDoc, "GetType")) == 2 &&
          AskAboutPreference() == Preference::Proceed) {
        path = CStr(CallMethod(SuperDoc, "GetPathName"));
        result = RunsInOtherLibrary(kFnName)
                     ? Forward(SuperDoc, path)
                     : WalkHere(SuperDoc, path, UpDateComponent, docWasOpen);
      }
    }
  } catch (...) {
    scope.ReportError();
  }
  // Standing outside the try, this is reached after a caught error too; the flag alone decides.
  if (!docWasOpen) ResumeNext([&] { Existing(gSldWorks4EDM).QuitDoc(path, SuperDoc); });
  return result;
}

}  // namespace nrvsw
