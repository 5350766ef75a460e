#pragma once
// The road of SolidWorks' events through the add-in: the add-in loaded and connected in a running
// SolidWorks, the real event sinks and session object, and doubles in the session's event slots
// (PreEvent and the handlers) that write what they are asked into the journal. A user works in
// SolidWorks with the documents of tests/fixtures/sldworks in C:\Work.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "NrvSWAddIn/addin_fixture.h"
#include "events/clsSwEvents.h"
#include "events/clsSwOleMessageHandler.h"
#include "platform/automation/Convert.h"
#include "platform/sldworks/FailureInjection.h"
#include "platform/sldworks/ModelDoc2.h"
#include "platform/sldworks/UserActions.h"
#include "session/PropertyAndComponentSeams.h"
#include "sldworks/sldworks_fixtures.h"
#include "support/restore_on_exit.h"

namespace nrvtest {

// The session's OLE message handler: both dialogs start switched on; every switch is journaled.
class MessageHandlerDouble : public platform::automation::AutomationObject {
 public:
  explicit MessageHandlerDouble(Journal journal) : journal_(std::move(journal)) {}
  bool serverBusy = true;
  bool notResponding = true;
  const platform::automation::MemberTable& Members() const override {
    using Self = MessageHandlerDouble;
    using platform::automation::Args;
    using platform::automation::Variant;
    static const platform::automation::MemberList<Self> table =
        platform::automation::MemberList<Self>("clsSwOleMessageHandler")
            .Get("ServerBusyDialogEnabled", [](Self& o, Args&) { return Variant(o.serverBusy); })
            .Get("NotRespondingDialogEnabled",
                 [](Self& o, Args&) { return Variant(o.notResponding); })
            .Method("DisableServerBusyDialog",
                    [](Self& o, Args&) { o.Switch("ServerBusy", o.serverBusy, false); })
            .Method("EnableServerBusyDialog",
                    [](Self& o, Args&) { o.Switch("ServerBusy", o.serverBusy, true); })
            .Method("DisableNotRespondingDialog",
                    [](Self& o, Args&) { o.Switch("NotResponding", o.notResponding, false); })
            .Method("EnableNotRespondingDialog",
                    [](Self& o, Args&) { o.Switch("NotResponding", o.notResponding, true); });
    return table;
  }

 private:
  void Switch(const std::string& dialog, bool& flag, bool on) {
    flag = on;
    journal_->push_back(dialog + (on ? " on" : " off"));
  }
  Journal journal_;
};

class EventRoadTest : public AddInTest {
 protected:
  // Puts back the entries this fixture replaces, once its other members are gone.
  nrvtest::RestoreOnExit restore_{nrvsw::ThePropertyAndComponentSeams()};
  using ObjectRef = platform::automation::ObjectRef;
  using Variant = platform::automation::Variant;
  using Long = std::int32_t;

  EventRoadTest() {
    for (const char* name : {"Bracket.sldprt", "BracketDerived.sldprt", "SubFrame.sldasm",
                             "Frame.sldasm", "Frame.slddrw", "Flange.sldprt"}) {
      workspace_.WriteFile(std::string("C:\\Work\\") + name, ReadSldWorksFixture(name));
    }
    workspace_.MakeFolders("C:\\Templates");
    workspace_.WriteFile(kPartTemplate, R"({"type": "part", "activeConfiguration": "Default",
        "configurations": [{"name": "Default"}]})");
    auto& n = nrvsw::TheAppSeams();
    nrvsw::InstallSwEvents();
    n.NewSwOleMessageHandler = [this] {
      messageHandler = std::make_shared<MessageHandlerDouble>(journal);
      return messageHandler;
    };
    FillEventSlots();
  }
  ~EventRoadTest() override {
    // SolidWorks ends first, as the user closes it: the add-in is released with it.
    if (connected_) user_.Exit();
    ReleaseAll();
    platform::sldworks::ClearInjectedFailures();
  }

  // The add-in made and connected (without Norvane) in SolidWorks; the journal starts empty.
  void ConnectAddIn() {
    addIn_ = NewAddIn();
    NorvaneNotRunning();
    ASSERT_TRUE(Connect(*addIn_));
    connected_ = true;
    journal->clear();
  }

  // The user ends SolidWorks; then the add-in's objects are released.
  void ExitSolidWorks() {
    connected_ = false;
    user_.Exit();
  }
  void ReleaseAddIn() {
    addIn_ = nullptr;
    ReleaseAll();
  }

