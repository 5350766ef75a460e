/*
 * Runs function names through SW_CallFuncByStringArgs and records what reaches the session, so a
 * test can compare both the result and the exact order of document calls. The fixture installs the
 * function rows and puts its connection and session doubles into the global objects. A run clears
 * the journal, may open a document through the session double, and leaves one line per recorded
 * call. Tests set the double's answers before a run and read the journal or the opened list after
 * it. Two hooks let a test act in the middle of an open or an operation, for example to raise an
 * error there.
 */
#pragma once
// The document names of the function-name table against a session object that records each
// document call with its arguments, finds or opens a document as told, and writes back whether
// the document was open and visible before.
#include <memory>
#include <string>
#include <vector>

#include "session/DocOperationSeams.h"
#include "session/func_calls_fixture.h"
#include "support/restore_on_exit.h"

namespace nrvtest {

// A CAD document that only knows whether it is shown.
class DocDouble : public platform::automation::Dispatch {
 public:
  // The starting state matters to the step after an operation, which may hide the document; a test
  // that expects hiding therefore starts with true.
  explicit DocDouble(bool visible) : visible(visible) {}
  bool visible;
  // Answers Visible itself, matched with exact case, and leaves other names to the base class. Any
  // kind of call except a property read counts as an assignment and takes the last argument as the
  // new value, so that argument must be there.
  Variant Invoke(std::string_view name, platform::automation::InvokeKind kind,
                 platform::automation::Args& args) override {
    if (name != "Visible") return Dispatch::Invoke(name, kind, args);
    if (kind == platform::automation::InvokeKind::PropertyGet) return Variant(visible);
    visible = platform::automation::CBool(args.back());
    return {};
  }
};

// Adds a switch for job server mode, off by default, which a test can turn on after the fixture
// has installed the connection.
class DocRowsConnection : public DoorConnectionDouble {
 public:
  bool jobServer = false;
  bool IsJobserver() override { return jobServer; }
};

// Each override writes its line, then returns a preset answer. Parameters left unnamed in an
// override are not recorded, so a test cannot see a change in them.
class DocRowsSession : public DoorSessionDouble {
 public:
  using DoorSessionDouble::DoorSessionDouble;
  using Long = std::int32_t;

  // What OpenDoc was asked last.
  struct OpenDocCall {
    std::string file, config;
    Long options = 0;
    bool visible = false, getOnlyOpenDoc = false, forceNoUpDates = false, upDateInfos = false,
         upDateComps = false, selectConfig = false, getNewDoc = false, rebuildDoc = false,
         checkOpenByOtherUser = false, forceLocalExecute = false;
  };
  // Grows with every OpenDoc and is not emptied by Run; a test that counts opens over several runs
  // must clear it in between.
  std::vector<OpenDocCall> opened;
  // OpenDoc's answer and what it writes back.
  std::shared_ptr<DocDouble> openResult = std::make_shared<DocDouble>(true);
  bool wasOpenBefore = false;
  bool wasVisibleBefore = false;
  // Shared by the operations that answer with a Boolean, SaveDoc included. UpDateDocInfos has its
  // own value, updated, so a test can report no changes without also making the save fail.
  bool answer = true;
  bool updated = true;
  // Empty by default, which the single configuration change treats as failure.
  std::string configKey;
  Long eventAnswer = 0;
  // Runs inside the operation (a file attribute read while the document is in use).
  std::function<void()> duringOperation;
  // Runs inside OpenDoc (a record key the document step asks Norvane for).
  std::function<void()> duringOpen;

