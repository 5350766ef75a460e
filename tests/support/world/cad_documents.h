#pragma once
// Part of a test's small world: documents in the CAD session. SolidWorks' application is the
// session's CAD application, the document primitives and property readers are installed in the
// session's slots, and document files are written per test. Needs the CAD session, the started
// library and the machine.
#include <memory>
#include <string>
#include <vector>

#include "docops/mdlswDocMainFuncs.h"
#include "docprops/mdlswDocInfos.h"
#include "platform/sldworks/DocumentCodec.h"
#include "session/PropertyAndComponentSeams.h"
#include "foundation/SessionCadApp.h"
#include "support/restore_on_exit.h"
#include "support/world/cad_session.h"
#include "support/world/machine.h"
#include "support/world/started_library.h"

namespace nrvtest::world {

class CadDocuments {
 public:
  using Document = platform::sldworks::model::Document;
  using DocType = platform::sldworks::model::DocType;

  CadDocuments(MachineAndClock& machine, StartedLibrary& library, CadSession& session)
      : restoreSlots_(nrvsw::ThePropertyAndComponentSeams()),
        documentsMachine_(machine),
        documentsLibrary_(library),
        documentsSession_(session) {
    nrvsw::SessionCadApp() = session.app;
    nrvsw::InstallDocumentPrimitives();
    nrvsw::InstallPropertyReaders();
  }
  CadDocuments(const CadDocuments&) = delete;
  CadDocuments& operator=(const CadDocuments&) = delete;

  static Document Model(DocType type) {
    Document model;
    model.type = type;
    return model;
  }
  // Writes the document file and opens it as the user would.
  std::shared_ptr<platform::sldworks::ModelDoc2> Open(const std::string& path,
                                                      const Document& model, int options = 0) {
    documentsMachine_.workspace_.WriteFile(path, platform::sldworks::model::WriteDocument(model));
    int errors = 0, warnings = 0;
    return documentsSession_.app->OpenDoc6(path, static_cast<int>(model.type), options, "", errors,
                                           warnings);
  }
  // The entry and the exit messages of a procedure of the document primitives.
  std::vector<std::string> Entries(const std::string& proc) const {
    return documentsLibrary_.Logged("mdlswDocMainFuncs." + proc + "[begin ->]");
  }
  std::vector<std::string> Exits(const std::string& proc) const {
    return documentsLibrary_.Logged("mdlswDocMainFuncs." + proc + "[done <--]");
  }
  // The boxes shown, as icon and text.
  std::vector<std::string> Boxes() const {
    std::vector<std::string> boxes;
    for (const auto& box : documentsMachine_.user_.Shown()) {
      boxes.push_back(std::to_string(box.style & 0xF0) + " " + box.text);
    }
    return boxes;
  }

 private:
  RestoreOnExit restoreSlots_;
  MachineAndClock& documentsMachine_;
  StartedLibrary& documentsLibrary_;
  CadSession& documentsSession_;
};

}  // namespace nrvtest::world
