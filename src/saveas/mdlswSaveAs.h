#pragma once
// Saving into Norvane. Before a file gets a new record it is identified: by a record of the same
// file name, or as the original of a file already saved under another name (in this run's
// save-as lists or by the records' original-name field). The creation and last-saved dates of
// both files, read through the Document Manager as date numbers (ddmmyyyyhhnnss), confirm or
// reject a find; an uncertain find is decided by the user, or silently on a job server or when
// Norvane's global variable ImportDocumentSilent says so.
//
// Document Manager documents and the access object pass by reference: a routine that opens a
// document or takes the session's access object hands it back through the argument.
#include <cstdint>
#include <memory>
#include <string>

#include "dialogs/mdlswSaveAs_selectfile.h"
#include "platform/automation/Variant.h"
#include "session/mdlswFuncCalls_filerows_seams.h"
#include "structure/mdlswTraversals_seams.h"

namespace nrvsw {

class clsSwDocMgr;

using DocMgrRef = std::shared_ptr<clsSwDocMgr>;

// The date number of the file's creation (last-saved) date; empty when it has none or cannot be
// opened. The document opened here stays open for the caller.
std::string GetCreateDate(const std::string& FullFileName, DmDocumentRef& Document,
                          DocMgrRef& SwDocumentMgr);
std::string GetSaveDate(const std::string& FullFileName, DmDocumentRef& Document,
                        DocMgrRef& SwDocumentMgr);
// Reads the found file's date number into the last argument; true when both numbers are set and
// equal. Nothing is closed.
bool IsSameCreateDate(const std::string& FoundFile, const std::string& CheckFileCreateDateNumber,
                      DocMgrRef& SwDocumentMgr, DmDocumentRef& FoundDocument,
                      std::string& FoundFileCreateDateNumber);
bool IsSameSaveDate(const std::string& FoundFile, const std::string& CheckFileSaveDateNumber,
                    DocMgrRef& SwDocumentMgr, DmDocumentRef& FoundDocument,
                    std::string& FoundFileSaveDateNumber);

// True when Norvane's record of a file of the same name (a library part: a standard part of the
// same link name) is to be used as the record of FullFileName. IdentifyInFileBySaveDateMode: 0
// off; 1 ask when the last-saved dates differ; 2 reject then; another positive value show the
// difference and ask.
bool IsSameFileNameKnown(const std::string& FullFileName, bool IsLibraryPart,
                         bool IdentifyInFileByCreateDate, std::int32_t IdentifyInFileBySaveDateMode,
                         std::string& NrvFoundFile, platform::automation::Variant& FoundFileInfo,
                         std::string& FoundFileCreateDateNumber, DmDocumentRef& CheckDocument,
                         std::string& CheckFileCreateDateNumber, bool CloseCheckDocument);

// True when FullFileName is the original of SavedAsFile, a file saved under another name in this
// run (IsSavedAsInCurrentRun) or earlier (found by a record's FILE_ORIG_NAME).
bool IsSaveAsOrigFile(const std::string& FullFileName, bool QueryEnums, bool QueryEDM,
                      bool SaveAsCopy, bool IdentifyInDatabaseByCreateDate,
                      bool IdentifyInFileByCreateDate, std::int32_t IdentifyInFileBySaveDateMode,
                      bool IsSaveAsEvent, bool& IsSavedAsInCurrentRun, std::string& SavedAsFile,
                      platform::automation::Variant& FoundFileInfo,
                      std::string& FoundFileCreateDateNumber, DmDocumentRef& CheckDocument,
                      std::string& CheckFileCreateDateNumber, bool CloseCheckDocument);

// After a file was found in Norvane or saved under a new name: true when the references to the
// original OrigFile are to point to SavedAsFile from now on. Silent when Norvane's key
// ImportChangeReferenceSilent says so (an entry of at least 9 elements), else the user decides,
// and may make later answers silent. On yes ReferencingDoc is listed in element 9 of the entry
// (extended to 10 elements), the entry is filed in SavedAsFiles and, with MarkExtRefs, the
// document's externally referenced files are collected. No sets ReplaceRefused.
TraversalSeams::ReplaceOrigWithSavedAsFileSignature ReplaceOrigWithSavedAsFile;

// Files the saved-as entry in the save-as list its flags choose (copy, failed, new, else
// SavedAsFiles; an entry filed for the same original is kept unless ReplaceExisting) and, with
// MarkExtRefs, adds the external-reference info's name and files to ExtRefsTempEnum. An Empty
// entry only collects the external references.
void MarkForReplaceReferences(const std::string& OrigFile, const std::string& SavedAsFile,
                              const platform::automation::Variant& SavedAsInfo, bool SaveAsCopy,
                              bool SaveAsFailed, bool IsNewDocument, bool MarkExtRefs,
                              bool ReplaceExisting,
                              const platform::automation::Variant& ExtRefsInfo,
                              const platform::automation::ObjectRef& Document);

// The document's external-reference info: its external reference name (empty without a
// document) and its externally referenced models and components whose status is not 0 (Empty
// when there are none). Empty after an error.
TraversalSeams::GetAllExtRefsInfoSignature GetAllExtRefsInfo;

// Gives a library part that Norvane does not know a record in the standard-part folder, by
// Norvane's StdPartMode (1 with the new-record dialog, 2 without; other values register nothing).
// The part keeps its file. Returns the record's file name (empty when Norvane made none), or
// element 0 of FileNameParts when no record was asked for. In copy mode the user is only told
// that library parts take no part.
TraversalSeams::RegisterLibraryPartSignature RegisterLibraryPart;

// Installs the single-document save (SingleDocumentSave.h) of this module.
void InstallSingleDocumentSave();
// Fills the traversal's slots for the save steps of this module.
void InstallTraversalSaveSteps();
// Whether the file is the source of a file already saved into Norvane under another name, or has
// a namesake there; the file found and its key are handed back (the traversal's slot).
TraversalSeams::IsSaveAsSourceFileSignature IsSaveAsSourceFile;

// ---------------------------------------------------------------- after the save pass
struct TraverseWalk;

// Saves a component's model under a new record (resolving a lightweight or suppressed component
// for the time of the save) and, unless a copy is saved, renames the component after the record.
// The saved-as full file name; element 0 of FileNameParts when nothing was saved.
TraversalSeams::SaveAsSingleComponentSignature SaveAsSingleComponent;
// Collects the external references of the component's model (or of ModelDoc) in
// ExtRefsTempEnum without saving it; false without either.
TraversalSeams::SaveAsSingleComponentsExternalReferencesSignature
    SaveAsSingleComponentsExternalReferences;
// Saves each file collected in ExtRefsTempEnum by a walk of its own with the run's modes and
// collectors; with a StartDocName the user is only told which files were not saved. True when
// no walk ran, else the last walk's result.
bool SaveAsExtRefdFiles(TraverseWalk& walk, const std::string& StartDocName);
// Saves each file of the failed-save list of the mode once more.
void ResumeFailedSaveAs(bool DoSaveAsCopy);

// How many saves after a save-as failed so far: such a file keeps what its save-as wrote,
// without the values taken back into it.
std::uint32_t FinalSavesFailed();
// How many times the report has been written in this library, so that a run can tell whether
// its closing steps wrote it.
std::int32_t SaveAsReportsWritten();
// Writes one saved-as entry's block into the open report file.
void PrintSaveAsReportEntry(const platform::automation::Variant& Entry, std::int16_t FileNo);

// Adds to ReplacedReferences the references that the saved-as list's documents and the
// documents referencing them are to take; questions asked and answers go into Summary.
void GetReferencesToReplace(const std::string& SavedAsList, std::string& Summary);
// Points the documents that referenced originals at the saved-as files, writing each attempt to
// ReplacedReferences.txt (appended or replacing the file); open ones are closed and reopened.
FileRowSeams::SW_CleanRefsAfterSaveAsSignature SW_CleanRefsAfterSaveAs;
// Whether a reference of the replacement list is still to be replaced (it failed and stays for
// the next run).
bool AnyReferenceLeftToReplace();
void InstallReferenceCleanUp();

// The closing steps of a save-as run on its start document (found by name, or the session's
// current save-as file, and reopened when it was closed): report, component and feature names,
// save, structure transfer when configured, and the saved-as list of the mode emptied. False
// only when a step that ran failed.
FileRowSeams::SW_DoAfterSaveAsCleanRefsSignature SW_DoAfterSaveAsCleanRefs;
void InstallClosingSteps();

}  // namespace nrvsw

