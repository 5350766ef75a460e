#pragma once
// The connection object as the application core's connection step, notices, time-outs and rules
// ask it, for the application core's tests (header only). It extends ConnectionDouble: the
// configuration values are looked up by record key ("KEY|key"), then by key parent
// ("PARENT|key"), then by key alone; every call that reaches Norvane is written into the journal.
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "dde/clsDDE.h"
#include "platform/automation/Convert.h"
#include "support/connection_double.h"

namespace nrvtest {

class AppConnectionDouble : public ConnectionDouble {
 public:
  using Variant = platform::automation::Variant;
  using ObjectRef = platform::automation::ObjectRef;

  explicit AppConnectionDouble(std::shared_ptr<std::vector<std::string>> journal)
      : ConnectionDouble(journal), log_(std::move(journal)) {}

  // The connection's state.
  std::int32_t connectType = 1;
  std::int32_t mainVersion = 5;
  std::int32_t xVersion = 560;
  bool jobserver = false;
  bool oxaAddIn = false;
  std::string oxaProgId = "NrvSldWorksDLL.ClsNrvSW";
  Variant textAnswer = Variant::Null();
  ObjectRef callback;
  std::int32_t window = 0, process = 0, thread = 0;
  bool blocked = false;
  std::shared_ptr<nrvsw::clsDDE> dde;
  // The test of a connection (IsConnected); by default the state's own answer.
  std::function<bool(bool& reconnect, bool silent)> onIsConnected;
  // Connect's answer by connection type; false without it.
  std::function<bool(std::int32_t connType)> onConnect;
  // Runs while an OXA call is under way (the Norvane-side library answering it).
  std::function<void(const std::string& func)> whileOxaCall;
  std::int32_t oxaCallResult = 1;
  Variant lastOxaArgs;

  // The transfer-data definitions of the session (document type "SOLIDWORKS_COMMON").
  std::string transferDataFile;
  std::string TransferDataFile(std::string& documentType) override {
    return documentType == "SOLIDWORKS_COMMON" ? transferDataFile : std::string();
  }
  std::string DefineGuiFile(std::string&) override { return {}; }

  // Norvane evaluates a plain text as the text itself.
  std::string Prep(const std::string& expression, const std::string&, std::int32_t, bool,
                   const std::string&, const std::string&, std::int32_t, const std::string&,
                   const std::string&) override {
    return expression;
  }

  // Norvane's browser name: "Nrv:" and the file name.
  std::string BrowserName(const std::string&, const std::string&, std::int32_t,
                          const std::string& fullFileName, std::string& key) override {
    log_->push_back("BrowserName " + fullFileName + " @" + key);
    return "Nrv:" + fullFileName;
  }

  // Norvane's record answers.
  bool noticeAnswer = true;
  std::map<std::string, std::string> knownDocuments;     // name -> record key
  std::map<std::string, std::string> knownLibraryParts;  // name -> record key
  std::map<std::string, std::string> knownConfigs;       // "family key|config" -> key
  std::string selectAnswer;
  std::string selectedConfigAnswer;
  Variant lastSelectArgs;  // the function arguments of the last selection

  // Called with the key of each configuration value read, before it is answered.
  std::function<void(const std::string&)> onConfigRead;

  Variant ConfigValue(const std::string& key, std::int32_t keyType, const std::string& parent,
                      const std::string& contextKey, bool) override {
    ++configReads;
    if (onConfigRead) onConfigRead(key);
    log_->push_back("ConfigValue " + key + " " + std::to_string(keyType) + " " + parent +
                    (contextKey.empty() ? "" : " @" + contextKey));
    for (const std::string& name :
         {contextKey.empty() ? std::string() : contextKey + "|" + key, parent + "|" + key, key}) {
      const auto it = config.find(name);
      if (!name.empty() && it != config.end()) return it->second;
    }
    return Variant();
  }

  bool Connect(std::int32_t connType, const std::string& initials, const std::string& progId,
               const ObjectRef&, const std::string& textFile, std::int32_t offset, Variant&,
               bool&) override {
    log_->push_back("Connect " + std::to_string(connType) + " " + initials + " " + progId + " " +
                    textFile + " " + std::to_string(offset));
    const bool connected = onConnect && onConnect(connType);
    if (connected) connectType = connType;
    return connected;
  }
  bool IsConnected(bool& reconnect, bool silent) override {
    log_->push_back(std::string("IsConnected ") + (silent ? "silent" : "asking"));
    if (onIsConnected) return onIsConnected(reconnect, silent);
    return connectType != 0;
  }
  std::int32_t ConnectType() override { return connectType; }
  ObjectRef Callback() override { return callback; }
  void SetCallback(const ObjectRef& value) override {
    log_->push_back(value ? "Callback set" : "Callback cleared");
    callback = value;
    if (value) {
      connectType = 1;
    } else if (connectType == 1) {
      connectType = 0;
    }
  }
  std::int32_t MainVersion() override { return mainVersion; }
  std::int32_t XVersion() override { return xVersion; }
  bool IsJobserver() override { return jobserver; }
  bool IsOxaAddIn() override { return oxaAddIn; }
  std::string OxaAppProgID() override { return oxaProgId; }
  Variant Text(const std::string& file, std::int32_t, const Variant&) override {
    log_->push_back("Text " + file);
    return textAnswer;
  }
  std::int32_t hwnd() override { return window; }
  std::int32_t ProcessID() override { return process; }
  std::int32_t ThreadID() override { return thread; }
  void SethWnd(std::int32_t value) override { window = value; }
  void SetProcessID(std::int32_t value) override { process = value; }
  void SetThreadID(std::int32_t value) override { thread = value; }
  bool ConnectionIsBlocked(bool) override { return blocked; }
  std::shared_ptr<nrvsw::clsDDE> DDEObject() const override { return dde; }
  std::int32_t OxaCall(const std::string& progId, const std::string& func, const Variant& args,
                       std::int32_t context, bool, const std::string&, const std::string&,
                       std::int32_t) override {
    log_->push_back("OxaCall " + progId + " " + func + " " + std::to_string(context));
    lastOxaArgs = args;
    if (whileOxaCall) whileOxaCall(func);
    return oxaCallResult;
  }

