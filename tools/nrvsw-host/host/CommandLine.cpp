/*
 * Turns the program's arguments and the lines of a script into checked HostCommand values, and
 * writes the help texts. Both ways in meet in ParseCommand, which looks the name up in kCommands
 * and leaves the argument rules to ParseKnownCommand, so a command obeys the same rules wherever
 * it is typed. CommandRunError then adds the one rule that depends on how the run starts. Faults
 * come back as text in `error` beside an empty optional; nothing here prints or runs a command.
 * The run code reads `args` by index without checking, so the counts enforced here are what it
 * relies on.
 */
#include "host/CommandLine.h"

#include <fstream>

#include "host/HostVersion.h"
#include "world/SwUserOperations.h"

namespace nrvhost {

namespace {

// A command as the help shows it.
struct CommandForm {
  const char* name;
  const char* usage;
  const char* summary;
};

// The one table behind name lookup and both help texts. A new entry also needs a branch in
// ParseKnownCommand and one in HostCommands::RunOwn, since the entry alone only makes the name
// known.
constexpr CommandForm kCommands[] = {
    {"menus", "menus [TYPE|all]", "the add-in's menus, pop-up rows and toolbars (TYPE 0 to 3)"},
    {"pick", "pick ADDRESS", "picks a row or button by the address that menus shows"},
    {"call", "call NAME [ARG ...]", "runs a function of the add-in; its answer and what changed"},
    {"norvane", "norvane PROGID FUNCTION [ARG ...]",
     "Norvane's client runs a function of a class (--from-norvane)"},
    {"records", "records [CONDITION]", "Norvane's records, all or those a where clause selects"},
    {"field", "field KEY NAME VALUE", "changes a field of a Norvane record"},
    {"props", "props FILE", "a document's summary fields and custom properties"},
    {"save", "save FILE [--copy | --check]", "saves a document into Norvane as its menu does"},
    {"script", "script FILE", "runs the commands of a file, checked whole first"},
    {"log", "log [all]",
     "this run's error and warning lines as a table; all: the whole log so far"},
    {"logs", "logs", "the three logs so far (NrvSldWorks', the add-in's, the manager's)"},
    {"files", "files FOLDER [--text]",
     "the files of a folder of the simulated disk with the texts of"},
    {"sw", "sw OPERATION [ARG ...]", "what a user does in SolidWorks:"},
};
// The rest of a summary that needs a second line.
constexpr const char* kFilesSummaryMore = "those that are no documents (--text: of all)";

// Compares the whole name, case included. The pointer leads into the constant table, so it stays
// valid; null means no such command.
const CommandForm* CommandFormOf(const std::string& name) {
  for (const auto& form : kCommands)
    if (name == form.name) return &form;
  return nullptr;
}

// A help line: the usage, then its summary from the 26th column (or after two blanks).
std::string HelpLine(const std::string& usage, const std::string& summary) {
  std::string line = "  " + usage;
  // "menus [TYPE|all]" makes 18 characters with its indent, so 7 blanks follow and the summary
  // starts in column 26. From 24 characters on the padding would shrink to one blank or less,
  // hence the fixed two.
  line += line.size() < 24 ? std::string(25 - line.size(), ' ') : "  ";
  return line + summary + "\n";
}

std::string CommandHelpLines(const CommandForm& form) {
  std::string text = HelpLine(form.usage, form.summary);
  // The usage of files fills 23 characters with its indent and gets 2 blanks, so 25 blanks put
  // this second line exactly under the first summary.
  if (std::string(form.name) == "files") text += std::string(25, ' ') + kFilesSummaryMore + "\n";
  if (std::string(form.name) == "sw")
    for (const std::string& operation : SwOperationForms()) text += "    sw " + operation + "\n";
  return text;
}

bool IsHelpWord(const std::string& word) { return word == "--help" || word == "-h"; }

// Puts one blank between words, so a value typed without quotes comes back as one text, though
// runs of blanks between its words shrink to one. An empty range gives an empty text.
std::string Joined(std::vector<std::string>::const_iterator from,
                   std::vector<std::string>::const_iterator to) {
  std::string text;
  for (auto it = from; it != to; ++it) text += (text.empty() ? "" : " ") + *it;
  return text;
}

// Expects at least one word, the first a name from kCommands. Each branch either returns the
// command or sets `error` and falls to the end. A table name without a branch would come back with
// no error, which ParseScriptLine's callers take for a blank line or a comment.
std::optional<HostCommand> ParseKnownCommand(const std::vector<std::string>& words,
                                             std::string& error) {
  HostCommand command{words[0], {}, words};
  // Counts the words after the name; it cannot wrap below zero because ParseCommand has refused an
  // empty list.
  const std::size_t extra = words.size() - 1;
  if (command.name == "menus") {
    if (extra == 0) return command;
    const std::string& which = words[1];
    // A type is exactly one digit, so 3 passes while 4 and 03 are refused.
    if (extra == 1 &&
        (which == "all" || (which.size() == 1 && which[0] >= '0' && which[0] <= '3'))) {
      command.args.push_back(which);
      return command;
    }
    error = "menus takes a document type 0 to 3 or all";
  } else if (command.name == "pick") {
    // An address with blanks needs no quotes: all words after the name become args[0].
    if (extra > 0) {
      command.args.push_back(Joined(words.begin() + 1, words.end()));
      return command;
    }
    error = "pick needs an address";
  } else if (command.name == "log") {
    if (extra == 0 || (extra == 1 && words[1] == "all")) {
      command.args.assign(words.begin() + 1, words.end());
      return command;
    }
    error = "log takes all or nothing";
  } else if (command.name == "logs") {
    if (extra == 0) return command;
    error = "logs takes no arguments";
  } else if (command.name == "call") {
    // HostCommands::Call reads the function name from args[0] unchecked; whatever follows it is
    // passed on as the function's arguments.
    if (extra >= 1) {
      command.args.assign(words.begin() + 1, words.end());
      return command;
    }
    error = "call needs a function name";
  } else if (command.name == "norvane") {
    // Only the word count is checked here. Whether the run can take the command at all is asked
    // later through CommandRunError.
    if (extra >= 2) {
      command.args.assign(words.begin() + 1, words.end());
      return command;
    }
    error = "norvane needs a ProgID and a function name";
  } else if (command.name == "records") {
    // No count is wrong here: without words `args` stays empty, which RunOwn turns into an empty
    // condition.
    if (extra > 0) command.args.push_back(Joined(words.begin() + 1, words.end()));
    return command;
  } else if (command.name == "field") {
    // Leaves exactly three arguments whatever the number of words: "field 7 Title Lift table"
    // gives 7, Title and "Lift table". A quoted empty word in a script counts as the third and
    // sets an empty value.
    if (extra >= 3) {
      command.args = {words[1], words[2], Joined(words.begin() + 3, words.end())};
      return command;
    }
    error = "field needs a record key, a field name and a value";
  } else if (command.name == "files") {
    // RunOwn takes the mere presence of a second argument as --text, so no other word may get
    // through in that place.
    if (extra == 1 || (extra == 2 && words[2] == "--text")) {
      command.args.assign(words.begin() + 1, words.end());
      return command;
    }
    error = "files needs one folder and then --text at most";
  } else if (command.name == "script" || command.name == "props") {
    if (extra == 1) {
      command.args.push_back(words[1]);
      return command;
    }
    error = command.name + " needs one file";
  } else if (command.name == "save") {
    if (extra >= 1 && extra <= 2) {
      // `args` is filled before the mode is checked; with a wrong mode the command is dropped and
      // the error below is set. The check matters because SaveFunctionOf treats every second word
      // other than --copy as --check. words[2] is read only when there are two extra words.
      command.args.assign(words.begin() + 1, words.end());
      if (extra == 1 || words[2] == "--copy" || words[2] == "--check") return command;
    }
    error = "save needs a file and then --copy or --check at most";
  } else if (command.name == "sw") {
    // The operation's own rules live with the SolidWorks operations; an empty answer from them
    // accepts the words.
    command.args.assign(words.begin() + 1, words.end());
    error = SwOperationError(command.args);
    if (error.empty()) return command;
  }
  return std::nullopt;
}

}  // namespace

std::optional<HostCommand> ParseCommand(const std::vector<std::string>& words, std::string& error) {
  if (words.empty()) {
    error = "no command";
    return std::nullopt;
  }
  if (!CommandFormOf(words[0])) {
    error = "unknown command: " + words[0];
    return std::nullopt;
  }
  // ParseCommandLine answers COMMAND --help before it calls this, so the refusal meets script
  // lines. Without it "records --help" would run with --help as its condition.
  if (words.size() > 1 && IsHelpWord(words[1])) {
    error = words[0] + " " + words[1] + " shows the usage on the command line only";
    return std::nullopt;
  }
  return ParseKnownCommand(words, error);
}

// Options end at the first argument without a leading dash; everything from there on belongs to
// the command, so an option typed after the command name is not read as one of the host's.
std::optional<HostOptions> ParseCommandLine(const std::vector<std::string>& args,
                                            const std::filesystem::path& defaultWorkspace,
                                            std::string& error) {
  HostOptions options;
  options.workspace = defaultWorkspace;
  std::size_t at = 0;
  // Moves `at` onto the value, and the loop's own step then passes it: with --workspace at 0 the
  // value is args[1] and the loop goes on at 2. The next argument is taken whatever it looks like.
  auto value = [&](const std::string& option) -> std::optional<std::string> {
    if (at + 1 < args.size()) return args[++at];
    error = option + " needs a value";
    return std::nullopt;
  };
  for (; at < args.size() && args[at].starts_with('-'); ++at) {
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
    } else if (option == "--log=errors") {
      options.logErrors = true;
    } else if (option == "--keep") {
      options.keep = true;
    } else if (option == "--from-norvane") {
      options.fromNorvane = true;
    } else if (option == "--quiet") {
      options.quiet = true;
    } else if (IsHelpWord(option)) {
      // Parsing goes on after a help option, so a fault later in the arguments still ends in an
      // error instead of the help.
      options.help = true;
    } else if (option == "--version") {
      options.version = true;
    } else {
      error = "unknown option: " + option;
      return std::nullopt;
    }
  }
  if (options.ask && options.answers) {
    error = "--answers and --ask exclude each other";
    return std::nullopt;
  }
  if (options.log && options.logErrors) {
    error = "--log and --log=errors exclude each other";
    return std::nullopt;
  }
  if (at < args.size()) {
    const std::vector<std::string> words(args.begin() + static_cast<std::ptrdiff_t>(at),
                                         args.end());
    // Only a lone help counts; "help menus" goes on to ParseCommand and is refused as an unknown
    // command.
    if (args[at] == "help" && words.size() == 1) {
      options.help = true;
      return options;
    }
    // Has to come before ParseCommand, which refuses a help word after the name. An unknown name
    // falls through to get its own error there.
    if (words.size() > 1 && IsHelpWord(words[1]) && CommandFormOf(words[0])) {
      options.helpOf = words[0];
      return options;
    }
    options.command = ParseCommand(words, error);
    if (!options.command) return std::nullopt;
    // For a script this looks at the script command alone; the lines inside are checked by
    // ReadScript with the same function.
    if (std::string fault = CommandRunError(*options.command, options.fromNorvane);
        !fault.empty()) {
      error = std::move(fault);
      return std::nullopt;
    }
  }
  return options;
}

