#pragma once
// The save work that the component step and the document step run for a document they hand over
// (a child, or the step's own document at level 1): identification in Norvane, the question
// whether references shall point to a file already saved under another name, the save or the
// registration of a library part, the new name, the lists of unknown documents and the drawing
// beside the model.
#include <string>

#include "components/swComponentInfo.h"
#include "structure/mdlswTraversals.h"

namespace nrvsw::detail {

// Which step hands the document over; the two ask the reference question with other switches,
// and only the document step honours the external-references bit of SaveAsMode.
enum class SaveWorkStep { Component, Document };

struct SaveWorkItem {
  SaveWorkStep step;
  bool ownDocument;                           // the step's own document at level 1 (else a child)
  platform::automation::ObjectRef component;  // Nothing in the document step
  bool saveThroughComponent;                  // saved as the component's model, else as a document
  platform::automation::ObjectRef& document;
  platform::automation::Variant& parts;  // rebuilt from the new name after a save as another file
  platform::automation::Variant& key;
  bool known;
  bool isLibraryPart;
  std::string defBasedFullName;
  std::string configuration;
  std::string compName;  // the name handed to the routines that make a record
  bool& wasOpen;
  std::string referencingDoc;  // asked along with the reference question
  // Appended to CompInfos when the document is unknown; none: its file name to UnknownDocs.
  const swComponentInfo* unknownRecord;
  platform::automation::ObjectRef topLevelAssy;
  std::string topLevelAssyRefdConfig;
};

// Runs the save work; returns the saved-as name: the new file name after a save under another
// name, else the file name (also under identify-only, where nothing is saved).
std::string RunSaveWork(SaveWorkItem& item, const TraverseLevel& step, TraverseWalk& walk);

}  // namespace nrvsw::detail
