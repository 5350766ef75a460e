/*
 * Turns the events of a connection object into calls on the CAD session, the log, the error
 * handler and the application. SetEvents binds a callback to the source; each event then reaches
 * Dispatch as a numeric id with an argument list, and Dispatch converts the arguments and calls
 * the matching handler. A handler's return value travels back to the source through the same
 * argument list. The listener holds its source strongly, while the callback holds the listener
 * only weakly, so the two do not keep each other alive.
 */
#include "nrv/clsNrvEventListener.h"

#include "dde/ErrRefObject.h"
#include "foundation/Err.h"
#include "foundation/FoundationSeams.h"
#include "foundation/mdlAppErrorHandler.h"
#include "foundation/mdlAppLogHandler.h"
#include "nrv/INRV4CAD3D.h"
#include "nrv/NRV4CAD3D.h"
#include "nrv/NrvAppProcs.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"
#include "platform/automation/Strings.h"

namespace nrvsw {

using platform::automation::Args;
using platform::automation::ArrayBound;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::GetProperty;
using platform::automation::RuntimeError;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace {

constexpr char kModule[] = "clsNrvEventListener";

// The session object's function dispatch, as every document event calls it; an event's arguments
// are not handed back, so the function works on a copy.
std::int32_t CallCadFunc(const std::string& name, Variant args) { return CadCallFunc(name, args); }

// Resizes a variant array so that its last index is `upper`, keeping lower bound and elements.
void ResizeTo(Variant& array, std::int32_t upper) {
  SafeArray& elements = array.AsArray();
  const std::int32_t lower = elements.LBound();
  // The second value is a count, not an index: lower bound 0 and upper 3 give 4 elements, lower
  // bound 1 and upper 3 give 3.
  elements.ReDimPreserve({ArrayBound{lower, upper - lower + 1}});
}

// Reports the exception being handled, so it belongs inside a catch block, as at each call below.
void ReportCentral(const char* procName) { ReportCaughtError(kModule, procName); }

}  // namespace

// " a = b " gives "a" and "b"; "a", "a=b=c" and "=b" give false. The names are already written
// when the emptiness test fails ("=b" leaves newName as "b"), so use them only after true.
bool ParseChangeReference(const std::string& pair, std::string& oldName, std::string& newName) {
  const auto equals = pair.find('=');
  if (pair.empty() || equals == std::string::npos) return false;
  const std::string rest = pair.substr(equals + 1);
  if (rest.find('=') != std::string::npos) return false;
  oldName = platform::automation::Trim(pair.substr(0, equals));
  newName = platform::automation::Trim(rest);
  return !oldName.empty() && !newName.empty();
}

// Binding happens here and not in the constructor, because SetEvents calls shared_from_this, which
// needs an owning shared_ptr to exist. If binding fails, the error is reported and the listener is
// still returned.
std::shared_ptr<clsNrvEventListener> clsNrvEventListener::New() {
  std::shared_ptr<clsNrvEventListener> listener(new clsNrvEventListener());
  try {
    if (auto connection = std::dynamic_pointer_cast<NRV4CAD3D>(gNRV4CAD3D)) {
      listener->SetEvents(connection);
    }
  } catch (...) {
    ReportCentral("Class_Initialize");
  }
  return listener;
}

clsNrvEventListener::~clsNrvEventListener() {
  try {
    // An exception leaving a destructor would end the process, so it is caught and reported here.
    binding_.Unbind();
  } catch (...) {
    ReportCentral("Class_Terminate");
  }
}

void clsNrvEventListener::SetEvents(const std::shared_ptr<NRV4CAD3D>& source) {
  // The old binding goes first, so that events of the former source no longer arrive once events_
  // names another one.
  binding_.Unbind();
  events_ = source;
  if (!source) return;
  // The handler holds the listener weakly: the source must not keep its listener alive.
  std::weak_ptr<clsNrvEventListener> self =
      std::static_pointer_cast<clsNrvEventListener>(shared_from_this());
  binding_.Bind(source, kIID_NRV4CAD3DEvents, [self](std::int32_t dispId, Args& args) {
    // The locked pointer keeps the listener alive until Dispatch returns, even if its last owner
    // lets go during the event. When it is already gone, the arguments stay untouched and the
    // answer is Empty.
    auto listener = self.lock();
    return listener ? listener->Dispatch(dispId, args) : Variant();
  });
}

Variant clsNrvEventListener::Dispatch(std::int32_t dispId, Args& args) {
  // Runs a handler on a Long copy of the return argument and writes the copy back afterwards; if
  // the handler throws, the argument keeps its old value. `at` is 1 for the document events and 2
  // for the custom call, whose arguments start with a function name.
  auto withReturn = [&](std::size_t at, auto handler) {
    std::int32_t eventReturn = CLng(args[at]);
    handler(eventReturn);
    args[at] = Variant(eventReturn);
  };
  switch (dispId) {
    case kDispId_CreateNewDoc:
      withReturn(1, [&](std::int32_t& r) { Events_CreateNewDoc(args[0], r); });
      break;
    case kDispId_OpenDocument:
      withReturn(1, [&](std::int32_t& r) { Events_OpenDocument(args[0], r); });
      break;
    case kDispId_InsertDocument:
      withReturn(1, [&](std::int32_t& r) { Events_InsertDocument(args[0], r); });
      break;
    case kDispId_PrintDocument:
      withReturn(1, [&](std::int32_t& r) { Events_PrintDocument(args[0], r); });
      break;
    case kDispId_ReplaceComponent:
      withReturn(1, [&](std::int32_t& r) { Events_ReplaceComponent(args[0], r); });
      break;
    case kDispId_ChangeReference:
      withReturn(1, [&](std::int32_t& r) { Events_ChangeReference(args[0], r); });
      break;
    case kDispId_DocInfoChanged:
      withReturn(1, [&](std::int32_t& r) { Events_DocInfoChanged(args[0], r); });
      break;
    case kDispId_OxaCustomCall:
      withReturn(2, [&](std::int32_t& r) { Events_OxaCustomCall(CStr(args[0]), args[1], r); });
      break;
    case kDispId_NrvLogMsg:
      Events_NrvLogMsg(CStr(args[0]), CStr(args[1]), CStr(args[2]), args[3], args[4]);
      break;
    case kDispId_NrvErrRaised:
      Events_NrvErrRaised(args[0], CStr(args[1]), CStr(args[2]), args[3], args[4]);
      break;
    case kDispId_NorvaneTerminate: Events_NorvaneTerminate(); break;
    default: break;
  }
  return Variant();
}

// The function's result is dropped, as in the open, insert, print, replace-component and
// info-changed handlers: EventReturn is not touched, so the source gets back the number it sent.
void clsNrvEventListener::Events_CreateNewDoc(const Variant& Args, std::int32_t&) {
  CallCadFunc("NEWDOC", Args);
}

void clsNrvEventListener::Events_OpenDocument(const Variant& Args, std::int32_t&) {
  Variant args = Args;
  // Index 3 must exist before it is set. An array that ended earlier grows, and one that went
  // further is cut after index 3.
  ResizeTo(args, 3);
  args.AsArray().Set(3, Variant(true));
  CallCadFunc("OPENDOC", args);
}

void clsNrvEventListener::Events_InsertDocument(const Variant& Args, std::int32_t&) {
  CallCadFunc("INSERTDOC", Args);
}

void clsNrvEventListener::Events_PrintDocument(const Variant& Args, std::int32_t&) {
  CallCadFunc("PRINTDOCUMENT", Args);
}

void clsNrvEventListener::Events_ReplaceComponent(const Variant& Args, std::int32_t&) {
  CallCadFunc("REPLACESELECTEDCOMPONENT", Args);
}

void clsNrvEventListener::Events_DocInfoChanged(const Variant& Args, std::int32_t&) {
  CallCadFunc("ONEDMRECORDCHANGE", Args);
}

void clsNrvEventListener::Events_ChangeReference(const Variant& Args, std::int32_t& EventReturn) {
  EventReturn = -1;
  try {
    // Only a one-dimensional array ending at index 1 is taken; any other shape leaves the answer
    // at -1. With lower bound 0, {x, "a=b"} becomes {x, "a", "b", True}, which is why the copy is
    // widened to index 3 before the names are set.
    if (!Args.IsArray() || Args.AsArray().Dimensions() != 1 || Args.AsArray().UBound() != 1) return;
    std::string oldName;
    std::string newName;
    if (!ParseChangeReference(CStr(Args.AsArray().At(1)), oldName, newName)) return;
    Variant args = Args;
    ResizeTo(args, 3);
    SafeArray& elements = args.AsArray();
    elements.Set(1, Variant(oldName));
    elements.Set(2, Variant(newName));
    elements.Set(3, Variant(true));
    EventReturn = CallCadFunc("REPLACEREFERENCE2", args);
  } catch (...) {
    EventReturn = -1;
    ReportCentral("Events_ChangeReference");
  }
}

// Here the event itself names the function, and its result goes back to the source. An exception
// is not caught here but passes on through Dispatch.
void clsNrvEventListener::Events_OxaCustomCall(const std::string& ProcName, const Variant& Args,
                                               std::int32_t& EventReturn) {
  EventReturn = CallCadFunc(ProcName, Args);
}

void clsNrvEventListener::Events_NrvLogMsg(const std::string& Message, const std::string& Module,
                                           const std::string& ProcName, const Variant& ProcArgs,
                                           const Variant& ProcVars) {
  constexpr std::int32_t kTracerLevel = NrvLogShowInMsgBox | NrvLogRaiseEvent;  // 384
  try {
    App_LogMsg(kTracerLevel, Message, Module, ProcName, ProcArgs, ProcVars, kNrvApiSource);
  } catch (...) {
    ReportCentral("Events_LogMsg");
  }
}

void clsNrvEventListener::Events_NrvErrRaised(Variant& NrvApiError, const std::string& Module,
                                              const std::string& ProcName, const Variant&,
                                              const Variant&) {
  if (!NrvApiError.IsObject() || NrvApiError.IsNothing()) return;
  const auto errorObject = NrvApiError.AsObject();
  // The error is copied out before Clear empties the object that holds it; the tests below work on
  // the copy.
  const RuntimeError error = ErrorHeldBy(errorObject);
  platform::automation::CallMethod(errorObject, "Clear");
  if (error.Number() == 0) return;
  try {
    // CentralErrorHandler is given only the module and procedure names, so the error has to stand
    // in Err() before the call. If Err() does not show the same number afterwards, the handler is
    // not called.
    Err().Set(error);
    if (Err().Number() == error.Number()) {
      CentralErrorHandler(Module, ProcName);
      platform::automation::CallMethod(errorObject, "Clear");
    }
  } catch (...) {
    ReportCentral("Events_NrvErrRaised");
  }
}

void clsNrvEventListener::Events_NorvaneTerminate() {
  if (!AppExists()) {
    platform::automation::Raise(platform::automation::err::kObjectVariableNotSet);
  }
  AppOnNorvaneShutDown();
}

const platform::automation::MemberTable& clsNrvEventListener::Members() const {
  using Self = clsNrvEventListener;
  static const platform::automation::MemberTable table =
      platform::automation::MemberList<Self>("clsNrvEventListener")
          .Get("Events",
               [](Self& o, Args&) { return Variant(platform::automation::ObjectRef(o.Events())); })
          .Set("Events", [](Self& o, Args& a) {
            // The assigned value is the last argument. Anything but a connection object of the
            // expected type becomes null, which unbinds the listener.
            const Variant& value = a.back();
            o.SetEvents(value.IsObject() ? std::dynamic_pointer_cast<NRV4CAD3D>(value.AsObject())
                                         : nullptr);
          });
  return table;
}

}  // namespace nrvsw
