#pragma once
// Norvane as a program of the simulated machine: a client process ("Norvane.exe") with its main
// window (whose title carries "NORVANE" or, from extended version 560 on, "Brisvale"), its DDE
// server (service by main version; topic "System", in main version 4 also the database topic) and
// the callback objects it hands over. Both roads lead to one NorvaneInterpreter, which reads the
// texts the libraries send; a text it cannot read is refused (the callback raises the error, the
// DDE transaction is not processed). Once Norvane has ended its callback objects raise
// kErrNorvaneEnded and its DDE service is gone.
//
// Norvane's records live in its database (RecordDatabase), opened from the workspace at start and
// closed when Norvane ends; without one record contexts select nothing. In main version 5 a DDE
// topic that is an existing record's key carries that record. Norvane runs classes by ProgID
// through Oxa_Call "PROGID FUNC args" and the database procedure swOxaCallProc.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/norvane/NorvaneInterpreter.h"
#include "platform/norvane/NorvaneRecords.h"
#include "platform/norvane/NorvaneSettings.h"
#include "platform/norvane/OxaCallClient.h"
#include "platform/norvane/ScriptedNorvane.h"
#include "platform/win/WinHandles.h"

namespace platform::norvane {

class NorvaneProcess : public std::enable_shared_from_this<NorvaneProcess> {
 public:
  static constexpr const char* kWindowClass = "NorvaneMainFrame";

  // Starts Norvane with the settings: process, main window, DDE server. Fails with
  // std::runtime_error when another Norvane already serves the DDE service.
  static std::shared_ptr<NorvaneProcess> Start(NorvaneSettings settings,
                                               std::shared_ptr<NorvaneRecords> records = nullptr);
  // Starts Norvane with the settings and the database of the mounted workspace
  // (LoadNorvaneSettings, RecordDatabase::OpenInWorkspace).
  static std::shared_ptr<NorvaneProcess> StartFromWorkspace();

  std::int32_t ProcessId() const { return processId_; }
  std::int32_t MainThreadId() const { return threadId_; }
  win::Hwnd MainWindow() const { return mainWindow_; }
  NorvaneInterpreter& Interpreter() { return interpreter_; }
  const NorvaneSettings& Settings() const { return interpreter_.Settings(); }
  bool IsRunning() const;

  // A new callback object, as Norvane hands one over.
  std::shared_ptr<OxaCallback> NewCallback();

  // Norvane ends (closed, or crashed with another exit code): window and DDE service go. Closed,
  // it tells the classes it runs ORXDESTROY first.
  void Exit(std::uint32_t exitCode = 0);

  // What Norvane heard, in order: callback calls and preps, DDE executes and requests.
  const std::vector<NorvaneCall>& Heard() const { return heard_; }
  void ClearHeard() { heard_.clear(); }

  // The work behind the callback object and the DDE server, in Norvane's process.
  std::int32_t RunCall(const std::string& function, const std::string& arguments);
  std::string RunPrep(const std::string& expression);
  // False when Norvane refuses the command or the request.
  bool RunExecute(const std::string& topic, const std::string& command);
  bool RunRequest(const std::string& topic, const std::string& item, std::string& answer);
  // Main version 5: the topic is an existing record's key.
  bool IsRecordTopic(const std::string& topic) const;

 private:
  NorvaneProcess(NorvaneSettings settings, std::shared_ptr<NorvaneRecords> records);
  void DefineOwnFunctions();
  // The record a DDE topic carries; empty for the System and the database topic.
  std::string RecordOfTopic(const std::string& topic) const;
  void Ended();
  void ThrowWhenEnded() const;
  // A call that fails at its fault point, as Norvane refuses it or as a Norvane that is gone.
  [[noreturn]] static void RaiseFault(const std::string& call);
  // Runs one answer of Norvane's as one answer of its records (NorvaneRecords::BeginAnswer).
  template <typename Answer>
  auto WithRecords(Answer&& answer);

  NorvaneInterpreter interpreter_;
  std::shared_ptr<NorvaneRecords> records_;
  OxaCallClient oxaCalls_;
  std::int32_t processId_ = 0;
  std::int32_t threadId_ = 0;
  win::Hwnd mainWindow_ = 0;
  std::string ddeService_;
  bool ended_ = false;
  std::vector<NorvaneCall> heard_;
};

// The Norvane processes started so far, running or ended, in start order.
std::vector<std::shared_ptr<NorvaneProcess>> NorvaneProcesses();
// The running Norvane started last; null when none runs.
std::shared_ptr<NorvaneProcess> RunningNorvane();
// Ends every running Norvane and forgets them (tests).
void ResetNorvane();

}  // namespace platform::norvane
