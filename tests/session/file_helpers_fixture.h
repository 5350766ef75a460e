#pragma once
// The file helpers of the CAD session against the SolidWorks stand-in: the add-in library started
// (texts read "Text_n", a scripted user), SolidWorks' application as the session, the real session
// object, and the document operations that the helpers call as doubles over the stand-in.
#include <memory>
#include <string>
#include <vector>

#include "platform/sldworks/DocumentCodec.h"
#include "platform/sldworks/FailureInjection.h"
#include "platform/sldworks/ModelDoc2.h"
#include "platform/sldworks/SldWorksApp.h"
#include "session/DocOperationSlots.h"
#include "session/clsSldWorks4EDM.h"
#include "session/session_lists_fixture.h"

namespace nrvtest {

class FileHelpersTest : public SessionListsTest {
 protected:
  FileHelpersTest() {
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
    slots.SW_OpenDoc = [this](const std::string& name, const std::string& config,
                              std::int32_t options, bool, bool, bool, bool, bool& wasOpen,
                              bool& wasVisible, bool, bool, bool, bool, bool, bool,
                              platform::automation::Variant&, platform::automation::Variant&, bool,
                              bool, bool, bool, bool) {
      opened.push_back(name + "|" + std::to_string(options));
      wasOpen = wasVisible = false;
      int errors = 0, warnings = 0;
      return platform::automation::ObjectRef(app->OpenDoc6(name, 1, options, config, errors,
                                                           warnings));
    };
  }
  ~FileHelpersTest() override {
    nrvsw::TheDocOperations() = nrvsw::DocOperationSlots();
    platform::sldworks::ClearInjectedFailures();
  }

  void WritePart(const std::string& path) {
    platform::sldworks::model::Document part;
    part.type = platform::sldworks::model::DocType::Part;
    workspace_.WriteFile(path, platform::sldworks::model::WriteDocument(part));
  }
  // Makes the member of SolidWorks' application raise, so that a test sees whether it is called.
  void FailOnCall(const std::string& member) {
    platform::sldworks::InjectFailure({app.get(), "", member, 5, -1});
  }

  std::shared_ptr<platform::sldworks::SldWorksApp> app = platform::sldworks::SldWorksApp::Create();
  std::vector<std::string> activated;
  std::vector<std::string> opened;
};

}  // namespace nrvtest
