// The host's own input, as a person writes it: each line of the input read as a script line, as an
// argument of a command line and as an answer of an answers file. A script line or a command line
// is a command or an error that says why, never both; the words of a line, quoted again, read the
// same; a message box is answered with one of its buttons.
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/FuzzInput.h"
#include "host/CommandLine.h"
#include "platform/ui/FileNameDialog.h"
#include "platform/ui/FormActions.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/MessageBox.h"
#include "world/HostUser.h"

namespace ui = platform::ui;

namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// A parse gives a result or an error, never both and never neither.
template <typename Result>
void ExpectResultOrError(const Result& result, const std::string& error, const std::string& input) {
  if (result.has_value() == error.empty()) return;
  nrvfuzz::Broken(result ? "a command with an error: " + error : "no command and no error", input);
}

// A script line as a script runs it; its words, quoted again, read the same.
void ReadScriptLine(const std::string& line) {
  const std::vector<std::string> words = nrvhost::ScriptWords(line);
  std::string quoted;
  bool quotable = true;
  for (const std::string& word : words) {
    quotable = quotable && word.find('"') == std::string::npos;
    quoted += (quoted.empty() ? "\"" : " \"") + word + "\"";
  }
  if (quotable && nrvhost::ScriptWords(quoted) != words)
    nrvfuzz::Lost("the words of a script line", line, quoted);
  std::string error;
  const auto command = nrvhost::ParseScriptLine(line, error);
  if (command && !error.empty()) nrvfuzz::Broken("a command with an error: " + error, line);
}

// Message boxes of every button set and default button, input boxes and file dialogs, answered by
// the lines in turn until they run out.
void AnswerBoxes(const std::string& text, std::size_t lineCount) {
  std::istringstream answers(text);
  std::ostringstream shown;
  nrvhost::ShownReport report;
  nrvhost::HostUser user(&answers, shown, false, &report);
  for (std::size_t i = 0; i <= lineCount; ++i) {
    switch (i % 4) {
      case 0:
      case 1: {
        const std::int32_t style = static_cast<std::int32_t>(i / 4 % 6) | (i % 2 == 0 ? 0 : 0x100);
        const std::int32_t answer = ui::ShowMessageBox("text", "caption", style);
        const auto buttons = ui::ButtonsOf(style);
        if (std::find(buttons.begin(), buttons.end(), answer) == buttons.end())
          nrvfuzz::Broken("a message box answered with no button of its own", text);
        break;
      }
      case 2: ui::ShowInputBox("prompt", "title", "default"); break;
      default: ui::ShowSaveFileNameDialog("title", "name.sldprt", "Part (*.sldprt)|*.sldprt");
    }
  }
  ui::ClearShownMessageBoxes();
  ui::ClearShownInputBoxes();
  ui::ClearShownFileNameDialogs();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(nrvfuzz::Bytes(data, size));
  const std::vector<std::string> lines = Lines(text);
  for (const std::string& line : lines) {
    ReadScriptLine(line);
    ui::ActionWords(line);
    ui::FileOfAnswer(line);
  }
  std::string error;
  const auto options = nrvhost::ParseCommandLine(lines, "workspace", error);
  ExpectResultOrError(options, error, text);
  AnswerBoxes(text, lines.size());
  return 0;
}
