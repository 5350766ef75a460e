// The Document Manager access object: document types by extension, opening, saving and closing,
// the replacement of a reference with its drive rule, check and report files, calls by name, and
// its life inside the session object.
#include "app/mdlAppGlobals.h"
#include "docmgr/DocMgrClasses.h"
#include "docmgr/clsSwDocMgr.h"
#include "docmgr/wrapper_fixture.h"
#include "platform/win/Disk.h"
#include "session/SessionFunctionSeams.h"
#include "session/clsSldWorks4EDM.h"

namespace dmtest {
namespace {

using nrvsw::clsSwDocMgr;
using nrvsw::ISwDMDocument;
using Lines = std::vector<std::string>;

class AccessObjectTest : public WrapperTest {
 protected:
  // The body runs after docMgr has been made, because member initialisers come first. Whatever the
  // access object's start wrote is therefore already in the log, and ClearLog has to stay last so
  // that a test sees only the lines of its own calls.
  AccessObjectTest() {
    connection_->workPath = "C:\\Work\\";
    // The global shares this connection with the test, so a test can change workPath later, even
    // between two calls, and the next report goes to the new folder.
    nrvsw::gNRV4CAD3D = connection_;
    nrvsw::AppInitTexts();
    // These are the words the type test expects in the level-32 lines. The first two are followed
    // by the extension, as in "Unbekannter Dateityp: txt"; the third stands alone because there is
    // no extension to show.
    ThisApp()->SetText(182, "Nicht unterstützter Dateityp");
    ThisApp()->SetText(183, "Unbekannter Dateityp");
    ThisApp()->SetText(184, "Keine Dateiendung");
    EmptyReports();
    ClearLog();
  }
  static nrvsw::clsApp* ThisApp() { return nrvsw::ThisApp.get(); }

  // Opens a file of the work folder and then clears the log, so that the front of the log is the
  // entry line of the next call. A failed open is recorded but does not stop the test, and the
  // caller gets a null document.
  std::shared_ptr<ISwDMDocument> Open(const std::string& file, bool readOnly = false) {
    auto doc = docMgr->GetDocument("C:\\Work\\" + file, readOnly);
    EXPECT_TRUE(doc) << file;
    ClearLog();
    return doc;
  }
  // The report files start empty.
  void EmptyReports() {
    // Reports are appended, so a test that makes several replacements calls this between them to
    // compare one line at a time. Writing both files also lets a test read "" from the one that
    // got no report.
    for (const char* file : {"ReplacedReferences.txt", "ReplaceFailedReferences.txt"})
      workspace_.WriteFile(std::string("C:\\Work\\") + file, "");
  }
  std::string Report(const std::string& name) const { return FileText("C:\\Work\\" + name); }
  // Builds a one-dimensional String array from a lower bound of 0 and a count. Two names give the
  // bounds {0, 2} and fill the places 0 and 1.
  static Variant List(std::initializer_list<const char*> names) {
    platform::automation::SafeArray array(platform::automation::VarType::String,
                                          {{0, static_cast<std::int32_t>(names.size())}});
    std::int32_t i = 0;
    for (const char* name : names) array.Set(i++, Variant(name));
    return Variant(std::move(array));
  }

