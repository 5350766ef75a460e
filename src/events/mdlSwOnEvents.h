#pragma once
// The add-in's handlers of SolidWorks' events behind the session's On members: the admission
// check that every event passes first, the save handlers that carry a save into Norvane (or keep
// it as a stored call while Norvane cannot be reached), the handlers of a document's opening and
// closing and of SolidWorks' end, those that queue configuration changes for the next save, and
// the handlers that only log what SolidWorks notified. Each handler takes its arguments as the
// session member hands them on.
#include <cstdint>
#include <string>

#include "platform/automation/Variant.h"
#include "session/SessionFunctionSeams.h"

namespace nrvsw {

// ---------------------------------------------------------------- admission
// Whether an event may do Norvane work now, by the demands asked: custom event handling on, no
// GUI function running, Norvane connected, its DDE connection not blocked. The outermost check
// that finds the connection free first runs the functions stored while it was blocked.
bool MustHandleEvent(bool& SwCustomEventHandlingMustBeEnabled, bool& SwGuiCallbackMustNotBeBusy,
                     bool& NrvMustBeConnected, bool& NrvMustNotBeBlocked);
// The common first step of every event: re-reads the active document and admits the handler of
// that name (only inside the add-in session).
SessionFunctionSeams::SW_PreEventSignature SW_PreEvent;

// ---------------------------------------------------------------- saves
// Before SolidWorks writes the file; 0 done or nothing due, -1 failed. Document is the document's
// event sink (its Saved flag takes the outcome) or Nothing.
SessionFunctionSeams::SW_OnFileSaveSignature SW_OnFileSave;
// After SolidWorks wrote the file; 0 or -1 as above.
SessionFunctionSeams::SW_PostFileSaveSignature SW_PostFileSave;
// SolidWorks' own save under a new name; -1 when the session took the save-as over, else 0.
SessionFunctionSeams::SW_OnFileSaveAsSignature SW_OnFileSaveAs;

// ---------------------------------------------------------------- open, close, shut-down
// A document the user opened is brought up to date from Norvane, unless the definitions say no;
// DocType comes back as the type of the file (or of the open document found).
SessionFunctionSeams::SW_OnFileOpenSignature SW_OnFileOpen;
// A closed document that was saved in this session and has a record: Norvane hears of the close,
// and the close-time structure transfer and property export run (after asking, when the document
// has unsaved changes). Document is the document's event sink or Nothing.
SessionFunctionSeams::SW_OnDocDestroySignature SW_OnDocDestroy;
// SolidWorks ends: the session is marked shut down and lets go of SolidWorks.
SessionFunctionSeams::SW_OnAppDestroySignature SW_OnAppDestroy;
// Another document became active: the menus and toolbars follow its type.
SessionFunctionSeams::SW_OnActiveModelDocChangeSignature SW_OnActiveModelDocChange;

// ---------------------------------------------------------------- configurations
// A configuration added, renamed or deleted in SolidWorks is queued on its document for the next
// save. The first three leave derived configurations alone; the derived three serve them. Each
// answers -1 when its change was queued, else 0.
SessionFunctionSeams::SW_OnConfigurationAddSignature SW_OnConfigurationAdd;
SessionFunctionSeams::SW_OnConfigurationRenameSignature SW_OnConfigurationRename;
SessionFunctionSeams::SW_OnConfigurationDeleteSignature SW_OnConfigurationDelete;
SessionFunctionSeams::SW_OnDerivedConfigurationAddSignature SW_OnDerivedConfigurationAdd;
SessionFunctionSeams::SW_OnDerivedConfigurationRenameSignature SW_OnDerivedConfigurationRename;
SessionFunctionSeams::SW_OnDerivedConfigurationDeleteSignature SW_OnDerivedConfigurationDelete;

// ---------------------------------------------------------------- notifications, logged only
SessionFunctionSeams::SW_OnDocumentLoadSignature SW_OnDocumentLoad;
SessionFunctionSeams::SW_OnFileNewSignature SW_OnFileNew;
SessionFunctionSeams::SW_OnFileDropInAssyBeginSignature SW_OnFileDropInAssyBegin;
SessionFunctionSeams::SW_OnFileDropInAssySignature SW_OnFileDropInAssy;
SessionFunctionSeams::SW_OnComponentAddSignature SW_OnComponentAdd;
SessionFunctionSeams::SW_OnComponentRenameSignature SW_OnComponentRename;
SessionFunctionSeams::SW_OnComponentDeleteSignature SW_OnComponentDelete;
SessionFunctionSeams::SW_OnAddCustomPropertySignature SW_OnAddCustomProperty;
SessionFunctionSeams::SW_OnChangeCustomPropertySignature SW_OnChangeCustomProperty;
SessionFunctionSeams::SW_OnPromptForFilenameSignature SW_OnPromptForFilename;
SessionFunctionSeams::SW_OnReferenceNotFoundSignature SW_OnReferenceNotFound;

// Puts these handlers into the session's event slots.
void InstallOnEvents();

}  // namespace nrvsw
