#pragma once
// The fixture documents in C:\Work, opened through a session whose Document Manager access
// object is the real one and whose placement keeps every function in this library. Norvane is a
// connection double (main version 5) that knows the records the test gives it; the run-time lists
// are empty maps and the property update is a recording double.
#include <functional>
#include <memory>
#include <string>

#include "app/AppSeams.h"
#include "app/mdlAppMainFuncs_state.h"
#include "docmgr/clsSwDocMgr.h"
#include "docmgr/wrapper_fixture.h"
#include "docmgrfuncs/mdlswDocMgrConfigFuncs.h"
#include "nrv/NrvLayerSeams.h"
#include "platform/sldworks/DocumentCodec.h"
#include "support/app_connection_double.h"
#include "support/app_neighbour_doubles.h"
#include "support/restore_on_exit.h"
#include "support/session_double.h"

namespace dmtest {

class DocMgrSession : public nrvtest::SessionDouble {
 public:
  using SessionDouble::SessionDouble;
  std::shared_ptr<nrvsw::clsSwDocMgr> docMgr = nrvsw::clsSwDocMgr::New();
  ObjectRef DocumentManager() override { return docMgr; }
  // No CAD session: the wrappers hold the Document Manager's plain interfaces.
  std::string RevisionNumber() override { return ""; }
  bool IsAddInFunc(const std::string&, bool& UnSupported) override {
    UnSupported = false;
    return addInSession != openElsewhere;
  }
  // The hand-over to the other library: its arguments, and what runs there.
  Long CallFunc(const std::string& FnName, Variant& FnArgs, const ObjectRef&, Long EDM_Context,
                bool, const std::string&, const std::string&, Long) override {
    handedOver.push_back(FnName + " context " + std::to_string(EDM_Context));
    handedOverArgs = FnArgs;
    if (otherLibrary) otherLibrary();
    return 0;
  }
  bool openElsewhere = false;
  std::vector<std::string> handedOver;
  Variant handedOverArgs;
  std::function<void()> otherLibrary;
};

// One opening's arguments, which the call writes back.
struct OpenCall {
  std::string file;
  std::string config;
  std::int32_t options = 0;
  bool forceNoUpDates = false;
  bool upDateInfos = false;
  bool upDateComps = false;

  nrvsw::DmDocumentRef Run(Variant* references = nullptr) {
    return nrvsw::SW_DocMgr_OpenDoc(file, config, options, forceNoUpDates, upDateInfos, upDateComps,
                                    references);
  }
};

// Part: a session whose Document Manager access object is the real one, Norvane as a connection
// double (main version 5), the run-time lists as empty maps, Norvane's file types as the record
// functions build them; the application core's neighbours, Norvane's record functions and the
// Document Manager opening's neighbours start empty and are put back when the part goes. Needs
// the Document Manager.
class DocMgrSessionPart {
 public:
  explicit DocMgrSessionPart(nrvtest::TempWorkspace& workspace) : partWorkspace_(workspace) {
    nrvsw::gSldWorks4EDM = session_;
    nrvsw::gNRV4CAD3D = connection_;
    nrvsw::ThisApp->SetEDM_MainVersion(5);
    ResetNeighbours();
    lists_.Install();
    // Norvane's file type of an extension, as the record functions build it.
    nrvsw::TheNrvRecordFuncs().NrvGetFileTypeByExtension =
        [](const std::string& extension, bool family, bool configuration, bool library) {
          return (library ? "STD" : "") + platform::automation::UCase(extension) +
                 (family          ? "FAM"
                  : configuration ? "CONFIG"
                                  : "");
        };
    DocumentManagerFiles::ClearLog();
  }
  ~DocMgrSessionPart() {
    nrvsw::detail::AppMainFuncs() = nrvsw::detail::AppMainFuncsState();
    nrvsw::gSldWorks4EDM = nullptr;
  }
  DocMgrSessionPart(const DocMgrSessionPart&) = delete;
  DocMgrSessionPart& operator=(const DocMgrSessionPart&) = delete;

