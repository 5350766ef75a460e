// SW_NewDoc and SW_NewDoc2: creating the document by its type, and the sheet format of a new
// drawing (the sheet's own, or the user's choice applied to the sheet).
#include "docops/mdlswDocMainFuncs_newdoc.h"
#include "docops/mdlswDocMainFuncs_state.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"

namespace nrvsw::detail {

using platform::automation::CallMethod;
using platform::automation::CBool;
using platform::automation::CDbl;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::ObjectRef;
using platform::automation::Variant;

namespace {

constexpr std::int32_t kPart = 1;
constexpr std::int32_t kAssembly = 2;
constexpr std::int32_t kDrawing = 3;
constexpr std::int32_t kLastStandardSheetFormat = 11;
constexpr std::int32_t kSheetFormatFromFile = 12;

// An answer without an object becomes null, which CreateDocument turns into its false result.
ObjectRef AsDocument(const Variant& answer) {
  return answer.IsObject() ? answer.AsObject() : nullptr;
}

ObjectRef NewFromTemplate(const NewDocRun& r, const std::string& templateName) {
  return AsDocument(CallMethod(CadApplication(), "NewDocument", templateName, r.DwgPaperSize,
                               r.DwgPaperWidth, r.DwgPaperHeight));
}

// fromDefaultTemplate names the CAD call for an empty DocTemplate, such as NewPart, and that call
// gets no arguments. With a template, parts and assemblies both go through NewDocument.
ObjectRef NewModel(const NewDocRun& r, const char* fromDefaultTemplate) {
  if (r.DocTemplate.empty()) return AsDocument(CallMethod(CadApplication(), fromDefaultTemplate));
  return NewFromTemplate(r, r.DocTemplate);
}

// The first name that is set wins: DocTemplate, then CustomDwgTemplate, which here serves as the
// document template itself. NewDrawing2 is reached only when both are empty.
ObjectRef NewDrawing(const NewDocRun& r) {
  if (!r.DocTemplate.empty()) return NewFromTemplate(r, r.DocTemplate);
  if (!r.CustomDwgTemplate.empty()) return NewFromTemplate(r, r.CustomDwgTemplate);
  return AsDocument(CallMethod(CadApplication(), "NewDrawing2", r.DwgTemplateType,
                               r.CustomDwgTemplate, r.DwgPaperSize, r.DwgPaperWidth,
                               r.DwgPaperHeight));
}

// Standard sheet formats are usable as they are; a sheet-format file when it exists (SW_NewDoc2
// does not look); no sheet format never.
bool SheetFormatToChoose(const NewDocRun& r) {
  if (r.DwgTemplateType >= 0 && r.DwgTemplateType <= kLastStandardSheetFormat) return false;
  if (r.DwgTemplateType == kSheetFormatFromFile) {
    return !r.isNewDoc2 && !FileExists(r.CustomDwgTemplate);
  }
  // Negative types and those above 12 end here, so a type of 13 makes the user choose.
  return true;
}

// Takes only an array indexed 0 to 6. After any other answer the paper values and the type stay as
// the caller passed them, and the scale stays 1:1.
void TakeSheetProperties(NewDocRun& r, const Variant& properties) {
  if (!properties.IsArray()) return;
  const auto& values = properties.AsArray();
  if (values.ElementCount() == 0 || values.LBound() != 0 || values.UBound() != 6) return;
  r.DwgPaperSize = CLng(values.At(0));
  r.DwgTemplateType = CLng(values.At(1));
  r.ScaleNumerator = CDbl(values.At(2));
  r.ScaleDenominator = CDbl(values.At(3));
  r.FirstAngle = CBool(values.At(4));
  r.DwgPaperWidth = CDbl(values.At(5));
  r.DwgPaperHeight = CDbl(values.At(6));
}

// Reads the sheet into r first, because SheetFormatToChoose judges the type and file name the
// sheet really has, not those the caller asked for. These values also go back to the caller when
// no choice is needed.
void SetUpSheet(NewDocRun& r) {
  const Variant sheet = CallMethod(r.doc, "GetCurrentSheet");
  if (!sheet.IsObject() || !sheet.AsObject()) return;
  const ObjectRef current = sheet.AsObject();
  r.CustomDwgTemplate = CStr(CallMethod(current, "GetTemplateName"));
  TakeSheetProperties(r, CallMethod(current, "GetProperties"));
  r.SelectDwgTemplate = SheetFormatToChoose(r);
  if (!r.SelectDwgTemplate) return;
  if (!Existing(gSldWorks4EDM)
           .SelectSheetFormat(r.CustomDwgTemplate, r.DwgTemplateType, r.DwgPaperSize,
                              r.DwgPaperWidth, r.DwgPaperHeight)) {
    // Without a choice the sheet stays as it was created, and the call goes on with the new
    // drawing.
    return;
  }
  // The scale and the projection angle are the ones read from the sheet; the choice above does not
  // receive them.
  CallMethod(r.doc, "SetupSheet4", CallMethod(current, "GetName"), r.DwgPaperSize,
             r.DwgTemplateType, r.ScaleNumerator, r.ScaleDenominator, r.FirstAngle,
             r.CustomDwgTemplate, r.DwgPaperWidth, r.DwgPaperHeight, "");
}

}  // namespace

bool CreateDocument(NewDocRun& r) {
  switch (r.DocType) {
    case kPart: r.doc = NewModel(r, "NewPart"); break;
    case kAssembly: r.doc = NewModel(r, "NewAssembly"); break;
    case kDrawing:
      r.doc = NewDrawing(r);
      if (r.doc) SetUpSheet(r);
      break;
    // Type 0 and any other type outside 1 to 3 create nothing, and RunHere then stops before
    // Norvane makes a record.
    default: return false;
  }
  return r.doc != nullptr;
}

}  // namespace nrvsw::detail
