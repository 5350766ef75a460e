// The Norvane record an opening concerns: its stamp, the warning for a configuration without a
// record, and the property update started from it.
#include "app/mdlAppGlobals.h"
#include "docmgrfuncs/docmgrfuncs_fixture.h"
#include "support/docmgr_open_args.h"
#include "support/named_args_double.h"

namespace dmtest {
namespace {

using Lines = std::vector<std::string>;

// Both test files sit in the same folder; only the ending tells the assembly from the drawing.
constexpr const char* kFrame = "C:\\Work\\Frame.sldasm";
constexpr const char* kDrawing = "C:\\Work\\Frame.slddrw";

class OpenRecordTest : public DocMgrFuncsTest {
 protected:
  // Sets up two documents with records: Frame.sldasm under K1, with C1 and C2 for its
  // configurations, and the drawing under K9. A configuration is found under its document's key
  // joined with its name, such as K1|Light, so taking a document's key away also puts its
  // configurations out of reach. The tests edit these maps to make a record missing.
  OpenRecordTest() {
    workspace_.WriteFile(kDrawing, ReadFixture("Frame.slddrw"));
    connection_->knownDocuments[kFrame] = "K1";
    connection_->knownDocuments[kDrawing] = "K9";
    connection_->knownConfigs["K1|Default"] = "C1";
    connection_->knownConfigs["K1|Light"] = "C2";
    // The property update is replaced by a double that records and succeeds. Its lambda holds this
    // fixture, so it may run only while the fixture is alive.
    nrvsw::TheDocMgrOpenSeams().SW_DocMgr_UpDateDocInfos =
        nrvtest::NamedArgsDouble<nrvtest::DocMgrDocInfosUpdateArgs>(
            [this](nrvtest::DocMgrDocInfosUpdateArgs& a) {
              // A flag adds its text only when it is set, so comparing the whole line also shows
              // that the other flags were false. For Frame.sldasm without configuration or flags
              // the line is the file name twice, an empty configuration and K1.
              updates.push_back(
                  a.Document->FullName() + "|" + a.DocFullName + "|" + a.Config + "|" +
                  platform::automation::CStr(a.DocORXKEY) + (a.IsInContext ? "|in context" : "") +
                  (a.DocWasOpenBefore ? "|was open" : "") + (a.Silent ? "|silent" : ""));
              // Runs while the outer opening is still inside its property update. The check is
              // needed because calling an empty std::function throws.
              if (whileUpdating) whileUpdating();
              return true;
            });
  }
  // Puts a fresh event sink into the session, with busy standing for an event under way. It must
  // be called before the opening it is meant to affect.
  void Busy(bool busy) {
    auto sink = std::make_shared<nrvtest::EventSinkDouble>(journal_);
    sink->busy = busy;
    session_->events = sink;
  }

