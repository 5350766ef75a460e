#pragma once
// The words a user acts on a form with, one action a line (Form::Act reads them):
//   click X              click the control X ("CmdOK", "OptRebuild(2)"); an option is chosen,
//                        a check box toggled, a button pressed
//   dblclick X           double-click X
//   enter | esc          press Enter (the default button) or Esc (the cancel button)
//   type X text...       set the text of text or combo box X (one Change)
//   focus X              move the focus to X
//   select X n           select entry n (0-based) of list or combo box X
//   check X n [0|1]      check (or clear) entry n of a check-box list; check X v for a check box
//   tab X n              choose tab n (0-based) of tabbed dialog X
//   press X key          press the button with that key of tab strip X
//   item X key           click the item with that key of list view X
//   column X n           click column n (1-based) of list view X
//   mouseup X b s x y    release mouse button b with shift s at the point x, y (twips) over X
//   close m              close the form by QueryUnload mode m (0 close box, 1 code, 2 Windows
//                        ending, 3 task manager, 4 owner)
//   wait ms              let that much time pass (timers fire)
// The file dialog a form opens reads one line of its own:  file <name>  or  cancel.
#include <optional>
#include <string>
#include <vector>

namespace platform::ui {

// The line's words: split at blanks; "type" keeps everything after its control as one text.
std::vector<std::string> ActionWords(const std::string& line);
// The name of a file dialog's answer "file <name>"; nothing for any other line.
std::optional<std::string> FileOfAnswer(const std::string& line);

}  // namespace platform::ui
