// The steps after the save pass run in the library the session places them in: elsewhere they
// are handed over with their arguments as texts, and a result is true when the other side
// reports 0.
#include <gtest/gtest.h>

#include "platform/automation/Convert.h"
#include "saveas/mdlswSaveAs.h"
#include "session/file_helpers_fixture.h"
#include "support/session_double.h"

namespace nrvtest {
namespace {

using platform::automation::CStr;
using platform::automation::ObjectRef;
using platform::automation::Variant;

// Checks what is passed on when a step after the save pass belongs to another library, and how the
// number reported back becomes a bool. The session double says that no function is placed here, so
// the SW_ functions go through its CallFunc, which writes each call down as one line and returns a
// preset answer. The fixture makes this double the global session before a test body runs.
class ElsewhereSession : public SessionDouble {
 public:
  using SessionDouble::SessionDouble;
  bool IsAddInSession() override { return true; }
  bool IsAddInFunc(const std::string&, bool&) override { return false; }
  // The line is built from name, context, an optional " in", return type and then each argument
  // behind a bar, so SW_CleanRefsAfterSaveAs(true, false) becomes "CleanRefsAfterSaveAs 5
  // 0|True|False". FnArgs has to hold an array, as it is read without asking first.
  Long CallFunc(const std::string& FnName, Variant& FnArgs, const ObjectRef&, Long context,
                bool inContext, const std::string&, const std::string&, Long returnType) override {
    std::string line = FnName + " " + std::to_string(context) + (inContext ? " in" : "") + " " +
                       std::to_string(returnType);
    for (const Variant& a : FnArgs.AsArray().Elements()) line += "|" + CStr(a);
    calls.push_back(line);
    return answer;
  }
  std::vector<std::string> calls;
  // 0 means success to the functions that return a bool; a test of failure changes it before
  // calling.
  Long answer = 0;
};

class HandOver : public ::testing::Test, protected nrvtest::world::CadSessionWorld {
 protected:
  // The same object is kept in session under its own type, so that a test can read calls and set
  // answer while the code reaches it through the global pointer.
  HandOver() {
    session = std::make_shared<ElsewhereSession>(journal);
    nrvsw::gSldWorks4EDM = session;
  }
  std::shared_ptr<ElsewhereSession> session;
};

TEST_F(HandOver, EachStepIsHandedOverWithItsArguments) {
  nrvsw::SW_CleanRefsAfterSaveAs(true, false);
  nrvsw::SW_PrintSaveAsReport(false, true);
  EXPECT_TRUE(nrvsw::SW_ReplaceReference("C:\\A.sldasm", "C:\\B.sldprt", "C:\\C.sldprt"));
  EXPECT_TRUE(nrvsw::SW_ReplaceReference2("C:\\A.sldasm", "C:\\B.sldprt", "C:\\C.sldprt", true));
  ObjectRef start, config;
  std::string name = "C:\\A.sldasm";
  bool wasOpen = true;
  // The objects start and config do not appear in the expected line: it begins with the name, then
  // wasOpen, then the five flags. The values alternate, so two swapped neighbours would show.
  EXPECT_TRUE(nrvsw::SW_DoAfterSaveAsCleanRefs(start, name, config, wasOpen, false, true, false,
                                               true, false));
  EXPECT_EQ(session->calls,
            (std::vector<std::string>{
                "CleanRefsAfterSaveAs 5 0|True|False", "PrintSaveAsReport 5 0|False|True",
                "ReplaceReference 5 0|C:\\A.sldasm|C:\\B.sldprt|C:\\C.sldprt",
                "ReplaceReference2 5 0|C:\\A.sldasm|C:\\B.sldprt|C:\\C.sldprt|True",
                "DoAfterSaveAsCleanRefs 5 0|C:\\A.sldasm|True|False|True|False|True|False"}));
}

TEST_F(HandOver, AnAnswerOtherThanZeroIsFailure) {
  session->answer = 1;
  EXPECT_FALSE(nrvsw::SW_ReplaceReference("C:\\A.sldasm", "C:\\B.sldprt", "C:\\C.sldprt"));
  ObjectRef start, config;
  std::string name = "C:\\A.sldasm";
  bool wasOpen = true;
  EXPECT_FALSE(nrvsw::SW_DoAfterSaveAsCleanRefs(start, name, config, wasOpen, false, false, false,
                                                false, false));
}

}  // namespace
}  // namespace nrvtest
