#pragma once
// The user of a host run: answers message boxes (and Norvane's dialogs, which go the same road),
// forms, input boxes and file dialogs one line at a time, from an answers file or, with `ask`, from
// the terminal after showing each:
//   message box (and Norvane's selection)  a button of that box (OK, Cancel, Abort, Retry, Ignore,
//                 Yes, No; any case) or its number; a word that is no button of the box is refused
//                 and the box takes its default; an empty line takes the default
//   input box (and Norvane's record dialogs)  the line is the text typed, then OK; the line
//                 <Cancel> cancels (an empty text reads as a cancel too, as the runtime's box gives
//                 it)
//   file dialog   "file NAME" or "cancel"
//   form          an action line of the forms kit (platform/ui/FormActions.h), one per line
// When the lines run out a notice says so, after what was shown before, and everything takes its
// default from then on, as in a run with nobody at the machine. Without lines nobody answers at
// all.
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

#include "world/ShownReport.h"

namespace nrvhost {

class HostUser {
 public:
  // `in` null: nobody answers. `ask`: each box and form is shown on `out` before its line is read.
  // `report` (when given) prints what was shown before a remark of the user's goes out.
  HostUser(std::istream* in, std::ostream& out, bool ask, ShownReport* report = nullptr);
  ~HostUser();
  HostUser(const HostUser&) = delete;
  HostUser& operator=(const HostUser&) = delete;

 private:
  // The next line; none once the lines are used up (the notice is given once).
  std::optional<std::string> NextLine();
  std::int32_t AnswerBox(std::int32_t style);
  // A remark of the user's, after what was shown before it.
  void Remark(const std::string& text);

  std::istream* in_;
  std::ostream& out_;
  bool ask_;
  ShownReport* report_;
  bool usedUp_ = false;
};

// The name of a box's answer ("Cancel"), or its number when it has none.
std::string AnswerName(std::int32_t answer);

// The line that cancels an input box.
inline constexpr const char* kCancelInputLine = "<Cancel>";

}  // namespace nrvhost
