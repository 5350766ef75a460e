// The connection variable store by name, the two initialisations with their log lines, the reset
// of a finished connection and Norvane's shut-down notice.
#include <vector>

#include "foundation/ErrorSteps.h"
#include "nrv/NrvEnums.h"
#include "nrv/NrvLayerSeams.h"
#include "nrv/mdlNrvConnect.h"
#include "nrv/mdlNrvConnect_state.h"
#include "nrv/mdlNrvLogHandler.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"
#include "platform/automation/Strings.h"

namespace nrvsw {

using platform::automation::CBool;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::ObjectRef;
using platform::automation::Variant;

namespace {

constexpr char kModule[] = "mdlNrvConnect";
constexpr auto kSysTopic = "System";

// Both give references into the shared state, so assigning to G() or L() replaces the whole set of
// variables at once, as the two initialisations do.
detail::NrvProcessVars& G() { return detail::NrvState().globals; }
detail::NrvConnectionVars& L() { return detail::NrvState().locals; }

// One "name=value" line of the initialisation lists.
struct Listing {
  std::string text;
  void Add(const char* name, const std::string& value) {
    text += name;
    text += "=";
    text += value;
    text += "\r\n";
  }
  void Add(const char* name, std::int32_t value) { Add(name, std::to_string(value)); }
  void Add(const char* name, bool value) { Add(name, std::string(value ? "True" : "False")); }
  // Tells only whether an object is there, not its address. A plain character pointer passed as a
  // value would also end up in this overload and be listed as "[Object]", so text has to be passed
  // as std::string.
  void Add(const char* name, const void* object) {
    Add(name, std::string(object ? "[Object]" : "[Nothing]"));
  }
  // Removes the last line break, so "A=1" plus its break comes back as "A=1". The test for empty
  // text is needed because size() - 2 would wrap around.
  std::string Done() const { return text.empty() ? text : text.substr(0, text.size() - 2); }
};

// The list is kept by hand: a new process variable shows in the log only when it is added here.
// The text table is left out.
std::string ListGlobals() {
  const auto& g = G();
  Listing l;
  l.Add("NrvInitCounter", g.NrvInitCounter);
  l.Add("NrvIsDebug", g.NrvIsDebug);
  l.Add("NrvMainVersion", g.NrvMainVersion);
  l.Add("NrvXVersion", g.NrvXVersion);
  l.Add("NrvWorkPath", g.NrvWorkPath);
  l.Add("NrvIcon", g.NrvIcon);
  l.Add("CAD_ID", g.CAD_ID);
  l.Add("NrvOxaAppProgID", g.NrvOxaAppProgID);
  l.Add("TxNrvOffset", g.TxNrvOffset);
  return l.Done();
}

std::string ListLocals() {
  const auto& v = L();
  Listing l;
  l.Add("MyNRV", static_cast<const void*>(v.MyNRV.get()));
  l.Add("Cb", static_cast<const void*>(v.Cb.get()));
  l.Add("WndTitle", v.WndTitle);
  l.Add("hWnd", v.hWnd);
  l.Add("ClassName", v.ClassName);
  l.Add("ThreadID", v.ThreadID);
  l.Add("ProcessID", v.ProcessID);
  l.Add("App_WndTitle", v.App_WndTitle);
  l.Add("App_hWnd", v.App_hWnd);
  l.Add("App_ClassName", v.App_ClassName);
  l.Add("App_ThreadID", v.App_ThreadID);
  l.Add("App_ProcessID", v.App_ProcessID);
  l.Add("DDEServerName", v.DDEServerName);
  l.Add("DBName", v.DBName);
  l.Add("DBChannel", v.DBChannel);
  l.Add("SysChannel", v.SysChannel);
  l.Add("AKChannel", v.AKChannel);
  l.Add("ConnectType", v.ConnectType);
  l.Add("CurConnDefaultType", v.CurConnDefaultType);
  l.Add("PrgPath", v.PrgPath);
  l.Add("TemplatePath", v.TemplatePath);
  l.Add("Helpfile", v.Helpfile);
  l.Add("Version", v.Version);
  l.Add("TxFileName", v.TxFileName);
  l.Add("TxDdeOffset", v.TxDdeOffset);
  l.Add("TxInit", v.TxInit);
  l.Add("TxNrvInit", v.TxNrvInit);
  l.Add("IsOxaAddIn", v.IsOxaAddIn);
  l.Add("IsJobserver", v.IsJobserver);
  l.Add("IsShutDown", v.IsShutDown);
  l.Add("RepeatedConnectSuccess", v.RepeatedConnectSuccess);
  l.Add("RepeatedInitialization", v.RepeatedInitialization);
  l.Add("OXA_NoneCbPrepVar", v.OXA_NoneCbPrepVar);
  l.Add("OXA_RunCount", v.OXA_RunCount);
  return l.Done();
}

// The first non-zero value stays: after 4711, a later 5000 is ignored, and so is a 0, so this
// cannot clear the variable. The conversion comes first, so a value that is no number raises an
// error even when the variable is already set.
void SetOnce(std::int32_t& variable, const Variant& value) {
  const std::int32_t converted = CLng(value);
  if (variable == 0) variable = converted;
}

}  // namespace

// The connection object is shared, and this reference keeps it alive until another is set or
// NrvInitializeLocals replaces the variables; NrvResetGlobals leaves it in place.
void SetMyNRV(const std::shared_ptr<NRV4CAD3D>& connection) { L().MyNRV = connection; }
std::shared_ptr<NRV4CAD3D> MyNRV() { return L().MyNRV; }

// Names are compared exactly, including case: "hwnd" and "HelpFile" are found, "hWnd" and
// "Helpfile" are not. An unknown name gives an empty Variant and no error, so a misspelt name
// shows only in the value.
Variant GetConnVar(const std::string& name) {
  const auto& v = L();
  if (name == "Cb") return Variant(v.Cb);
  if (name == "DBName") return Variant(v.DBName);
  if (name == "TemplatePath") return Variant(v.TemplatePath);
  if (name == "PrgPath") return Variant(v.PrgPath);
  if (name == "HelpFile") return Variant(v.Helpfile);
  if (name == "ConnectType") return Variant(v.ConnectType);
  if (name == "Version") return Variant(v.Version);
  if (name == "IsOxaAddIn") return Variant(v.IsOxaAddIn);
  if (name == "IsJobserver") return Variant(v.IsJobserver);
  if (name == "IsShutDown") return Variant(v.IsShutDown);
  if (name == "ProcessID") return Variant(v.ProcessID);
  if (name == "ThreadID") return Variant(v.ThreadID);
  if (name == "hwnd") return Variant(v.hWnd);
  // MinTitle is kept with the flags, so neither NrvInitializeLocals nor NrvResetGlobals clears it.
  if (name == "MinTitle") return Variant(detail::NrvState().flags.MinTitle);
  if (name == "WndTitle") return Variant(v.WndTitle);
  if (name == "TxDdeOffset") return Variant(v.TxDdeOffset);
  if (name == "DDEServerName") return Variant(v.DDEServerName);
  if (name == "SysTopic") return Variant(kSysTopic);
  if (name == "SysChannel") return Variant(v.SysChannel);
  if (name == "OXA_RunCount") return Variant(v.OXA_RunCount);
  if (name == "OXA_NoneCbPrepVar") return Variant(v.OXA_NoneCbPrepVar);
  return Variant();
}

// Takes fewer names than GetConnVar. A name that is unknown or can only be read, such as "DBName",
// is passed over without an error, while a value that cannot be converted raises one to the
// caller.
void SetConnVar(const std::string& name, const Variant& value) {
  auto& v = L();
  if (name == "Cb") {
    // A Set: the value must be an object reference (Nothing releases the callback object).
    if (!value.IsObject()) platform::automation::Raise(platform::automation::err::kTypeMismatch);
    v.Cb = value.AsObject();
  } else if (name == "IsOxaAddIn") {
    v.IsOxaAddIn = CBool(value);
  } else if (name == "IsJobserver") {
    v.IsJobserver = CBool(value);
  } else if (name == "ProcessID") {
    // The process, thread and window numbers go through SetOnce, so a new connection can store its
    // own only after a reset has put them back to 0.
    SetOnce(v.ProcessID, value);
  } else if (name == "ThreadID") {
    SetOnce(v.ThreadID, value);
  } else if (name == "hwnd") {
    SetOnce(v.hWnd, value);
  } else if (name == "MinTitle") {
    detail::NrvState().flags.MinTitle = CStr(value);
  } else if (name == "SysChannel") {
    v.SysChannel = CLng(value);
  } else if (name == "OXA_RunCount") {
    v.OXA_RunCount = CLng(value);
  } else if (name == "OXA_NoneCbPrepVar") {
    v.OXA_NoneCbPrepVar = CStr(value);
  }
}

// The initialisations pass over the errors of their log lines, which stay out of Err.
void NrvInitializeGlobals() {
  DropError([] { NRV_LogMsg(NrvLogProcEntry, ListGlobals(), kModule, "NrvInitializeGlobals"); });
  // This also drops the text table and its offset. TxInit and TxNrvInit belong to the connection
  // variables and are not touched here; NrvInitializeLocals resets those, after which InitStrings
  // builds a table again.
  G() = detail::NrvProcessVars{};
  DropError([] { NRV_LogMsg(NrvLogProcExit, ListGlobals(), kModule, "NrvInitializeGlobals"); });
}

void NrvInitializeLocals() {
  DropError([] { NRV_LogMsg(NrvLogProcEntry, ListLocals(), kModule, "NrvInitializeLocals"); });
  // The run count has to outlive the replacement, so it is saved and put back. Everything else
  // goes back to its default, including the references to the callback and connection objects; the
  // flags are stored apart and stay.
  const std::int32_t runCount = L().OXA_RunCount;
  L() = detail::NrvConnectionVars{};
  L().OXA_RunCount = runCount;
  DropError([] { NRV_LogMsg(NrvLogProcExit, ListLocals(), kModule, "NrvInitializeLocals"); });
}

// Clears field by field, unlike the two initialisations, because some values must outlast a
// finished connection: the text table with its set-up flags, the run count and the object
// references stay.
void NrvResetGlobals() {
  auto& g = G();
  auto& v = L();
  auto& f = detail::NrvState().flags;
  g.NrvMainVersion = 0;
  g.NrvXVersion = 0;
  v.Version.clear();
  g.CAD_ID.clear();
  v.WndTitle.clear();
  // The zeros here and in the next two lines are what lets SetOnce accept the numbers of the next
  // connection.
  v.hWnd = 0;
  v.ThreadID = 0;
  v.ProcessID = 0;
  v.IsOxaAddIn = false;
  v.IsJobserver = false;
  g.NrvOxaAppProgID.clear();
  v.IsShutDown = false;
  v.ConnectType = 0;
  v.CurConnDefaultType = 0;
  // An empty server name makes PrepareDDE connect anew before it opens a conversation.
  v.DDEServerName.clear();
  v.DBName.clear();
  v.DBChannel = 0;
  v.SysChannel = 0;
  g.NrvWorkPath.clear();
  v.TemplatePath.clear();
  v.PrgPath.clear();
  v.Helpfile.clear();
  // With both cleared, the next callback success reads Norvane's data and loads paths, texts,
  // infos and settings again.
  v.RepeatedConnectSuccess = false;
  v.RepeatedInitialization = false;
  // With the four flags cleared, the next failure is worded as not started rather than lost, and
  // the user is asked again even after an earlier Cancel.
  f.DdeConnOnceEstablished = false;
  f.DdeConnFailureAccepted = false;
  f.CbConnOnceEstablished = false;
  f.CbConnFailureAccepted = false;
}

void NrvOnShutDown() {
  // The mark is set before the disconnect, so code that runs during it can already see the
  // shut-down through GetConnVar. With IsOxaAddIn set, the mark is all that happens.
  L().IsShutDown = true;
  if (!L().IsOxaAddIn) Seam(TheNrvCallLayer().NrvDisConnect, "NrvDisConnect")(NrvCurConnection);
}

// The value is stored unchecked; NrvResetGlobals puts it back to 0.
void SetCurConnDefaultType(std::int32_t connectionType) { L().CurConnDefaultType = connectionType; }

}  // namespace nrvsw
