// Where a named function runs (the add-in inside SolidWorks or the Norvane-side
// library) and whether it needs a SolidWorks session.
#include <array>
#include <string_view>

#include "foundation/Existing.h"
#include "foundation/mdlAppErrorHandler.h"
#include "foundation/mdlAppLogHandler.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Strings.h"
#include "app/clsISldWorks4EDM.h"
#include "session/mdlswFuncCalls.h"
#include "session/mdlswFuncCalls_state.h"

namespace nrvsw {

using platform::automation::Variant;
using namespace detail;

namespace {

// Run in NrvSldWorks unless the definitions say otherwise.
constexpr std::array<std::string_view, 70> kRunsOutsideByDefault = {
    "NEWDOC",
    "OPENDOC",
    "INSERTDOC",
    "PRINTDOC",
    "PRINTDOCUMENT",
    "PRINTDOCBYINI",
    "LOADFILE",
    "SAVEDOC",
    "CLOSEDOC",
    "QUITDOC",
    "EXITSWAPP",
    "NEWDRAWINGFROMMODEL",
    "NEWDRAWINGDATASHEETFROMMODEL",
    "NEWDRAWINGFROMSELECTEDCOMPONENT",
    "OPENDRAWINGFROMMODEL",
    "OPENDRAWINGFROMSELECTEDCOMPONENT",
    "UPDATEDOCUMENT",
    "UPDATEDOCINFOS",
    "UPDATEPROPS",
    "ORXDUPDATEPROPS",
    "ORXDUPDATEREFERENCES",
    "UPDATEFILE_ORIG_NAME",
    "UPDATEREFERENCES",
    "UPDATECOMPNAMES",
    "UPDATESELECTEDCOMPONENT",
    "UPDATECOMPNAME",
    "EDITSELECTEDRECORD",
    "EDITSELECTEDLINK",
    "ONEDMRECORDCHANGE",
    "DOCSTRUCTURETONORVANE",
    "DOCMGRDOCSTRUCTURETONORVANE",
    "ORXDIMPORTDOCSTRUCTURE",
    "DOCCONFIGSALLNEWTONORVANE",
    "DOCCONFIGSINGLECHANGETONORVANE",
    "EXPORTDOCINFOSTONORVANE",
    "DOCMGRDOCCONFIGSALLNEWTONORVANE",
    "ORXDIMPORTCONFIGS",
    "EXPORTDOCMGRDOCINFOSTONORVANE",
    "ORXDIMPORTPROPS",
    "ORXDBOM",
    "BOMTONORVANE",
    "SAVEASTONORVANE",
    "SETNOTIFYSAVEASNAME",
    "SAVEASTIFF",
    "SAVEASANY",
    "PUBLISHKVX",
    "ORXDPUBLISHKVX",
    "PRINTOUTKVX",
    "SAVEASNRVDOCSEC",
    "SAVESELECTEDCOMPONENTASNRVDOCSEC",
    "CLEANREFSAFTERSAVEAS",
    "PRINTSAVEASREPORT",
    "DOAFTERSAVEASCLEANREFS",
    "REPLACEREFERENCE",
    "REPLACEREFERENCE2",
    "REPLACESELECTEDCOMPONENT",
    "SETNRVADDINOBJECT",
    "SETNRVCALLBACK",
    "LOADSWADDIN",
    "UNLOADSWADDIN",
    "ISSWSTARTUPADDIN",
    "WAKEUPSWADDIN",
    "RUNMACRO",
    "RUNMACROONOPENDOC",
    "SELECTSHEETFORMAT",
    "RELOADDRAWINGTEMPLATE",
    "RECTIFYREFERENCES",
    "EDMONAPPSAVEFILE",
    "EDMONAPPCLOSEFILE",
    "EDMONREGISTERLIBRARYPART"};
// Of those, the ones that run only in NrvSldWorks, whatever the definitions
// say.
constexpr std::array<std::string_view, 4> kOnlyOutside = {"WAKEUPSWADDIN", "SETNRVADDINOBJECT",
                                                          "SETNRVCALLBACK", "EXITSWAPP"};
// Run in the add-in unless the definitions say otherwise: these and the plain event names.
constexpr std::array<std::string_view, 6> kRunsInAddInByDefault = {
    "DOCCONFIGSTORESINGLECHANGE",
    "DOCCONFIGSSTOREDCHANGESTONORVANE",
    "ONFILESAVE",
    "POSTFILESAVE",
    "STARTPUBLISHKVXDIALOG",
    "PUBLISHKVXNODIALOG"};
// Of those, the ones the definitions may move out of the add-in; the others run
// only there.
constexpr std::array<std::string_view, 2> kMovableFromAddIn = {"STARTPUBLISHKVXDIALOG",
                                                               "PUBLISHKVXNODIALOG"};
// Runs where it is called.
constexpr std::string_view kRunsWhereCalled = "RELOADINIDEFS";

// Functions that work without SolidWorks.
constexpr std::array<std::string_view, 9> kWithoutSession = {
    "ORXDUPDATEREFERENCES", "UPDATEFILE_ORIG_NAME",
    "UPDATEREFERENCES",     "DOCMGRDOCCONFIGSALLNEWTONORVANE",
    "ORXDIMPORTCONFIGS",    "EXPORTDOCMGRDOCINFOSTONORVANE",
    "ORXDIMPORTPROPS",      "DOCMGRDOCSTRUCTURETONORVANE",
    "ISSWSTARTUPADDIN"};

// The definitions' placement value: a number is True unless 0, any other text
// converts as a Boolean.
bool PlacementOf(const Variant& info) {
  // The numeric test has to come first so that any number other than zero counts: "-1" and "2"
  // give true, "0" gives false. Text such as "False" takes the second way.
  if (platform::automation::IsNumeric(info)) return platform::automation::CDbl(info) != 0;
  return platform::automation::CBool(info);
}

}  // namespace

// Gives two separate answers. The return value says which side the function belongs to, true for
// the add-in; UnSupported says that the library running now cannot carry it out. The name's list
// supplies the default, the definitions may override it, and the names fixed to one side are then
// forced back to that side.
bool SW_IsAddInFunc(const std::string& FnName, bool& UnSupported) {
  constexpr const char* kProc = "SW_IsAddInFunc";
  LogLines(NrvLogProcEntry, kProc, {{"FnName", Quote(FnName)}});
  bool answer = false;
  Variant info;
  try {
    // The key uses the caller's spelling, for example "Execute_OpenDoc_InSwAddIn", whereas the
    // lists below need the upper-cased name.
    info = SessionInfo("Execute_" + FnName + "_InSwAddIn");
    const std::string name = platform::automation::UCase(FnName);
    if (NameIn(kRunsOutsideByDefault, name)) {
      answer = info.IsEmpty() ? false : PlacementOf(info);
      // This must follow the placement above, because it overrides it. With an item of "1",
      // EXITSWAPP first gets true and is then set back to false; it is unsupported only when the
      // current session is the add-in's.
      if (NameIn(kOnlyOutside, name)) {
        answer = false;
        UnSupported = Existing(gSldWorks4EDM).IsAddInSession();
      } else {
        // A name that may run on either side is supported wherever the question is asked; the
        // returned side is all the caller needs for sending it on.
        UnSupported = false;
      }
    } else if (NameIn(kRunsInAddInByDefault, name) || NameIn(kPlainEventNames, name)) {
      answer = info.IsEmpty() ? true : PlacementOf(info);
      // The mirror image of the fixed names above. ONFILESAVE and the plain events stay in the
      // add-in even with an item of "0", and are unsupported when the current session is not the
      // add-in's. Only the two names in kMovableFromAddIn follow the item.
      if (!NameIn(kMovableFromAddIn, name)) {
        answer = true;
        UnSupported = !Existing(gSldWorks4EDM).IsAddInSession();
      } else {
        UnSupported = false;
      }
    } else if (name == kRunsWhereCalled) {
      // The answer equals the current side, so a comparison with IsAddInSession() finds no
      // difference and the call stays here. UnSupported is not written in this branch and keeps
      // the value the caller passed in.
      answer = Existing(gSldWorks4EDM).IsAddInSession();
    } else {
      // A name in none of the lists returns false here, so UnSupported is what tells it apart from
      // a function that really belongs outside.
      UnSupported = true;
    }
  } catch (...) {
    ReportFuncError(kProc, FnName);
  }
  LogLines(NrvLogProcExit | NrvLogHiddenMsg, kProc,
           {{"FnName", Quote(FnName)},
            {"FnReturn", answer},
            {"UnSupported", UnSupported},
            {"ExecInfo", InfoText(info)}});
  return answer;
}

// The list holds the exceptions, so a name it lacks, even an unknown one, is taken to need
// SolidWorks. "UpdateReferences" gives false in any spelling, "OpenDoc" gives true.
bool SW_NeedsSwSession(const std::string& FnName) {
  constexpr const char* kProc = "SW_NeedsSwSession";
  LogLines(NrvLogProcEntry, kProc, {{"FnName", Quote(FnName)}});
  const bool needs = !NameIn(kWithoutSession, platform::automation::UCase(FnName));
  LogLines(NrvLogProcExit | NrvLogHiddenMsg, kProc,
           {{"FnName", Quote(FnName)}, {"NeedsSwSession", needs}});
  return needs;
}

// True when the function's side and the current side differ: an answer of true in a session
// outside the add-in means the call belongs to the other library.
bool RunsInOtherLibrary(const std::string& FnName) {
  clsISldWorks4EDM& session = Existing(gSldWorks4EDM);
  // Starts as false because IsAddInFunc may leave it untouched; its value is not used for this
  // answer.
  bool unsupported = false;
  return session.IsAddInFunc(FnName, unsupported) != session.IsAddInSession();
}

}  // namespace nrvsw
