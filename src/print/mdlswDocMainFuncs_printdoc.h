#pragma once
// What the steps of SW_PrintDocument share: its arguments, the state its steps build up, the
// printer set mode's rules and the user messages.
#include <cstdint>
#include <string>

#include "foundation/SharedNames.h"
#include "platform/automation/Variant.h"

namespace nrvsw::detail {

inline constexpr auto kPrintDocumentProc = "SW_PrintDocument";

// The caller's arguments, by reference: the steps write the out values back.
struct PrintDocArgs {
  platform::automation::ObjectRef& DocumentToPrint;
  std::string& PrintDocFullName;
  std::string& PrinterName;
  std::string& PrintToFileName;
  std::int32_t& FromPage;
  std::int32_t& ToPage;
  std::int32_t& numCopies;
  bool& collate;
  std::int32_t& PageSetupToUse;
  std::int32_t& PrintOrientation;
  bool& PrintScaleToFit;
  double& PrintScale;
  std::int32_t& PaperSource;
  platform::automation::Variant& PaperSize;
  std::int32_t& PaperLength;
  std::int32_t& PaperWidth;
  std::string& LeftHeader;
  std::string& CenterHeader;
  std::string& RightHeader;
  std::string& LeftFooter;
  std::string& CenterFooter;
  std::string& RightFooter;
  bool& SetFullHeader;
  bool& SetFullFooter;
  std::int32_t& PageSetupSetResolution;
  platform::automation::Variant& RangesArray;
};

// What the steps find out on the way.
struct PrintDocState {
  platform::automation::Variant extension;  // Nothing before revision 11 or without one
  platform::automation::Variant sheet;      // the drawing's current sheet, when taken
  double revision = 0;
  std::int32_t docType = 0;
  std::int32_t paperNumber = 0;  // the requested paper
  std::string paperName;
  bool printToFile = false;
  bool changePageSetup = false;
  bool paperFromSheet = false;
  std::int32_t printerSetMode = 0;
};

// ---- the printer set mode
// Whether the document's printer is set to the named one when it differs.
bool SetsDocumentPrinter(std::int32_t mode, bool changePageSetup);
// Whether the named printer, not the document's, is the one the paper is looked up on.
bool LooksUpOnNamedPrinter(std::int32_t mode);
// Whether the paper is looked up at all (modes 0 to 3).
bool LooksUpPaper(std::int32_t mode);
// The printer name the print command gets.
std::string CommandPrinter(std::int32_t mode, bool changePageSetup, const std::string& printerName);

// ---- steps
// Hands the call to the other library; the result of the print there.
bool HandOverPrintDocument(const PrintDocArgs& a);
// The document's page set-up in use made the requested one (revision 11 on); false after the
// user was told that it could not be.
bool ChooseUsedPageSetup(const PrintDocArgs& a, PrintDocState& s);
// Paper, orientation and scale from the drawing's current sheet.
void TakePaperFromSheet(const PrintDocArgs& a, PrintDocState& s);
// The document's printer by the set mode; false when printing cannot go on.
bool ChoosePrinter(const PrintDocArgs& a, PrintDocState& s);
// The requested page set-up values applied; false when the paper is not supported.
bool ChangePageSetup(const PrintDocArgs& a, PrintDocState& s);
// Starts the print command in the form the revision offers.
void LaunchPrintCommand(const PrintDocArgs& a, const PrintDocState& s);

// ---- messages and log texts
void ShowPrintDocMessage(const std::string& text);
std::string Quoted(const std::string& text);
std::string TrueFalse(bool value);
// Old and new value lines under their headings, as one hidden message.
void LogUpdatedValues(const std::string& what, const std::string& oldValues,
                      const std::string& newValues);

}  // namespace nrvsw::detail
