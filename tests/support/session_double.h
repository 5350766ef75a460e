#pragma once
// A session object and a CAD event sink behind the interfaces the application core uses, for the
// application core's tests. Header only: the doubles need the system's headers, which the test
// programs (not the support library) see. What they are asked is written into a shared journal.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/automation/Dispatch.h"
#include "app/ISwEventSink.h"
#include "app/clsISldWorks4EDM.h"

namespace nrvtest {

using Journal = std::shared_ptr<std::vector<std::string>>;

class EventSinkDouble : public nrvsw::ISwEventSink {
 public:
  explicit EventSinkDouble(Journal journal) : journal_(std::move(journal)) {}
  platform::automation::ObjectRef session = std::make_shared<platform::automation::Dispatch>();
  void SetSession(const platform::automation::ObjectRef& cadApp) override { session = cadApp; }
  void RegisterDocs() override { journal_->push_back("RegisterDocs"); }
  void UnRegisterDocs() override { journal_->push_back("UnRegisterDocs"); }
  std::shared_ptr<nrvsw::ISwEventSink> MySelf() override { return self.lock(); }
  void SetMySelf(const std::shared_ptr<nrvsw::ISwEventSink>& sink) override { self = sink; }
  bool Busy() override { return busy; }
  // Held weakly: the double keeps no cycle with itself.
  std::weak_ptr<nrvsw::ISwEventSink> self;
  bool busy = false;

 private:
  Journal journal_;
};

class SessionDouble : public nrvsw::clsISldWorks4EDM {
 public:
  explicit SessionDouble(Journal journal) : journal_(std::move(journal)) {}
  ~SessionDouble() override { journal_->push_back("session ended"); }

  platform::automation::ObjectRef cadApp;
  bool addInSession = false;
  bool validSession = true;
  bool openSession = false;
  // The running CAD application that UseOpenSession attaches (when openSession is set).
  platform::automation::ObjectRef openApp;
  std::int32_t processId = 0;
  std::int32_t window = 0;
  platform::automation::ObjectRef addIn;
  std::shared_ptr<nrvsw::ISwEventSink> events;
  platform::automation::ObjectRef messageHandler;
  bool customEvents = false;
  std::map<std::pair<std::int32_t, std::int32_t>, std::int32_t> guiStatus;
  std::vector<std::string> unloadedAddIns;
  int useOpenSessionCalls = 0;

  platform::automation::ObjectRef Session() override { return cadApp; }
  void SetSession(const platform::automation::ObjectRef& app) override { cadApp = app; }
  bool IsAddInSession() override { return addInSession; }
  bool IsValidSession() override { return validSession; }
  bool UseOpenSession() override {
    ++useOpenSessionCalls;
    if (openSession && openApp) cadApp = openApp;
    return openSession;
  }
  std::int32_t ProcessID() override { return processId; }
  std::int32_t hwnd() override { return window; }
  platform::automation::ObjectRef AddIn() override { return addIn; }
  void SetAddIn(const platform::automation::ObjectRef& object) override { addIn = object; }
  std::shared_ptr<nrvsw::ISwEventSink> Events() override { return events; }
  void SetEvents(const std::shared_ptr<nrvsw::ISwEventSink>& sink) override { events = sink; }
  platform::automation::ObjectRef MessageHandler() override { return messageHandler; }
  void SetMessageHandler(const platform::automation::ObjectRef& handler) override {
    messageHandler = handler;
  }
  void SetCustomEventHandlingEnabled(bool enabled) override { customEvents = enabled; }
  void SetGUIDisplayStatus(std::int32_t type, std::int32_t number, std::int32_t& status) override {
    guiStatus[{type, number}] = status;
  }
  std::int32_t UnLoadAddIn2(const std::string& file) override {
    unloadedAddIns.push_back(file);
    return 0;
  }

 private:
  Journal journal_;
};

}  // namespace nrvtest
