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
  slots.IsSaveAsSourceFile = IsSaveAsSourceFile;
  slots.GetAllExtRefsInfo = GetAllExtRefsInfo;
  slots.ReplaceOrigWithSavedAsFile = ReplaceOrigWithSavedAsFile;
  slots.RegisterLibraryPart = RegisterLibraryPart;
  slots.SaveAsSingleComponent = SaveAsSingleComponent;
  slots.SaveAsSingleComponentsExternalReferences = SaveAsSingleComponentsExternalReferences;
}

}  // namespace nrvsw
