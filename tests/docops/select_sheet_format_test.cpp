// SW_SelectSheetFormat in the dialog and in the other library, and SW_NewDoc handed to the other
// library.
#include <gtest/gtest.h>

#include "docops/new_doc_fixture.h"
#include "docops/other_library_session.h"
#include "platform/automation/Error.h"
#include "platform/automation/Members.h"
#include "support/session_double.h"

namespace nrvtest {
namespace {

using platform::automation::VarType;

// One call's five arguments, held together so that a test can compare them before and after. The
// defaults differ from what the scripted dialog choice returns (type 12 against 13, paper size 9
// against 12), so an argument that is wrongly left alone or wrongly overwritten shows up.
struct SheetArgs {
  std::string DwgTemplateFile = "C:\\Alt.slddrt";
  std::int32_t DwgTemplateType = 12;
  std::int32_t DwgPaperSize = 9;
  double DwgPaperWidth = 0.594;
  double DwgPaperHeight = 0.42;
};

// Hands over the fields themselves, not copies, because the function writes the choice back
// through them.
bool Select(SheetArgs& a) {
  return nrvsw::SW_SelectSheetFormat(a.DwgTemplateFile, a.DwgTemplateType, a.DwgPaperSize,
                                     a.DwgPaperWidth, a.DwgPaperHeight);
}

// Compares with a freshly built SheetArgs, so it only fits a call that started from the defaults.
// The doubles are compared exactly: they must come back untouched, not recalculated.
void ExpectUnchanged(const SheetArgs& a) {
  const SheetArgs sent;
  EXPECT_EQ(a.DwgTemplateFile, sent.DwgTemplateFile);
  EXPECT_EQ(a.DwgTemplateType, sent.DwgTemplateType);
  EXPECT_EQ(a.DwgPaperSize, sent.DwgPaperSize);
  EXPECT_EQ(a.DwgPaperWidth, sent.DwgPaperWidth);
  EXPECT_EQ(a.DwgPaperHeight, sent.DwgPaperHeight);
}

class SelectSheetFormatTest : public NewDocTest {
 protected:
  // The session is a global, so the one found here is kept and put back by the destructor;
  // otherwise the other library would stay in force for later tests.
  SelectSheetFormatTest() : ownSession_(nrvsw::gSldWorks4EDM) {}
  ~SelectSheetFormatTest() override { nrvsw::gSldWorks4EDM = ownSession_; }
  // The global pointer keeps the new session alive, so the returned reference is good until the
  // fixture is destroyed or another session is installed.
  OtherLibrarySession& UseOtherLibrary() {
    auto session = std::make_shared<OtherLibrarySession>(journal);
    session->cadApp = app;
    nrvsw::gSldWorks4EDM = session;
    return *session;
  }
  std::string ExitLine() const {
    const auto exits = Exits("SW_SelectSheetFormat");
    // Calling back() on an empty vector is undefined, so a missing exit line yields a text that
    // makes the comparison fail readably.
    return exits.empty() ? "<no exit line>" : exits.back();
  }

