#pragma once
// The event handlers' world: the started add-in library with its Norvane connection double (the
// document-type settings, the known documents and the notices), the session object as a recording
// double inside the add-in session, and the handlers in the session's slots. A model document and
// a document sink are small doubles that answer what the handlers ask of them.
#include <memory>
#include <string>
#include <vector>

#include "events/mdlSwOnEvents.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"
#include "session/SessionFunctionSeams.h"
#include "session/session_lists_fixture.h"
#include "support/gui_recording_session.h"
#include "support/restore_on_exit.h"

namespace nrvtest {

using platform::automation::ObjectRef;
using platform::automation::Variant;

// A configuration as the configuration handlers read it: its name, derived flag and parent.
class ConfigurationDouble : public platform::automation::Dispatch {
 public:
  ConfigurationDouble(std::string name, ObjectRef parent)
      : name(std::move(name)), parent(std::move(parent)) {}
  std::string name;
  ObjectRef parent;  // set for a derived configuration
  Variant Invoke(std::string_view member, platform::automation::InvokeKind kind,
                 platform::automation::Args& args) override {
    if (member == "Name") return Variant(name);
    if (member == "IsDerived") return Variant(parent != nullptr);
    if (member == "GetParent") return Variant(parent);
    return Dispatch::Invoke(member, kind, args);
  }
};

// A CAD document as the handlers read it: its path, title, type, save flag and configurations.
class ModelDocDouble : public platform::automation::Dispatch {
 public:
  explicit ModelDocDouble(std::string path) : path(std::move(path)) {}
  std::string path;
  std::string title = "Welle.sldprt";
  std::int32_t type = 1;
  bool dirty = true;
  std::vector<std::shared_ptr<ConfigurationDouble>> configurations;
  // Adds a configuration, derived from `parent` when one is named.
  void AddConfiguration(const std::string& name, const std::string& parent = "") {
    ObjectRef parentConfig;
    for (const auto& config : configurations) {
      if (config->name == parent) parentConfig = config;
    }
    configurations.push_back(std::make_shared<ConfigurationDouble>(name, parentConfig));
  }
  Variant Invoke(std::string_view name, platform::automation::InvokeKind kind,
                 platform::automation::Args& args) override {
    if (name == "GetSaveFlag") return Variant(dirty);
    if (name == "GetPathName") return Variant(path);
    if (name == "GetTitle") return Variant(title);
    if (name == "GetType") return Variant::Long(type);
    if (name == "GetConfigurationByName") {
      for (const auto& config : configurations) {
        if (config->name == platform::automation::CStr(args.at(0)))
          return Variant(ObjectRef(config));
      }
      return Variant::Nothing();
    }
    return Dispatch::Invoke(name, kind, args);
  }
};

// A document's event sink as the handlers reach it: every value given to Saved; the last one
// (or False) is read back.
class DocumentSinkDouble : public platform::automation::Dispatch {
 public:
  std::vector<bool> saved;
  Variant Invoke(std::string_view name, platform::automation::InvokeKind kind,
                 platform::automation::Args& args) override {
    if (name == "Saved" && kind == platform::automation::InvokeKind::PropertyPut) {
      saved.push_back(platform::automation::CBool(args.back()));
      return {};
    }
    if (name == "Saved" && kind == platform::automation::InvokeKind::PropertyGet) {
      return Variant(!saved.empty() && saved.back());
    }
    return Dispatch::Invoke(name, kind, args);
  }
};

// The session object inside SolidWorks, recording the members the handlers call.
class EventSession : public GuiRecordingSession {
 public:
  explicit EventSession(Journal journal) : GuiRecordingSession(journal), log_(std::move(journal)) {
    addInSession = true;
  }
  bool storedChangesResult = true;
  Long storeResult = 0;
  bool saveAsHandled = false;
  ObjectRef openResult;
  bool raiseOnGuiBusy = false;

