#pragma once
// The traversal for the save into Norvane: the traversal world with the save routines as
// recording doubles. Each call is noted as "<routine> <file>" (" copy" when saving a copy); a
// save answers the name that `newNames` gives the file, else the file's own name. Drawings are
// written by the tests (an empty new name: the save fails). Norvane knows no document unless a
// test says so. A save under a new name
// enters the file in the run's list of saved-as files, as the real save does. The part
// dependencies and drawing children are the real ones.
#include <map>
#include <string>
#include <vector>

#include "platform/automation/Error.h"
#include "platform/sldworks/DocumentCodec.h"
#include "docops/SingleDocumentSave.h"
#include "saveas/mdlswSaveAs.h"
#include "session/mdlswEnums.h"
#include "structure/mdlswDocStructure_children.h"
#include "structure/mdlswTraversals_state.h"
#include "structure/traversal_fixture.h"
#include "support/single_save_double.h"
#include "support/traversal_save_args.h"

namespace nrvtest {

class SaveWalkTest : public TraversalTest {
 protected:
  using Strings = std::vector<std::string>;
  struct View {
    std::string name;
    std::string model;
    std::string configuration;
  };

  SaveWalkTest() {
    saveRestore_.Keep(nrvsw::TheDocOpsSeams());
    nrvsw::InstallDocStructureChildren();
    Connection().knownDocuments.clear();
    Connection().knownConfigs.clear();
    nrvsw::TheDocOpsSeams().SaveAsSingleDocument = SingleSaveDouble([this](SingleSaveArgs& a) {
      return Saved("SaveAsSingleDocument", a.FileNameParts, a.SaveAsCopy);
    });
    auto& slots = nrvsw::TheTraversalSeams();
    slots.IsSaveAsSourceFile = &nrvsw::IsSaveAsSourceFile;
    slots.SaveAsSingleComponent = NamedArgsDouble<ComponentSaveArgs>(
        [this](auto& a) { return Saved("SaveAsSingleComponent", a.FileNameParts, a.SaveAsCopy); });
    slots.RegisterLibraryPart = NamedArgsDouble<LibraryPartArgs>(
        [this](auto& a) { return Saved("RegisterLibraryPart", a.FileNameParts, a.SaveAsCopy); });
    // The walk reads a refusal of the replacement as "save anew".
    slots.ReplaceOrigWithSavedAsFile = NamedArgsDouble<ReplaceWithSavedArgs>([this](auto& a) {
      calls.push_back("ReplaceOrigWithSavedAsFile " + a.OrigFile + " -> " + a.SavedAsFile);
      a.ReplaceRefused = saveInsteadOfReplace;
      return !saveInsteadOfReplace;
    });
    slots.SaveAsSingleComponentsExternalReferences =
        [this](const ObjectRef&, ObjectRef&, const Variant& parts, bool, const std::string&) {
          calls.push_back("ExternalReferences " + File(parts));
          return true;
        };
    // Closing under a new name closes the document that was saved under it.
    nrvsw::TheDocOperations().SW_QuitDoc = [this](const std::string& name, const ObjectRef&) {
      quit.push_back(name);
      std::string open = name;
      for (const auto& [file, newName] : newNames)
        if (newName == name) open = file;
      app->CloseDoc(open);
    };
  }

  static std::string File(const Variant& parts) {
    return platform::automation::CStr(parts.AsArray().At(0));
  }
  std::string Saved(const std::string& routine, const Variant& parts, bool copy) {
    const std::string file = File(parts);
    calls.push_back(routine + " " + file + (copy ? " copy" : ""));
    if (failingSave == file) platform::automation::Raise(5, "save double", "the save failed");
    const auto it = newNames.find(file);
    if (it == newNames.end()) return file;
    if (it->second.empty()) return "";  // the save failed
    // As the save does, the run's list knows the file as saved under its new name.
    platform::automation::SafeArray entry(platform::automation::VarType::Variant,
                                          {platform::automation::ArrayBound{0, 9}});
    entry.Set(2, Variant(file));
    entry.Set(5, Variant(it->second));
    nrvsw::AddToEnum("SavedAsFiles", nrvsw::enum_item::kSaveAsRecord, Variant(std::move(entry)),
                     true, 0);
    return it->second;
  }

  // A drawing of one sheet with these views.
  void WriteDrawing(const std::string& path, const std::vector<View>& views) {
    namespace model = platform::sldworks::model;
    model::Document drawing;
    drawing.type = model::DocType::Drawing;
    model::Sheet sheet;
    sheet.name = "Sheet1";
    for (const View& v : views) {
      model::View view;
      view.name = v.name;
      view.model = v.model;
      view.configuration = v.configuration;
      sheet.views.push_back(view);
    }
    drawing.sheets = {sheet};
    drawing.activeSheet = "Sheet1";
    workspace_.WriteFile(path, model::WriteDocument(drawing));
  }

  // Walks the open assembly for the save.
  bool SaveWalk(ObjectRef assembly, const std::string& file, std::int32_t saveAsMode,
                std::int32_t options = 0) {
    walk.SaveAsMode = saveAsMode;
    walk.TraverseOptions = options;
    walk.AllDocsKnown = Variant(true);
    return Walk(nrvsw::kTraverseSaveAs, assembly, file, "", 8);
  }
  // Walks a part or drawing (opened by the step when not given) for a purpose.
  bool DocumentWalk(std::int32_t purpose, const std::string& file, const std::string& config = "",
                    ObjectRef document = nullptr) {
    walk.TraversePurpose = purpose;
    walk.AllDocsKnown = Variant(true);
    Variant parts = nrvsw::detail::AllFileNameParts(file);
    Variant key = Variant::Missing();
    bool libraryPart = false;
    const bool result = nrvsw::TraverseDocument(document, parts, key, Variant::Missing(),
                                                libraryPart, config, step, walk, "");
    lastFile = File(parts);
    walkedDocument = document;
    return result;
  }
  Strings UnknownComponents() const {
    Strings names;
    for (const auto& info : walk.CompInfos)
      names.push_back(info.FullName + "|" + info.FullFileName);
    return names;
  }

  // Before the members its entries capture.
  RestoreOnExit saveRestore_{nrvsw::TheSessionFunctionSeams()};
  Strings calls;
  std::map<std::string, std::string> newNames;
  std::string failingSave;
  bool saveInsteadOfReplace = false;
  ObjectRef walkedDocument;
};

}  // namespace nrvtest
