#include "host/CommandLine.h"

#include "world/SwUserOperations.h"

namespace nrvhost {

namespace {

std::string Joined(std::vector<std::string>::const_iterator from, std::vector<std::string>::const_iterator to) {
  std::string text;
  for (auto it = from; it != to; ++it) text += (text.empty() ? "" : " ") + *it;
  return text;
}

}  // namespace

std::optional<HostCommand> ParseCommand(const std::vector<std::string>& words, std::string& error) {
  if (words.empty()) {
    error = "no command";
    return std::nullopt;
  }
  HostCommand command{words[0], {}};
  const std::size_t extra = words.size() - 1;
  if (command.name == "menus") {
    if (extra == 0) return command;
    const std::string& which = words[1];
    if (extra == 1 && (which == "all" || (which.size() == 1 && which[0] >= '0' && which[0] <= '3'))) {
      command.args.push_back(which);
      return command;
    }
    error = "menus takes a document type 0 to 3 or all";
  } else if (command.name == "pick") {
    if (extra > 0) {
      command.args.push_back(Joined(words.begin() + 1, words.end()));
      return command;
    }
    error = "pick needs an address";
  } else if (command.name == "log" || command.name == "logs") {
    if (extra == 0) return command;
    error = command.name + " takes no arguments";
  } else if (command.name == "call") {
    if (extra >= 1) {
      command.args.assign(words.begin() + 1, words.end());
      return command;
    }
    error = "call needs a function name";
  } else if (command.name == "norvane") {
    if (extra >= 2) {
      command.args.assign(words.begin() + 1, words.end());
      return command;
    }
    error = "norvane needs a ProgID and a function name";
  } else if (command.name == "records") {
    if (extra > 0) command.args.push_back(Joined(words.begin() + 1, words.end()));
    return command;
  } else if (command.name == "field") {
    if (extra >= 3) {
      command.args = {words[1], words[2], Joined(words.begin() + 3, words.end())};
      return command;
    }
    error = "field needs a record key, a field name and a value";
  } else if (command.name == "script" || command.name == "files" || command.name == "props") {
    if (extra == 1) {
      command.args.push_back(words[1]);
      return command;
    }
    error = command.name == "files" ? "files needs one folder" : command.name + " needs one file";
  } else if (command.name == "save") {
    if (extra >= 1 && extra <= 2) {
      command.args.assign(words.begin() + 1, words.end());
      if (extra == 1 || words[2] == "--copy" || words[2] == "--check") return command;
    }
    error = "save needs a file and then --copy or --check at most";
  } else if (command.name == "sw") {
    command.args.assign(words.begin() + 1, words.end());
    error = SwOperationError(command.args);
    if (error.empty()) return command;
  } else {
    error = "unknown command: " + command.name;
  }
  return std::nullopt;
}

std::optional<HostOptions> ParseCommandLine(const std::vector<std::string>& args,
                                            const std::filesystem::path& defaultWorkspace, std::string& error) {
  HostOptions options;
  options.workspace = defaultWorkspace;
  std::size_t at = 0;
  auto value = [&](const std::string& option) -> std::optional<std::string> {
    if (at + 1 < args.size()) return args[++at];
    error = option + " needs a value";
    return std::nullopt;
  };
  for (; at < args.size() && args[at].rfind("--", 0) == 0; ++at) {
    const std::string& option = args[at];
    if (option == "--workspace") {
      const auto dir = value(option);
      if (!dir) return std::nullopt;
      options.workspace = *dir;
    } else if (option == "--answers") {
      const auto file = value(option);
      if (!file) return std::nullopt;
      options.answers = *file;
    } else if (option == "--ask") {
      options.ask = true;
    } else if (option == "--log") {
      options.log = true;
    } else if (option == "--keep") {
      options.keep = true;
    } else if (option == "--from-norvane") {
      options.fromNorvane = true;
    } else if (option == "--help") {
      options.help = true;
    } else {
      error = "unknown option: " + option;
      return std::nullopt;
    }
  }
  if (options.ask && options.answers) {
    error = "--answers and --ask exclude each other";
    return std::nullopt;
  }
  if (at < args.size()) {
    options.command = ParseCommand({args.begin() + static_cast<std::ptrdiff_t>(at), args.end()}, error);
    if (!options.command) return std::nullopt;
  }
  return options;
}

std::string HelpText() {
  std::string text =
      "usage: nrvsw-host [OPTION ...] [COMMAND [ARG ...]]\n"
      "Runs the simulated Norvane and SolidWorks with the built NrvSWAddIn on a fresh copy of a\n"
      "workspace (the bundled example by default). Without a command it runs the main job: the\n"
      "example assembly C:\\Work\\Example\\Lift.sldasm saved into Norvane. Paths inside the\n"
      "simulated machine are Windows paths. docs/nrvsw-host.md tells each command in full.\n"
      "\n"
      "options:\n"
      "  --workspace DIR        the workspace to run a copy of (default: examples/workspace)\n"
      "  --answers FILE         answer the boxes, dialogs and forms from FILE, one line each\n"
      "  --ask                  answer them at the terminal\n"
      "  --log                  print the log at the end (--from-norvane: the three logs)\n"
      "  --keep                 keep the run folder and name it\n"
      "  --from-norvane         start Norvane alone; NrvSldWorks starts SolidWorks when needed\n"
      "  --help                 this text\n"
      "\n"
      "commands (in a script one a line, # starts a comment, \"quotes\" keep blanks):\n"
      "  menus [TYPE|all]       the add-in's menus, pop-up rows and toolbars (TYPE 0 to 3)\n"
      "  pick ADDRESS           picks a row or button by the address that menus shows\n"
      "  call NAME [ARG ...]    runs a function of the add-in; its answer and what changed\n"
      "  norvane PROGID FUNCTION [ARG ...]  Norvane's client runs a function of a class\n"
      "  records [CONDITION]    Norvane's records, all or those a where clause selects\n"
      "  field KEY NAME VALUE   changes a field of a Norvane record\n"
      "  props FILE             a document's summary fields and custom properties\n"
      "  save FILE [--copy | --check]  saves a document into Norvane as its menu does\n"
      "  script FILE            runs the commands of a file\n"
      "  log                    the add-in's log so far\n"
      "  logs                   the three logs so far (NrvSldWorks', the add-in's, the manager's)\n"
      "  files FOLDER           the files of a folder of the simulated disk, with their texts\n"
      "  sw OPERATION [ARG ...] what a user does in SolidWorks:\n";
  for (const std::string& form : SwOperationForms()) text += "    sw " + form + "\n";
  text +=
      "\n"
      "exit codes: 0 done, 1 a call or command failed, 2 bad command line, 3 bad workspace\n"
      "(one line naming the file, the line and the fault), 4 the add-in did not load or connect\n";
  return text;
}

std::vector<std::string> ScriptWords(const std::string& line) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false;
  bool quoted = false;
  for (const char c : line) {
    if (c == '"') {
      quoted = !quoted;
      inWord = true;
    } else if ((c == ' ' || c == '\t') && !quoted) {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (inWord) words.push_back(word);
  return words;
}

std::optional<HostCommand> ParseScriptLine(const std::string& line, std::string& error) {
  const auto words = ScriptWords(line);
  if (words.empty() || words[0].starts_with('#')) return std::nullopt;
  auto command = ParseCommand(words, error);
  if (command && command->name == "script") {
    error = "a script cannot run a script";
    return std::nullopt;
  }
  return command;
}

}  // namespace nrvhost
