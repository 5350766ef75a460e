#pragma once
// The host's command line:
//   nrvsw-host [--workspace DIR] [--answers FILE | --ask] [--log] [--keep] [--from-norvane]
//              [COMMAND ...]
// --from-norvane starts Norvane only, with SolidWorks installed but not running: NrvSldWorks,
// which Norvane runs through its classes, finds or starts SolidWorks and hands Norvane over to
// the add-in (host/NorvaneStart.h).
// and its commands, given there or one a line in a script:
//   menus [TYPE|all]      what SolidWorks shows of the add-in for a document type (0 to 3;
//                         the active document's by default) or for all four
//   pick ADDRESS          picks a menu row, pop-up row or toolbar button that SolidWorks shows
//   call NAME [ARG ...]   a function by name through the add-in's callback object
//   records [CONDITION]   Norvane's records (all, or those the where clause selects)
//   field KEY NAME VALUE  changes a field of a Norvane record (the value's words joined by blanks)
//   props FILE            a document's summary fields and custom properties (of the document and
//                         of each configuration): SolidWorks' open document, else the file
//   save FILE [--copy | --check]  saves a document and everything it references into Norvane, as
//                         the menu does (SAVEASTONORVANE): new records, or with --copy copies of
//                         known documents, or with --check only the check; then what it created
//   script FILE           the commands of a file, one a line
//   log                   the add-in's log so far
//   logs                  the three logs so far: NrvSldWorks', the add-in's, the add-in manager's
//   norvane PROGID FUNCTION [ARG ...]
//                         Norvane's client runs the function through IOXA_Call.Run of the class
//                         (for the add-in manager the add-in's ProgID goes before the function);
//                         then what was shown, the print jobs, the records and files that
//                         changed, Run's answer and Norvane's OxaCallReturn
//   files FOLDER          the files of a folder of the simulated disk, each with its text
//   sw OPERATION [ARG ...] what a user does in SolidWorks (open, new, activate, save, saveas,
//                         close, config, drop, component, prop, exit, hang;
//                         world/SwUserOperations.h),
//                         with the notifications it raised and what the add-in logged meanwhile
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
  std::optional<HostCommand> command;  // none: the main job
};

inline constexpr const char* kUsage =
    "usage: nrvsw-host [--workspace DIR] [--answers FILE | --ask] [--log] [--keep] [--from-norvane] "
    "[menus [TYPE|all] | pick ADDRESS | call NAME [ARG ...] | norvane PROGID FUNCTION [ARG ...] |"
    " records [CONDITION] | field KEY NAME VALUE | props FILE | save FILE [--copy | --check] |"
    " script FILE | log | logs | files FOLDER | sw OPERATION [ARG ...]]";

// The options of the arguments (after the program name); `error` says what is wrong otherwise.
std::optional<HostOptions> ParseCommandLine(const std::vector<std::string>& args,
                                            const std::filesystem::path& defaultWorkspace, std::string& error);
// A command of its words; `error` says what is wrong otherwise.
std::optional<HostCommand> ParseCommand(const std::vector<std::string>& words, std::string& error);
// A script line's words: split at blanks, "double quotes" keep blanks in a word.
std::vector<std::string> ScriptWords(const std::string& line);

}  // namespace nrvhost
