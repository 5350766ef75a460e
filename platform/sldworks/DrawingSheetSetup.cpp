// The set-up of a drawing sheet: its paper, sheet format, scale and projection.
#include "platform/automation/Convert.h"
#include "platform/automation/Unicode.h"
#include "platform/sldworks/Dependencies.h"
#include "platform/sldworks/ModelDoc2.h"
#include "platform/sldworks/PaperSizes.h"
#include "platform/sldworks/SldWorks.h"
#include "platform/win/Disk.h"

namespace platform::sldworks {

namespace md = model;

// Each check that can refuse the call stands before the first write to the sheet, so a false
// result leaves its set-up as it was.
bool DrawingDoc::SetupSheet4(const std::string& sheetName, int paperSize, int templateType,
                             double scaleNumerator, double scaleDenominator, bool firstAngle,
                             const std::string& templateName, double width, double height,
                             const std::string& /*propertyViewName*/) {
  Enter("SetupSheet4");
  md::Sheet* sheet = nullptr;
  for (md::Sheet& s : Model().sheets)
    if (automation::EqualsNoCase(s.name, sheetName)) sheet = &s;
  if (!sheet) return false;

  std::string formatPath;
  // Only this template type needs a file, which must read as a document with at least one sheet.
  // For other types formatPath stays empty, and the write below clears the sheet's earlier format
  // name.
  if (templateType == sheet_format::kFromFile) {
    auto app = App();
    if (!app) return false;
    const auto format = ModelOf(*app, templateName);
    if (!format || format->sheets.empty()) return false;
    win::PartyScope party(app->Party());
    formatPath = win::TheDisk().FullPath(templateName);
  }
  const auto standard = StandardPaperSize(paperSize);
  // A size that is not standard needs a positive width and height; for a standard one the caller's
  // two values are ignored.
  if (!standard && (width <= 0 || height <= 0)) return false;

  sheet->paperSize = paperSize;
  sheet->width = standard ? (*standard)[0] : width;
  sheet->height = standard ? (*standard)[1] : height;
  sheet->templateType = templateType;
  sheet->templateName = formatPath;
  // The scale changes only as a pair: 1 and 0 keep the old ratio, and the call still succeeds.
  if (scaleNumerator > 0 && scaleDenominator > 0) {
    sheet->scaleNumerator = scaleNumerator;
    sheet->scaleDenominator = scaleDenominator;
  }
  sheet->firstAngle = firstAngle;
  MarkDirty();
  return true;
}

void AddSheetSetupMembers(automation::MemberList<DrawingDoc>& m) {
  using automation::Args;
  using automation::CBool;
  using automation::CDbl;
  using automation::CLng;
  using automation::CStr;
  // The arguments are taken by position, so their order here has to match the signature of
  // SetupSheet4.
  m.Method("SetupSheet4", automation::Params{10, 0}, [](DrawingDoc& d, Args& a) {
    return automation::Variant(d.SetupSheet4(CStr(a[0]), CLng(a[1]), CLng(a[2]), CDbl(a[3]),
                                             CDbl(a[4]), CBool(a[5]), CStr(a[6]), CDbl(a[7]),
                                             CDbl(a[8]), CStr(a[9])));
  });
}

}  // namespace platform::sldworks
