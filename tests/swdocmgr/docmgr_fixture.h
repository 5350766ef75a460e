#pragma once
// A machine with the fixture documents in C:\Work, the CAD stand-in acting as its own party, and
// the Document Manager reached as the system reaches it: by class id, then by late-bound calls.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/automation/Members.h"
#include "platform/sldworks/FailureInjection.h"
#include "platform/sldworks/SldWorks.h"
#include "platform/swdocmgr/ClassFactory.h"
#include "platform/swdocmgr/DmConstants.h"
#include "platform/swdocmgr/Settings.h"
#include "support/pinned_runtime.h"
#include "support/temp_workspace.h"

namespace dmtest {

using platform::automation::Args;
using platform::automation::CallByName;
using platform::automation::CallMethod;
using platform::automation::GetProperty;
using platform::automation::InvokeKind;
using platform::automation::ObjectRef;
using platform::automation::SetProperty;
using platform::automation::Variant;
namespace dm = platform::swdocmgr;

inline constexpr platform::win::PartyId kCadParty = 4711;

inline std::string ReadFixture(const std::string& name) {
  const char* root = std::getenv("NRV_TEST_FIXTURES");
  std::ifstream in(std::string(root ? root : "tests/fixtures") + "/sldworks/" + name,
                   std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

inline std::vector<std::string> Strings(const Variant& array) {
  std::vector<std::string> out;
  if (array.IsArray())
    for (const Variant& v : array.AsArray().Elements()) out.push_back(v.AsString());
  return out;
}

class DocMgrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"Bracket.sldprt", "BracketDerived.sldprt", "SubFrame.sldasm",
                             "Frame.sldasm", "Frame.slddrw"})
      ws.WriteFile(std::string("C:\\Work\\") + name, ReadFixture(name));
    cad->SetParty(kCadParty);
    dm::ResetSettings();
  }
  void TearDown() override {
    platform::sldworks::ClearInjectedFailures();
    dm::ResetSettings();
  }

  // The application as the system gets it: the class factory by class id, then its first member.
  static ObjectRef Application() {
    ObjectRef factory = dm::CreateClassFactory(dm::clsid::kClassFactory);
    return CallMethod(factory, "GetApplication").AsObject();
  }
  // GetDocument by name; the result code lands in `result`.
  static ObjectRef Open(const ObjectRef& app, const std::string& path, int type, bool readOnly,
                        int& result) {
    Args args{path, type, readOnly, Variant(-1)};
    ObjectRef doc = CallByName(app, "GetDocument", InvokeKind::Method, args).AsObject();
    result = args[3].AsLong();
    return doc;
  }
  static ObjectRef Open(const ObjectRef& app, const std::string& path, int type,
                        bool readOnly = false) {
    int result = -1;
    ObjectRef doc = Open(app, path, type, readOnly, result);
    EXPECT_EQ(result, dm::open_error::kNone) << path;
    return doc;
  }

  nrvtest::PinnedRuntime runtime;
  nrvtest::TempWorkspace ws{"[Machine]\nUserName=mueller\n"};
  std::shared_ptr<platform::sldworks::SldWorks> cad = platform::sldworks::SldWorks::Create();
};

}  // namespace dmtest
