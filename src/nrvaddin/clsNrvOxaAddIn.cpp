/*
 * Runs the life of one add-in entry. Connect links a connection object through the callback,
 * creates the add-in by its ProgID and hands it that connection; DisConnect lets go of the add-in
 * first and the connection second. RefreshNrvConnection renews only the link, with the ProgID and
 * initials that Connect stored, so it answers false before a first Connect. CallBackAddIn raises
 * its events on the application's global connection, not on the entry's own.
 */
#include "nrvaddin/clsNrvOxaAddIn.h"

#include "foundation/ProcScope.h"
#include "foundation/mdlAppLogHandler.h"
#include "nrv/INRV4CAD3D.h"
#include "nrv/NRV4CAD3D.h"
#include "nrvaddin/NrvAddIn.h"
#include "nrvaddin/OxaAddInMgr.h"
#include "nrvaddin/OxaCounters.h"
#include "nrvaddin/OxaFunctionEvents.h"
#include "nrvaddin/mdlNrvAddInMgr.h"
#include "nrvaddin/mdlORX_ErrorHandler.h"
#include "nrvaddin/mdlORX_LogHandler.h"
#include "platform/automation/Dispatch.h"
#include "platform/automation/Error.h"
#include "platform/com/ClassRegistry.h"

namespace nrvsw {

using platform::automation::ObjectRef;
using platform::automation::Variant;

namespace {
constexpr std::int32_t kCallbackConnection = 1;
constexpr std::int32_t kCurrentConnection = 3;
constexpr std::int32_t kEntryFailed = -1;

void Report(const char* member) { ORX_ReportCaught(kClsNrvOxaAddInModule, member); }
}  // namespace

std::shared_ptr<clsNrvOxaAddIn> clsNrvOxaAddIn::New() {
  return std::shared_ptr<clsNrvOxaAddIn>(new clsNrvOxaAddIn());
}

bool clsNrvOxaAddIn::Connect(const std::string& ProgID, const std::string& TexName,
                             const std::string& CAD_Initials, const ObjectRef& Callback) {
  ProcScope scope(kClsNrvOxaAddInModule, "Connect", {}, ScopeLines::EntryAndExit, OrxLogChannel());
  try {
    // Without a registered manager there is no log to write to.
    auto manager = ORX_Manager();
    if (!manager) platform::automation::Raise(platform::automation::err::kObjectVariableNotSet);
    // A connected entry ignores the new arguments, the callback included; a newer callback has to
    // go through RefreshNrvConnection.
    if (connected_) return connected_;
    // Stored before anything is tried, because ORX_LoadAddIn reads the names back from a
    // disconnected entry to connect it again.
    progId_ = ProgID;
    texName_ = TexName;
    cadInitials_ = CAD_Initials;
    // A connection object still held from an earlier attempt is used again.
    if (!connection_) connection_ = NRV4CAD3D::New();
    connection_->SetIsOxaAddIn(true);
    connection_->SetAppDebug(ORX_AppDebug());
    // Only the low eight bits of the manager's log mode are passed on: 0x0134 becomes 0x34.
    std::int32_t lowMode = manager->LogMode() & 0xFF;
    connection_->SetLogMode(lowMode);
    connection_->SetOXARunCount(gOxaRunCount);
    manager->LogMsg(NrvLogHiddenMsg, "Will establish NORVANE connection for OxaAddIn " + progId_,
                    kClsNrvOxaAddInModule, "Connect");

    // Texts that the connection loads into the copy stay the connection's.
    Variant texts = ORX_GetTextRessource();
    bool reconnectByDde = false;
    // The operands run from left to right, so the add-in object is created only after the
    // connection stands, and only when none is held yet.
    if (connection_->Connect(kCallbackConnection, cadInitials_, progId_, Callback, texName_,
                             kOrxFirstText, texts, reconnectByDde) &&
        !addIn_) {
      auto object = platform::com::CreateObject(progId_);
      addIn_ = platform::automation::Query<NrvAddIn>(object);
      // The error goes to the catch below with connection_ still held; ORX_LoadAddIn then calls
      // DisConnect, which drops it.
      if (!addIn_) platform::automation::Raise(platform::automation::err::kTypeMismatch);
    }
    if (!addIn_) {
      connected_ = false;
    } else {
      // A separate reference is handed over, so whatever the add-in does to it leaves connection_
      // in place.
      ObjectRef handed = connection_;
      // The add-in has the last word: its answer becomes the state that Connected reports.
      connected_ = addIn_->ConnectToNRV(handed);
    }
    return connected_;
  } catch (...) {
    scope.SkipExitLine();
    scope.ReportError(ReportLists::Without);
    return connected_;
  }
}

bool clsNrvOxaAddIn::RefreshNrvConnection(const ObjectRef& Callback) {
  try {
    if (!connection_ || !Callback) return false;
    Variant noTexts = Variant::Missing();
    bool reconnectByDde = false;
    // The add-in is not told: it keeps the same connection object, which only gets the newer
    // callback. connected_ does not change either.
    return connection_->Connect(kCallbackConnection, cadInitials_, progId_, Callback, {}, 0,
                                noTexts, reconnectByDde);
  } catch (...) {
    Report("RefreshNrvConnection");
    return false;
  }
}

std::int32_t clsNrvOxaAddIn::CallBackAddIn(std::string& CallbackFn, Variant& Args) {
  try {
    // Silent names end here, before the global connection is looked up, so the ORXDESTROY sent at
    // Norvane's close reports no error when that connection is already gone.
    if (OxaFunctionEvent(CallbackFn).empty()) return 0;
    // The SolidWorks add-in made the connection it received the application's; its event
    // listener runs the function.
    auto connection = std::dynamic_pointer_cast<NRV4CAD3D>(gNRV4CAD3D);
    if (!connection) platform::automation::Raise(platform::automation::err::kObjectVariableNotSet);
    return RaiseOxaFunction(*connection, CallbackFn, Args);
  } catch (...) {
    Report("CallBackAddIn");
    return kEntryFailed;
  }
}

Variant clsNrvOxaAddIn::DisConnect() {
  bool result = true;
  try {
    if (addIn_) {
      // Moving empties the member before the call, so a nested DisConnect finds no add-in and
      // cannot disconnect it twice. The connection below is treated the same way.
      auto addIn = std::move(addIn_);
      // Set before the call, so an error in DisconnectFromNRV is answered with False.
      result = false;
      result = addIn->DisconnectFromNRV();
    }
    connected_ = false;
    if (connection_) {
      auto connection = std::move(connection_);
      connection->DisConnect(kCurrentConnection);
    }
  } catch (...) {
    connected_ = false;
    Report("DisConnect");
  }
  return Variant(result);
}

void clsNrvOxaAddIn::SetNrvNoneCbPrepVar(const std::string& value) {
  try {
    if (!connection_) platform::automation::Raise(platform::automation::err::kObjectVariableNotSet);
    connection_->SetNoneCbPrepVar(value);
  } catch (...) {
    Report("NrvNoneCbPrepVar");
  }
}

void* clsNrvOxaAddIn::QueryInterface(const platform::automation::Guid& iid) {
  // Answering the class's own id lets a generic object reference be turned back into this class,
  // as EntryOf does for the manager's collection.
  if (iid == kIid) return this;
  return AutomationObject::QueryInterface(iid);
}

const platform::automation::MemberTable& clsNrvOxaAddIn::Members() const {
  // The table stays empty: an entry publishes no members by name and is used from C++ only.
  static const platform::automation::MemberTable table(kClsNrvOxaAddInModule);
  return table;
}

}  // namespace nrvsw
