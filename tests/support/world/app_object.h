#pragma once
// Part of a test's small world: the application object with doubles in place of the classes of
// later subsystems. Each connection object, listener, session object, event sink, callback object
// and message handler that the application core creates is kept here, and the lists it clears,
// the dialogs it unloads and the objects that end are written into one journal in their order.
// The machine's window, process and shell tables are empty while the part stands. Needs the
// library at its load state.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/AppSeams.h"
#include "app/clsApp.h"
#include "platform/win/Processes.h"
#include "platform/win/Shell.h"
#include "platform/win/WindowTable.h"
#include "support/app_connection_double.h"
#include "support/restore_on_exit.h"
#include "support/session_double.h"
#include "support/world/library.h"

namespace nrvtest {

// An object whose end is written into the journal.
class JournalObject : public platform::automation::Dispatch {
 public:
  JournalObject(Journal journal, std::string name)
      : journal_(std::move(journal)), name_(std::move(name)) {}
  ~JournalObject() override { journal_->push_back(name_ + " released"); }

 private:
  Journal journal_;
  std::string name_;
};

namespace world {

class AppObject {
 public:
  AppObject() {
    ResetMachineTables();
    auto& n = restoreNeighbours_.Keep(nrvsw::TheAppSeams());
    n.NewNRV4CAD3D = [this] {
      connections.push_back(std::make_shared<AppConnectionDouble>(journal));
      connections.back()->config = config;
      return connections.back();
    };
    n.NewNrvEventListener = [this](const std::shared_ptr<nrvsw::INRV4CAD3D>& connection) {
      listenerBoundTo = connection;
      return std::make_shared<JournalObject>(journal, "listener");
    };
    n.NewSldWorks4EDM = [this] {
      auto session = std::make_shared<SessionDouble>(journal);
      session->addInSession = nrvsw::detail::AppGlobals().CAD_IsAddInSession;
      sessions.push_back(session);  // weak: the application core's release ends it
      return session;
    };
    n.NewSwAddInCallbacks = [] { return std::make_shared<platform::automation::Dispatch>(); };
    n.NewSwEvents = [this] { return std::make_shared<EventSinkDouble>(journal); };
    n.NewSwOleMessageHandler = [] { return std::make_shared<platform::automation::Dispatch>(); };
    n.ClearEnum = [this](const std::string& name, std::int32_t index) {
      journal->push_back("ClearEnum " + name + " " + std::to_string(index));
    };
    n.UnloadForm = [this](const std::string& form) { journal->push_back("Unload " + form); };
    nrvsw::ThisApp = std::make_shared<nrvsw::clsApp>();
  }
  ~AppObject() {
    ResetLibraryState();
    ResetMachineTables();
  }
  AppObject(const AppObject&) = delete;
  AppObject& operator=(const AppObject&) = delete;

  static void ResetMachineTables() {
    platform::win::ResetWindows();
    platform::win::ResetProcesses();
    platform::win::ResetShell();
  }

  // The session object the application core holds, as its double.
  SessionDouble& Session() { return static_cast<SessionDouble&>(*nrvsw::gSldWorks4EDM); }
  // The journal's entries that begin with `prefix`.
  std::vector<std::string> JournalOf(const std::string& prefix) const {
    std::vector<std::string> entries;
    for (const auto& entry : *journal) {
      if (entry.rfind(prefix, 0) == 0) entries.push_back(entry);
    }
    return entries;
  }

  RestoreOnExit restoreNeighbours_;  // before the members its entries capture
  Journal journal = std::make_shared<std::vector<std::string>>();
  std::map<std::string, platform::automation::Variant> config;  // for every new connection
  std::vector<std::shared_ptr<AppConnectionDouble>> connections;
  std::vector<std::weak_ptr<SessionDouble>> sessions;
  std::shared_ptr<nrvsw::INRV4CAD3D> listenerBoundTo;
};

}  // namespace world
}  // namespace nrvtest