  bool OnAppSaveFile(std::string& key, const std::string& name, const std::string& config,
                     bool library, const std::string& defBased) override {
    return Notice("OnAppSaveFile", key, name, config, library, defBased);
  }
  bool OnAppCloseFile(std::string& key, const std::string& name, const std::string& config,
                      bool library, const std::string& defBased) override {
    return Notice("OnAppCloseFile", key, name, config, library, defBased);
  }
  bool OnNewStdPart(std::string& key, const std::string& name, const std::string& config,
                    bool library, const std::string& defBased) override {
    return Notice("OnNewStdPart", key, name, config, library, defBased);
  }
  bool UpdateUserDateAndName(std::string& key, const std::string& name, const std::string& config,
                             bool library, const std::string& defBased) override {
    return Notice("UpdateUserDateAndName", key, name, config, library, defBased);
  }
  // Files that another user holds, and the record keys whose automatic updates are on.
  std::vector<std::string> filesInUse;
  std::vector<std::string> propertyUpdateKeys;
  std::vector<std::string> browserNameUpdateKeys;
  bool IsFileInUse(const std::string& name) override {
    return std::find(filesInUse.begin(), filesInUse.end(), name) != filesInUse.end();
  }
  std::int32_t AutomaticPropertyUpdate(const std::string&, const std::string&, std::int32_t,
                                       const std::string& key) override {
    return std::count(propertyUpdateKeys.begin(), propertyUpdateKeys.end(), key) ? 1 : 0;
  }
  // Norvane's answer by record key where a test gives one; else 1 for the keys listed above.
  std::map<std::string, std::int32_t> browserNameUpdateAnswers;
  std::int32_t AutomaticBrowserNameUpdate(const std::string&, const std::string&, std::int32_t,
                                          const std::string& key) override {
    const auto answer = browserNameUpdateAnswers.find(key);
    if (answer != browserNameUpdateAnswers.end()) return answer->second;
    return std::count(browserNameUpdateKeys.begin(), browserNameUpdateKeys.end(), key) ? 1 : 0;
  }
  bool IsDocumentKnown(const std::string& name, Variant& key) override {
    log_->push_back("IsDocumentKnown " + name);
    return Answer(knownDocuments, name, key);
  }
  bool IsLibraryPartKnown(const std::string& name, Variant& key,
                          const std::string& defBased) override {
    log_->push_back("IsLibraryPartKnown " + name + " " + defBased);
    return Answer(knownLibraryParts, name, key);
  }
  bool IsConfigKnown(const std::string& family, const std::string& config, Variant& key) override {
    log_->push_back("IsConfigKnown " + family + " " + config);
    return Answer(knownConfigs, family + "|" + config, key);
  }
  // Norvane's newest version of a file: by file name, the file itself when none is set.
  std::map<std::string, std::string> newestVersions;
  std::string NewestVersion(const std::string& file, const std::string& config, std::string&, bool,
                            std::string&) override {
    log_->push_back("NewestVersion " + file + " " + config);
    const auto it = newestVersions.find(file);
    return it == newestVersions.end() ? file : it->second;
  }
  // The structure lists handed to Norvane, and its answer.
  std::vector<Variant> importedStructures;
  bool importAnswer = true;
  bool ImportStructure(const Variant& document) override {
    importedStructures.push_back(document);
    return importAnswer;
  }
  std::string SelectDocument(std::int32_t style, const std::string& types, std::int32_t wndType,
                             const std::string& title, const std::string& func, const Variant& args,
                             std::int32_t context, const std::string& folder,
                             const std::string& view, std::string& selectedConfig) override {
    log_->push_back("SelectDocument " + std::to_string(style) + " [" + types + "] " +
                    std::to_string(wndType) + " " + title + " " + func + " " +
                    (args.IsArray() || args.IsMissing() ? "" : platform::automation::CStr(args)) +
                    " " + std::to_string(context) + " " + folder + " " + view);
    lastSelectArgs = args;
    selectedConfig = selectedConfigAnswer;
    return selectAnswer;
  }

 private:
  bool Notice(const char* member, std::string& key, const std::string& name,
              const std::string& config, bool library, const std::string& defBased) {
    log_->push_back(std::string(member) + " " + key + "|" + name + "|" + config + "|" +
                    (library ? "True" : "False") + "|" + defBased);
    return noticeAnswer;
  }
  static bool Answer(const std::map<std::string, std::string>& known, const std::string& name,
                     Variant& key) {
    const auto it = known.find(name);
    if (it == known.end()) {
      key = Variant();
      return false;
    }
    key = Variant(it->second);
    return true;
  }

  std::shared_ptr<std::vector<std::string>> log_;
};

}  // namespace nrvtest
