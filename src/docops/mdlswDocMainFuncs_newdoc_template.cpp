// SW_NewDoc and SW_NewDoc2: the document type and template from the names, the version gate and
// the template choice (SolidWorks' default templates, the template dialog or SolidWorks' own
// choice).
#include "dialogs/frmSwDocTemplates.h"
#include "dialogs/mdlDialogs.h"
#include "docops/mdlswDocMainFuncs_newdoc.h"
#include "docops/mdlswDocMainFuncs_state.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "foundation/mdlCommonHelperFuncs_files.h"
#include "foundation/mdlCommonHelperFuncs_texts.h"
#include "nrv/INRV4CAD3D.h"
#include "nrv/NrvEnums.h"
#include "nrv/NrvLayerSeams.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "platform/automation/Strings.h"
#include "session/mdlswFileFuncs.h"

namespace nrvsw::detail {

using platform::automation::CallMethod;
using platform::automation::CBool;
using platform::automation::CStr;
using platform::automation::InStr;
using platform::automation::Variant;

namespace {

constexpr std::int32_t kPart = 1;
constexpr std::int32_t kDrawing = 3;
constexpr std::int32_t kSheetFormatFromFile = 12;
// The mask of the three CAD types, and the bit of any other type.
constexpr std::int32_t kAllCadTypes = 14;
constexpr std::int32_t kOtherTypesOnly = 1;
// Norvane extended versions below this make no new records.
constexpr std::int32_t kFirstNewRecordVersion = 522;
// SolidWorks' preferences: always use the default templates, and the default template by type.
constexpr std::int32_t kAlwaysUseDefaultTemplates = 111;
constexpr std::int32_t kDefaultTemplateBase = 7;
// The runtime's variant type of text.
constexpr std::int32_t kVbString = 8;

bool IsCadType(std::int32_t type) { return type >= kPart && type <= kDrawing; }

std::string DefaultTemplate(std::int32_t type) {
  return CStr(
      CallMethod(CadApplication(), "GetUserPreferenceStringValue", kDefaultTemplateBase + type));
}

// Patterns such as "*.SLDPRT|*.SLDASM" give the types to offer: one pattern its type, more than
// one no type yet.
void TakeTypesFromPatterns(NewDocRun& r, std::string patternText) {
  const Variant patterns =
      GetEnumFromString(patternText, "|", false, "", "", kVbString, kVbString, false);
  if (!patterns.IsArray()) return;
  const auto& list = patterns.AsArray();
  if (list.ElementCount() == 0) return;
  for (std::int32_t i = list.LBound(); i <= list.UBound(); ++i) {
    r.DocType = GetDocTypeByExtension(GetFileExtension(CStr(list.At(i))));
    r.DocTemplateType = GetDocTypeFlag(r.DocType);
    r.DocTemplateTypes |= r.DocTemplateType;
  }
  if (list.ElementCount() >= 2) r.DocType = 0;
}

// Whether the template is missing for the type, as both procedures decide it without the
// default-template preference.
bool TemplateMissingForType(const NewDocRun& r) {
  if (!IsCadType(r.DocType)) return true;
  if (!r.DocTemplate.empty()) return false;
  if (r.DocType != kDrawing) return true;
  return r.DwgTemplateType != kSheetFormatFromFile || r.CustomDwgTemplate.empty();
}

}  // namespace

void TakeTypeFromNames(NewDocRun& r) {
  if (!r.DocTemplate.empty()) {
    r.TemplateDocType = GetDocTypeByTemplate(r.DocTemplate);
  } else {
    r.TemplateDocType = r.isNewDoc2 ? r.DocType : 0;
  }
  if (r.FullFileName.empty()) {
    if (!r.DocTemplate.empty()) r.DocType = r.TemplateDocType;
    return;
  }
  const std::string fileName = GetFileName(r.FullFileName);
  if (InStr(fileName, "*") > 0) {
    r.FullFileName.clear();
    // SW_NewDoc2 has no mask: its own is always 0.
    if (r.DocTemplate.empty() && r.DocTemplateTypes == 0) TakeTypesFromPatterns(r, fileName);
  } else {
    r.DocType = GetDocTypeByFileName(fileName);
  }
  if (!r.DocTemplate.empty() && r.TemplateDocType != r.DocType) {
    if (r.DocType == 0) {
      r.DocType = r.TemplateDocType;
      r.FullFileName.clear();
    } else {
      r.DocTemplate.clear();
    }
  }
}

bool PassesVersionGate(NewDocRun& r) {
  if (r.isNewDoc2 || Existing(gNRV4CAD3D).XVersion() >= kFirstNewRecordVersion) return true;
  if (IsCadType(r.DocType)) {
    const std::string fileType =
        Seam(TheNrvRecordFuncs().NrvGetFileTypeByExtension, "NrvGetFileTypeByExtension")(
            GetExtensionByDocType(r.DocType, false), false, false, false);
    std::string shortDescription, longDescription, ident, key;
    Variant noFields;
    // These versions create nothing for the request.
    Seam(TheNrvRecordFuncs().NrvNewDocument, "NrvNewDocument")(
        NrvModeless, "", fileType, "", shortDescription, longDescription, ident, key, noFields);
  }
  return false;
}

void DecideTemplateChoice(NewDocRun& r) {
  if (r.isNewDoc2 && r.DocType == 0) {
    r.SelectTemplate = true;
    return;
  }
  if (!r.isNewDoc2 && r.DocTemplateTypes == kOtherTypesOnly) return;
  r.AlwaysUseDefaultTemplates =
      CBool(CallMethod(CadApplication(), "GetUserPreferenceToggle", kAlwaysUseDefaultTemplates));
  if (r.AlwaysUseDefaultTemplates) {
    r.SelectTemplate = !IsCadType(r.DocType);
    if (IsCadType(r.DocType)) r.DocTemplate = DefaultTemplate(r.DocType);
    if (r.isNewDoc2) r.SelectTemplate = !FileExists(r.DocTemplate);
  } else if (!r.isNewDoc2 || r.DocTemplate.empty()) {
    if (TemplateMissingForType(r)) r.SelectTemplate = true;
  } else if (!IsCadType(r.DocType) || !FileExists(r.DocTemplate)) {
    r.SelectTemplate = true;
  }
}

bool ChooseTemplate(NewDocRun& r) {
  if (!r.SelectTemplate) return true;
  if (r.isNewDoc2) {
    r.DocTemplate =
        CStr(CallMethod(CadApplication(), "GetDocumentTemplate", r.DocType, r.DocTemplate,
                        r.DwgPaperSize, r.DwgPaperWidth, r.DwgPaperHeight));
    if (r.DocTemplate.empty()) return false;
    r.DocType = GetDocTypeByTemplate(r.DocTemplate);
    return true;
  }
  if (r.DocType != 0) {
    r.DocTemplateTypes = GetDocTypeFlag(r.DocType);
  } else if (r.DocTemplateTypes == 0) {
    r.DocTemplateTypes = kAllCadTypes;
  }
  frmSwDocTemplates& dialog = SwDocTemplatesForm();
  dialog.DocTemplateTypes = r.DocTemplateTypes;
  dialog.Show(true);
  if (dialog.CancelDlg) return false;
  r.DocType = dialog.SelectedDocType;
  r.DocTemplate = dialog.SelectedTemplate;
  r.RapidDraft = dialog.RapidDraft;
  return true;
}

}  // namespace nrvsw::detail
