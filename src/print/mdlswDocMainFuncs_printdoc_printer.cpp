// The printer of SW_PrintDocument: the named printer must be installed; the document's printer
// is set to it as the printer set mode says.
#include <vector>

#include "app/mdlAppGlobals.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "platform/automation/Strings.h"
#include "platform/win/Printers.h"
#include "print/mdlswDocMainFuncs_printdoc.h"

namespace nrvsw::detail {

using platform::automation::CStr;
using platform::automation::GetProperty;
using platform::automation::SetProperty;
using platform::automation::UCase;

bool ChoosePrinter(const PrintDocArgs& a, PrintDocState& s) {
  std::vector<std::string> names;
  bool installed = false;
  for (const auto& printer : platform::win::InstalledPrinters()) {
    names.push_back(printer.deviceName);
    // Case is ignored in the comparison, so a name typed in other letters still finds its printer.
    if (UCase(printer.deviceName) == UCase(a.PrinterName)) {
      installed = true;
      // Stopping here leaves the list of names incomplete, which does no harm: it is shown only
      // when no printer matched, and then the loop has run to its end.
      break;
    }
  }
  // This test comes first because without printers the name is not found either, and the user
  // would get the message with an empty list.
  if (names.empty()) {
    ShowPrintDocMessage(AppGetText(678) + kCrLf);
    return false;
  }
  if (!installed) {
    std::string message = AppGetText(674) + Quoted(a.PrinterName) + kCrLf + AppGetText(679) +
                          kCrLf + kCrLf + AppGetText(680) + kCrLf;
    for (const auto& name : names) message += kCrLf + Quoted(name);
    ShowPrintDocMessage(message);
    return false;
  }

  const std::string before = CStr(GetProperty(a.DocumentToPrint, "Printer"));
  // Here case counts, so a name that differs only in its letters' case is written again. When the
  // mode does not set the document's printer, finding it installed is enough.
  if (before == a.PrinterName || !SetsDocumentPrinter(s.printerSetMode, s.changePageSetup))
    return true;
  SetProperty(a.DocumentToPrint, "Printer", a.PrinterName);
  // Read back to see whether the document took the printer. The comparison ignores case, as the
  // name may come back in the installed printer's spelling.
  const std::string after = CStr(GetProperty(a.DocumentToPrint, "Printer"));
  if (UCase(after) == UCase(a.PrinterName)) {
    LogUpdatedValues("ModelDoc2", std::string(kCrLf) + "Printer=" + before,
                     std::string(kCrLf) + "Printer=" + after);
    return true;
  }
  ShowPrintDocMessage(AppGetText(674) + Quoted(a.PrinterName) + kCrLf + AppGetText(675) + kCrLf +
                      AppGetText(676) + kCrLf + Quoted(a.PrintDocFullName) + "." + kCrLf +
                      AppGetText(677) + Quoted(after) + ".");
  // Mode 3 prints on the named printer all the same.
  return s.printerSetMode == 3;
}

}  // namespace nrvsw::detail
