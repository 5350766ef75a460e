#pragma once
// The started add-in library with SolidWorks' application attached to the real session object,
// the document primitives and property readers in the session's slots, and document files written
// per test.
#include <memory>
#include <string>

#include "docops/mdlswDocMainFuncs.h"
#include "docprops/mdlswDocInfos.h"
#include "platform/sldworks/DocumentCodec.h"
#include "session/PropertyAndComponentSlots.h"
#include "foundation/SessionCadApp.h"
#include "session/file_helpers_fixture.h"

namespace nrvtest {

class CadDocumentsTest : public FileHelpersTest {
 protected:
  using Document = platform::sldworks::model::Document;
  using DocType = platform::sldworks::model::DocType;

  CadDocumentsTest() {
    nrvsw::SessionCadApp() = app;
    nrvsw::InstallDocumentPrimitives();
    nrvsw::InstallPropertyReaders();
  }
  ~CadDocumentsTest() override {
    nrvsw::ThePropertyAndComponentSlots() = nrvsw::PropertyAndComponentSlots();
  }

  static Document Model(DocType type) {
    Document model;
    model.type = type;
    return model;
  }
  // Writes the document file and opens it as the user would.
  std::shared_ptr<platform::sldworks::ModelDoc2> Open(const std::string& path,
                                                      const Document& model, int options = 0) {
    workspace_.WriteFile(path, platform::sldworks::model::WriteDocument(model));
    int errors = 0, warnings = 0;
    return app->OpenDoc6(path, static_cast<int>(model.type), options, "", errors, warnings);
  }
  // The entry and the exit messages of a procedure of the document primitives.
  std::vector<std::string> Entries(const std::string& proc) const {
    return Logged("mdlswDocMainFuncs." + proc + "[begin ->]");
  }
  std::vector<std::string> Exits(const std::string& proc) const {
    return Logged("mdlswDocMainFuncs." + proc + "[done <--]");
  }
  // The boxes shown, as icon and text.
  std::vector<std::string> Boxes() const {
    std::vector<std::string> boxes;
    for (const auto& box : user_.Shown()) {
      boxes.push_back(std::to_string(box.style & 0xF0) + " " + box.text);
    }
    return boxes;
  }
};

}  // namespace nrvtest