// Shared by ParseCommandLine and ReadScript, so a norvane command is refused before the run starts
// whether it is typed or stands in a script.
std::string CommandRunError(const HostCommand& command, bool fromNorvane) {
  if (command.name == "norvane" && !fromNorvane)
    return "norvane needs --from-norvane: Norvane's classes run in NrvSldWorks, which only the "
           "start "
           "from Norvane's side provides";
  return {};
}

// The commands come from kCommands, but options and exit codes are written out by hand and have to
// be kept in step with ParseCommandLine and the codes RunHost returns.
std::string HelpText() {
  std::string text =
      "usage: nrvsw-host [OPTION ...] [COMMAND [ARG ...]]\n"
      "Runs the simulated Norvane and SolidWorks with the built NrvSWAddIn on a fresh copy of a\n"
      "workspace (the bundled example by default). Without a command it runs the main job: the\n"
      "example assembly C:\\Work\\Example\\Lift.sldasm saved into Norvane. Paths inside the\n"
      "simulated machine are Windows paths. docs/nrvsw-host.md tells each command in full.\n"
      "Results go to the output; errors, warnings and progress to the error output.\n"
      "\n"
      "options:\n";
  text +=
      HelpLine("--workspace DIR", "the workspace to run a copy of (default: examples/workspace)");
  text +=
      HelpLine("--answers FILE", "answer the boxes, dialogs and forms from FILE, one line each");
  text += HelpLine("--ask", "answer them at the terminal");
  text += HelpLine("--log", "print the log at the end (--from-norvane: the three logs)");
  text +=
      HelpLine("--log=errors", "print the log's error and warning lines at the end, as log does");
  text += HelpLine("--keep", "keep the run folder and name it");
  text +=
      HelpLine("--from-norvane", "start Norvane alone; NrvSldWorks starts SolidWorks when needed");
  text += HelpLine("--quiet", "only the results: no progress lines, no echoed commands");
  text += HelpLine("--version", "the libraries' version and commit");
  text += HelpLine("-h, --help, help", "this text; COMMAND --help: that command's usage");
  text +=
      "\ncommands (in a script one a line, # starts a comment, \"quotes\" keep blanks, \"\" is "
      "empty):\n";
  for (const auto& form : kCommands) text += CommandHelpLines(form);
  text +=
      "\n"
      "exit codes: 0 done; 1 a failure: a call answered a failure value, a box showed the "
      "critical\n"
      "or exclamation icon, a command or a script line failed; 2 bad command line or script "
      "(nothing\n"
      "runs); 3 bad workspace (one line naming the file, the line and the fault); 4 the add-in "
      "did\n"
      "not load or connect\n";
  return text;
}

