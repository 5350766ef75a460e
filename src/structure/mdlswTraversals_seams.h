#pragma once
// The routines of the save into Norvane and of the structure export that the traversal calls.
// Their subsystems fill the slots when the library loads; tests put doubles here. An empty slot
// raises error 438 naming the routine. Saving one document goes through the save subsystem's own
// slot (saveas/SingleDocumentSave.h).
#include <functional>
#include <string>
#include <vector>

#include "foundation/Seam.h"

#include "platform/automation/Variant.h"

namespace nrvsw {

struct TraversalSeams {
  using ObjectRef = platform::automation::ObjectRef;
  using Variant = platform::automation::Variant;

  // Whether the file is the source of a file already saved into Norvane under another name, or
  // has a namesake there; SavedInRun, the file found and its key are handed back.
  std::function<bool(const std::string& FileName, bool IsLibraryPart, bool CopyKnown,
                     bool& SavedInRun, std::string& Found, Variant& FoundKey)>
      IsSaveAsSourceFile;
  // Hands one assembly's, part's or drawing's structure list to Norvane.
  std::function<bool(Variant& StructureList)> SW_ExportSingleStructure;
  // (external reference name, list of externally referenced files); not an array after an error.
  std::function<Variant(const ObjectRef& Document)> GetAllExtRefsInfo;
  // Asks whether the references to FileName shall point to SavedAsFileName, the file already
  // saved under another name; DoSave: save FileName anew instead.
  std::function<bool(const std::string& FileName, const std::string& SavedAsFileName,
                     const Variant& ORXKEY, bool SaveAsCopy, bool Switch1, bool Switch2,
                     bool Switch3, bool Switch4, bool Switch5, const ObjectRef& Document,
                     const std::string& ParentDocName, bool& DoSave)>
      ReplaceOrigWithSavedAsFile;
  // Registers a library part as a standard-part record; the full file name as registered.
  std::function<std::string(ObjectRef& Document, const Variant& FileNameParts,
                            const std::string& DefBasedFullName, Variant& ORXKEY,
                            bool& DocWasOpen, const ObjectRef& Component,
                            const std::string& CompName, const std::string& ConfigName,
                            bool SaveAsCopy, bool Switch)>
      RegisterLibraryPart;
  // Saves a component's model (resolving the component for the time of the save); the full file
  // name it was saved under.
  std::function<std::string(const ObjectRef& Component, ObjectRef& Document,
                            const Variant& FileNameParts, Variant& ReturnORXKEY,
                            bool OldFileLoadStatus, const std::string& ComponentConfigName,
                            bool SaveAsCopy, bool Switch, bool AutoCompNameUpDate,
                            const std::string& Text, const Variant& Value,
                            const ObjectRef& TopLevelAssy,
                            const std::string& TopLevelAssyRefdConfig)>
      SaveAsSingleComponent;
  // Marks the external references of a component's model or a document for the later save of
  // externally referenced files.
  std::function<bool(const ObjectRef& Component, ObjectRef& Document, const Variant& FileNameParts,
                     bool FileLoadStatus, const std::string& ComponentConfigName)>
      SaveAsSingleComponentsExternalReferences;
};

TraversalSeams& TheTraversalSeams();

namespace detail {
// Each calls its slot; an empty slot raises 438.
bool SW_ExportSingleStructure(platform::automation::Variant& StructureList);
platform::automation::Variant GetAllExtRefsInfo(const platform::automation::ObjectRef& Document);
const decltype(TraversalSeams::IsSaveAsSourceFile)& IsSaveAsSourceFile();
const decltype(TraversalSeams::ReplaceOrigWithSavedAsFile)& ReplaceOrigWithSavedAsFile();
const decltype(TraversalSeams::RegisterLibraryPart)& RegisterLibraryPart();
const decltype(TraversalSeams::SaveAsSingleComponent)& SaveAsSingleComponent();
const decltype(TraversalSeams::SaveAsSingleComponentsExternalReferences)&
SaveAsSingleComponentsExternalReferences();
}  // namespace detail

}  // namespace nrvsw
