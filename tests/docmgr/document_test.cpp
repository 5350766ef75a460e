// The document wrapper: the choice of its interfaces by CAD revision or file version, members
// with and without MyDoc, summary values and custom properties read back, references with and
// without a search option, configuration managers, saving, its release and calls by name.
#include <algorithm>

#include "docmgr/ISwDMConfigurationMgr.h"
#include "docmgr/ISwDMSearchOption.h"
#include "docmgr/SwDMApplication.h"
#include "docmgr/SwDMDocument.h"
#include "docmgr/wrapper_fixture.h"
#include "app/clsISldWorks4EDM.h"
#include "support/dm_object_double.h"
#include "support/revision_session_double.h"

namespace dmtest {
namespace {

using nrvsw::ISwDMDocument;
using nrvsw::SwDMDocument;
using platform::automation::Guid;
using Lines = std::vector<std::string>;

// A Document Manager document that answers the given interfaces and records every query.
class QueriedDocument : public nrvtest::DmObjectDouble {
 public:
  // The type name is fixed because it appears in the log lines as [SwDMDocument]. The list given
  // decides which interfaces are refused.
  explicit QueriedDocument(std::vector<Guid> iids)
      : DmObjectDouble("SwDMDocument", std::move(iids)) {}
  // Records the query before passing it on, so a refused interface is listed too and the order of
  // asking can be compared.
  void* QueryInterface(const Guid& iid) override {
    queried.push_back(iid);
    return DmObjectDouble::QueryInterface(iid);
  }
  std::vector<Guid> queried;
};

const std::vector<Guid> kAllGenerations{dm::iid::kDocument1, dm::iid::kDocument2,
                                        dm::iid::kDocument3, dm::iid::kDocument4};

// The interfaces a document wrapper holds depend on a global CAD session or, without one, on the
// file version from its application. Tests that need a certain choice call Revision() first; the
// others run without a session and take the file version branch.
class DocumentTest : public WrapperTest {
 protected:
  // Removes the global session so that the next test starts on the file version branch again.
  ~DocumentTest() override { nrvsw::gSldWorks4EDM.reset(); }
  static void Revision(const std::string& revision) {
    nrvsw::gSldWorks4EDM = std::make_shared<nrvtest::RevisionSessionDouble>(revision);
  }
  // A fixture file opened through the application wrapper.
  std::shared_ptr<ISwDMDocument> Open(const std::string& file, bool allowReadOnly = true) {
    // The document type follows from the extension: .sldasm is opened as 2, anything else as 1.
    // Tests that write to the document pass false for allowReadOnly, because Save on a read-only
    // one is refused.
    std::int32_t result = -1;
    auto doc = app->GetDocument("C:\\Work\\" + file, file.ends_with(".sldasm") ? 2 : 1,
                                allowReadOnly, result);
    EXPECT_EQ(result, 0) << file;
    ClearLog();
    return doc;
  }
  // A wrapper of this application over `held`, with the log cleared.
  std::shared_ptr<SwDMDocument> Wrapper(const ObjectRef& held) {
    // The application comes first, as the choice of interfaces may need it. The log is cleared
    // before the held object is set, so the lines of that choice stay in the log for the test to
    // check.
    auto doc = SwDMDocument::New();
    doc->SetApplication(app);
    ClearLog();
    doc->SetHeldObject(held);
    return doc;
  }

