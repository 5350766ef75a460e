#pragma once
// The DDE client object: opens conversations, sends executes and pokes, requests items, ends
// conversations, and carries the DDE client's 22 numbered parameters. The work is done by mdlDDE;
// each transaction member forwards to one of its procedures. The parameters, the conversations and
// the current object exist once per library: making an object writes the defaults again and makes
// it the current one, whose events DdeLogMsg, DdeErrRaised and DdeCallback report what the client
// has to say.
//
// Internal to the library (not published); the connection object hands it out as DDEObject.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/automation/Events.h"
#include "platform/automation/Members.h"

namespace nrvsw {

// The event interface of clsDDE and the dispatch ids of its events, in declaration order.
inline constexpr platform::automation::Guid kIID_clsDDEEvents =
    platform::automation::Guid::Literal("{5E0B3C71-4D2A-4F1B-9C8E-2A7D11D0DE01}");
inline constexpr std::int32_t kDispId_DdeLogMsg = 1;  // (Msg, Module, ProcName, ProcArgs, ProcVars)
inline constexpr std::int32_t kDispId_DdeErrRaised =
    2;  // (ByRef ErrObj, Module, ProcName, ProcArgs, ProcVars)
inline constexpr std::int32_t kDispId_DdeCallback =
    3;  // (Type, Format, Channel, Topic, Item, Data, ByRef ReturnValue)

class clsDDE : public platform::automation::AutomationObject {
 public:
  // Writes the parameters' defaults into the library's store and becomes the current DDE object.
  static std::shared_ptr<clsDDE> New();
  ~clsDDE() override;

  // The object itself; its set with Nothing ends the current DDE object (any other is ignored).
  std::shared_ptr<clsDDE> DDE();
  void SetDDE(const std::shared_ptr<clsDDE>& value);

  platform::automation::Variant DDE_Parameter(std::int32_t parameter, std::int32_t index = 0);
  void SetDDE_Parameter(std::int32_t parameter, std::int32_t index,
                        const platform::automation::Variant& value);

  // Channels are DDEML conversation handles (0: none). Request, execute and poke set the caller's
  // channel to 0 when they find its conversation ended.
  std::int32_t DDEInitiate(const std::string& service, const std::string& topic);
  platform::automation::Variant DDERequest(std::int32_t& channel, const std::string& item);
  bool DDEExecute(std::int32_t& channel, const std::string& command);
  bool DDEPoke(std::int32_t& channel, const std::string& item, const std::string& data);
  void DDETerminate(std::int32_t channel);
  void DDETerminateAll();

  // Internal: raises "DdeLogMsg", "DdeErrRaised" or "DdeCallback" (names compared exactly) with
  // the given arguments; the result is the callback's ReturnValue, else 0. The arguments are taken
  // by value, so that the texts of a log line move into the event instead of being copied.
  std::int32_t RaiseDdeEvent(const std::string& eventName, platform::automation::Variant a1,
                             platform::automation::Variant a2, platform::automation::Variant a3,
                             platform::automation::Variant a4, platform::automation::Variant a5,
                             platform::automation::Variant a6,
                             platform::automation::Variant& errObject);

  // A listener that passes the DdeLogMsg lines on only at times declares it while it stays
  // connected (for as long as `connected` lives), so that a line no one takes is not made.
  void DeclareLineFilter(std::weak_ptr<const void> connected, bool (*takesLines)());
  // Whether a listener may take a DdeLogMsg line now: one without a filter, or one whose filter
  // takes lines.
  bool LogLinesTaken() const;

  platform::automation::ConnectionPoints& Events() { return events_; }
  void* QueryInterface(const platform::automation::Guid& iid) override;
  const platform::automation::MemberTable& Members() const override;

 private:
  clsDDE();
  struct LineFilter {
    std::weak_ptr<const void> connected;
    bool (*takesLines)();
  };
  platform::automation::ConnectionPoints events_{kIID_clsDDEEvents};
  std::vector<LineFilter> lineFilters_;
};

}  // namespace nrvsw
