// The save work of the traversal, and the component step's hand-over of its children and of its
// own document.
#include "structure/mdlswTraversals_savework.h"

#include <array>

#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "platform/automation/Strings.h"
#include "docops/SingleDocumentSave.h"
#include "structure/mdlswTraversals_component.h"
#include "structure/mdlswTraversals_seams.h"
#include "structure/mdlswTraversals_state.h"

namespace nrvsw::detail {

using platform::automation::CallMethod;
using platform::automation::CStr;
using platform::automation::ObjectIn;
using platform::automation::ObjectRef;
using platform::automation::UCase;
using platform::automation::Variant;

namespace {

struct SaveModes {
  bool identifyOnly;
  bool saveAny;
  bool copyKnown;
  static SaveModes Of(std::int32_t SaveAsMode) {
    const bool any = (SaveAsMode & (kSaveAsCopyKnown | kSaveAsImportUnknown)) ==
                     (kSaveAsCopyKnown | kSaveAsImportUnknown);
    return {(SaveAsMode & kSaveAsIdentifyOnly) != 0, any,
            (SaveAsMode & kSaveAsCopyKnown) != 0 && !any};
  }
};

std::string SaveDocument(SaveWorkItem& item, const std::string& name, bool copyKnown) {
  std::string key = item.key.IsNull() ? std::string() : CStr(item.key);
  ObjectRef savedDocument;
  bool savedDocWasOpen = false;
  Variant configKey = Variant::Missing();
  std::string saved = Seam(TheDocOpsSeams().SaveAsSingleDocument, "SaveAsSingleDocument")(
      item.document, item.parts, key, item.wasOpen, name, item.configuration, copyKnown,
      savedDocument, savedDocWasOpen, false, false, "", configKey);
  item.key = Variant(key);
  return saved;
}

std::string SaveComponent(SaveWorkItem& item, const TraverseWalk& walk, bool copyKnown) {
  return Seam(TheTraversalSeams().SaveAsSingleComponent, "SaveAsSingleComponent")(
      item.component, item.document, item.parts, item.key, item.wasOpen, item.configuration,
      copyKnown, false, walk.AutoCompNameUpDate, "", Variant::Missing(), item.topLevelAssy,
      item.topLevelAssyRefdConfig);
}

std::string Register(SaveWorkItem& item, bool copyKnown) {
  // The registration may rename its copy of the name; the item keeps the walk's.
  std::string componentName = item.compName;
  return Seam(TheTraversalSeams().RegisterLibraryPart, "RegisterLibraryPart")(
      item.document, item.parts, item.defBasedFullName, item.key, item.wasOpen, item.component,
      componentName, item.configuration, copyKnown, false);
}

// The reference question's switches after SaveAsCopy, by the step that asks.
std::array<bool, 5> ReplaceSwitches(SaveWorkStep step, std::int32_t SaveAsMode) {
  if (step == SaveWorkStep::Component) return {false, false, true, false, true};
  return {false, (SaveAsMode & kSaveAsExternalRefs) != 0, false, true, true};
}

// A document that the mode hands to Norvane: registered, identified and saved. Returns the
// saved-as name.
std::string SaveOrIdentify(SaveWorkItem& item, const std::string& fileName, const SaveModes& modes,
                           const TraverseWalk& walk) {
  if (item.isLibraryPart) {
    if (modes.identifyOnly) return fileName;
    if (item.ownDocument && modes.copyKnown) return SaveDocument(item, item.compName, true);
    return modes.copyKnown ? fileName : Register(item, false);
  }
  bool savedInRun = false;
  std::string found;
  Variant foundKey;
  const bool isSource = Seam(TheTraversalSeams().IsSaveAsSourceFile, "IsSaveAsSourceFile")(
      fileName, item.isLibraryPart, modes.copyKnown, savedInRun, found, foundKey);
  // Under identify-only the file found is not taken: nothing was saved, and the document is
  // closed under the name it was opened by.
  if (modes.identifyOnly) return fileName;
  bool doSave = !isSource;
  std::string savedAs = fileName;
  if (isSource) {
    const auto s = ReplaceSwitches(item.step, walk.SaveAsMode);
    const bool replace =
        savedInRun ||
        Seam(TheTraversalSeams().ReplaceOrigWithSavedAsFile, "ReplaceOrigWithSavedAsFile")(
            fileName, found, foundKey, modes.copyKnown, s[0], s[1], s[2], s[3], s[4], item.document,
            item.referencingDoc, doSave);
    if (replace) savedAs = found;
  }
  if (!doSave) return savedAs;
  if (item.saveThroughComponent) return SaveComponent(item, walk, modes.copyKnown);
  return SaveDocument(item, item.step == SaveWorkStep::Document ? item.compName : "",
                      modes.copyKnown);
}

// The external references of a document that the mode leaves alone: children that are not
// library parts, and at level 1 a library part.
bool CollectsReferences(const SaveWorkItem& item, std::int32_t SaveAsMode) {
  if (item.step == SaveWorkStep::Document && (SaveAsMode & kSaveAsExternalRefs)) return false;
  return item.ownDocument ? item.isLibraryPart : !item.isLibraryPart;
}

}  // namespace

std::string RunSaveWork(SaveWorkItem& item, const TraverseLevel& step, TraverseWalk& walk) {
  const SaveModes modes = SaveModes::Of(walk.SaveAsMode);
  const std::string fileName = CStr(item.parts.AsArray().At(0));
  std::string savedAs = fileName;
  if (item.known == modes.copyKnown || modes.saveAny) {
    savedAs = SaveOrIdentify(item, fileName, modes, walk);
  } else if (CollectsReferences(item, walk.SaveAsMode)) {
    Seam(TheTraversalSeams().SaveAsSingleComponentsExternalReferences,
         "SaveAsSingleComponentsExternalReferences")(item.component, item.document, item.parts,
                                                     item.wasOpen, item.configuration);
  }
  // A save that failed answers no name: the document keeps its own.
  if (savedAs.empty()) savedAs = fileName;
  if (!modes.identifyOnly && UCase(savedAs) != UCase(fileName)) {
    walk.AnyDocSavedAs = true;
    item.parts = AllFileNameParts(savedAs);
  }
  if (!item.known) {
    ClearAllDocsKnown(walk);
    if (item.unknownRecord)
      walk.CompInfos.push_back(*item.unknownRecord);
    else
      walk.UnknownDocs.push_back(fileName);
  }
  if (walk.TraverseOptions & kTraverseWithDrawings) {
    TraverseLevel drawingStep{step.Level + 1, true, false, ""};
    TraverseModelsDrawing(fileName, drawingStep, walk);
  }
  return savedAs;
}

void ComponentStep::SaveChild(ChildState& c) {
  bool wasOpen = false;  // a child's save is told its file was not open
  SaveWorkItem item{SaveWorkStep::Component,
                    false,
                    c.child,
                    true,
                    c.document,
                    c.parts,
                    c.key,
                    c.isKnown,
                    c.isLibraryPart,
                    c.defBasedFullName,
                    c.configuration,
                    c.name,
                    wasOpen,
                    fileName_,
                    &c.record,
                    topLevelAssy_,
                    topLevelAssyRefdConfig_};
  c.savedAsName = RunSaveWork(item, step_, walk_);
}

void ComponentStep::SaveOwnDocument() {
  // A model that is not loaded comes back as Nothing, which is still of type Object.
  const bool hasModel = component_ && ObjectIn(CallMethod(component_, "GetModelDoc2"));
  SaveWorkItem item{SaveWorkStep::Component,
                    true,
                    component_,
                    hasModel,
                    document_,
                    fileNameParts_,
                    key_,
                    known_,
                    isLibraryPart_,
                    defBasedFullName_,
                    parentConfig_,
                    parentRecord_.FullName,
                    step_.DocWasOpen,
                    step_.ParentDocName,
                    &parentRecord_,
                    topLevelAssy_,
                    topLevelAssyRefdConfig_};
  savedAsName_ = RunSaveWork(item, step_, walk_);
}

}  // namespace nrvsw::detail
