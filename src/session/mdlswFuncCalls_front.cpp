// Which application comes to the front before and after a named function: the
// definitions' item
// ("SW" or "NRV") or the built-in groups, Norvane only while its DDE connection
// is free.
#include <array>
#include <string_view>

#include "foundation/Existing.h"
#include "foundation/mdlAppErrorHandler.h"
#include "foundation/mdlAppLogHandler.h"
#include "nrv/INRV4CAD3D.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Strings.h"
#include "app/clsISldWorks4EDM.h"
#include "session/mdlswFuncCalls.h"
#include "session/mdlswFuncCalls_state.h"

namespace nrvsw {

using platform::automation::Variant;
using namespace detail;

namespace {

// SolidWorks to the front before the function.
constexpr std::array<std::string_view, 30> kSolidWorksBefore = {"UPDATEDOCUMENT",
                                                                "UPDATEDOCINFOS",
                                                                "UPDATEPROPS",
                                                                "ORXDUPDATEPROPS",
                                                                "UPDATECOMPNAMES",
                                                                "ONEDMRECORDCHANGE",
                                                                "REPLACEREFERENCE",
                                                                "CLEANREFSAFTERSAVEAS",
                                                                "DOAFTERSAVEASCLEANREFS",
                                                                "SETNOTIFYSAVEASNAME",
                                                                "PRINTSAVEASREPORT",
                                                                "SAVEASTIFF",
                                                                "SAVEASANY",
                                                                "PUBLISHKVX",
                                                                "ORXDPUBLISHKVX",
                                                                "STARTPUBLISHKVXDIALOG",
                                                                "PUBLISHKVXNODIALOG",
                                                                "PRINTOUTKVX",
                                                                "ORXDBOM",
                                                                "BOMTONORVANE",
                                                                "WAKEUPSWADDIN",
                                                                "ONFILESAVE",
                                                                "POSTFILESAVE",
                                                                "RUNMACRO",
                                                                "SELECTSHEETFORMAT",
                                                                "RELOADDRAWINGTEMPLATE",
                                                                "RECTIFYREFERENCES",
                                                                "EDMONAPPSAVEFILE",
                                                                "EDMONAPPCLOSEFILE",
                                                                "EDMONREGISTERLIBRARYPART"};
// Of those, the ones that leave SolidWorks where it is afterwards.
constexpr std::array<std::string_view, 2> kNotSolidWorksAfter = {"PRINTOUTKVX", "WAKEUPSWADDIN"};
// SolidWorks to the front before and after.
constexpr std::array<std::string_view, 3> kSolidWorksAround = {
    "SAVEASTONORVANE", "DOCSTRUCTURETONORVANE", "EXPORTDOCINFOSTONORVANE"};
// The front application by Norvane's version.
constexpr std::array<std::string_view, 14> kByNorvaneVersion = {"NEWDOC",
                                                                "OPENDOC",
                                                                "INSERTDOC",
                                                                "PRINTDOC",
                                                                "PRINTDOCUMENT",
                                                                "PRINTDOCBYINI",
                                                                "EDITSELECTEDRECORD",
                                                                "EDITSELECTEDLINK",
                                                                "REPLACESELECTEDCOMPONENT",
                                                                "NEWDRAWINGFROMMODEL",
                                                                "NEWDRAWINGDATASHEETFROMMODEL",
                                                                "NEWDRAWINGFROMSELECTEDCOMPONENT",
                                                                "OPENDRAWINGFROMMODEL",
                                                                "OPENDRAWINGFROMSELECTEDCOMPONENT"};
// Matches in the pass after the function only: "LoadFile" leaves the windows as they are
// beforehand, unless the definitions hold an item for it, and has the version decide afterwards.
constexpr std::string_view kByNorvaneVersionAfter = "LOADFILE";

// Norvane's extended versions that bring Norvane forward; later ones bring
// SolidWorks.
constexpr std::int32_t kNorvaneFrontFrom = 400;
// Both bounds count as inside. Version 399 brings neither application forward, 400 and 521 bring
// Norvane, 522 brings SolidWorks.
constexpr std::int32_t kNorvaneFrontTo = 521;

// Expects the upper-cased name, since the lists are compared letter for letter. The two passes
// differ for some names: PRINTOUTKVX answers true before and false after, ONFILENEW false before
// and true after, ONFILESAVE true both times, because it is in the first list and not among the
// exceptions.
bool SolidWorksByGroup(const std::string& name, bool BeforeExec) {
  if (NameIn(kSolidWorksAround, name)) return true;
  if (BeforeExec) return NameIn(kSolidWorksBefore, name);
  return (NameIn(kSolidWorksBefore, name) && !NameIn(kNotSolidWorksAfter, name)) ||
         NameIn(kPlainEventNames, name);
}

bool ByNorvaneVersion(const std::string& name, bool BeforeExec) {
  return NameIn(kByNorvaneVersion, name) || (!BeforeExec && name == kByNorvaneVersionAfter);
}

}  // namespace

// Settles two flags first and acts on them at the end. An item in the definitions takes precedence
// over the built-in groups, and at most one flag is ever set. SW_CallFuncByStringArgs calls this
// on both sides of a row. An exception while deciding is caught here and handed to
// ReportFuncError, so that a problem with the window order does not by itself stop the function.
void SW_SetFrontApp(const std::string& FnName, bool BeforeExec) {
  constexpr const char* kProc = "SW_SetFrontApp";
  LogLines(NrvLogProcEntry, kProc, {{"FnName", Quote(FnName)}});
  // The flags and the item are declared outside the try block so that the exit log can show how
  // far the decision came, also after an exception.
  bool ShowSW = false;
  bool ShowNrv = false;
  Variant info;
  try {
    // Each pass has an item of its own, and the key keeps the caller's spelling: "OpenDoc" asks
    // for "SetFrontAppBefore_OpenDoc" and later for "SetFrontAppAfter_OpenDoc".
    info = SessionInfo((BeforeExec ? "SetFrontAppBefore_" : "SetFrontAppAfter_") + FnName);
    // Any defined item switches the groups off, even one that names neither application. A value
    // such as "NONE" therefore keeps both windows where they are, while "sw" counts as "SW"
    // because the text is upper-cased first.
    if (!info.IsEmpty()) {
      const std::string value = platform::automation::UCase(platform::automation::CStr(info));
      ShowSW = value == "SW";
      ShowNrv = value == "NRV";
    } else {
      const std::string name = platform::automation::UCase(FnName);
      if (SolidWorksByGroup(name, BeforeExec)) {
        ShowSW = true;
      } else if (ByNorvaneVersion(name, BeforeExec)) {
        // The version is read only for names in this group, so other names do not need the Norvane
        // object for their decision.
        const std::int32_t version = Existing(gNRV4CAD3D).XVersion();
        ShowNrv = version >= kNorvaneFrontFrom && version <= kNorvaneFrontTo;
        ShowSW = version > kNorvaneFrontTo;
      }
    }
    // The connection is queried only when Norvane is about to come forward. If it is blocked, the
    // flag is cleared and nothing takes its place: ShowSW is false at this point, so SolidWorks is
    // not raised instead.
    if (ShowNrv && Existing(gNRV4CAD3D).ConnectionIsBlocked(true)) ShowNrv = false;
    // The flags hold the decision, not its effect. Without a session object nothing is raised, yet
    // the log below still shows ShowSW as True.
    if (ShowSW && gSldWorks4EDM) {
      gSldWorks4EDM->Front();
    } else if (ShowNrv && gNRV4CAD3D) {
      gNRV4CAD3D->Front();
    }
  } catch (...) {
    ReportFuncError(kProc, FnName);
  }
  LogLines(NrvLogProcExit | NrvLogHiddenMsg, kProc,
           {{"FnName", Quote(FnName)},
            {"BeforeExec", BeforeExec},
            {"ShowSW", ShowSW},
            {"ShowNrv", ShowNrv},
            {"ShowInfo", InfoText(info)}});
}

}  // namespace nrvsw
