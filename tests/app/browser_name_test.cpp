// clsApp.BrowserName: the call string of the definitions evaluated on the component, else
// Norvane's name; the object type of a known document; the cache of the call strings.
#include <gtest/gtest.h>

#include "app/app_core2_fixture.h"
#include "definitions/DefinitionsSeams.h"
#include "definitions/mdlAppDefs.h"
#include "foundation/mdlAppLogHandler_state.h"
#include "support/restore_on_exit.h"

namespace nrvtest {
namespace {

using namespace nrvsw;
using platform::automation::ObjectRef;
using platform::automation::Variant;

// Checks where BrowserName gets a component's name. For a part, the definitions file supplies a
// call string that goes to a replaced evaluator; for an assembly there is none, and the connection
// double answers instead. The fixture starts the library, writes the definitions file, makes one
// document known and then swaps the evaluator. The tests read the outcome from the evaluator's
// record, the journal and the buffered log.
constexpr const char* kWelle = "C:\\Work\\Welle.sldprt";

// The evaluator: the call string and the object it got; it leaves another object behind.
std::vector<std::string> evaluated;
// At namespace scope because the evaluator is a free function without a fixture to reach into. The
// fixture fills it anew for each test and drops it in its destructor.
ObjectRef leftBehind;
// The suffix is added only for a Variant that holds a non-null object, so the record shows whether
// the component arrived. Overwriting callObject, which comes by reference, lets a test check that
// the caller hands the object left there back to the component.
Variant EvaluateAndReplace(Variant& callObject, const std::string& callString, const Variant&,
                           std::int32_t, std::int32_t, std::int32_t, const std::string&) {
  evaluated.push_back(callString +
                      (callObject.IsObject() && callObject.AsObject() ? " on object" : ""));
  callObject = Variant(leftBehind);
  return Variant(std::string("Welle-1"));
}

class BrowserNameTest : public ::testing::Test, protected nrvtest::world::AppCoreWorld {
 protected:
  // Puts back the entries this fixture replaces, once its other members are gone.
  nrvtest::RestoreOnExit restore_{};
  BrowserNameTest() {
    // Must come before the assignment at the end of this constructor, or the double itself would
    // be kept and put back.
    restore_.Keep(TheDefinitionsSeams().ObjectValueByCallString);
    StartLibrary();
    ThisApp->SetEDM_MainVersion(5);
    constexpr const char* kIni = "C:\\Norvane\\Templates\\NrvSW.ini";
    workspace_.MakeFolders("C:\\Norvane\\Templates");
    // The file has a Part section only. This is why parts have a call string in these tests and
    // assemblies have none.
    workspace_.WriteFile(kIni,
                         "<NORVANE-SOLIDWORKS-Defs Version=2.1 Date='20260105' Time='090000'>\r\n"
                         "[Part]\r\nUpDate(EngDoc).Component.Name = \"Name@Component\"\r\n");
    Connection().transferDataFile = kIni;
    Connection().knownDocuments[kWelle] = "815";
    evaluated.clear();
    leftBehind = std::make_shared<JournalObject>(journal, "left behind");
    TheDefinitionsSeams().ObjectValueByCallString = &EvaluateAndReplace;
  }
  ~BrowserNameTest() override { leftBehind = nullptr; }
  std::string Name(std::int32_t docType, std::int32_t& objectType, ObjectRef& component,
                   const std::string& file = kWelle) {
    return ThisApp->BrowserName(docType, objectType, file, "", "815", component);
  }
  // Counts the entry lines of AppGetDefs in the log buffer. Both tests that use it first switch
  // the log to NrvLogProcEntry.
  std::size_t DefinitionRequests() const {
    std::size_t count = 0;
    for (const auto& kept : detail::LogHandler().LogBuffer) {
      if (kept.line.find("AppGetDefs[begin ->]") != std::string::npos) ++count;
    }
    return count;
  }
};

TEST_F(BrowserNameTest, TheCallStringIsEvaluatedOnTheComponentWhichTakesBackTheObjectLeft) {
  std::int32_t objectType = -1;
  ObjectRef component = std::make_shared<JournalObject>(journal, "component");
  EXPECT_EQ(Name(DefsDocPart, objectType, component), "Welle-1");
  EXPECT_EQ(objectType, DefsObjEngDoc);  // known, without configuration
  EXPECT_EQ(evaluated, std::vector<std::string>{"Name@Component on object"});
  EXPECT_EQ(component, leftBehind);
  EXPECT_TRUE(JournalOf("BrowserName").empty());
}

TEST_F(BrowserNameTest, WithoutACallStringNorvaneIsAskedEveryTimeButTheDefinitionsOnce) {
  App_SetLogMode(NrvLogProcEntry);
  ObjectRef component;
  std::int32_t objectType = DefsObjEngDoc;
  EXPECT_EQ(Name(DefsDocAssembly, objectType, component), std::string("Nrv:") + kWelle);
  const std::size_t requests = DefinitionRequests();
  // A count of zero would make the comparison after the second call meaningless.
  EXPECT_GT(requests, 0u);
  EXPECT_EQ(Name(DefsDocAssembly, objectType, component), std::string("Nrv:") + kWelle);
  EXPECT_EQ(DefinitionRequests(), requests);
  // Two calls give two journal entries: the missing call string is remembered, but Norvane's
  // answer is not.
  EXPECT_EQ(JournalOf("BrowserName").size(), 2u);
  EXPECT_TRUE(evaluated.empty());
}

TEST_F(BrowserNameTest, OtherDocumentTypesAndUnknownDocumentsHaveNoName) {
  App_SetLogMode(NrvLogProcEntry);
  ObjectRef component;
  for (std::int32_t docType : {0, 4}) {
    std::int32_t objectType = DefsObjEngDoc;
    EXPECT_EQ(Name(docType, objectType, component), "");
  }
  // The two other document types are turned away before any definitions are requested.
  EXPECT_EQ(DefinitionRequests(), 0u);
  // Starts at -1 so that the check below can see that an unknown document leaves the caller's
  // value untouched.
  std::int32_t objectType = -1;
  EXPECT_EQ(Name(DefsDocPart, objectType, component, "C:\\Work\\Neu.sldprt"), "");
  EXPECT_EQ(objectType, -1);
  EXPECT_TRUE(JournalOf("BrowserName").empty());
}

}  // namespace
}  // namespace nrvtest
