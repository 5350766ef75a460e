#include "host/HostCommands.h"

#include <ostream>

#include "definitions/GuiReloadFunctions.h"
#include "platform/automation/Variant.h"
#include "world/DocumentChanges.h"
#include "world/DocumentProperties.h"
#include "world/GuiListing.h"
#include "world/KvxJournalListing.h"
#include "world/LogErrorLines.h"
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
  if (echo_) out_ << "== " << ScriptLineOf(command) << "\n";
  const LogMark logs(world_);
  const std::size_t alarmsBefore = shown_.Alarms();
  bool ok = RunOwn(command);
  shown_.PrintNew(out_);
  ok = ok && shown_.Alarms() == alarmsBefore;
  if (!ok) logs.PrintLastErrorLines(err_);
  return ok;
}

bool HostCommands::RunOwn(const HostCommand& command) {
  const auto& args = command.args;
  if (command.name == "menus") {
    PrintGui(world_, args.empty() ? std::string() : args[0], out_);
    return true;
  }
  if (command.name == "pick") return PickGui(world_, args[0], out_, err_);
  if (command.name == "call") return Call(args);
  if (command.name == "norvane") return Norvane(args);
  if (command.name == "records") return Records(args.empty() ? std::string() : args[0]);
  if (command.name == "field") return SetRecordField(world_, args[0], args[1], args[2], out_, err_);
  if (command.name == "props") return PrintDocumentProperties(world_, args[0], out_, err_);
  if (command.name == "save") return Save(args);
  if (command.name == "script") return Script(args[0]);
  if (command.name == "log") {
    Log(args);
    return true;
  }
  if (command.name == "logs") {
    PrintLogs(world_, out_);
    return true;
  }
  if (command.name == "files") return PrintFiles(args[0], args.size() > 1, out_, err_);
  if (command.name == "sw") return RunSwOperation(world_, args, out_, err_);
  return false;
}

void HostCommands::Log(const std::vector<std::string>& args) {
  if (args.empty())
    PrintAddInErrorTable(world_, out_);
  else
    PrintAddInLog(world_, out_);
}

bool HostCommands::Call(const std::vector<std::string>& nameAndArgs) {
  const std::string& name = nameAndArgs[0];
  std::vector<Variant> texts;
  for (auto arg = nameAndArgs.begin() + 1; arg != nameAndArgs.end(); ++arg)
    texts.emplace_back(*arg);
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
  documents.PrintSince(out_);
  changes.PrintSince(out_);
  return answer == 0;
}

bool HostCommands::Records(const std::string& condition) {
  try {
    PrintRecords(world_, condition, out_);
    return true;
  } catch (const std::exception& e) {
    err_ << "Norvane refuses the condition: " << e.what() << "\n";
    return false;
  }
}

// Opens the document in SolidWorks as the user would and picks the menu's function on it, so the
// run takes the arguments the menu gives it. The menu's function answers 0 whatever the save
// answered; the save's own failure shows in the line it logs at its end (a check that could not
// look at every document among them, whose box has the information icon).
bool HostCommands::Save(const std::vector<std::string>& fileAndMode) {
  if (!OpenAsUser(world_, fileAndMode[0], out_, err_)) return false;
  const SaveRunListing listing(world_);
  const LogMark logs(world_);
  const int function = SaveFunctionOf(fileAndMode);
  Variant none("");
  const std::int32_t answer =
      world_.CallAddInFunc(nrvsw::kGuiMenuItemPrefix + std::to_string(function), none);
  shown_.PrintNew(out_);
  out_ << "GUI function " << function << " answered " << answer << "\n";
  listing.Print(out_);
  return answer == 0 && !logs.GainedFailedSave();
}

// The run's start has checked the script whole by the rules of its start; here it runs.
bool HostCommands::Script(const std::string& file) {
  const nrvhost::Script script = ReadScript(file, true);
  for (const auto& fault : script.faults) err_ << fault << "\n";
  if (!script.faults.empty()) return false;
  bool ok = true;
  for (const auto& command : script.commands) ok = Run(command) && ok;
  return ok;
}

}  // namespace nrvhost
