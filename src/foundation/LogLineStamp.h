#pragma once
// The date and time at the head of a log line: "dd.mm.yyyy hh:mm:ss" and, in the log modes that
// show them, the milliseconds after the locale's decimal sign, as GetTime(True, True) gives them.
// The clock is read once per line; the text of the second is rendered once per second.
#include <string>

namespace nrvsw::detail {

void AppendLogStamp(std::string& line, bool withMilliseconds);

}  // namespace nrvsw::detail
