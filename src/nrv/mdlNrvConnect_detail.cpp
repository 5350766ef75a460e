/*
 * Gives the connection module its shared checks and trace lines: values unfit for a Norvane call
 * are refused by raising an error before anything is sent, and the connection test is reduced to a
 * plain yes or no.
 */
#include "nrv/mdlNrvConnect_detail.h"

#include "nrv/mdlNrvConnect_connect.h"
#include "nrv/mdlNrvLogHandler.h"
#include "platform/automation/Error.h"

namespace nrvsw::detail {

void NrvTrace(std::int32_t condition, const std::string& message, const std::string& procName) {
  NRV_LogMsg(condition, message, kNrvConnectModule, procName);
}

void RaiseQuoteInValue(const std::string& value, const std::string& quote) {
  platform::automation::Raise(
      platform::automation::err::kInvalidProcedureCall, kNrvConnectModule,
      "The value " + value + " holds the quote character " + quote +
          " that encloses it in a Norvane call; Norvane cannot read it, so the call was not sent.");
}

void RequireRecordNumber(const std::string& key) {
  // Only the digits 0 to 9 pass: "0042" is accepted, while an empty key, "-3" and "12 " are
  // refused.
  const bool digitsOnly = !key.empty() && key.find_first_not_of("0123456789") == std::string::npos;
  if (digitsOnly) return;
  platform::automation::Raise(
      platform::automation::err::kInvalidProcedureCall, kNrvConnectModule,
      "The record key " + key + " is no record number; the call was not sent.");
}

std::string BoolText(bool value) { return value ? "True" : "False"; }

bool ConnectionStands() {
  // The test is not silent, so a failure can reach the user; the answer to go on by DDE is dropped
  // here.
  bool reconnect = false;
  return NrvIsConnected(reconnect, false);
}

}  // namespace nrvsw::detail
