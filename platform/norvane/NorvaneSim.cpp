/*
 * Runs a simulated Norvane from its start to its end. Start gives it a process, a main window and
 * a DDE service and puts it in a list shared by the whole program. Work reaches it through
 * callback objects or the DDE server, which hold it weakly and pass it to the Run methods; these
 * note what was heard and let the one interpreter answer, with the writes of an answer grouped in
 * the records. When the process ends, the onEnd hook runs Ended, which takes down dialogs, kept
 * classes, records and the DDE service.
 */
#include "platform/norvane/NorvaneSim.h"

#include <stdexcept>

#include "platform/automation/Error.h"
#include "platform/automation/FaultPoints.h"
#include "platform/automation/StandInCallCounts.h"
#include "platform/ddeml/DdeServer.h"
#include "platform/norvane/NorvaneAnswerTime.h"
#include "platform/norvane/NorvaneDialogs.h"
#include "platform/norvane/NorvaneRecordDialogs.h"
#include "platform/norvane/RecordDatabase.h"
#include "platform/win/Processes.h"
#include "platform/win/WindowTable.h"
#include "platform/win/Workspace.h"

namespace platform::norvane {

namespace {

// The list owns its Norvanes, so one that has ended can still be asked what it heard until
// ResetNorvane lets it go.
std::vector<std::shared_ptr<NorvaneProcess>>& Started() {
  static auto* started = new std::vector<std::shared_ptr<NorvaneProcess>>();  // never destroyed
  return *started;
}

// The callback object holds its Norvane weakly: a callback kept after Norvane went away raises.
class NorvaneCallback final : public OxaCallback {
 public:
  explicit NorvaneCallback(std::weak_ptr<NorvaneProcess> norvane) : norvane_(std::move(norvane)) {}
  std::int32_t Call(const std::string& FnName, const std::string& Arg1,
                    const std::string&) override {
    // The third argument is dropped: RunCall takes the function and one argument string.
    return Norvane()->RunCall(FnName, Arg1);
  }
  std::string Prep(const std::string& Expression) override {
    return Norvane()->RunPrep(Expression);
  }

 private:
  // The strong reference lives until the caller's call is over, so Norvane is not destroyed in the
  // middle of its own answer.
  std::shared_ptr<NorvaneProcess> Norvane() const {
    auto norvane = norvane_.lock();
    if (!norvane)
      automation::Raise(kErrNorvaneEnded, "OxaCallback", "The RPC server is unavailable.");
    return norvane;
  }
  std::weak_ptr<NorvaneProcess> norvane_;
};

// Hands DDE transactions to Norvane. A Norvane that is gone and one that refuses look the same to
// the client: not processed.
class NorvaneDdeServer final : public ddeml::DdeServer {
 public:
  explicit NorvaneDdeServer(std::weak_ptr<NorvaneProcess> norvane) : norvane_(std::move(norvane)) {}
  ddeml::DdeServerReply Execute(const ddeml::DdeServerCall& call) override {
    auto norvane = norvane_.lock();
    return norvane && norvane->RunExecute(call.topic, call.data)
               ? ddeml::DdeServerReply::Accept()
               : ddeml::DdeServerReply::NotProcessed();
  }
  ddeml::DdeServerReply Poke(const ddeml::DdeServerCall&) override {
    return ddeml::DdeServerReply::NotProcessed();
  }
  ddeml::DdeServerReply Request(const ddeml::DdeServerCall& call) override {
    auto norvane = norvane_.lock();
    std::string answer;
    return norvane && norvane->RunRequest(call.topic, call.item, answer)
               ? ddeml::DdeServerReply::Accept(answer)
               : ddeml::DdeServerReply::NotProcessed();
  }
  // Records may be created while Norvane runs, so their keys are looked up at the time of asking;
  // a topic list fixed at the start could not hold them.
  bool AcceptsTopic(const std::string& topic) override {
    auto norvane = norvane_.lock();
    return norvane && norvane->IsRecordTopic(topic);
  }

