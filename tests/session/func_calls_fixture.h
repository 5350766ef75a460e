/*
 * Surrounds the function door with doubles so that a test can call it by function name and see
 * what it asked of its partners. The FuncCallsTest constructor puts the connection and session
 * doubles into the library's globals, where the door finds them; they answer from public fields
 * that a test sets beforehand. What the door did is read from oxaCalls, the journal, the handler's
 * calls and the log file. The session double hands function calls back to the real nrvsw
 * functions, so nested calls run through real code. Because the globals and the call state outlive
 * a test, they are set up in the constructor and cleared in the destructor.
 */
#pragma once
// The function door with the application object, definitions written per test,
// a log to read, a connection object and a session object as doubles (either
// session kind), and an OLE message handler answered by member name.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/mdlAppGlobals.h"
#include "definitions/defs_fixture.h"
#include "foundation/mdlAppLogHandler.h"
#include "nrv/NrvLayerSeams.h"
#include "platform/automation/Convert.h"
#include "session/SessionFunctionSeams.h"
#include "session/mdlswFuncCalls.h"
#include "session/mdlswFuncCalls_rows.h"
#include "session/mdlswFuncCalls_state.h"
#include "support/restore_on_exit.h"
#include "support/session_double.h"

namespace nrvtest {

using platform::automation::ObjectRef;
using platform::automation::Variant;

class DoorConnectionDouble : public DefsConnectionDouble {
 public:
  bool blocked = false;
  std::int32_t xVersion = 600;
  int fronts = 0;
  std::int32_t oxaAnswer = 1;
  // Runs inside OxaCall, as the other library would while the call waits.
  std::function<void()> onOxaCall;

  // A blocked connection shows only to callers that pass testDdeExecute as true; the others get
  // false.
  bool ConnectionIsBlocked(bool testDdeExecute) override { return testDdeExecute && blocked; }
  std::int32_t XVersion() override { return xVersion; }
  void Front() override { ++fronts; }
  std::int32_t OxaCall(const std::string& progId, const std::string& function, const Variant& args,
                       std::int32_t context, bool inContext, const std::string& file,
                       const std::string& key, std::int32_t returnMode) override {
    // The base runs first, so this call is already recorded when the hook makes a nested one, and
    // oxaCalls keeps the outer call before the inner. The base's own answer is dropped.
    DefsConnectionDouble::OxaCall(progId, function, args, context, inContext, file, key,
                                  returnMode);
    // Runs before oxaAnswer is read, so a hook can still change the answer of the waiting call.
    if (onOxaCall) onOxaCall();
    return oxaAnswer;
  }
};

// The host's OLE busy dialogs behind the handler's members.
class OleHandlerDouble : public platform::automation::Dispatch {
 public:
  bool serverBusy = true;
  bool notResponding = true;
  std::vector<std::string> calls;

  Variant Invoke(std::string_view name, platform::automation::InvokeKind,
                 platform::automation::Args&) override {
    const std::string member(name);
    // The two state queries return before the recording below, so calls holds the switching
    // requests but not the questions.
    if (member == "ServerBusyDialogEnabled") return Variant(serverBusy);
    if (member == "NotRespondingDialogEnabled") return Variant(notResponding);
    calls.push_back(member);
    // Switching changes the field that the queries read, so the door sees the effect of its own
    // request and of what a hook changed in between.
    if (member == "DisableServerBusyDialog") serverBusy = false;
    if (member == "EnableServerBusyDialog") serverBusy = true;
    if (member == "DisableNotRespondingDialog") notResponding = false;
    if (member == "EnableNotRespondingDialog") notResponding = true;
    return {};
  }
};

// The session object with its named-function members handed to the door, the
// add-in members answering from fields and every call written into the journal.
class DoorSessionDouble : public SessionDouble {
 public:
  // The base is initialised before log, so it gets its copy of the shared pointer before the move
  // empties the parameter. Both then write into the same list.
  explicit DoorSessionDouble(Journal journal) : SessionDouble(journal), log(std::move(journal)) {}
  Journal log;
  std::int32_t addInAnswer = 0;
  bool macroAnswer = true;
  bool openAnswer = false;
  // Runs inside CallFunc before the door (a replayed call).
  std::function<void(const std::string&)> onCallFunc;

