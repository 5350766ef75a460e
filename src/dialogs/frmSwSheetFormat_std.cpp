// SolidWorks' twelve standard sheet formats: recognised by the base names of their files, listed
// first in code order under display names from the text table, with their paper sizes for files
// whose size SolidWorks does not report.
#include <array>
#include <vector>

#include "app/clsApp.h"
#include "dialogs/frmSwSheetFormat.h"
#include "dialogs/mdlDialogHelpers.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "foundation/mdlCommonHelperFuncs_arrays.h"
#include "foundation/mdlCommonHelperFuncs_files.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Strings.h"
#include "platform/ui/ListBox.h"

namespace nrvsw {

using platform::automation::CStr;
using platform::automation::UCase;
using platform::automation::Variant;

namespace {
constexpr char kModule[] = "frmSwSheetFormat";
// The display name of the standard format of code k is this text plus k.
constexpr std::int32_t kFirstDisplayText = 442;

struct StdSheetFormat {
  const char* baseName;
  std::int32_t widthMm;  // whole millimetres
  std::int32_t heightMm;
};

// By code, which is SolidWorks' paper-size code of the format.
constexpr std::array<StdSheetFormat, 12> kStdSheetFormats = {{
    {"a - landscape", 279, 216},
    {"a - portrait", 216, 279},
    {"b - landscape", 432, 279},
    {"c - landscape", 559, 432},
    {"d - landscape", 864, 559},
    {"e - landscape", 1118, 864},
    {"a4 - landscape", 297, 210},
    {"a4 - portrait", 210, 297},
    {"a3 - landscape", 420, 297},
    {"a2 - landscape", 595, 420},
    {"a1 - landscape", 841, 595},
    {"a0 - landscape", 1189, 841},
}};
constexpr auto kStdCount = static_cast<std::int32_t>(kStdSheetFormats.size());

// The standard code of a base name (without regard to case); 12 for none.
std::int32_t StdCodeOfBaseName(const std::string& baseName) {
  for (std::int32_t code = 0; code < kStdCount; ++code) {
    if (UCase(kStdSheetFormats[code].baseName) == UCase(baseName)) return code;
  }
  return kPaperSizeUserDefined;
}

bool IsSheetFormatExtension(const std::string& extension) {
  const std::string upper = UCase(extension);
  return upper == "SLDDRT" || upper == "DRT";
}
}  // namespace

Variant frmSwSheetFormat::GetSheetFormatsSorted(const Variant& SheetFormats,
                                                platform::ui::ListBox& list,
                                                Variant& StdSheetFormats,
                                                Variant& StdSheetFormatNames) {
  ProcScope scope(kModule, "GetSheetFormatsSorted");
  Variant sorted;
  try {
    list.Clear();
    StdSheetFormats = Variant();
    StdSheetFormatNames = Variant();
    if (!SheetFormats.IsArray()) return Variant();
    std::array<std::string, kStdCount> stdFiles;
    std::vector<std::pair<std::string, std::string>> others;  // file, base name
    for (const Variant& element : SheetFormats.AsArray().Elements()) {
      const std::string file = CStr(element);
      const std::string fileName = GetFileName(file);
      if (!IsSheetFormatExtension(GetFileExtension(fileName))) continue;
      const std::string baseName = GetFileBaseName(fileName);
      const std::int32_t code = StdCodeOfBaseName(baseName);
      if (code == kPaperSizeUserDefined) {
        others.emplace_back(file, baseName);
      } else if (stdFiles[code].empty()) {
        stdFiles[code] = file;  // a later file of the same standard name is listed nowhere
      }
    }
    for (std::int32_t code = 0; code < kStdCount; ++code) {
      if (stdFiles[code].empty()) continue;
      const std::string displayName = DialogText(kFirstDisplayText + code);
      list.AddItem(displayName);
      list.SetItemData(list.NewIndex(), code);
      AddItemToArray(sorted, Variant(stdFiles[code]));
      AddItemToArray(StdSheetFormats, Variant(stdFiles[code]));
      AddItemToArray(StdSheetFormatNames, Variant(displayName));
    }
    for (const auto& [file, baseName] : others) {
      list.AddItem(baseName);
      list.SetItemData(list.NewIndex(), kPaperSizeUserDefined);
      AddItemToArray(sorted, Variant(file));
    }
  } catch (...) {
    scope.ReportError();
  }
  return sorted;
}

Variant frmSwSheetFormat::GetStdSheetFormatPaperSizes(const std::string& StdSheetFormatName) {
  ProcScope scope(kModule, "GetStdSheetFormatPaperSizes",
                  {{"StdSheetFormatName", Variant(StdSheetFormatName)}});
  try {
    const std::string name = UCase(StdSheetFormatName);
    std::int32_t code = kPaperSizeUserDefined;
    for (std::int32_t k = 0; k < kStdCount && code == kPaperSizeUserDefined; ++k) {
      if (UCase(DialogText(kFirstDisplayText + k)) == name) code = k;
    }
    const bool standard = code != kPaperSizeUserDefined;
    const double width = standard ? kStdSheetFormats[code].widthMm / 1000.0 : 0.0;
    const double height = standard ? kStdSheetFormats[code].heightMm / 1000.0 : 0.0;
    scope.Var("DwgPaperSize", code);
    scope.Var("DwgPaperWidth", width);
    scope.Var("DwgPaperHeight", height);
    return Variant(
        platform::automation::SafeArray::Of({Variant(code), Variant(width), Variant(height)}));
  } catch (...) {
    scope.ReportError();
    return Variant();
  }
}

}  // namespace nrvsw
