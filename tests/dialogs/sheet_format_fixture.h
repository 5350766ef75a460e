#pragma once
// The sheet-format dialog over SolidWorks' stand-in: sheet-format folders with standard and other
// files (sizes reported for some, unreadable files for others), the texts of the dialog, and a
// session inside SolidWorks' process of a revision that hands out previews.
#include <memory>
#include <string>
#include <vector>

#include "dialogs/cad_dialog_fixture.h"
#include "dialogs/stepped_user.h"
#include "dialogs/frmSwSheetFormat.h"
#include "platform/sldworks/DocumentCodec.h"
#include "platform/ui/Form.h"

namespace nrvtest {

class SheetFormatTest : public CadDialogTest {
 protected:
  static constexpr const char* kStdFolder = "C:\\Formate\\Std";
  static constexpr const char* kOwnFolder = "C:\\Formate\\Eigene";
  // Standard A landscape, size reported by SolidWorks.
  static constexpr const char* kALandscape = "C:\\Formate\\Std\\a - landscape.drt";
  // Standard A4 landscape that SolidWorks cannot read: its size comes from the standard table.
  static constexpr const char* kA4Landscape = "C:\\Formate\\Std\\A4 - Landscape.SLDDRT";
  // Not standard: there is no portrait A3.
  static constexpr const char* kA3Portrait = "C:\\Formate\\Std\\a3 - portrait.slddrt";
  // A standard name found a second time: listed nowhere.
  static constexpr const char* kSecondALandscape = "C:\\Formate\\Eigene\\a - landscape.slddrt";
  // Not standard, unreadable.
  static constexpr const char* kFirma = "C:\\Formate\\Eigene\\Firma.slddrt";

  SheetFormatTest() {
    UseTexts({{8, "Hilfe"},
              {433, "Blattformat"},
              {434, "Standardblattgröße"},
              {435, "Benutzerdefinierte Blattgröße"},
              {436, "Blattformat zeigen"},
              {437, "Durchsuchen..."},
              {439, "Höhe:"},
              {440, "Breite:"},
              {441, "Blattformate"},
              {442, "A (ANSI) Querformat"},
              {443, "A (ANSI) Hochformat"},
              {444, "B (ANSI) Querformat"},
              {445, "C (ANSI) Querformat"},
              {446, "D (ANSI) Querformat"},
              {447, "E (ANSI) Querformat"},
              {448, "A4 (ISO) Querformat"},
              {449, "A4 (ISO) Hochformat"},
              {450, "A3 (ISO) Querformat"},
              {451, "A2 (ISO) Querformat"},
              {452, "A1 (ISO) Querformat"},
              {453, "A0 (ISO) Querformat"},
              {456, "Breite oder Höhe ist ungültig."},
              {457, "Die Blattformatdatei gibt es nicht."}});

    WriteSheetFormat(kALandscape, 0, 0.2794, 0.2159);
    workspace_.WriteFile(kA4Landscape, "kein Blattformat");
    WriteSheetFormat(kA3Portrait, 12, 0.297, 0.42);
    WriteSheetFormat(kSecondALandscape, 0, 0.2794, 0.2159);
    workspace_.WriteFile(kFirma, "kein Blattformat");
    UseSheetFormatFolders(std::string(kStdFolder) + ";" + kOwnFolder);
  }
  ~SheetFormatTest() override { nrvsw::UnloadDialog("frmSwSheetFormat"); }

  void WriteSheetFormat(const std::string& path, int paperSize, double width, double height) {
    platform::sldworks::model::Document format;
    format.type = platform::sldworks::model::DocType::Drawing;
    platform::sldworks::model::Sheet sheet;
    sheet.name = "Blatt1";
    sheet.paperSize = paperSize;
    sheet.width = width;
    sheet.height = height;
    format.sheets.push_back(sheet);
    workspace_.WriteFile(path, platform::sldworks::model::WriteDocument(format));
  }
  void UseSheetFormatFolders(const std::string& folders) {
    app->SetUserPreferenceStringValue(7, folders);
  }

  nrvsw::frmSwSheetFormat& Dialog() { return nrvsw::SwSheetFormatForm(); }

  // Opens the dialog as the opener does and lets the user take the steps.
  void Open(std::int32_t type, double width, double height, std::vector<UserStep> steps,
            std::int32_t paperSize = 0) {
    SteppedUser user(std::move(steps));
    auto& dialog = Dialog();
    dialog.DwgTemplateType = type;
    dialog.DwgPaperSize = paperSize;
    dialog.DwgPaperWidth = width;
    dialog.DwgPaperHeight = height;
    dialog.Show(true);
  }
};

}  // namespace nrvtest
