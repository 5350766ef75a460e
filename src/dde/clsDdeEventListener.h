#pragma once
// The listener that the connection layer binds to its clsDDE object: it passes the DDE log's lines
// to the document-management layer's tracer and the DDE client's errors to that layer's error
// handler, and acknowledges advise data in the callback.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/automation/Events.h"
#include "platform/automation/Variant.h"

namespace nrvsw {

class clsDDE;

// The tracer and error handler of the document-management layer, as the listener calls them
// (NRV_NeedLog, NRV_LogMsg, NrvErrorHandler). The layer installs them once per library; until it
// does, no line is wanted and errors go to the central error handler.
struct DdeListenerTracer {
  std::function<bool(std::int32_t condition)> NRV_NeedLog;
  std::function<void(std::int32_t condition, const std::string& message, const std::string& module,
                     const std::string& procName, const platform::automation::Variant& procArgs,
                     const platform::automation::Variant& procVars)>
      NRV_LogMsg;
  // Called while the error is pending in Err().
  std::function<void(const std::string& module, const std::string& procName,
                     const platform::automation::Variant& procArgs,
                     const platform::automation::Variant& procVars)>
      NrvErrorHandler;
};
void SetDdeListenerTracer(DdeListenerTracer tracer);

class clsDdeEventListener : public std::enable_shared_from_this<clsDdeEventListener> {
 public:
  // The object whose events the listener receives; Nothing unbinds.
  std::shared_ptr<clsDDE> EventSink() const;
  void SetEventSink(const std::shared_ptr<clsDDE>& sink);

  void EventSink_DdeCallback(std::int32_t TransactionType, std::int32_t ClipboardDataFormat,
                             std::int32_t Channel, const std::string& Topic,
                             const std::string& Item, const std::string& RequestedData,
                             std::int32_t& ReturnValue);
  void EventSink_DdeLogMsg(const std::string& Msg, const std::string& Module,
                           const std::string& ProcName,
                           const platform::automation::Variant& ProcArgs,
                           const platform::automation::Variant& ProcVars);
  void EventSink_DdeErrRaised(platform::automation::Variant& ErrObj, const std::string& Module,
                              const std::string& ProcName,
                              const platform::automation::Variant& ProcArgs,
                              const platform::automation::Variant& ProcVars);

 private:
  std::shared_ptr<clsDDE> sink_;
  platform::automation::EventBinding binding_;
  // Lives exactly while the binding stands: the sink's line filter for this listener. Declared
  // last, so that it goes before the binding does.
  std::shared_ptr<const bool> connected_;
};

}  // namespace nrvsw