 private:
  std::weak_ptr<NorvaneProcess> norvane_;
};

}  // namespace

// The lambda keeps only `this` and runs when a class is called. Inside the constructor
// weak_from_this() would still be empty.
NorvaneProcess::NorvaneProcess(NorvaneSettings settings, std::shared_ptr<NorvaneRecords> records)
    : interpreter_(std::move(settings)),
      records_(std::move(records)),
      oxaCalls_([this] { return NewCallback(); }) {
  interpreter_.SetRecords(records_);
}

std::shared_ptr<NorvaneProcess> NorvaneProcess::Start(NorvaneSettings settings,
                                                      std::shared_ptr<NorvaneRecords> records) {
  // Read here because `settings` is moved away below.
  const std::string service = settings.DdeService();
  // Checked before anything is made, so a refused start leaves no process or window behind.
  if (ddeml::IsDdeServiceRegistered(service)) {
    throw std::runtime_error("another program serves " + service + " already");
  }
  std::shared_ptr<NorvaneProcess> norvane(
      new NorvaneProcess(std::move(settings), std::move(records)));
  std::weak_ptr<NorvaneProcess> weak = norvane;
  win::ProcessSpec details;
  details.exeFileName = norvane->Settings().program;
  // Held weakly: a strong reference in the hook would keep Norvane alive for as long as the hook
  // itself exists.
  details.onEnd = [weak](std::uint32_t) {
    if (auto n = weak.lock()) n->Ended();
  };
  norvane->processId_ = win::StartSimulatedProcess(std::move(details));
  // The first thread counts as the main one; front() needs the process to have at least one.
  norvane->threadId_ = win::FindSimulatedProcess(norvane->processId_)->threadIds.front();
  win::ProcessContextScope context(norvane->processId_);

  win::WindowSpec window;
  window.className = kWindowClass;
  window.title = norvane->Settings().MainWindowTitle();
  window.processId = norvane->processId_;
  norvane->mainWindow_ = win::CreateSimulatedWindow(window);

  norvane->DefineOwnFunctions();

  // With MainVersion=4 and Database=PLANT the topics are "System" and "PLANT". Main version 5
  // lists "System" alone and takes record keys through AcceptsTopic.
  std::vector<std::string> topics{kDdeSystemTopic};
  if (norvane->Settings().mainVersion == 4 && !norvane->Settings().database.empty()) {
    topics.push_back(norvane->Settings().database);
  }
  ddeml::RegisterDdeService(service, std::move(topics), std::make_shared<NorvaneDdeServer>(weak),
                            norvane->threadId_);
  // Set only once the registration went through, so Ended does not unregister a service this
  // Norvane never got.
  norvane->ddeService_ = service;
  Started().push_back(norvane);
  return norvane;
}

std::shared_ptr<NorvaneProcess> NorvaneProcess::StartFromWorkspace() {
  const auto& root = win::CurrentWorkspace().Root();
  NorvaneSettings settings = LoadNorvaneSettings(root);
  // The records are null when the workspace has neither a database nor a seed file; Norvane then
  // runs without them.
  return Start(std::move(settings), RecordDatabase::OpenInWorkspace(root));
}

void NorvaneProcess::DefineOwnFunctions() {
  interpreter_.DefineFunction("front", [this](const std::string&, const std::string&) {
    // An errorlevel: 0 for success, 1 when the window could not be brought to the front.
    return win::SetForegroundWindow(mainWindow_) ? 0 : 1;
  });
  // Shared by the function, which answers the number, and the procedure, which answers it as text.
  // The arguments Shop.Parts OPEN "a b" run the class Shop.Parts with the words OPEN and a b.
  auto oxaCall = [this](const std::string& arguments) {
    std::vector<std::string> words = OxaCallWords(arguments);
    if (words.size() < 2) {
      automation::Raise(kNorvaneSyntaxError, "Norvane", "Oxa_Call needs PROGID FUNC: " + arguments);
    }
    // A copy, since the erase below would change what a reference to the first word shows.
    const std::string progId = words.front();
    words.erase(words.begin());
    return oxaCalls_.Run(progId, words);
  };
  interpreter_.DefineFunction(
      "Oxa_Call",
      [oxaCall](const std::string& arguments, const std::string&) { return oxaCall(arguments); });
  interpreter_.DefineProcedure("swOxaCallProc",
                               [oxaCall](const std::string& arguments, const std::string&) {
                                 return std::to_string(oxaCall(arguments));
                               });
}

bool NorvaneProcess::IsRecordTopic(const std::string& topic) const {
  return !ended_ && Settings().mainVersion == 5 && records_ && records_->Exists(topic);
}

std::string NorvaneProcess::RecordOfTopic(const std::string& topic) const {
  return IsRecordTopic(topic) ? topic : std::string();
}

bool NorvaneProcess::IsRunning() const { return !ended_ && win::IsProcessRunning(processId_); }

std::shared_ptr<OxaCallback> NorvaneProcess::NewCallback() {
  return std::make_shared<NorvaneCallback>(weak_from_this());
}

// Only a normal end of a running Norvane tells its classes; with another exit code they hear
// nothing.
void NorvaneProcess::Exit(std::uint32_t exitCode) {
  if (exitCode == 0 && IsRunning()) {
    win::ProcessContextScope context(processId_);
    // Must come before the process ends: the classes are still kept, and a callback they use still
    // finds Norvane running.
    oxaCalls_.TellClosing();
  }
  win::ExitSimulatedProcess(processId_, exitCode);
}

void NorvaneProcess::Ended() {
  // Set first, so a class that calls back while it is being released below gets the error of an
  // ended Norvane.
  ended_ = true;
  CloseRecordDialogsOf(interpreter_);
  oxaCalls_.Clear();
  // Closing the database also commits the transaction of an answer that is still under way.
  if (records_) records_->Close();
  if (!ddeService_.empty()) ddeml::UnregisterDdeService(ddeService_);
  ddeService_.clear();
}

// For HostGone the caller sees the same error number as after a real end, though nothing here ends
// the process.
void NorvaneProcess::RaiseFault(const std::string& call) {
  if (automation::CurrentFaultAnswer() == automation::FaultAnswer::HostGone)
    automation::Raise(kErrNorvaneEnded, "OxaCallback",
                      "The RPC server is unavailable. (" + call + ")");
  automation::Raise(kNorvaneRefused, "Norvane", "Norvane refused " + call);
}

void NorvaneProcess::ThrowWhenEnded() const {
  if (!IsRunning())
    automation::Raise(kErrNorvaneEnded, "OxaCallback", "The RPC server is unavailable.");
}

// Answers can nest: a class run through Oxa_Call may use its callback, which comes back here. The
// records count the depth, so the inner answer joins the transaction of the outer one.
template <typename Answer>
auto NorvaneProcess::WithRecords(Answer&& answer) {
  const std::shared_ptr<NorvaneRecords> records = records_;  // kept: the answer may end Norvane
  if (!records) return answer();
  records->BeginAnswer();
  try {
    auto result = answer();
    records->EndAnswer();
    return result;
  } catch (...) {
    // An error while closing the answer is dropped here, so the caller gets the one that came
    // first.
    try {
      records->EndAnswer();  // what was written before the error stays, as it did on its own
    } catch (...) {
    }
    throw;
  }
}

std::int32_t NorvaneProcess::RunCall(const std::string& function, const std::string& arguments) {
  const NorvaneAnswerTimer timer;
  // Comes before the notes and counters, so a call to an ended Norvane is neither heard nor
  // counted.
  ThrowWhenEnded();
  // Noted before the fault points, so a call that is made to fail still shows up in Heard().
  heard_.push_back({NorvaneCall::Kind::Call, function, arguments, {}});
  ++automation::theStandInCallCounts.norvaneCalls;
  if (auto* byFunction = automation::theStandInCallCounts.norvaneByFunction)
    ++(*byFunction)["Call " + function];
  if (automation::FaultPointFails(automation::FaultKind::NorvaneCall, function, arguments))
    RaiseFault(function);
  // A function that fails answers its errorlevel and does nothing.
  if (automation::FaultPointFails(automation::FaultKind::NorvaneErrorLevel, function, arguments))
    return 1;
  win::ProcessContextScope context(processId_);
  return WithRecords([&] { return interpreter_.Call(function, arguments); });
}

std::string NorvaneProcess::RunPrep(const std::string& expression) {
  const NorvaneAnswerTimer timer;
  ThrowWhenEnded();
  heard_.push_back({NorvaneCall::Kind::Prep, expression, {}, {}});
  ++automation::theStandInCallCounts.norvaneExpressions;
  // Counts under the leading name: @len("abc") becomes "Prep @len". The search starts at the
  // second character, so an expression that opens with a quote or bracket does not end up with an
  // empty name.
  if (auto* byFunction = automation::theStandInCallCounts.norvaneByFunction)
    ++(*byFunction)["Prep " + expression.substr(0, expression.find_first_of("( ='\"", 1))];
  if (automation::FaultPointFails(automation::FaultKind::NorvaneExpression, expression))
    RaiseFault(expression);
  win::ProcessContextScope context(processId_);
  return WithRecords([&] { return interpreter_.Evaluate(expression); });
}

// Only a RuntimeError becomes a refusal; other exceptions pass through to the caller. The lambda
// returns true because WithRecords stores and returns a value.
bool NorvaneProcess::RunExecute(const std::string& topic, const std::string& command) {
  heard_.push_back({NorvaneCall::Kind::Execute, command, {}, topic});
  try {
    return WithRecords([&] {
      interpreter_.Execute(command, RecordOfTopic(topic));
      return true;
    });
  } catch (const automation::RuntimeError&) {
    return false;
  }
}

bool NorvaneProcess::RunRequest(const std::string& topic, const std::string& item,
                                std::string& answer) {
  heard_.push_back({NorvaneCall::Kind::Request, item, {}, topic});
  try {
    // Assigned only when the evaluation succeeds, so after a refusal `answer` still holds what the
    // caller put in.
    answer = WithRecords([&] { return interpreter_.Evaluate(item, RecordOfTopic(topic)); });
    return true;
  } catch (const automation::RuntimeError&) {
    return false;
  }
}

std::vector<std::shared_ptr<NorvaneProcess>> NorvaneProcesses() { return Started(); }

std::shared_ptr<NorvaneProcess> RunningNorvane() {
  const auto& started = Started();
  // Walks backwards because the list is in start order and the newest running Norvane is wanted.
  for (auto it = started.rbegin(); it != started.rend(); ++it) {
    if ((*it)->IsRunning()) return *it;
  }
  return nullptr;
}

void ResetNorvane() {
  std::vector<std::shared_ptr<NorvaneProcess>> gone;
  // The list is emptied first: code that asks for a running Norvane during the exits finds none,
  // and the loop works on a list nobody else changes.
  gone.swap(Started());
  for (const auto& n : gone) {
    if (n->IsRunning()) n->Exit(0);
  }
  ClearShownNorvaneDialogs();
}

}  // namespace platform::norvane
