/*
 * Wraps the DDE procedures in an automation object whose members convert arguments, forward the
 * call and turn a caught error into a failure value. Parameters live in the store behind Dde(),
 * shared by all objects, so a change made through one is seen through the others. Objects must
 * come from New, which counts them and makes the newest one current. Events travel the other way:
 * RaiseDdeEvent packs the arguments for the listeners and hands back what they changed.
 */
#include "dde/clsDDE.h"

#include <cmath>
#include <string_view>

#include "dde/clsDDEconst.h"
#include "dde/frmDDETimer.h"
#include "dde/mdlDDE.h"
#include "dde/mdlDDE_state.h"
#include "dde/mdlDdeErrorHandler.h"
#include "dde/mdlDdeLogHandler.h"
#include "foundation/Err.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"

namespace nrvsw {

using detail::Dde;
using platform::automation::Args;
using platform::automation::CBool;
using platform::automation::CDbl;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::MemberList;
using platform::automation::MemberTable;
using platform::automation::SafeArray;
using platform::automation::Variant;
namespace err = platform::automation::err;

namespace {
constexpr char kModule[] = "clsDDE";

const char* const kMsgStrings[5] = {
    "Keine Antwort auf Abfrage des Rückgabewertes",
    "Soll die Abfrage wiederholt oder die Ausführung des Vorgangs",
    "ohne die Antwort von NORVANE fortgesetzt werden?",
    "Bitte geben Sie an, wie oft hintereinander versucht werden soll,",
    "einen Rückgabewert von NORVANE zu erhalten:",
};

// Index i above 0 belongs to DMLERR code 16383 + i: index 1 is 16384 (DMLERR_ADVACKTIMEOUT) and
// index 18 is 16401 (DMLERR_UNFOUND_QUEUE_ID). The order must follow the codes, or errors get the
// wrong name.
const char* const kErrMsgStrings[kDdeErrorCount] = {
    "DMLERR_NO_ERROR",         "DMLERR_ADVACKTIMEOUT",    "DMLERR_BUSY",
    "DMLERR_DATAACKTIMEOUT",   "DMLERR_NOT_INITIALIZED",  "DMLERR_USAGE",
    "DMLERR_EXECACKTIMEOUT",   "DMLERR_INVALIDPARAMETER", "DMLERR_LOW_MEMORY",
    "DMLERR_MEMORY_ERROR",     "DMLERR_NOTPROCESSED",     "DMLERR_NO_CONV_ESTABLISHED",
    "DMLERR_POKEACKTIMEOUT",   "DMLERR_POSTMSG_FAILED",   "DMLERR_REENTRANCY",
    "DMLERR_SERVER_DIED",      "DMLERR_SYS_ERROR",        "DMLERR_UNADVACKTIMEOUT",
    "DMLERR_UNFOUND_QUEUE_ID",
};

// A member's error branch: the error goes to the DDE error handler under the member's name, and
// the member returns its failure value unless the handler raises it on.
void Report(const char* procName) {
  // Works only inside a catch block, because it takes over the exception being handled. Err is
  // filled first so that it holds the error when the handler runs.
  Err().SetFromCurrentException();
  DdeErrorHandler(kModule, procName);
}

// Checks the index of an indexed parameter; error 9 names the parameter in its source.
std::size_t Checked(std::int32_t index, std::int32_t upper, std::string_view parameterName) {
  // upper is the last valid index, not the count: with upper 4, index 4 passes and 5 raises.
  // Negative values must be stopped before the cast, which would turn -1 into a huge position.
  if (index < 0 || index > upper) {
    throw platform::automation::RuntimeError(
        err::kSubscriptOutOfRange,
        std::string(kModule) + ".DDE_Parameter(" + std::string(parameterName) + ")");
  }
  return static_cast<std::size_t>(index);
}

// Seconds to whole milliseconds, a half going to the even neighbour.
std::int32_t Millis(const Variant& seconds) {
  // Under the default rounding mode 0.0625 s gives 62.5 and becomes 62, while 0.1875 s gives 187.5
  // and becomes 188.
  const double millis = std::nearbyint(CDbl(seconds) * 1000.0);
  // The range test is negated so that NaN, which fails both comparisons, also ends as an overflow.
  // Casting NaN or a value out of range to an integer would be undefined.
  if (!(millis >= INT32_MIN && millis <= INT32_MAX)) platform::automation::Raise(err::kOverflow);
  return static_cast<std::int32_t>(millis);
}

// The double divisor keeps fractions: 1500 ms reads back as 1.5, not 1.
Variant Seconds(std::int32_t millis) { return Variant(millis / 1000.0); }

// An event argument passed as text: a String goes on as it is, any other value as its CStr.
Variant AsText(Variant&& value) {
  return value.IsString() ? std::move(value) : Variant(CStr(value));
}

// The arguments of an event, moved into their list in order (a list in braces would copy each
// of them).
struct EventArgs {
  template <class... Values>
  explicit EventArgs(Values&&... values) {
    // The fold over the comma pushes from left to right. Forwarding moves temporaries but copies a
    // named Variant, so the caller's errObject stays intact when it is put in the list.
    list.reserve(sizeof...(values));
    (list.push_back(std::forward<Values>(values)), ...);
  }
  Args list;
};

// Builds an array with one two-element array (service, topic) per lost conversation.
// SetLostConversations expects the same shape.
Variant LostConversationsList() {
  const auto& lost = Dde().lostConversations;
  if (lost.empty()) return Variant(SafeArray());
  std::vector<Variant> pairs;
  for (const auto& [service, topic] : lost) {
    pairs.emplace_back(SafeArray::Of({Variant(service), Variant(topic)}));
  }
  return Variant(SafeArray::Of(std::move(pairs)));
}

// Replaces the whole list. It is built in a local vector and moved into the store last, so a
// malformed pair raises a type mismatch and leaves the old list as it was. An Empty value clears
// the list.
void SetLostConversations(const Variant& value) {
  std::vector<std::pair<std::string, std::string>> lost;
  if (value.IsArray()) {
    const auto& list = value.AsArray();
    for (const auto& element : list.Elements()) {
      if (!element.IsArray() || element.AsArray().ElementCount() != 2) {
        platform::automation::Raise(err::kTypeMismatch);
      }
      const auto& pair = element.AsArray().Elements();
      lost.emplace_back(CStr(pair[0]), CStr(pair[1]));
    }
  } else if (!value.IsEmpty()) {
    platform::automation::Raise(err::kTypeMismatch);
  }
  Dde().lostConversations = std::move(lost);
}
}  // namespace

// Runs for each new object and writes to the shared store, so it also resets these parameters for
// objects that already exist. Parameters not named here, such as the log mode, the debug mode and
// the lost conversations, keep their values.
clsDDE::clsDDE() {
  auto& s = Dde();
  // Index 0 is DMLERR_NO_ERROR.
  s.ignoreError[0] = true;
  // Indices 2 and 3 are DMLERR_BUSY and DMLERR_DATAACKTIMEOUT. False is stored inverted, as "the
  // loop goes on after this error".
  SetDDE_Parameter(DDE_RequestLoop_ExitOnDDEerror, 2, Variant(false));
  SetDDE_Parameter(DDE_RequestLoop_ExitOnDDEerror, 3, Variant(false));
  // The execute, poke and request timeouts are given in seconds and stored in milliseconds, so 300
  // becomes 300000. The loop's own timeout and wait are stored as given.
  SetDDE_Parameter(DDE_Execute_TimeOut, 0, Variant(300));
  SetDDE_Parameter(DDE_Poke_TimeOut, 0, Variant(300));
  SetDDE_Parameter(DDE_Request_TimeOut, 0, Variant(5));
  SetDDE_Parameter(DDE_RequestLoop_TimeOut, 0, Variant(300000));
  SetDDE_Parameter(DDE_RequestLoop_MaxRepetitions, 0, Variant(5));
  SetDDE_Parameter(DDE_RequestLoop_WaitAfterFailed, 0, Variant(200));
  SetDDE_Parameter(DDE_RequestLoop_TimerIntervalsPerSecond, 0, Variant(18));
  SetDDE_Parameter(DDE_RequestLoop_OnEmptyStringReturn, 0, Variant(false));
  for (std::int32_t i = 0; i < 5; ++i) SetDDE_Parameter(DDE_MsgStrings, i, Variant(kMsgStrings[i]));
  for (std::int32_t i = 0; i < kDdeErrorCount; ++i) {
    SetDDE_Parameter(DDE_ErrMsgStrings, i, Variant(kErrMsgStrings[i]));
  }
}

std::shared_ptr<clsDDE> clsDDE::New() {
  // The constructor is private, so std::make_shared could not reach it. Owning the object through
  // a shared_ptr from the start is what lets shared_from_this work later.
  std::shared_ptr<clsDDE> object(new clsDDE());
  auto& s = Dde();
  // Counted first: a previous object that ends on losing its place must not take the new one
  // out of its place as the last one would.
  ++s.liveObjects;
  s.current = object;  // the newest object takes over the events
  return object;
}

// The count is lowered last, so a value of 1 inside the destructor means that this is the last
// object. The timer form is unloaded when any object ends, even if others live on.
clsDDE::~clsDDE() {
  frmDDETimer::Unload();
  auto& s = Dde();
  if (s.liveObjects == 1 && s.current) s.current.reset();
  --s.liveObjects;
}

std::shared_ptr<clsDDE> clsDDE::DDE() {
  return std::static_pointer_cast<clsDDE>(shared_from_this());
}

// Null releases the library's current object, which need not be the one this is called on. A value
// other than null changes nothing.
void clsDDE::SetDDE(const std::shared_ptr<clsDDE>& value) {
  try {
    if (value == nullptr) {
      auto released = std::move(Dde().current);  // released after the store is clear
    }
  } catch (...) {
    Report("DDE(Property Let)");
  }
}

// The index matters only for the parameters that pass it to Checked. An unknown number gives an
// empty Variant without an error. A bad index raises error 9 inside the try block, so it goes to
// Report and also ends as an empty Variant if the handler returns.
Variant clsDDE::DDE_Parameter(std::int32_t parameter, std::int32_t index) {
  const auto& s = Dde();
  try {
    switch (parameter) {
      case DDE_Execute_TimeOut: return Seconds(s.executeTimeOut);
      case DDE_Poke_TimeOut: return Seconds(s.pokeTimeOut);
      case DDE_Request_TimeOut: return Seconds(s.requestTimeOut);
      case DDE_RequestLoop_TimeOut: return Variant(s.loopTimeOut);
      case DDE_RequestLoop_MaxRepetitions: return Variant(s.loopMaxRepetitions);
      case DDE_RequestLoop_WaitAfterFailed: return Variant(s.loopWaitAfterFailed);
      case DDE_RequestLoop_TimerIntervalsPerSecond: return Variant(s.loopTicksPerSecond);
      case DDE_RequestLoop_OnNoReturn: return Variant(s.loopOnNoReturn);
      case DDE_RequestLoop_OnEmptyStringReturn: return Variant(s.loopOnEmptyStringReturn);
      // The store holds the opposite of the parameter: where the loop goes on, the parameter reads
      // False. The setter inverts in the same way, and the two must change together.
      case DDE_RequestLoop_ExitOnDDEerror:
        return Variant(
            !s.loopGoesOnAfterError[Checked(index, 18, "DDE_RequestLoop_ExitOnDDEerror")]);
      case DDE_Conversation_IsLost: return Variant(s.conversationIsLost);
      case DDE_ConvLost_Acknowledged: return Variant(s.convLostAcknowledged);
      case DDE_LostConversations: return LostConversationsList();
      case DDE_MsgStrings: return Variant(s.msgStrings[Checked(index, 4, "DDE_MsgStrings")]);
      case DDE_ErrMsgStrings:
        return Variant(s.errMsgStrings[Checked(index, 18, "DDE_ErrMsgStrings")]);
      case DDE_ErrorsCount: return Variant(kDdeErrorCount);
      case DDE_IgnoreError_Nr:
        return Variant(s.ignoreError[Checked(index, kDdeErrorCount - 1, "DDE_IgnoreError_Nr")]);
      case DDE_ErrRaise_OnDdeError: return Variant(s.errRaiseOnDdeError);
      case DDE_Logmode: return Variant(s.logMode);
      case DDE_DebugMode: return Variant(s.debugMode);
      case DDE_TransactionPending: return Variant(s.transactionPending);
      case DDE_LastDdeError: return Variant(s.lastDdeError);
      default: return Variant();
    }
  } catch (...) {
    Report("DDE_Parameter(Property Get)");
    return Variant();
  }
}

// Values are converted before they are stored, so one that does not convert leaves the old setting
// in place. The error then goes to Report, and the caller sees it only if the handler throws.
void clsDDE::SetDDE_Parameter(std::int32_t parameter, std::int32_t index, const Variant& value) {
  auto& s = Dde();
  try {
    switch (parameter) {
      case DDE_Execute_TimeOut: s.executeTimeOut = Millis(value); break;
      case DDE_Poke_TimeOut: s.pokeTimeOut = Millis(value); break;
      case DDE_Request_TimeOut: s.requestTimeOut = Millis(value); break;
      case DDE_RequestLoop_TimeOut: s.loopTimeOut = CLng(value); break;
      case DDE_RequestLoop_MaxRepetitions: s.loopMaxRepetitions = CLng(value); break;
      case DDE_RequestLoop_WaitAfterFailed: s.loopWaitAfterFailed = CLng(value); break;
      case DDE_RequestLoop_TimerIntervalsPerSecond: {
        // The loop divides by the rate and counts its ticks: a rate below 1 cannot tick.
        const std::int32_t rate = CLng(value);
        if (rate < 1) {
          throw platform::automation::RuntimeError(
              err::kInvalidProcedureCall,
              std::string(kModule) + ".DDE_Parameter(DDE_RequestLoop_TimerIntervalsPerSecond)");
        }
        s.loopTicksPerSecond = rate;
        break;
      }
      case DDE_RequestLoop_OnNoReturn: s.loopOnNoReturn = CBool(value); break;
      case DDE_RequestLoop_OnEmptyStringReturn: s.loopOnEmptyStringReturn = CBool(value); break;
      case DDE_RequestLoop_ExitOnDDEerror: {
        const auto i = Checked(index, 18, "DDE_RequestLoop_ExitOnDDEerror");
        s.loopGoesOnAfterError[i] = !CBool(value);
        break;
      }
      case DDE_Conversation_IsLost: s.conversationIsLost = CBool(value); break;
      case DDE_ConvLost_Acknowledged: s.convLostAcknowledged = CBool(value); break;
      case DDE_LostConversations: SetLostConversations(value); break;
      case DDE_MsgStrings: {
        // The index is checked in a statement of its own. In a single assignment C++ evaluates the
        // right side first, so a bad value would be reported ahead of a bad index.
        const auto i = Checked(index, 4, "DDE_MsgStrings");
        s.msgStrings[i] = CStr(value);
        break;
      }
      case DDE_ErrMsgStrings: {
        const auto i = Checked(index, 18, "DDE_ErrMsgStrings");
        s.errMsgStrings[i] = CStr(value);
        break;
      }
      case DDE_IgnoreError_Nr: {
        const auto i = Checked(index, kDdeErrorCount - 1, "DDE_IgnoreError_Nr");
        s.ignoreError[i] = CBool(value);
        break;
      }
      case DDE_ErrRaise_OnDdeError: s.errRaiseOnDdeError = CBool(value); break;
      // Handed to DDE_SetLogMode instead of being written here, while the getter reads the mode
      // straight from the store.
      case DDE_Logmode: DDE_SetLogMode(CLng(value)); break;
      case DDE_DebugMode:
        if (!s.debugMode) s.debugMode = CBool(value);  // once on, on for the library's life
        break;
      default: break;  // the count, the pending flag, the last error and unknown numbers
    }
  } catch (...) {
    Report("DDE_Parameter(Property Let)");
  }
}

// A caught error gives 0, the value that stands for no channel, so callers have one failure value
// to test.
std::int32_t clsDDE::DDEInitiate(const std::string& service, const std::string& topic) {
  try {
    return DDE_Initiate(service, topic);
  } catch (...) {
    Report("DDEInitiate");
    return 0;
  }
}

// The channel is passed on by reference, so a change made by DDE_Request reaches the caller even
// when the call then fails and an empty Variant is returned.
Variant clsDDE::DDERequest(std::int32_t& channel, const std::string& item) {
  try {
    return DDE_Request(channel, item);
  } catch (...) {
    Report("DDERequest");
    return Variant();
  }
}

// False can come from DDE_Execute itself or from an error that was caught and reported; the result
// alone does not tell them apart.
bool clsDDE::DDEExecute(std::int32_t& channel, const std::string& command) {
  try {
    return DDE_Execute(channel, command);
  } catch (...) {
    Report("DDEExecute");
    return false;
  }
}

bool clsDDE::DDEPoke(std::int32_t& channel, const std::string& item, const std::string& data) {
  try {
    return DDE_Poke(channel, item, data);
  } catch (...) {
    Report("DDEPoke");
    return false;
  }
}

// Takes the channel by value, so the caller's variable keeps its old number after the conversation
// has ended.
void clsDDE::DDETerminate(std::int32_t channel) {
  try {
    DDE_Terminate(channel);
  } catch (...) {
    Report("DDETerminate");
  }
}

void clsDDE::DDETerminateAll() {
  try {
    DDE_TerminateAll();
  } catch (...) {
    Report("DDETerminateAll");
  }
}

// An unknown event name raises nothing and returns 0. Only DdeErrRaised uses errObject.
std::int32_t clsDDE::RaiseDdeEvent(const std::string& eventName, Variant a1, Variant a2, Variant a3,
                                   Variant a4, Variant a5, Variant a6, Variant& errObject) {
  auto self = shared_from_this();  // a listener may drop every other reference
  if (eventName == "DdeErrRaised") {
    // No error branch: an error of a listener goes to the DDE error handler's caller.
    // Braces: the texts are made in the order of the arguments.
    Args args = EventArgs{errObject, AsText(std::move(a1)), AsText(std::move(a2)), std::move(a3),
                          std::move(a4)}
                    .list;
    events_.Raise(kIID_clsDDEEvents, kDispId_DdeErrRaised, args);
    // A listener may have replaced or dropped the object in slot 0, and the caller learns of it
    // only through this copy. If Raise throws, errObject keeps its former value.
    errObject = args[0];
    return 0;
  }
  // Unlike the branch above, an error from a conversion or a listener is reported here and the
  // result becomes 0.
  try {
    if (eventName == "DdeLogMsg") {
      Args args = EventArgs{AsText(std::move(a1)), AsText(std::move(a2)), AsText(std::move(a3)),
                            std::move(a4), std::move(a5)}
                      .list;
      events_.Raise(kIID_clsDDEEvents, kDispId_DdeLogMsg, args);
    } else if (eventName == "DdeCallback") {
      // The codes are converted to Long and the texts to String, so listeners get fixed types. The
      // last slot is ReturnValue; it starts at 0, which is the result when no listener sets it.
      Args args = EventArgs{Variant(CLng(a1)),
                            Variant(CLng(a2)),
                            Variant(CLng(a3)),
                            AsText(std::move(a4)),
                            AsText(std::move(a5)),
                            AsText(std::move(a6)),
                            Variant(0)}
                      .list;
      events_.Raise(kIID_clsDDEEvents, kDispId_DdeCallback, args);
      // Slot 6 is read after Raise has returned. A value that cannot become a Long lands in the
      // catch block and gives 0.
      return CLng(args[6]);
    }
    return 0;
  } catch (...) {
    Report("RaiseDdeEvent");
    return 0;
  }
}

// Entries of listeners that have gone are removed first, so repeated connecting does not make the
// list grow. The weak_ptr does not keep a listener alive. takesLines must not be null, because
// LogLinesTaken calls it without a test.
void clsDDE::DeclareLineFilter(std::weak_ptr<const void> connected, bool (*takesLines)()) {
  std::erase_if(lineFilters_, [](const LineFilter& filter) { return filter.connected.expired(); });
  lineFilters_.push_back({std::move(connected), takesLines});
}

// Filters are not tied to particular listeners, so only counts are compared. With 2 listeners and
// 2 live filters, one declining gives 2 > 1 and the line is made; both declining gives 2 > 2 and
// it is not. With 3 listeners and 2 filters the answer is true at once.
bool clsDDE::LogLinesTaken() const {
  const std::size_t listeners = events_.ListenerCount(kIID_clsDDEEvents);
  // No listener, or more listeners than filters (one of them takes every line): no filter asked.
  if (listeners == 0 || listeners > lineFilters_.size()) return listeners > 0;
  std::size_t declining = 0;
  // Expired entries stay in the list until the next DeclareLineFilter, so they are skipped here
  // and do not count as declining.
  for (const LineFilter& filter : lineFilters_) {
    if (!filter.connected.expired() && !filter.takesLines()) ++declining;
  }
  return listeners > declining;
}

void* clsDDE::QueryInterface(const platform::automation::Guid& iid) {
  // Points at a member of this object, so the pointer is valid only as long as the object lives.
  if (iid == platform::automation::ConnectionPoints::kIid) return &events_;
  return AutomationObject::QueryInterface(iid);
}

const MemberTable& clsDDE::Members() const {
  using Self = clsDDE;
  // Built once, on the first call, and shared by all objects. That works because the lambdas
  // capture nothing and receive the object as an argument.
  static const MemberTable table =
      MemberList<Self>("clsDDE")
          .Get("DDE",
               [](Self& o, Args&) { return Variant(platform::automation::ObjectRef(o.DDE())); })
          .Set("DDE", {0, 0},
               [](Self& o, Args& a) {
                 // Only Nothing has an effect; another object is ignored, whatever it is.
                 if (a.back().IsNothing()) o.SetDDE(nullptr);
               })
          .Get("DDE_Parameter", {1, 1},
               [](Self& o, Args& a) {
                 // A missing index counts as 0, so parameters without an index can be read by
                 // number alone.
                 return o.DDE_Parameter(CLng(a[0]), a[1].IsMissing() ? 0 : CLng(a[1]));
               })
          .Let("DDE_Parameter", {1, 1},
               [](Self& o, Args& a) {
                 // The new value comes last. In (14, 2, text) the index is 2; in (1, 60) the index
                 // is 0 and 60 is the value. Without the size test, 60 would be taken for the
                 // index too.
                 const bool indexed = a.size() == 3;
                 o.SetDDE_Parameter(CLng(a[0]), indexed && !a[1].IsMissing() ? CLng(a[1]) : 0,
                                    a.back());
               })
          .Method("DDEInitiate", {2, 0},
                  [](Self& o, Args& a) { return Variant(o.DDEInitiate(CStr(a[0]), CStr(a[1]))); })
          .Method("DDERequest", {2, 0},
                  [](Self& o, Args& a) {
                    std::int32_t channel = CLng(a[0]);
                    Variant result = o.DDERequest(channel, CStr(a[1]));
                    // Writes the channel back to the caller's argument, so one that was set to 0
                    // because its conversation ended is not used again. If the call throws, the
                    // argument keeps its old value.
                    a[0] = Variant(channel);
                    return result;
                  })
          .Method("DDEExecute", {2, 0},
                  [](Self& o, Args& a) {
                    std::int32_t channel = CLng(a[0]);
                    // CLng and CStr run in the lambda, outside the member's try block, so an
                    // argument that does not convert raises directly to the caller and does not
                    // pass through Report.
                    bool result = o.DDEExecute(channel, CStr(a[1]));
                    a[0] = Variant(channel);
                    return Variant(result);
                  })
          .Method("DDEPoke", {3, 0},
                  [](Self& o, Args& a) {
                    std::int32_t channel = CLng(a[0]);
                    bool result = o.DDEPoke(channel, CStr(a[1]), CStr(a[2]));
                    a[0] = Variant(channel);
                    return Variant(result);
                  })
          .Method("DDETerminate", {1, 0}, [](Self& o, Args& a) { o.DDETerminate(CLng(a[0])); })
          .Method("DDETerminateAll", [](Self& o, Args&) { o.DDETerminateAll(); });
  return table;
}

}  // namespace nrvsw
