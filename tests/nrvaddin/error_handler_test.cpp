// The add-in manager's error handler: its reports by error number, with and without a manager.
#include "foundation/Err.h"
#include "nrvaddin/addin_mgr_fixture.h"
#include "nrvaddin/mdlORX_ErrorHandler.h"
#include "platform/automation/Error.h"
#include "foundation/SessionCadApp.h"

namespace nrvaddintest {
namespace {

using namespace nrvsw;
using platform::automation::RuntimeError;

// Places an error in Err, calls the manager's error handler as a failing procedure would, and
// checks what becomes of it. The error number selects the text, and the presence of a manager
// decides whether a message box appears beside the log entry. Reports are independent of each
// other, since each one sets Err anew.
class OrxErrorTest : public AddInMgrTest {
 protected:
  void Report(std::int32_t number, std::int32_t lastDllError = 0) {
    RuntimeError error(number, "Src", "Beschreibung");
    error.SetLastDllError(lastDllError);
    Err().Set(error);
    ORX_ErrorHandler("mdlX", "P");
  }
  // The error texts of the manager's fallback table.
  void TakeFallbackTexts() {
    // Without a manager nobody has prepared the texts. The order matters: the table is set up,
    // then filled, then handed to the error texts.
    ORX_InitTextTable();
    ORX_SetEmergencyStrings();
    ORX_SetErrText(ORX_GetTextRessource(), 559);
  }
};

TEST_F(OrxErrorTest, AFileErrorWithAManagerShowsACriticalBoxAndIsLogged) {
  Manager();  // registers and opens the log
  ASSERT_TRUE(ORX_LogEnabled());
  Report(53);
  ASSERT_EQ(platform::ui::ShownMessageBoxes().size(), 1u);
  const auto& box = platform::ui::ShownMessageBoxes()[0];
  EXPECT_EQ(box.caption, "Beschreibung");
  // The low byte holds buttons and icon together, so exactly 16 means the critical icon with a
  // plain OK button.
  EXPECT_EQ(box.style & 0xFF, 16);
  EXPECT_EQ(box.text,
            "Fehler beim Versuch, auf eine Datei zuzugreifen.\r\n"
            "Weitere Informationen in der Fehler-Protokolldatei.\r\n"
            " (Fehlerdatei-Pfad: \"" +
                std::string(kLogFile) + "\")\r\n\r\n[mdlX.P] ");
  EXPECT_NE(Log().find("[[NrvSldWorks ->] Src] mdlX.P :Fehler beim Versuch, auf eine Datei "
                       "zuzugreifen. VBA-Fehler Nr. 53: 'Beschreibung' "
                       "(mdlORX_ErrorHandler.ORX_ErrorHandler)"),
            std::string::npos);
  // The handler also clears the error, so it cannot be reported a second time.
  EXPECT_EQ(Err().Number(), 0);
}

TEST_F(OrxErrorTest, WithoutAManagerErrorsAreOnlyLogged) {
  TakeFallbackTexts();
  // No manager has opened the log here, so the test does it and passes on whether that worked.
  ORX_SetLogEnabled(ORX_EnableErrLogging(kFolder, "NrvAddInMgr-ErrLog", ".txt"));
  Report(462);
  // Number 0 is no error by itself, but the DLL error 5 still earns a line of its own.
  Report(0, 5);
  EXPECT_TRUE(platform::ui::ShownMessageBoxes().empty());
  EXPECT_EQ(
      Log(),
      "05.01.2026 09:00:00 [[NrvSldWorks ->] Src] mdlX.P :Keine Vebindung zum Server "
      "vorhanden. VBA-Fehler Nr. 462: 'Beschreibung' (mdlORX_ErrorHandler.ORX_ErrorHandler)\r\n"
      "05.01.2026 09:00:00 [[NrvSldWorks ->] Src] mdlX.P :Last DDL-Error: 5  \r\n");
}

TEST_F(OrxErrorTest, ALostServerIsShownEachTimeAndBadStubDataDropsTheCadApplication) {
  Manager();
  Report(462);
  // The same error twice must give two boxes; a repeat is not suppressed.
  Report(462);
  ASSERT_EQ(platform::ui::ShownMessageBoxes().size(), 2u);
  EXPECT_EQ(platform::ui::ShownMessageBoxes()[1].text,
            "Keine Vebindung zum Server vorhanden.\r\nWeitere Informationen in der "
            "Fehler-Protokolldatei. (\"" +
                std::string(kLogFile) + "\")\r\n\r\n[mdlX.P] ");
  // Any object will do, as only its removal is checked.
  SessionCadApp() = std::make_shared<AddInDouble>();
  // The code exceeds the positive 32-bit range and is stored as -2147023113. It drops the
  // application without a third box.
  Report(static_cast<std::int32_t>(0x800706F7u));
  EXPECT_EQ(SessionCadApp(), nullptr);
  EXPECT_EQ(platform::ui::ShownMessageBoxes().size(), 2u);
}

}  // namespace
}  // namespace nrvaddintest
