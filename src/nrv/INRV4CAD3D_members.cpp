// The members of the connection object that a connection may lack (the interface's defaults):
// each raises error 438, so a caller never takes a missing member for an answer.
#include "nrv/INRV4CAD3D.h"

#include "platform/automation/Error.h"

namespace nrvsw {

using platform::automation::ObjectRef;
using platform::automation::Variant;

namespace {
// Gives the connection interface's members a body, so a call to one that the concrete class has
// not overridden ends here with an error. These bodies read no argument and change no state; they
// pass a member name to NotSupported, which raises under the source name NRV4CAD3D. NotSupported
// is marked as never returning, which lets members with a return type end without a return
// statement. If it ever came back, those members would run off their end, which is undefined
// behaviour.
[[noreturn]] void NotSupported(const char* member) {
  platform::automation::RaiseNotSupported("NRV4CAD3D", member);
}
}  // namespace

// NRV4CAD3D does not override this member, so a call on that object ends here as well. Both
// reference arguments keep the values the caller gave them.
bool INRV4CAD3D::GetConnection(std::int32_t&, bool&) { NotSupported("GetConnection"); }
std::string INRV4CAD3D::TransferDataFile(std::string&) { NotSupported("TransferDataFile"); }
std::string INRV4CAD3D::DefineGuiFile(std::string&) { NotSupported("DefineGuiFile"); }
std::string INRV4CAD3D::Prep(const std::string&, const std::string&, std::int32_t, bool,
                             const std::string&, const std::string&, std::int32_t,
                             const std::string&, const std::string&) {
  NotSupported("Prep");
}
bool INRV4CAD3D::IsOxaAddIn() { NotSupported("IsOxaAddIn"); }
std::string INRV4CAD3D::OxaAppProgID() { NotSupported("OxaAppProgID"); }
// The parameters have types but no names because nothing reads them. The types must still match
// the declaration in the class exactly, or this defines a member that was never declared and no
// longer compiles.
std::int32_t INRV4CAD3D::OxaCall(const std::string&, const std::string&,
                                 const platform::automation::Variant&, std::int32_t, bool,
                                 const std::string&, const std::string&, std::int32_t) {
  NotSupported("OxaCall");
}
void INRV4CAD3D::Front() { NotSupported("Front"); }
std::string INRV4CAD3D::PrepFunc(const std::string&, const platform::automation::Variant&,
                                 const std::string&, std::int32_t, bool, const std::string&,
                                 const std::string&, std::int32_t, const std::string&,
                                 const std::string&) {
  NotSupported("PrepFunc");
}

// The error names the property, AppDebug, and not the C++ setter with its Set prefix.
void INRV4CAD3D::SetAppDebug(bool) { NotSupported("AppDebug"); }
// Code that cleans up through the interface must expect an error here; NRV4CAD3D overrides this
// member with a version that ignores errors.
void INRV4CAD3D::Finish() { NotSupported("Finish"); }
std::string INRV4CAD3D::Icon() { NotSupported("Icon"); }
std::string INRV4CAD3D::Helpfile() { NotSupported("Helpfile"); }
std::string INRV4CAD3D::BrowserName(const std::string&, const std::string&, std::int32_t,
                                    const std::string&, std::string&) {
  NotSupported("BrowserName");
}
// The second string is writable so that an override can hand a key back through it; here it stays
// as it was.
bool INRV4CAD3D::ForceVisibleDocOnOpening(const std::string&, std::string&) {
  NotSupported("ForceVisibleDocOnOpening");
}

bool INRV4CAD3D::Connect(std::int32_t, const std::string&, const std::string&, const ObjectRef&,
                         const std::string&, std::int32_t, Variant&, bool&) {
  NotSupported("Connect");
}
bool INRV4CAD3D::IsConnected(bool&, bool) { NotSupported("IsConnected"); }
std::int32_t INRV4CAD3D::ConnectType() { NotSupported("ConnectType"); }
ObjectRef INRV4CAD3D::Callback() { NotSupported("Callback"); }
// Reading and assigning the property report the same name, so the error text alone does not tell
// which of the two was tried.
void INRV4CAD3D::SetCallback(const ObjectRef&) { NotSupported("Callback"); }
std::int32_t INRV4CAD3D::MainVersion() { NotSupported("MainVersion"); }
std::int32_t INRV4CAD3D::XVersion() { NotSupported("XVersion"); }
std::string INRV4CAD3D::Version() { NotSupported("Version"); }
bool INRV4CAD3D::IsJobserver() { NotSupported("IsJobserver"); }
std::int32_t INRV4CAD3D::AutomaticPropertyUpdate(const std::string&, const std::string&,
                                                 std::int32_t, const std::string&) {
  NotSupported("AutomaticPropertyUpdate");
}
std::int32_t INRV4CAD3D::AutomaticBrowserNameUpdate(const std::string&, const std::string&,
                                                    std::int32_t, const std::string&) {
  NotSupported("AutomaticBrowserNameUpdate");
}
// NRV4CAD3D's Text may answer Null, so a Null returned from here could not be told from a real
// result.
Variant INRV4CAD3D::Text(const std::string&, std::int32_t, const Variant&) { NotSupported("Text"); }
std::int32_t INRV4CAD3D::hwnd() { NotSupported("hwnd"); }
std::int32_t INRV4CAD3D::ProcessID() { NotSupported("ProcessID"); }
std::int32_t INRV4CAD3D::ThreadID() { NotSupported("ThreadID"); }
// As with Callback, these three setters share the names their readers report, so SethWnd appears
// as hwnd.
void INRV4CAD3D::SethWnd(std::int32_t) { NotSupported("hwnd"); }
void INRV4CAD3D::SetProcessID(std::int32_t) { NotSupported("ProcessID"); }
void INRV4CAD3D::SetThreadID(std::int32_t) { NotSupported("ThreadID"); }
bool INRV4CAD3D::ConnectionIsBlocked(bool) { NotSupported("ConnectionIsBlocked"); }
// An empty pointer is a possible answer from NRV4CAD3D, meaning that no DDE object is set; the
// error keeps that case apart from a missing member.
std::shared_ptr<clsDDE> INRV4CAD3D::DDEObject() const { NotSupported("DDEObject"); }

// The first argument is the record key, writable for overrides. The error leaves it untouched,
// here and in the save, close and new-part members below.
bool INRV4CAD3D::UpdateUserDateAndName(std::string&, const std::string&, const std::string&, bool,
                                       const std::string&) {
  NotSupported("UpdateUserDateAndName");
}
bool INRV4CAD3D::IsFileInUse(const std::string&) { NotSupported("IsFileInUse"); }
bool INRV4CAD3D::OnAppSaveFile(std::string&, const std::string&, const std::string&, bool,
                               const std::string&) {
  NotSupported("OnAppSaveFile");
}
bool INRV4CAD3D::OnAppCloseFile(std::string&, const std::string&, const std::string&, bool,
                                const std::string&) {
  NotSupported("OnAppCloseFile");
}
bool INRV4CAD3D::OnNewStdPart(std::string&, const std::string&, const std::string&, bool,
                              const std::string&) {
  NotSupported("OnNewStdPart");
}
bool INRV4CAD3D::IsDocumentKnown(const std::string&, Variant&) { NotSupported("IsDocumentKnown"); }
bool INRV4CAD3D::IsLibraryPartKnown(const std::string&, Variant&, const std::string&) {
  NotSupported("IsLibraryPartKnown");
}
bool INRV4CAD3D::IsConfigKnown(const std::string&, const std::string&, Variant&) {
  NotSupported("IsConfigKnown");
}
std::string INRV4CAD3D::NewestVersion(const std::string&, const std::string&, std::string&, bool,
                                      std::string&) {
  NotSupported("NewestVersion");
}
bool INRV4CAD3D::ImportStructure(const Variant&) { NotSupported("ImportStructure"); }
// The last argument returns the chosen configuration in an override; after this error it still
// holds the caller's value.
std::string INRV4CAD3D::SelectDocument(std::int32_t, const std::string&, std::int32_t,
                                       const std::string&, const std::string&, const Variant&,
                                       std::int32_t, const std::string&, const std::string&,
                                       std::string&) {
  NotSupported("SelectDocument");
}

}  // namespace nrvsw
