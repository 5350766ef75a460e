// SW_OpenDoc finding its document: Norvane's selection when no name is given, the open documents
// by name or completed name, a new document by its title; a document open read-only or view-only
// closed for reopening; and the configuration to open.
#include "app/clsApp.h"
#include "docops/mdlswDocMainFuncs.h"
#include "docops/mdlswDocMainFuncs_opening.h"
#include "docops/mdlswDocMainFuncs_state.h"
#include "foundation/mdlCommonHelperFuncs_files.h"
#include "nrv/INRV4CAD3D.h"
#include "nrvrecords/mdlNrvDocFuncs.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "session/mdlswFileFuncs.h"

namespace nrvsw::detail {

using platform::automation::CallMethod;
using platform::automation::CBool;
using platform::automation::CStr;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace {

// The document's own path, title and type; a never saved document has neither name nor folder.
void TakeFromDocument(DocOpening& o) {
  o.FullFileName = CStr(CallMethod(o.doc, "GetPathName"));
  o.DocTitle = CStr(CallMethod(o.doc, "GetTitle"));
  o.DocType = platform::automation::CLng(CallMethod(o.doc, "GetType"));
  o.TakeNameAndFolder();
}

// Norvane's selection; false when nothing (or no SolidWorks document) was chosen.
bool SelectInNorvane(DocOpening& o) {
  std::int32_t templateTypes = 0;
  const Variant modelessArgs(SafeArray::Of({Variant(""), Variant(""), Variant(""), Variant("")}));
  o.FullFileName = Existing(ThisApp).EDM_SelectDocument(1, o.FileName, templateTypes, true, true, 0,
                                                        "", "OPENDOC", modelessArgs, o.Config);
  if (o.FullFileName.empty()) return false;
  o.TakeNameAndFolder();
  o.DocType = GetDocTypeByFileName(o.FileName);
  return o.DocType != 0;
}

}  // namespace

bool FindDocument(DocOpening& o) {
  o.TakeNameAndFolder();
  if (o.FileName.empty() || o.FileName.find('*') != std::string::npos) o.FullFileName.clear();
  if (o.FullFileName.empty()) {
    if (!SelectInNorvane(o)) return false;
  } else {
    o.DocType = GetDocTypeByFileName(o.FileName);
  }
  o.doc = SW_GetOpenDocumentByName(o.FullFileName);
  if (!o.doc && !o.FullFileName.empty()) {
    const std::string completed =
        CompleteFileName(o.FullFileName, Existing(gSldWorks4EDM).ActiveDocFullName());
    o.doc = SW_GetOpenDocumentByName(completed);
  }
  if (!o.doc && !o.FullFileName.empty() && o.flags.GetNewDoc) {
    std::int32_t rebuildOptions = 0;
    o.doc = SW_ActivateDoc(o.FullFileName, o.Silent(), true, rebuildOptions);
  }
  if (o.doc) TakeFromDocument(o);
  return true;
}

void CloseForWriteAccess(DocOpening& o) {
  if (!o.doc || o.AskedReadOnlyOrViewOnly()) return;
  const bool readOnly = CBool(CallMethod(o.doc, "IsOpenedReadOnly"));
  const bool viewOnly = CBool(CallMethod(o.doc, "IsOpenedViewOnly"));
  if (!readOnly && !viewOnly) return;
  // Inside an event nothing closed could be opened again: the document is used as it is.
  if (o.CalledByEvent) return;
  Existing(ThisApp).LogMsg(32,
                           "File is opened in ReadOnly or ViewOnly mode\r\n"
                           "it has to be closed and reopened for WriteAccess:\r\n"
                           "FullFileName=\"" +
                               o.FullFileName +
                               "\"\r\nIsOpenedReadOnly=" + CStr(Variant(readOnly)) +
                               "\r\nIsOpenedViewOnly=" + CStr(Variant(viewOnly)),
                           kDocMainFuncsModule, kOpenDocProc);
  Existing(gSldWorks4EDM).CloseDoc(o.FullFileName, o.doc);
  o.doc = nullptr;
  o.IsReOpenDoc = true;
}

bool ChooseConfiguration(DocOpening& o) {
  bool noDialog = false;
  if (!o.Config.empty()) {
    o.flags.SelectConfig = false;
  } else if (!o.flags.Visible || o.CalledByEvent) {
    if (o.flags.SelectConfig) noDialog = true;
  } else if (o.flags.SelectConfig) {
    const std::string fileType =
        NrvGetFileTypeByExtension(GetExtensionByDocType(o.DocType, false), false, false, false);
    const Variant setting =
        Existing(gNRV4CAD3D).ConfigValue("ConfigSelectNoDialog", 1, fileType, "", false);
    noDialog = !CStr(setting).empty() && CBool(setting);
  }
  if (o.DocType != 3 && o.flags.SelectConfig && !noDialog) {
    const Variant target = o.doc ? Variant(o.doc) : Variant(o.FullFileName);
    const Variant choice = Existing(gSldWorks4EDM).SelectConfiguration(target, true, false, false);
    if (choice.IsNull()) {
      o.WasOpenBefore = o.doc != nullptr;
      o.WasVisibleBefore = o.doc && CBool(platform::automation::GetProperty(o.doc, "Visible"));
      return false;
    }
    o.Config = CStr(choice);
  }
  o.OpenConfig = o.Config;
  return true;
}

}  // namespace nrvsw::detail
