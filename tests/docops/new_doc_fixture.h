#pragma once
// The new documents against SolidWorks' stand-in: templates of the three types and a sheet format
// in C:\Vorlagen (SolidWorks' template folder and default templates), drawing templates whose
// sheet has each kind of sheet format, Norvane's new-record dialog and record keys as recording
// doubles, and one call's arguments in a struct whose values the call writes back.
#include <string>
#include <vector>

#include "dialogs/frmSwDocTemplates.h"
#include "dialogs/frmSwSheetFormat.h"
#include "dialogs/mdlDialogs.h"
#include "docops/open_fixture.h"
#include "nrv/NrvLayerSeams.h"
#include "platform/ui/FormUser.h"
#include "platform/win/Disk.h"
#include "support/named_args_double.h"
#include "support/record_call_args.h"

namespace nrvtest {

struct NewDocArgs {
  std::string FullFileName;
  std::int32_t DocType = 0;
  bool SelectTemplate = false;
  std::int32_t DocTemplateTypes = 0;
  std::string DocTemplate;
  std::int32_t DwgTemplateType = 0;
  std::string CustomDwgTemplate;
  std::int32_t DwgPaperSize = 0;
  double DwgPaperWidth = 0;
  double DwgPaperHeight = 0;
  bool RapidDraft = false;
};

// The world: the session's documents (world::CadDocumentsWorld), SW_OpenDoc's calls, and the new
// documents' templates and doubles below.
class NewDocTest : public ::testing::Test,
                   protected world::CadDocumentsWorld,
                   protected OpenDocCalls {
 protected:
  static constexpr const char* kTemplates = "C:\\Vorlagen";
  static constexpr const char* kPartTemplate = "C:\\Vorlagen\\Teil.prtdot";
  static constexpr const char* kAssemblyTemplate = "C:\\Vorlagen\\Baugruppe.asmdot";
  static constexpr const char* kDrawingTemplate = "C:\\Vorlagen\\Zeichnung.drwdot";  // A3
  static constexpr const char* kSheetFormat = "C:\\Vorlagen\\Firma.slddrt";          // A2
  static constexpr const char* kPart = "C:\\Work\\Welle.sldprt";

  NewDocTest() : OpenDocCalls(static_cast<world::CadDocumentsWorld&>(*this)) {
    nrvsw::InstallNewDocuments();
    nrvsw::gSldWorks4EDM->SetCurrentSaveAsFile("");
    workspace_.MakeFolders(kTemplates);
    WriteTemplate(kPartTemplate, DocType::Part);
    WriteTemplate(kAssemblyTemplate, DocType::Assembly);
    WriteDrawingTemplate(kDrawingTemplate, 8, "");
    Document format = Model(DocType::Drawing);
    format.sheets.push_back(SheetOf(12, 9, ""));
    Write(kSheetFormat, format);
    app->SetUserPreferenceStringValue(6, kTemplates);
    app->SetUserPreferenceStringValue(8, kPartTemplate);
    app->SetUserPreferenceStringValue(9, kAssemblyTemplate);
    app->SetUserPreferenceStringValue(10, kDrawingTemplate);

    auto& records = nrvsw::TheNrvRecordFuncs();
    records.NrvNewDocument = NamedArgsDouble<NewDocumentArgs>([this](NewDocumentArgs& a) {
      newRecords.push_back(std::to_string(a.DlgStyle) + "|" + a.OrigFileName + "|" + a.FileTypes +
                           "|" + a.DefaultFileType + "|" + a.ShortDescription);
      a.ORXKEY = newRecordKey;
      return newRecordFile;
    });
    records.NrvGetORXKEY = [](std::string& name, bool) { return "K:" + name; };
  }
  ~NewDocTest() override {
    nrvsw::UnloadDialog("frmSwDocTemplates");
    nrvsw::UnloadDialog("frmSwSheetFormat");
  }

  void WriteTemplate(const std::string& path, DocType type) { Write(path, Model(type)); }
  static platform::sldworks::model::Sheet SheetOf(int templateType, int paperSize,
                                                  const std::string& format) {
    platform::sldworks::model::Sheet sheet;
    sheet.name = "Blatt1";
    sheet.templateType = templateType;
    sheet.paperSize = paperSize;
    sheet.templateName = format;
    sheet.scaleNumerator = 1;
    sheet.scaleDenominator = 2;
    return sheet;
  }
  // A drawing template whose one sheet has that sheet format.
  void WriteDrawingTemplate(const std::string& path, int templateType, const std::string& format) {
    Document drawing = Model(DocType::Drawing);
    drawing.sheets.push_back(SheetOf(templateType, templateType == 12 ? 9 : 8, format));
    drawing.activeSheet = "Blatt1";
    Write(path, drawing);
  }
  void AlwaysUseDefaultTemplates(bool on) { app->SetUserPreferenceToggle(111, on); }

  ObjectRef NewDoc(NewDocArgs& a) {
    return nrvsw::SW_NewDoc(a.FullFileName, a.DocType, a.SelectTemplate, a.DocTemplateTypes,
                            a.DocTemplate, a.DwgTemplateType, a.CustomDwgTemplate, a.DwgPaperSize,
                            a.DwgPaperWidth, a.DwgPaperHeight, a.RapidDraft);
  }
  ObjectRef NewDoc2(NewDocArgs& a) {
    return nrvsw::SW_NewDoc2(a.FullFileName, a.DocType, a.SelectTemplate, a.DocTemplate,
                             a.DwgTemplateType, a.CustomDwgTemplate, a.DwgPaperSize,
                             a.DwgPaperWidth, a.DwgPaperHeight);
  }
  // The names of the forms shown since the script started.
  static std::vector<std::string> FormsShown() {
    std::vector<std::string> names;
    for (const auto& form : platform::ui::ShownForms()) names.push_back(form.name);
    return names;
  }
  std::vector<std::string> JournalWith(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& entry : *journal)
      if (entry.rfind(prefix, 0) == 0) out.push_back(entry);
    return out;
  }
  // The value of one label of the last exit line of the procedure.
  std::string ExitOf(const std::string& proc, const std::string& label) const {
    const auto exits = Exits(proc);
    if (exits.empty()) return "<no exit line>";
    const std::string& line = exits.back();
    const auto pos = line.find("\r\n" + label + "=");
    if (pos == std::string::npos && line.rfind(label + "=", 0) != 0) return "<no " + label + ">";
    const auto start = (pos == std::string::npos ? 0 : pos + 2) + label.size() + 1;
    return line.substr(start, line.find("\r\n", start) - start);
  }

  std::vector<std::string> newRecords;
  std::string newRecordFile = "C:\\Neu\\Teil-7.sldprt";
  std::string newRecordKey = "N7";
};

}  // namespace nrvtest
