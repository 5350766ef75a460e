#pragma once
// Part of a test's small world: the CAD session over SolidWorks' stand-in. SolidWorks' application
// (`app`) is the session's application, the session object is the real one, and the document
// operations that the session's file helpers call are doubles over the stand-in: activating a
// document is noted in `activated`, opening one in `opened` ("name|options"). Failures injected
// into the stand-in end with the part. Needs the started library and the machine.
#include <memory>
#include <string>
#include <vector>

#include "platform/sldworks/DocumentCodec.h"
#include "platform/sldworks/FailureInjection.h"
#include "platform/sldworks/ModelDoc2.h"
#include "platform/sldworks/SldWorksApp.h"
#include "session/DocOperationSeams.h"
#include "session/clsSldWorks4EDM.h"
#include "support/restore_on_exit.h"
#include "support/temp_workspace.h"
#include "support/open_doc_double.h"

namespace nrvtest::world {

class CadSession {
 public:
  explicit CadSession(TempWorkspace& workspace)
      : restoreDocOperations_(nrvsw::TheDocOperations()), sessionWorkspace_(workspace) {
    nrvsw::gSwApp = app;
    nrvsw::gSldWorks4EDM = nrvsw::clsSldWorks4EDM::New();
    auto& slots = nrvsw::TheDocOperations();
    slots.SW_ActivateDoc = [this](const std::string& name, bool, bool, std::int32_t) {
      activated.push_back(name);
      return platform::automation::ObjectRef();
    };
    slots.SW_GetOpenDocumentByName = [this](const std::string& name) {
      return platform::automation::ObjectRef(app->GetOpenDocumentByName(name));
    };
    slots.SW_OpenDoc = OpenDocDouble([this](OpenArgs& a) {
      opened.push_back(a.FullFileName + "|" + std::to_string(a.Options));
      a.WasOpenBefore = a.WasVisibleBefore = false;
      int errors = 0, warnings = 0;
      return platform::automation::ObjectRef(
          app->OpenDoc6(a.FullFileName, 1, a.Options, a.Config, errors, warnings));
    });
  }
  ~CadSession() { platform::sldworks::ClearInjectedFailures(); }
  CadSession(const CadSession&) = delete;
  CadSession& operator=(const CadSession&) = delete;

  void WritePart(const std::string& path) {
    platform::sldworks::model::Document part;
    part.type = platform::sldworks::model::DocType::Part;
    sessionWorkspace_.WriteFile(path, platform::sldworks::model::WriteDocument(part));
  }
  // Makes the member of SolidWorks' application raise, so that a test sees whether it is called.
  void FailOnCall(const std::string& member) {
    platform::sldworks::InjectFailure({app.get(), "", member, 5, -1});
  }

 private:
  RestoreOnExit restoreDocOperations_;  // before the members its entries capture
  TempWorkspace& sessionWorkspace_;

 public:
  std::shared_ptr<platform::sldworks::SldWorksApp> app = platform::sldworks::SldWorksApp::Create();
  std::vector<std::string> activated;
  std::vector<std::string> opened;
};

}  // namespace nrvtest::world