  Lines updates;
  std::function<void()> whileUpdating;
};

TEST_F(OpenRecordTest, TheRecordStampedFollowsTheConfigurationTheDocumentTypeAndAnEventUnderWay) {
  // The expected stamp starts with the key of the record concerned; the other two texts are the
  // values written to the exit message.
  struct Case {
    const char* file;
    const char* config;
    bool busy;
    const char* stamp;
    const char* upDateConfig;
    const char* isNrvConfigType;
  };
  for (const Case& c :
       {// No configuration given and no event: the document's own record, even for an
        // assembly with configurations.
        Case{kFrame, "", false, "K1|C:\\Work\\Frame.sldasm||False|C:\\Work\\Frame.sldasm", "\"\"",
             "False"},
        // While an event is handled, the active configuration's record.
        Case{kFrame, "", true, "C1|C:\\Work\\Frame.sldasm|Default|False|C:\\Work\\Frame.sldasm",
             "\"Default\"", "True"},
        // A configuration given is the one concerned.
        Case{kFrame, "Light", false, "C2|C:\\Work\\Frame.sldasm|Light|False|C:\\Work\\Frame.sldasm",
             "\"Light\"", "True"},
        // A drawing's record is the document's whatever configuration is given.
        Case{kDrawing, "Default", true, "K9|C:\\Work\\Frame.slddrw||False|C:\\Work\\Frame.slddrw",
             "\"\"", "False"}}) {
    // The journal grows over the rounds, so it is emptied to leave only the stamp of this case.
    journal_->clear();
    Busy(c.busy);
    // Option 2 keeps the property update from starting, so the round shows the stamp alone.
    OpenCall call{c.file, c.config, 2};
    EXPECT_TRUE(call.Run()) << c.file;
    EXPECT_EQ(Asked("UpdateUserDateAndName"),
              Lines{std::string("UpdateUserDateAndName ") + c.stamp})
        << c.file << " " << c.config;
    EXPECT_EQ(ExitValue("UpDateConfig"), c.upDateConfig) << c.file << " " << c.config;
    EXPECT_EQ(ExitValue("IsNrvConfigType"), c.isNrvConfigType) << c.file << " " << c.config;
    // The context key must be the one stamped. The keys here are two characters long, so the first
    // two characters of the stamp give it: K1, C1, C2 or K9.
    EXPECT_EQ(ExitValue("ContextORXKEY"), std::string(c.stamp).substr(0, 2));
  }
}

TEST_F(OpenRecordTest, AFileWithoutRecordIsOpenedWithoutStamp) {
  // The configuration entries stay in place, but without K1 nothing leads to K1|Light. Both keys
  // are therefore empty, and the file still opens.
  connection_->knownDocuments.clear();
  OpenCall call{kFrame, "Light"};
  EXPECT_TRUE(call.Run());
  EXPECT_TRUE(Asked("UpdateUserDateAndName").empty());
  EXPECT_EQ(ExitValue("ReturnDocORXKEY"), "");
  EXPECT_EQ(ExitValue("ContextORXKEY"), "");
}

TEST_F(OpenRecordTest, AConfigurationWithoutRecordIsLoggedAsErrorOrHiddenWhileAnEventIsHandled) {
  nrvsw::AppInitTexts();
  for (auto [id, text] : {std::pair{498, "Die Konfiguration"},
                          {499, "hat keinen Datensatz"},
                          {149, "Dokument"},
                          {146, "Baugruppe"}})
    nrvsw::ThisApp->SetText(id, text);
  // Only the configuration loses its record. The assembly keeps K1, so the opening has to tell a
  // missing configuration record from a missing document record.
  connection_->knownConfigs.erase("K1|Light");
  // The empty key is listed too, so automatic updating is on even for the key that a missing
  // record leaves. That no update follows is then due to the missing record and not to this
  // setting.
  connection_->propertyUpdateKeys = {"K1", ""};
  const std::string warning =
      "Die Konfiguration|\"Light\"|hat keinen Datensatz!|Dokument|Baugruppe|\"Frame.sldasm\"";
  for (bool busy : {false, true}) {
    ClearLog();
    journal_->clear();
    Busy(busy);
    // Options 0 with the update wanted would start the property update if the record were there.
    OpenCall call{kFrame, "Light", 0, false, true};
    EXPECT_TRUE(call.Run());
    // The text is the same in both rounds; only the level and the procedure's suffix differ: 0
    // with the error mark normally, 32 without it during an event.
    const std::string level = busy ? "32|mdlswDocMgrDocMainFuncs.SW_DocMgr_OpenDoc|"
                                   : "0|mdlswDocMgrDocMainFuncs.SW_DocMgr_OpenDoc[Error -X-]|";
    Lines logged;
    // The procedure logs other lines that may name the configuration as well, so those listing the
    // call's arguments are left out before the warning is compared.
    for (const auto& line : Messages("mdlswDocMgrDocMainFuncs.SW_DocMgr_OpenDoc"))
      if (line.find("Light\"|") != std::string::npos &&
          line.find("FullFileName=") == std::string::npos)
        logged.push_back(line);
    EXPECT_EQ(logged, Lines{level + warning}) << busy;
    // Neither stamped nor updated.
    EXPECT_TRUE(Asked("UpdateUserDateAndName").empty());
    EXPECT_TRUE(updates.empty());
    EXPECT_EQ(ExitValue("ContextORXKEY"), "");
  }
  // Checked after both rounds: even the warning logged as an error shows no box.
  EXPECT_TRUE(user_.Shown().empty());
}

TEST_F(OpenRecordTest, ThePropertyUpdateStartsOnlyWhenEveryConditionHolds) {
  // The first case is the one in which the update starts plainly; the others vary the options, the
  // arguments or the record's setting. Bit 1 only makes the update silent, 0x2000 asks for it
  // although the argument is false, and bit 2, bit 0x1000 or forceNoUpDates stops it. A null
  // update means that none is expected.
  struct Case {
    std::int32_t options;
    bool forceNoUpDates;
    bool upDateInfos;
    bool automatic;  // Norvane's automatic property update for the record
    const char* update;
  };
  const std::string frame = "C:\\Work\\Frame.sldasm|C:\\Work\\Frame.sldasm||K1";
  for (const Case& c :
       {Case{0, false, true, true, ""}, Case{1, false, true, true, "|silent"},
        Case{0x2000, false, false, true, ""}, Case{0, false, false, true, nullptr},
        Case{0, false, true, false, nullptr}, Case{2, false, true, true, nullptr},
        Case{0, true, true, true, nullptr}, Case{0x1000, false, true, true, nullptr}}) {
    updates.clear();
    connection_->propertyUpdateKeys = c.automatic ? Lines{"K1"} : Lines{};
    OpenCall call{kFrame, "", c.options, c.forceNoUpDates, c.upDateInfos};
    EXPECT_TRUE(call.Run()) << c.options;
    // Comparing the whole list also shows that one opening starts the update no more than once.
    EXPECT_EQ(updates, c.update ? Lines{frame + c.update} : Lines{})
        << c.options << " " << c.forceNoUpDates << " " << c.upDateInfos << " " << c.automatic;
    EXPECT_EQ(ExitValue("AnyInfoUpDated"), c.update ? "True" : "False") << c.options;
  }
}

TEST_F(OpenRecordTest, AnOpeningFromInsideThePropertyUpdateAnswersNothing) {
  connection_->propertyUpdateKeys = {"K1"};
  // Starts as a real document, so finding it empty later proves that the nested call ran and
  // answered nothing.
  nrvsw::DmDocumentRef inner = Document("Bracket.sldprt");
  whileUpdating = [&inner] {
    OpenCall nested{"C:\\Work\\Bracket.sldprt", ""};
    inner = nested.Run();
  };
  // Bit 0x2000 asks for the property update, which is where the nested opening is made.
  OpenCall outer{kFrame, "", 0x2000};
  auto doc = outer.Run();
  ASSERT_TRUE(doc);
  EXPECT_EQ(doc->FullName(), kFrame);
  EXPECT_FALSE(inner);
  // A nested opening that got through could have started an update of its own; the single entry
  // belongs to the outer one.
  EXPECT_EQ(updates.size(), 1u);
}

TEST_F(OpenRecordTest, WithoutThePropertyUpdateTheErrorIsReportedAndTheDocumentReturned) {
  // Default seams drop the double set by the constructor, so the opening reaches an update
  // function that is not there.
  nrvsw::TheDocMgrOpenSeams() = nrvsw::DocMgrOpenSeams();
  connection_->propertyUpdateKeys = {"K1"};
  // Filled beforehand, so that an empty value afterwards can only come from the call.
  Variant references("stale");
  OpenCall call{kFrame, "", 0x2000};
  auto doc = call.Run(&references);
  ASSERT_TRUE(doc);
  EXPECT_EQ(ExitValue("OpenSuccess"), "True");
  Lines errors;
  for (const auto& line : Messages("mdlswDocMgrDocMainFuncs.SW_DocMgr_OpenDoc[Error -X-]"))
    errors.push_back(line);
  // The single error must carry both the number 438 and the name of the function that could not be
  // called.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("438"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("SW_DocMgr_UpDateDocInfos"), std::string::npos) << errors[0];
  // The steps after the error are not taken; the counter is back, so the next call opens.
  EXPECT_TRUE(references.IsEmpty());
  // Had the error left the counter raised, this opening would count as nested and answer nothing.
  // Option 2 keeps it from running into the absent update again.
  OpenCall next{kFrame, "", 2};
  EXPECT_TRUE(next.Run());
}

}  // namespace
}  // namespace dmtest
