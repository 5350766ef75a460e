// The table's rows that create documents and drawings, load, close and update
// files.
#include "app/clsApp.h"
#include "foundation/Existing.h"
#include "foundation/SharedNames.h"
#include "foundation/mdlCommonHelperFuncs_files.h"
#include "nrv/INRV4CAD3D.h"
#include "nrv/NrvLayerSeams.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Strings.h"
#include "app/clsISldWorks4EDM.h"
#include "session/mdlswFileFuncs.h"
#include "session/mdlswFuncCalls_filerows.h"
#include "session/mdlswFuncCalls_rows.h"
#include "session/mdlswSession.h"

namespace nrvsw::detail {

namespace {

constexpr Long kDrawing = 3;
// The CAD system's custom sheet format.
constexpr Long kCustomSheetFormat = 12;
// The same bit is set in both the open options and the save options of UPDATEDOCUMENT.
constexpr Long kSilent = 1;
// From this revision on the CAD system loads a foreign file into a document.
constexpr double kLoadFile4Revision = 14.1;

clsISldWorks4EDM& Session() { return Existing(gSldWorks4EDM); }

// What the template element of NEWDOC makes of a new document.
struct NewDocTemplate {
  // The zeros and empty strings are what NEWDOC passes on when the template element decides
  // nothing. At most one of DocTemplate and CustomDwgTemplate gets filled.
  Long DocType = 0;
  std::string DocTemplate;
  Long DwgTemplateType = 0;
  std::string CustomDwgTemplate;
};

// False when a recognised template has an extension that ends neither in
// "dot" nor in "drt" (compared exactly): then nothing is created.
bool TemplateOfNewDoc(const std::string& Template, NewDocTemplate& made) {
  // An empty template is no error: the defaults stand and the document is still requested.
  if (Template.empty()) return true;
  const Long templateType = GetDocTypeByTemplate(Template);
  if (templateType != 0) {
    // Only the last three characters count, so "prtdot" is taken as "dot" and "slddrt" as "drt".
    const std::string ending = platform::automation::Right(GetFileExtension(Template), 3);
    if (ending == "dot") {
      made.DocType = templateType;
      made.DocTemplate = Template;
    } else if (ending == "drt") {
      // A sheet format is not a document template: the type is forced to drawing, the file goes
      // into CustomDwgTemplate, and DocTemplate stays empty.
      made.DocType = kDrawing;
      made.DwgTemplateType = kCustomSheetFormat;
      made.CustomDwgTemplate = Template;
    } else {
      return false;
    }
  } else if (Existing(ThisApp).IsNumeric(platform::automation::Variant(Template))) {
    // A bare number names the document type itself: "3" gives DocType 3, a drawing, without a
    // template.
    made.DocType = platform::automation::CLng(platform::automation::Variant(Template));
  } else {
    // Neither recognised nor numeric: the text is handed on as a template with type 0, and NewDoc2
    // has to decide what to do with it.
    made.DocTemplate = Template;
  }
  return true;
}

// A refused template returns before the call's document is touched, so the name answers failure
// and the document stays. Otherwise the slot takes whatever NewDoc2 returns, including nothing.
void NewDocRow(FuncCall& call) {
  const std::string fullFileName = call.Text(0);
  NewDocTemplate made;
  if (!TemplateOfNewDoc(call.Text(1), made)) return;
  call.Document() = Session().NewDoc2(fullFileName, made.DocType, false, made.DocTemplate,
                                      made.DwgTemplateType, made.CustomDwgTemplate, 0, 0, 0);
  call.Success = call.Document() != nullptr;
}

void SelectSheetFormatRow(FuncCall& call) {
  std::string file = call.Text(0);
  Long type = call.Int32(1, 0);
  Long paperSize = call.Int32(2, 0);
  double width = call.Double(3, 0);
  double height = call.Double(4, 0);
  call.Success = Session().SelectSheetFormat(file, type, paperSize, width, height);
}

// NEWDRAWINGFROMMODEL and OPENDRAWINGFROMMODEL: the member with the caller's
// document as model; the drawing takes the document's place.
template <typename Member>
FuncRow DrawingFromModelRow(Member member) {
  // The returned row outlives this function, so the member pointer is captured by value. One body
  // serves both names because the two members take the same arguments.
  return [member](FuncCall& call) {
    const std::string modelName = call.Text(0);
    const std::string modelConfig = call.Text(1);
    const std::string modelKey = call.Text(2);
    const bool isLibraryPart = call.Bool(3, false);
    const bool silent = call.Bool(4, false);
    // A copy, not a reference: it keeps hold of the model while the call's document slot is
    // overwritten with the drawing. If no drawing comes back, the slot ends up empty.
    const auto model = call.Document();
    call.Document() =
        (Session().*member)(model, modelName, modelConfig, modelKey, isLibraryPart, silent);
    call.Success = call.Document() != nullptr;
  };
}

void SaveAsNrvDocSecRow(FuncCall& call) {
  const std::string mainName = call.Text(0);
  const std::string mainConfig = call.Text(1);
  const std::string mainKey = call.Text(2);
  const bool isLibraryPart = call.Bool(3, false);
  const bool createDataSheet = call.Bool(4, false);
  // Gives no result to test, so success here means only that the call returned without raising an
  // error.
  Session().SaveAsNrvDocSec(call.Document(), mainName, mainConfig, mainKey, isLibraryPart,
                            createDataSheet);
  call.Success = true;
}

// Whether Norvane renames the browser entries of a file of this kind itself.
bool BrowserNamesUpdatedFor(const std::string& FullFileName) {
  // Works in two steps: the extension gives Norvane's file type, then Norvane is asked about that
  // type. Only the answer 1 counts as yes.
  const std::string nrvType =
      Seam(TheNrvRecordFuncs().NrvGetFileTypeByExtension, "NrvGetFileTypeByExtension")(
          GetFileExtension(FullFileName), false, false, false);
  return Existing(gNRV4CAD3D).AutomaticBrowserNameUpdate(nrvType, "", -1, "") == 1;
}

void UpdateDocumentRow(FuncCall& call) {
  const std::string fullFileName = call.Text(0);
  // The default for the seventh argument is settled first: true without a file name, otherwise
  // Norvane's answer for that kind of file.
  bool updateComponentNames = true;
  if (call.Has(0)) updateComponentNames = BrowserNamesUpdatedFor(fullFileName);
  Long openOptions = call.Int32(1, 0, ArgWhen::IfNumeric);
  Long saveOptions = call.Int32(2, 0, ArgWhen::IfNumeric);
  const bool referencedFiles = call.Bool(3, true);
  const bool customInfos = call.Bool(4, true);
  const bool configInfos = call.Bool(5, true);
  // An explicit argument wins over the default. If Norvane answers 0 for the file, a missing
  // argument gives false, while an explicit true still gives true.
  updateComponentNames = call.Bool(6, updateComponentNames);
  const bool activeConfigOnly = call.Bool(7, false);
  const bool inAllOpenDocs = call.Bool(8, false);
  const bool openWriteableOnly = call.Bool(9, false);
  bool rebuild = call.Bool(10, false);
  const bool save = call.Bool(11, true);
  const bool forceVisibility = call.Bool(12, false);
  const std::string logFile = call.Text(13);
  // Must follow the reading of the arguments, because it overrides them. The silent bit is added
  // to the caller's options, so 2 becomes 3, and rebuild becomes true even if the caller passed
  // false.
  if (Existing(gNRV4CAD3D).IsJobserver()) {
    openOptions |= kSilent;
    saveOptions |= kSilent;
    rebuild = true;
  }
  call.Success =
      Session().UpdateDocument(fullFileName, openOptions, saveOptions, referencedFiles, customInfos,
                               configInfos, updateComponentNames, activeConfigOnly, inAllOpenDocs,
                               openWriteableOnly, rebuild, save, forceVisibility, logFile);
}

// The row's argument order differs from the member's: the configuration is the fifth argument here
// but the second of InsertDoc. Keep the two lists apart when adding an argument.
void InsertDocRow(FuncCall& call) {
  const std::string insertName = call.Text(0);
  const bool namedView = call.Bool(1, false);
  const bool selectConfig = call.Bool(2, false);
  const bool insertNew = call.Bool(3, false);
  const std::string configName = call.Text(4);
  const bool defaultInsertionPoint = call.Bool(5, false);
  call.Success = Session().InsertDoc(insertName, configName, nullptr, call.Document(), namedView,
                                     selectConfig, insertNew, defaultInsertionPoint);
}

void LoadFileRow(FuncCall& call) {
  const std::string fileName = call.Text(0);
  const std::string argString = call.Text(1);
  clsISldWorks4EDM& session = Session();
  // The two loaders answer differently. From 14.1 on LoadFile4 returns a document, which replaces
  // the call's document even when it is empty; at 14.0 LoadFile3 returns only success and the
  // call's document stays unchanged.
  if (SW_RevisionOf(session.RevisionNumber()) >= kLoadFile4Revision) {
    call.Document() = session.LoadFile4(fileName, argString);
    call.Success = call.Document() != nullptr;
  } else {
    call.Success = session.LoadFile3(fileName, argString);
  }
}

// CLOSEDOC and QUITDOC: the members answer nothing, so the name reports failure.
template <typename Member>
FuncRow CloseRow(Member member) {
  return [member](FuncCall& call) {
    const std::string docName = call.Text(0);
    // Tests the global directly instead of going through Session(), so closing without a session
    // object simply does nothing. Success is not set on either path.
    if (gSldWorks4EDM) ((*gSldWorks4EDM).*member)(docName, call.Document());
  };
}

}  // namespace

// Fills the table with the document rows. The row functions are local to this file, so callers
// reach them only through the names registered here, which are written in upper case.
void InstallDocumentFileRows() {
  RegisterFuncRow("NEWDOC", NewDocRow);
  RegisterFuncRow("SELECTSHEETFORMAT", SelectSheetFormatRow);
  RegisterFuncRow("NEWDRAWINGFROMMODEL",
                  DrawingFromModelRow(&clsISldWorks4EDM::NewDrawingFromModel));
  RegisterFuncRow("OPENDRAWINGFROMMODEL",
                  DrawingFromModelRow(&clsISldWorks4EDM::OpenDrawingFromModel));
  // Passes the argument check and calls nothing: the name answers failure.
  RegisterFuncRow("NEWDRAWINGDATASHEETFROMMODEL", [](FuncCall&) {});
  RegisterFuncRow("SAVEASNRVDOCSEC", SaveAsNrvDocSecRow);
  RegisterFuncRow("UPDATEDOCUMENT", UpdateDocumentRow);
  RegisterFuncRow("INSERTDOC", InsertDocRow);
  RegisterFuncRow("LOADFILE", LoadFileRow);
  RegisterFuncRow("CLOSEDOC", CloseRow(&clsISldWorks4EDM::CloseDoc));
  RegisterFuncRow("QUITDOC", CloseRow(&clsISldWorks4EDM::QuitDoc));
}

}  // namespace nrvsw::detail
