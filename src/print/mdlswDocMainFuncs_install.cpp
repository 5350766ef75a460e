// The session reaches the printing procedures through their slots; the slots' arguments are
// copies, so what a procedure writes back stays with it.
#include "print/mdlswDocMainFuncs_print.h"
#include "session/DocOperationSeams.h"

namespace nrvsw {

// Assigns both slots of the shared operations object; calling it again only assigns the same
// procedures once more.
void InstallPrintProcedures() {
  TheDocOperations().SW_PrintDocument =
      [](platform::automation::ObjectRef DocumentToPrint, std::string PrintDocFullName,
         std::string PrinterName, std::string PrintToFileName, std::int32_t FromPage,
         std::int32_t ToPage, std::int32_t numCopies, bool collate, std::int32_t PageSetupToUse,
         std::int32_t PrintOrientation, bool PrintScaleToFit, double PrintScale,
         std::int32_t PaperSource, platform::automation::Variant PaperSize,
         std::int32_t PaperLength, std::int32_t PaperWidth, std::string LeftHeader,
         std::string CenterHeader, std::string RightHeader, std::string LeftFooter,
         std::string CenterFooter, std::string RightFooter, bool SetFullHeader, bool SetFullFooter,
         std::int32_t PageSetupSetResolution, platform::automation::Variant RangesArray) {
        // Inside the lambda this name means the free procedure, not the slot it is stored in.
        // Arguments are matched by position alone, and neighbours often share a type, such as
        // FromPage, ToPage and numCopies or the six header and footer texts. Two swapped names
        // would therefore still compile and print wrongly, so keep this order in step with the
        // parameter list above.
        return SW_PrintDocument(DocumentToPrint, PrintDocFullName, PrinterName, PrintToFileName,
                                FromPage, ToPage, numCopies, collate, PageSetupToUse,
                                PrintOrientation, PrintScaleToFit, PrintScale, PaperSource,
                                PaperSize, PaperLength, PaperWidth, LeftHeader, CenterHeader,
                                RightHeader, LeftFooter, CenterFooter, RightFooter, SetFullHeader,
                                SetFullFooter, PageSetupSetResolution, RangesArray);
      };
  // Here only PrintDocFullName is a copy; the other three parameters are constant references, so
  // the caller's document, ini name and target file name are read without being copied for the
  // call.
  TheDocOperations().SW_PrintDocByIniDefs =
      [](const platform::automation::ObjectRef& PrintDoc, std::string PrintDocFullName,
         const std::string& IniFileName, const std::string& PrintToFileName) {
        return SW_PrintDocByIniDefs(PrintDoc, PrintDocFullName, IniFileName, PrintToFileName);
      };
}

}  // namespace nrvsw
