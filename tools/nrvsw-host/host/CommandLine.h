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
  std::string name;               // menus, pick, call, norvane, records, field, props, save,
                                  // script, log, logs, files, sw
  std::vector<std::string> args;  // records and pick: one argument, the words joined; field: the
                                  // key, the name and the value's words joined; save: the file,
                                  // then --copy or --check when given
};

struct HostOptions {
  std::filesystem::path workspace;
  std::optional<std::filesystem::path> answers;
  bool ask = false;
  bool log = false;
  bool keep = false;
  bool fromNorvane = false;
  bool help = false;
  std::optional<HostCommand> command;  // none: the main job
};

inline constexpr const char* kUsage =
    "usage: nrvsw-host [OPTION ...] [COMMAND [ARG ...]]  (nrvsw-host --help lists them)";

// The help: what the host does, one line per option and command, the exit codes.
std::string HelpText();

// The options of the arguments (after the program name); `error` says what is wrong otherwise.
std::optional<HostOptions> ParseCommandLine(const std::vector<std::string>& args,
                                            const std::filesystem::path& defaultWorkspace, std::string& error);
// A command of its words; `error` says what is wrong otherwise.
std::optional<HostCommand> ParseCommand(const std::vector<std::string>& words, std::string& error);
// A script line's words: split at blanks, "double quotes" keep blanks in a word.
std::vector<std::string> ScriptWords(const std::string& line);
// The command of a script line; none for a line without words or a comment ("#" first), and none
// with `error` saying what is wrong otherwise (a script cannot run a script).
std::optional<HostCommand> ParseScriptLine(const std::string& line, std::string& error);

}  // namespace nrvhost
