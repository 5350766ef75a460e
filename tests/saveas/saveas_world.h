#pragma once
// The identification against the simulated Norvane of a workspace with the records of these
// tests, connected by callback object; the session object hands out a Document Manager access
// object over the documents written here, each with its creation and last-saved date. The text
// table stays empty, so its texts read "Text_<n>" and messages show which numbered texts they join.
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "docmgr/clsSwDocMgr.h"
#include "e2e/norvane_world.h"
#include "foundation/mdlAppLogHandler.h"
#include "foundation/mdlAppLogHandler_state.h"
#include "nrv/NrvEnums.h"
#include "nrvrecords/mdlNrvRecords_install.h"
#include "platform/sldworks/FailureInjection.h"
#include "platform/swdocmgr/Settings.h"
#include "saveas/mdlswSaveAs.h"
#include "app/clsISldWorks4EDM.h"
#include "session/mdlswEnums.h"

namespace saveastest {

using platform::automation::Variant;

// The records: a name with an apostrophe, FILE_ORIG_NAME values with and without a date, a
// CONFIG record that never counts, and a standard part.
inline constexpr const char* kRecords = R"(
[Record 3001]
Folder=Folder_EngineeringDocument
FILE_TYPE=SLDPRT
IDENT=B-3001
DOCNAME0=C:\Vault\Bolt.sldprt
FILE_NAME=C:\Vault\Bolt
FILE_EXT=\sldprt

[Record 3002]
Folder=Folder_EngineeringDocument
FILE_TYPE=SLDPRT
IDENT=O-3002
DOCNAME0=C:\Vault\O'Neil Plate.sldprt
FILE_NAME=C:\Vault\O'Neil Plate
FILE_EXT=\sldprt

[Record 3003]
Folder=Folder_EngineeringDocument
FILE_TYPE=SLDPRTCONFIG
IDENT=N-3003
DOCNAME0=C:\Vault\Nut.sldprt
FILE_NAME=C:\Vault\Nut
FILE_EXT=\sldprt

[Record 3101]
Folder=Folder_StandardPart
FILE_TYPE=STDSLDPRT
IDENT=DIN-3101
DOCNAME0=C:\Norm\Washer.sldprt
FILE_LINKNAME=C:\Norm\Washer.sldprt

[Record 3102]
Folder=Folder_StandardPart
FILE_TYPE=STDSLDPRTCONFIG
IDENT=DIN-3102
DOCNAME0=C:\Norm\Washer.sldprt
FILE_LINKNAME=C:\Norm\Washer.sldprt

[Record 3201]
Folder=Folder_EngineeringDocument
FILE_TYPE=SLDPRT
IDENT=S-3201
DOCNAME0=C:\Vault\S-3201.sldprt
FILE_ORIG_NAME=C:\Old\Shaft.sldprt_05032025140709

[Record 3202]
Folder=Folder_EngineeringDocument
FILE_TYPE=SLDPRT
IDENT=H-3202
DOCNAME0=C:\Vault\H-3202.sldprt
FILE_ORIG_NAME=C:\Proj\Hub.sldprt

[Record 3204]
Folder=Folder_EngineeringDocument
FILE_TYPE=SLDPRT
IDENT=P-3204
DOCNAME0=C:\Vault\P-3204.sldprt
FILE_ORIG_NAME=\\srv\cad\Old\Pin.sldprt_05032025140709

[Record 3203]
Folder=Folder_EngineeringDocument
FILE_TYPE=SLDPRTCONFIG
IDENT=G-3203
DOCNAME0=C:\Vault\G-3203.sldprt
FILE_ORIG_NAME=C:\Old\Gear.sldprt
)";

// Hands out one Document Manager access object, as the session object does.
class DocMgrSession : public nrvsw::clsISldWorks4EDM {
 public:
  ObjectRef DocumentManager() override {
    if (!docMgr) docMgr = nrvsw::clsSwDocMgr::New();
    return docMgr;
  }
  ObjectRef Session() override { return nullptr; }
  // The wrappers choose the document interfaces by the CAD revision.
  std::string RevisionNumber() override { return "30.1.0"; }
  std::shared_ptr<nrvsw::clsSwDocMgr> docMgr;
};

class SaveAsWorld : public nrve2e::NorvaneWorld {
 protected:
  SaveAsWorld() : NorvaneWorld("v5") {
    std::ofstream(workspace.Root() / "norvane" / "records.ini", std::ios::binary) << kRecords;
    nrvsw::InstallNrvRecordFunctions();
    norvane = StartNorvane();
    connection->SetProcessID(norvane->ProcessId());
    Variant texts(platform::automation::SafeArray(platform::automation::VarType::Variant,
                                                  {platform::automation::ArrayBound{0, 700}}));
    bool reconnect = false;
    connected = connection->Connect(nrvsw::NrvCbConnection, "SW", "NrvSldWorksDLL.ClsNrvSW",
                                    norvane->NewCallback(), "sldw", 500, texts, reconnect);
    nrvsw::gNRV4CAD3D = connection;
    nrvsw::gSldWorks4EDM = session;
    platform::swdocmgr::ResetSettings();
    nrvsw::App_SetLogMode(nrvsw::NrvLogHiddenMsg | nrvsw::LogModeWriteFile);
    nrvsw::detail::LogHandler().LogBuffer.clear();
  }
  ~SaveAsWorld() override {
    for (const char* list : {"SavedAsFiles", "SavedAsCopyFiles"}) nrvsw::ClearEnum(list, 0);
    platform::sldworks::ClearInjectedFailures();
    platform::swdocmgr::ResetSettings();
    nrvsw::gSldWorks4EDM = nullptr;
    nrvsw::gNRV4CAD3D = nullptr;
  }

  // A part file with the two summary dates (ISO texts; empty for none).
  void WritePart(const std::string& path, const std::string& created, const std::string& saved) {
    std::string summary;
    if (!created.empty()) summary += "\"created\": \"" + created + "\"";
    if (!saved.empty())
      summary += std::string(summary.empty() ? "" : ", ") + "\"saved\": \"" + saved + "\"";
    workspace.WriteFile(path, "{\"type\": \"part\", \"summary\": {" + summary + "}}");
  }
  void SetVariable(const std::string& name, const std::string& value) {
    norvane->Interpreter().SetVariable(name, value);
  }

  // The hidden messages of a procedure, their lines joined by CR LF again.
  static std::vector<std::string> Hidden(const std::string& procName) {
    std::vector<std::string> messages;
    for (const auto& kept : nrvsw::detail::LogHandler().LogBuffer) {
      if (kept.condition != nrvsw::NrvLogHiddenMsg) continue;
      std::vector<std::string> fields(1);
      for (char c : kept.line) {
        if (c == '\0')
          fields.emplace_back();
        else
          fields.back() += c;
      }
      if (fields.size() < 5 || fields[3] != "mdlswSaveAs." + procName) continue;
      std::string message;
      for (std::size_t i = 4; i < fields.size(); ++i) message += (i > 4 ? "\r\n" : "") + fields[i];
      messages.push_back(message);
    }
    return messages;
  }

  std::shared_ptr<DocMgrSession> session = std::make_shared<DocMgrSession>();
  std::shared_ptr<platform::norvane::NorvaneProcess> norvane;
  bool connected = false;
};

}  // namespace saveastest
