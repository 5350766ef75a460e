/*
 * Supplies the texts for error codes and the last network error that callers read back.
 * FormatMessageText searches the network table when given the handle from LoadMessageModule, then
 * the system table when asked to. The WNet setters stage what WNetGetLastErrorA will report,
 * separately for each thread, whereas the switch that hides the network module holds for the whole
 * process.
 */
#include "platform/win/SystemMessages.h"

#include <algorithm>
#include <map>

namespace platform::win {

namespace {
constexpr MessageModule kNetMsgModule = 0x4E45544D;  // an opaque handle

const std::map<std::uint32_t, const char*>& SystemTable() {
  static const std::map<std::uint32_t, const char*> kTexts = {
      {0, "The operation completed successfully."},
      {1, "Incorrect function."},
      {2, "The system cannot find the file specified."},
      {3, "The system cannot find the path specified."},
      {5, "Access is denied."},
      {6, "The handle is invalid."},
      {8, "Not enough memory resources are available to process this command."},
      {32, "The process cannot access the file because it is being used by another process."},
      {53, "The network path was not found."},
      {67, "The network name cannot be found."},
      {87, "The parameter is incorrect."},
      {111, "The file name is too long."},
      {122, "The data area passed to a system call is too small."},
      {1208, "An extended error has occurred."},
      {1222, "The network is not present or not started."},
      {2250, "This network connection does not exist."},
  };
  return kTexts;
}

const std::map<std::uint32_t, const char*>& NetworkTable() {
  static const std::map<std::uint32_t, const char*> kTexts = {
      {2102, "The workstation driver is not installed."},
      {2138, "The Workstation service has not been started."},
      {2250, "The network connection could not be found."},
      {2310, "This shared resource does not exist."},
  };
  return kTexts;
}

struct MessageState {
  bool networkModuleMissing = false;
};

// Allocated once and never deleted, so it remains usable while other statics are being destroyed
// at exit.
MessageState& State() {
  static auto* state = new MessageState();
  return *state;
}

// A nonzero failure makes WNetGetLastErrorA itself fail; the other fields are what it reports
// otherwise.
struct WNetLastError {
  std::uint32_t failure = 0;
  std::int32_t code = 0;
  std::string description;
  std::string provider;
};

// Each thread starts with zero codes and empty texts, so an error set on one thread is not seen on
// another.
WNetLastError& ThreadWNetError() {
  thread_local WNetLastError error;
  return error;
}

bool EqualsAsciiNoCase(std::string_view a, std::string_view b) {
  // Equal lengths also keep b[i] in range below.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// Writes text and a NUL into the start of the buffer, as a Windows call fills a caller's buffer.
void FillBuffer(std::string& buffer, const std::string& text) {
  // The buffer's size is its capacity. An empty one has no room for the NUL, and size() - 1 would
  // wrap around.
  if (buffer.empty()) return;
  // Cuts the text to leave room for the NUL: "Access" in a buffer of 4 becomes "Acc" and NUL. The
  // buffer keeps its size, and bytes after the NUL keep their old content.
  const std::size_t n = std::min(text.size(), buffer.size() - 1);
  buffer.replace(0, n, text, 0, n);
  buffer[n] = '\0';
}
}  // namespace

// Matches the bare file name only, without regard to ASCII case; a name with a folder in front
// gives 0, as does any other module.
MessageModule LoadMessageModule(std::string_view fileName) {
  if (EqualsAsciiNoCase(fileName, "netmsg.dll") && !State().networkModuleMissing) {
    return kNetMsgModule;
  }
  return 0;
}

// The handle is a constant with nothing allocated behind it, so there is nothing to release.
void FreeMessageModule(MessageModule) {}

// Affects later loads only; a handle already given out still finds its texts.
void SetNetworkMessageModuleMissing(bool missing) { State().networkModuleMissing = missing; }

std::string FormatMessageText(std::uint32_t messageId, std::uint16_t, MessageModule module,
                              bool fromSystem) {
  // The module goes first, which matters for ids in both tables: 2250 gives the network wording
  // with the module and the system wording without it. An id missing here falls through to the
  // system table if fromSystem is set.
  if (module == kNetMsgModule) {
    const auto it = NetworkTable().find(messageId);
    if (it != NetworkTable().end()) return std::string(it->second) + "\r\n";
  }
  if (fromSystem) {
    const auto it = SystemTable().find(messageId);
    if (it != SystemTable().end()) return std::string(it->second) + "\r\n";
  }
  return {};
}

void SetWNetLastError(std::int32_t errorCode, std::string description, std::string provider) {
  auto& e = ThreadWNetError();
  e.code = errorCode;
  e.description = std::move(description);
  e.provider = std::move(provider);
}

// Stays in force on this thread until set back to 0; SetWNetLastError does not clear it.
void SetWNetGetLastErrorFailure(std::uint32_t returnCode) {
  ThreadWNetError().failure = returnCode;
}

std::uint32_t WNetGetLastErrorA(std::int32_t& errorCode, std::string& descriptionBuffer,
                                std::string& providerBuffer) {
  const auto& e = ThreadWNetError();
  // Returns before any output is written, so the caller's code and buffers stay as they were.
  if (e.failure != 0) return e.failure;
  errorCode = e.code;
  FillBuffer(descriptionBuffer, e.description);
  FillBuffer(providerBuffer, e.provider);
  return 0;
}

}  // namespace platform::win
