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

#include "platform/automation/Variant.h"

namespace nrvsw {

class clsSwDocMgr;
class ISwDMDocument;

using DmDocumentRef = std::shared_ptr<ISwDMDocument>;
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
bool ReplaceOrigWithSavedAsFile(const std::string& OrigFile, const std::string& SavedAsFile,
                                platform::automation::Variant& SavedAsInfo, bool SaveAsCopy,
                                bool IsNewVersion, bool AskForExtRefdFile, bool AskForComponent,
                                bool AskForDocument, bool MarkExtRefs,
                                const platform::automation::ObjectRef& Document,
                                const std::string& ReferencingDoc, bool& ReplaceRefused);

// Files the saved-as entry in the save-as list its flags choose (copy, failed, new, else
// SavedAsFiles; an entry filed for the same original is kept unless ReplaceExisting) and, with
// MarkExtRefs, adds the external-reference info's name and files to ExtRefsTempEnum. An Empty
// entry only collects the external references.
void MarkForReplaceReferences(const std::string& OrigFile, const std::string& SavedAsFile,
                              const platform::automation::Variant& SavedAsInfo, bool SaveAsCopy,
                              bool SaveAsFailed, bool IsNewDocument, bool MarkExtRefs,
                              bool ReplaceExisting, const platform::automation::Variant& ExtRefsInfo,
                              const platform::automation::ObjectRef& Document);

// The document's external-reference info: its external reference name (empty without a
// document) and its externally referenced models and components whose status is not 0 (Empty
// when there are none). Empty after an error.
platform::automation::Variant GetAllExtRefsInfo(const platform::automation::ObjectRef& Document);

// Gives a library part that Norvane does not know a record in the standard-part folder, by
// Norvane's StdPartMode (1 with the new-record dialog, 2 without; other values register nothing).
// The part keeps its file. Returns the record's file name (empty when Norvane made none), or
// element 0 of FileNameParts when no record was asked for. In copy mode the user is only told
// that library parts take no part.
std::string RegisterLibraryPart(platform::automation::ObjectRef& Document,
                                const platform::automation::Variant& FileNameParts,
                                const std::string& DefBasedFullName,
                                platform::automation::Variant& ReturnORXKEY,
                                bool& OldFileLoadStatus,
                                const platform::automation::ObjectRef& Component,
                                std::string& ComponentName, const std::string& ComponentConfigName,
                                bool SaveAsCopy, bool NewVersion);

// Installs the single-document save (SingleDocumentSave.h) of this module.
void InstallSingleDocumentSave();
// Fills the traversal's slots for the save steps of this module.
void InstallTraversalSaveSteps();

// Asks Norvane for a further document (a data sheet with CreateDataSheet) of the main document's
// record, here or through the Norvane-side library. An empty MainDocFullName is completed from
// MainDoc and written back; without a name nothing is asked. No error reaches the caller.
void SW_SaveAsNrvDocSec(const platform::automation::ObjectRef& MainDoc,
                        std::string& MainDocFullName, const std::string& MainDocConfig,
                        std::string& MainDocORXKEY, bool IsLibraryPart, bool CreateDataSheet);
// Fills the session's slot of the secondary-document save.
void InstallSecondaryDocumentSave();

}  // namespace nrvsw

namespace nrvsw {

// --- SolidWorks' own save-as, reference update and the original-name field ---

// Decides whether Norvane takes over a save-as the user started in SolidWorks: hands SolidWorks
// the file name of a new or copied record (or of an earlier failed attempt or an identified
// original), passes the values both ways and files the saved-as entry. True when handled.
bool SW_SetNotifySaveAsName(std::string NotifyFileName, platform::automation::ObjectRef& Document,
                            std::int32_t& DocType);
// Points the references of one file at the files its referenced originals were saved as, through
// the Document Manager; saves the file only when every replacement succeeded.
bool SW_UpDateReferences(std::string& FullFileName, std::string& ReferenceSearchPath,
                         bool& CheckReplaceSuccess);
// Completes an original-name field of the older form in the file's record with the file's
// creation date number; a variant holding whether it was written.
platform::automation::Variant SW_UpDateOrigFileField(const std::string& FullFileName);
// Fills the session's slots of the three procedures above.
void InstallSaveAsNotification();

}  // namespace nrvsw
