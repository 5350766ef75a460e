// Opening with its result codes, read-only and locks against the CAD system, saving, closing, and
// members that fail.
#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"
#include "platform/sldworks/ModelDoc2.h"
#include "platform/win/Disk.h"
#include "platform/win/FileAttributes.h"
#include "swdocmgr/docmgr_fixture.h"

namespace dmtest {
namespace {

using platform::automation::RuntimeError;
namespace win = platform::win;

TEST_F(DocMgrTest, OpeningGivesTheResultCodeOfWhatStandsInTheWay) {
  // These three fail by content: text that is no document, an empty object, and a real part whose
  // file name says assembly.
  ws.WriteFile("C:\\Work\\Broken.sldprt", "not a document");
  ws.WriteFile("C:\\Work\\Notes.txt", "{}");
  ws.WriteFile("C:\\Work\\Mislabelled.sldasm", ReadFixture("Bracket.sldprt"));
  struct Case {
    const char* path;
    int type;
    int result;
  };
  // The two kinds of type mismatch give different codes. Asking for type 2 on Bracket.sldprt
  // contradicts the file name and gives kFail. Mislabelled.sldasm with type 2 agrees with its
  // name, so the content decides and gives kNonSolidWorks.
  const Case cases[] = {
      {"C:\\Work\\Missing.sldprt", 1, dm::open_error::kFileNotFound},
      {"Q:\\Work\\Bracket.sldprt", 1, dm::open_error::kFileNotFound},  // a drive the machine lacks
      {"C:\\Work\\Bracket.sldprt", 2, dm::open_error::kFail},          // not the file's type
      {"C:\\Work\\Broken.sldprt", 1, dm::open_error::kNonSolidWorks},
      {"C:\\Work\\Notes.txt", 1, dm::open_error::kNonSolidWorks},
      {"C:\\Work\\Mislabelled.sldasm", 2,
       dm::open_error::kNonSolidWorks},  // a part in an assembly's name
  };
  ObjectRef app = Application();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // Reset for every row, so a code left from the row before cannot pass for this one.
    int result = -1;
    EXPECT_FALSE(Open(app, c.path, c.type, false, result));
    EXPECT_EQ(result, c.result);
  }
}

TEST_F(DocMgrTest, FileTheCadSystemHoldsOpensOnlyReadOnly) {
  int errors = -1, warnings = -1;
  ASSERT_TRUE(cad->OpenDoc6("C:\\Work\\Bracket.sldprt", 1, 0, "", errors, warnings));
  ObjectRef app = Application();
  int result = -1;
  EXPECT_FALSE(Open(app, "C:\\Work\\Bracket.sldprt", 1, false, result));
  EXPECT_EQ(result, dm::open_error::kFileReadOnly);

  // The same code comes back as for the refused opening, but this time with a document. A caller
  // has to test the returned object; the code alone does not tell failure from success.
  ObjectRef doc = Open(app, "C:\\Work\\Bracket.sldprt", 1, true, result);
  ASSERT_TRUE(doc);
  EXPECT_EQ(result, dm::open_error::kFileReadOnly);
  EXPECT_EQ(CallMethod(doc, "GetCustomPropertyCount").AsLong(), 3);
  // The change is accepted in memory without an error. Save then reports kReadOnly, and the file
  // on disk stays equal to the fixture byte for byte.
  CallMethod(doc, "SetCustomProperty", "PARTNO", "lost");
  EXPECT_EQ(CallMethod(doc, "Save").AsLong(), dm::save_error::kReadOnly);
  EXPECT_EQ(ws.ReadFile("C:\\Work\\Bracket.sldprt"), ReadFixture("Bracket.sldprt"));

  // A read-only file refuses a writable opening the same way.
  cad->CloseDoc("C:\\Work\\Bracket.sldprt");
  // The CAD system has let go of the file before this, so the attribute alone explains the refusal
  // that follows.
  win::TheDisk().SetAttributes("C:\\Work\\Bracket.sldprt", win::attr::kReadOnly);
  EXPECT_FALSE(Open(app, "C:\\Work\\Bracket.sldprt", 1, false, result));
  EXPECT_EQ(result, dm::open_error::kFileReadOnly);
  EXPECT_TRUE(Open(app, "C:\\Work\\Bracket.sldprt", 1, true, result));
  EXPECT_EQ(result, dm::open_error::kFileReadOnly);
}

TEST_F(DocMgrTest, OpenDocumentLocksTheCadSystemOutUntilItIsClosed) {
  ObjectRef doc = Open(Application(), "C:\\Work\\Bracket.sldprt", 1);
  ASSERT_TRUE(doc);
  int errors = -1, warnings = -1;
  // The lock does not stop the CAD system from opening the file; it gets the document read-only.
  // That copy is closed again, so the last opening in this test decides its access afresh.
  auto held = cad->OpenDoc6("C:\\Work\\Bracket.sldprt", 1, 0, "", errors, warnings);
  ASSERT_TRUE(held);
  EXPECT_TRUE(held->IsOpenedReadOnly());
  cad->CloseDoc("C:\\Work\\Bracket.sldprt");

  CallMethod(doc, "CloseDoc");
  CallMethod(doc, "CloseDoc");  // closing twice is harmless
  // A closed document answers nothing more.
  try {
    GetProperty(doc, "FullName");
    ADD_FAILURE() << "a closed document answered";
  } catch (const RuntimeError& e) {
    // The number is compared as unsigned because 0x80004005 is negative as a signed 32-bit value
    // (-2147467259).
    EXPECT_EQ(static_cast<std::uint32_t>(e.Number()), 0x80004005u);
  }
  auto free = cad->OpenDoc6("C:\\Work\\Bracket.sldprt", 1, 0, "", errors, warnings);
  ASSERT_TRUE(free);
  EXPECT_FALSE(free->IsOpenedReadOnly());
}

TEST_F(DocMgrTest, SaveAsMakesTheDocumentTheNewFile) {
  ObjectRef doc = Open(Application(), "C:\\Work\\Bracket.sldprt", 1);
  EXPECT_EQ(CallMethod(doc, "SaveAs", "C:\\Work\\Bracket.sldasm").AsLong(),
            dm::save_error::kFail);  // other type
  EXPECT_FALSE(win::TheDisk().Exists("C:\\Work\\Bracket.sldasm"));
  // This change gives the copy something the old file lacks, so the later comparison with the
  // fixture would notice a write to the old file.
  SetProperty(doc, "Keywords", "copy");
  // The path is resolved before use: Copy\.. cancels out and the document's full name becomes
  // C:\Work\BracketCopy.sldprt.
  EXPECT_EQ(CallMethod(doc, "SaveAs", "C:\\Work\\Copy\\..\\BracketCopy.sldprt").AsLong(),
            dm::save_error::kNone);
  EXPECT_EQ(platform::automation::CStr(GetProperty(doc, "FullName")),
            "C:\\Work\\BracketCopy.sldprt");
  EXPECT_EQ(ws.ReadFile("C:\\Work\\Bracket.sldprt"),
            ReadFixture("Bracket.sldprt"));  // the old file stays
  // From here on the test asks as the CAD party. Asked as the lock's holder, the disk would not
  // report a lock by another. The lock has moved with the document from the old file to the new
  // one.
  win::PartyScope party(kCadParty);
  EXPECT_FALSE(win::TheDisk().IsLockedByOther("C:\\Work\\Bracket.sldprt"));
  EXPECT_TRUE(win::TheDisk().IsLockedByOther("C:\\Work\\BracketCopy.sldprt"));
}

TEST_F(DocMgrTest, FailingMemberRaisesItsRunTimeError) {
  ObjectRef doc = Open(Application(), "C:\\Work\\Frame.sldasm", 2);
  // A count of -1 keeps the rule in force until TearDown clears the injected failures, unlike a
  // count of 1, which is used up by one call.
  platform::sldworks::InjectFailure({nullptr, "SwDMDocument", "Save", 462, -1});
  platform::sldworks::InjectFailure({nullptr, "SwDMComponent", "", 70, -1});
  try {
    CallMethod(doc, "Save");
    ADD_FAILURE() << "Save did not fail";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), 462);
  }
  EXPECT_EQ(ws.ReadFile("C:\\Work\\Frame.sldasm"), ReadFixture("Frame.sldasm"));
  ObjectRef config = CallMethod(GetProperty(doc, "ConfigurationManager").AsObject(),
                                "GetConfigurationByName", "Default")
                         .AsObject();
  // Fetching the component still works under the rule laid for its type; the error comes when its
  // Name is read.
  ObjectRef component = CallMethod(config, "GetComponents").AsArray().At(0).AsObject();
  EXPECT_THROW(GetProperty(component, "Name"), RuntimeError);
  // A member that does not exist raises a run-time error too, without any rule for it.
  EXPECT_THROW(CallMethod(doc, "NoSuchMember"), RuntimeError);
}

}  // namespace
}  // namespace dmtest
