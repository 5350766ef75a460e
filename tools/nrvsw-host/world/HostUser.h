#pragma once
// The user of a host run: answers message boxes (and Norvane's dialogs, which go the same road),
// forms, input boxes and file dialogs one line at a time, from an answers file or, with `ask`, from
// the terminal after showing each. A box takes a button word (OK, Cancel, Abort, Retry, Ignore,
// Yes, No; any case) or its number; a form an action line of the forms kit. When the lines run
// out a notice says so and everything takes its default from then on, as in a run with nobody at
// the machine. Without lines nobody answers at all.
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

namespace nrvhost {

class HostUser {
 public:
  // `in` null: nobody answers. `ask`: each box and form is shown on `out` before its line is read.
  HostUser(std::istream* in, std::ostream& out, bool ask);
  ~HostUser();
  HostUser(const HostUser&) = delete;
  HostUser& operator=(const HostUser&) = delete;

 private:
  // The next line; none once the lines are used up (the notice is given once).
  std::optional<std::string> NextLine();
  std::int32_t AnswerBox(std::int32_t style);

  std::istream* in_;
  std::ostream& out_;
  bool ask_;
  bool usedUp_ = false;
};

// The name of a box's answer ("Cancel"), or its number when it has none.
std::string AnswerName(std::int32_t answer);

}  // namespace nrvhost
