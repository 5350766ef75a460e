/*
 * Checks and runs the operations of the `sw` command. The table kForms drives the check: FormOf
 * finds the entry for the words, SwOperationError compares the argument count with it, and
 * RunSwOperation relies on that check having passed. Most operations go through the Operation
 * class, which calls UserActions and writes a refusal to the error stream; starting and hanging
 * are handled apart. Around an operation RunSwOperation records the log and clears the raised
 * events, so that only what the operation caused is printed.
 */
#include "world/SwUserOperations.h"

#include <memory>
#include <ostream>
#include <utility>

#include "platform/sldworks/FailureInjection.h"
#include "platform/sldworks/ModelDoc2.h"
#include "platform/sldworks/RunningApp.h"
#include "platform/sldworks/SldWorksApp.h"
#include "platform/sldworks/UserActions.h"
#include "world/DocumentFault.h"
#include "world/LogErrorLines.h"
#include "world/SwNotifications.h"
#include "world/SwProgramStart.h"
#include "world/WorldListings.h"

namespace nrvhost {

namespace {

namespace sw = platform::sldworks;
using Words = std::vector<std::string>;

// An operation's words (one, or two for the grouped ones) and how many arguments follow them.
struct OperationForm {
  const char* words;
  std::size_t minArgs;
  std::size_t maxArgs;  // kAny: the last argument's words are joined
  const char* usage;
};
// A marker and not a limit: it is compared for equality, and a form that has it accepts more than
// 99 words too.
constexpr std::size_t kAny = 99;
// RPC_E_SERVERFAULT: what a SolidWorks that hangs answers.
constexpr std::uint32_t kServerFault = 0x80010105u;

constexpr OperationForm kForms[] = {
    {"open", 1, 1, "open FILE"},
    {"new", 1, 1, "new TEMPLATE"},
    {"activate", 1, 1, "activate DOCUMENT"},
    {"save", 0, 0, "save"},
    {"saveas", 1, 1, "saveas FILE"},
    {"close", 0, 1, "close [DOCUMENT]"},
    {"config add", 1, 2, "config add NAME [PARENT]"},
    {"config rename", 2, 2, "config rename NAME NEWNAME"},
    {"config delete", 1, 1, "config delete NAME"},
    {"drop", 1, 1, "drop FILE"},
    {"component rename", 2, 2, "component rename NAME NEWNAME"},
    {"component delete", 1, 1, "component delete NAME"},
    {"prop set", 3, kAny, "prop set CONFIGURATION NAME VALUE"},
    {"prop delete", 2, 2, "prop delete CONFIGURATION NAME"},
    {"exit", 0, 0, "exit"},
    {"start", 0, 0, "start"},
    {"hang", 0, 1, "hang [MEMBER]"},
};

// Why SolidWorks did not open the file, as its refusal says it.
std::string CannotOpen(const std::string& file) {
  const std::string fault = DocumentFault(file);
  return "cannot open " + file + (fault.empty() ? "" : ": " + fault);
}

// These words name no operation alone; FormOf joins them with the next word before it searches the
// table.
bool Grouped(const std::string& word) {
  return word == "config" || word == "component" || word == "prop";
}

// The form the words name, and where its arguments start.
const OperationForm* FormOf(const Words& words, std::size_t& firstArg) {
  if (words.empty()) return nullptr;
  std::string name = words[0];
  firstArg = 1;
  // "config add A" is looked up as "config add" with its arguments from index 2, "open A" as
  // "open" with its arguments from index 1. A group word alone names no form.
  if (Grouped(name)) {
    if (words.size() < 2) return nullptr;
    name += " " + words[1];
    firstArg = 2;
  }
  // The result points into the constant table, so it stays valid and the caller does not own it.
  for (const auto& form : kForms)
    if (name == form.words) return &form;
  return nullptr;
}

std::string Usage() {
  std::string text;
  for (const auto& form : kForms) text += (text.empty() ? "" : " | ") + std::string(form.usage);
  return text;
}

}  // namespace

std::vector<std::string> SwOperationForms() {
  std::vector<std::string> forms;
  for (const auto& form : kForms) forms.emplace_back(form.usage);
  return forms;
}

namespace {

// The operation's arguments, the last one's words joined for a form that takes any number.
Words ArgumentsOf(const Words& words, std::size_t firstArg, const OperationForm& form) {
  Words args(words.begin() + static_cast<std::ptrdiff_t>(firstArg), words.end());
  // The command line was split at blanks, so a value of several words is put together again: with
  // 3 as the minimum, the arguments C, N, big, red box become C, N, "big red box". Words are
  // joined by one blank each.
  if (form.maxArgs == kAny && args.size() > form.minArgs) {
    for (std::size_t i = form.minArgs; i < args.size(); ++i)
      args[form.minArgs - 1] += " " + args[i];
    args.resize(form.minArgs);
  }
  return args;
}

// Runs one operation against an application. The name has to be the table's text for it, and the
// argument count has to fit its form, because the arguments are indexed without a check.
class Operation {
 public:
  // app is moved from here, so user_ is made from app_; this works because app_ is declared before
  // user_ and is therefore initialised first.
  Operation(std::shared_ptr<sw::SldWorksApp> app, std::ostream& err)
      : app_(std::move(app)), user_(app_), err_(err) {}

