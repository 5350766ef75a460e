#include "host/HostCommands.h"

#include <fstream>
#include <ostream>

#include "definitions/GuiReloadFunctions.h"
#include "platform/automation/Variant.h"
#include "world/DocumentChanges.h"
#include "world/DocumentProperties.h"
#include "world/GuiListing.h"
#include "world/KvxJournalListing.h"
#include "world/LogListings.h"
#include "world/PrintJobListing.h"
#include "world/RecordFieldEdit.h"
#include "world/RunChanges.h"
#include "world/SaveRunListing.h"
#include "world/SwUserOperations.h"
#include "world/WorldListings.h"

namespace nrvhost {

namespace {

// The Norvane menu's functions that save the active document with everything it references into
// Norvane: new records for what Norvane does not know, copies of what it knows, the check alone.
constexpr int kGuiFuncSaveNew = 8;
constexpr int kGuiFuncSaveCopies = 33;
constexpr int kGuiFuncCheckOnly = 46;

int SaveFunctionOf(const std::vector<std::string>& fileAndMode) {
  if (fileAndMode.size() < 2) return kGuiFuncSaveNew;
  return fileAndMode[1] == "--copy" ? kGuiFuncSaveCopies : kGuiFuncCheckOnly;
}

}  // namespace

using platform::automation::SafeArray;
using platform::automation::Variant;

const char* CallAnswerMeaning(std::int32_t answer) {
  switch (answer) {
    case 0: return "done";
    case -1: return "failed";
    case -2: return "SolidWorks not asked";
    case -99: return "not supported in the add-in";
    default: return "";
  }
}

bool HostCommands::Run(const HostCommand& command) {
  out_ << "== " << command.name;
  for (const auto& arg : command.args) out_ << " " << arg;
  out_ << "\n";
  bool ok = true;
  if (command.name == "menus") {
    PrintGui(world_, command.args.empty() ? std::string() : command.args[0], out_);
  } else if (command.name == "pick") {
    ok = PickGui(world_, command.args[0], out_);
  } else if (command.name == "call") {
    ok = Call(command.args);
  } else if (command.name == "norvane") {
    ok = Norvane(command.args);
  } else if (command.name == "records") {
    ok = Records(command.args.empty() ? std::string() : command.args[0]);
  } else if (command.name == "field") {
    ok = SetRecordField(world_, command.args[0], command.args[1], command.args[2], out_);
  } else if (command.name == "props") {
    ok = PrintDocumentProperties(world_, command.args[0], out_);
  } else if (command.name == "save") {
    ok = Save(command.args);
  } else if (command.name == "script") {
    ok = Script(command.args[0]);
  } else if (command.name == "log") {
    PrintAddInLog(world_, out_);
  } else if (command.name == "logs") {
    PrintLogs(world_, out_);
  } else if (command.name == "files") {
    PrintFiles(command.args[0], out_);
  } else if (command.name == "sw") {
    ok = RunSwOperation(world_, command.args, out_);
  }
  shown_.PrintNew(out_);
  return ok;
}

bool HostCommands::Call(const std::vector<std::string>& nameAndArgs) {
  const std::string& name = nameAndArgs[0];
  std::vector<Variant> texts;
  for (auto arg = nameAndArgs.begin() + 1; arg != nameAndArgs.end(); ++arg) texts.emplace_back(*arg);
  Variant args(SafeArray::Of(std::move(texts)));
  const std::size_t jobsBefore = SpooledJobCount();
  const KvxJournalMarks journalsBefore = KvxJournalCounts();
  const DocumentChanges documents(world_);
  const RunChanges changes(world_);
  const std::int32_t answer = world_.CallAddInFunc(name, args);
  shown_.PrintNew(out_);
  PrintSpooledJobs(jobsBefore, out_);
  PrintKvxJournals(journalsBefore, out_);
  out_ << name << " answered " << answer;
  if (const char* meaning = CallAnswerMeaning(answer); *meaning) out_ << " (" << meaning << ")";
  out_ << "\n";
  if (answer != 0) {
    if (const std::string line = LastErrorLine(AddInLogText(world_)); !line.empty())
      out_ << "the add-in's last error line: " << line << "\n";
  }
  documents.PrintSince(out_);
  changes.PrintSince(out_);
  return answer == 0;
}

bool HostCommands::Records(const std::string& condition) {
  try {
    PrintRecords(world_, condition, out_);
    return true;
  } catch (const std::exception& e) {
    out_ << "Norvane refuses the condition: " << e.what() << "\n";
    return false;
  }
}

// Opens the document in SolidWorks as the user would and picks the menu's function on it, so the
// run takes the arguments the menu gives it.
bool HostCommands::Save(const std::vector<std::string>& fileAndMode) {
  if (!OpenAsUser(world_, fileAndMode[0], out_)) return false;
  const SaveRunListing listing(world_);
  const int function = SaveFunctionOf(fileAndMode);
  Variant none("");
  const std::int32_t answer =
      world_.CallAddInFunc(nrvsw::kGuiMenuItemPrefix + std::to_string(function), none);
  shown_.PrintNew(out_);
  out_ << "GUI function " << function << " answered " << answer << "\n";
  listing.Print(out_);
  return answer == 0;
}

bool HostCommands::Script(const std::string& file) {
  std::ifstream in(file);
  if (!in) {
    out_ << "cannot read the script " << file << "\n";
    return false;
  }
  bool ok = true;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string error;
    const auto command = ParseScriptLine(line, error);
    if (!error.empty()) {
      out_ << file << " line " << number << ": " << error << "\n";
      ok = false;
      continue;
    }
    if (command) ok = Run(*command) && ok;
  }
  return ok;
}

}  // namespace nrvhost