  std::shared_ptr<nrvsw::SwDMApplication> app = nrvsw::SwDMApplication::New();
};

// Checks which interfaces are asked for, and in what order, on both sides of each limit.
TEST_F(DocumentTest, InterfacesChosenByRevisionOrWithoutSessionByFileVersion) {
  const Guid d1 = dm::iid::kDocument1, d2 = dm::iid::kDocument2, d3 = dm::iid::kDocument3,
             d4 = dm::iid::kDocument4;
  // An empty revision sends the choice to the file version. `asked` is the exact sequence of
  // queries, in which the fourth generation comes before the third.
  struct Case {
    const char* revision;
    int fileVersion;
    std::vector<Guid> asked;
  };
  // The minor number counts: 13.2 takes the first interface, 13.1 none, and "15" without a minor
  // number is enough for the second. The file version limits are inclusive: 3100 gives one
  // interface, 3400 two and 3800 four, while 3099, 3399 and 3799 fall to the step below.
  const std::vector<Case> cases{{"16.0.0", 0, {d1, d2, d4, d3}},
                                {"15.3.0", 0, {d1, d2}},
                                {"15", 0, {d1, d2}},
                                {"13.2", 0, {d1}},
                                {"13.1", 0, {}},
                                {"", 3800, {d1, d2, d4, d3}},
                                {"", 3799, {d1, d2}},
                                {"", 3400, {d1, d2}},
                                {"", 3399, {d1}},
                                {"", 3100, {d1}},
                                {"", 3099, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.revision) + " " + std::to_string(c.fileVersion));
    Revision(c.revision);
    dm::TheSettings().latestSupportedFileVersion = c.fileVersion;
    auto held = std::make_shared<QueriedDocument>(kAllGenerations);
    auto doc = Wrapper(held);
    EXPECT_EQ(held->queried, c.asked);
    const Lines log = Log();
    EXPECT_EQ(log.front(), "8|SwDMDocument.SwDMDocument[Property Set]|SwDMDocument=[SwDMDocument]");
    // MyDoc is the first interface, so it remains Nothing exactly in the cases where nothing was
    // asked for, even though an object was given.
    EXPECT_EQ(log.back(), std::string("16|SwDMDocument.SwDMDocument[Property Set]|MyDoc=[") +
                              (c.asked.empty() ? "Nothing" : "SwDMDocument") + "]");
    // The file version is the application wrapper's answer, with its own lines.
    const bool asksVersion =
        std::find(log.begin(), log.end(), "8|SwDMApplication.GetLatestSupportedFileVersion|") !=
        log.end();
    // The application's lines must appear on the file version branch and be absent when a revision
    // decides, so the version is not fetched needlessly.
    EXPECT_EQ(asksVersion, std::string(c.revision).empty());
  }
}

// The first two interfaces are answered and the fourth, asked for next, is refused. The error ends
// the sequence, so the third is not tried, and what was taken before is kept.
TEST_F(DocumentTest, RefusedInterfaceIsReportedAndTheFieldsTakenBeforeStay) {
  Revision("16.0.0");
  auto held =
      std::make_shared<QueriedDocument>(std::vector{dm::iid::kDocument1, dm::iid::kDocument2});
  auto doc = Wrapper(held);
  EXPECT_EQ(held->queried,
            (std::vector{dm::iid::kDocument1, dm::iid::kDocument2, dm::iid::kDocument4}));
  EXPECT_EQ(Log(), (Lines{"8|SwDMDocument.SwDMDocument[Property Set]|SwDMDocument=[SwDMDocument]",
                          "0|SwDMDocument.SwDMDocument[Property Set]|",
                          "16|SwDMDocument.SwDMDocument[Property Set]|MyDoc=[SwDMDocument]"}));
  // The error has not made the wrapper useless: FullName goes through the first interface, which
  // was taken before the refusal.
  held->answers["FullName"] = Variant("C:\\Work\\x.sldprt");
  EXPECT_EQ(doc->FullName(), "C:\\Work\\x.sldprt");
}

// With neither session nor application there is nobody to ask for the file version. The failure
// comes before the first query, so the object given is not touched and MyDoc stays Nothing.
TEST_F(DocumentTest, WithoutApplicationTheFileVersionBranchFailsAndTakesNothing) {
  auto held = std::make_shared<QueriedDocument>(kAllGenerations);
  auto doc = SwDMDocument::New();
  ClearLog();
  doc->SetHeldObject(held);
  EXPECT_TRUE(held->queried.empty());
  EXPECT_EQ(Log(), (Lines{"8|SwDMDocument.SwDMDocument[Property Set]|SwDMDocument=[SwDMDocument]",
                          "0|SwDMDocument.SwDMDocument[Property Set]|",
                          "16|SwDMDocument.SwDMDocument[Property Set]|MyDoc=[Nothing]"}));
}

TEST_F(DocumentTest, WithoutMyDocTheMembersGiveTheirDefaultsAndLeaveArgumentsAlone) {
  // Just below the limit of 13.2, so an object is given but no interface is taken. This is how the
  // wrapper comes to be without MyDoc while `held` can still show that nothing was called.
  Revision("13.1");
  auto held = std::make_shared<QueriedDocument>(kAllGenerations);
  auto doc = Wrapper(held);
  ClearLog();
  EXPECT_EQ(doc->FullName(), "");
  EXPECT_EQ(Log(), (Lines{"8|SwDMDocument.FullName|",
                          "16|SwDMDocument.FullName[Property Get]|FullName=\"\""}));
  ClearLog();
  std::int32_t infoType = 30;
  EXPECT_EQ(doc->GetCustomProperty("Material", infoType), "");
  // The type is not in the exit line, so the variable itself has to show that the call left it
  // alone.
  EXPECT_EQ(infoType, 30);
  EXPECT_EQ(Log(),
            (Lines{"8|SwDMDocument.GetCustomProperty|FieldName=\"Material\"\nCustomInfoType=30",
                   "16|SwDMDocument.GetCustomProperty|GetCustomProperty=\"\""}));
  ClearLog();
  doc->SetTitle("Bracket");
  // A setter without a document drops the value silently: both lines are written, with no error
  // line between them.
  EXPECT_EQ(Log(), (Lines{"8|SwDMDocument.Title[Property Let]|Title=\"Bracket\"",
                          "16|SwDMDocument.Title[Property Let]|"}));
  std::int32_t result = 4;
  doc->GetXmlStream("C:\\Work\\x.xml", result);
  EXPECT_EQ(result, 4);
  EXPECT_FALSE(doc->ConfigurationManager());
  EXPECT_EQ(doc->Save(), 0);
  // None of the members above reached the Document Manager's object, although it would have
  // answered each interface.
  EXPECT_TRUE(held->calls.empty());
}

TEST_F(DocumentTest, SummaryValuesAndToolboxStateReadBackWhatWasLet) {
  // Opened for writing, since the values are set below.
  auto doc = Open("Bracket.sldprt", false);
  ISwDMDocument& d = *doc;
  // Pointers to members let one loop run the five text properties. ToolboxPart holds a number and
  // is therefore checked after the loop.
  struct Property {
    const char* name;
    std::string (ISwDMDocument::*get)();
    void (ISwDMDocument::*let)(const std::string&);
  };
  for (const Property& p :
       {Property{"Title", &ISwDMDocument::Title, &ISwDMDocument::SetTitle},
        Property{"Subject", &ISwDMDocument::Subject, &ISwDMDocument::SetSubject},
        Property{"Author", &ISwDMDocument::Author, &ISwDMDocument::SetAuthor},
        Property{"Keywords", &ISwDMDocument::Keywords, &ISwDMDocument::SetKeywords},
        Property{"Comments", &ISwDMDocument::Comments, &ISwDMDocument::SetComments}}) {
    SCOPED_TRACE(p.name);
    ClearLog();
    (d.*p.let)(std::string("new ") + p.name);
    EXPECT_EQ((d.*p.get)(), std::string("new ") + p.name);
    const std::string name = p.name;
    // Setting and reading give two lines each. The setter's exit line is empty, and the getter's
    // entry line has the bare name, unlike its exit line with [Property Get].
    EXPECT_EQ(
        Log(),
        (Lines{"8|SwDMDocument." + name + "[Property Let]|" + name + "=\"new " + name + "\"",
               "16|SwDMDocument." + name + "[Property Let]|", "8|SwDMDocument." + name + "|",
               "16|SwDMDocument." + name + "[Property Get]|" + name + "=\"new " + name + "\""}));
  }
  d.SetToolboxPart(2);
  EXPECT_EQ(d.ToolboxPart(), 2);
  EXPECT_EQ(Log().back(), "16|SwDMDocument.ToolboxPart[Property Get]|ToolboxPart=2");
}

TEST_F(DocumentTest, CustomPropertiesAreAddedReadListedAndDeleted) {
  auto doc = Open("Bracket.sldprt", false);
  // Taken before anything is added, so the later checks are relative (count + 1) and do not depend
  // on how many properties the fixture has.
  const std::int32_t count = doc->GetCustomPropertyCount();
  EXPECT_TRUE(doc->AddCustomProperty("Checked", 30, "mueller"));
  EXPECT_EQ(Log().back(), "16|SwDMDocument.AddCustomProperty|AddCustomProperty=True");
  std::int32_t infoType = 0;
  EXPECT_EQ(doc->GetCustomProperty("Checked", infoType), "mueller");
  EXPECT_EQ(infoType, 30);
  EXPECT_EQ(Log().back(), "16|SwDMDocument.GetCustomProperty|GetCustomProperty=\"mueller\"");
  // Sets the existing property and adds no second one, as the count of just one more shows.
  doc->SetCustomProperty("Checked", "schmidt");
  EXPECT_EQ(doc->GetCustomProperty("Checked", infoType), "schmidt");
  EXPECT_EQ(doc->GetCustomPropertyCount(), count + 1);
  const Lines names = Strings(doc->GetCustomPropertyNames());
  EXPECT_NE(std::find(names.begin(), names.end(), "Checked"), names.end());
  EXPECT_EQ(Log().back(),
            "16|SwDMDocument.GetCustomPropertyNames|ReturnArrayTypeName=Variant/String()\n"
            "ReturnArrayItemsCount=" +
                std::to_string(count + 1));
  EXPECT_TRUE(doc->DeleteCustomProperty("Checked"));
  // The second deletion finds nothing and returns False without an error line, so the result tells
  // whether the property was there.
  EXPECT_FALSE(doc->DeleteCustomProperty("Checked"));
  EXPECT_EQ(Log().back(), "16|SwDMDocument.DeleteCustomProperty|DeleteCustomProperty=False");
}

TEST_F(DocumentTest, ReferencesWithAndWithoutSearchOptionAndTheArrayLine) {
  auto doc = Open("Frame.sldasm");
  // An empty option is allowed and means a search without one. It is passed as a variable so that
  // the test can see it still empty after the call.
  std::shared_ptr<nrvsw::ISwDMSearchOption> none;
  EXPECT_EQ(Strings(doc->GetAllExternalReferences(none)),
            (Lines{"\\Work\\Bracket.sldprt", "\\Work\\SubFrame.sldasm"}));
  EXPECT_FALSE(none);
  EXPECT_EQ(Log(),
            (Lines{"8|SwDMDocument.GetAllExternalReferences|pSrcOption=[Nothing]",
                   "16|SwDMDocument.GetAllExternalReferences|ReturnArrayTypeName=Variant/String()\n"
                   "ReturnArrayItemsCount=2"}));

  // The Document Manager searches the option's folders: the bracket's users are in C:\Work only.
  auto bracket = Open("Bracket.sldprt");
  // Three users are found without an option. That makes the Empty result further down the effect
  // of the search path and not of a missing user.
  EXPECT_EQ(Strings(bracket->WhereUsed(none)).size(), 3u);
  auto option = app->GetSearchOptionObject();
  option->AddSearchPath("C:\\Elsewhere");
  // A second pointer to the same option, to notice if the call puts another object into the
  // argument.
  const auto kept = option;
  ClearLog();
  // Finding nothing gives Empty and not an array of length 0, so callers have to test the result
  // before they ask for its bounds.
  EXPECT_TRUE(bracket->WhereUsed(option).IsEmpty());
  EXPECT_EQ(option, kept);
  const Lines log = Log();
  EXPECT_EQ(log.front(), "8|SwDMDocument.WhereUsed|pSrcOption=[SwDMSearchOption]");
  EXPECT_EQ(log.back(),
            "16|SwDMDocument.WhereUsed|ReturnArrayTypeName=Variant/Empty\nReturnArrayItemsCount=0");

  // With entry lines alone the exit line is left out, but the array must still be returned.
  nrvsw::App_SetLogMode(nrvsw::NrvLogProcEntry | nrvsw::LogModeWriteFile);
  ClearLog();
  EXPECT_TRUE(doc->GetAllExternalReferences(none).IsArray());
  EXPECT_EQ(Log(), Lines{"8|SwDMDocument.GetAllExternalReferences|pSrcOption=[Nothing]"});
}

// Two calls give two different wrappers, so a caller must not compare managers by reference. Each
// one works by itself and has this document and its application as parents.
TEST_F(DocumentTest, EveryConfigurationManagerCallGivesANewWrapper) {
  auto doc = Open("Frame.sldasm");
  auto first = doc->ConfigurationManager();
  auto second = doc->ConfigurationManager();
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  EXPECT_EQ(Log().back(),
            "16|SwDMDocument.ConfigurationManager[Property "
            "Get]|ConfigurationManager=[SwDMConfigurationMgr]");
  EXPECT_EQ(first->GetConfigurationCount(), 2);
  EXPECT_EQ(second->Document().get(), doc.get());
  EXPECT_EQ(second->Application().get(), static_cast<nrvsw::ISwDMApplication*>(app.get()));
}

TEST_F(DocumentTest, NoConfigurationManagerFromTheDocumentManagerGivesNoObject) {
  Revision("16.0.0");
  auto held = std::make_shared<QueriedDocument>(kAllGenerations);
  // The member answers with a null object instead of failing, so the wrapper has to notice it and
  // give no object without an error.
  held->answers["ConfigurationManager"] = Variant(nullptr);
  auto doc = Wrapper(held);
  ClearLog();
  EXPECT_FALSE(doc->ConfigurationManager());
  const Lines log = Log();
  // The exit line is searched for because it is not the last one: the manager wrapper that was
  // made and dropped writes its own end after it.
  const auto exit = std::find(
      log.begin(), log.end(),
      "16|SwDMDocument.ConfigurationManager[Property Get]|ConfigurationManager=[Nothing]");
  ASSERT_NE(exit, log.end());
  // The dropped manager wrapper ends after the exit line.
  ASSERT_NE(exit + 1, log.end());
  // Just the beginning is compared, which leaves the values that the ending manager logs open.
  EXPECT_TRUE(exit[1].starts_with("8|SwDMConfigurationMgr.Class_Terminate|")) << exit[1];
}

TEST_F(DocumentTest, SavedUnderAnotherNameAndClosed) {
  auto doc = Open("Bracket.sldprt", false);
  // The title is set before SaveAs and not saved to the original file; finding it in the copy
  // shows that the current state was written.
  doc->SetTitle("Copy");
  EXPECT_EQ(doc->SaveAs("C:\\Work\\BracketCopy.sldprt"), dm::save_error::kNone);
  EXPECT_EQ(Log().back(), "16|SwDMDocument.SaveAs|SaveAs=0");
  doc->CloseDoc();
  // The wrapper still holds the document after CloseDoc, so the call goes through and fails there.
  // The default comes back, and the error line stands between entry and exit, hence size() - 2
  // below.
  EXPECT_EQ(doc->Title(), "");  // the Document Manager refuses a closed document
  EXPECT_EQ(Log()[Log().size() - 2], "0|SwDMDocument.Title[Property Get]|");
  EXPECT_EQ(Open("BracketCopy.sldprt")->Title(), "Copy");
  // Open() allows read-only by default. Save then returns an error code, logged as 2, and raises
  // no error.
  auto readOnly = Open("Bracket.sldprt");
  EXPECT_EQ(readOnly->Save(), dm::save_error::kReadOnly);
  EXPECT_EQ(Log().back(), "16|SwDMDocument.Save|Save=2");
}

TEST_F(DocumentTest, DocumentManagerErrorIsReportedAndTheDefaultReturned) {
  auto doc = Open("Bracket.sldprt");
  // Set after opening, so the failure meets just the call under test.
  FailMember("SwDMDocument", "GetVersion");
  EXPECT_EQ(doc->GetVersion(), 0);
  EXPECT_EQ(Log(), (Lines{"8|SwDMDocument.GetVersion|", "0|SwDMDocument.GetVersion|",
                          "16|SwDMDocument.GetVersion|GetVersion=0"}));
}

TEST_F(DocumentTest, ReleaseEmptiesTheDocumentThenTheApplication) {
  // The end sets the held object to nothing through the same setter, which chooses by revision
  // again. With a revision there is no need for the application, which this wrapper does not have.
  Revision("16.0.0");
  auto doc = SwDMDocument::New();
  ClearLog();
  doc.reset();
  // Both fields are empty from the start, so the entry and exit lines of the end have the same
  // text.
  const std::string end = "SwDMDocument.Class_Terminate|MyDoc=[Nothing]\nMyApp=[Nothing]";
  EXPECT_EQ(Log(),
            (Lines{"8|" + end, "8|SwDMDocument.SwDMDocument[Property Set]|SwDMDocument=[Nothing]",
                   "16|SwDMDocument.SwDMDocument[Property Set]|MyDoc=[Nothing]",
                   "8|SwDMDocument.Application[Property Set]|Application=[Nothing]",
                   "16|SwDMDocument.Application[Property Set]|MyApp=[Nothing]", "16|" + end}));
}

// Without a session, releasing the document runs the file version branch once more. The
// application is therefore still needed at that moment and must be released after the document, as
// the order of the lines shows.
TEST_F(DocumentTest, ReleaseOnTheFileVersionBranchAsksTheApplicationOnceMore) {
  auto doc = Open("Bracket.sldprt");
  // The test holds the one reference to the wrapper, so its end runs here.
  doc.reset();
  EXPECT_EQ(
      Log(),
      (Lines{"8|SwDMDocument.Class_Terminate|MyDoc=[SwDMDocument]\nMyApp=[SwDMApplication]",
             "8|SwDMDocument.SwDMDocument[Property Set]|SwDMDocument=[Nothing]",
             "8|SwDMApplication.GetLatestSupportedFileVersion|",
             "16|SwDMApplication.GetLatestSupportedFileVersion|LatestSupportedFileVersion=4100",
             "16|SwDMDocument.SwDMDocument[Property Set]|MyDoc=[Nothing]",
             "8|SwDMDocument.Application[Property Set]|Application=[Nothing]",
             "16|SwDMDocument.Application[Property Set]|MyApp=[Nothing]",
             "16|SwDMDocument.Class_Terminate|MyDoc=[Nothing]\nMyApp=[Nothing]"}));
}

TEST_F(DocumentTest, ByNameCallsBehaveAsThroughTheInterface) {
  Revision("16.0.0");
  auto held = std::make_shared<QueriedDocument>(kAllGenerations);
  // The double supplies the address, so the same answer can be expected from the interface and
  // from the call by name.
  held->answers["GetHyperLinkAt"] = Variant("https://example.test/bracket");
  auto doc = Wrapper(held);
  EXPECT_EQ(doc->GetHyperLinkAt(0), "https://example.test/bracket");
  EXPECT_EQ(Log().back(),
            "16|SwDMDocument.GetHyperLinkAt|HyperLinkAt=\"https://example.test/bracket\"");
  EXPECT_EQ(CallMethod(doc, "GetHyperLinkAt", 0).AsString(), "https://example.test/bracket");

  auto real = Open("Bracket.sldprt");
  const ObjectRef byName = std::dynamic_pointer_cast<platform::automation::Dispatch>(real);
  ASSERT_TRUE(byName);
  // The second element is the out-argument: it goes in as 0 and comes back as 3, as it would
  // through the interface.
  Args args{"Weight", Variant(0)};
  EXPECT_EQ(CallByName(byName, "GetCustomProperty", InvokeKind::Method, args).AsString(), "12");
  EXPECT_EQ(args[1].AsLong(), 3);
  EXPECT_EQ(GetProperty(byName, "Application").AsObject(), app);
  // By name the option arrives as a general object and has to be accepted as a search option. With
  // no path added it finds the same three users as a search without an option.
  auto option = app->GetSearchOptionObject();
  const ObjectRef optionByName = std::dynamic_pointer_cast<platform::automation::Dispatch>(option);
  EXPECT_EQ(Strings(CallMethod(byName, "WhereUsed", optionByName)).size(), 3u);
  EXPECT_TRUE(byName->QueryInterface(nrvsw::wrapper_iid::kDocument));
}

}  // namespace
}  // namespace dmtest
