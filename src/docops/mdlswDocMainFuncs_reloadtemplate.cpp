// SW_ReloadDrawingTemplate: the current sheet of an open drawing takes a sheet format and paper
// size, or, with nothing changed, its own sheet format anew from the file.
#include "docops/mdlswDocMainFuncs.h"
#include "docops/mdlswDocMainFuncs_state.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "nrv/NrvEnums.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "session/mdlswFuncCalls.h"

namespace nrvsw {

using platform::automation::CallMethod;
using platform::automation::CBool;
using platform::automation::CDbl;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace {

constexpr auto kProc = "SW_ReloadDrawingTemplate";
constexpr auto kFnName = "ReloadDrawingTemplate";
constexpr std::int32_t kDrawing = 3;
// Type 12 is the one that takes its sheet format from the file named in CustomDwgTemplate; the
// types 0 to 11 pass NeedsDialog without a look at that file.
constexpr std::int32_t kFormatFile = 12;
constexpr std::int32_t kNoFormat = 13;
constexpr std::int32_t kSilentOpen = 1;
constexpr std::int32_t kReadOnlyOpen = 2;
constexpr std::int32_t kViewOnlyOpen = 4;

// One call: the arguments (written back), the sheet's scale and projection, and the flags and
// set-up results that the exit line shows.
struct SheetReload {
  // The reference members are the caller's own variables, so a value written here reaches the
  // caller at once, even when a later step throws.
  std::string& DocFullName;
  std::string& CustomDwgTemplate;
  std::int32_t& DwgTemplateType;
  std::int32_t& DwgPaperSize;
  double& DwgPaperWidth;
  double& DwgPaperHeight;
  bool Silent;

  std::int32_t DocType = 0;
  double ScaleNumerator = 0;
  double ScaleDenominator = 0;
  bool FirstAngle = false;
  bool NoChanges = false;
  bool SelectDwgTemplate = false;
  std::int32_t lngReturn1 = 0;
  std::int32_t lngReturn2 = 0;
  bool Success = false;
};

// The other library opens the drawing as this one has it open.
void Forward(const ObjectRef& Document, const SheetReload& s) {
  // View-only is tested first, so a document that reports both states is forwarded as view-only.
  // With Silent the value becomes 4 + 1 = 5.
  std::int32_t options = CBool(CallMethod(Document, "IsOpenedViewOnly"))   ? kViewOnlyOpen
                         : CBool(CallMethod(Document, "IsOpenedReadOnly")) ? kReadOnlyOpen
                                                                           : 0;
  if (s.Silent) options |= kSilentOpen;
  Variant FnArgs(
      SafeArray::Of({Variant(s.DocFullName), Variant(options), Variant(s.CustomDwgTemplate),
                     Variant(s.DwgTemplateType), Variant(s.DwgPaperSize), Variant(s.DwgPaperWidth),
                     Variant(s.DwgPaperHeight)}));
  Existing(gSldWorks4EDM).CallFunc(kFnName, FnArgs, Document, NrvEngDoc, false, "", "", 0);
}

// A value asked for (negative) takes the sheet's; a value given that is not the sheet's is a
// change.
template <typename T>
void TakeOrCompare(T& value, T sheetValue, bool& NoChanges) {
  // With a sheet width of 0.42, a given -1 becomes 0.42 and counts as no change, while 0.297 stays
  // and clears NoChanges. The flag is only ever cleared here, so the caller must set it first.
  // Widths and heights are compared exactly, without a tolerance.
  if (value < 0) {
    value = sheetValue;
  } else if (value != sheetValue) {
    NoChanges = false;
  }
}

// Fills the values asked for from the sheet's seven properties; false for any other list.
bool TakeSheetProperties(const Variant& properties, SheetReload& s) {
  // The list is read by position, so anything but an array with the bounds 0 to 6 is refused
  // before a value is taken.
  if (!properties.IsArray()) return false;
  const SafeArray& p = properties.AsArray();
  if (p.LBound(1) != 0 || p.UBound(1) != 6) return false;
  TakeOrCompare(s.DwgPaperSize, CLng(p.At(0)), s.NoChanges);
  TakeOrCompare(s.DwgTemplateType, CLng(p.At(1)), s.NoChanges);
  // Scale and projection have no argument of their own; they are taken from the sheet so that
  // setting it up again keeps them.
  s.ScaleNumerator = CDbl(p.At(2));
  s.ScaleDenominator = CDbl(p.At(3));
  s.FirstAngle = CBool(p.At(4));
  TakeOrCompare(s.DwgPaperWidth, CDbl(p.At(5)), s.NoChanges);
  TakeOrCompare(s.DwgPaperHeight, CDbl(p.At(6)), s.NoChanges);
  return true;
}

// The user is asked when the type is 12 and its file is missing, or when the type is outside 0 to
// 12, such as 13. Silent suppresses the question, and the set-up then goes ahead with the values
// as they are.
bool NeedsDialog(const SheetReload& s) {
  if (s.DwgTemplateType >= 0 && s.DwgTemplateType < kFormatFile) return false;
  if (s.DwgTemplateType == kFormatFile && FileExists(s.CustomDwgTemplate)) return false;
  return !s.Silent;
}

// -1 when the sheet took the set-up, 0 when it did not.
std::int32_t SetUpSheet(const ObjectRef& Document, const ObjectRef& sheet, const SheetReload& s,
                        std::int32_t templateType) {
  const Variant sheetName = CallMethod(sheet, "GetName");
  // The sheet is addressed by its name and gets the complete set of values, including the
  // unchanged ones.
  const bool done =
      CBool(CallMethod(Document, "SetupSheet4", sheetName, s.DwgPaperSize, templateType,
                       s.ScaleNumerator, s.ScaleDenominator, s.FirstAngle, s.CustomDwgTemplate,
                       s.DwgPaperWidth, s.DwgPaperHeight, ""));
  return done ? -1 : 0;
}

// Compares the request with the current sheet, lets the user choose where needed, then sets the
// sheet up. Each early return leaves Success false and the sheet as it was.
void ReloadHere(const ObjectRef& Document, SheetReload& s) {
  if (s.DocType != kDrawing) return;
  const Variant current = CallMethod(Document, "GetCurrentSheet");
  if (!current.IsObject() || current.IsNothing()) return;
  const ObjectRef sheet = current.AsObject();
  const std::string sheetTemplate = CStr(CallMethod(sheet, "GetTemplateName"));
  // An empty template name asks for the sheet's own one, which is also handed back to the caller.
  // A given name is compared as plain text, so a path that differs just in letter case counts as a
  // change.
  if (s.CustomDwgTemplate.empty()) {
    s.CustomDwgTemplate = sheetTemplate;
    s.NoChanges = true;
  } else {
    s.NoChanges = s.CustomDwgTemplate == sheetTemplate;
  }
  // Must follow the assignment of NoChanges above, since the comparisons inside can clear the flag
  // but not set it.
  if (!TakeSheetProperties(CallMethod(sheet, "GetProperties"), s)) return;
  s.SelectDwgTemplate = NeedsDialog(s);
  if (s.SelectDwgTemplate) {
    // The dialog writes its choice into the same fields, which the final set-up then uses. A
    // cancelled dialog ends the call.
    if (!Existing(gSldWorks4EDM)
             .SelectSheetFormat(s.CustomDwgTemplate, s.DwgTemplateType, s.DwgPaperSize,
                                s.DwgPaperWidth, s.DwgPaperHeight)) {
      return;
    }
  } else if (s.NoChanges) {
    // Switching the sheet format off and on makes the sheet read its file again.
    const std::int32_t interim = s.DwgTemplateType == kFormatFile ? kNoFormat : kFormatFile;
    // The interim type has to differ from the final one: a sheet of type 12 goes to 13 and back to
    // 12, one of type 5 goes to 12 and back to 5. This result is only logged and does not stop the
    // second set-up.
    s.lngReturn1 = SetUpSheet(Document, sheet, s, interim);
  }
  // This set-up alone decides success.
  s.lngReturn2 = SetUpSheet(Document, sheet, s, s.DwgTemplateType);
  s.Success = s.lngReturn2 != 0;
}

void Run(const ObjectRef& Document, SheetReload& s) {
  if (!detail::CadApplication() || !Document) return;
  // Whatever name the caller passed is replaced by the document's own path, which the forwarded
  // call uses as well.
  s.DocFullName = CStr(CallMethod(Document, "GetPathName"));
  s.DocType = CLng(CallMethod(Document, "GetType"));
  // Decided before the drawing test in ReloadHere, so a document of another type is forwarded too.
  if (RunsInOtherLibrary(kFnName)) {
    Forward(Document, s);
    return;
  }
  ReloadHere(Document, s);
}

}  // namespace

bool SW_ReloadDrawingTemplate(const ObjectRef& Document, std::string& DocFullName,
                              std::string& CustomDwgTemplate, std::int32_t& DwgTemplateType,
                              std::int32_t& DwgPaperSize, double& DwgPaperWidth,
                              double& DwgPaperHeight, bool Silent) {
  ProcScope scope(detail::kDocMainFuncsModule, kProc,
                  {{"DocFullName", detail::QuotedName(DocFullName)}}, ScopeLines::EntryAndExit,
                  AppLogChannel(), ValueQuotes::Bare);
  // Created outside the try block, so the exit lines can still read its flags after an exception.
  SheetReload s{DocFullName,   CustomDwgTemplate, DwgTemplateType, DwgPaperSize,
                DwgPaperWidth, DwgPaperHeight,    Silent};
  try {
    Run(Document, s);
  } catch (...) {
    // The exception ends here and the caller gets false: Success is assigned as the last step of
    // ReloadHere, so a failure before it leaves the initial value.
    scope.ReportError(ReportLists::Without);
  }
  const auto quoted = [](const Variant& value) { return detail::QuotedName(CStr(value)); };
  // The exit values are written after success, early return and failure alike, and show how far
  // the call came.
  scope.Var("Success", s.Success);
  scope.Var("lngReturn1", s.lngReturn1);
  scope.Var("lngReturn2", s.lngReturn2);
  scope.Var("NoChanges", s.NoChanges);
  scope.Var("SelectDwgTemplate", s.SelectDwgTemplate);
  scope.Var("DocFullName", detail::QuotedName(DocFullName));
  scope.Var("DocType", s.DocType);
  scope.Var("DwgTemplateType", DwgTemplateType);
  scope.Var("CustomDwgTemplate", detail::QuotedName(CustomDwgTemplate));
  scope.Var("DwgPaperSize", quoted(Variant(DwgPaperSize)));
  scope.Var("DwgPaperWidth", quoted(Variant(DwgPaperWidth)));
  scope.Var("DwgPaperHeight", quoted(Variant(DwgPaperHeight)));
  return s.Success;
}

}  // namespace nrvsw
