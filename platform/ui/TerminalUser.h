#pragma once
// The person at a terminal as the user of the machine's forms and boxes: each form's snapshot is
// printed and one action a line is read in the words of FormActions.h; a message box is answered
// by the word of its button ("ok", "cancel", "yes", "no", "abort", "retry", "ignore"; an empty
// line takes the default button); an input box by a line of text; the save dialog by
// "file <name>" or "cancel". At the end of the input every form is closed by its close box and
// every box takes its default, as for a run without anyone at the machine. A window that code
// closes (a progress window) is printed and not asked.
#include <iosfwd>
#include <string>

namespace platform::ui {

class TerminalUser {
 public:
  TerminalUser(std::istream& in, std::ostream& out);
  ~TerminalUser();
  TerminalUser(const TerminalUser&) = delete;
  TerminalUser& operator=(const TerminalUser&) = delete;

 private:
  bool ReadLine(std::string& line);
  std::istream& in_;
  std::ostream& out_;
  std::string lastRead_;  // the last snapshot printed of a window that code closes
};

}  // namespace platform::ui
