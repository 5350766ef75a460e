// The print definitions (Print.ini beside a document, PrintKVX.ini of the publisher): any file is
// read into the print grid that the definitions store gives the printing of each document type, and
// each printer a setup of the grid names is chosen when the machine has it (the example's
// printers); otherwise the user is told, in a message that names it, and printing does not go on.
#include <memory>
#include <string>

#include "app/clsApp.h"
#include "fuzz/DefsStoreSteps.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/QuietLibrary.h"
#include "fuzz/SimulatedMachine.h"
#include "platform/automation/Dispatch.h"
#include "platform/automation/Members.h"
#include "platform/automation/Strings.h"
#include "platform/ui/MessageBox.h"
#include "platform/win/Printers.h"
#include "print/mdlswDocMainFuncs_printbyini.h"
#include "print/mdlswDocMainFuncs_printdoc.h"

namespace {

using platform::automation::ObjectRef;
using platform::automation::Variant;
namespace defs = nrvfuzz::defs;

// The document to print, as far as the choice of the printer asks it: its printer.
class PrintedDocument : public platform::automation::Dispatch {
 public:
  Variant Invoke(std::string_view name, platform::automation::InvokeKind kind,
                 platform::automation::Args& args) override {
    if (!platform::automation::EqualsNoCase(std::string(name), "Printer"))
      return Dispatch::Invoke(name, kind, args);
    if (kind == platform::automation::InvokeKind::PropertyPut) printer_ = args.at(0);
    return printer_;
  }

 private:
  Variant printer_{std::string()};
};

bool Installed(const std::string& name) {
  for (const auto& printer : platform::win::InstalledPrinters())
    if (platform::automation::UCase(printer.deviceName) == platform::automation::UCase(name))
      return true;
  return false;
}

// Chooses the printer a setup names, for a document whose printer is set to it.
void ChoosePrinterOf(const Variant& setupRow) {
  if (!setupRow.IsArray()) return;
  const Variant& slot =
      setupRow.AsArray().At(setupRow.AsArray().LBound() + nrvsw::detail::kSlotPrinter);
  if (!nrvsw::detail::HoldsValue(slot) || !slot.IsString()) return;
  ObjectRef document = std::make_shared<PrintedDocument>();
  std::string fullName = "C:\\Work\\Example\\Frame.slddrw";
  std::string printer = slot.AsString();
  std::string toFile;
  std::int32_t from = -1, to = -1, copies = 1, pageSetup = 0, orientation = 0, source = 0,
               length = 0, width = 0, resolution = 0;
  bool collate = false, scaleToFit = false, fullHeader = false, fullFooter = false;
  double scale = 0;
  Variant paperSize, ranges;
  std::string header[3], footer[3];
  const nrvsw::detail::PrintDocArgs args{
      document,  fullName,   printer,     toFile,     from,      to,        copies,
      collate,   pageSetup,  orientation, scaleToFit, scale,     source,    paperSize,
      length,    width,      header[0],   header[1],  header[2], footer[0], footer[1],
      footer[2], fullHeader, fullFooter,  resolution, ranges};
  nrvsw::detail::PrintDocState state;
  state.printerSetMode = 2;  // the document's printer is set to the named one
  platform::ui::ClearShownMessageBoxes();
  const bool chosen = nrvsw::detail::ChoosePrinter(args, state);
  if (chosen != Installed(printer))
    nrvfuzz::Broken(
        chosen ? "a printer chosen that the machine lacks" : "an installed printer refused",
        printer);
  if (chosen) {
    if (platform::automation::CStr(platform::automation::GetProperty(document, "Printer")) !=
        printer)
      nrvfuzz::Broken("the document's printer not set to the chosen one", printer);
    return;
  }
  // A message too long for one box is shown in several, one after the other.
  std::string shown;
  for (const auto& box : platform::ui::ShownMessageBoxes()) shown += box.text;
  if (shown.find("\"" + printer + "\"") == std::string::npos)
    nrvfuzz::Broken("a missing printer not named to the user", printer);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const nrvfuzz::SimulatedMachine machine;
  static const nrvfuzz::QuietLibrary quiet;
  if (!nrvsw::ThisApp) nrvsw::ThisApp = std::make_shared<nrvsw::clsApp>();
  double version = 0;
  const Variant read =
      defs::Read(machine.WriteFile("Print.ini", nrvfuzz::Bytes(data, size)), version);
  for (std::int32_t docType = nrvsw::DefsDocPart;
       docType <= nrvsw::DefsDocDrawing && read.IsArray(); ++docType) {
    const Variant grid = defs::PrintGrid(defs::Section(read, docType));
    if (!grid.IsArray()) continue;
    const auto& objects = grid.AsArray();
    for (std::int32_t o = objects.LBound(); o <= objects.UBound(); ++o) {
      if (!objects.At(o).IsArray()) continue;
      const auto& rows = objects.At(o).AsArray();
      for (std::int32_t r = rows.LBound(); r <= rows.UBound(); ++r) ChoosePrinterOf(rows.At(r));
    }
  }
  machine.ForgetShown();
  return 0;
}
