// The wrapper scope: message wording, the bare entry name of string properties, the array line
// and its condition, and errors that never leave the member.
#include "docmgr/DmScope.h"
#include "docmgr/wrapper_fixture.h"
#include "platform/automation/Error.h"

namespace dmtest {
namespace {

using nrvsw::DmMessage;
using nrvsw::DmScope;
using platform::automation::SafeArray;
using platform::automation::VarType;
using Lines = std::vector<std::string>;

// The fixture starts with an empty picture of the log and every level switched on; expected lines
// read as level, procedure and message, with 8 for entry, 16 for exit and 0 for an error.
class ScopeTest : public WrapperTest {};

Variant Strings1To3() {
  // The bounds run from 1 to 3, so the right count is 3 - 1 + 1 = 3, while a count taken as upper
  // bound plus one would give 4.
  SafeArray names(VarType::String, {{1, 3}});
  return Variant(std::move(names));
}

void ArrayMember(const Variant& result) {
  DmScope scope("SwDMDocument", "GetCustomPropertyNames");
  scope.ExitWithArrayLine(result);
}

TEST_F(ScopeTest, MessagesJoinLabelledItemsWithLineBreaks) {
  const std::string message =
      DmMessage()
          .Text("FullPathName", "C:\\Work\\a.sldprt")
          .Number("docType", 1)
          .Flag("allowReadOnly", true)
          .Ref("pSrcOption", nrvsw::PresenceWord(ObjectRef(), "SwDMSearchOption"));
  EXPECT_EQ(message,
            "FullPathName=\"C:\\Work\\a.sldprt\"\r\ndocType=1\r\nallowReadOnly=True\r\npSrcOption=["
            "Nothing]");
}

TEST_F(ScopeTest, StringPropertiesMayEnterUnderTheBareName) {
  {
    // The third argument replaces the decorated name on the entry line alone; the exit line still
    // carries [Property Get].
    DmScope scope("SwDMDocument", nrvsw::PropertyGet("FullName"), "FullName", "");
    scope.Exit(DmMessage().Text("FullName", ""));
  }
  EXPECT_EQ(Log(), (Lines{"8|SwDMDocument.FullName|",
                          "16|SwDMDocument.FullName[Property Get]|FullName=\"\""}));
}

TEST_F(ScopeTest, ArrayLineShowsTypeAndCountOnlyWhileExitLinesAreWritten) {
  ArrayMember(Strings1To3());
  // An Empty Variant is no array, yet its exit line is still written, with type Variant/Empty and
  // count 0.
  ArrayMember(Variant());
  EXPECT_EQ(Log(), (Lines{"8|SwDMDocument.GetCustomPropertyNames|",
                          "16|SwDMDocument.GetCustomPropertyNames|ReturnArrayTypeName=Variant/"
                          "String()\nReturnArrayItemsCount=3",
                          "8|SwDMDocument.GetCustomPropertyNames|",
                          "16|SwDMDocument.GetCustomPropertyNames|ReturnArrayTypeName=Variant/"
                          "Empty\nReturnArrayItemsCount=0"}));
  ClearLog();
  // The mode leaves out the exit bit, so the call that gave two lines above now leaves its entry
  // line alone.
  nrvsw::App_SetLogMode(nrvsw::NrvLogProcEntry | nrvsw::LogModeWriteFile);
  ArrayMember(Strings1To3());
  EXPECT_EQ(Log(), Lines{"8|SwDMDocument.GetCustomPropertyNames|"});
}

TEST_F(ScopeTest, AnErrorIsReportedWithoutListsAndTheMemberGoesOn) {
  bool after = false;
  {
    DmScope scope("SwDMComponent", "IsHidden");
    // Run catches the raised error 5 and answers false, so the code after it still executes and
    // can write the exit line.
    EXPECT_FALSE(scope.Run([] { platform::automation::Raise(5); }));
    after = true;
    scope.Exit(DmMessage().Flag("IsHidden", false));
  }
  EXPECT_TRUE(after);
  EXPECT_EQ(nrvsw::Err().Number(), 0);
  const Lines log = Log();
  EXPECT_EQ(log, (Lines{"8|SwDMComponent.IsHidden|", "0|SwDMComponent.IsHidden|",
                        "16|SwDMComponent.IsHidden|IsHidden=False"}));
  // No argument or variable lists follow the error's own fields.
  const std::string errorLine = nrvsw::detail::LogHandler().LogBuffer[1].line;
  // Log() blanks the message of a level 0 line, so this check reads the raw buffer; index 1 is the
  // error line between entry and exit.
  EXPECT_TRUE(errorLine.ends_with("(mdlAppErrorHandler.CentralErrorHandler)")) << errorLine;
}

}  // namespace
}  // namespace dmtest
