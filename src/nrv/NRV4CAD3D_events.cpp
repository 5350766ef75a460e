// The connection object's events, raised by name.
#include "foundation/Err.h"
#include "nrv/NRV4CAD3D.h"
#include "nrv/mdlNrvErrorHandler.h"
#include "platform/automation/Convert.h"

namespace nrvsw {

using platform::automation::Args;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::Variant;

namespace {

// An event that takes one value and gives back a number. All entries of the table below are raised
// by the same code, so another event of this shape needs only its own row.
struct DocumentEvent {
  const char* name;
  std::int32_t dispId;
};
constexpr DocumentEvent kDocumentEvents[] = {
    {"CreateNewDoc", kDispId_CreateNewDoc},         {"OpenDocument", kDispId_OpenDocument},
    {"InsertDocument", kDispId_InsertDocument},     {"PrintDocument", kDispId_PrintDocument},
    {"ReplaceComponent", kDispId_ReplaceComponent}, {"ChangeReference", kDispId_ChangeReference},
    {"DocInfoChanged", kDispId_DocInfoChanged},
};

}  // namespace

// Finds the event by its exact name and packs the parameters in the form that event expects. An
// unknown name raises nothing and returns 0.
std::int32_t NRV4CAD3D::RaiseNrvEvent(const std::string& EventName, const Variant& P1,
                                      const Variant& P2, const Variant& P3, const Variant& P4,
                                      const Variant& P5, Variant& NrvApiError) {
  if (EventName == "NrvErrRaised") {
    // No error branch: reporting an error must not start another error report.
    Args args{NrvApiError, Variant(CStr(P1)), Variant(CStr(P2)), P3, P4};
    events_.Raise(kIID_NRV4CAD3DEvents, kDispId_NrvErrRaised, args);
    // The first argument is in/out: what a handler leaves there becomes the caller's NrvApiError.
    // This branch lies outside the try, so an exception goes on to the caller.
    NrvApiError = args[0];
    return 0;
  }
  try {
    for (const auto& event : kDocumentEvents) {
      if (EventName == event.name) {
        // The second argument is the answer slot. It starts at 0, so 0 is returned when no handler
        // changes it.
        Args args{P1, Variant(0)};
        events_.Raise(kIID_NRV4CAD3DEvents, event.dispId, args);
        return CLng(args[1]);
      }
    }
    if (EventName == "OxaCustomCall") {
      Args args{Variant(CStr(P1)), P2, Variant(0)};
      events_.Raise(kIID_NRV4CAD3DEvents, kDispId_OxaCustomCall, args);
      return CLng(args[2]);
    }
    if (EventName == "NrvLogMsg" || EventName == "NrvLogMsgFromBuffer") {
      // Both names raise the same event with the same arguments, so handlers cannot tell a
      // buffered message from a direct one.
      Args args{Variant(CStr(P1)), Variant(CStr(P2)), Variant(CStr(P3)), P4, P5};
      events_.Raise(kIID_NRV4CAD3DEvents, kDispId_NrvLogMsg, args);
      return 0;
    }
    if (EventName == "NorvaneTerminate") {
      Args args;
      events_.Raise(kIID_NRV4CAD3DEvents, kDispId_NorvaneTerminate, args);
    }
    return 0;
  } catch (...) {
    // NrvErrorHandler is given only the place of the error, so the exception has to be put into
    // Err first.
    Err().SetFromCurrentException();
    NrvErrorHandler("NRV4CAD3D", "RaiseNrvEvent");
    return 0;
  }
}

}  // namespace nrvsw