  std::shared_ptr<nrvtest::FakeConnection> connection_ =
      std::make_shared<nrvtest::FakeConnection>();
  std::shared_ptr<clsSwDocMgr> docMgr = clsSwDocMgr::New();
};

TEST_F(AccessObjectTest, DocumentTypeByExtensionWithItsDetailLine) {
  struct Case {
    const char* fileName;
    std::int32_t type;
    const char* line;  // the level-32 line's message, none when empty
  };
  // The extension is matched without regard to case, and a bare file name works as well as a full
  // path. The detail line keeps the extension as it was typed: "a.DXF" gives "DXF", not "dxf".
  for (const Case& c :
       {Case{"C:\\Work\\a.sldprt", 1, ""}, Case{"a.PRT", 1, ""}, Case{"a.SldAsm", 2, ""},
        Case{"a.asm", 2, ""}, Case{"a.slddrw", 3, ""}, Case{"a.drw", 3, ""},
        Case{"a.step", 0, "Nicht unterstützter Dateityp: step"},
        Case{"a.DXF", 0, "Nicht unterstützter Dateityp: DXF"},
        Case{"C:\\Work\\noext", 0, "Keine Dateiendung"},
        Case{"a.txt", 0, "Unbekannter Dateityp: txt"}}) {
    SCOPED_TRACE(c.fileName);
    ClearLog();
    EXPECT_EQ(docMgr->GetDmDocTypeByFileName(c.fileName), c.type);
    const std::string line = c.line;
    // The whole log is compared, so this also shows that the lookup writes no entry or exit line,
    // and that a known type writes nothing.
    EXPECT_EQ(Log(),
              line.empty() ? Lines{} : Lines{"32|clsSwDocMgr.GetDmDocTypeByExtension|" + line});
  }
}

TEST_F(AccessObjectTest, OpensSavesAndClosesDocuments) {
  auto doc = docMgr->GetDocument("C:\\Work\\Bracket.sldprt", false);
  ASSERT_TRUE(doc);
  const Lines log = Log();
  EXPECT_EQ(log.front(), "8|clsSwDocMgr.GetDocument|");
  EXPECT_EQ(log.back(), "16|clsSwDocMgr.GetDocument|");
  // The docType=1 in this line was not passed by the test: the access object derived it from
  // ".sldprt" before it called the application wrapper.
  EXPECT_NE(
      std::find(
          log.begin(), log.end(),
          "8|SwDMApplication.GetDocument|FullPathName=\"C:\\Work\\Bracket.sldprt\"\ndocType=1\n"
          "allowReadOnly=False"),
      log.end());
  doc->SetTitle("Saved");
  EXPECT_TRUE(docMgr->SaveDoc(doc));
  // CloseDoc takes the reference itself and empties it, which is why doc is null on the next line.
  docMgr->CloseDoc(doc);
  EXPECT_FALSE(doc);
  // Opening the file again shows that the new title reached the disk and did not just live in the
  // closed document.
  EXPECT_EQ(Open("Bracket.sldprt", true)->Title(), "Saved");
  // A read-only document cannot be saved.
  EXPECT_FALSE(docMgr->SaveDoc(Open("Bracket.sldprt", true)));

  // Nothing needs no Document Manager.
  ClearLog();
  std::shared_ptr<ISwDMDocument> none;
  EXPECT_FALSE(docMgr->SaveDoc(none));
  docMgr->CloseDoc(none);
  EXPECT_FALSE(none);
  // The type of a dxf file is 0, so the call ends before the application wrapper is asked. The log
  // below proves it: there is no SwDMApplication line between the entry and exit lines.
  EXPECT_FALSE(docMgr->GetDocument("C:\\Work\\Drawing.dxf", true));
  EXPECT_EQ(Log(),
            (Lines{"8|clsSwDocMgr.SaveDoc|", "16|clsSwDocMgr.SaveDoc|", "8|clsSwDocMgr.CloseDoc|",
                   "16|clsSwDocMgr.CloseDoc|", "8|clsSwDocMgr.GetDocument|",
                   "32|clsSwDocMgr.GetDmDocTypeByExtension|Nicht unterstützter Dateityp: dxf",
                   "16|clsSwDocMgr.GetDocument|"}));
}

TEST_F(AccessObjectTest, ApplicationSearchOptionAndFileVersionComeFromTheApplicationWrapper) {
  auto app = docMgr->GetApplication();
  ASSERT_TRUE(app);
  // The application wrapper and the search option wrapper are each kept, so a second call must
  // hand out the same object.
  EXPECT_EQ(docMgr->GetApplication(), app);
  EXPECT_EQ(docMgr->GetLatestSupportedFileVersion(), 4100);
  auto option = docMgr->GetSearchOptionObject();
  ASSERT_TRUE(option);
  EXPECT_EQ(docMgr->GetSearchOptionObject(), option);
}

// The cases of the replacement in Frame.sldasm, whose file stores "\Work\Bracket.sldprt" and
// "\Work\SubFrame.sldasm".
TEST_F(AccessObjectTest, ReplacementsWithTheirDriveRuleCheckAndReport) {
  const std::string oldBracket = "C:\\Work\\Bracket.sldprt";
  struct Case {
    const char* name;
    std::string oldName;
    std::string newName;
    bool check;
    // Missing and Empty are different inputs here: an Empty variant counts as a list that was
    // given but has nothing to search.
    Variant oldList;  // Missing: the document's own list
    bool success;
    std::string handedOver;  // the old name after the call
    const char* arrow;       // "" when no report line is written
    std::string indexes;     // the exit line's flags and indexes
  };
  const std::vector<Case> cases{
      {"without check the drive goes", oldBracket, "C:\\Work\\BracketNew.sldprt", false,
       Variant::Missing(), true, "\\Work\\Bracket.sldprt", " ---> ",
       "OldRefExists=False\nNewRefExists=False\nOldRefIndex=0\nNewRefIndex=0"},
      {"the hit drops the drive", oldBracket, "C:\\Work\\BracketNew.sldprt", true,
       Variant::Missing(), true, "\\Work\\Bracket.sldprt", " ---> ",
       "OldRefExists=True\nNewRefExists=True\nOldRefIndex=0\nNewRefIndex=0"},
      // The Document Manager finds the stored name under the full one as well.
      {"a hit in capitals keeps the drive", oldBracket, "C:\\Work\\BracketNew.sldprt", true,
       List({"\\WORK\\BRACKET.SLDPRT", "\\Work\\SubFrame.sldasm"}), true, oldBracket, " ---> ",
       "OldRefExists=True\nNewRefExists=True\nOldRefIndex=0\nNewRefIndex=0"},
      {"a new name missing from the new list fails", "C:\\Work\\Nowhere.sldprt",
       "C:\\Work\\Else.sldprt", true, Variant::Missing(), false, "C:\\Work\\Nowhere.sldprt",
       " -X-> ", "OldRefExists=False\nNewRefExists=False\nOldRefIndex=-1\nNewRefIndex=-1"},
      {"a name not in the old list counts once the new one is found", "C:\\Work\\Other.sldprt",
       "C:\\Work\\SubFrame.sldasm", true, Variant::Missing(), true, "C:\\Work\\Other.sldprt",
       " ---> ", "OldRefExists=False\nNewRefExists=True\nOldRefIndex=-1\nNewRefIndex=1"},
      // Its index stays 0, which the new name's first place matches.
      {"an empty old list skips the search", oldBracket, "C:\\Work\\BracketNew.sldprt", true,
       Variant(), true, oldBracket, " ---> ",
       "OldRefExists=False\nNewRefExists=True\nOldRefIndex=0\nNewRefIndex=0"},
      {"an empty old list and a new name in another place fail", "C:\\Work\\SubFrame.sldasm",
       "C:\\Work\\SubNew.sldasm", true, Variant(), false, "C:\\Work\\SubFrame.sldasm", " -X-> ",
       "OldRefExists=False\nNewRefExists=True\nOldRefIndex=0\nNewRefIndex=1"},
      {"a change of case replaces nothing", oldBracket, "C:\\WORK\\BRACKET.SLDPRT", true,
       Variant::Missing(), false, oldBracket, "",
       "OldRefExists=False\nNewRefExists=False\nOldRefIndex=0\nNewRefIndex=0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EmptyReports();
    auto doc = Open("Frame.sldasm");
    // The call may rewrite its old name, so it gets a copy and c.oldName stays available for the
    // entry line.
    std::string oldName = c.oldName;
    EXPECT_EQ(docMgr->ReplaceReference(doc, oldName, c.newName, c.check, c.oldList), c.success);
    EXPECT_EQ(oldName, c.handedOver);
    const std::string flag = c.check ? "True" : "False";
    // The report shows the old name as the call left it, possibly without its drive, while the new
    // name keeps the drive it was given. The time is that of the test clock, which does not move
    // here.
    const std::string line =
        std::string("05.01.2026 09:00:00,000    SW_ReplaceReferences    [CheckSuccess=") + flag +
        "]    \"" + c.handedOver + "\"" + c.arrow + "\"" + c.newName + "\"\r\n\r\n";
    const std::string arrow = c.arrow;
    // At most one of the two files gets the line. The change of case has an empty arrow, so both
    // files must stay empty.
    EXPECT_EQ(Report("ReplacedReferences.txt"), arrow == " ---> " ? line : "");
    EXPECT_EQ(Report("ReplaceFailedReferences.txt"), arrow == " -X-> " ? line : "");
    const Lines log = Log();
    // The entry line carries the old name as passed in, the exit line the one handed back. For the
    // plain hit these are "C:\Work\Bracket.sldprt" and "\Work\Bracket.sldprt".
    EXPECT_EQ(log.front(), "8|clsSwDocMgr.ReplaceReference|OldReference=\"" + c.oldName +
                               "\"\nNewReference=\"" + c.newName + "\"\nCheckSuccess=" + flag);
    // The counts tell which lists were read. Both are 2 for a checked replacement, 0 and 2 when
    // the old list is Empty, and 0 and 0 without the check or when only the case differs.
    EXPECT_EQ(log.back(), "16|clsSwDocMgr.ReplaceReference|OldReference=\"" + c.handedOver +
                              "\"\nNewReference=\"" + c.newName + "\"\nCheckSuccess=" + flag +
                              "\nSuccess=" + (c.success ? "True" : "False") + "\n" + c.indexes +
                              "\n" + "OldReferencesCount=" +
                              (c.check && !c.oldList.IsEmpty() && arrow != "" ? "2" : "0") +
                              "\nNewReferencesCount=" + (c.check && arrow != "" ? "2" : "0"));
    docMgr->CloseDoc(doc);
  }
}

TEST_F(AccessObjectTest, TwoReportsInOneFileAndTheListsInTheDetailLines) {
  auto doc = Open("Frame.sldasm");
  std::string first = "\\Work\\Bracket.sldprt";
  std::string second = "\\Work\\SubFrame.sldasm";
  EXPECT_TRUE(docMgr->ReplaceReference(doc, first, "C:\\Work\\B2.sldprt", true));
  // 1250 ms move the second report's time from 09:00:00,000 to 09:00:01,250, which also shows that
  // the milliseconds follow a comma.
  runtime_.Clock().AdvanceMillis(1250);
  EXPECT_TRUE(docMgr->ReplaceReference(doc, second, "C:\\Work\\S2.sldasm", false));
  EXPECT_EQ(Report("ReplacedReferences.txt"),
            "05.01.2026 09:00:00,000    SW_ReplaceReferences    [CheckSuccess=True]    "
            "\"\\Work\\Bracket.sldprt\" ---> \"C:\\Work\\B2.sldprt\"\r\n\r\n"
            "05.01.2026 09:00:01,250    SW_ReplaceReferences    [CheckSuccess=False]    "
            "\"\\Work\\SubFrame.sldasm\" ---> \"C:\\Work\\S2.sldasm\"\r\n\r\n");
  EXPECT_EQ(Report("ReplaceFailedReferences.txt"), "");

  ClearLog();
  std::string third = "C:\\Work\\B2.sldprt";
  // The document was not saved or reopened, so this call works on the names left by the two
  // replacements above. They are stored without a drive, yet the full old name still finds its
  // entry.
  EXPECT_TRUE(docMgr->ReplaceReference(doc, third, "C:\\Work\\B3.sldprt", true));
  Lines details;
  for (const std::string& line : Log())
    if (line.starts_with("32|clsSwDocMgr.ReplaceReference|")) details.push_back(line);
  // Each list is one log entry with line breaks inside it. The old list is taken before the
  // replacement and the new one after it, so only place 0 differs.
  EXPECT_EQ(
      details,
      (Lines{"32|clsSwDocMgr.ReplaceReference|OldReferences:\n"
             "OldReference(0)=\"\\Work\\B2.sldprt\"\nOldReference(1)=\"\\Work\\S2.sldasm\"\n",
             "32|clsSwDocMgr.ReplaceReference|NewReferences:\n"
             "NewReferences(0)=\"\\Work\\B3.sldprt\"\nNewReferences(1)=\"\\Work\\S2.sldasm\"\n"}));
}

TEST_F(AccessObjectTest, NothingIsReplacedInNoDocumentAndAnUnwritableReportIsAnError) {
  std::shared_ptr<ISwDMDocument> none;
  std::string oldName = "C:\\Work\\Bracket.sldprt";
  EXPECT_FALSE(docMgr->ReplaceReference(none, oldName, "C:\\Work\\B2.sldprt", false));
  EXPECT_EQ(oldName, "C:\\Work\\Bracket.sldprt");
  // Two lines are the entry and the exit: a null document is an ordinary refusal and writes no
  // error line.
  EXPECT_EQ(Log().size(), 2u);
  EXPECT_EQ(Report("ReplacedReferences.txt"), "");

  // A work folder that does not exist: the replacement is made, its report fails.
  connection_->workPath = "C:\\Missing\\";
  auto doc = Open("Frame.sldasm");
  // The result tells whether the reference was replaced, not whether the report could be written,
  // so it is true here.
  EXPECT_TRUE(docMgr->ReplaceReference(doc, oldName, "C:\\Work\\B2.sldprt", false));
  const Lines log = Log();
  ASSERT_GE(log.size(), 2u);
  // The error line stands directly before the last line of the log, so the call still runs to its
  // exit after the report has failed.
  EXPECT_EQ(log[log.size() - 2], "0|clsSwDocMgr.ReplaceReference|");
  std::shared_ptr<nrvsw::ISwDMSearchOption> noOption;
  EXPECT_EQ(Strings(doc->GetAllExternalReferences(noOption)).front(), "\\Work\\B2.sldprt");
}

TEST_F(AccessObjectTest, WithoutNorvanesPathsTheReportGoesToTheCurrentFolder) {
  connection_->workPath = "";
  workspace_.MakeFolders("C:\\Current");
  // The folder must exist before it becomes the current one. The report file does not exist there
  // yet, since the fixture made its empty files in C:\Work, so the report has to create it.
  platform::win::TheDisk().SetCurrentDirectory("C:\\Current");
  auto doc = Open("Frame.sldasm");
  std::string oldName = "C:\\Work\\Bracket.sldprt";
  EXPECT_TRUE(docMgr->ReplaceReference(doc, oldName, "C:\\Work\\B2.sldprt", false));
  EXPECT_EQ(FileText("C:\\Current\\ReplacedReferences.txt"),
            "05.01.2026 09:00:00,000    SW_ReplaceReferences    [CheckSuccess=False]    "
            "\"\\Work\\Bracket.sldprt\" ---> \"C:\\Work\\B2.sldprt\"\r\n\r\n");
}

TEST_F(AccessObjectTest, ByNameAsTheCallStringEvaluatorCallsIt) {
  const ObjectRef byName = docMgr;
  EXPECT_EQ(CallMethod(byName, "GetDmDocTypeByExtension", "sldDrw").AsLong(), 3);
  const Variant doc = CallMethod(byName, "GetDocument", "C:\\Work\\Frame.sldasm", false);
  ASSERT_TRUE(doc.IsObject() && doc.AsObject());
  // The arguments sit in a named list because a call by name writes changed arguments back into
  // it. After the call, args[1] holds the old name without its drive.
  Args args{doc, Variant("C:\\Work\\Bracket.sldprt"), Variant("C:\\Work\\B2.sldprt"),
            Variant(false)};
  EXPECT_TRUE(CallByName(byName, "ReplaceReference", InvokeKind::Method, args).AsBool());
  EXPECT_EQ(args[1].AsString(), "\\Work\\Bracket.sldprt");
  EXPECT_TRUE(CallMethod(byName, "SaveDoc", doc).AsBool());
  Args close{doc};
  CallByName(byName, "CloseDoc", InvokeKind::Method, close);
  // Only the list's entry becomes Nothing; the variant doc above is a separate reference and is
  // not changed.
  EXPECT_TRUE(close[0].IsNothing());
  EXPECT_EQ(CallMethod(byName, "GetApplication").AsObject()->TypeName(), "SwDMApplication");
}

TEST_F(AccessObjectTest, MadeOnTheSessionsFirstReadAndDroppedAtItsEnd) {
  // The fixture's own access object has to go first, or its end could be mistaken in the log for
  // that of the session's object.
  docMgr.reset();
  auto& slot = nrvsw::TheSessionFunctionSeams().NewSwDocMgr;
  // Emptied first, so that the session can only make its object through what InstallDocMgrClasses
  // puts there.
  slot = nullptr;
  nrvsw::InstallDocMgrClasses();
  auto session = nrvsw::clsSldWorks4EDM::New();
  ObjectRef first = session->DocumentManager();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->TypeName(), "clsSwDocMgr");
  EXPECT_EQ(session->DocumentManager(), first);
  const std::weak_ptr<platform::automation::Dispatch> made = first;
  // The test must give up its own reference, otherwise the object would outlive the session and
  // the check below would fail.
  first.reset();
  ClearLog();
  session.reset();
  // The slot is global, so it is emptied again to keep the installed maker from reaching a later
  // test.
  slot = nullptr;
  EXPECT_TRUE(made.expired());
  const Lines log = Log();
  const auto end = std::find(log.begin(), log.end(), "8|clsSwDocMgr.Class_Terminate|");
  // Stops the test when the line is absent, since end[1] below reads past the place that was
  // found.
  ASSERT_NE(end, log.end());
  // The application wrapper ends inside the access object's end.
  EXPECT_EQ(end[1], "8|SwDMApplication.Class_Terminate|MyApp=[SwDMApplication]");
  EXPECT_NE(std::find(end, log.end(), "16|clsSwDocMgr.Class_Terminate|"), log.end());
}

}  // namespace
}  // namespace dmtest
