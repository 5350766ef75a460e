#pragma once
// Call strings on the SolidWorks stand-in's fixture documents, with a session object whose CAD
// application and Document Manager access object the start names "SldWorks" and
// "SwDMApplication" reach.
#include "callstring/callstring_fixture.h"
#include "callstring/mdlswDocInfos_callstrings.h"
#include "docmgr/clsSwDocMgr.h"
#include "platform/automation/Convert.h"
#include "platform/sldworks/ModelDoc2.h"
#include "platform/sldworks/SldWorks.h"
#include "app/clsISldWorks4EDM.h"

namespace cstest {

class CallStringSession : public nrvsw::clsISldWorks4EDM {
 public:
  ObjectRef cadApp;
  ObjectRef docMgr;
  ObjectRef Session() override { return cadApp; }
  ObjectRef DocumentManager() override { return docMgr; }
  bool IsAddInSession() override { return false; }  // asked by the message of a file error
};

// The world: as CallStringTest's, with a session over SolidWorks' and the Document Manager's
// stand-ins.
class CallStringSessionTest : public ::testing::Test,
                              protected nrvtest::world::LibraryWorld,
                              protected dmtest::DocumentManagerFiles,
                              protected RecordedCalls {
 protected:
  CallStringSessionTest() : DocumentManagerFiles(workspace_) {
    session->cadApp = app;
    session->docMgr = nrvsw::clsSwDocMgr::New();
    nrvsw::gSldWorks4EDM = session;
  }
  ~CallStringSessionTest() override { nrvsw::gSldWorks4EDM = nullptr; }

  ObjectRef Open(const std::string& file) {
    int errors = -1, warnings = -1;
    const int type = file.ends_with(".sldasm") ? 2 : 1;
    ObjectRef doc = app->OpenDoc6("C:\\Work\\" + file, type, 0, "", errors, warnings);
    EXPECT_EQ(errors, 0) << file;
    return doc;
  }
  ObjectRef FirstComponent(const std::string& assembly) {
    const Variant components =
        platform::automation::CallMethod(Open(assembly), "GetComponents", true);
    return components.AsArray().At(0).AsObject();
  }

  static Variant Get(const ObjectRef& callObj, const std::string& callString) {
    return nrvsw::SW_GetObjectValueByCallString(Variant(callObj), callString);
  }
  static std::string Text(const Variant& value) { return platform::automation::CStr(value); }

  // The lines of one procedure of the module as "level|message".
  static Lines LinesOf(const std::string& proc) {
    Lines lines;
    const std::string tag = "|mdlswDocInfos." + proc + "|";
    for (const std::string& line : Log()) {
      const auto at = line.find(tag);
      if (at != std::string::npos)
        lines.push_back(line.substr(0, at) + "|" + line.substr(at + tag.size()));
    }
    return lines;
  }

  std::shared_ptr<platform::sldworks::SldWorks> app = platform::sldworks::SldWorks::Create();
  std::shared_ptr<CallStringSession> session = std::make_shared<CallStringSession>();
};

}  // namespace cstest