  ObjectRef OpenDoc(const std::string& file, const std::string& config, Long options, bool visible,
                    bool, bool, bool, bool& wasOpen, bool& wasVisible, bool getOnlyOpenDoc,
                    bool forceNoUpDates, bool upDateInfos, bool upDateComps, bool selectConfig,
                    bool, Variant&, Variant&, bool getNewDoc, bool rebuildDoc,
                    bool checkOpenByOtherUser, bool forceLocalExecute, bool) override {
    // Filled by position, so this list must keep the order of the fields in OpenDocCall. Nearly
    // all of them are bool, and a swapped pair would compile and only show as wrong flags.
    opened.push_back({file, config, options, visible, getOnlyOpenDoc, forceNoUpDates, upDateInfos,
                      upDateComps, selectConfig, getNewDoc, rebuildDoc, checkOpenByOtherUser,
                      forceLocalExecute});
    log->push_back("OpenDoc " + file);
    // Runs after the line is logged and before the two flags are written back, so an error raised
    // here still leaves the OpenDoc line in the journal.
    if (duringOpen) duringOpen();
    wasOpen = wasOpenBefore;
    wasVisible = wasVisibleBefore;
    return openResult;
  }
  void CloseDoc(const std::string& name, const ObjectRef& doc) override {
    // The trailing word tells a close with a document object from one by name alone, as happens
    // when opening gave no document.
    log->push_back("CloseDoc " + name + (doc ? " doc" : ""));
  }
  bool SaveDoc(const ObjectRef&, Long options, Long&, Long&) override {
    // Logs directly instead of through Operation, so the duringOperation hook does not run a
    // second time while saving. The error and warning numbers stay as the caller set them.
    log->push_back("SaveDoc " + std::to_string(options));
    return answer;
  }
  bool UpDateDocInfos(const ObjectRef& doc, const std::string& file, const std::string& config,
                      const Variant&, bool, bool wasOpen, bool, bool, std::int16_t, bool) override {
    Operation("UpDateDocInfos " + file + "|" + config + "|" + Flag(wasOpen), doc);
    return updated;
  }
  bool PrintDocument(const ObjectRef& doc, const std::string& file, const std::string& printer,
                     const std::string& toFile, Long from, Long to, Long copies, bool collate, Long,
                     Long orientation, bool, double, Long, const Variant& paperSize, Long, Long,
                     const std::string&, const std::string&, const std::string&, const std::string&,
                     const std::string&, const std::string&, bool, bool, Long,
                     const Variant&) override {
    // Empty texts leave their separators standing: without printer, file or paper size the line
    // ends in |||1|1|1|0|0| and each value keeps its place.
    Operation("PrintDocument " + file + "|" + printer + "|" + toFile + "|" + std::to_string(from) +
                  "|" + std::to_string(to) + "|" + std::to_string(copies) + "|" + Flag(collate) +
                  "|" + std::to_string(orientation) + "|" + platform::automation::CStr(paperSize),
              doc);
    return answer;
  }
  bool SaveAsToNorvane(const ObjectRef& doc, const std::string& file, Long selType, bool copyKnown,
                       bool anyDocs, bool knownOnly, bool suppressOk, bool replaceRefs,
                       bool extRefd, const Variant& traverseDown, Long stopLevel) override {
    // The six flags are written without separators, in parameter order from copyKnown to extRefd.
    // An Empty traverseDown is spelled out so that it differs from an empty text.
    Operation("SaveAsToNorvane " + file + "|" + std::to_string(selType) + "|" + Flag(copyKnown) +
                  Flag(anyDocs) + Flag(knownOnly) + Flag(suppressOk) + Flag(replaceRefs) +
                  Flag(extRefd) + "|" +
                  (traverseDown.IsEmpty() ? "Empty" : platform::automation::CStr(traverseDown)) +
                  "|" + std::to_string(stopLevel),
              doc);
    return answer;
  }
  bool StartPublishKVXDialog(const ObjectRef& doc, const std::string& file, Long options,
                             const std::string&, Long, Long, bool mustClose) override {
    Operation(
        "StartPublishKVXDialog " + file + "|" + std::to_string(options) + "|" + Flag(mustClose),
        doc);
    return answer;
  }
  bool DocStructureToNorvane(const ObjectRef& doc, const std::string& file,
                             bool traverseDown) override {
    Operation("DocStructureToNorvane " + file + "|" + Flag(traverseDown), doc);
    return answer;
  }
  std::string DocConfigSingleChangeToNORVANE(const std::string& oldName, const std::string& newName,
                                             const std::string&, const ObjectRef& doc,
                                             const std::string& docKey) override {
    Operation("DocConfigSingleChangeToNORVANE " + oldName + "|" + newName + "|" + docKey, doc);
    return configKey;
  }
  Long OnFileSave(std::string& file, ObjectRef& document, ObjectRef& model,
                  Long& docType) override {
    // The two objects leave different marks: document adds |doc to the line, while model adds the
    // usual [doc] at its end.
    Operation("OnFileSave " + file + "|" + std::to_string(docType) + (document ? "|doc" : ""),
              model);
    return eventAnswer;
  }
  bool RunMacro(const std::string& file, const std::string& module,
                const std::string& proc) override {
    // Passes a null document, so a macro line never carries the [doc] mark.
    Operation("RunMacro " + file + "|" + module + "|" + proc, nullptr);
    return answer;
  }

 private:
  static std::string Flag(bool value) { return value ? "1" : "0"; }
  // Logs first and runs the hook second, so the attempt is in the journal even when the hook
  // raises an error.
  void Operation(const std::string& line, const ObjectRef& doc) {
    log->push_back(line + (doc ? " [doc]" : ""));
    if (duringOperation) duringOperation();
  }
};

class DocRowsTest : public FuncCallsTest {
 protected:
  // Puts back the entries this fixture replaces, once its other members are gone.
  nrvtest::RestoreOnExit restore_{nrvsw::TheDocOperations()};
  static constexpr const char* kPart = "C:\\Work\\Frame.sldprt";

  DocRowsTest() {
    nrvsw::InstallDocFuncRows();
    // The doubles go into the globals here, and the fixture keeps typed pointers to the same
    // objects, so a later change to a member takes effect in the next run.
    connection = std::make_shared<DocRowsConnection>();
    connection->workPath = "C:\\Work\\";
    nrvsw::gNRV4CAD3D = connection;
    session = std::make_shared<DocRowsSession>(journal);
    session->cadApp = std::make_shared<platform::automation::Dispatch>();
    nrvsw::gSldWorks4EDM = session;
    // The part has to exist on disk because some tests set and read its file attributes; its
    // content is only a placeholder.
    workspace_.WriteFile(kPart, "{}");
  }

  std::int32_t Run(const std::string& name, Variant args, ObjectRef doc = nullptr) {
    // Clearing first means Calls shows the latest run alone.
    ClearJournal();
    return nrvsw::SW_CallFuncByStringArgs(name, args, doc);
  }
  // The journal without the front-window lines.
  std::vector<std::string> Calls() const {
    std::vector<std::string> calls;
    for (const auto& entry : *journal) {
      // Front-window entries are dropped so that the expected lists and indexes such as Calls()[1]
      // count document calls only.
      if (entry != "Front") calls.push_back(entry);
    }
    return calls;
  }
  // Needs at least one recorded open, since back() on an empty vector is undefined. The reference
  // becomes invalid with the next open or clear.
  const DocRowsSession::OpenDocCall& LastOpen() const { return session->opened.back(); }

  std::shared_ptr<DocRowsConnection> connection;
  std::shared_ptr<DocRowsSession> session;
};

}  // namespace nrvtest
