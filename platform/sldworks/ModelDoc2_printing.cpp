// Printing a document: its printer, its page set-ups (the application's, its own and each drawing
// sheet's) and the print commands, which hand the spooler a job with the document's pages and
// the page set-up each page is printed with.
#include <charconv>
#include <cstdlib>

#include "platform/automation/Convert.h"
#include "platform/automation/Unicode.h"
#include "platform/sldworks/ModelDoc2.h"
#include "platform/sldworks/ModelDocExtension.h"
#include "platform/sldworks/PageSetup.h"
#include "platform/sldworks/Sheet.h"
#include "platform/sldworks/SldWorks.h"
#include "platform/win/PrintSpooler.h"
#include "platform/win/Printers.h"

namespace platform::sldworks {

using automation::Variant;

namespace {

// swPageSetupInUse_e
constexpr int kApplicationSetup = 1;
// Any other value of the choice, 0 included, selects the document's own set-up.
constexpr int kSheetSetup = 3;
// Before this revision a document prints with its own page set-up.
constexpr double kPageSetupChoiceRevision = 11;

// Both ends are inclusive and pages count from 1. A range whose last page lies below its first
// matches no page.
struct PageRange {
  int first;
  int last;
};
// No ranges: every page.
using PageRanges = std::vector<PageRange>;

// The three print commands fill this by position, so the order of the fields matters: swapping the
// two strings would still compile. The extension's commands leave `scale` out, which keeps it at
// 0.
struct PrintRequest {
  PageRanges pages;
  int copies = 1;
  bool collate = false;
  std::string printer;
  std::string printToFile;
  double scale = 0;  // the command's own scale; 0 for none
};

// Creates a default set-up in place when there is none, so the returned reference always points
// into the model. Printing a document that had no set-up therefore leaves one in its model.
model::PageSetup& Filled(std::optional<model::PageSetup>& setup) {
  if (!setup) setup.emplace();
  return *setup;
}

// The shortest text that reads back as the same value, with a point whatever the locale: 2.0 gives
// "2" and 0.5 gives "0.5". A failed conversion gives an empty string.
std::string Number(double value) {
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : std::string();
}

std::string YesNo(bool value) { return value ? "True" : "False"; }

// strtod stops at the first character that does not fit, so "24.1.0" gives 24.1. Text that does
// not begin with a number gives 0, which counts as older than every revision compared with it.
double LeadingNumber(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

bool IsInstalled(const std::string& device) {
  for (const auto& printer : win::InstalledPrinters()) {
    if (automation::EqualsNoCase(printer.deviceName, device)) return true;
  }
  return false;
}

// Appends to the fields already there. The form name is looked up for the printer the job goes to,
// so that printer must be settled before this is called.
void AddSetupFields(win::PrintFields& fields, const char* source, const model::PageSetup& p,
                    const std::string& printer) {
  fields.insert(
      fields.end(),
      {{"PageSetup", source},
       {"PaperSize", std::to_string(p.paperSize)},
       {"FormName", win::PrinterFormName(printer, static_cast<std::int16_t>(p.paperSize))},
       {"PaperLength", Number(p.paperLength)},
       {"PaperWidth", Number(p.paperWidth)},
       {"Orientation", std::to_string(p.orientation)},
       {"ScaleToFit", YesNo(p.scaleToFit)},
       {"Scale", Number(p.scale)},
       {"PaperSource", std::to_string(p.paperSource)},
       {"Resolution", std::to_string(p.resolution)},
       {"LeftHeader", p.leftHeader},
       {"CenterHeader", p.centerHeader},
       {"RightHeader", p.rightHeader},
       {"LeftFooter", p.leftFooter},
       {"CenterFooter", p.centerFooter},
       {"RightFooter", p.rightFooter}});
}

// A page in several overlapping ranges is still printed once, because the caller asks page by page
// instead of walking the ranges.
bool IsWanted(int page, const PageRanges& ranges) {
  if (ranges.empty()) return true;
  for (const PageRange& r : ranges) {
    if (page >= r.first && page <= r.last) return true;
  }
  return false;
}

// The composition of a job: the printer named, else the document's, else the machine's default;
// the wanted pages (a drawing's sheets in their order, one page for other documents), each with the
// page set-up it prints with.
bool Spool(ModelDoc2& doc, const PrintRequest& request) {
  auto app = doc.App();
  // This picks the non-const Model(), because Filled may have to create a set-up. It counts as an
  // edit, so the kept hashes of referenced file names are built anew when next asked for.
  model::Document& data = doc.Model();
  win::PrintJob job;
  job.printer = !request.printer.empty() ? request.printer
                : !data.printer.empty()  ? data.printer
                                         : win::DefaultPrinter();
  job.document = doc.Path().empty() ? doc.Title() : doc.Path();
  job.copies = request.copies;
  job.collate = request.collate;
  job.printToFile = request.printToFile;
  // A scale of zero or less adds no setting; the scale of each page set-up is listed with its page
  // in either case.
  if (request.scale > 0) job.settings.push_back({"PrintScale", Number(request.scale)});

  int inUse = doc.PageSetupInUse();
  // With 0 the choice below ends at the document's own set-up. Revision "10.0" reads as 10, below
  // 11, and so ignores what the user chose; a document without its application does the same.
  if (!app || LeadingNumber(app->RevisionNumber()) < kPageSetupChoiceRevision) inUse = 0;
  // A sheet set-up needs a sheet: a part or assembly passes null and falls through to the
  // document's set-up even when the sheet's is chosen.
  auto setupOf = [&](model::Sheet* sheet, win::PrintFields& fields) {
    if (inUse == kApplicationSetup && app) {
      AddSetupFields(fields, "Application", app->AppPageSetupData(), job.printer);
    } else if (inUse == kSheetSetup && sheet) {
      AddSetupFields(fields, "Sheet", Filled(sheet->pageSetup), job.printer);
    } else {
      AddSetupFields(fields, "Document", Filled(data.pageSetup), job.printer);
    }
  };

  if (data.type == model::DocType::Drawing) {
    for (std::size_t i = 0; i < data.sheets.size(); ++i) {
      // The number is the sheet's position among all sheets, not among the printed ones. Asking
      // for 2 to 3 of a four-sheet drawing gives pages "2" and "3".
      const int page = static_cast<int>(i) + 1;
      if (!IsWanted(page, request.pages)) continue;
      model::Sheet& sheet = data.sheets[i];
      win::PrintFields fields{
          {"Page", std::to_string(page)},
          {"Sheet", sheet.name},
          {"SheetPaperSize", std::to_string(sheet.paperSize)},
          {"SheetScale", Number(sheet.scaleNumerator) + ":" + Number(sheet.scaleDenominator)},
          {"SheetWidth", Number(sheet.width)},
          {"SheetHeight", Number(sheet.height)}};
      setupOf(&sheet, fields);
      job.pages.push_back(std::move(fields));
    }
  } else if (IsWanted(1, request.pages)) {
    win::PrintFields fields{{"Page", "1"}};
    setupOf(nullptr, fields);
    job.pages.push_back(std::move(fields));
  }
  // When the ranges match no page, nothing is submitted to the spooler and the command reports
  // failure.
  if (job.pages.empty()) return false;
  return !win::SubmitPrintJob(std::move(job)).refused;
}

// Below 1, `from` means all pages and `to` is ignored. A `to` before `from` prints one page: (3,
// 0) gives 3 to 3, while (2, 5) stays 2 to 5.
PageRanges FromTo(int from, int to) {
  if (from < 1) return {};
  return {{from, to < from ? from : to}};
}

// Empty: all; one number; first and last pages in pairs (an odd last page stands alone).
PageRanges RangesOf(const Variant& pages) {
  if (pages.IsEmpty() || pages.IsMissing() || pages.IsNull()) return {};
  if (!pages.IsArray()) {
    // A single number is taken as it is: 0 gives the range 0 to 0, which matches no page, whereas
    // FromTo takes 0 as all pages.
    const int page = automation::CLng(pages);
    return {{page, page}};
  }
  PageRanges ranges;
  const auto& list = pages.AsArray();
  if (!list.IsDimensioned()) return ranges;
  // Starts at the array's own lower bound, since arrays from automation callers need not begin at
  // 0. The elements 1, 3, 5 give the ranges 1 to 3 and 5 to 5.
  for (std::int32_t i = list.LBound(); i <= list.UBound(); i += 2) {
    const int first = automation::CLng(list.At(i));
    const int last = i + 1 <= list.UBound() ? automation::CLng(list.At(i + 1)) : first;
    ranges.push_back({first, last});
  }
  return ranges;
}

}  // namespace

// ---- ModelDoc2 -------------------------------------------------------------------------------

std::string ModelDoc2::Printer() const {
  Enter("Printer");
  return model_.printer.empty() ? win::DefaultPrinter() : model_.printer;
}

void ModelDoc2::SetPrinter(const std::string& device) {
  Enter("Printer");
  // A rejected name leaves both the stored printer and the changed state as they were.
  if (!device.empty() && !IsInstalled(device)) return;
  model_.printer = device;
  MarkDirty();
}

std::shared_ptr<PageSetup> ModelDoc2::GetPageSetup() {
  Enter("PageSetup");
  auto self = SharedSelf();
  // The object gets a function that finds the set-up on each call, not a reference to it. The
  // captured `self` keeps the document alive as long as that function exists.
  return std::make_shared<PageSetup>(
      [self]() -> model::PageSetup& { return Filled(self->Model().pageSetup); }, self);
}

bool ModelDoc2::PrintOut2(int from, int to, int copies, bool collate, const std::string& printer,
                          double scale, bool printToFile, const std::string& fileName) {
  Enter("PrintOut2");
  return Spool(*this, {FromTo(from, to), copies, collate, printer,
                       printToFile ? fileName : std::string(), scale});
}

// ---- ModelDocExtension -----------------------------------------------------------------------

std::shared_ptr<PageSetup> ModelDocExtension::AppPageSetup() {
  Enter("AppPageSetup");
  // Held weakly, so a page set-up that a caller still keeps does not hold the application in
  // memory.
  std::weak_ptr<SldWorks> app = doc_->App();
  return std::make_shared<PageSetup>(
      [app]() -> model::PageSetup& {
        auto application = app.lock();
        // Gone() must not return, because the next line dereferences the application.
        if (!application) Gone();
        return application->AppPageSetupData();
      },
      nullptr);
}

bool ModelDocExtension::PrintOut2(const Variant& pages, int copies, bool collate,
                                  const std::string& printer, const std::string& printToFileName) {
  Enter("PrintOut2");
  return Spool(*doc_, {RangesOf(pages), copies, collate, printer, printToFileName});
}

bool ModelDocExtension::PrintOut(int from, int to, int copies, bool collate,
                                 const std::string& printer, const std::string& printToFileName) {
  Enter("PrintOut");
  return Spool(*doc_, {FromTo(from, to), copies, collate, printer, printToFileName});
}

// ---- Sheet -----------------------------------------------------------------------------------

std::shared_ptr<PageSetup> Sheet::GetPageSetup() {
  Enter("PageSetup");
  auto drawing = drawing_;
  // The function keeps an index instead of a reference to the sheet, as a change to the vector of
  // sheets could leave a reference dangling. The index is checked against the current sheets on
  // each call.
  const std::size_t index = index_;
  return std::make_shared<PageSetup>(
      [drawing, index]() -> model::PageSetup& {
        auto& sheets = drawing->Model().sheets;
        if (index >= sheets.size()) Gone();
        return Filled(sheets[index].pageSetup);
      },
      drawing);
}

}  // namespace platform::sldworks
