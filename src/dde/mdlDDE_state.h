#pragma once
// The DDE client's state, once per library and shared by every clsDDE object: the DDEML instance,
// the table of open conversations, the lost conversations, the flags of the transaction layer, the
// parameter store of clsDDE and the current DDE object.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "dde/clsDDEconst.h"

namespace nrvsw {
class clsDDE;
}

namespace nrvsw::detail {

struct DdeConversationEntry {
  std::int32_t hDDEConv = 0;  // never 0 in the table
  std::uint32_t hszService = 0;
  std::uint32_t hszTopic = 0;
  std::string sService;  // as the caller gave them
  std::string sTopic;
};

struct DdeState {
  // The conversation layer.
  std::uint32_t lInstID = 0;
  bool DdeIsInitialized = false;
  std::vector<DdeConversationEntry> DdeConversations;
  bool transactionPending = false;
  std::int32_t lastDdeError = 0;  // error index
  bool conversationIsLost = false;
  bool convLostAcknowledged = false;
  std::vector<std::pair<std::string, std::string>> lostConversations;  // (service, topic)

  // The parameter store; time-outs in milliseconds.
  std::int32_t executeTimeOut = 0;
  std::int32_t pokeTimeOut = 0;
  std::int32_t requestTimeOut = 0;
  std::int32_t loopTimeOut = 0;
  std::int32_t loopMaxRepetitions = 0;
  std::int32_t loopWaitAfterFailed = 0;  // seconds
  std::int32_t loopTicksPerSecond = 0;
  bool loopOnNoReturn = false;
  bool loopOnEmptyStringReturn = false;
  // Stored negated: whether the request loop goes on after the error of that index.
  std::array<bool, kDdeErrorCount> loopGoesOnAfterError{};
  std::array<std::string, 5> msgStrings;
  std::array<std::string, kDdeErrorCount> errMsgStrings;
  std::array<bool, kDdeErrorCount> ignoreError{};
  bool errRaiseOnDdeError = false;
  std::int32_t logMode = 0;
  bool debugMode = false;

  // The newest clsDDE object (the one whose events fire) and the count of live objects.
  std::shared_ptr<clsDDE> current;
  int liveObjects = 0;
};

DdeState& Dde();

// Back to the state of a freshly loaded library (for tests): drops the current object, unloads
// the request loop's timer form and clears everything.
void ResetDdeState();

}  // namespace nrvsw::detail
