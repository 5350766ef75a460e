#include "foundation/LogText.h"

#include "foundation/mdlAppLogHandler.h"

namespace nrvsw {

std::string NameValueLines(const NameValues& pairs, ValueQuotes quotes) {
  std::string text;
  for (const auto& [name, value] : pairs) {
    // The break goes before a line, not after it, so the text does not end in CR LF.
    if (!text.empty()) text += "\r\n";
    text += RenderNameValue(name, value, quotes);
  }
  return text;
}

std::string LogText::Make() const {
  if (pairs_) return NameValueLines(*pairs_, quotes_);
  // The flag decides, not the content: a moved-in text that is empty still counts as owned.
  return owned_ ? text_ : std::string(view_);
}

}  // namespace nrvsw
