// New documents by SolidWorks' templates: the default templates of the user's preferences,
// sheet-format files, drawings without a template and SolidWorks' own template choice. All end in
// the one creation of a new document (SldWorksNewDocument.cpp).
#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"
#include "platform/automation/Unicode.h"
#include "platform/sldworks/Dependencies.h"
#include "platform/sldworks/ModelDoc2.h"
#include "platform/sldworks/PaperSizes.h"
#include "platform/sldworks/SldWorksApp.h"
#include "platform/ui/FileNameDialog.h"
#include "platform/win/Disk.h"

namespace platform::sldworks {

namespace md = model;
using automation::Args;
using automation::CDbl;
using automation::CLng;
using automation::CStr;
using automation::ObjectRef;
using automation::Params;
using automation::Variant;

namespace {

// swUserPreferenceStringValue_e of the default templates, by document type 1 to 3.
constexpr int kDefaultTemplatePreference[] = {0, 8, 9, 10};
// Serves both as the sheet's name and, through it, as the drawing's active sheet, so the two
// agree.
constexpr const char* kFirstSheetName = "Sheet1";

// Looks only at what follows the last dot, ignoring case: "A3.SLDDRT" counts as a sheet format,
// "A3" and "A3.drwdot" do not. NewDocument decides by this whether a name is a sheet format or a
// template.
bool IsSheetFormatFile(const std::string& fileName) {
  const auto dot = fileName.rfind('.');
  if (dot == std::string::npos) return false;
  const std::string_view ext = std::string_view(fileName).substr(dot + 1);
  return automation::EqualsNoCase(ext, "slddrt") || automation::EqualsNoCase(ext, "drt");
}

// The paper of a sheet: a standard size by its code, else the width and height given.
void SetPaper(md::Sheet& sheet, int paperSize, double width, double height) {
  // The code is kept even when it is no standard size. For a standard one the width and height
  // passed in are ignored, so callers may pass anything for them.
  sheet.paperSize = paperSize;
  const auto standard = StandardPaperSize(paperSize);
  sheet.width = standard ? (*standard)[0] : width;
  sheet.height = standard ? (*standard)[1] : height;
}

// Takes the sheet by value and gives it to the new drawing as its only one.
md::Document DrawingOf(md::Sheet sheet) {
  md::Document drawing;
  drawing.type = md::DocType::Drawing;
  // Must precede the move on the next line, which leaves the sheet's name unspecified.
  drawing.activeSheet = sheet.name;
  drawing.sheets.push_back(std::move(sheet));
  return drawing;
}

// Each filter pairs the text shown with its pattern, separated by a bar. A mode outside 1 to 3
// offers the three template kinds together.
const char* TemplateFilter(int mode) {
  switch (mode) {
    case 1: return "Part Templates (*.prtdot)|*.prtdot";
    case 2: return "Assembly Templates (*.asmdot)|*.asmdot";
    case 3: return "Drawing Templates (*.drwdot)|*.drwdot";
    default: return "Templates (*.prtdot;*.asmdot;*.drwdot)|*.prtdot;*.asmdot;*.drwdot";
  }
}

}  // namespace

std::shared_ptr<ModelDoc2> SldWorksApp::NewPart() {
  EnterApp("NewPart");
  // Index 1 selects preference 8; NewAssembly uses index 2 and so preference 9.
  return NewDocumentFromTemplate(GetUserPreferenceStringValue(kDefaultTemplatePreference[1]));
}

std::shared_ptr<ModelDoc2> SldWorksApp::NewAssembly() {
  EnterApp("NewAssembly");
  return NewDocumentFromTemplate(GetUserPreferenceStringValue(kDefaultTemplatePreference[2]));
}

// A template name goes through NewDocumentFromTemplate; a sheet-format file becomes a new drawing
// with one sheet laid out like the format's first.
std::shared_ptr<ModelDoc2> SldWorksApp::NewDocument(const std::string& templateName, int paperSize,
                                                    double width, double height) {
  EnterApp("NewDocument");
  if (!IsSheetFormatFile(templateName)) {
    auto doc = NewDocumentFromTemplate(templateName);
    // The paper arguments matter only here, for a drawing that came without sheets. A template's
    // own sheets stay as they are, parts and assemblies are left alone, and a null document is
    // returned unchanged.
    if (doc && doc->Model().type == md::DocType::Drawing && doc->Model().sheets.empty()) {
      md::Sheet sheet;
      sheet.name = kFirstSheetName;
      sheet.templateType = sheet_format::kNone;
      SetPaper(sheet, paperSize, width, height);
      // Read before the sheet is moved into the list.
      doc->Model().activeSheet = sheet.name;
      doc->Model().sheets.push_back(std::move(sheet));
    }
    return doc;
  }
  const auto format = ModelOf(*this, templateName);
  // Without a readable format there is no paper to take, so no document is made; NewDrawing2
  // instead falls back to the size it was given.
  if (!format || format->sheets.empty()) return nullptr;
  std::string full;
  {
    // The path is resolved under the application's party, and the block ends that scope before the
    // document is created.
    win::PartyScope party(Party());
    full = win::TheDisk().FullPath(templateName);
  }
  md::Sheet sheet;
  sheet.name = kFirstSheetName;
  sheet.templateType = sheet_format::kFromFile;
  sheet.templateName = full;
  // Code, width and height are copied as they stand in the format, without a lookup of standard
  // sizes, and the caller's paper arguments play no part.
  const md::Sheet& first = format->sheets.front();
  sheet.paperSize = first.paperSize;
  sheet.width = first.width;
  sheet.height = first.height;
  return AddNewDocument(DrawingOf(std::move(sheet)), full);
}

std::shared_ptr<ModelDoc2> SldWorksApp::NewDrawing2(int templateType,
                                                    const std::string& sheetFormat, int paperSize,
                                                    double width, double height) {
  EnterApp("NewDrawing2");
  md::Sheet sheet;
  sheet.name = kFirstSheetName;
  sheet.templateType = templateType;
  // The template type can itself be a standard paper code, and this is tried first. The zeros are
  // placeholders: SetPaper looks up the same code and takes its measures from there.
  if (StandardPaperSize(templateType)) {
    SetPaper(sheet, templateType, 0, 0);
  } else if (templateType == sheet_format::kFromFile) {
    // The sheet keeps the file's name even when it cannot be read; its paper is then the one given.
    sheet.templateName = sheetFormat;
    const auto format = ModelOf(*this, sheetFormat);
    if (format && !format->sheets.empty()) {
      const md::Sheet& first = format->sheets.front();
      // Through SetPaper, a standard code in the format overrides the width and height stored
      // beside it.
      SetPaper(sheet, first.paperSize, first.width, first.height);
    } else {
      SetPaper(sheet, paperSize, width, height);
    }
  } else {
    // Replaces the type set above, so an unknown value does not end up in the sheet.
    sheet.templateType = sheet_format::kNone;
    SetPaper(sheet, paperSize, width, height);
  }
  return AddNewDocument(DrawingOf(std::move(sheet)), "");
}

// Works out the answer for a dialog nobody attends to, then lets the dialog decide.
std::string SldWorksApp::GetDocumentTemplate(int mode, const std::string& templateName,
                                             int /*paperSize*/, double /*width*/,
                                             double /*height*/) {
  EnterApp("GetDocumentTemplate");
  std::string unattended;
  bool exists = false;
  // An empty name skips the disk query and counts as not existing.
  if (!templateName.empty()) {
    win::PartyScope party(Party());
    exists = win::TheDisk().Exists(templateName);
  }
  if (exists) {
    // An existing file wins over the user's default. If it is missing, mode 2 leads to preference
    // 9; the range check also keeps the index within the four-element array. With any other mode
    // the unattended answer stays empty.
    unattended = templateName;
  } else if (mode >= 1 && mode <= 3) {
    unattended = GetUserPreferenceStringValue(kDefaultTemplatePreference[mode]);
  }
  auto chosen = ui::ShowChooseFileNameDialog("New SolidWorks Document", templateName,
                                             TemplateFilter(mode), unattended);
  // A dialog closed without a choice yields an empty string, not an error.
  return chosen ? *chosen : std::string();
}

// Called by SldWorksApp::Members while it builds its table. The handlers only convert arguments by
// position and wrap the result; EnterApp is called in the methods themselves.
void AddNewDocumentMembers(automation::MemberList<SldWorksApp>& m) {
  using A = SldWorksApp;
  m.Method("NewPart", [](A& s, Args&) { return Variant(ObjectRef(s.NewPart())); })
      .Method("NewAssembly", [](A& s, Args&) { return Variant(ObjectRef(s.NewAssembly())); })
      .Method("NewDocument", Params{4, 0},
              [](A& s, Args& a) {
                return Variant(
                    ObjectRef(s.NewDocument(CStr(a[0]), CLng(a[1]), CDbl(a[2]), CDbl(a[3]))));
              })
      .Method("NewDrawing2", Params{5, 0},
              [](A& s, Args& a) {
                return Variant(ObjectRef(
                    s.NewDrawing2(CLng(a[0]), CStr(a[1]), CLng(a[2]), CDbl(a[3]), CDbl(a[4]))));
              })
      .Method("GetDocumentTemplate", Params{5, 0}, [](A& s, Args& a) {
        return Variant(
            s.GetDocumentTemplate(CLng(a[0]), CStr(a[1]), CLng(a[2]), CDbl(a[3]), CDbl(a[4])));
      });
}

}  // namespace platform::sldworks
