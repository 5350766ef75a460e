/*
 * Recording doubles stand in for the CAD session and the Norvane connection, so a test can run a
 * function name through the table and read which member calls came out of it. FileRowsTest
 * replaces the objects its base fixture made, both in its own members and in the globals the table
 * reads. Run then clears the journal and makes the call, the session double writes one text line
 * per member call, and Made returns those lines. The doubles share the journal of the base
 * fixture, and their public fields set the answers before a call. Two hooks let a test act while
 * CloseDoc or UpDateReferences is still running.
 */
#pragma once
// The function door with the file, reference and Document Manager rows: a
// session object that writes each member call into the journal, a connection
// object with the job-server state and the browser-name setting, and the
// slots of the save and Document Manager procedures as recording doubles.
#include <memory>
#include <string>

#include "nrv/NrvLayerSeams.h"
#include "session/func_calls_fixture.h"
#include "session/mdlswFuncCalls_filerows_seams.h"
#include "support/restore_on_exit.h"

namespace nrvtest {

// Switches become single digits so that several of them can be packed side by side, as in "10" for
// true followed by false.
inline std::string Flag(bool value) { return value ? "1" : "0"; }

class FileRowsConnectionDouble : public DoorConnectionDouble {
 public:
  bool jobserver = false;
  // The test files set 1 or 2 here; with 1 the component-name switch of UpdateDocument comes out
  // on, with 2 off.
  std::int32_t browserNameUpdate = 0;
  bool IsJobserver() override { return jobserver; }
  std::int32_t AutomaticBrowserNameUpdate(const std::string& type, const std::string& def,
                                          std::int32_t custom, const std::string& key) override {
    // Keeps the last question instead of writing it to the journal, so the lists that Made returns
    // hold session calls alone.
    browserNameAsked = type + "|" + def + "|" + std::to_string(custom) + "|" + key;
    return browserNameUpdate;
  }
  std::string browserNameAsked;
};

class FileRowsSessionDouble : public DoorSessionDouble {
 public:
  using DoorSessionDouble::DoorSessionDouble;
  // An empty object is enough, because the rows are judged by whether a document came back.
  // Setting it to null makes NewDoc2 fail.
  ObjectRef newDocument = std::make_shared<platform::automation::Dispatch>();
  ObjectRef documentManager;
  // Decides between LoadFile3 and LoadFile4 in the load row; the default lies on the LoadFile4
  // side.
  std::string revision = "14.1.0";
  // One answer serves all the members that report success. Those returning an object turn false
  // into a null reference.
  bool answer = true;
  // Runs inside CloseDoc (the CAD system closing the file).
  std::function<void()> onCloseDoc;

