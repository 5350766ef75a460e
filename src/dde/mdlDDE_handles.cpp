// String and data handles, the error index and the handler of DDEML failures.
#include <algorithm>
#include <array>
#include <cstring>

#include "dde/clsDDEconst.h"
#include "dde/mdlDDE.h"
#include "dde/mdlDDE_detail.h"
#include "dde/mdlDdeLogHandler.h"
#include "foundation/ProcScope.h"
#include "foundation/ScopeGuards.h"
#include "platform/automation/Error.h"
#include "platform/automation/Unicode.h"

namespace nrvsw {

using detail::Dde;
using detail::kDdeModule;
namespace ddeml = platform::ddeml;

namespace detail {

void DdeNote(const std::string& procName, const LogText& message) {
  DDE_LogMsg(DdeLogAnyMsg, message, kDdeModule, procName);
}

// Asks twice: without a buffer DDEML gives the length without the NUL, then the text is fetched
// with room for it. For "Topic" that is a length of 5, a buffer of 6 and 5 characters copied, so
// the resize cuts the NUL off again. An unknown handle gives 0 both times and so an empty text.
std::string DdeHandleAnsi(std::uint32_t hsz) {
  const auto instance = Dde().lInstID;
  const auto length = ddeml::DdeQueryStringA(instance, hsz, nullptr, 0, ddeml::CP_WINANSI);
  std::string buffer(length + 1, '\0');
  const auto copied =
      ddeml::DdeQueryStringA(instance, hsz, buffer.data(), length + 1, ddeml::CP_WINANSI);
  buffer.resize(copied);
  return buffer;
}

std::string DdeHandleText(std::uint32_t hsz) {
  return platform::automation::FromWindows1252(DdeHandleAnsi(hsz));
}

std::string DdeDataText(std::uint32_t hData) {
  // Without a buffer the call only returns the byte count. It is unsigned, so a 0 must not reach
  // the `size - 1` below, where it would wrap.
  const auto size = ddeml::DdeGetData(hData, nullptr, 0, 0);
  // A handle without bytes carries no text, not even its terminating NUL: the empty text.
  if (size == 0) return {};
  std::string bytes(size, '\0');
  ddeml::DdeGetData(hData, reinterpret_cast<std::uint8_t*>(bytes.data()), size, 0);
  // The last byte goes whatever its value: "abc" sent with its NUL has 4 bytes and keeps 3.
  bytes.resize(size - 1);
  using platform::automation::FromWindows1252;
  using platform::automation::IsAscii;
  return IsAscii(bytes) ? bytes : FromWindows1252(bytes);
}

ItemHandleScope::ItemHandleScope(const std::string& item) {
  // After a failure that was reported and handled the handle is 0, which the freeing in the
  // destructor passes over.
  DdeCreateStringHandles({item}, std::span(&handle_, 1));
}

ItemHandleScope::~ItemHandleScope() {
  // Reported by the DDE error handler on its way here.
  RunCleanUp(CleanUpError::IntoErr, [this] { DdeFreeStringHandles(std::array{handle_}); });
}

}  // namespace detail

void DdeCreateStringHandles(std::initializer_list<std::string_view> texts,
                            std::span<std::uint32_t> handles) {
  ProcScope scope(kDdeModule, "DdeCreateStringHandles", {}, ScopeLines::None, DdeLogChannel());
  try {
    std::size_t i = 0;
    for (const auto& text : texts) {
      // A short ASCII text goes as it is, with its terminating NUL added on the stack.
      char buffer[256];
      std::string ansi;
      const char* psz = buffer;
      // A string_view need not end in a NUL, so even plain ASCII is copied. The strict comparison
      // keeps a byte free for it: 255 characters fit the buffer, 256 take the other branch.
      if (text.size() < sizeof buffer && platform::automation::IsAscii(text)) {
        std::memcpy(buffer, text.data(), text.size());
        buffer[text.size()] = '\0';
      } else {
        ansi = platform::automation::ToWindows1252(text);
        psz = ansi.c_str();
      }
      handles[i++] = ddeml::DdeCreateStringHandleA(Dde().lInstID, psz, ddeml::CP_WINANSI);
    }
  } catch (...) {
    std::fill(handles.begin(), handles.end(), 0);
    scope.ReportError();
  }
}

void DdeFreeStringHandles(std::span<const std::uint32_t> handles) {
  ProcScope scope(kDdeModule, "DdeFreeStringHandles", {}, ScopeLines::None, DdeLogChannel());
  try {
    for (auto handle : handles) {
      // Handles of 0 are allowed, so callers can pass a pair or an entry without testing it.
      if (handle != 0) ddeml::DdeFreeStringHandle(Dde().lInstID, handle);
    }
  } catch (...) {
    scope.ReportError();
  }
}

std::int32_t DdeErrorIndex(std::uint32_t code) {
  // The range test keeps the result usable as an index into the message and ignore tables.
  // DMLERR_ADVACKTIMEOUT (16384) gives 1 and DMLERR_UNFOUND_QUEUE_ID (16401) gives 18, so 0 is
  // left to mean no known error.
  if (code >= static_cast<std::uint32_t>(DMLERR_ADVACKTIMEOUT) &&
      code <= static_cast<std::uint32_t>(DMLERR_UNFOUND_QUEUE_ID)) {
    return static_cast<std::int32_t>(code) - 16383;
  }
  return 0;
}

std::int32_t DdeWinApiErrorHandler(const std::string& sProcName, const std::string& service,
                                   const std::string& topic, const std::string& item,
                                   const std::string& data, std::int32_t hDDEConv,
                                   std::uint32_t instance) {
  ProcScope scope(kDdeModule, "DdeWinApiErrorHandler", {}, ScopeLines::None, DdeLogChannel());
  std::int32_t index = 0;
  try {
    auto& s = Dde();
    // Reading the code also resets it in DDEML, so it is fetched once, and a second call for the
    // same failure would find nothing. The library's instance is asked; the `instance` parameter
    // only appears in the text.
    const auto code = ddeml::DdeGetLastError(s.lInstID);
    index = DdeErrorIndex(code);
    if (index == 0) return 0;
    const auto i = static_cast<std::size_t>(index);
    std::string message = s.errMsgStrings[i];
    // Without a text of its own, code 16394 is shown as "DML_ERROR 16394 [DDE_ErrString 11]".
    if (message.empty()) {
      message =
          "DML_ERROR " + std::to_string(code) + " [DDE_ErrString " + std::to_string(index) + "]";
    }
    // Raising takes the place of logging here, and an ignored error is never raised. The throw
    // goes through the catch below, like any other error of this procedure.
    if (s.errRaiseOnDdeError && !s.ignoreError[i]) {
      throw platform::automation::RuntimeError(static_cast<std::int32_t>(code), "DDE", message);
    }
    // An ignored error is still logged while DdeLogAnyMsg is switched on. Otherwise it ends here,
    // before the longer text is built, but the caller gets its index all the same.
    if (s.ignoreError[i] && (s.logMode & DdeLogAnyMsg) == 0) return index;
    const std::string handle = "\r\nhDDEConv=" + std::to_string(hDDEConv);
    // The procedure name chooses which values are added, by exact spelling including case. A name
    // not listed here is logged with the bare message, so a new or renamed caller needs its own
    // branch to show its values.
    if (sProcName == "Dde_Initialize" || sProcName == "Dde_Uninitialize") {
      message += "\r\nlInstID=" + std::to_string(instance);
    } else if (sProcName == "DDE_Initiate") {
      message += "\r\nDDEService = " + service + "\r\nDDETopic = " + topic + handle;
    } else if (sProcName == "Dde_Disconnect") {
      message += handle;
    } else if (sProcName == "DDE_Execute" || sProcName == "DDE_Request") {
      message += "\r\nDDEItem = " + item + handle;
    } else if (sProcName == "DDE_Poke") {
      message += "\r\nDDEItem = " + item + "\r\nDDEretData = " + data + handle;
    }
    DDE_LogMsg(DdeLogErrMsg, sProcName + ": " + message, kDdeModule, "DdeWinApiErrorHandler");
    return index;
  } catch (...) {
    scope.ReportError();
    // Handled by a listener: the failure still counts, so its index is the result.
    return index;
  }
}

}  // namespace nrvsw
