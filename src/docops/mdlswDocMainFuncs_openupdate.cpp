// SW_OpenDoc checking the opened document (its type, the configuration asked for) and bringing it
// up to date with its Norvane record: user, date and name, properties and component names.
#include "app/clsApp.h"
#include "docops/mdlswDocMainFuncs_opening.h"
#include "docops/mdlswDocMainFuncs_state.h"
#include "docops/NorvaneRecordKeys.h"
#include "foundation/mdlCommonHelperFuncs_files.h"
#include "nrv/INRV4CAD3D.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"

namespace nrvsw::detail {

using platform::automation::CallMethod;
using platform::automation::CBool;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::ObjectRef;
using platform::automation::Variant;

namespace {

constexpr std::int32_t kPart = 1;
constexpr std::int32_t kAssembly = 2;

// Norvane's record keys of the document and its configuration; false when Norvane has none.
bool KnownInNorvane(DocOpening& o) {
  // Local copies go into the search, so the opening's own document reference and WasOpenBefore
  // keep their values whatever the search does with its arguments.
  ObjectRef doc = o.doc;
  bool wasOpen = o.WasOpenBefore;
  return FindNorvaneRecordKeys(o.FullFileName, o.UpDateConfig, o.IsLibraryPart, doc, wasOpen,
                               o.DefBasedFullName, o.ReturnDocORXKEY, o.ReturnConfigORXKEY);
}

// A configuration that Norvane knows no key for is logged: nothing is updated for it.
void LogMissingConfigKey(const DocOpening& o) {
  Existing(ThisApp).LogMsg(o.CalledByEvent ? 32 : 0,
                           MissingConfigKeyText(o.UpDateConfig, o.DocType, o.FileName),
                           kDocMainFuncsModule, kOpenDocProc);
}

}  // namespace

bool CheckDocument(DocOpening& o) {
  const std::int32_t type = CLng(CallMethod(o.doc, "GetType"));
  // DocType may come from the file name alone, so the opened document has to confirm it.
  if (type != o.DocType) {
    Existing(ThisApp).MsgToUser(Variant(Existing(ThisApp).Text(360)), kDocMainFuncsModule,
                                kOpenDocProc, 0);
    return false;
  }
  // Drawings have no configurations: UpDateConfig stays as it was and the document counts as a
  // whole.
  if (o.DocType != kPart && o.DocType != kAssembly) return true;
  bool isDerived = false;
  std::string parent;
  o.ActiveConfig =
      Existing(gSldWorks4EDM).ActiveConfigurationName(Variant(o.doc), isDerived, parent);
  if (o.OpenConfig.empty()) {
    o.UpDateConfig = o.ActiveConfig;
    return true;
  }
  // SolidWorks is asked to switch only when another configuration is active. ActiveConfig keeps
  // the name that was active before the switch.
  if (o.OpenConfig != o.ActiveConfig &&
      !CBool(CallMethod(o.doc, "ShowConfiguration2", o.OpenConfig)))
    return false;
  o.UpDateConfig = o.OpenConfig;
  return true;
}

// Needs the UpDateConfig that CheckDocument chose. Leaves the record key, the search-folder switch
// and AnyInfoUpDated for FinishOpening.
void UpdateFromNorvane(DocOpening& o) {
  if (!KnownInNorvane(o)) return;
  const bool model = o.DocType == kPart || o.DocType == kAssembly;
  if (model && !o.UpDateConfig.empty() && !o.ReturnDocORXKEY.empty()) {
    // Equal keys mean that the configuration has no record of its own, so the document's record is
    // used and the configuration name dropped. With document key A and configuration key B, B
    // becomes the context. An empty configuration key also differs from A: it is logged, the
    // context becomes empty and the update ends below.
    if (o.ReturnConfigORXKEY != o.ReturnDocORXKEY) {
      o.IsNrvConfigType = true;
    } else {
      o.UpDateConfig.clear();
    }
    if (o.ReturnConfigORXKEY.empty()) LogMissingConfigKey(o);
  }
  o.ContextORXKEY = o.IsNrvConfigType ? o.ReturnConfigORXKEY : o.ReturnDocORXKEY;
  if (o.ContextORXKEY.empty()) return;

  INRV4CAD3D& nrv = Existing(gNRV4CAD3D);
  // Comes before the test for ForceNoUpDates and read-only or view-only opening, so the user, date
  // and name are updated for those documents too.
  nrv.UpdateUserDateAndName(o.ContextORXKEY, o.FullFileName, o.UpDateConfig, o.IsLibraryPart,
                            o.DefBasedFullName);
  // Also set ahead of that test, because ListDependencies needs it for documents that get no
  // property update.
  o.AddDocPathsToSearchRules = AddDocPathsToSearchRules();
  if (o.flags.ForceNoUpDates || o.AskedReadOnlyOrViewOnly()) return;
  clsISldWorks4EDM& session = Existing(gSldWorks4EDM);
  // Two consents are needed: the caller's flag and the value 1 from Norvane for this record.
  if (o.flags.UpDateInfos && nrv.AutomaticPropertyUpdate("", "", -1, o.ContextORXKEY) == 1) {
    // A true result makes FinishOpening leave out its drawing rebuild.
    o.AnyInfoUpDated =
        session.UpDateDocInfos(o.doc, o.FullFileName, o.UpDateConfig, Variant(o.ContextORXKEY),
                               false, o.WasOpenBefore, o.Silent(), true, 0, false);
  }
  if (o.DocType == kAssembly && o.flags.UpDateComps &&
      nrv.AutomaticBrowserNameUpdate("", "", -1, o.ContextORXKEY) == 1) {
    o.CompNamesUpDateSuccess = session.UpdateComponentNames(o.doc);
  }
}

}  // namespace nrvsw::detail
