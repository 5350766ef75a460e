/*
 * Connects the event handlers to the session: each is stored in the slot of the same name in the
 * shared SessionFunctionSeams object, through which it can then be called. A handler that is added
 * needs its own assignment here, or its slot keeps what it held before.
 */
#include "events/mdlSwOnEvents.h"
#include "session/SessionFunctionSeams.h"

namespace nrvsw {

void InstallOnEvents() {
  // Bound by reference, so the assignments change the shared object and not a local copy.
  SessionFunctionSeams& slots = TheSessionFunctionSeams();
  // Plain assignments: a second call stores the same handlers again and adds nothing.
  slots.SW_PreEvent = SW_PreEvent;
  slots.SW_OnFileSave = SW_OnFileSave;
  slots.SW_PostFileSave = SW_PostFileSave;
  slots.SW_OnFileSaveAs = SW_OnFileSaveAs;
  slots.SW_OnFileOpen = SW_OnFileOpen;
  slots.SW_OnDocDestroy = SW_OnDocDestroy;
  slots.SW_OnAppDestroy = SW_OnAppDestroy;
  slots.SW_OnActiveModelDocChange = SW_OnActiveModelDocChange;
  slots.SW_OnConfigurationAdd = SW_OnConfigurationAdd;
  slots.SW_OnConfigurationRename = SW_OnConfigurationRename;
  slots.SW_OnConfigurationDelete = SW_OnConfigurationDelete;
  slots.SW_OnDerivedConfigurationAdd = SW_OnDerivedConfigurationAdd;
  slots.SW_OnDerivedConfigurationRename = SW_OnDerivedConfigurationRename;
  slots.SW_OnDerivedConfigurationDelete = SW_OnDerivedConfigurationDelete;
  slots.SW_OnDocumentLoad = SW_OnDocumentLoad;
  slots.SW_OnFileNew = SW_OnFileNew;
  slots.SW_OnFileDropInAssyBegin = SW_OnFileDropInAssyBegin;
  slots.SW_OnFileDropInAssy = SW_OnFileDropInAssy;
  slots.SW_OnComponentAdd = SW_OnComponentAdd;
  slots.SW_OnComponentRename = SW_OnComponentRename;
  slots.SW_OnComponentDelete = SW_OnComponentDelete;
  slots.SW_OnAddCustomProperty = SW_OnAddCustomProperty;
  slots.SW_OnChangeCustomProperty = SW_OnChangeCustomProperty;
  slots.SW_OnPromptForFilename = SW_OnPromptForFilename;
  slots.SW_OnReferenceNotFound = SW_OnReferenceNotFound;
}

}  // namespace nrvsw
