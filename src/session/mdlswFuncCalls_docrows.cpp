// The table's rows of the forty document names: each row gives its open settings, the common
// elements it reads, its own elements and its operation; the shared sequence does the rest.
#include <string>

#include "app/clsApp.h"
#include "foundation/Existing.h"
#include "foundation/SharedNames.h"
#include "nrv/INRV4CAD3D.h"
#include "nrv/mdlNrvConnect_calls.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Format.h"
#include "platform/automation/Members.h"
#include "platform/automation/OleDate.h"
#include "platform/win/NumberedFiles.h"
#include "session/DocOperationSeams.h"
#include "app/clsISldWorks4EDM.h"
#include "session/mdlswFuncCalls_docrows.h"

namespace nrvsw {

using platform::automation::ObjectRef;
using platform::automation::Variant;
using namespace detail;

namespace {

constexpr ArgWhen kIfNumeric = ArgWhen::IfNumeric;
constexpr ArgWhen kIfGiven = ArgWhen::IfGiven;
// Same value as the silent bit that the shared closing step passes to SaveDoc, so SAVEDOC and the
// rows that save afterwards ask for a silent save in the same way.
constexpr Long kSilentSave = 1;

// The global is read at each use, and only from inside operations. Installing the rows therefore
// does not touch the session, which has to exist only when a name is called.
clsISldWorks4EDM& Session() { return Existing(gSldWorks4EDM); }

// The row is taken by value and moved into the handler, so each name owns its copy. The install
// functions rely on this: they register a row, change it and register it again under another name
// without altering the first. Each call builds its own DocWork from the row, so nothing carries
// over between calls.
void Register(const std::string& name, DocRow row) {
  RegisterFuncRow(name, [row = std::move(row)](FuncCall& call) { RunDocRow(row, call); });
}

// The row kinds by their common elements.
DocRow WithOptionsAndConfig(DocOpenSettings settings, std::function<void(DocWork&)> operation) {
  // Element 0 is the file name, and this kind also takes 1 for the open options and 2 for the
  // configuration, so an operation's own elements start at 3. A configuration that is not empty
  // switches SelectConfig off for the call, whatever the settings say.
  DocRow row;
  row.settings = settings;
  row.optionsElement = true;
  row.config = ConfigElement::ClearsSelect;
  row.operation = std::move(operation);
  return row;
}
// Leaves element 2 unread by the shared sequence, so that an operation can use it itself, as the
// template reload and the file save events do. A row that wants it as a configuration after all
// sets config afterwards.
DocRow WithOptions(DocOpenSettings settings, std::function<void(DocWork&)> operation) {
  DocRow row;
  row.settings = settings;
  row.optionsElement = true;
  row.operation = std::move(operation);
  return row;
}
// The shared sequence reads only the file name here, so own elements can start at 1. Options,
// Config and the other working values keep their starting settings unless the document step
// changes them.
DocRow Plain(DocOpenSettings settings, std::function<void(DocWork&)> operation) {
  DocRow row;
  row.settings = settings;
  row.operation = std::move(operation);
  return row;
}
// The step closes a document that was not open before and hides one that was open but not visible;
// one that was both is left alone. SaveAfter is acted on in that same step, so an operation that
// sets it needs a row wrapped in this.
DocRow ClosingAfter(DocRow row) {
  row.afterStep = true;
  return row;
}

// ---------------------------------------------------------------- printing

void PrintDoc(DocWork& w) {
  const FuncCall& c = w.call;
  const std::string printer = c.Text(3);
  const std::string paperSize = c.Text(4);
  const Long orientation = c.Int32(5, 0);
  // The short form fixes what PRINTDOCUMENT reads from elements: no output file, page 1 to 1, one
  // copy, no scaling, and empty headers and footers. Only printer, paper size and orientation come
  // from the caller. The arguments go by position, so a change to the session's parameter list has
  // to be made in both functions.
  w.call.Success = Session().PrintDocument(w.Doc(), w.FullFileName, printer, "", 1, 1, 1, false, 0,
                                           orientation, false, 0, 0, Variant(paperSize), 0, 0, "",
                                           "", "", "", "", "", false, false, 0, Variant::Missing());
}

void PrintDocument(DocWork& w) {
  const FuncCall& c = w.call;
  const std::string printer = c.Text(3);
  const std::string toFile = c.Text(4);
  // Pages and copies fall back to 1 while the other numbers fall back to 0, so a call without
  // these elements prints page 1 once, like PRINTDOC.
  const Long fromPage = c.Int32(5, 1, kIfNumeric);
  const Long toPage = c.Int32(6, 1, kIfNumeric);
  const Long copies = c.Int32(7, 1, kIfNumeric);
  const bool collate = c.Bool(8, false, kIfGiven);
  const Long pageSetup = c.Int32(9, 0, kIfNumeric);
  const Long orientation = c.Int16(10, 0, kIfNumeric);
  const bool scaleToFit = c.Bool(11, false, kIfGiven);
  const double scale = c.Double(12, 0, kIfNumeric);
  const Long paperSource = c.Int16(13, 0, kIfNumeric);
  const std::string paperSize = c.Text(14);
  const Long paperLength = c.Int32(15, 0, kIfNumeric);
  const Long paperWidth = c.Int32(16, 0, kIfNumeric);
  const std::string leftHeader = c.Text(17), centerHeader = c.Text(18), rightHeader = c.Text(19);
  const std::string leftFooter = c.Text(20), centerFooter = c.Text(21), rightFooter = c.Text(22);
  const bool fullHeader = c.Bool(23, false);
  const bool fullFooter = c.Bool(24, false);
  w.call.Success = Session().PrintDocument(
      w.Doc(), w.FullFileName, printer, toFile, fromPage, toPage, copies, collate, pageSetup,
      orientation, scaleToFit, scale, paperSource, Variant(paperSize), paperLength, paperWidth,
      leftHeader, centerHeader, rightHeader, leftFooter, centerFooter, rightFooter, fullHeader,
      fullFooter, 0, Variant::Missing());
}

void InstallPrintRows() {
  const DocOpenSettings printing{.Visible = true, .UpDateInfos = true, .SelectConfig = true};
  DocRow printDoc = ClosingAfter(WithOptionsAndConfig(printing, PrintDoc));
  // Set on the row that both print names share, so either lets the user pick a file when the
  // caller passes no document and no usable file name. PRINTDOCBYINI is built separately and does
  // not offer the choice.
  printDoc.choosesDocument = true;
  Register("PRINTDOC", printDoc);
  // Must follow the registration of PRINTDOC: that name already holds its own copy with PrintDoc,
  // and from here on the row differs only in its operation.
  printDoc.operation = PrintDocument;
  Register("PRINTDOCUMENT", printDoc);
  Register("PRINTDOCBYINI", ClosingAfter(WithOptionsAndConfig(printing, [](DocWork& w) {
             const std::string iniFile = w.call.Text(3);
             const std::string toFile = w.call.Text(4);
             w.call.Success = Session().PrintDocByIniDefs(w.Doc(), w.FullFileName, iniFile, toFile);
           })));
}

// ---------------------------------------------------------------- components and selections

void InstallComponentRows() {
  const DocOpenSettings selected{.Visible = true, .GetOnlyOpenDoc = true};
  // The operation sets no result of its own. Success stays as the shared sequence left it, which
  // is true once the document was found, whatever happens in the edit call.
  DocRow editRecord = Plain(selected, [](DocWork& w) {
    Session().EditSelCompEDMRecord(w.Doc(), w.FullFileName, w.call.Int32(1, 0));
  });
  // Element 2 gives the configuration to the document step; the operation itself uses only element
  // 1. The setting is made before the first registration so that both names get it.
  editRecord.config = ConfigElement::KeepsSelect;
  Register("EDITSELECTEDRECORD", editRecord);
  editRecord.operation = [](DocWork& w) {
    Session().EditSelCompEDMLink(w.Doc(), w.FullFileName, w.call.Int32(1, 0));
  };
  Register("EDITSELECTEDLINK", editRecord);

  const DocOpenSettings openOnly{.GetOnlyOpenDoc = true, .ForceNoUpDates = true};
  using DrawingMember =
      ObjectRef (clsISldWorks4EDM::*)(const ObjectRef&, const std::string&, Long, bool);
  // Builds one row for two session methods that differ only in name. The inner lambda outlives
  // this function and therefore holds the member pointer by value; openOnly may be captured by
  // reference because its settings are copied into the row while this function still runs.
  const auto drawingRow = [&openOnly](DrawingMember member) {
    return Plain(openOnly, [member](DocWork& w) {
      const Long selType = w.call.Int32(1, 0);
      const bool silent = w.call.Bool(2, w.Silent);
      // Doc() is the call's own document, so the caller gets the returned drawing in place of the
      // document that held the selection, or none on failure. The row has no closing step, which
      // would otherwise apply the earlier document's open state to the new one.
      w.Doc() = (Session().*member)(w.Doc(), w.FullFileName, selType, silent);
      w.call.Success = w.Doc() != nullptr;
    });
  };
  Register("NEWDRAWINGFROMSELECTEDCOMPONENT",
           drawingRow(&clsISldWorks4EDM::NewDrawingFromSelectedComponent));
  Register("OPENDRAWINGFROMSELECTEDCOMPONENT",
           drawingRow(&clsISldWorks4EDM::OpenDrawingFromSelectedComponent));
  Register("SAVESELECTEDCOMPONENTASNRVDOCSEC", Plain(openOnly, [](DocWork& w) {
             const Long selType = w.call.Int32(1, 0);
             const bool silent = w.call.Bool(2, w.Silent);
             const bool dataSheet = w.call.Bool(3, false);
             // As with the drawings, the result replaces the call's document, and a null result is
             // the only sign of failure.
             w.Doc() = Session().SaveSelectedComponentAsNrvDocSec(w.Doc(), w.FullFileName, selType,
                                                                  silent, dataSheet);
             w.call.Success = w.Doc() != nullptr;
           }));

  Register("REPLACESELECTEDCOMPONENT", Plain(selected, [](DocWork& w) {
             const FuncCall& c = w.call;
             const bool configSelect = c.Bool(1, false);
             const bool newest = c.Bool(2, false);
             const bool byCopy = c.Bool(3, false);
             const bool newVersion = c.Bool(4, false);
             // Not given stays empty, so that the replacement asks or takes its own default.
             const Variant allInstances =
                 c.Has(5) && !c.Text(5).empty() ? Variant(c.Bool(5, false)) : Variant();
             const Variant reAttach =
                 c.Has(6) && !c.Text(6).empty() ? Variant(c.Bool(6, false)) : Variant();
             const Long templateTypes = c.Int32(7, 0, kIfNumeric);
             // The return is not taken over, so Success only says that the document was found,
             // unless the call throws.
             Session().ReplaceSelectedComponent(w.Doc(), w.FullFileName, configSelect, newest,
                                                byCopy, newVersion, allInstances, reAttach,
                                                templateTypes);
           }));
  DocRow compNames = WithOptionsAndConfig(
      {.GetOnlyOpenDoc = true, .UpDateComps = true, .SelectConfig = true},
      [](DocWork& w) { w.call.Success = Session().UpdateComponentNames(w.Doc()); });
  Register("UPDATECOMPNAMES", compNames);
  Register("UPDATESELECTEDCOMPONENT", Plain(selected, [](DocWork& w) {
             const FuncCall& c = w.call;
             const Long selType = c.Int32(1, 0);
             const bool names = c.Bool(2, false);
             const bool props = c.Bool(3, false);
             const bool allOpen = c.Bool(4, false);
             w.call.Success = Session().UpDateSelectedComponent(w.Doc(), w.FullFileName, selType,
                                                                names, props, allOpen);
           }));
}

// ---------------------------------------------------------------- structure, BOM, configurations

// One line per structure import in Norvane's work path, in the list of the successful or of the
// failed imports; a list that cannot be written loses the line, not the import.
void AppendStructureListLine(const DocWork& w, bool traverseDown) {
  ResumeNext([&] {
    // The list is chosen by Success, so the export must have set its final result before this
    // runs. A failed export is listed too, in the other file.
    const std::string file =
        Existing(gNRV4CAD3D).WorkPath() +
        (w.call.Success ? "DocStructureToNorvane.txt" : "DocStructureFailedToNorvane.txt");
    // Built by count and character because a plain "\0" literal would convert to an empty string
    // and the fields would run together. A line reads: date, space, time, NUL, FullFileName="x",
    // NUL, TraverseDown=True.
    const std::string separator(1, '\0');
    const Variant now = Variant::Date(platform::automation::NowOleDate());
    const std::string line = platform::automation::Format(now, "dd.mm.yyyy") + " " +
                             GetTime(true, true) + separator + "FullFileName=\"" + w.FullFileName +
                             "\"" + separator + "TraverseDown=" + (traverseDown ? "True" : "False");
    const std::int16_t fileNo = platform::win::FreeFile();
    platform::win::Open(file, platform::win::OpenMode::Append, fileNo);
    const auto close = [fileNo] { platform::win::Close(fileNo); };
    try {
      platform::win::PrintLine(fileNo, line);
    } catch (...) {
      // An error while closing is swallowed here so that the write error is the one passed on. On
      // the normal way out the file is closed directly, and an error there ends in the outer
      // ResumeNext.
      ResumeNext(close);
      throw;
    }
    close();
  });
}

// Stored configuration changes go to Norvane only for a document it knows and for which it wants
// them ("AutomaticConfigUpDate").
bool WantsStoredConfigChanges(DocWork& w) {
  // Without a file name there is nothing to look up, so the call goes on with the settings as they
  // are, including GetOnlyOpenDoc off.
  if (w.FullFileName.empty()) return true;
  Variant key;
  Variant configKey;
  bool libraryPart = false;
  ObjectRef document;
  bool wasOpen = false;
  std::string defBasedName;
  // Fills key, which the configuration query below needs, so the lookup has to come first. An
  // unknown file ends the call before any document is searched for or opened.
  if (!Existing(ThisApp).EDM_IsKnown(Variant(w.FullFileName), key, Variant::Missing(), configKey,
                                     libraryPart, document, wasOpen, defBasedName)) {
    return false;
  }
  const Variant automatic =
      Existing(gNRV4CAD3D)
          .ConfigValue("AutomaticConfigUpDate", 1, "", platform::automation::CStr(key), false);
  if (!platform::automation::CBool(automatic)) return false;
  // Holds because admit runs after the row's settings were copied into the working values and
  // before the document step reads them.
  w.GetOnlyOpenDoc = true;
  return true;
}

// A record key or setting the document step could not read from Norvane leaves the export
// without it, which the export itself does not see: the structure was not transferred.
void ExportStructure(DocWork& w, bool traverseDown) {
  // The export runs first, and the check for failed requests follows only when it reports success.
  // FailedRequests has been watching since the call's working values were made, so an export
  // returning true still counts as failed if a request went wrong during the document step.
  w.call.Success = Session().DocStructureToNorvane(w.Doc(), w.FullFileName, traverseDown) &&
                   !w.FailedRequests.Any();
}

void InstallStructureRows() {
  Register("DOCSTRUCTURETONORVANE",
           ClosingAfter(Plain({}, [](DocWork& w) { ExportStructure(w, w.call.Bool(1, false)); })));
  // The direction is element 3 here but element 1 in the row above, because this row gives 1 and 2
  // to the options and the configuration. The list line comes last since it depends on the
  // export's result.
  DocRow import = ClosingAfter(WithOptionsAndConfig({.ForceNoUpDates = true}, [](DocWork& w) {
    const bool traverseDown = w.call.Bool(3, false);
    ExportStructure(w, traverseDown);
    AppendStructureListLine(w, traverseDown);
  }));
  Register("ORXDIMPORTDOCSTRUCTURE", import);

  // Both names run the same transfer and differ in the document step: BOMTONORVANE sets
  // GetOnlyOpenDoc, while ORXDBOM leaves it off and asks for infos and components to be updated
  // first.
  const auto bom = [](DocWork& w) { w.call.Success = Session().BOMtoNORVANE(w.Doc()); };
  Register("BOMTONORVANE", WithOptionsAndConfig({.GetOnlyOpenDoc = true}, bom));
  Register("ORXDBOM", WithOptionsAndConfig({.UpDateInfos = true, .UpDateComps = true}, bom));

  Register("DOCCONFIGSALLNEWTONORVANE", Plain({}, [](DocWork& w) {
             const std::string saveAsSet = w.call.Text(1);
             w.call.Success = Session().DocConfigsAllNewToNorvane(w.Doc(), saveAsSet);
           }));
  DocRow stored = ClosingAfter(WithOptionsAndConfig({}, [](DocWork& w) {
    w.call.Success = Session().DocConfigsStoredChangesToNORVANE(w.Doc());
  }));
  // Runs before the elements are read and the document is sought, so a refused call costs no
  // opening.
  stored.admit = WantsStoredConfigChanges;
  Register("DOCCONFIGSSTOREDCHANGESTONORVANE", stored);
  Register("DOCCONFIGSTORESINGLECHANGE", Plain({}, [](DocWork& w) {
             const std::string oldName = w.call.Text(1), newName = w.call.Text(2),
                               parent = w.call.Text(3);
             w.call.Success =
                 Session().DocConfigStoreSingleChange(oldName, newName, parent, w.Doc());
           }));
  Register("DOCCONFIGSINGLECHANGETONORVANE", Plain({}, [](DocWork& w) {
             const std::string oldName = w.call.Text(1), newName = w.call.Text(2),
                               parent = w.call.Text(3), docKey = w.call.Text(4);
             // The session answers with a text, not a Boolean; an empty one means that the change
             // was not transferred.
             w.call.Success =
                 !Session()
                      .DocConfigSingleChangeToNORVANE(oldName, newName, parent, w.Doc(), docKey)
                      .empty();
           }));
}

// ---------------------------------------------------------------- saving, publishing

void SaveAsToNorvane(DocWork& w) {
  const FuncCall& c = w.call;
  const Long selType = c.Int32(1, 0);
  bool copyKnown = false;
  bool replaceRefs = false;
  // When element 2 is given, the two flags are opposites: True gives copyKnown true and
  // replaceRefs false, False gives the reverse. When it is missing, both stay false, which is why
  // its presence is tested and not only its value.
  if (c.Has(2)) {
    copyKnown = c.Bool(2, false);
    replaceRefs = !copyKnown;
  }
  const bool anyDocs = c.Bool(3, false);
  const bool knownOnly = c.Bool(4, false);
  const bool suppressOk = c.Bool(5, false);
  // The value derived from element 2 is only the fallback. With element 2 False, replaceRefs is
  // true here, but a False in element 6 turns it off again, so this line must come after the
  // derivation.
  replaceRefs = c.Bool(6, replaceRefs);
  const bool extRefd = c.Bool(7, false);
  // Empty, an empty text or 0 leave the direction open.
  Variant traverseDown;
  // The numeric test stands before the conversion so that a word such as True is not read as a
  // number. A 0 leaves the Variant empty, not False, while a 1 goes on to be read as a Boolean.
  if (c.Has(8) && !c.Text(8).empty() && !(ElementIsNumeric(c, 8) && c.Double(8, 0) == 0)) {
    traverseDown = Variant(c.Bool(8, false));
  }
  const Long stopLevel = c.Int32(9, 0, kIfNumeric);
  w.call.Success =
      Session().SaveAsToNorvane(w.Doc(), w.FullFileName, selType, copyKnown, anyDocs, knownOnly,
                                suppressOk, replaceRefs, extRefd, traverseDown, stopLevel);
}

void SaveAsAny(DocWork& w) {
  const FuncCall& c = w.call;
  const std::string target = c.Text(3);
  const Long version = c.Int32(4, 0, kIfNumeric);
  const Long options = c.Int32(5, 1, kIfNumeric);
  const std::string sheet = c.Text(6);
  w.call.Success = Session().SaveAsAny(w.Doc(), w.FullFileName, target, version, options, sheet);
}

void InstallSaveRows() {
  Register("SAVEASTONORVANE", ClosingAfter(Plain({.GetNewDoc = true}, SaveAsToNorvane)));
  const DocOpenSettings printing{.Visible = true, .UpDateInfos = true, .SelectConfig = true};
  // Both names share operation and settings; the name itself is not passed on, so the caller's
  // target, version, options and sheet alone tell them apart.
  Register("SAVEASTIFF", ClosingAfter(WithOptionsAndConfig(printing, SaveAsAny)));
  Register("SAVEASANY", ClosingAfter(WithOptionsAndConfig(printing, SaveAsAny)));

  const DocOpenSettings publishing{.Visible = true, .UpDateInfos = true};
  Register("PUBLISHKVX", ClosingAfter(WithOptionsAndConfig(publishing, [](DocWork& w) {
             const std::string target = w.call.Text(3);
             const Long startDelay = w.call.Int32(4, 0);
             const Long fillDelay = w.call.Int32(5, 0);
             const Long closeDelay = w.call.Int32(6, 0);
             w.call.Success =
                 Session().PublishKVX(w.Doc(), w.FullFileName, w.Options, w.Config, target,
                                      startDelay, fillDelay, closeDelay, w.WasOpenBefore);
             // The dialog sender closes the document after the publication; closing it now
             // would take it away before the dialog opens.
             const Long type = w.Doc() ? platform::automation::CLng(
                                             platform::automation::CallMethod(w.Doc(), "GetType"))
                                       : 0;
             // Both delays must be positive and the type 1 or 2. With startDelay 5 and fillDelay 0
             // the flag stays false, and the shared sequence closes what it opened. Without a
             // document the type is 0, which also leaves the flag false.
             w.ClosingLeftToSender = startDelay > 0 && fillDelay > 0 && (type == 1 || type == 2);
           })));
  DocOpenSettings automatic = publishing;
  // The shared sequence treats bit 2 as opening read-only. This row reads no options element, so a
  // caller cannot change it; on a job server the document step adds the silent bit, giving 3.
  automatic.Options = 2;
  Register("ORXDPUBLISHKVX", ClosingAfter(Plain(automatic, [](DocWork& w) {
             // The publication's write-backs stay with it: the row closes what it opened.
             ObjectRef doc = w.Doc();
             std::string name = w.FullFileName;
             bool wasOpen = w.WasOpenBefore;
             w.call.Success = Seam(TheDocOperations().SW_AutoPublishKVX, "SW_AutoPublishKVX")(
                 doc, name, wasOpen);
           })));

  const DocOpenSettings kvxLocal{
      .GetOnlyOpenDoc = true, .ForceNoUpDates = true, .ForceLocalExecute = true};
  Register("STARTPUBLISHKVXDIALOG", WithOptionsAndConfig(kvxLocal, [](DocWork& w) {
             const Long startDelay = w.call.Int32(3, 0);
             const Long closeRetard = w.call.Int32(4, 0);
             // When element 5 is missing, the document is to be closed only if this call opened
             // it. A number counts as true unless it is 0, other text is read as a Boolean. The
             // row has no closing step of its own, so this flag carries the decision.
             const bool mustClose = NumberOrBool(w.call, 5, !w.WasOpenBefore);
             w.call.Success = Session().StartPublishKVXDialog(
                 w.Doc(), w.FullFileName, w.Options, w.Config, startDelay, closeRetard, mustClose);
           }));
  Register("PUBLISHKVXNODIALOG", WithOptionsAndConfig(kvxLocal, [](DocWork& w) {
             const std::string target = w.call.Text(3);
             w.call.Success =
                 Session().PublishKVXNoDialog(w.Doc(), w.FullFileName, w.Options, w.Config, target);
           }));
  Register("PRINTOUTKVX", WithOptionsAndConfig(kvxLocal, [](DocWork& w) {
             const std::string target = w.call.Text(3);
             w.call.Success =
                 Session().PrintOutKVX(w.Doc(), w.FullFileName, w.Options, w.Config, target);
           }));

  Register("SAVEDOC", Plain({.GetOnlyOpenDoc = true, .ForceNoUpDates = true}, [](DocWork& w) {
             Long options = w.call.Int32(1, 0, kIfNumeric);
             // The silent bit joins the caller's options only when element 1 is given: 4 becomes 5
             // on a job server, while a call without the element passes 0.
             if (w.call.Has(1) && (IsJobServer() || w.Silent)) options |= kSilentSave;
             Long saveError = 0;
             Long saveWarning = 0;
             // Both output values are required by the call but go no further; the caller learns
             // only whether the save succeeded.
             w.call.Success = Session().SaveDoc(w.Doc(), options, saveError, saveWarning);
           }));
}

// ---------------------------------------------------------------- properties, templates, macros

void UpdateProps(DocWork& w) {
  // Sets Updated and leaves Success alone. For UPDATEPROPS and UPDATEDOCINFOS the result therefore
  // means that the document was found; ORXDUPDATEPROPS uses Updated to decide about saving.
  w.Updated = Session().UpDateDocInfos(w.Doc(), w.FullFileName, w.Config, Variant::Missing(), false,
                                       w.WasOpenBefore, false, true, 0, false);
}

void InstallPropertyRows() {
  const DocOpenSettings openOnly{.GetOnlyOpenDoc = true, .ForceNoUpDates = true};
  DocRow update = ClosingAfter(WithOptionsAndConfig(openOnly, UpdateProps));
  update.readOnly = ReadOnlyRule::Note;
  Register("UPDATEPROPS", update);
  Register("UPDATEDOCINFOS", update);
  // Replaces all settings at once, so GetOnlyOpenDoc falls back to false. The options and
  // configuration elements and the closing step are kept from the row above.
  update.settings = {.ForceNoUpDates = true, .SelectConfig = true};
  // The bit has to be cleared before the document is opened, and the closing step saves only when
  // that worked. The old attributes come back after the save, or when the call ends early.
  update.readOnly = ReadOnlyRule::Clear;
  update.operation = [](DocWork& w) {
    const bool forceSave = w.call.Bool(3, false);
    UpdateProps(w);
    // A value Norvane could not answer went into the document as an empty one, or was never
    // asked for: the document is not saved with it, and the function fails.
    if (w.FailedRequests.Any()) {
      // Returning here leaves SaveAfter false, so the closing step only restores the attributes
      // and closes or hides the document.
      w.call.Success = false;
      return;
    }
    // With forceSave the document is saved even if no property changed. The outcome of that save
    // then replaces Success.
    w.SaveAfter = w.Updated || forceSave;
  };
  Register("ORXDUPDATEPROPS", update);

  DocRow exportInfos = ClosingAfter(WithOptions(openOnly, [](DocWork& w) {
    const Long actionType = w.call.Int32(3, 0);
    const Long objectType = w.call.Int32(4, -1);
    const Long targetType = w.call.Int32(5, -1);
    w.call.Success = Session().ExportDocInfosToNORVANE(
        w.Doc(), w.FullFileName, w.Config, actionType, objectType, targetType, Variant::Missing(),
        w.WasOpenBefore, w.WasVisibleBefore, w.Silent);
  }));
  // WithOptions leaves element 2 unread, so the configuration is switched on here; the operation
  // passes it on as w.Config, and its own elements start at 3.
  exportInfos.config = ConfigElement::KeepsSelect;
  Register("EXPORTDOCINFOSTONORVANE", exportInfos);

  DocRow reload = ClosingAfter(WithOptions({.Visible = true}, [](DocWork& w) {
    std::string customTemplate = w.call.Text(2);
    const auto untrimmed = [&w](int index) { return Variant(w.call.Text(index, "", false)); };
    // A missing element becomes -1, as for the three values below. One that is given always goes
    // through the conversion, even if its text is empty.
    Long templateType = w.call.Has(3) ? platform::automation::CLng(untrimmed(3)) : -1;
    Long paperSize = w.call.Has(4) ? platform::automation::CLng(untrimmed(4)) : -1;
    double width = w.call.Has(5) ? platform::automation::CDbl(untrimmed(5)) : -1.0;
    double height = w.call.Has(6) ? platform::automation::CDbl(untrimmed(6)) : -1.0;
    std::string fullFileName = w.FullFileName;
    w.call.Success = Seam(TheDocOperations().SW_ReloadDrawingTemplate, "SW_ReloadDrawingTemplate")(
        w.Doc(), fullFileName, customTemplate, templateType, paperSize, width, height, w.Silent);
    // Set without looking at the result, because the closing step saves only when Success is true
    // as well.
    w.SaveAfter = true;
  }));
  // The operation hands Silent to the reload. With options 3 it is true, with 2 it is false; the
  // value is taken only when element 1 is given.
  reload.silentFromOptions = true;
  // With options 2 or 4 a read-only file keeps its bit and counts as not writable. The save in the
  // closing step is then skipped and the call reports failure.
  reload.readOnly = ReadOnlyRule::ClearUnlessReadOnlyOpen;
  Register("RELOADDRAWINGTEMPLATE", reload);

  Register("RUNMACROONOPENDOC",
           ClosingAfter(WithOptionsAndConfig({.Visible = true}, [](DocWork& w) {
             const std::string macro = w.call.Text(3), module = w.call.Text(4),
                               procedure = w.call.Text(5);
             // The macro call receives no document. A document opened by the shared sequence is
             // opened with Activate set, whereas one passed in by the caller is not activated by
             // it.
             w.call.Success = Session().RunMacro(macro, module, procedure);
           })));
}

// ---------------------------------------------------------------- events and notices

void InstallEventRows() {
  const DocOpenSettings openOnly{.GetOnlyOpenDoc = true, .ForceNoUpDates = true};
  Register("ONFILESAVE", ClosingAfter(WithOptions(openOnly, [](DocWork& w) {
             Long docType = w.call.Int32(2, 0, kIfNumeric);
             ObjectRef document;
             // The session's answer goes into FuncReturn, separate from Success, which keeps
             // saying whether the document was found. POSTFILESAVE follows the same rule.
             w.call.FuncReturn = Session().OnFileSave(w.FullFileName, document, w.Doc(), docType);
           })));
  Register("POSTFILESAVE", ClosingAfter(WithOptions(openOnly, [](DocWork& w) {
             Long docType = w.call.Int32(2, 0, kIfNumeric);
             Long saveType = w.call.Int32(3, 0, kIfNumeric);
             bool stored = w.call.Bool(4, false, kIfNumeric);
             ObjectRef document;
             w.call.FuncReturn = Session().PostFileSave(saveType, w.FullFileName, document, w.Doc(),
                                                        docType, stored);
           })));

  using Notice = bool (clsApp::*)(ObjectRef&, std::string&, const std::string&, const std::string&,
                                  bool, const std::string&);
  // The three notices share one signature, so one builder serves them all. They take the document
  // and file name by reference and work directly on the call's values, not on copies.
  const auto noticeRow = [&openOnly](Notice notice) {
    return Plain(openOnly, [notice](DocWork& w) {
      const std::string docKey = w.call.Text(3);
      const bool libraryPart = w.call.Bool(4, false);
      const std::string defBasedName = w.call.Text(5);
      w.call.Success = (Existing(ThisApp).*notice)(w.Doc(), w.FullFileName, w.Config, docKey,
                                                   libraryPart, defBasedName);
    });
  };
  Register("EDMONAPPSAVEFILE", noticeRow(&clsApp::EDM_OnAppSaveFile));
  Register("EDMONAPPCLOSEFILE", noticeRow(&clsApp::EDM_OnAppCloseFile));
  Register("EDMONREGISTERLIBRARYPART", noticeRow(&clsApp::EDM_OnRegisterLibraryPart));
}

}  // namespace

void InstallDocFuncRows() {
  // The only row without an operation. The shared sequence then calls OpenDoc even when the caller
  // passed a document, and ends right after it, so a closing step would never be reached and the
  // document stays open for the caller.
  DocRow openDoc;
  openDoc.settings = {
      .Visible = true, .UpDateInfos = true, .UpDateComps = true, .SelectConfig = true};
  openDoc.optionsElement = true;
  openDoc.config = ConfigElement::ClearsSelect;
  // Element 3 is free for this check because there is no operation to read it. A number other than
  // 0 or a true Boolean turns it on; if the element is missing, it stays off.
  openDoc.checkOpenElement = true;
  Register("OPENDOC", openDoc);
  InstallPrintRows();
  InstallComponentRows();
  InstallStructureRows();
  InstallSaveRows();
  InstallPropertyRows();
  InstallEventRows();
}

}  // namespace nrvsw
