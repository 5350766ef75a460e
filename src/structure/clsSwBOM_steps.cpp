/*
 * Carries the work that the BOM readers share: collecting header values, calling the import, and
 * placing an object above a table. For an import, BomInfosToNorvane takes the drawing's values,
 * ImportFromView adds the model's and calls the reader's table reading, which comes back here
 * through ReadBomTable. For a placement, BomPosition yields a box, PointOverBox turns it into a
 * point and InsertObjectAt uses that. The procedures with a ProcScope catch errors themselves and
 * answer with what they had by then, so callers must expect partial results. Nothing is kept
 * between calls.
 */
#include "structure/clsSwBOM_steps.h"

#include "foundation/Existing.h"
#include "foundation/mdlAppLogHandler.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "nrv/NrvLayerSeams.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"
#include "platform/automation/Members.h"
#include "app/clsISldWorks4EDM.h"
#include "session/mdlswFileFuncs.h"
#include "session/mdlswSession.h"

namespace nrvsw::detail {

using platform::automation::CallMethod;
using platform::automation::CBool;
using platform::automation::CDbl;
using platform::automation::CStr;
using platform::automation::DefaultValue;
using platform::automation::GetProperty;
using platform::automation::ObjectIn;
using platform::automation::ObjectRef;
using platform::automation::Variant;

namespace {

constexpr const char* kInfosProc = "clsIBOM_InfosToNORVANE";
constexpr std::int32_t kCustomInfoText = 30;  // swCustomInfoText
constexpr std::int32_t kAssembly = 2;
// From this revision objects are inserted through the document's extension.
constexpr double kExtensionInsertRevision = 14;
constexpr std::int32_t kInsertStyle = 1;
constexpr std::int32_t kSubscriptOutOfRange = 9;

// A custom property as text; the type it hands back is not used.
std::string PropertyText(const ObjectRef& model, const std::string& key,
                         const std::string& config) {
  std::int32_t type = kCustomInfoText;
  return CStr(Existing(gSldWorks4EDM).CustomInfo(model, key, type, config, true, true, true));
}

// Filled step by step and owned by BomInfosToNorvane outside its try block, so the exit line can
// still show the values gathered before an error.
struct Header {
  std::string DrwName, DrwPartNo, ModelPartNo;
  NameValues lines;
};

// Steps from the view on: the model's values and, for an open assembly, the import.
bool ImportFromView(Header& h, const ObjectRef& BOM, const ObjectRef& BOMView,
                    const BomTableReading& readTable) {
  bool Success = false;
  const std::string ViewName = CStr(CallMethod(BOMView, "GetName2"));
  const std::string ModelName = CStr(CallMethod(BOMView, "GetReferencedModelName"));
  const std::string ModelConfigName = CStr(GetProperty(BOMView, "ReferencedConfiguration"));
  const std::int32_t ModelDocType = GetDocTypeByFileName(ModelName);
  ObjectRef DrwViewModel;
  Variant BOM_Infos;
  // Other document types only have their names logged. The table is read last, once the assembly
  // is known to be open, so no table reading is started for an import that cannot take place.
  if (ModelDocType == kAssembly) {
    DrwViewModel =
        ObjectIn(CallMethod(Existing(gSldWorks4EDM).Session(), "GetOpenDocumentByName", ModelName));
    if (DrwViewModel) {
      // Read for the configuration that the view shows; the key is spelled differently from the
      // drawing's PARTNO.
      h.ModelPartNo = PropertyText(DrwViewModel, "PART_NO", ModelConfigName);
      BOM_Infos = readTable(BOM);
      // Called even when BOM_Infos came back Empty, for example after a table that did not attach;
      // the answer is then the import's own.
      Success = Seam(TheNrvRecordFuncs().NrvImportBOM, "NrvImportBOM")(
          BOM_Infos, h.DrwName, h.DrwPartNo, ModelName, h.ModelPartNo);
    }
  }
  // Reached only when nothing above raised an error; otherwise the log keeps just the drawing and
  // sheet lines. The last entry is False both for a table that was not read and for one that gave
  // no array.
  h.lines.insert(h.lines.end(), {{"BOM_ViewName", Variant(ViewName)},
                                 {"BOM_ModelName", Variant(ModelName)},
                                 {"BOM_ModelConfigName", Variant(ModelConfigName)},
                                 {"BOM_ModelDocType", Variant(ModelDocType)},
                                 {"BOM_ModelPartNo", Variant(h.ModelPartNo)},
                                 {"(DrwViewModel Is Nothing)", Variant(DrwViewModel == nullptr)},
                                 {"(IsArray(BOM_Infos))", Variant(BOM_Infos.IsArray())}});
  return Success;
}

}  // namespace

bool BomInfosToNorvane(const std::string& module, const ObjectRef& BOM, const ObjectRef& BOMDrawing,
                       const ObjectRef& BOMSheet, const ObjectRef& BOMView,
                       const BomTableReading& readTable) {
  ProcScope scope(module, kInfosProc);
  // The exit line is written by hand below, because it has to carry the collected header values.
  scope.SkipExitLine();
  bool Success = false;
  Header h;
  try {
    if (BOMDrawing) {
      h.DrwName = CStr(CallMethod(BOMDrawing, "GetPathName"));
      h.DrwPartNo = PropertyText(BOMDrawing, "PARTNO", "");
      h.lines = {{"BOM_DrwName", Variant(h.DrwName)}, {"BOM_DrwPartNo", Variant(h.DrwPartNo)}};
      if (BOM) {
        // A missing sheet costs only its log line, whereas a missing view prevents the import.
        if (BOMSheet)
          h.lines.emplace_back("BOM_SheetName", Variant(CStr(CallMethod(BOMSheet, "GetName"))));
        if (BOMView) Success = ImportFromView(h, BOM, BOMView, readTable);
      }
    }
  } catch (...) {
    scope.ReportError();
  }
  // Placed after the catch so that a failed run is logged too, with Success still False, since the
  // assignment from ImportFromView never completed.
  AppLogChannel().logMsg(
      NrvLogProcExit,
      LogText("Success=" + CStr(Variant(Success)) + "\r\n" + NameValueLines(h.lines)), module,
      kInfosProc);
  return Success;
}

swRect SheetPositionOf(const ObjectRef& sheet) {
  swRect rect;
  if (!sheet) return rect;
  const Variant properties = CallMethod(sheet, "GetProperties");
  if (!properties.IsArray()) return rect;
  const auto& a = properties.AsArray();
  // Counted from the end of the array: with bounds 0 to 6, the height is element 6 and the width
  // element 5. X and Y stay 0.
  rect.Height = CDbl(a.At(a.UBound(1)));
  rect.Width = CDbl(a.At(a.UBound(1) - 1));
  return rect;
}

void FillBox(const Variant& corners, swBox& box) {
  if (!corners.IsArray()) return;
  const auto& a = corners.AsArray();
  // Accepts exactly one dimension with bounds 0 to 5; with another shape the box stays as the
  // caller passed it.
  if (a.Dimensions() != 1 || a.LBound(1) != 0 || a.UBound(1) != 5) return;
  box.X = CDbl(a.At(0));
  box.Y = CDbl(a.At(1));
  box.Z = CDbl(a.At(2));
  // Second corner minus first, without reordering: corners (0.1, 0.2, 0) and (0.4, 0.3, 0) give
  // height 0.1 and width 0.3. A second corner below the first would give a negative height.
  box.Height = CDbl(a.At(4)) - CDbl(a.At(1));
  box.Width = CDbl(a.At(3)) - CDbl(a.At(0));
  box.Depth = CDbl(a.At(5)) - CDbl(a.At(2));
}

swPoint PointOverBox(const swBox& box, const swRect& sheet) {
  // For Y 0.2 and height 0.04 this gives 0.2 + 0.084 = 0.284; on a sheet 0.21 high the next line
  // lowers it to 0.21. X is not limited. A sheet height of 0, as from a missing sheet, brings a
  // positive Y down to 0.
  swPoint p{box.X, box.Y + 2.1 * box.Height, box.Z};
  if (p.Y > sheet.Height) p.Y = sheet.Height;
  return p;
}

bool InsertObjectAt(const std::string& ObjectFile, const ObjectRef& TargetDrawing,
                    const swPoint& p) {
  if (!FileExists(ObjectFile)) return false;
  ObjectRef extension;
  if (SW_RevisionOf(Existing(gSldWorks4EDM).RevisionNumber()) >= kExtensionInsertRevision)
    extension = ObjectIn(GetProperty(TargetDrawing, "Extension"));
  // Also the way taken from revision 14 on when the document hands back no extension. This call
  // has no style argument.
  if (!extension)
    return CBool(
        CallMethod(TargetDrawing, "InsertObjectFromFile", ObjectFile, false, p.X, p.Y, p.Z));
  const Variant inserted =
      CallMethod(extension, "InsertObjectFromFile", ObjectFile, false, kInsertStyle, p.X, p.Y, p.Z);
  // The extension's answer passes through DefaultValue before it becomes True or False; the
  // document's answer above is converted directly.
  return CBool(DefaultValue(inserted));
}

std::string CountLines(std::int32_t RowCount, std::int32_t ColCount) {
  return "BOM_RowCount=" + std::to_string(RowCount) +
         "\r\nBOM_ColCount=" + std::to_string(ColCount);
}

std::string CellLine(std::int32_t row, std::int32_t column, const std::string& text) {
  return "Row(" + std::to_string(row) + ") , Col(" + std::to_string(column) + ") = \"" + text +
         "\"";
}

Variant NewBomInfos(std::int32_t rowUpper, std::int32_t columnUpper) {
  // Checked before the bounds are built, since -1 would otherwise become an element count of 0.
  if (rowUpper < 0 || columnUpper < 0) platform::automation::Raise(kSubscriptOutOfRange);
  using platform::automation::ArrayBound;
  // The second value of each bound is a count, hence the + 1: upper bounds 4 and 2 give 5 by 3
  // elements.
  return Variant(platform::automation::SafeArray(
      platform::automation::VarType::Variant,
      {ArrayBound{0, rowUpper + 1}, ArrayBound{0, columnUpper + 1}}));
}

Variant ReadBomTable(const std::string& module, const std::string& proc, const ObjectRef& BOM,
                     const BomTableRead& read) {
  ProcScope scope(module, proc);
  scope.SkipExitLine();
  std::string msg;
  Variant BOM_Infos;
  try {
    if (BOM) {
      // Both results are declared outside the try block and filled in place, so cells and log text
      // gathered before an error survive it.
      read(BOM, BOM_Infos, msg);
    } else {
      msg = "BOM Is Nothing";
    }
  } catch (...) {
    scope.ReportError();
  }
  AppLogChannel().logMsg(NrvLogProcExit, LogText(msg), module, proc);
  return BOM_Infos;
}

swBox BomPosition(const std::string& module, const std::string& proc, const ObjectRef& BOM,
                  const BomCorners& corners) {
  ProcScope scope(module, proc, {}, ScopeLines::None);
  swBox box;
  try {
    if (BOM) FillBox(corners(BOM), box);
  } catch (...) {
    scope.ReportError();
  }
  return box;
}

}  // namespace nrvsw::detail
