// SolidWorks add-ins (load, unload, loaded), the call into NrvSWAddIn from outside the CAD
// process, macros and bringing SolidWorks' main window to the front.
#include "app/CAD_AddIn.h"
#include "app/clsApp.h"
#include "app/mdlAppGlobals.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlAppLogHandler.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "foundation/mdlCommonHelperFuncs_texts.h"
#include "foundation/library_identity.h"
#include "nrv/INRV4CAD3D.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"
#include "platform/automation/Members.h"
#include "platform/automation/Strings.h"
#include "platform/win/AppActivate.h"
#include "platform/win/WindowTable.h"
#include "foundation/SessionCadApp.h"
#include "app/clsISldWorks4EDM.h"
#include "app/clsSwAddInCallbacksInterface.h"
#include "session/mdlswSession.h"
#include "session/mdlswSession_state.h"

namespace nrvsw {

using detail::kSessionModule;
using platform::automation::CallMethod;
using platform::automation::CBool;
using platform::automation::CLng;
using platform::automation::Variant;

namespace {

// Starting value of the answers in this file, so it comes back unchanged when no call goes out. It
// lies outside the -1 to 2 that SolidWorks answers for a load or unload.
constexpr std::int32_t kNotAsked = -2;
// The development environment's debugging host: an add-in registered to it unloads by the
// library's own file.
constexpr const char* kDebugHostFile = "DebugHost.exe";

// A number that the log shows in double quotes (texts are shown so).
std::string Quoted(std::int32_t number) { return std::to_string(number); }

// Turns a missing session object into the "object variable not set" error instead of a null
// reference. Its callers sit inside a try block, so the error ends as a reported one and the
// function still returns its default.
clsISldWorks4EDM& SessionObject() {
  if (!gSldWorks4EDM) platform::automation::Raise(platform::automation::err::kObjectVariableNotSet);
  return *gSldWorks4EDM;
}

// The load or unload of an add-in by its file, with the message of SolidWorks' answer.
struct AddInCall {
  const char* procName;
  const char* returnName;  // "LoadReturn" or "UnLoadReturn"
  const char* member;      // SolidWorks' call
  // Sets failed to true for an answer that must be logged in any case and leaves it alone
  // otherwise, so the caller has to pass it in as false.
  std::string (*messageOf)(std::int32_t answer, bool& failed);
  // A function rather than a text: the records are constexpr, while the load's text comes from
  // ThisApp and can be read only when it is needed.
  std::string (*lostMessage)();
};

// Common path of load and unload: ask SolidWorks, turn the answer into a message, log it, note the
// values. Calling and logging have separate try blocks, so a call that throws still gets its log
// entry and its return value.
std::int32_t CallAddInByFile(const AddInCall& call, const std::string& file) {
  ProcScope scope(kSessionModule, call.procName);
  std::int32_t answer = kNotAsked;
  bool failed = false;
  bool asked = false;
  std::string message;
  try {
    if (SW_GetSession()) {
      // Set before the call, because a call that throws may be the very one that loses SolidWorks,
      // and the check below has to know that a session existed.
      asked = true;
      answer = CLng(CallMethod(SW_GetSession(), call.member, file));
      message = call.messageOf(answer, failed);
    }
  } catch (...) {
    scope.ReportError();
    // An exception gives -2 as well, even when it came after the answer, while the message was
    // being made. Callers can't tell this from a call that never went out.
    answer = kNotAsked;
  }
  try {
    // SolidWorks lost during the call: the central error handler has dropped it.
    if (asked && !SW_GetSession() && ThisApp) {
      message += "\r\n\r\n" + call.lostMessage();
      failed = true;
    }
    // A failure is logged whatever the log level; a success, or a call that wasn't made, is logged
    // only when hidden messages are wanted.
    if (ThisApp && (CBool(ThisApp->NeedLog(NrvLogHiddenMsg)) || failed)) {
      ThisApp->LogMsg(NrvLogRaiseEvent,
                      GetFileName(file) + ":\r\n" + message + "\r\n\r\n[" + file + "]",
                      kSessionModule, call.procName);
    }
  } catch (...) {
    scope.ReportError();
  }
  scope.Var("FileName", file);
  scope.Var(call.returnName, Quoted(answer));
  scope.Var("DefaultReturn", Quoted(kNotAsked));
  return answer;
}

// Answer 2 (already loaded) counts as success: the add-in is there, which is what the caller
// wanted. 1 and -1 set failed, and -1 adds a second text to the one they share.
std::string LoadMessage(std::int32_t answer, bool& failed) {
  switch (answer) {
    case 0: return ThisApp->Text(357);
    case 1: failed = true; return ThisApp->Text(359);
    case 2: return ThisApp->Text(358);
    case -1: failed = true; return ThisApp->Text(359) + "\r\n\r\n" + ThisApp->Text(287);
    default: return "";
  }
}

std::string UnLoadMessage(std::int32_t answer, bool& failed) {
  switch (answer) {
    case 0: return "Add-In unloading was successful.";
    case -1: failed = true; return "Add-In could not be unloaded due to some error condition.";
    default: return "";
  }
}

// The file that unloads the add-in of a record; empty when the add-in does not unload itself.
std::string UnLoadFileOf(const CAD_AddIn& addIn) {
  if (addIn.CLSID.String != kClsSW4NRV_CLSID) return addIn.InProcServer32;
  // Inside the CAD process this add-in would be unloading the code that is running. The empty name
  // keeps SW_UnLoadAddIn from asking SolidWorks.
  if (detail::Session().IsAddIn) return "";
  // Compares the bare file name without regard to case, so the folder and the spelling in the
  // registration don't matter.
  if (platform::automation::UCase(GetFileName(addIn.InProcServer32)) !=
      platform::automation::UCase(kDebugHostFile)) {
    return addIn.InProcServer32;
  }
  const bool oxaAddIn = gNRV4CAD3D && gNRV4CAD3D->IsOxaAddIn();
  // The folder and name are joined without a separator, so gLibFolder has to end with one. With
  // IsOxaAddIn() true the result is gLibFolder + "NrvSWAddIn.dll"; without gNRV4CAD3D the
  // library's own name is used.
  return gLibFolder + (oxaAddIn ? std::string(kAddInLibraryName) : ThisLibrary().libraryName) +
         ".dll";
}

}  // namespace

std::int32_t SW_LoadAddIn2(const std::string& AddInFullFileName) {
  static constexpr AddInCall kLoad{"SW_LoadAddIn2", "LoadReturn", "LoadAddIn", &LoadMessage,
                                   [] { return ThisApp->Text(356); }};
  return CallAddInByFile(kLoad, AddInFullFileName);
}

std::int32_t SW_UnLoadAddIn2(const std::string& AddInFullFileName) {
  static constexpr AddInCall kUnLoad{
      "SW_UnLoadAddIn2", "UnLoadReturn", "UnloadAddIn", &UnLoadMessage,
      [] { return std::string("Session inavalid after UnLoadAddIn"); }};
  return CallAddInByFile(kUnLoad, AddInFullFileName);
}

// Looks up the file for the identifier and leaves the rest to SW_LoadAddIn2, which reports errors
// of the load itself; the catch here mainly serves the lookup.
std::int32_t SW_LoadAddIn(const std::string& AddInDLL) {
  ProcScope scope(kSessionModule, "SW_LoadAddIn", {{"AddInID", AddInDLL}});
  std::string file;
  std::int32_t answer = kNotAsked;
  try {
    file = ThisApp->CAD_GetAddIn(AddInDLL).InProcServer32;
    if (!file.empty()) answer = SW_LoadAddIn2(file);
  } catch (...) {
    scope.ReportError();
  }
  scope.Var("AddInID", AddInDLL);
  scope.Var("AddInFullFileName", file);
  scope.Var("LoadReturn", answer);
  return answer;
}

std::int32_t SW_UnLoadAddIn(const std::string& AddInDLL) {
  ProcScope scope(kSessionModule, "SW_UnLoadAddIn", {{"AddInID", AddInDLL}});
  std::string file;
  std::int32_t answer = kNotAsked;
  try {
    const CAD_AddIn addIn = ThisApp->CAD_GetAddIn(AddInDLL);
    file = UnLoadFileOf(addIn);
    if (!file.empty()) {
      answer = SW_UnLoadAddIn2(file);
    } else if (addIn.CLSID.String == kClsSW4NRV_CLSID && detail::Session().IsAddIn) {
      answer = 0;  // the add-in never unloads itself
    }
  } catch (...) {
    scope.ReportError();
  }
  scope.Var("AddInID", AddInDLL);
  scope.Var("AddInFullFileName", file);
  scope.Var("UnLoadReturn", answer);
  return answer;
}

bool SW_IsCOMAddInLoaded(const std::string& AddInCLSID) {
  ProcScope scope(kSessionModule, "SW_IsCOMAddInLoaded", {{"AddInCLSID", AddInCLSID}});
  bool loaded = false;
  try {
    platform::automation::ObjectRef object = SW_GetAddInObject(AddInCLSID);
    if (AddInCLSID == kClsSW4NRV_CLSID) {
      // For the library's own add-in the object goes through the session object and is read back,
      // so the result is what the session object holds afterwards. The question therefore also
      // updates that object, with null when the add-in isn't loaded.
      SessionObject().SetAddInObject(object);
      object = SessionObject().AddInObject();
    }
    loaded = object != nullptr;
  } catch (...) {
    scope.ReportError();
  }
  scope.Var("Return", platform::automation::CStr(Variant(loaded)));
  scope.Var("AddInCLSID", AddInCLSID);
  return loaded;
}

std::int32_t SW_CallbackAddIn(const std::string& AddInDLL, const std::string& CallbackFnName,
                              Variant& CallbackFnArgs) {
  ProcScope scope(kSessionModule, "SW_CallbackAddIn", {{"CallbackFnName", CallbackFnName}});
  std::int32_t answer = kNotAsked;
  std::string argsText;
  try {
    // Made before the call, so that the log shows the arguments as they came in, whatever the
    // callback does with them.
    argsText = ArgsEnumToString(CallbackFnArgs, false, false, false, "", "", "");
    // The call goes out only from outside the CAD process, with an application, for exactly this
    // library name and from revision 12 on. "11.3.0" is read as 11.3, so it returns -2.
    if (!detail::Session().IsAddIn && gSwApp && AddInDLL == kAddInLibraryName &&
        SW_RevisionOf(detail::Session().RevisionNumber) >= 12) {
      auto& session = SessionObject();
      // Loads the add-in on first need. The load has to come first, since SolidWorks can hand out
      // the object only of a loaded add-in; AddIn() is asked again below because the load may have
      // failed.
      if (!session.AddIn()) {
        session.LoadAddIn(AddInDLL);
        session.SetAddInObject(SW_GetAddInObject(kClsSW4NRV_CLSID));
      }
      if (const auto addIn = session.AddIn()) {
        const auto callbacks = AsSwAddInCallbacks(addIn);
        // An object without the callbacks interface becomes a type mismatch error, which the catch
        // reports; the answer stays -2.
        if (!callbacks) platform::automation::Raise(platform::automation::err::kTypeMismatch);
        answer = callbacks->CallAddInFunc(gAccessKey, CallbackFnName, CallbackFnArgs);
      }
    }
  } catch (...) {
    scope.ReportErrorAs("SW_CallbackAddIn(" + CallbackFnName + ")");
    // The error path returns here, without the values noted below and without the exit line.
    scope.SkipExitLine();
    return answer;
  }
  scope.Var("CallbackFnName", CallbackFnName);
  scope.Var("CallbackArgs", argsText);
  scope.Var("DefaultReturn", Quoted(100));
  scope.Var("CallbackReturn", Quoted(answer));
  return answer;
}

bool SW_RunMacro(const std::string& FullFileName, const std::string& MdlName,
                 const std::string& ProcName) {
  ProcScope scope(kSessionModule, "SW_RunMacro",
                  {{"FullFileName", FullFileName}, {"MdlName", MdlName}, {"ProcName", ProcName}});
  bool success = false;
  try {
    // Needs revision 11 or later and three non-empty names; otherwise the result is false and
    // SolidWorks isn't called.
    if (!detail::Session().IsAddIn && gSwApp &&
        SW_RevisionOf(detail::Session().RevisionNumber) >= 11 && !FullFileName.empty() &&
        !MdlName.empty() && !ProcName.empty()) {
      success = CBool(CallMethod(gSwApp, "RunMacro", FullFileName, MdlName, ProcName));
    }
  } catch (...) {
    scope.ReportError();
  }
  scope.Var("FullFileName", FullFileName);
  scope.Var("MdlName", MdlName);
  scope.Var("ProcName", ProcName);
  scope.Var("Success", success);
  return success;
}

void SW_Front() {
  const auto& s = detail::Session();
  // Copied by value, so the log and both steps below use the same handle and title even if the
  // session is reset meanwhile.
  const std::int32_t hwnd = s.HWnd;
  const std::string title = s.AppTitle;
  ProcScope scope(kSessionModule, "SW_Front", {{"hWnd", Quoted(hwnd)}, {"AppTitle", title}});
  scope.Var("hWnd", Quoted(hwnd));
  scope.Var("AppTitle", title);
  // The handle and the title are tried independently, and the title also after the handle. With 0
  // and an empty title nothing happens.
  if (hwnd != 0) platform::win::SetForegroundWindow(hwnd);
  if (!title.empty()) {
    // A failure of the activation is ignored: the front stays as it is, Err as it was.
    DropError([&title] { platform::win::AppActivate(title); });
  }
}

}  // namespace nrvsw