  bool Run(const std::string& name, const Words& args) {
    if (name == "open") return Refused(user_.Open(args[0]) != nullptr, CannotOpen(args[0]));
    if (name == "new")
      return Refused(user_.New(args[0]) != nullptr, "cannot read the template " + args[0]);
    if (name == "activate") return Refused(user_.Activate(args[0]), "no open document " + args[0]);
    if (name == "close") return Close(args.empty() ? std::string() : args[0]);
    if (name == "exit") {
      user_.Exit();
      return true;
    }
    // The operations above need no active document and have to stay before this check; those below
    // act on the active one.
    const auto doc = app_->ActiveDoc();
    if (!doc) return Refused(false, "no active document");
    if (name == "save") return Refused(user_.Save(*doc), "not saved");
    if (name == "saveas") return Refused(user_.SaveAs(*doc, args[0]), "not saved as " + args[0]);
    if (name == "config add")
      return Refused(user_.AddConfiguration(*doc, args[0], args.size() > 1 ? args[1] : ""),
                     "cannot add the configuration " + args[0]);
    if (name == "config rename")
      return Refused(user_.RenameConfiguration(*doc, args[0], args[1]),
                     "cannot rename the configuration " + args[0]);
    if (name == "config delete")
      return Refused(user_.DeleteConfiguration(*doc, args[0]),
                     "cannot delete the configuration " + args[0]);
    if (name == "drop")
      return Refused(user_.DropFile(*doc, args[0]) != nullptr, "cannot drop " + args[0]);
    if (name == "component rename")
      return Refused(user_.RenameComponent(*doc, args[0], args[1]),
                     "cannot rename the component " + args[0]);
    if (name == "component delete")
      return Refused(user_.DeleteComponent(*doc, args[0]),
                     "cannot delete the component " + args[0]);
    if (name == "prop set")
      return Refused(user_.EditProperty(*doc, args[0], args[1], args[2]),
                     "cannot set the property " + args[1]);
    // Whatever name gets this far is taken as "prop delete". A new entry in kForms needs its own
    // branch above, or it would delete a property.
    return Refused(user_.DeleteProperty(*doc, args[0], args[1]),
                   "cannot delete the property " + args[1]);
  }

 private:
  bool Close(std::string name) {
    if (name.empty()) {
      const auto active = app_->ActiveDoc();
      if (!active) return Refused(false, "no active document");
      // A document that has no path yet can be closed only by its title.
      name = active->Path().empty() ? active->Title() : active->Path();
    } else if (!app_->GetOpenDocumentByName(name)) {
      return Refused(false, "no open document " + name);
    }
    user_.Close(name);
    return true;
  }

  // Passes the outcome through and writes the refusal only when the operation was not done, so
  // that Run can return the call directly.
  bool Refused(bool done, const std::string& refusal) {
    if (!done) err_ << "SolidWorks: " << refusal << "\n";
    return done;
  }