  bool NeedsSwSession(const std::string& name) override { return nrvsw::SW_NeedsSwSession(name); }
  bool IsAddInFunc(const std::string& name, bool& unSupported) override {
    return nrvsw::SW_IsAddInFunc(name, unSupported);
  }
  std::int32_t CallFunc(const std::string& name, Variant& args, const ObjectRef& doc,
                        std::int32_t context, bool inContext, const std::string& file,
                        const std::string& key, std::int32_t returnType) override {
    // Written before the function runs, so an outer call stands ahead of its nested ones. An empty
    // file and key leave only their separators: "CallFunc OPENDOC doc=no 5 False   0".
    log->push_back("CallFunc " + name + " doc=" + (doc ? "yes" : "no") + " " +
                   std::to_string(context) + " " + (inContext ? "True" : "False") + " " + file +
                   " " + key + " " + std::to_string(returnType));
    if (onCallFunc) onCallFunc(name);
    return nrvsw::SW_CallFunc(name, args, doc, context, inContext, file, key, returnType);
  }
  std::int32_t StoreFunc(const std::string& name, const Variant& args, const ObjectRef& doc,
                         std::int32_t context, bool inContext, const std::string& file,
                         const std::string& key, std::int32_t returnType) override {
    // Storing and ExecStoredFuncs leave no entry of their own in the journal.
    return nrvsw::SW_StoreFunc(name, args, doc, context, inContext, file, key, returnType);
  }
  void ExecStoredFuncs() override { nrvsw::SW_ExecStoredFuncs(); }
  bool OpenSession(bool automatic, bool disable, bool viewer) override {
    // The three digits are automatic, disable and viewer in this order: "OpenSession 100" means
    // automatic only.
    log->push_back(std::string("OpenSession ") + (automatic ? "1" : "0") + (disable ? "1" : "0") +
                   (viewer ? "1" : "0"));
    return openAnswer;
  }
  void Front() override { log->push_back("Front"); }
  std::int32_t LoadAddIn(const std::string& dll) override {
    log->push_back("LoadAddIn " + dll);
    return addInAnswer;
  }
  std::int32_t UnLoadAddIn(const std::string& dll) override {
    log->push_back("UnLoadAddIn " + dll);
    return addInAnswer;
  }
  std::int32_t WakeUpAddIn(const std::string& dll) override {
    log->push_back("WakeUpAddIn " + dll);
    // Fixed at -1; addInAnswer steers only loading and unloading.
    return -1;
  }
  bool RunMacro(const std::string& file, const std::string& module,
                const std::string& proc) override {
    log->push_back("RunMacro " + file + "|" + module + "|" + proc);
    return macroAnswer;
  }
  void OnEDMRecordChange(const std::string& file, const std::string& superDoc,
                         const std::string& key, std::int32_t delay) override {
    log->push_back("OnEDMRecordChange " + file + "|" + superDoc + "|" + key + "|" +
                   std::to_string(delay));
  }
};

// The world: the machine and its clock, the library at its load state, the definitions, and the
// door's doubles above.
class FuncCallsTest : public ::testing::Test,
                      protected world::LibraryWorld,
                      protected DefinitionFiles {
 protected:
  static constexpr const char* kLog = "C:\\Logs\\door.txt";

  // LibraryWorld is the earlier base, so workspace_ exists when DefinitionFiles takes it. The
  // member restore_ is also initialised before this body and so takes its values before the rows
  // are installed.
  FuncCallsTest() : DefinitionFiles(workspace_) {
    nrvsw::InstallSessionFuncRows();
    // The state holds RunLevel. A level left over from an earlier test would make a first call
    // look nested, and the steps of the outermost call would be skipped.
    nrvsw::detail::FuncCalls() = {};
    door_ = std::make_shared<DoorConnectionDouble>();
    door_->transferDataFile = kIni;
    door_->defineGuiFile = kMnu;
    door_->workPath = "C:\\Work\\";
    nrvsw::gNRV4CAD3D = door_;
    session_ = std::make_shared<DoorSessionDouble>(journal);
    session_->cadApp = std::make_shared<platform::automation::Dispatch>();
    nrvsw::gSldWorks4EDM = session_;
    Definitions({});
    workspace_.MakeFolders("C:\\Logs");
    // The bits add up to 56. Bit 64 is left out, so a test can tell a diagnostic mode of 120 from
    // the normal one.
    nrvsw::App_SetLogMode(8 | 16 | 32);
    OpenLog(kLog);
  }
  ~FuncCallsTest() override {
    // This body runs before the members are destroyed, so the globals let go of the doubles first
    // and restore_ acts afterwards. The constructor does not set the diagnostic mode and names, so
    // the next test relies on their being cleared here.
    nrvsw::detail::FuncCalls() = {};
    nrvsw::DiagnosticLogMode = 0;
    nrvsw::DiagnosticLogFuncNames.clear();
    nrvsw::gSwApp = nullptr;
    nrvsw::gSldWorks4EDM.reset();
    nrvsw::gNRV4CAD3D.reset();
  }

  // The session section of the definitions holds exactly these lines ("Key =
  // value").
  void Definitions(std::initializer_list<std::string> sessionLines) {
    std::vector<std::string> lines{"<NORVANE-SOLIDWORKS-Defs Version=2.1 Date='20260105'>",
                                   "[Session]"};
    lines.insert(lines.end(), sessionLines.begin(), sessionLines.end());
    std::string text;
    for (const auto& line : lines) text += line + "\r\n";
    workspace_.WriteFile(kIni, platform::automation::ToWindows1252(text));
    PutLines(kMnu, {"<NORVANE-SOLIDWORKS-Defs Version=2.1 Date='20260105'>", "[Session]"});
    // Last, after both files are written, so that definitions read from now on come from the new
    // content. A test may call Definitions again midway; the section is replaced, not extended.
    ResetDefs();
  }

  // The whole log since the test began. To check only a later call, note the size first and search
  // from there.
  std::string Log() const { return FileText(kLog); }
  // Empties the list instead of replacing it, because the session double holds the same pointer.
  void ClearJournal() { journal->clear(); }

  // Before the members its entries capture.
  RestoreOnExit restore_{nrvsw::TheSessionFunctionSeams(),
                         nrvsw::TheNrvRecordFuncs().NrvSetSysCopyTestFields};
  Journal journal = std::make_shared<std::vector<std::string>>();
  std::shared_ptr<DoorConnectionDouble> door_;
  std::shared_ptr<DoorSessionDouble> session_;
};

}  // namespace nrvtest
