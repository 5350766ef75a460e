// Document selection: the caller's file patterns or document-type mask become Norvane's list of
// file types, and Norvane's selection window opens in the form its version supports.
#include "app/AppSeamsTable.h"
#include "app/mdlAppMainFuncs.h"
#include "app/mdlAppMainFuncs_state.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlCommonHelperFuncs_files.h"
#include "foundation/mdlCommonHelperFuncs_texts.h"
#include "nrv/INRV4CAD3D.h"
#include "nrv/NrvEnums.h"
#include "nrv/NrvLayerSeams.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"
#include "platform/automation/Strings.h"

namespace nrvsw {

using detail::kAppMainFuncsModule;
using platform::automation::Variant;

namespace {
// The sum of the three flags below, 2 + 4 + 8.
constexpr std::int32_t kAllDocTypes = 14;
constexpr std::int32_t kPartFlag = 2;
constexpr std::int32_t kAssemblyFlag = 4;
constexpr std::int32_t kDrawingFlag = 8;

// The file types of one document type: plain, then family and configuration, then the library
// forms (parts and assemblies only).
std::string TypeGroup(std::int32_t docType, bool ShowConfigFamilies, bool ShowLibraryParts) {
  const std::string extension =
      Seam(TheAppSeams().GetExtensionByDocType, "GetExtensionByDocType")(docType, false);
  const auto& fileType =
      Seam(TheNrvRecordFuncs().NrvGetFileTypeByExtension, "NrvGetFileTypeByExtension");
  std::string group = fileType(extension, false, false, false);
  // With both options on, a part or assembly gives six entries: plain, family, configuration, and
  // the same three as library forms. A drawing gives the first three only.
  if (ShowConfigFamilies) {
    group += "|" + fileType(extension, true, false, false) + "|" +
             fileType(extension, false, true, false);
  }
  if ((docType == 1 || docType == 2) && ShowLibraryParts) {
    group += "|" + fileType(extension, false, false, true);
    if (ShowConfigFamilies) {
      group += "|" + fileType(extension, true, false, true) + "|" +
               fileType(extension, false, true, true);
    }
  }
  return group;
}

// Combines the flags of the patterns' document types; a type named twice changes nothing. Patterns
// with the flags 2 and 8 give 10. Text that yields no list gives 0, which SelectModal turns into
// all types.
std::int32_t MaskOfPatterns(const std::string& DocPattern) {
  std::int32_t mask = 0;
  std::string patterns = DocPattern;
  constexpr std::int32_t vbString = 8;
  const Variant parts =
      GetEnumFromString(patterns, "|", true, "\"", "\"", vbString, vbString, false);
  if (!parts.IsArray() || !parts.AsArray().IsDimensioned()) return mask;
  const auto& list = parts.AsArray();
  for (std::int32_t i = list.LBound(); i <= list.UBound(); ++i) {
    const std::string extension = GetFileExtension(platform::automation::CStr(list.At(i)));
    const std::int32_t docType =
        Seam(TheAppSeams().GetDocTypeByExtension, "GetDocTypeByExtension")(extension);
    mask |= Seam(TheAppSeams().GetDocTypeFlag, "GetDocTypeFlag")(docType);
  }
  return mask;
}

// A pattern takes precedence over the mask. DocTemplateTypes is a reference, so the caller gets
// back the mask that was really used, including the 14 that replaces 0.
std::string SelectModal(const std::string& DocPattern, std::int32_t& DocTemplateTypes,
                        bool ShowConfigFamilies, bool ShowLibraryParts, std::int32_t ModalWndType,
                        const std::string& ModalWndCustomTitle, std::string& SelectedConfig) {
  if (!DocPattern.empty()) DocTemplateTypes = MaskOfPatterns(DocPattern);
  if (DocTemplateTypes == 0) DocTemplateTypes = kAllDocTypes;
  std::string list;
  for (std::int32_t docType = 1; docType <= 3; ++docType) {
    // Builds the list in the fixed order of types 1, 2, 3, whatever the order of the patterns. A
    // mask of 10 gives the part group, a "|" and the drawing group.
    const std::int32_t flag = Seam(TheAppSeams().GetDocTypeFlag, "GetDocTypeFlag")(docType);
    if ((DocTemplateTypes & flag) != flag) continue;
    if (!list.empty()) list += "|";
    list += TypeGroup(docType, ShowConfigFamilies, ShowLibraryParts);
  }
  return gNRV4CAD3D->SelectDocument(NrvModal, list, ModalWndType, ModalWndCustomTitle, "",
                                    Variant::Missing(), NrvEngDoc, "", "", SelectedConfig);
}

// Handles a single document type only. The mask is a copy here, so the caller's value stays as it
// was, unlike in SelectModal.
void SelectModeless(const std::string& DocPattern, std::int32_t DocTemplateTypes,
                    const std::string& ModelessFnName, const Variant& ModelessFnArgs) {
  std::int32_t docType = 0;
  std::string extension;
  if (DocPattern.empty()) {
    // The mask must equal one flag exactly. A combined mask such as 6 leaves docType at 0, just as
    // a pattern with "|" does.
    if (DocTemplateTypes == kPartFlag) docType = 1;
    if (DocTemplateTypes == kAssemblyFlag) docType = 2;
    if (DocTemplateTypes == kDrawingFlag) docType = 3;
    if (docType != 0)
      extension =
          Seam(TheAppSeams().GetExtensionByDocType, "GetExtensionByDocType")(docType, false);
  } else if (DocPattern.find('|') == std::string::npos) {
    extension = GetFileExtension(DocPattern);
    docType = Seam(TheAppSeams().GetDocTypeByExtension, "GetDocTypeByExtension")(extension);
  }
  std::string viewId, list;
  // Without a single known type, the view and the list stay empty and the window is still opened.
  if (docType >= 1 && docType <= 3) {
    viewId = Seam(TheAppSeams().GetSelectViewByDocType, "GetSelectViewByDocType")(docType);
    list = Seam(TheNrvRecordFuncs().NrvGetFileTypeByExtension, "NrvGetFileTypeByExtension")(
        platform::automation::UCase(extension), false, false, false);
  }
  // Takes the configuration argument of the call and is then dropped, so the caller's
  // SelectedConfig is untouched in this form.
  std::string noConfig;
  // The choice is not returned from here: the call passes on a function name with its arguments
  // instead. The name is put in upper case behind a lower-case prefix, so OnPicked becomes
  // swONPICKED.
  gNRV4CAD3D->SelectDocument(NrvModeless, list, NrvOpenWnd, "",
                             "sw" + platform::automation::UCase(ModelessFnName), ModelessFnArgs,
                             NrvEngDoc, "Folder_FolderStructure_Solid", viewId, noConfig);
}
}  // namespace

// From version 522 on, the modal window opens and its selection is returned. Versions 400 to 521
// open the modeless window and return an empty string, and lower versions open nothing. The
// family, library and modal title arguments count only in the modal form, the ModelessFn ones only
// in the other.
std::string AppEDM_SelectDocument(std::int32_t, const std::string& DocPattern,
                                  std::int32_t& DocTemplateTypes, bool ShowConfigFamilies,
                                  bool ShowLibraryParts, std::int32_t ModalWndType,
                                  const std::string& ModalWndCustomTitle,
                                  const std::string& ModelessFnName, const Variant& ModelessFnArgs,
                                  std::string& SelectedConfig) {
  ProcScope scope(kAppMainFuncsModule, "AppEDM_SelectDocument", {}, ScopeLines::None);
  try {
    // Raised inside the try, so that a missing connection object is reported and gives an empty
    // string instead of a null access in the next line.
    if (!gNRV4CAD3D) platform::automation::Raise(platform::automation::err::kObjectVariableNotSet);
    const std::int32_t version = gNRV4CAD3D->XVersion();
    if (version >= 522) {
      return SelectModal(DocPattern, DocTemplateTypes, ShowConfigFamilies, ShowLibraryParts,
                         ModalWndType, ModalWndCustomTitle, SelectedConfig);
    }
    if (version >= 400)
      SelectModeless(DocPattern, DocTemplateTypes, ModelessFnName, ModelessFnArgs);
  } catch (...) {
    scope.ReportError();
  }
  return {};
}

}  // namespace nrvsw