  ObjectRef DocumentManager() override { return documentManager; }
  std::string RevisionNumber() override { return revision; }
  ObjectRef NewDoc2(const std::string& name, std::int32_t type, bool select,
                    const std::string& templ, std::int32_t dwgType, const std::string& custom,
                    std::int32_t paper, double width, double height) override {
    // std::to_string writes a double with six decimals, so a width of 0 is expected as "0.000000".
    log->push_back("NewDoc2 " + name + "|" + std::to_string(type) + "|" + Flag(select) + "|" +
                   templ + "|" + std::to_string(dwgType) + "|" + custom + "|" +
                   std::to_string(paper) + "|" + std::to_string(width) + "|" +
                   std::to_string(height));
    return newDocument;
  }
  bool SelectSheetFormat(std::string& file, std::int32_t& type, std::int32_t& paper, double& width,
                         double& height) override {
    // The brackets make a stray blank around the file name visible. The reference parameters are
    // left unchanged, so this double shows what goes in and tells nothing about values coming
    // back.
    log->push_back("SelectSheetFormat [" + file + "]|" + std::to_string(type) + "|" +
                   std::to_string(paper) + "|" + std::to_string(width) + "|" +
                   std::to_string(height));
    return answer;
  }
  ObjectRef NewDrawingFromModel(const ObjectRef& model, const std::string& name,
                                const std::string& config, const std::string& key, bool library,
                                bool silent) override {
    log->push_back("NewDrawingFromModel " + std::string(model ? "model" : "none") + "|" + name +
                   "|" + config + "|" + key + "|" + Flag(library) + Flag(silent));
    return answer ? newDocument : nullptr;
  }
  bool UpdateDocument(const std::string& name, std::int32_t open, std::int32_t save, bool refs,
                      bool custom, bool configs, bool compNames, bool activeOnly, bool allOpen,
                      bool writeableOnly, bool rebuild, bool saveDocs, bool visible,
                      const std::string& logFile) override {
    // The ten switches form one block of digits in parameter order: refs, custom, configs,
    // compNames, activeOnly, allOpen, writeableOnly, rebuild, saveDocs, visible. "1110000010"
    // therefore means refs, custom, configs and saveDocs.
    log->push_back("UpdateDocument " + name + "|" + std::to_string(open) + "|" +
                   std::to_string(save) + "|" + Flag(refs) + Flag(custom) + Flag(configs) +
                   Flag(compNames) + Flag(activeOnly) + Flag(allOpen) + Flag(writeableOnly) +
                   Flag(rebuild) + Flag(saveDocs) + Flag(visible) + "|" + logFile);
    return answer;
  }
  bool LoadFile3(const std::string& file, const std::string& args) override {
    log->push_back("LoadFile3 " + file + "|" + args);
    return answer;
  }
  ObjectRef LoadFile4(const std::string& file, const std::string& args) override {
    log->push_back("LoadFile4 " + file + "|" + args);
    return answer ? newDocument : nullptr;
  }
  void CloseDoc(const std::string& name, const ObjectRef& doc) override {
    log->push_back("CloseDoc " + name + "|" + (doc ? "doc" : "none"));
    // The entry is written before the hook runs, so calls the hook leads to come later in the
    // journal.
    if (onCloseDoc) onCloseDoc();
  }
  void QuitDoc(const std::string& name, const ObjectRef& doc) override {
    log->push_back("QuitDoc " + name + "|" + (doc ? "doc" : "none"));
  }
  void SaveAsNrvDocSec(const ObjectRef& doc, const std::string& name, const std::string& config,
                       const std::string& key, bool library, bool dataSheet) override {
    log->push_back("SaveAsNrvDocSec " + std::string(doc ? "doc" : "none") + "|" + name + "|" +
                   config + "|" + key + "|" + Flag(library) + Flag(dataSheet));
  }
  bool ReplaceReference2(const std::string& name, const std::string& oldRef,
                         const std::string& newRef, bool check) override {
    log->push_back("ReplaceReference2 " + name + "|" + oldRef + "|" + newRef + "|" + Flag(check));
    return answer;
  }
  bool UpDateReferences(const std::string& name, const std::string& path, bool check) override {
    log->push_back("UpDateReferences " + name + "|" + path + "|" + Flag(check));
    // The hook may raise an error; the journal entry already stands then, and the answer is not
    // reached.
    if (onUpdateReferences) onUpdateReferences();
    return answer;
  }
  void CleanRefsAfterSaveAs(bool copy, bool append) override {
    log->push_back("CleanRefsAfterSaveAs " + Flag(copy) + Flag(append));
  }
  void PrintSaveAsReport(bool copy, bool append) override {
    log->push_back("PrintSaveAsReport " + Flag(copy) + Flag(append));
  }
  // Runs inside UpDateReferences.
  std::function<void()> onUpdateReferences;
};

class FileRowsTest : public FuncCallsTest {
 protected:
  // Puts back the entries this fixture replaces, once its other members are gone.
  nrvtest::RestoreOnExit restore_{nrvsw::TheFileRowSeams(),
                                  nrvsw::TheNrvRecordFuncs().NrvGetFileTypeByExtension};
  // The rows are installed first and the doubles put in place afterwards. The three path values
  // must be copied from the old connection before door_ is overwritten, as the new double starts
  // without them. Member and global have to name the same object, otherwise a test would set up
  // one double while the table calls another.
  FileRowsTest() {
    nrvsw::InstallFileFuncRows();
    connection_ = std::make_shared<FileRowsConnectionDouble>();
    connection_->transferDataFile = door_->transferDataFile;
    connection_->defineGuiFile = door_->defineGuiFile;
    connection_->workPath = door_->workPath;
    door_ = connection_;
    nrvsw::gNRV4CAD3D = connection_;
    files_ = std::make_shared<FileRowsSessionDouble>(journal);
    files_->cadApp = session_->cadApp;
    session_ = files_;
    nrvsw::gSldWorks4EDM = files_;
    nrvsw::TheNrvRecordFuncs().NrvGetFileTypeByExtension =
        [](const std::string& extension, bool family, bool config, bool library) {
          // The made-up type name carries its inputs: "sldasm" with three false switches gives
          // "NRV_sldasm000".
          return "NRV_" + extension + Flag(family) + Flag(config) + Flag(library);
        };
  }

  // Runs a name through the table with the document the caller holds.
  std::int32_t Run(const std::string& name, Variant args, ObjectRef doc = nullptr) {
    // Each run starts from an empty journal, so Made speaks of the latest call alone. The document
    // is taken by value because the table empties the reference it is given; the caller's own
    // reference survives.
    ClearJournal();
    return nrvsw::SW_CallFuncByStringArgs(name, args, doc);
  }
  // The journal without the front-window steps of the frame.
  std::vector<std::string> Made() const {
    std::vector<std::string> calls;
    for (const auto& entry : *journal) {
      if (entry != "Front") calls.push_back(entry);
    }
    return calls;
  }

  std::shared_ptr<FileRowsConnectionDouble> connection_;
  std::shared_ptr<FileRowsSessionDouble> files_;
};

}  // namespace nrvtest
