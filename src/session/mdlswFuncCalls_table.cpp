// The frame of the function-name table: the session and front window before,
// the argument check, the name's row, the end steps, the result rules and the
// log lines that every name shares.
#include <array>
#include <string_view>

#include "app/clsApp.h"
#include "app/mdlAppGlobals.h"
#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlAppErrorHandler.h"
#include "foundation/mdlAppLogHandler.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "foundation/mdlCommonHelperFuncs_texts.h"
#include "platform/automation/Strings.h"
#include "app/clsISldWorks4EDM.h"
#include "session/mdlswFuncCalls.h"
#include "session/mdlswFuncCalls_state.h"

namespace nrvsw {

using platform::automation::ObjectRef;
using platform::automation::Variant;
using namespace detail;

namespace {

constexpr const char* kProc = "SW_CallFuncByStringArgs";

// Names that do nothing without arguments.
constexpr std::array<std::string_view, 66> kNeedArguments = {"NEWDOC",
                                                             "OPENDOC",
                                                             "INSERTDOC",
                                                             "PRINTDOC",
                                                             "PRINTDOCUMENT",
                                                             "PRINTDOCBYINI",
                                                             "LOADFILE",
                                                             "SELECTSHEETFORMAT",
                                                             "RELOADDRAWINGTEMPLATE",
                                                             "RECTIFYREFERENCES",
                                                             "NEWDRAWINGFROMMODEL",
                                                             "NEWDRAWINGDATASHEETFROMMODEL",
                                                             "NEWDRAWINGFROMSELECTEDCOMPONENT",
                                                             "OPENDRAWINGFROMMODEL",
                                                             "OPENDRAWINGFROMSELECTEDCOMPONENT",
                                                             "EDITSELECTEDRECORD",
                                                             "EDITSELECTEDLINK",
                                                             "ONEDMRECORDCHANGE",
                                                             "EDMONAPPSAVEFILE",
                                                             "EDMONAPPCLOSEFILE",
                                                             "EDMONREGISTERLIBRARYPART",
                                                             "UPDATEDOCUMENT",
                                                             "UPDATEPROPS",
                                                             "UPDATEDOCINFOS",
                                                             "ORXDUPDATEPROPS",
                                                             "ORXDUPDATEREFERENCES",
                                                             "UPDATEFILE_ORIG_NAME",
                                                             "UPDATEREFERENCES",
                                                             "UPDATECOMPNAMES",
                                                             "UPDATECOMPNAME",
                                                             "UPDATESELECTEDCOMPONENT",
                                                             "REPLACESELECTEDCOMPONENT",
                                                             "SAVEASTONORVANE",
                                                             "SETNOTIFYSAVEASNAME",
                                                             "SAVEASTIFF",
                                                             "SAVEASANY",
                                                             "PUBLISHKVX",
                                                             "ORXDPUBLISHKVX",
                                                             "STARTPUBLISHKVXDIALOG",
                                                             "PUBLISHKVXNODIALOG",
                                                             "PRINTOUTKVX",
                                                             "SAVEASNRVDOCSEC",
                                                             "SAVESELECTEDCOMPONENTASNRVDOCSEC",
                                                             "CLEANREFSAFTERSAVEAS",
                                                             "REPLACEREFERENCE",
                                                             "REPLACEREFERENCE2",
                                                             "PRINTSAVEASREPORT",
                                                             "DOCSTRUCTURETONORVANE",
                                                             "DOCMGRDOCSTRUCTURETONORVANE",
                                                             "ORXDIMPORTDOCSTRUCTURE",
                                                             "BOMTONORVANE",
                                                             "ORXDBOM",
                                                             "EXPORTDOCINFOSTONORVANE",
                                                             "EXPORTDOCMGRDOCINFOSTONORVANE",
                                                             "ORXDIMPORTPROPS",
                                                             "DOCCONFIGSALLNEWTONORVANE",
                                                             "DOCCONFIGSINGLECHANGETONORVANE",
                                                             "DOCCONFIGSTORESINGLECHANGE",
                                                             "DOCCONFIGSSTOREDCHANGESTONORVANE",
                                                             "DOCMGRDOCCONFIGSALLNEWTONORVANE",
                                                             "ORXDIMPORTCONFIGS",
                                                             "RUNMACRO",
                                                             "RUNMACROONOPENDOC",
                                                             "ISSWSTARTUPADDIN",
                                                             "LOADSWADDIN",
                                                             "UNLOADSWADDIN"};

// Event names with an operation, beside the plain event names: always success
// (group 1), or success when the operation's own answer is 0 (group 2).
constexpr std::array<std::string_view, 1> kEventGroup1Rows = {"ONEDMRECORDCHANGE"};
constexpr std::array<std::string_view, 2> kEventGroup2Rows = {"ONFILESAVE", "POSTFILESAVE"};
// SolidWorks' answers of the add-in loads: success when 0 or more.
constexpr std::array<std::string_view, 2> kAddInGroup = {"LOADSWADDIN", "UNLOADSWADDIN"};
// "SolidWorks not asked": where an add-in load starts, so that a load that
// never asked is no success.
constexpr std::int32_t kNotAsked = -2;

// Takes the plain events up to the group count; InEventGroup2 takes the rest from the same
// position, so no plain event falls into both groups or into neither.
bool InEventGroup1(const std::string& name) {
  return NameIn(kPlainEventNames.first(kPlainEventGroup1Count), name) ||
         NameIn(kEventGroup1Rows, name);
}
bool InEventGroup2(const std::string& name) {
  return NameIn(kPlainEventNames.subspan(kPlainEventGroup1Count), name) ||
         NameIn(kEventGroup2Rows, name);
}

// Brings Success and FuncReturn into agreement, and the name decides which of them leads. In event
// group 2 and for the add-in loads the number leads and Success follows from it; for ordinary
// names Success leads and the number is overwritten. A row of an ordinary name must therefore set
// Success, since a number alone is lost.
void ApplyResultRules(const std::string& name, FuncCall& call) {
  if (InEventGroup1(name)) {
    call.Success = true;
    // Replaces whatever the row left behind, so an ONEDMRECORDCHANGE whose row threw an exception
    // still returns 0.
    call.FuncReturn = 0;
  } else if (InEventGroup2(name)) {
    // FuncReturn starts at 0 for these names, so a plain event without a row, such as
    // ONFILESAVEAS, comes out as a success.
    call.Success = call.FuncReturn == 0;
  } else if (NameIn(kAddInGroup, name)) {
    // An answer of 0 or 1 is a success. A load that never reached SolidWorks still holds
    // kNotAsked, -2, and fails.
    call.Success = call.FuncReturn >= 0;
  } else {
    // Success is false from the start, so an unknown name, a call stopped early and a row that
    // threw before setting it all return -1.
    call.FuncReturn = call.Success ? 0 : -1;
  }
}

// Steps before the row: false when the call stops here (no session, no
// arguments).
bool PrepareCall(const std::string& name, const FuncCall& call, const Variant& FnArgs) {
  clsISldWorks4EDM& session = Existing(gSldWorks4EDM);
  if (session.NeedsSwSession(name)) {
    // The global application object is reused once it is set; the session is asked for one only
    // while it is empty.
    if (!gSwApp) {
      ObjectRef cadApp = session.Session();
      // Stops the row only. The caller still runs the end steps and the result rules, so a call
      // without SolidWorks gets a proper answer.
      if (!cadApp) return false;
      gSwApp = cadApp;
    }
    // Comes after the session check, so that SolidWorks is available before windows are arranged,
    // and before the argument check, so a call lacking its arguments may still change the front
    // window. The caller's spelling is passed because the definitions key is built from it.
    SW_SetFrontApp(call.Name(), true);
  }
  // Only listed names are held back when the arguments are empty, undimensioned or Null. QUITDOC
  // and EXITSWAPP, for example, go on without any.
  return !(NameIn(kNeedArguments, name) && (IsEmptyOrUnDim(FnArgs) || FnArgs.IsNull()));
}

}  // namespace

// The key is stored as given and later looked up by the upper-cased name, so a row registered in
// mixed case would never be found.
void RegisterFuncRow(const std::string& UpperName, FuncRow row) {
  FuncRows()[UpperName] = std::move(row);
}

// Carries one call through the table: entry log, preparation, row, end steps, result rules, front
// window, exit log. An exception from preparation or row is caught halfway, so the later steps
// still run and the caller gets a number. The document is cleared on the way out in each case, so
// a caller who still needs it must hold a reference of its own.
std::int32_t SW_CallFuncByStringArgs(const std::string& FnName, Variant& FnArgs, ObjectRef& swDoc) {
  const std::string name = platform::automation::UCase(FnName);
  // The call object refers to the caller's arguments and document instead of copying them, so what
  // a row puts into Document() lands in swDoc and is cleared with it below.
  FuncCall call(FnName, FnArgs, swDoc, NameIn(kAddInGroup, name) ? kNotAsked : 0);
  // Tested once and remembered, so the closing steps match the opening ones even if the row
  // changes ThisApp. Without an application object no row runs, but the rules still answer:
  // ONFILENEW returns 0, OPENDOC returns -1.
  const bool withApp = ThisApp != nullptr;
  if (withApp) {
    try {
      App_LogMsg(NrvLogProcEntry,
                 "FuncName=" + Quote(FnName) + "\r\nFuncArgs=(" +
                     ArgsEnumToString(FnArgs, true, true, false, "\"", "\"", "\r\n") + ")",
                 kFuncCallsModule, kProc);
      if (PrepareCall(name, call, FnArgs)) {
        // A lookup with find adds no empty row for an unknown name. A missing row is no error
        // here, as the result rules answer for it.
        const auto row = FuncRows().find(name);
        if (row != FuncRows().end()) row->second(call);
      }
    } catch (...) {
      ReportFuncError(kProc, FnName);
    }
  }
  // No document goes back to the caller, also not one the function opened.
  swDoc = nullptr;
  // Stands outside the try block so that a row's clean-up also runs after the row has failed, and
  // before the rules, so that they see the final state of the call.
  if (call.OnEnd) ResumeNext(call.OnEnd);
  ApplyResultRules(name, call);
  if (withApp) {
    // Unlike the pass before the row, this one does not depend on whether the name needs a session
    // or whether preparation succeeded. It has a ResumeNext of its own, apart from the exit log's.
    ResumeNext([&FnName] { SW_SetFrontApp(FnName, false); });
    ResumeNext([&] {
      LogLines(NrvLogProcExit, kProc,
               {{"FuncName", Quote(FnName)},
                {"Success", Quote(call.Success ? "True" : "False")},
                {"FuncReturn", Quote(std::to_string(call.FuncReturn))}});
    });
  }
  // Only the number reaches the caller; Success shows in the log alone.
  return call.FuncReturn;
}

}  // namespace nrvsw
