// The opened file's Norvane record: which record the opening concerns, its user, date and name
// stamp, and the automatic property update from it.
#include "app/clsApp.h"
#include "docmgrfuncs/mdlswDocMgrDocMainFuncs_state.h"
#include "docops/NorvaneRecordKeys.h"
#include "foundation/Existing.h"
#include "foundation/mdlCommonHelperFuncs_files.h"
#include "nrv/INRV4CAD3D.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"

namespace nrvsw::detail {

using platform::automation::CStr;
using platform::automation::ObjectRef;
using platform::automation::Variant;

namespace {

bool KnownInNorvane(DocMgrOpening& o) {
  ObjectRef noCadDocument;
  bool wasOpen = false;
  return FindNorvaneRecordKeys(o.FullFileName, o.UpDateConfig, o.IsLibraryPart, noCadDocument,
                               wasOpen, o.DefBasedFullName, o.ReturnDocORXKEY,
                               o.ReturnConfigORXKEY);
}

// A configuration without a record of its own gets neither stamp nor update; while an event is
// handled the line stays hidden.
void LogMissingConfigKey(const DocMgrOpening& o) {
  Existing(ThisApp).LogMsg(o.Busy ? 32 : 0,
                           MissingConfigKeyText(o.UpDateConfig, o.DocType, o.FileName),
                           kDocMgrDocMainFuncsModule, kDocMgrOpenDocProc);
}

void ChooseRecord(DocMgrOpening& o) {
  if (!KnownInNorvane(o)) return;
  if (o.UpDateConfig.empty()) {
    o.ContextORXKEY = o.ReturnDocORXKEY;
  } else if (o.ReturnConfigORXKEY.empty()) {
    LogMissingConfigKey(o);
  } else {
    o.IsNrvConfigType = o.ReturnDocORXKEY != o.ReturnConfigORXKEY;
    o.ContextORXKEY = o.ReturnConfigORXKEY;
  }
}

bool UpdateFromNorvane(const DocMgrOpening& o) {
  const auto& update =
      Seam(TheDocMgrOpenSeams().SW_DocMgr_UpDateDocInfos, "SW_DocMgr_UpDateDocInfos");
  DmDocumentRef document = o.doc;
  std::string fullFileName = o.FullFileName;
  Variant key(o.ContextORXKEY);
  bool wasOpenBefore = false;
  return update(document, fullFileName, o.UpDateConfig, key, false, wasOpenBefore, o.Silent);
}

}  // namespace

void StampNorvaneRecord(DocMgrOpening& o) {
  ChooseRecord(o);
  if (o.ContextORXKEY.empty()) return;
  INRV4CAD3D& connection = Existing(gNRV4CAD3D);
  std::string key = o.ContextORXKEY;
  connection.UpdateUserDateAndName(key, o.FullFileName, o.UpDateConfig, o.IsLibraryPart,
                                   o.DefBasedFullName);
  if (o.ForceNoUpDates || o.ReadOnly) return;
  if (connection.AutomaticPropertyUpdate("", "", -1, o.ContextORXKEY) == 1 && o.UpDateInfos)
    o.AnyInfoUpDated = UpdateFromNorvane(o);
}

}  // namespace nrvsw::detail