 private:
  std::shared_ptr<nrvsw::clsISldWorks4EDM> ownSession_;
};

TEST_F(SelectSheetFormatTest, TheDialogsChoiceIsTakenAndACancelKeepsTheArguments) {
  {
    // The inner block ends this script before the next one is set up for the same form.
    platform::ui::FormScript user("frmSwSheetFormat", {"click CmdCancel"});
    SheetArgs a;
    EXPECT_FALSE(Select(a));
    ExpectUnchanged(a);
    EXPECT_EQ(ExitLine(),
              "CancelDlg=True\r\nDwgTemplateFile=\"C:\\Alt.slddrt\"\r\nDwgTemplateType=12\r\n"
              "DwgPaperSize=9\r\nDwgPaperWidth=0,594\r\nDwgPaperHeight=0,42");
  }
  // The form takes millimetres with a decimal comma and the arguments carry metres: 420,00 comes
  // back as 0.42 and 297,00 as 0.297.
  platform::ui::FormScript user("frmSwSheetFormat",
                                {"click OptSheetFormatType(1)", "type TxtPaperWidth 420,00",
                                 "type TxtPaperHeight 297,00", "click CmdOK"});
  SheetArgs a;
  EXPECT_TRUE(Select(a));
  EXPECT_EQ(a.DwgTemplateFile, "");
  EXPECT_EQ(a.DwgTemplateType, 13);
  EXPECT_EQ(a.DwgPaperSize, 12);
  EXPECT_DOUBLE_EQ(a.DwgPaperWidth, 0.42);
  EXPECT_DOUBLE_EQ(a.DwgPaperHeight, 0.297);
  // The entry line holds the arguments as they were sent, although the call has overwritten them
  // by now.
  EXPECT_EQ(Entries("SW_SelectSheetFormat").back(),
            "DwgTemplateFile=\"C:\\Alt.slddrt\"\r\nDwgTemplateType=12\r\nDwgPaperSize=9\r\n"
            "DwgPaperWidth=0,594\r\nDwgPaperHeight=0,42");
}

TEST_F(SelectSheetFormatTest, TheOtherLibrarysAnswerDecidesAndTheArgumentsComeBackAsSent) {
  OtherLibrarySession& session = UseOtherLibrary();
  SheetArgs a;
  EXPECT_TRUE(Select(a));
  ExpectUnchanged(a);
  EXPECT_EQ(session.calls, std::vector<std::string>{"SelectSheetFormat 5"});
  const auto& sent = session.sent.AsArray();
  ASSERT_EQ(sent.LBound(), 0);
  ASSERT_EQ(sent.UBound(), 4);
  // The expected types follow the parameter order; a Long sent as a Double, for example, would
  // fail here with its index.
  const VarType types[] = {VarType::String, VarType::Long, VarType::Long, VarType::Double,
                           VarType::Double};
  for (std::int32_t i = 0; i <= 4; ++i) EXPECT_EQ(sent.At(i).Type(), types[i]) << i;

  // The answer alone turns the result to False; the arguments are the same as before.
  session.answer = -1;
  EXPECT_FALSE(Select(a));
  EXPECT_TRUE(platform::ui::ShownForms().empty());
}

TEST_F(SelectSheetFormatTest, AnErrorBeforeAnyAnswerCountsAsCancelled) {
  OtherLibrarySession& session = UseOtherLibrary();
  // The hook runs while the call is out, so the error arrives before there is an answer to read.
  // The function handles it itself: it is logged once and does not reach the test.
  session.meanwhile = [] { throw platform::automation::RuntimeError(462); };
  SheetArgs a;
  EXPECT_FALSE(Select(a));
  ExpectUnchanged(a);
  EXPECT_EQ(Errors("mdlswDocMainFuncs.SW_SelectSheetFormat"), 1u);
  // A search from position 0 backwards can only match at the start, so this is a prefix test.
  EXPECT_EQ(ExitLine().rfind("CancelDlg=True", 0), 0u);
}

TEST_F(SelectSheetFormatTest, NewDocHandsNameAndTypeToTheOtherLibraryAndReturnsWhatItMade) {
  OtherLibrarySession& session = UseOtherLibrary();
  std::shared_ptr<platform::sldworks::ModelDoc2> made;
  // Creates a part in the shared application during the call, as the other library would. The
  // result must be this very object, hence the comparison of pointers.
  session.meanwhile = [&] { made = app->NewPart(); };
  NewDocArgs a;
  a.FullFileName = kPart;
  a.DocTemplate = kAssemblyTemplate;
  const ObjectRef doc = NewDoc(a);
  ASSERT_TRUE(made);
  EXPECT_EQ(doc.get(), made.get());
  EXPECT_EQ(session.calls, std::vector<std::string>{"NewDoc 5"});
  const auto& sent = session.sent.AsArray();
  // Only two values travel, the name and the type; the template is not among them.
  ASSERT_EQ(sent.UBound(), 1);
  EXPECT_EQ(platform::automation::CStr(sent.At(0)), kPart);
  EXPECT_EQ(platform::automation::CLng(sent.At(1)), 0);
  EXPECT_EQ(a.DocTemplate, kAssemblyTemplate);  // nothing was decided here

  session.meanwhile = nullptr;  // the other library made nothing: no document
  NewDocArgs nothing;
  EXPECT_FALSE(NewDoc(nothing));
}

}  // namespace
}  // namespace nrvtest