  static void ResetNeighbours() {
    nrvsw::TheAppSeams() = nrvsw::AppSeams();
    nrvsw::TheNrvRecordFuncs() = nrvsw::NrvRecordSeams();
    nrvsw::TheDocMgrOpenSeams() = nrvsw::DocMgrOpenSeams();
    nrvsw::detail::AppMainFuncs() = nrvsw::detail::AppMainFuncsState();
  }

  nrvsw::DmDocumentRef Document(const std::string& file) {
    auto doc = session_->docMgr->GetDocument("C:\\Work\\" + file, true);
    EXPECT_TRUE(doc) << file;
    return doc;
  }

  // A part file with these configurations, each "NAME" or "NAME<PARENT" for a derived one.
  void WritePart(const std::string& file, std::initializer_list<const char*> configurations,
                 const std::string& active) {
    platform::sldworks::model::Document part;
    part.type = platform::sldworks::model::DocType::Part;
    for (const std::string entry : configurations) {
      platform::sldworks::model::Configuration configuration;
      const auto lt = entry.find('<');
      configuration.name = entry.substr(0, lt);
      if (lt != std::string::npos) {
        configuration.derived = true;
        configuration.parent = entry.substr(lt + 1);
      }
      part.configurations.push_back(configuration);
    }
    part.activeConfiguration = active;
    partWorkspace_.WriteFile("C:\\Work\\" + file, platform::sldworks::model::WriteDocument(part));
  }

  // The journal entries that start with `prefix`.
  std::vector<std::string> Asked(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& entry : *journal_)
      if (entry.rfind(prefix, 0) == 0) out.push_back(entry);
    return out;
  }

  // The messages of the kept lines of Module.Proc (markers cut off), fields joined with "|".
  static std::vector<std::string> Messages(const std::string& moduleProc) {
    std::vector<std::string> out;
    for (const auto& kept : nrvsw::detail::LogHandler().LogBuffer) {
      const std::vector<std::string> fields = DocumentManagerFiles::LineFields(kept.line);
      if (fields.size() < 4 || fields[3].rfind(moduleProc, 0) != 0) continue;
      std::string message;
      for (std::size_t i = 4; i < fields.size(); ++i) message += (i > 4 ? "|" : "") + fields[i];
      out.push_back(std::to_string(kept.condition) + "|" + fields[3] + "|" + message);
    }
    return out;
  }

  // The value of one name of the last exit line of SW_DocMgr_OpenDoc.
  static std::string ExitValue(const std::string& name) {
    const std::string exitProc = "mdlswDocMgrDocMainFuncs.SW_DocMgr_OpenDoc[done <--]";
    std::string exit;
    for (const auto& line : Messages(exitProc)) exit = line;
    if (exit.empty()) return "<no exit line>";
    const auto at = exit.find(name + "=");
    if (at == std::string::npos) return "<no " + name + ">";
    const auto start = at + name.size() + 1;
    return exit.substr(start, exit.find_first_of("|\r", start) - start);
  }

 private:
  // Before the members its entries capture.
  nrvtest::RestoreOnExit restore_{nrvsw::TheAppSeams(), nrvsw::TheNrvRecordFuncs(),
                                  nrvsw::TheDocMgrOpenSeams()};
  nrvtest::TempWorkspace& partWorkspace_;

 public:
  nrvtest::Journal journal_ = std::make_shared<std::vector<std::string>>();
  std::shared_ptr<DocMgrSession> session_ = std::make_shared<DocMgrSession>(journal_);
  std::shared_ptr<nrvtest::AppConnectionDouble> connection_ =
      std::make_shared<nrvtest::AppConnectionDouble>(journal_);
  nrvtest::RunTimeListsDouble lists_;
};

// The world: the library at its load state, the Document Manager, and a session over it.
class DocMgrFuncsTest : public ::testing::Test,
                        protected nrvtest::world::LibraryWorld,
                        protected DocumentManagerFiles,
                        protected DocMgrSessionPart {
 protected:
  DocMgrFuncsTest() : DocumentManagerFiles(workspace_), DocMgrSessionPart(workspace_) {}
};

}  // namespace dmtest
