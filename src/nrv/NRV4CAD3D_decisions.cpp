// What the connection object decides itself: configuration-value expressions, record-field
// addressing, version-dependent queries, the blocked-connection test and the connection through a
// newly handed callback object.
#include "dde/clsDDE.h"
#include "dde/clsDDEconst.h"
#include "foundation/Err.h"
#include "foundation/ErrorSteps.h"
#include "foundation/FoundationSeams.h"
#include "foundation/mdlAppErrorHandler.h"
#include "nrv/NRV4CAD3D.h"
#include "nrv/NrvLayerSeams.h"
#include "nrv/NrvRecordProcs.h"
#include "nrv/NrvAppProcs.h"
#include "nrv/mdlNrvConnect.h"
#include "nrv/mdlNrvConnect_detail.h"
#include "nrv/mdlNrvLogHandler.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"
#include "platform/automation/Members.h"
#include "platform/norvane/OxaCallback.h"

namespace nrvsw {

using platform::automation::CBool;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::ObjectRef;
using platform::automation::Variant;

namespace {

constexpr char kModule[] = "NRV4CAD3D";
constexpr auto kCallbackProc = "Callback [-> Property Set]";
constexpr auto kOxaAppProgID = "NrvSldWorksDLL.ClsNrvSW";

// A silent test of a callback object: Norvane's main version comes back as a number. An error
// (typically a Norvane that has ended) counts as not valid.
bool AnswersMainVersion(const ObjectRef& callback) {
  // Whatever the call throws becomes false here, so SetCallback can try out a callback object
  // without an error report and without first giving up the connection it has.
  try {
    const Variant answer = platform::automation::CallMethod(
        callback, "Prep", platform::norvane::kMainVersionExpression);
    // Both tests must hold: an answer whose text is empty is refused even if the numeric test lets
    // it through. A conversion that throws ends in the catch branch and counts as not valid too.
    return platform::automation::IsNumeric(answer) && !CStr(answer).empty();
  } catch (...) {
    return false;
  }
}

}  // namespace

// Gives the folder text that Field hands to NrvGetRecordField. A number outside the four cases
// yields an empty string, not an error.
const char* NrvFolderName(std::int32_t folderType) {
  switch (folderType) {
    case NrvFolderAllDoc: return "Folder_All_Document";
    case NrvFolderEngDoc: return "Folder_EngineeringDocument";
    case NrvFolderStdPart: return "Folder_StandardPart";
    case NrvFolderPart: return "Folder_Part";
    default: return "";
  }
}

// Turns the key into a bracketed expression and lets Prep evaluate it. The result is an empty
// Variant both when nothing could be asked and when the answer was empty, so callers cannot tell
// the two apart. Example: key K of type NrvDocument with ContextORXKEY 12 asks (DTY:K); without a
// record but with KeyParent P it asks (DTYID:P:K) in the NrvAllDoc context.
Variant NRV4CAD3D::ConfigValue(const std::string& Key, std::int32_t KeyType,
                               const std::string& KeyParent, const std::string& ContextORXKEY,
                               bool IsInContext) {
  std::string expression;
  std::string requestChar = "#";
  // These starting values fit a question about a record; the branches below change them only for
  // global variables and for questions without a record.
  std::int32_t context = NrvRecord;
  const bool inRecord = IsInContext || !ContextORXKEY.empty();
  switch (KeyType) {
    case NrvGlobalVar:
      expression = "(" + Key + ")";
      requestChar = "$";
      context = NrvGlobal;
      break;
    case NrvDocument:
    case NrvApplication:
      // A record wins over KeyParent: when both are given, the parent does not enter the
      // expression.
      if (inRecord) {
        expression = "(DTY:" + Key + ")";
      } else if (!KeyParent.empty()) {
        expression = "(DTYID:" + KeyParent + ":" + Key + ")";
        context = NrvAllDoc;
      }
      break;
    case NrvIniSection:
      // The expression has the same form with or without a record; only the context differs,
      // NrvRecord in the first case and NrvAllDoc in the second.
      if (inRecord || !KeyParent.empty()) {
        expression = "(INI:" + KeyParent + ":" + Key + ")";
        if (!inRecord) context = NrvAllDoc;
      }
      break;
    default: break;  // no such key type: nothing to ask
  }
  // A document-typed key needs a record or a parent; IsInContext alone is not enough.
  if (expression.empty() ||
      (KeyType != NrvGlobalVar && ContextORXKEY.empty() && KeyParent.empty())) {
    // Prep is not called. Example: NrvDocument with IsInContext true but no ContextORXKEY and no
    // KeyParent has built (DTY:K) above and still ends here, while NrvGlobalVar passes without
    // either.
    return Variant();
  }
  const std::string answer = Prep(expression, requestChar, context, IsInContext, "", ContextORXKEY,
                                  NrvFolderAllDoc, "", "");
  return answer.empty() ? Variant() : Variant(answer);
}

// Picks the record by the first of three means that is given: the where clause, then ORXKEY, then
// the file name. ORXKEY is in/out: a key found through the file name goes back to the caller, but
// with a where clause it is neither read nor changed.
std::string NRV4CAD3D::Field(const std::string& FieldName, std::string& ORXKEY,
                             std::int32_t RecordFolderContext, const std::string& FullFileName,
                             const std::string& RecordWhereClause) {
  std::string selection;
  if (!RecordWhereClause.empty()) {
    selection = RecordWhereClause;
  } else {
    if (ORXKEY.empty() && !FullFileName.empty()) {
      // Only these two folder types can turn a file name into a key. For the others ORXKEY stays
      // empty, and the field is asked for with an empty selection.
      if (RecordFolderContext == NrvFolderEngDoc) {
        std::string fileName = FullFileName;
        ORXKEY = Seam(TheNrvRecordFuncs().NrvGetORXKEY, "NrvGetORXKEY")(fileName, false);
      } else if (RecordFolderContext == NrvFolderStdPart) {
        ORXKEY = Seam(TheNrvRecordFuncs().NrvGetLibPartORXKEY, "NrvGetLibPartORXKEY")(FullFileName);
      }
    }
    if (!ORXKEY.empty()) {
      // The key becomes part of the selection text, so it passes this check first, whether the
      // caller gave it or the lookup found it. Key 12 then gives ORXKEY=12.
      detail::RequireRecordNumber(ORXKEY);
      selection = "ORXKEY=" + ORXKEY;
    }
  }
  const Variant value = Seam(TheNrvRecordFuncs().NrvGetRecordField, "NrvGetRecordField")(
      FieldName, selection, NrvFolderName(RecordFolderContext));
  return CStr(value);
}

// The free function takes the value second, while here it comes last. ORXKEY is const, so unlike
// Field no key found on the way comes back.
void NRV4CAD3D::SetField(const std::string& FieldName, const std::string& ORXKEY,
                         std::int32_t RecordFolderContext, const std::string& FullFileName,
                         const std::string& RecordWhereClause, const std::string& value) {
  nrvsw::NrvSetRecordField(FieldName, value, ORXKEY, RecordFolderContext, FullFileName,
                           RecordWhereClause);
}

// Shared by the two AutomaticXxxUpdate queries. Any main version other than 5 answers 0 without
// asking Norvane.
std::int32_t NRV4CAD3D::AutomaticUpdate(const char* key, const std::string& NrvDocType,
                                        const std::string& ORXKEY) {
  if (MainVersion() != 5) return 0;
  // ORXKEY goes in as the record and NrvDocType as the parent, so a given record decides and the
  // type counts only without one.
  return CLng(ConfigValue(key, NrvDocument, NrvDocType, ORXKEY, false));
}

// The unnamed second and third parameters have no influence on the answer; the same holds for the
// two members that follow.
std::int32_t NRV4CAD3D::AutomaticPropertyUpdate(const std::string& NrvDocType, const std::string&,
                                                std::int32_t, const std::string& ORXKEY) {
  return AutomaticUpdate("AutomaticPropertyUpdate", NrvDocType, ORXKEY);
}

std::int32_t NRV4CAD3D::AutomaticBrowserNameUpdate(const std::string& NrvDocType,
                                                   const std::string&, std::int32_t,
                                                   const std::string& ORXKEY) {
  return AutomaticUpdate("AutomaticBrowserNameUpdate", NrvDocType, ORXKEY);
}

std::string NRV4CAD3D::BrowserName(const std::string& NrvDocType, const std::string&, std::int32_t,
                                   const std::string& FullFileName, std::string& ORXKEY) {
  if (MainVersion() != 5) return {};
  // The key found is left in the caller's ORXKEY. The this-> is needed because the parameter hides
  // the member function of the same name.
  if (ORXKEY.empty() && !FullFileName.empty()) ORXKEY = this->ORXKEY(false, FullFileName);
  return CStr(ConfigValue("BrowserNamePattern", NrvDocument, NrvDocType, ORXKEY, false));
}

// The expression depends on the main version, and only version 5 passes ORXKEY on; version 4 goes
// by the file name alone. Other versions give an empty string.
std::string NRV4CAD3D::DocumentType(const std::string& FullFileName, const std::string& ORXKEY) {
  switch (MainVersion()) {
    case 4:
      return Prep("(EXTMEHR)", "#", NrvRecord, false, FullFileName, "", NrvFolderAllDoc, "", "");
    case 5:
      return Prep("(FILETYPE)", "#", NrvRecord, false, FullFileName, ORXKEY, NrvFolderAllDoc, "",
                  "");
    default: return {};
  }
}

std::string NRV4CAD3D::ORXKEY(bool NrvIsInContext, const std::string& FullFileName) {
  std::string fileName = FullFileName;
  return Seam(TheNrvRecordFuncs().NrvGetORXKEY, "NrvGetORXKEY")(fileName, NrvIsInContext);
}

// Only a DDE connection can be reported as blocked. A pending transaction settles the answer at
// once; otherwise TestDdeExecute allows a trial command to be sent.
bool NRV4CAD3D::ConnectionIsBlocked(bool TestDdeExecute) {
  constexpr auto kProc = "ConnectionIsBlocked[PropertyGet]";
  LogMsg(NrvLogProcEntry, "TestDdeExecute=" + detail::BoolText(TestDdeExecute), kModule, kProc);
  bool blocked = false;
  if (ConnectType() == NrvDdeConnection) {
    blocked = CBool(DDEConnectionParams(DDE_TransactionPending, 0));
    if (TestDdeExecute && !blocked && ddeObject_) {
      std::int32_t channel =
          ddeObject_->DDEInitiate(CStr(GetConnVar("DDEServerName")), CStr(GetConnVar("SysTopic")));
      // Keeps the stored channel in step with what DDEInitiate returned, including 0. With channel
      // 0 no command is sent and the result stays false.
      if (channel != CLng(GetConnVar("SysChannel"))) SetConnVar("SysChannel", Variant(channel));
      if (channel != 0) {
        // The time-out is a setting of the connection, so the old value is kept and put back on
        // both ways out; otherwise later commands would run with the 3 set for this trial.
        const Variant timeOut = DDEConnectionParams(DDE_Execute_TimeOut, 0);
        SetDDEConnectionParams(DDE_Execute_TimeOut, 0, Variant(3));
        bool executed = false;
        try {
          executed = ddeObject_->DDEExecute(channel, "___Environment DDEreturn=");
        } catch (...) {
          SetDDEConnectionParams(DDE_Execute_TimeOut, 0, timeOut);
          throw;
        }
        SetDDEConnectionParams(DDE_Execute_TimeOut, 0, timeOut);
        if (!executed) blocked = true;
      }
    }
  }
  LogMsg(NrvLogProcExit, "ReturnValue=" + detail::BoolText(blocked), kModule, kProc);
  return blocked;
}

// The present connection type decides what happens. An empty value ends a callback connection but
// leaves a DDE connection alone; a real object connects, replaces the present callback or takes
// over from DDE. Errors end in ReportCaughtError.
void NRV4CAD3D::SetCallback(const ObjectRef& value) {
  if (AppExists()) {
    AppLogMsg(NrvLogProcEntry, "", kModule, kCallbackProc);
  }
  try {
    // A connection through the application's text table, which comes back filled.
    auto connectWithTexts = [&] {
      // The text table comes from the application, so without one there is nothing to connect
      // with. The error raised here is caught at the end of this method.
      if (!AppExists()) {
        platform::automation::Raise(platform::automation::err::kObjectVariableNotSet);
      }
      Variant texts = AppGetTextRessource();
      bool reconnect = false;
      if (Connect(NrvCbConnection, "SW", kOxaAppProgID, value, "sldw", 500, texts, reconnect)) {
        // The table goes back to the application only after a successful Connect, and before
        // AppEDM_OnConnection runs.
        if (!texts.IsNull()) AppSetTextRessource(texts);
        AppEDM_OnConnection();
      }
    };
    if (!value) {
      if (ConnectType() == NrvCbConnection) DisConnect(NrvCbConnection);
    } else {
      switch (ConnectType()) {
        case NrvNoConnection: connectWithTexts(); break;
        case NrvCbConnection: {
          // Already connected by callback: Connect gets the new object and a Missing text table,
          // and neither the application's texts nor AppEDM_OnConnection are involved again.
          Variant noTexts = Variant::Missing();
          bool reconnect = false;
          Connect(NrvCbConnection, "SW", kOxaAppProgID, value, "", 0, noTexts, reconnect);
          break;
        }
        case NrvDdeConnection:
          // The working DDE connection is given up only for a callback object that answers.
          if (AnswersMainVersion(value)) {
            DisConnect(NrvDdeConnection);
            connectWithTexts();
          } else {
            LogMsg(NrvLogHiddenMsg, "Callback object does not answer; DDE connection kept", kModule,
                   kCallbackProc);
          }
          break;
        default: break;
      }
    }
  } catch (...) {
    ReportCaughtError(kModule, kCallbackProc);
  }
  // Errors while the exit line is written are ignored.
  DropError([] {
    if (AppExists()) {
      AppLogMsg(NrvLogProcExit, "", kModule, kCallbackProc);
    }
  });
}

}  // namespace nrvsw
