// The save steps that the traversal reaches through its neighbour slots: the reference question
// for a file saved before, library-part registration, the external-reference info and the
// component saves.
#include "saveas/mdlswSaveAs.h"
#include "structure/mdlswTraversals_seams.h"

namespace nrvsw {

using platform::automation::ObjectRef;
using platform::automation::Variant;

bool IsSaveAsSourceFile(const std::string& FileName, bool IsLibraryPart, bool CopyKnown,
                        bool& SavedInRun, std::string& Found, Variant& FoundKey) {
  std::string foundDate, checkDate;
  DmDocumentRef noDocument;
  if (IsSaveAsOrigFile(FileName, true, !CopyKnown, CopyKnown, true, true, 0, false, SavedInRun,
                       Found, FoundKey, foundDate, noDocument, checkDate, true))
    return true;
  return IsSameFileNameKnown(FileName, IsLibraryPart, true, 0, Found, FoundKey, foundDate,
                             noDocument, checkDate, true);
}

void InstallTraversalSaveSteps() {
  TraversalSeams& slots = TheTraversalSeams();
  slots.IsSaveAsSourceFile = &IsSaveAsSourceFile;
  slots.GetAllExtRefsInfo = [](const ObjectRef& Document) { return GetAllExtRefsInfo(Document); };
  // The walk passes the found key as the entry and reads the refusal as "save anew".
  slots.ReplaceOrigWithSavedAsFile = [](const std::string& FileName,
                                        const std::string& SavedAsFileName, const Variant& ORXKEY,
                                        bool SaveAsCopy, bool IsNewVersion, bool AskForExtRefdFile,
                                        bool AskForComponent, bool AskForDocument, bool MarkExtRefs,
                                        const ObjectRef& Document, const std::string& ParentDocName,
                                        bool& DoSave) {
    Variant SavedAsInfo = ORXKEY;
    return ReplaceOrigWithSavedAsFile(FileName, SavedAsFileName, SavedAsInfo, SaveAsCopy,
                                      IsNewVersion, AskForExtRefdFile, AskForComponent,
                                      AskForDocument, MarkExtRefs, Document, ParentDocName, DoSave);
  };
  slots.RegisterLibraryPart =
      [](ObjectRef& Document, const Variant& FileNameParts, const std::string& DefBasedFullName,
         Variant& ORXKEY, bool& DocWasOpen, const ObjectRef& Component, const std::string& CompName,
         const std::string& ConfigName, bool SaveAsCopy, bool NewVersion) {
        std::string ComponentName = CompName;
        return RegisterLibraryPart(Document, FileNameParts, DefBasedFullName, ORXKEY, DocWasOpen,
                                   Component, ComponentName, ConfigName, SaveAsCopy, NewVersion);
      };
  slots.SaveAsSingleComponent = &SaveAsSingleComponent;
  slots.SaveAsSingleComponentsExternalReferences = &SaveAsSingleComponentsExternalReferences;
}

}  // namespace nrvsw