// Gives an empty text for an unknown name. The summary has a line of its own here, so the rest of
// the files summary joins it after one blank instead of being aligned to a column.
std::string CommandHelpText(const std::string& name) {
  const CommandForm* form = CommandFormOf(name);
  if (!form) return {};
  std::string text =
      std::string("usage: nrvsw-host [OPTION ...] ") + form->usage + "\n  " + form->summary;
  if (name == "files") text += std::string(" ") + kFilesSummaryMore;
  text += "\n";
  if (name == "sw")
    for (const std::string& operation : SwOperationForms()) text += "    sw " + operation + "\n";
  return text;
}

std::string VersionText() {
  return std::string("nrvsw-host with NrvSWAddIn and NrvSldWorks ") + kLibrariesVersion +
         ", commit " + kBuiltCommit + "\n";
}

std::vector<std::string> ScriptWords(const std::string& line) {
  std::vector<std::string> words;
  std::string word;
  // Tells an empty quoted word from no word at all: "" sets it without adding a character, so an
  // empty word is still stored.
  bool inWord = false;
  bool quoted = false;
  for (const char c : line) {
    if (c == '"') {
      // A quote only switches the mode and is not kept, and it may stand inside a word: a"b c"d
      // becomes the single word ab cd.
      quoted = !quoted;
      inWord = true;
    } else if ((c == ' ' || c == '\t') && !quoted) {
      // After the first blank inWord is false, so further blanks add no empty words.
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  // The last word has no blank behind it to store it.
  if (inWord) words.push_back(word);
  return words;
}

// An empty result means either nothing to run or a fault, and only `error` tells them apart, so
// the caller must pass it in empty.
std::optional<HostCommand> ParseScriptLine(const std::string& line, std::string& error) {
  const auto words = ScriptWords(line);
  if (words.empty() || words[0].starts_with('#')) return std::nullopt;
  auto command = ParseCommand(words, error);
  // Refused because HostCommands::Script runs each line through Run, where a script naming itself
  // would never end.
  if (command && command->name == "script") {
    error = "a script cannot run a script";
    return std::nullopt;
  }
  return command;
}

std::string ScriptLineOf(const HostCommand& command) {
  std::vector<std::string> words = command.words;
  // Commands built in code, such as kMainJob, carry no words; their line is made from the name and
  // the arguments.
  if (words.empty()) {
    words.push_back(command.name);
    words.insert(words.end(), command.args.begin(), command.args.end());
  }
  std::string line;
  for (const auto& word : words) {
    // An empty word without quotes would vanish when the line is read again, and one with blanks
    // would split.
    const bool quote = word.empty() || word.find_first_of(" \t") != std::string::npos;
    line += (line.empty() ? "" : " ") + (quote ? '"' + word + '"' : word);
  }
  return line;
}

// Goes on after a bad line so that all faults are told at once. `commands` may therefore be filled
// beside faults, and callers must look at the faults before running anything.
Script ReadScript(const std::string& file, bool fromNorvane) {
  Script script;
  std::ifstream in(file);
  if (!in) {
    script.faults.push_back("cannot read the script " + file);
    return script;
  }
  std::string line;
  // Blank and comment lines count too, so the number matches what an editor shows. `error` is new
  // for each line, as ParseScriptLine needs.
  for (int number = 1; std::getline(in, line); ++number) {
    // std::getline removes only the line feed. A carriage return left from a Windows line end
    // would stick to the last word, and "log all" would be refused.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string error;
    auto command = ParseScriptLine(line, error);
    if (command) error = CommandRunError(*command, fromNorvane);
    if (!error.empty())
      script.faults.push_back(file + " line " + std::to_string(number) + ": " + error);
    else if (command)
      script.commands.push_back(std::move(*command));
  }
  return script;
}

}  // namespace nrvhost