  bool GUICallbackBusy() override {
    if (raiseOnGuiBusy) platform::automation::Raise(5);
    return GuiRecordingSession::GUICallbackBusy();
  }
  bool DocConfigsStoredChangesToNORVANE(const ObjectRef& doc) override {
    log_->push_back("DocConfigsStoredChangesToNORVANE(" + O(doc) + ")");
    return storedChangesResult;
  }
  Long StoreFunc(const std::string& name, const Variant& args, const ObjectRef& doc, Long context,
                 bool inContext, const std::string& file, const std::string& key,
                 Long returnType) override {
    std::string values;
    for (const auto& value : args.AsArray().Elements()) {
      values += (values.empty() ? "" : ", ") +
                (value.IsString() ? S(value.AsString()) : platform::automation::CStr(value));
    }
    log_->push_back("StoreFunc(" + S(name) + ", [" + values + "], " + O(doc) + ", " + N(context) +
                    ", " + B(inContext) + ", " + S(file) + ", " + S(key) + ", " + N(returnType) +
                    ")");
    return storeResult;
  }
  bool SetNotifySaveAsName(const std::string& name, const ObjectRef& doc, Long type) override {
    log_->push_back("SetNotifySaveAsName(" + S(name) + ", " + O(doc) + ", " + N(type) + ")");
    return saveAsHandled;
  }
  // The handled configurations of the document, and what GetFirstConfigInfo answers.
  Long configCount = 0;
  Variant configNames;
  Variant firstConfigInfo;
  bool storeChangeResult = true;
  void SetSession(const ObjectRef& app) override {
    log_->push_back(std::string("SetSession(") + O(app) + ")");
    GuiRecordingSession::SetSession(app);
  }
  Long GetConfigurationCount(const ObjectRef& doc, bool ignoreDerived, Variant& names, Variant&,
                             Variant&, const Variant& excluded) override {
    log_->push_back("GetConfigurationCount(" + O(doc) + ", " + B(ignoreDerived) + ", " +
                    V(excluded) + ")");
    names = configNames;
    return configCount;
  }
  Variant GetFirstConfigInfo(const ObjectRef& doc, const std::string& skip,
                             Variant& names) override {
    log_->push_back("GetFirstConfigInfo(" + O(doc) + ", " + S(skip) + ", " +
                    std::to_string(names.IsArray() ? names.AsArray().Elements().size() : 0) + ")");
    return firstConfigInfo;
  }
  bool DocConfigStoreSingleChange(const std::string& oldName, const std::string& newName,
                                  const std::string& parent, const ObjectRef& doc) override {
    log_->push_back("DocConfigStoreSingleChange(" + S(oldName) + ", " + S(newName) + ", " +
                    S(parent) + ", " + O(doc) + ")");
    return storeChangeResult;
  }
  ObjectRef OpenDoc(const std::string& a, const std::string& b, Long c, bool d, bool e, bool f,
                    bool g, bool&, bool&, bool h, bool i, bool j, bool k, bool l, bool m,
                    Variant& deps, Variant& refs, bool n, bool o, bool p, bool q, bool r) override {
    log_->push_back("OpenDoc(" + S(a) + ", " + S(b) + ", " + N(c) + ", " + B(d) + ", " + B(e) +
                    ", " + B(f) + ", " + B(g) + ", " + B(h) + ", " + B(i) + ", " + B(j) + ", " +
                    B(k) + ", " + B(l) + ", " + B(m) + ", " + V(deps) + ", " + V(refs) + ", " +
                    B(n) + ", " + B(o) + ", " + B(p) + ", " + B(q) + ", " + B(r) + ")");
    if (whileMember) whileMember();
    return openResult;
  }

 private:
  Journal log_;
};

class OnEventsTest : public ::testing::Test, protected nrvtest::world::StartedWorld {
 protected:
  // Puts back the entries this fixture replaces, once its other members are gone.
  nrvtest::RestoreOnExit restore_{nrvsw::TheSessionFunctionSeams()};
  static constexpr const char* kPart = "C:\\Work\\Welle.sldprt";

  OnEventsTest() {
    nrvsw::ThisApp->SetEDM_MainVersion(5);
    session = std::make_shared<EventSession>(journal);
    session->addInFuncs.insert("EDMOnAppSaveFile");  // the save notice goes to Norvane from here
    nrvsw::gSldWorks4EDM = session;
    nrvsw::InstallOnEvents();
    journal->clear();
  }
  ~OnEventsTest() override { nrvsw::gSldWorks4EDM = nullptr; }

  // A document type's setting as Norvane answers it (an empty answer arrives as Empty).
  void Setting(const std::string& key, const std::string& value) {
    Connection().config[key] = value.empty() ? Variant() : Variant(value);
  }
  void Known(const std::string& file, const std::string& key) {
    Connection().knownDocuments[file] = key;
  }
  // Norvane unreachable: no connection and none to be made.
  void Unreachable() {
    Connection().connectType = 0;
    Connection().mainVersion = 0;
  }

  // The journal's entries that are member calls ("Member(...)") or one of the names.
  std::vector<std::string> Calls(const std::vector<std::string>& names = {}) const {
    std::vector<std::string> found;
    for (const auto& entry : *journal) {
      bool wanted = entry.find('(') != std::string::npos && entry.find(' ') > entry.find('(');
      for (const auto& name : names) wanted = wanted || entry.rfind(name, 0) == 0;
      if (wanted) found.push_back(entry);
    }
    return found;
  }
  // The messages of a handler's entry, exit or one-line lines.
  std::vector<std::string> Entries(const std::string& proc) const {
    return Logged("mdlswOnEvents." + proc + "[begin ->]");
  }
  std::vector<std::string> Exits(const std::string& proc) const {
    return Logged("mdlswOnEvents." + proc + "[done <--]");
  }
  std::vector<std::string> Lines(const std::string& proc) const {
    return Logged("mdlswOnEvents." + proc + "[begin ->][done <--]");
  }
  std::vector<std::string> Hidden(const std::string& proc) const {
    return Logged("mdlswOnEvents." + proc);
  }

  std::shared_ptr<EventSession> session;
  std::shared_ptr<ModelDocDouble> part = std::make_shared<ModelDocDouble>(kPart);
  std::shared_ptr<DocumentSinkDouble> sink = std::make_shared<DocumentSinkDouble>();
};

}  // namespace nrvtest
