#pragma once
// Printing a document in the started application core: the machine's two printers ("Buero A4",
// the default, and "Plotter"), a running simulated SolidWorks with a drawing of three sheets (A4
// at 1:2, A3 at 1:5, a user-defined 0.5 m x 0.3 m sheet at 2:1) and a part, a session object that
// answers the revision and where PrintDocument runs, and Norvane's answers from the connection
// double. The text table stays empty, so messages show their numbered texts as "Text_<n>".
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/app_core2_fixture.h"
#include "platform/automation/Members.h"
#include "platform/automation/Unicode.h"
#include "platform/sldworks/ModelDoc2.h"
#include "platform/sldworks/SldWorks.h"
#include "platform/win/PrintSpooler.h"
#include "print/mdlswDocMainFuncs_print.h"
#include "print/print_fixture.h"

namespace nrvtest {

inline constexpr const char* kDrawingFile = "C:\\Work\\Frame.slddrw";
inline constexpr const char* kPartFile = "C:\\Work\\Bracket.sldprt";

inline constexpr const char* kDrawingJson = R"({
  "type": "drawing", "fileVersion": 4100, "activeSheet": "Blatt1",
  "sheets": [
    {"name": "Blatt1", "paperSize": 6, "scale": [1, 2], "width": 0.297, "height": 0.21, "views": []},
    {"name": "Blatt2", "paperSize": 8, "scale": [1, 5], "width": 0.42, "height": 0.297, "views": []},
    {"name": "Blatt3", "paperSize": 12, "scale": [2, 1], "width": 0.3, "height": 0.5, "views": []}
  ]
})";

inline constexpr const char* kPartJson = R"({
  "type": "part", "fileVersion": 4100, "activeConfiguration": "Default",
  "configurations": [{"name": "Default"}]
})";

class PrintSessionDouble : public AppSessionDouble {
 public:
  explicit PrintSessionDouble(Journal journal)
      : AppSessionDouble(journal), journal_(std::move(journal)) {}
  std::string revision = "17.0.0";
  std::string RevisionNumber() override { return revision; }
  bool RunMacro(const std::string& file, const std::string& module,
                const std::string& proc) override {
    journal_->push_back("RunMacro " + file + " " + module + " " + proc + " before job " +
                        std::to_string(platform::win::PrintJobs().size() + 1));
    return false;  // a macro that fails does not stop the printing
  }

 private:
  Journal journal_;
};

class PrintDocumentTest : public ::testing::Test, protected nrvtest::world::AppCoreWorld {
 protected:
  static constexpr const char* kLog = "C:\\Logs\\print.txt";

  PrintDocumentTest() {
    platform::win::Workspace machine = platform::win::CurrentWorkspace();
    machine.Settings().printers = platform::win::MachineSettings::FromIni(kPrintersIni).printers;
    machine.Settings().defaultPrinter = "Buero A4";
    platform::win::LoadWorkspace(machine);
    nrvsw::TheAppSeams().NewSldWorks4EDM = [this] {
      auto made = std::make_shared<PrintSessionDouble>(journal);
      made->addInSession = false;  // PrintDocument runs here unless a test says otherwise
      session = made.get();
      sessions.push_back(made);
      return made;
    };
    StartLibrary();
    nrvsw::ThisApp->SetEDM_MainVersion(5);
    nrvsw::ThisApp->SetLogMode(nrvsw::NrvLogProcEntry + nrvsw::NrvLogProcExit +
                               nrvsw::NrvLogHiddenMsg);
    workspace_.MakeFolders("C:\\Logs");
    OpenLog(kLog);

    workspace_.MakeFolders("C:\\Work");
    workspace_.WriteFile(kDrawingFile, kDrawingJson);
    workspace_.WriteFile(kPartFile, kPartJson);
    cad = platform::sldworks::SldWorks::Create();
    session->cadApp = cad;
    drawing = Open(kDrawingFile, 3);
    part = Open(kPartFile, 1);
  }
  ~PrintDocumentTest() override {
    drawing.reset();
    part.reset();
    if (cad) cad->ExitApp();
  }

  std::shared_ptr<platform::sldworks::ModelDoc2> Open(const std::string& path, int type) {
    int errors = 0, warnings = 0;
    return cad->OpenDoc6(path, type, 0, "", errors, warnings);
  }

  // The arguments of SW_PrintDocument with the defaults of the session member.
  struct Args {
    platform::automation::ObjectRef doc;
    std::string fullName;
    std::string printer;
    std::string toFile;
    std::int32_t fromPage = 1, toPage = 1, copies = 1;
    bool collate = false;
    std::int32_t pageSetup = 0, orientation = 0;
    bool scaleToFit = false;
    double scale = 0;
    std::int32_t source = 0;
    platform::automation::Variant paper = platform::automation::Variant::Missing();
    std::int32_t length = 0, width = 0;
    std::string leftHeader, centerHeader, rightHeader, leftFooter, centerFooter, rightFooter;
    bool fullHeader = false, fullFooter = false;
    std::int32_t resolution = 0;
    platform::automation::Variant ranges = platform::automation::Variant::Missing();
  };
  Args For(const std::shared_ptr<platform::sldworks::ModelDoc2>& doc) {
    Args a;
    a.doc = doc;
    a.fullName = doc->GetPathName();
    return a;
  }
  static bool Print(Args& a) {
    return nrvsw::SW_PrintDocument(
        a.doc, a.fullName, a.printer, a.toFile, a.fromPage, a.toPage, a.copies, a.collate,
        a.pageSetup, a.orientation, a.scaleToFit, a.scale, a.source, a.paper, a.length, a.width,
        a.leftHeader, a.centerHeader, a.rightHeader, a.leftFooter, a.centerFooter, a.rightFooter,
        a.fullHeader, a.fullFooter, a.resolution, a.ranges);
  }

  // Norvane knows the document and answers this printer set mode for it.
  void SetPrinterSetMode(const std::string& file, std::int32_t mode) {
    Connection().knownDocuments[file] = "K-" + file;
    Connection().config["K-" + file + "|PrinterSetMode"] = platform::automation::Variant(mode);
  }

  static const std::vector<platform::win::PrintJob>& Jobs() { return platform::win::PrintJobs(); }
  // A page set-up value as SolidWorks answers it.
  static platform::automation::Variant Value(const platform::automation::ObjectRef& setup,
                                             const char* name) {
    return platform::automation::GetProperty(setup, name);
  }
  platform::automation::ObjectRef DocSetup(
      const std::shared_ptr<platform::sldworks::ModelDoc2>& doc) {
    return platform::automation::GetProperty(doc, "PageSetup").AsObject();
  }
  std::string Log() const { return FileText(kLog); }
  // A spool file of the workspace, as text.
  static std::string HostFileText(const std::string& hostPath) {
    std::ifstream in(hostPath, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return platform::automation::FromWindows1252(bytes.str());
  }
  bool Logged(const std::string& text) const { return Log().find(text) != std::string::npos; }
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const auto& box : user_.Shown()) texts.push_back(box.text);
    return texts;
  }

  PrintSessionDouble* session = nullptr;
  std::shared_ptr<platform::sldworks::SldWorks> cad;
  std::shared_ptr<platform::sldworks::ModelDoc2> drawing;
  std::shared_ptr<platform::sldworks::ModelDoc2> part;
};

}  // namespace nrvtest
