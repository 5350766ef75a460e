// The printer set mode's rules and the messages and log texts of SW_PrintDocument.
#include "app/clsApp.h"
#include "foundation/Existing.h"
#include "foundation/mdlAppLogHandler.h"
#include "print/mdlswDocMainFuncs_detail.h"
#include "print/mdlswDocMainFuncs_printdoc.h"

namespace nrvsw::detail {

namespace {
constexpr std::int32_t kWarningOk = 48;
}  // namespace

// Mode 0 and unknown modes set the printer only for a page set-up change (its paper is the
// printer's); 1 never; 2 and 3 always.
bool SetsDocumentPrinter(std::int32_t mode, bool changePageSetup) {
  switch (mode) {
    case 1: return false;
    case 2:
    case 3: return true;
    default: return changePageSetup;
  }
}

bool LooksUpOnNamedPrinter(std::int32_t mode) { return mode == 1 || mode == 3; }

bool LooksUpPaper(std::int32_t mode) { return mode >= 0 && mode <= 3; }

std::string CommandPrinter(std::int32_t mode, bool changePageSetup,
                           const std::string& printerName) {
  switch (mode) {
    case 1:
    case 3: return printerName;
    case 2: return {};
    default: return changePageSetup ? std::string() : printerName;
  }
}

void ShowPrintDocMessage(const std::string& text) {
  Existing(ThisApp).MsgToUser(platform::automation::Variant(text), kDocMainFuncsModule,
                              kPrintDocumentProc, kWarningOk);
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

std::string TrueFalse(bool value) { return value ? "True" : "False"; }

void LogUpdatedValues(const std::string& what, const std::string& oldValues,
                      const std::string& newValues) {
  LogHidden("UpDated " + what + " properties - old values:" + oldValues + "\r\nUpDated " + what +
                " properties - new values:" + newValues,
            kPrintDocumentProc);
}

}  // namespace nrvsw::detail
