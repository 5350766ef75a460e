// The stable text of a form that its user reads: the form's line, then each visible control in
// tab order, indented below its container, with what its kind shows below it.
#include <string>
#include <vector>

#include "platform/ui/Form.h"

namespace platform::ui {

namespace {
std::string Indent(const Control& control) {
  std::string indent = "  ";
  for (const Control* container = control.Container(); container;
       container = container->Container()) {
    indent += "  ";
  }
  return indent;
}
}  // namespace

std::string Form::Snapshot() const {
  std::vector<std::string> lines;
  lines.push_back("form " + name_ + " \"" + caption_ + "\" " + std::to_string(width) + "x" +
                  std::to_string(height));
  for (const Control* control : ControlsInTabOrder()) {
    const std::string indent = Indent(*control);
    std::string line = indent + control->Kind() + " " + control->DisplayName();
    if (control->ShowsCaption()) line += " \"" + control->Caption() + "\"";
    control->SnapshotWords(line);
    if (!control->enabled) line += " disabled";
    if (control->HasFocus()) line += " focus";
    lines.push_back(std::move(line));
    control->SnapshotLines(lines, indent + "  ");
  }
  std::string text;
  for (const auto& line : lines) text += line + "\n";
  return text;
}

}  // namespace platform::ui
