/*
 * Passes on what a bound DDE object raises: log lines go to the tracer, errors go to the tracer's
 * error handler or the central one, and a callback's return value goes back to the source.
 * SetEventSink binds one source at a time; the handler it installs picks the method by dispatch id
 * and turns the Variant arguments into typed ones. The tracer is a single object that all
 * listeners share, and SetDdeListenerTracer replaces it as a whole. One test of that tracer serves
 * twice, as the filter declared to the source and as the check before a line is passed on.
 */
#include "dde/clsDdeEventListener.h"

#include "dde/ErrRefObject.h"
#include "dde/clsDDE.h"
#include "dde/clsDDEconst.h"
#include "foundation/Err.h"
#include "foundation/mdlAppErrorHandler.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"

namespace nrvsw {

using platform::automation::Args;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::GetProperty;
using platform::automation::Variant;

namespace {
constexpr char kModule[] = "clsDdeEventListener";
constexpr std::int32_t kDdeFAck = 0x8000;
constexpr std::int32_t kNrvLogRaiseEvent = 256;

DdeListenerTracer& Tracer() {
  // Made on first use and never deleted, so a late event during shutdown still finds it.
  static auto* tracer = new DdeListenerTracer;
  return *tracer;
}

// The text of an event argument: a String as it stands, any other value as its CStr, kept in
// `spare`. A log line's texts reach the handler without being copied.
const std::string& TextOf(const Variant& value, std::string& spare) {
  // The result refers either into `value` or into `spare`, so both must outlive its use.
  if (value.IsString()) return value.AsString();
  spare = CStr(value);
  return spare;
}

// Whether the tracer takes the DDE log's lines: only while it raises its own.
bool TracerTakesLines() {
  const auto& tracer = Tracer();
  // An empty std::function throws when called, so both members are tested before NRV_NeedLog is
  // asked.
  return tracer.NRV_NeedLog && tracer.NRV_LogMsg && tracer.NRV_NeedLog(kNrvLogRaiseEvent);
}

// Only names are passed on, not the error itself, so callers fill Err() first.
void NrvError(const std::string& module, const std::string& procName) {
  if (Tracer().NrvErrorHandler) {
    Tracer().NrvErrorHandler(module, procName, Variant::Missing(), Variant::Missing());
  } else {
    CentralErrorHandler(module, procName);
  }
}
}  // namespace

void SetDdeListenerTracer(DdeListenerTracer tracer) { Tracer() = std::move(tracer); }

std::shared_ptr<clsDDE> clsDdeEventListener::EventSink() const { return sink_; }

void clsDdeEventListener::SetEventSink(const std::shared_ptr<clsDDE>& sink) {
  // The token goes before the old binding and is made again only after the new one stands, so it
  // never exists without a binding. A null sink stops after this clearing and leaves the listener
  // unbound.
  connected_.reset();
  binding_.Unbind();
  sink_ = sink;
  if (!sink) return;
  // The handler holds the listener weakly: the source must not keep its listener alive.
  std::weak_ptr<clsDdeEventListener> weak = weak_from_this();
  // Needs a listener owned by a shared_ptr: otherwise `weak` is empty and every event ends at the
  // lock below.
  binding_.Bind(sink, kIID_clsDDEEvents, [weak](std::int32_t dispId, Args& a) -> Variant {
    // Holding `self` keeps the listener alive to the end of the call, even if its last other owner
    // lets go meanwhile.
    auto self = weak.lock();
    if (!self) return Variant();
    switch (dispId) {
      case kDispId_DdeLogMsg: {
        // One spare for each text, because all three references must stay valid until the method
        // returns.
        std::string spare[3];
        self->EventSink_DdeLogMsg(TextOf(a[0], spare[0]), TextOf(a[1], spare[1]),
                                  TextOf(a[2], spare[2]), a[3], a[4]);
        break;
      }
      case kDispId_DdeErrRaised:
        self->EventSink_DdeErrRaised(a[0], CStr(a[1]), CStr(a[2]), a[3], a[4]);
        break;
      case kDispId_DdeCallback: {
        // The last argument goes both ways: its present value is read first, so a transaction that
        // the method does not answer hands the same number back.
        std::int32_t returnValue = CLng(a[6]);
        self->EventSink_DdeCallback(CLng(a[0]), CLng(a[1]), CLng(a[2]), CStr(a[3]), CStr(a[4]),
                                    CStr(a[5]), returnValue);
        a[6] = Variant(returnValue);
        break;
      }
      default: break;
    }
    return Variant();
  });
  connected_ = std::make_shared<const bool>(true);
  sink->DeclareLineFilter(connected_, &TracerTakesLines);
}

void clsDdeEventListener::EventSink_DdeCallback(std::int32_t TransactionType, std::int32_t,
                                                std::int32_t, const std::string&,
                                                const std::string&, const std::string&,
                                                std::int32_t& ReturnValue) {
  if (TransactionType == XTYP_ADVDATA) ReturnValue = kDdeFAck;
}

void clsDdeEventListener::EventSink_DdeLogMsg(const std::string& Msg, const std::string& Module,
                                              const std::string& ProcName, const Variant& ProcArgs,
                                              const Variant& ProcVars) {
  try {
    if (TracerTakesLines()) {
      // The procedure name carries the DDE marker already; the tracer's level adds none.
      Tracer().NRV_LogMsg(kNrvLogRaiseEvent, Msg, Module, ProcName, ProcArgs, ProcVars);
    }
  } catch (...) {
    Err().SetFromCurrentException();
    NrvError(kModule, "EventSink_DdeLogMsg");
  }
}

void clsDdeEventListener::EventSink_DdeErrRaised(Variant& ErrObj, const std::string& Module,
                                                 const std::string& ProcName, const Variant&,
                                                 const Variant&) {
  // Nothing to report or to clear without an object.
  if (!ErrObj.IsObject() || ErrObj.IsNothing()) return;
  std::int32_t number = 0;
  try {
    const auto object = ErrObj.AsObject();
    // The error is copied out before Clear empties the object it came from.
    const platform::automation::RuntimeError error = ErrorHeldBy(object);
    number = error.Number();
    platform::automation::CallMethod(object, "Clear");
    if (number == 0) return;
    throw error;  // into this handler's own error branch, which reports it
  } catch (...) {
    Err().SetFromCurrentException();
    // The number tells the two sources of an exception apart. If the object held error 5, the
    // throw above brings 5 back and it is reported under the names that came with the event. If
    // Clear itself failed with 438, the numbers differ and the failure is reported as this
    // procedure's own.
    if (Err().Number() == number) {
      NrvError(Module, ProcName);
    } else {
      NrvError(kModule, "EventSink_DdeErrRaised");
    }
  }
}

}  // namespace nrvsw
