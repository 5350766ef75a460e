#pragma once
// The fixture documents in C:\Work, opened through a session whose Document Manager access
// object is the real one and whose placement keeps every function in this library.
#include <functional>
#include <memory>
#include <string>

#include "docmgr/clsSwDocMgr.h"
#include "docmgr/wrapper_fixture.h"
#include "docmgrfuncs/mdlswDocMgrConfigFuncs.h"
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
  Long CallFunc(const std::string& FnName, Variant& FnArgs, const ObjectRef&, Long EDM_Context, bool,
                const std::string&, const std::string&, Long) override {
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

class DocMgrFuncsTest : public WrapperTest {
 protected:
  DocMgrFuncsTest() {
    nrvsw::gSldWorks4EDM = session_;
    ClearLog();
  }
  ~DocMgrFuncsTest() override { nrvsw::gSldWorks4EDM = nullptr; }

  nrvsw::DmDocumentRef Document(const std::string& file) {
    auto doc = session_->docMgr->GetDocument("C:\\Work\\" + file, true);
    EXPECT_TRUE(doc) << file;
    return doc;
  }

  nrvtest::Journal journal_ = std::make_shared<std::vector<std::string>>();
  std::shared_ptr<DocMgrSession> session_ = std::make_shared<DocMgrSession>(journal_);
};

}  // namespace dmtest
