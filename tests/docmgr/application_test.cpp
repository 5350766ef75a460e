// The application wrapper: starting the Document Manager and choosing its second interface by
// CAD revision or file version, a Document Manager that cannot start, opening documents, the one
// search option wrapper, copies and its end.
#include "docmgr/SwDMApplication.h"
#include "docmgr/SwDMDocument.h"
#include "docmgr/SwDMSearchOption.h"
#include "docmgr/wrapper_fixture.h"
#include "platform/swdocmgr/DmConstants.h"
#include "app/clsISldWorks4EDM.h"
#include "support/revision_session_double.h"

namespace dmtest {
namespace {

using nrvsw::SwDMApplication;
using Lines = std::vector<std::string>;

class ApplicationTest : public WrapperTest {
 protected:
  // The session object is global, so it is dropped after each test; a revision left behind would
  // decide the second interface for the next one.
  ~ApplicationTest() override { nrvsw::gSldWorks4EDM.reset(); }
  static void Revision(const std::string& revision) {
    nrvsw::gSldWorks4EDM = std::make_shared<nrvtest::RevisionSessionDouble>(revision);
  }
  // Whether the wrapper holds MyApp2: only then does GetDocument2 reach the Document Manager,
  // which writes its code for "no document source".
  static bool HoldsSecondInterface(nrvsw::ISwDMApplication& app) {
    // The preset -1 stays when the call does not reach the Document Manager. No document comes
    // back in either case, so the code is the only thing that tells the two apart.
    std::int32_t result = -1;
    EXPECT_FALSE(app.GetDocument2(nullptr, result));
    return result == dm::open_error::kFail;
  }
};

TEST_F(ApplicationTest, SecondInterfaceByRevisionOrWithoutSessionByFileVersion) {
  struct Case {
    const char* revision;  // nullptr: no session object
    int fileVersion;
    bool second;
  };
  // A revision decides alone: 15.2 gets no second interface even with file version 4100, and 15.3
  // gets it with 3000. "15.30" and "15.3.0" pass the limit too. An empty revision counts like no
  // session, and then the file version decides, with 3800 as the first value that is enough.
  for (const Case& c :
       {Case{"15.3", 3000, true}, Case{"15.30", 3000, true}, Case{"15.3.0", 3000, true},
        Case{"15.2", 4100, false}, Case{"16.0.0", 3000, true}, Case{"", 3800, true},
        Case{"", 3799, false}, Case{nullptr, 3800, true}, Case{nullptr, 3799, false}}) {
    SCOPED_TRACE(std::string(c.revision ? c.revision : "no session") + " " +
                 std::to_string(c.fileVersion));
    // Without this, a case with a null revision would still find the session object of the case
    // before it.
    nrvsw::gSldWorks4EDM.reset();
    if (c.revision) Revision(c.revision);
    // Both inputs must be in place before New, because the wrapper chooses its interface while it
    // starts.
    dm::TheSettings().latestSupportedFileVersion = c.fileVersion;
    auto app = SwDMApplication::New();
    EXPECT_EQ(HoldsSecondInterface(*app), c.second);
  }
}

TEST_F(ApplicationTest, InitialiserLogsMyAppAroundTheStart) {
  auto app = SwDMApplication::New();
  // The entry line is written before the application is created and the exit line after it, so the
  // same field shows Nothing and then the object.
  EXPECT_EQ(Log(), (Lines{"8|SwDMApplication.Class_Initialize|MyApp=[Nothing]",
                          "16|SwDMApplication.Class_Initialize|MyApp=[SwDMApplication]"}));
}

TEST_F(ApplicationTest, RefusedSecondInterfaceIsReportedAndMyAppStays) {
  // This revision makes the wrapper ask for the second interface, so the refusal set on the next
  // line really takes effect.
  Revision("16.0.0");
  dm::TheSettings().secondApplicationInterfaceRefused = true;
  auto app = SwDMApplication::New();
  EXPECT_EQ(Log(), (Lines{"8|SwDMApplication.Class_Initialize|MyApp=[Nothing]",
                          "0|SwDMApplication.Class_Initialize|",
                          "16|SwDMApplication.Class_Initialize|MyApp=[SwDMApplication]"}));
  EXPECT_FALSE(HoldsSecondInterface(*app));
  // The first interface still answers, so a refused second one costs only the members that need
  // it.
  EXPECT_EQ(app->GetLatestSupportedFileVersion(), 4100);
}

// The failure is reported once, at the start. Later calls find no MyApp and return their defaults
// with plain entry and exit lines, without a further error line.
TEST_F(ApplicationTest, WithoutClassFactoryEveryMemberAnswersItsDefault) {
  dm::TheSettings().factoryCreationFails = true;
  auto app = SwDMApplication::New();
  EXPECT_EQ(Log(), (Lines{"8|SwDMApplication.Class_Initialize|MyApp=[Nothing]",
                          "0|SwDMApplication.Class_Initialize|",
                          "16|SwDMApplication.Class_Initialize|MyApp=[Nothing]"}));
  ClearLog();
  EXPECT_EQ(app->GetLatestSupportedFileVersion(), 0);
  // Any value that the call would not produce serves here. It comes back as -7, in the variable
  // and in the exit line, because the code is not touched without an application.
  std::int32_t result = -7;
  EXPECT_FALSE(app->GetDocument("C:\\Work\\Bracket.sldprt", 1, true, result));
  EXPECT_EQ(result, -7);
  EXPECT_FALSE(app->GetSearchOptionObject());
  EXPECT_EQ(
      Log(),
      (Lines{"8|SwDMApplication.GetLatestSupportedFileVersion|",
             "16|SwDMApplication.GetLatestSupportedFileVersion|LatestSupportedFileVersion=0",
             "8|SwDMApplication.GetDocument|FullPathName=\"C:\\Work\\Bracket.sldprt\"\ndocType=1\n"
             "allowReadOnly=True",
             "16|SwDMApplication.GetDocument|result=-7", "8|SwDMApplication.GetSearchOptionObject|",
             "16|SwDMApplication.GetSearchOptionObject|GetSearchOptionObject=[Nothing]"}));
}

TEST_F(ApplicationTest, FileTheDocumentManagerCannotOpenGivesNothingAndItsCode) {
  auto app = SwDMApplication::New();
  ClearLog();
  std::int32_t result = -1;
  EXPECT_FALSE(app->GetDocument("C:\\Work\\Missing.sldprt", 1, true, result));
  EXPECT_EQ(result, dm::open_error::kFileNotFound);
  const Lines log = Log();
  EXPECT_EQ(log.back(), "16|SwDMApplication.GetDocument|result=3");
  // A file that cannot be opened is an answer of the Document Manager, given as code 3, and not a
  // failed call, so no level-0 line may appear.
  for (const std::string& line : log) EXPECT_FALSE(line.starts_with("0|")) << line;
}

TEST_F(ApplicationTest, GetDocumentHandsOutADocumentWrapperKeepingTheApplication) {
  auto app = SwDMApplication::New();
  std::int32_t result = -1;
  auto doc = app->GetDocument("C:\\Work\\Bracket.sldprt", 1, true, result);
  ASSERT_TRUE(doc);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(doc->FullName(), "C:\\Work\\Bracket.sldprt");
  // The cast turns the class pointer into the interface pointer, so that both sides compare the
  // same part of the object.
  EXPECT_EQ(doc->Application().get(), static_cast<nrvsw::ISwDMApplication*>(app.get()));
  // The document keeps the application alive.
  std::weak_ptr<SwDMApplication> kept = app;
  app.reset();
  EXPECT_FALSE(kept.expired());
  // The document held the last reference to the application, so releasing it must end both. If the
  // application also held its document, neither would go.
  doc.reset();
  EXPECT_TRUE(kept.expired());
}

TEST_F(ApplicationTest, SearchOptionWrapperIsKeptAndRefilledOnEveryCall) {
  auto app = SwDMApplication::New();
  auto first = app->GetSearchOptionObject();
  ASSERT_TRUE(first);
  // Read before the second call, because first and second are the same wrapper and the call
  // replaces what it holds. Keeping the reference also keeps the old object alive, so the new one
  // cannot reuse its address and make the comparison below meaningless.
  const ObjectRef firstHeld = nrvsw::SwDMSearchOption::HeldBy(first);
  auto second = app->GetSearchOptionObject();
  EXPECT_EQ(first, second);
  const ObjectRef secondHeld = nrvsw::SwDMSearchOption::HeldBy(second);
  ASSERT_TRUE(secondHeld);
  EXPECT_NE(firstHeld, secondHeld);
  EXPECT_EQ(
      Log().back(),
      "16|SwDMSearchOption.SwDMSearchOption[Property Get]|SwDMSearchOption=[SwDMSearchOption]");
}

TEST_F(ApplicationTest, CopyAndMoveHandTheDocumentManagerTheWrappersSearchOption) {
  auto app = SwDMApplication::New();
  auto option = app->GetSearchOptionObject();
  ClearLog();
  // Gives a Variant array with a single name, which the entry line below describes as
  // Variant/Variant() with a count of 1.
  const auto one = [](const char* name) {
    platform::automation::SafeArray names(platform::automation::VarType::Variant, {{0, 1}});
    names.Set(0, Variant(name));
    return Variant(std::move(names));
  };
  const Variant from = one("C:\\Work\\Bracket.sldprt");
  const Variant to = one("C:\\Work\\Bracket2.sldprt");
  EXPECT_EQ(
      app->CopyDocument("C:\\Work\\Frame.sldasm", "C:\\Work\\Frame2.sldasm", from, to, 0, option),
      0);
  const Lines log = Log();
  // The arrays appear only by type and count, while the option is shown by its type name.
  EXPECT_EQ(
      log.front(),
      "8|SwDMApplication.CopyDocument|fromName=\"C:\\Work\\Frame.sldasm\"\ntoName=\"C:"
      "\\Work\\Frame2."
      "sldasm\"\n"
      "fromChildrenArrayItemsType=Variant/Variant()\nfromChildrenArrayItemsCount=1\n"
      "toChildrenArrayItemsType=Variant/Variant()\ntoChildrenArrayItemsCount=1\nCopyOption=0\n"
      "pSrcOption=[SwDMSearchOption]");
  EXPECT_EQ(log.back(), "16|SwDMApplication.CopyDocument|ReturnValue=0");

  std::shared_ptr<nrvsw::ISwDMSearchOption> none;
  EXPECT_EQ(app->MoveDocument("C:\\Work\\Frame2.sldasm", "C:\\Work\\Frame3.sldasm", Variant(),
                              Variant(), 0, none),
            0);
  std::int32_t result = -1;
  // After the move the old name must no longer open, and the new one must open with both
  // references still in it.
  EXPECT_FALSE(app->GetDocument("C:\\Work\\Frame2.sldasm", 2, true, result));
  auto moved = app->GetDocument("C:\\Work\\Frame3.sldasm", 2, true, result);
  ASSERT_TRUE(moved);
  std::shared_ptr<nrvsw::ISwDMSearchOption> noOption;
  EXPECT_EQ(Strings(moved->GetAllExternalReferences(noOption)).size(), 2u);
}

TEST_F(ApplicationTest, CopyEntryMessageIsBuiltOnlyWhileEntryLinesAreWritten) {
  auto app = SwDMApplication::New();
  // Only exit lines are switched on, so the entry line with its array details must be missing. The
  // copy itself still runs, and its code 2 for the missing source is both returned and logged.
  nrvsw::App_SetLogMode(nrvsw::NrvLogProcExit | nrvsw::LogModeWriteFile);
  ClearLog();
  std::shared_ptr<nrvsw::ISwDMSearchOption> none;
  EXPECT_EQ(app->CopyDocument("C:\\Work\\Missing.sldprt", "C:\\Work\\x.sldprt", Variant(),
                              Variant(), 0, none),
            dm::copy_error::kSourceNotFound);
  EXPECT_EQ(Log(), Lines{"16|SwDMApplication.CopyDocument|ReturnValue=2"});
}

TEST_F(ApplicationTest, EndReleasesMyApp) {
  auto app = SwDMApplication::New();
  ClearLog();
  app.reset();
  // The entry line is written while MyApp is still held and the exit line after its release, so
  // the pair shows that the end lets go of it.
  EXPECT_EQ(Log(), (Lines{"8|SwDMApplication.Class_Terminate|MyApp=[SwDMApplication]",
                          "16|SwDMApplication.Class_Terminate|MyApp=[Nothing]"}));
}

TEST_F(ApplicationTest, ByNameGetDocumentWritesTheResultBack) {
  auto app = SwDMApplication::New();
  // The last argument is a variant with -1 that receives the code. The missing document comes back
  // as Nothing, so a caller by name must test the result before using it.
  Args args{"C:\\Work\\Missing.sldprt", 1, true, Variant(-1)};
  EXPECT_TRUE(CallByName(app, "GetDocument", InvokeKind::Method, args).IsNothing());
  EXPECT_EQ(args[3].AsLong(), dm::open_error::kFileNotFound);
  EXPECT_EQ(CallMethod(app, "GetLatestSupportedFileVersion").AsLong(), 4100);
}

}  // namespace
}  // namespace dmtest
