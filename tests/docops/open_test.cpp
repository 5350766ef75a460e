// SW_OpenDoc: finding, reopening, opening and checking a document, the configuration choice, the
// record update and the open-time updates, visibility and activation, and the lists on request.
#include <gtest/gtest.h>

#include "docops/open_fixture.h"
#include "nrv/INRV4CAD3D.h"
#include "platform/automation/Members.h"
#include "platform/sldworks/SwConstants.h"
#include "support/app_session_double.h"
#include "support/session_double.h"

namespace nrvtest {
namespace {

using platform::automation::CallMethod;
using platform::automation::CBool;
using platform::automation::CStr;
using platform::automation::GetProperty;

// Runs SW_OpenDoc against a simulated CAD application and checks what one call finds, opens, shows
// and reports. The fields of OpenArgs are input and output at once: a test sets some, calls
// OpenDoc, and then compares the returned object, the fields written back and the logged entry and
// exit texts. Documents stay open in the application between two calls of a test, so a case that
// needs a closed file closes it first. The last test swaps in a second session to see what is sent
// on when the call is not executed locally.
constexpr const char* kPart = "C:\\Work\\Welle.sldprt";

TEST_F(OpenDocTest, OpensAClosedDocumentShowsAndActivatesIt) {
  Write(kPart, PartWith({"Default"}));
  OpenArgs a(kPart);
  // 0x2000 is a flag above the open bits, while 1 and 8 are open bits. The call starts with 8192 +
  // 1 + 8 = 8201, turns 0x2000 into UpDateInfos and leaves 9 in Options.
  a.Options = 0x2001 | 0x8;
  const ObjectRef doc = OpenDoc(a);
  ASSERT_TRUE(doc);
  EXPECT_EQ(CStr(CallMethod(doc, "GetPathName")), kPart);
  EXPECT_TRUE(CBool(GetProperty(doc, "Visible")));
  EXPECT_EQ(app->ActiveDoc().get(), doc.get());
  EXPECT_FALSE(a.WasOpenBefore);
  EXPECT_FALSE(a.WasVisibleBefore);
  EXPECT_EQ(a.Options, 9);
  EXPECT_TRUE(a.UpDateInfos);
  // The entry text is taken before the options are decoded, so it still shows 8201 and
  // UpDateInfos=False.
  EXPECT_EQ(Entries("SW_OpenDoc").at(0),
            "FullFileName=\"C:\\Work\\Welle.sldprt\"\r\nConfig=\"\"\r\nOptions=8201\r\n"
            "Visible=True\r\nActivate=True\r\nTraverseDependencies=False\r\n"
            "ForceUseFolderSearchRules=False\r\nGetOnlyOpenDoc=False\r\nForceNoUpDates=False\r\n"
            "UpDateInfos=False\r\nUpDateComps=False\r\nSelectConfig=False\r\n"
            "GetReadOnlyInfo=False\r\nGetNewDoc=False\r\nRebuildDoc=False\r\n"
            "CheckOpenByOtherUser=False\r\nForceLocalExecute=True\r\nGraphicsRedraw=False");
  // By the exit the flags are decoded: Options=9 and UpDateInfos=True. Config stays empty because
  // nobody chose one, while ActiveConfig names the configuration the document came up with.
  EXPECT_EQ(
      Exits("SW_OpenDoc").back(),
      "FullFileName=\"C:\\Work\\Welle.sldprt\"\r\nOpenSuccess=True\r\nCalledByEvent=False\r\n"
      "IsReOpenDoc=False\r\nAnyInfoUpDated=False\r\nCompNamesUpDateSuccess=False\r\n"
      "Config=\"\"\r\nActiveConfig=\"Default\"\r\nUpDateConfig=\"Default\"\r\n"
      "IsNrvConfigType=False\r\nIsLibraryPart=False\r\nContextORXKEY=\r\n"
      "ReturnDocORXKEY=\r\nReturnConfigORXKEY=\r\nDocTitle=\"\"\r\nDocType=1\r\n"
      "WasOpenBefore=False\r\nWasVisibleBefore=False\r\nOptions=9\r\nVisible=True\r\n"
      "Activate=True\r\nTraverseDependencies=False\r\nForceUseFolderSearchRules=False\r\n"
      "GetOnlyOpenDoc=False\r\nForceNoUpDates=False\r\nUpDateInfos=True\r\n"
      "UpDateComps=False\r\nSelectConfig=False\r\nGetReadOnlyInfo=False\r\nGetNewDoc=False\r\n"
      "RebuildDoc=False\r\nCheckOpenByOtherUser=False\r\nForceLocalExecute=True\r\n"
      "GraphicsRedraw=False");
}

TEST_F(OpenDocTest, HiddenOpensStayHiddenAndTheTypeIsShownAgainAfterwards) {
  Write(kPart, PartWith({"Default"}));
  // The first row hides by bit alone and has to override a Visible that is true. The second hides
  // by the field alone, and its clear bit must not switch visibility back on.
  for (auto [options, visible] : {std::pair{0x80, true}, std::pair{0, false}}) {
    OpenArgs a(kPart);
    a.Options = options;
    a.Visible = visible;
    const ObjectRef doc = OpenDoc(a);
    ASSERT_TRUE(doc);
    EXPECT_FALSE(CBool(GetProperty(doc, "Visible")));
    EXPECT_FALSE(a.Visible);
    // Visibility for new documents is a setting of the application per document type, here 1 for a
    // part. Left switched off, it would also hide parts opened later.
    EXPECT_TRUE(app->DocumentVisibleFor(1));
    // Without closing, the second row would find the document open and never reach the hidden
    // opening.
    app->CloseDoc(kPart);
  }
}

TEST_F(OpenDocTest, FindsOpenDocumentsByNameByCompletedNameAndNewOnesByTitle) {
  const auto open = Open(kPart, PartWith({"Default"}));
  // Hidden beforehand, so that WasOpenBefore and WasVisibleBefore have to come back with different
  // values.
  open->SetVisible(false);
  OpenArgs byName(kPart);
  byName.Visible = false;
  EXPECT_EQ(OpenDoc(byName).get(), open.get());
  EXPECT_TRUE(byName.WasOpenBefore);
  EXPECT_FALSE(byName.WasVisibleBefore);
  EXPECT_FALSE(open->Visible());  // an open, hidden document is not shown unless asked

  // The path has no drive. With GetOnlyOpenDoc set, a match can only come from the open documents,
  // and the completed path is written back to FullFileName. Visible is left on here, so the hidden
  // document is shown.
  OpenArgs withoutDrive("\\Work\\Welle.sldprt");
  withoutDrive.GetOnlyOpenDoc = true;
  EXPECT_EQ(OpenDoc(withoutDrive).get(), open.get());
  EXPECT_EQ(withoutDrive.FullFileName, kPart);
  EXPECT_TRUE(open->Visible());

  workspace_.WriteFile("C:\\Templates\\Part.prtdot",
                       platform::sldworks::model::WriteDocument(Model(DocType::Part)));
  const auto fresh = app->NewDocumentFromTemplate("C:\\Templates\\Part.prtdot");
  // A document fresh from a template has a title but no path yet. GetNewDoc is set so that the
  // title finds it, and the exit text then carries DocTitle with an empty FullFileName.
  OpenArgs byTitle(fresh->GetTitle());
  byTitle.GetOnlyOpenDoc = true;
  byTitle.GetNewDoc = true;
  EXPECT_EQ(OpenDoc(byTitle).get(), fresh.get());
  EXPECT_EQ(ExitValue("DocTitle"), "\"" + fresh->GetTitle() + "\"");
  EXPECT_EQ(ExitValue("FullFileName"), "\"\"");
}

TEST_F(OpenDocTest, AClosedDocumentIsNotOpenedWhenOnlyOpenOnesAreWanted) {
  Write(kPart, PartWith({"Default"}));
  OpenArgs a(kPart);
  a.Options = 0x400;
  // Set to true on purpose: the false below shows that the call resets this output even when it
  // finds nothing.
  a.WasOpenBefore = true;
  EXPECT_FALSE(OpenDoc(a));
  EXPECT_FALSE(a.WasOpenBefore);
  EXPECT_TRUE(a.GetOnlyOpenDoc);
  EXPECT_TRUE(app->GetDocuments().empty());
  EXPECT_EQ(ExitValue("OpenSuccess"), "False");
}

TEST_F(OpenDocTest, ADocumentOpenReadOnlyIsReopenedWritableAlsoWhenOnlyOpenOnesAreWanted) {
  Open(kPart, PartWith({"Default"}), platform::sldworks::open_option::kReadOnly);
  OpenArgs a(kPart);
  a.GetOnlyOpenDoc = true;
  const ObjectRef doc = OpenDoc(a);
  ASSERT_TRUE(doc);
  EXPECT_FALSE(CBool(CallMethod(doc, "IsOpenedReadOnly")));
  // A document that was reopened counts as not open before, although it was open read-only when
  // the call began.
  EXPECT_FALSE(a.WasOpenBefore);
  EXPECT_EQ(ExitValue("IsReOpenDoc"), "True");
  EXPECT_EQ(Logged("mdlswDocMainFuncs.SW_OpenDoc").size(), 1u);

  // Asked for read-only, the document is used as it is.
  Open(kPart, PartWith({"Default"}));
  app->CloseDoc(kPart);
  Open(kPart, PartWith({"Default"}), platform::sldworks::open_option::kReadOnly);
  OpenArgs readOnly(kPart);
  // Bit 2 asks for read-only, which is how the document is already open, so there is nothing to
  // reopen and WasOpenBefore stays true.
  readOnly.Options = 2;
  EXPECT_TRUE(CBool(CallMethod(OpenDoc(readOnly), "IsOpenedReadOnly")));
  EXPECT_TRUE(readOnly.WasOpenBefore);
  EXPECT_EQ(ExitValue("IsReOpenDoc"), "False");
}

TEST_F(OpenDocTest, AForwardedOpenSendsItsFlagsPackedAsANumber) {
  auto other = std::make_shared<AppSessionDouble>(std::make_shared<std::vector<std::string>>());
  other->cadApp = app;
  other->addInSession = true;  // "OpenDoc" belongs to the other library
  nrvsw::gSldWorks4EDM = other;
  OpenArgs a(kPart);
  a.Options = 1;
  a.Visible = false;
  a.GetOnlyOpenDoc = true;
  // Forwarding needs this off. With ForceLocalExecute on, as the entry text of the first test
  // shows it, the call runs here.
  a.ForceLocalExecute = false;
  EXPECT_FALSE(OpenDoc(a));
  ASSERT_TRUE(other->lastFuncArgs.IsArray());
  const auto& args = other->lastFuncArgs.AsArray();
  ASSERT_EQ(args.UBound(1), 3);
  EXPECT_EQ(CStr(args.At(0)), kPart);
  // 1 + 0x80 (hidden) + 0x200 (no configuration choice) + 0x400 (only an open document)
  EXPECT_EQ(args.At(1).Kind(), platform::automation::VarType::Long);
  EXPECT_EQ(args.At(1).AsLong(), 1665);
  // The packed number is also left in the caller's Options, in place of the 1 that was passed in.
  EXPECT_EQ(a.Options, 1665);
}

}  // namespace
}  // namespace nrvtest
