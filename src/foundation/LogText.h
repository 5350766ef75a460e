#pragma once
// A log line's message, made only once a log has admitted the line: a plain text, or a procedure's
// "name=value" lines. Making the lines converts values to text, which can fail (an object without
// a text form); the log that makes them reports that as a failed line, never as a failed procedure.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/automation/Variant.h"

namespace nrvsw {

using NameValue = std::pair<std::string, platform::automation::Variant>;
using NameValues = std::vector<NameValue>;

// How the lines show text values: in double quotes, or as they stand.
enum class ValueQuotes : std::uint8_t { Quoted, Bare };

class LogText {
 public:
  // A text of the caller's is read where it stands: a line the log rejects copies nothing.
  LogText(const char* text) : view_(text) {}         // NOLINT: a plain text is a log text
  LogText(const std::string& text) : view_(text) {}  // NOLINT
  LogText(std::string&& text) : text_(std::move(text)), owned_(true) {}  // NOLINT
  // The pairs are read when the text is made: they must outlive this object.
  LogText(const NameValues& pairs, ValueQuotes quotes) : pairs_(&pairs), quotes_(quotes) {}

  // The message: the plain text, or the pairs as "name=value" lines joined by CR LF.
  std::string Make() const;

 private:
  std::string text_;
  std::string_view view_;
  bool owned_ = false;
  const NameValues* pairs_ = nullptr;
  ValueQuotes quotes_ = ValueQuotes::Quoted;
};

// "name=value" lines joined by CR LF.
std::string NameValueLines(const NameValues& pairs, ValueQuotes quotes = ValueQuotes::Quoted);

}  // namespace nrvsw
