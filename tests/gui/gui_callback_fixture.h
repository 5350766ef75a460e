/*
 * Sets up a world in which one GUI function number can be run and everything it causes can be read
 * back in order. The connection, session and message handler doubles hold the same journal, so
 * calls on different objects can be compared as one sequence. The constructor puts the connection
 * factory in place, starts the library, plugs in the session with its handler, and clears the
 * journal last. A test then picks a number and filters the journal through Entries or Calls.
 */
#pragma once
// The GUI callback entry's world: the started application core with a connection double that also
// brings Norvane to the front and answers prepared functions, the recording session double as the
// session object, and an OLE message handler double that keeps both dialog states and writes each
// switch into the journal.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "NrvSWAddIn/clsSW4NRV.h"
#include "app/app_core2_fixture.h"
#include "gui/mdlswGUI.h"
#include "gui/mdlswGUI_busyswitches.h"
#include "platform/automation/Dispatch.h"
#include "session/SessionFunctionSeams.h"
#include "support/gui_recording_session.h"
#include "support/restore_on_exit.h"

namespace nrvtest {

class GuiConnectionDouble : public AppConnectionDouble {
 public:
  explicit GuiConnectionDouble(Journal journal) : AppConnectionDouble(journal), calls_(journal) {}
  std::string prepFuncAnswer = "0";
  void Front() override { calls_->push_back("Front"); }
  std::string PrepFunc(const std::string& func, const Variant& args, const std::string& returnVar,
                       std::int32_t context, bool inContext, const std::string& file,
                       const std::string& key, std::int32_t folder, const std::string& where,
                       const std::string& contextFolder) override {
    // Missing args are written as "-" and present ones as "?", so their value is not recorded.
    // Strings carry no quotes: an empty one leaves a gap, as in "PrepFunc(ManBomPos, -,
    // Errorlevel, 3, False, C:\Work\Plan.SLDDRW, , 1, , )".
    calls_->push_back("PrepFunc(" + func + ", " + (args.IsMissing() ? "-" : "?") + ", " +
                      returnVar + ", " + std::to_string(context) + ", " +
                      (inContext ? "True" : "False") + ", " + file + ", " + key + ", " +
                      std::to_string(folder) + ", " + where + ", " + contextFolder + ")");
    return prepFuncAnswer;
  }

 private:
  Journal calls_;
};

// The OLE message handler as callers reach it by member name.
class OleMessageHandlerDouble : public platform::automation::Dispatch {
 public:
  explicit OleMessageHandlerDouble(Journal journal) : journal_(std::move(journal)) {}
  bool serverBusyEnabled = true;
  bool notRespondingEnabled = true;

  platform::automation::Variant Invoke(std::string_view name, platform::automation::InvokeKind,
                                       platform::automation::Args&) override {
    const std::string member(name);
    if (member == "ServerBusyDialogEnabled")
      return platform::automation::Variant(serverBusyEnabled);
    if (member == "NotRespondingDialogEnabled") {
      return platform::automation::Variant(notRespondingEnabled);
    }
    // Reading a dialog state has returned by here, so the journal holds switches but no queries.
    // An unknown member is recorded too, changes nothing and answers an empty Variant.
    journal_->push_back(member);
    if (member == "DisableServerBusyDialog") serverBusyEnabled = false;
    if (member == "EnableServerBusyDialog") serverBusyEnabled = true;
    if (member == "DisableNotRespondingDialog") notRespondingEnabled = false;
    if (member == "EnableNotRespondingDialog") notRespondingEnabled = true;
    return {};
  }

 private:
  Journal journal_;
};

class GuiCallbackTest : public ::testing::Test, protected nrvtest::world::AppCoreWorld {
 protected:
  GuiCallbackTest() {
    // Must be set before StartLibrary, so that a connection made there already has the type
    // Norvane() casts to. Each connection gets config as it is at its creation; a test that
    // changes config later has to assign it again.
    nrvsw::TheAppSeams().NewNRV4CAD3D = [this] {
      auto connection = std::make_shared<GuiConnectionDouble>(journal);
      connection->config = config;
      connections.push_back(connection);
      return connection;
    };
    StartLibrary();
    session = std::make_shared<GuiRecordingSession>(journal);
    handler = std::make_shared<OleMessageHandlerDouble>(journal);
    session->messageHandler = handler;
    nrvsw::gSldWorks4EDM = session;
    nrvsw::InstallGuiCallback();
    journal->clear();
  }
  ~GuiCallbackTest() override {
    // These globals outlive the fixture. Left alone, the next test would start with this session,
    // a loaded add-in or changed busy window switches.
    nrvsw::gSldWorks4EDM = nullptr;
    nrvsw::gAddInLoaded = false;
    nrvsw::FuncBusyWindow() = nrvsw::FuncBusySwitches();
  }

  // The cast is unchecked and holds because the factory above makes this type.
  GuiConnectionDouble& Norvane() { return static_cast<GuiConnectionDouble&>(Connection()); }

  void Pick(std::int32_t number) { nrvsw::SW_OnGUICallback(number); }
  void RunRow(std::int32_t number) {
    platform::automation::Variant n(number);
    nrvsw::SW_CallFuncByGUICallback(n);
  }
  // The journal's entries that are one of these.
  std::vector<std::string> Entries(const std::vector<std::string>& names) const {
    std::vector<std::string> found;
    for (const auto& entry : *journal) {
      // Matches whole entries and keeps the journal's order, whatever the order of names. A name
      // listed twice would report its entry twice.
      for (const auto& name : names) {
        if (entry == name) found.push_back(entry);
      }
    }
    return found;
  }
  // The journal's recorded member calls ("Member(...)").
  std::vector<std::string> Calls() const {
    std::vector<std::string> found;
    for (const auto& entry : *journal) {
      // Front is recorded without parentheses, so it has to be named here; entries such as
      // "ExecStoredFuncs" stay out.
      if (entry.find('(') != std::string::npos || entry == "Front") found.push_back(entry);
    }
    return found;
  }

  void OpenDocument(std::int32_t type, const std::string& fullName, const std::string& title = "") {
    session->activeDoc = std::make_shared<platform::automation::Dispatch>();
    session->activeType = type;
    session->activeFullName = fullName;
    session->activeTitle = title;
  }

  RestoreOnExit restore_{nrvsw::TheSessionFunctionSeams()};  // before what its entries capture
  std::shared_ptr<GuiRecordingSession> session;
  std::shared_ptr<OleMessageHandlerDouble> handler;
};

}  // namespace nrvtest