  platform::sldworks::UserActions& User() { return user_; }
  std::shared_ptr<nrvsw::clsSwEvents> Events() const {
    return std::dynamic_pointer_cast<nrvsw::clsSwEvents>(nrvsw::gSldWorks4EDM->Events());
  }
  // The paths of the registered documents, in registration order.
  std::vector<std::string> Registered() const {
    std::vector<std::string> paths;
    for (const auto& entry : Events()->Entries()) paths.push_back(entry->DocPath());
    return paths;
  }
  // The journal's handler calls ("On..." and "PostFileSave") and PreEvent questions.
  std::vector<std::string> Calls() const {
    std::vector<std::string> calls;
    for (const auto& entry : *journal) {
      if (entry.rfind("On", 0) == 0 || entry.rfind("Post", 0) == 0 ||
          entry.rfind("PreEvent", 0) == 0) {
        calls.push_back(entry);
      }
    }
    return calls;
  }
  std::shared_ptr<platform::sldworks::ModelDoc2> Doc(const std::string& title) const {
    return solidWorks->App()->GetOpenDocumentByName(title);
  }
  // What the add-in answered SolidWorks for the last notification it raised.
  Variant LastAnswer() const {
    const auto& raises = solidWorks->App()->LastRaises();
    if (raises.empty() || raises.back().answers.empty()) return Variant();
    return raises.back().answers.back();
  }

  static constexpr const char* kPartTemplate = "C:\\Templates\\Part.prtdot";

  bool preEventAnswer = true;
  std::map<std::string, Long> answers;  // the handlers' results by name; 0 when not given
  std::shared_ptr<MessageHandlerDouble> messageHandler;

 private:
  static std::string Text(const std::string& s) { return s; }
  static std::string Text(Long n) { return std::to_string(n); }
  static std::string Text(bool b) { return b ? "True" : "False"; }
  static std::string Text(const ObjectRef& o) {
    if (!o) return "Nothing";
    if (const auto model = platform::automation::Query<platform::sldworks::ModelDoc2>(o)) {
      return model->GetTitle();
    }
    return "<" + o->TypeName() + ">";
  }

  template <typename Slot>
  void Fill(Slot& slot, const std::string& name) {
    slot = [this, name](auto&... args) {
      std::string line = name;
      ((line += "|" + Text(args)), ...);
      journal->push_back(line);
      const auto it = answers.find(name);
      return it == answers.end() ? 0 : it->second;
    };
  }

  void FillEventSlots() {
    auto& s = nrvsw::TheSessionFunctionSeams();
    s.SW_PreEvent = [this](std::string& name, Long& docType) {
      journal->push_back("PreEvent|" + name + "|" + std::to_string(docType));
      return preEventAnswer;
    };
    Fill(s.SW_OnActiveModelDocChange, "OnActiveModelDocChange");
    Fill(s.SW_OnDocumentLoad, "OnDocumentLoad");
    Fill(s.SW_OnFileDropInAssyBegin, "OnFileDropInAssyBegin");
    Fill(s.SW_OnFileDropInAssy, "OnFileDropInAssy");
    Fill(s.SW_OnFileNew, "OnFileNew");
    Fill(s.SW_OnFileOpen, "OnFileOpen");
    Fill(s.SW_OnFileSave, "OnFileSave");
    Fill(s.SW_PostFileSave, "PostFileSave");
    Fill(s.SW_OnFileSaveAs, "OnFileSaveAs");
    Fill(s.SW_OnConfigurationAdd, "OnConfigurationAdd");
    Fill(s.SW_OnConfigurationRename, "OnConfigurationRename");
    Fill(s.SW_OnConfigurationDelete, "OnConfigurationDelete");
    Fill(s.SW_OnComponentAdd, "OnComponentAdd");
    Fill(s.SW_OnComponentRename, "OnComponentRename");
    Fill(s.SW_OnComponentDelete, "OnComponentDelete");
    Fill(s.SW_OnAddCustomProperty, "OnAddCustomProperty");
    Fill(s.SW_OnChangeCustomProperty, "OnChangeCustomProperty");
    Fill(s.SW_OnPromptForFilename, "OnPromptForFilename");
    Fill(s.SW_OnReferenceNotFound, "OnReferenceNotFound");
    Fill(s.SW_OnDocDestroy, "OnDocDestroy");
    Fill(s.SW_OnAppDestroy, "OnAppDestroy");
  }

  std::shared_ptr<nrvsw::clsSW4NRV> addIn_;
  bool connected_ = false;
  platform::sldworks::UserActions user_{solidWorks->App()};
};

}  // namespace nrvtest
