/*
 * Checks how SW_SaveAsNrvDocSec passes on a request for a secondary document. The session is asked
 * where the function runs: either the record function is called here, or the call goes through the
 * connection to the Norvane-side library. The fixture replaces both ends with doubles that note
 * what reaches them, so each test sets the placement, makes one call and compares the notes.
 */
#include <gtest/gtest.h>

#include "nrv/NrvLayerSeams.h"
#include "saveas/mdlswSaveAs.h"
#include "session/file_helpers_fixture.h"
#include "support/session_double.h"

namespace nrvtest {
namespace {

using nrvsw::SW_SaveAsNrvDocSec;
using platform::automation::ObjectRef;

constexpr const char* kPart = "C:\\Work\\Shaft.sldprt";

// The request is made here or in the Norvane-side library, as the session places the function.
class PlacingSession : public SessionDouble {
 public:
  using SessionDouble::SessionDouble;
  // Decides the placement; a test must change it before the call.
  bool runsHere = true;
  bool IsAddInSession() override { return true; }
  bool IsAddInFunc(const std::string& name, bool&) override {
    // Noted before the answer, so an empty list proves that the placement was never asked for.
    asked.push_back(name);
    return runsHere;
  }
  std::vector<std::string> asked;
};

class SecondaryDocumentTest : public ::testing::Test, protected nrvtest::world::CadSessionWorld {
 protected:
  SecondaryDocumentTest() {
    session = std::make_shared<PlacingSession>(journal);
    nrvsw::gSldWorks4EDM = session;
    nrvsw::TheNrvRecordFuncs().NrvSaveAsDocSec =
        [this](const std::string& file, const std::string& config, std::string& key, bool library,
               bool dataSheet, const std::string& defBased) {
          // The key is noted before it is overwritten. The request thus shows the key passed in,
          // such as K7, and the log line written at the end shows "found".
          requests.push_back(file + "|" + config + "|" + key + "|" + (library ? "True" : "False") +
                             "|" + (dataSheet ? "True" : "False") + "|" + defBased);
          key = "found";
        };
    workspace_.MakeFolders("C:\\Work");
    WritePart(kPart);
  }
  std::shared_ptr<PlacingSession> session;
  std::vector<std::string> requests;
};

// The name goes in empty and comes back filled with the path of the open document. The request
// ends in a bar because its last field, defBased, is empty.
TEST_F(SecondaryDocumentTest, NorvaneGetsTheRequestWithTheNameTakenFromTheDocument) {
  int errors = 0, warnings = 0;
  const ObjectRef part = app->OpenDoc6(kPart, 1, 0, "", errors, warnings);
  std::string name, key = "K7";
  SW_SaveAsNrvDocSec(part, name, "Kurz", key, true, false);
  EXPECT_EQ(name, kPart);
  EXPECT_EQ(requests, std::vector<std::string>{"C:\\Work\\Shaft.sldprt|Kurz|K7|True|False|"});
  EXPECT_EQ(session->asked, std::vector<std::string>{"SaveAsNrvDocSec"});
  EXPECT_EQ(Logged("mdlswSaveAs.SW_SaveAsNrvDocSec[done <--]"),
            std::vector<std::string>{"MainDocFullName=\"C:\\Work\\Shaft.sldprt\"\r\n"
                                     "MainDocConfig=\"Kurz\"\r\nMainDocORXKEY=found\r\n"
                                     "IsLibraryPart=True\r\nCreateDataSheet=False"});
}

// With neither a document nor a name there is nothing to save, and the call ends before the
// session is asked for the placement.
TEST_F(SecondaryDocumentTest, WithoutANameNothingIsRequested) {
  std::string name, key;
  SW_SaveAsNrvDocSec(nullptr, name, "", key, false, true);
  EXPECT_TRUE(requests.empty());
  EXPECT_TRUE(session->asked.empty());
}

// The name is given, so no document is needed. The local double must stay unused, and the
// journal's closing 5 is the number of arguments, which the loop below reads back in order.
TEST_F(SecondaryDocumentTest, TheNorvaneSideLibraryGetsTheFlagsAsTexts) {
  session->runsHere = false;
  Connection().oxaCallResult = 0;
  std::string name = kPart, key = "K7";
  SW_SaveAsNrvDocSec(nullptr, name, "Kurz", key, false, true);
  EXPECT_TRUE(requests.empty());
  EXPECT_EQ(journal->back(), "OxaCall NrvSldWorksDLL.ClsNrvSW SaveAsNrvDocSec 5");
  const auto& args = Connection().lastOxaArgs.AsArray();
  std::vector<std::string> texts;
  // Runs between the array's own bounds, so the check does not depend on where its index starts.
  for (std::int32_t i = args.LBound(); i <= args.UBound(); ++i)
    texts.push_back(platform::automation::CStr(args.At(i)));
  EXPECT_EQ(texts, (std::vector<std::string>{kPart, "Kurz", "K7", "False", "True"}));
}

}  // namespace
}  // namespace nrvtest