namespace nrvsw {

// --- SolidWorks' own save-as, reference update and the original-name field ---

// Decides whether Norvane takes over a save-as the user started in SolidWorks: hands SolidWorks
// the file name of a new or copied record (or of an earlier failed attempt or an identified
// original), passes the values both ways and files the saved-as entry. True when handled.
FileRowSeams::SW_SetNotifySaveAsNameSignature SW_SetNotifySaveAsName;
// Completes an original-name field of the older form in the file's record with the file's
// creation date number; a variant holding whether it was written.
FileRowSeams::SW_UpDateOrigFileFieldSignature SW_UpDateOrigFileField;
// Fills the session's slots of the three procedures above.
void InstallSaveAsNotification();

}  // namespace nrvsw

namespace nrvsw {

// --- Reference repair ---

// SelectFile: dialogs/mdlswSaveAs_selectfile.h.
// Reads the document's saved references (and, going down, those of every referenced file that
// exists and is not above it in DocChain) onto SavedReferences as (reference, document, found,
// level) entries, extending the three report texts.
platform::automation::Variant SW_GetSavedReferences(
    std::string& DocFullName, bool& TraverseDown, std::int32_t Level,
    platform::automation::Variant SavedReferences, platform::automation::Variant DocChain,
    std::string& FoundReferences, std::string& MissingReferences, std::string& AllReferences);
// Writes each (document, old reference, new reference) into the document and logs it in the
// work path; true when every replacement succeeded.
bool SW_ReplaceReferences(const platform::automation::Variant& Replacements);

// --- the save-as run ---

// SW_SaveAsToNorvane: declared in session/mdlswFuncCalls_filerows_seams.h, where the session
// calls it.
// Switch Norvane's save dialogs into and out of the series mode of a save pass (not for copies).
void EnableSaveAllKnobAndSaveAsDialogs(bool DoSaveAsCopy);
void DisableSaveAllKnobAndSaveAsDialogs(bool DoSaveAsCopy);

}  // namespace nrvsw
