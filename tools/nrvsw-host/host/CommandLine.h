#pragma once
// The host's command line: options, then one command (HelpText() lists them all; docs/nrvsw-host.md
// tells each in full). --from-norvane starts Norvane only, with SolidWorks installed but not
// running: NrvSldWorks, which Norvane runs through its classes, finds or starts SolidWorks and
// hands Norvane over to the add-in (host/NorvaneStart.h).
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace nrvhost {

struct HostCommand {
  std::string name;                // menus, pick, call, norvane, records, field, props, save,
                                   // script, log, logs, files, sw
  std::vector<std::string> args;   // records and pick: one argument, the words joined; field: the
                                   // key, the name and the value's words joined; save: the file,
                                   // then --copy or --check when given
  std::vector<std::string> words;  // as given, the name first; what the run echoes
};

struct HostOptions {
  std::filesystem::path workspace;
  std::optional<std::filesystem::path> answers;
  bool ask = false;
  bool log = false;        // the log printed at the end
  bool logErrors = false;  // --log=errors: its error and warning lines as a table instead
  bool keep = false;
  bool fromNorvane = false;
  bool quiet = false;  // only the results: no progress lines, no echoed commands
  bool help = false;
  bool version = false;
  std::optional<std::string> helpOf;   // COMMAND --help: that command's usage
  std::optional<HostCommand> command;  // none: the main job
};

inline constexpr const char* kUsage =
    "usage: nrvsw-host [OPTION ...] [COMMAND [ARG ...]]  (nrvsw-host --help lists them)";

// The help: what the host does, one line per option and command, the exit codes.
std::string HelpText();
// The usage of one command and what it does (`name` is a command's name).
std::string CommandHelpText(const std::string& name);
// The libraries' version and the commit they were built from.
std::string VersionText();

// The options of the arguments (after the program name); `error` says what is wrong otherwise.
std::optional<HostOptions> ParseCommandLine(const std::vector<std::string>& args,
                                            const std::filesystem::path& defaultWorkspace,
                                            std::string& error);
// A command of its words; `error` says what is wrong otherwise.
std::optional<HostCommand> ParseCommand(const std::vector<std::string>& words, std::string& error);
// A script line's words: split at blanks, "double quotes" keep blanks in a word.
std::vector<std::string> ScriptWords(const std::string& line);
// The command of a script line; none for a line without words or a comment ("#" first), and none
// with `error` saying what is wrong otherwise (a script cannot run a script).
std::optional<HostCommand> ParseScriptLine(const std::string& line, std::string& error);
// The command's words as a script line reads them back: an empty word or one with blanks in
// double quotes.
std::string ScriptLineOf(const HostCommand& command);

// A script read whole: its commands, or the faults of its lines ("FILE line N: ...", one each).
struct Script {
  std::vector<HostCommand> commands;
  std::vector<std::string> faults;
};
// Reads the script `file`; a file that cannot be read is one fault. `fromNorvane`: the run starts
// from Norvane's side, where `norvane` lines can run.
Script ReadScript(const std::string& file, bool fromNorvane);
// Why the command cannot run in a run started so; empty when it can.
std::string CommandRunError(const HostCommand& command, bool fromNorvane);

}  // namespace nrvhost