  std::shared_ptr<sw::SldWorksApp> app_;
  sw::UserActions user_;
  std::ostream& err_;
};

// The add-in's log lines written since `before` (the whole log when it started anew).
void PrintNewLogLines(const std::string& before, const std::string& after, std::ostream& out) {
  const std::string added = LogTextSince(before, after);
  if (added.empty()) return;
  out << "the add-in logged:\n";
  PrintLogText(added, out);
}

// SolidWorks stops answering, at once or when the member is next called (that call raises the
// error of a server that does not answer).
bool Hang(const std::shared_ptr<sw::SolidWorksProcess>& solidWorks, const Words& args,
          std::ostream& out) {
  if (args.empty()) {
    solidWorks->Hang();
    out << "SolidWorks (process " << solidWorks->ProcessId() << ") stops answering\n";
    return true;
  }
  sw::InjectedFailure atMember;
  atMember.member = args[0];
  // The constant does not fit a signed 32-bit number, so the cast keeps its bits: 0x80010105
  // becomes -2147417851, as COM error codes are written.
  atMember.number = static_cast<std::int32_t>(kServerFault);
  atMember.times = 1;
  // The callback holds its own shared pointer, so the process object still exists when the member
  // is called long after this function has returned.
  sw::InjectFailure(std::move(atMember), [solidWorks] { solidWorks->Hang(); });
  out << "SolidWorks (process " << solidWorks->ProcessId() << ") stops answering at its next "
      << args[0] << "\n";
  return true;
}

}  // namespace

std::string SwOperationError(const Words& words) {
  std::size_t firstArg = 0;
  const OperationForm* form = FormOf(words, firstArg);
  if (!form) return "sw takes an operation: " + Usage();
  // Cannot wrap below zero: a form is found only when the words up to firstArg are there. "config
  // add A B C" counts 3 against a maximum of 2 and gets the usage line.
  const std::size_t count = words.size() - firstArg;
  if (count < form->minArgs || (form->maxArgs != kAny && count > form->maxArgs))
    return std::string("usage: sw ") + form->usage;
  return {};
}

bool RunSwOperation(HostWorld& world, const Words& words, std::ostream& out, std::ostream& err) {
  // Comes before the check for a running SolidWorks, since starting has to work when none runs.
  if (words[0] == "start") return StartSolidWorksProgram(out);
  const auto& solidWorks = world.SolidWorks();
  if (!solidWorks || !solidWorks->IsRunning()) {
    err << "SolidWorks is not running.\n";
    return false;
  }
  std::size_t firstArg = 0;
  // The form is not checked for null: the words must have passed SwOperationError.
  const OperationForm* form = FormOf(words, firstArg);
  if (std::string(form->words) == "hang")
    return Hang(solidWorks, ArgumentsOf(words, firstArg, *form), out);
  // This local pointer keeps the application object alive through "exit", so that its raised
  // events can still be read below.
  const auto app = solidWorks->App();
  const std::string logBefore = AddInLogText(world);
  // Drops events raised earlier, which would otherwise be printed as caused by this operation.
  app->ClearLastRaises();
  const bool done = Operation(app, err).Run(form->words, ArgumentsOf(words, firstArg, *form));
  // Pending messages are handled before the events and the log are read, so that what they set off
  // is printed with this operation. The printing also happens after a refusal.
  HostWorld::ProcessMessages();
  PrintNotifications(app->LastRaises(), out);
  app->ClearLastRaises();
  PrintNewLogLines(logBefore, AddInLogText(world), out);
  return done;
}

bool OpenAsUser(HostWorld& world, const std::string& file, std::ostream& out, std::ostream& err) {
  const auto& solidWorks = world.SolidWorks();
  if (!solidWorks->IsRunning()) {
    err << "SolidWorks is not running.\n";
    return false;
  }
  const bool opened = sw::UserActions(solidWorks->App()).Open(file) != nullptr;
  HostWorld::ProcessMessages();
  if (opened)
    out << "SolidWorks opened " << file << "\n";
  else
    err << "SolidWorks: " << CannotOpen(file) << "\n";
  return opened;
}

}  // namespace nrvhost
