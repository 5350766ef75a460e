// The drawings of models: the model completed from its document, the forwarded arguments, and the
// drawing record that Norvane copies from the model's data sheet, named by the drawing rule.
#include "docops/mdlswDocMainFuncs_drawings.h"
#include "foundation/Existing.h"
#include "foundation/mdlCommonHelperFuncs_files.h"
#include "nrv/NrvEnums.h"
#include "nrv/NrvLayerSeams.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "app/clsISldWorks4EDM.h"
#include "session/mdlswFileFuncs.h"

namespace nrvsw::detail {

using platform::automation::CallMethod;
using platform::automation::CStr;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace {

constexpr std::int32_t kDrawing = 3;

// The field list of the copy: element 0 sets the record's file type, element 1 stays empty.
Variant FileTypeFields(const std::string& fileType) {
  return Variant(SafeArray::Of(
      {Variant(SafeArray::Of({Variant("FILE_TYPE"), Variant(fileType)})), Variant()}));
}

// A name Norvane returned with another extension (case counts) becomes a drawing's name, and the
// record's short file name follows it.
void ApplyDrawingNameRule(DrawingRecord& record) {
  bool folder = false, name = false, baseName = false, extension = false, all = true;
  const Variant parts =
      SplitFileName(record.FullFileName, folder, name, baseName, extension, all, true);
  const SafeArray& p = parts.AsArray();
  const std::string drawingExtension = DrawingExtension();
  if (CStr(p.At(4)) == drawingExtension) return;
  const std::string base = CStr(p.At(3));
  record.FullFileName = CStr(p.At(1)) + base + "." + drawingExtension;
  if (record.DrawingORXKEY.empty()) return;
  Seam(TheNrvRecordFuncs().NrvSetFileName, "NrvSetFileName")(base, false, record.DrawingORXKEY);
}

}  // namespace

bool CompleteModel(const ObjectRef& Model, DrawingModel& m) {
  if (!Model) return !m.FullName.empty();
  m.FullName = CStr(CallMethod(Model, "GetPathName"));
  if (m.Config.empty()) {
    bool isDerived = false;
    std::string parentConfig;
    m.Config =
        Existing(gSldWorks4EDM).ActiveConfigurationName(Variant(Model), isDerived, parentConfig);
  }
  return true;
}

Variant ForwardedModelArgs(const DrawingModel& m) {
  return Variant(SafeArray::Of({Variant(m.FullName), Variant(m.Config), Variant(m.ORXKEY),
                                Variant(m.IsLibraryPart), Variant(m.Silent)}));
}

std::string DrawingExtension() { return GetExtensionByDocType(kDrawing, false); }

DrawingRecord::DrawingRecord(bool Silent) : NrvWndStyle(Silent ? NrvNoDialog : NrvModal) {}

void CopyModelDataSheet(const std::string& OrigFileName, const std::string& OrigConfigName,
                        std::string& OrigORXKEY, bool IsLibraryPart, DrawingRecord& record) {
  record.NrvFileType = Seam(TheNrvRecordFuncs().NrvGetFileTypeByExtension,
                            "NrvGetFileTypeByExtension")(DrawingExtension(), false, false, false);
  std::string shortDescription, longDescription, ident;
  Variant fields = FileTypeFields(record.NrvFileType);
  const Variant omitted = Variant::Missing();
  record.FullFileName = Seam(TheNrvRecordFuncs().NrvCopyDatasheet, "NrvCopyDatasheet")(
      record.NrvWndStyle, OrigFileName, record.NrvFileType, record.NrvFileType, OrigConfigName,
      OrigORXKEY, IsLibraryPart, shortDescription, longDescription, ident, record.DrawingORXKEY,
      omitted, omitted, omitted, fields, omitted, "");
  if (record.FullFileName.empty()) return;
  ApplyDrawingNameRule(record);
}

}  // namespace nrvsw::detail
