#pragma once
// The SolidWorks application of the simulated machine: its open documents and their handling
// (open, activate, close, quit), the active document, its visibility and its revision number.
// Documents are read from and written to the simulated disk; an open, writable document locks
// its file against other parties, as SolidWorks does.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/sldworks/DocumentModel.h"
#include "platform/sldworks/LoadedPathIndex.h"
#include "platform/sldworks/SwObject.h"
#include "platform/win/FileLocks.h"
#include "platform/win/WinHandles.h"

namespace platform::sldworks {

class ModelDoc2;

class SldWorks : public SwObject {
 public:
  static constexpr automation::Guid kIid = iid::kSldWorks;

  static std::shared_ptr<SldWorks> Create();
  ~SldWorks() override;

  // --- settings of the simulated installation
  // The revision as SolidWorks reports it ("17.0.0"); the system gates members by it.
  std::string RevisionNumber() const;
  void SetRevisionNumber(std::string revision);
  // The party (process) on whose behalf the application reads, writes and locks files.
  win::PartyId Party() const { return party_; }
  void SetParty(win::PartyId party) { party_ = party; }
  bool Visible() const;
  void SetVisible(bool visible);
  // A test setting: renamed components keep their new name in upper case, so that the name
  // reads back in another case than it was given.
  bool RenamesComponentsInUpperCase() const { return renamesInUpperCase_; }
  void SetRenamesComponentsInUpperCase(bool upper) { renamesInUpperCase_ = upper; }
  // The application's page set-up: one for the session, kept in no file.
  model::PageSetup& AppPageSetupData() { return appPageSetup_; }

  // --- documents
  // Opens a document (or returns it when it is open already). `type` is a DocType number; the
  // options, errors and warnings are the SolidWorks bit sets of SwConstants.h. Nothing on failure.
  std::shared_ptr<ModelDoc2> OpenDoc6(const std::string& fileName, int type, int options,
                                      const std::string& configuration, int& errors, int& warnings);
  // Whether OpenDoc6 shows the documents of a type (1 to 3) that it opens; true until set.
  void DocumentVisible(bool visible, int type);
  bool DocumentVisibleFor(int type) const;
  // The files a document file references (see DependencyList); Empty when it references none or
  // cannot be read.
  automation::Variant GetDocumentDependencies2(const std::string& fileName, bool traverse,
                                               bool searchRules, bool readOnlyInfo) const;
  // Makes an open document (by path or title) the active one.
  std::shared_ptr<ModelDoc2> ActivateDoc2(const std::string& name, bool silent, int& errors);
  std::shared_ptr<ModelDoc2> ActiveDoc() const;
  // An open document by full path or by title; null when none.
  std::shared_ptr<ModelDoc2> GetOpenDocumentByName(const std::string& name) const;
  // Close without saving; changes since the last save are lost.
  void CloseDoc(const std::string& name);
  void QuitDoc(const std::string& name);
  // Closes every document and hides the application.
  void ExitApp();
  // Open documents as the user has them (documents loaded only as references of others excluded).
  std::vector<std::shared_ptr<ModelDoc2>> GetDocuments() const;
  // Every loaded document, the references of assemblies and drawings included.
  const std::vector<std::shared_ptr<ModelDoc2>>& LoadedDocuments() const { return docs_; }

  // --- configurations of a file, open or not
  std::string GetActiveConfigurationName(const std::string& fileName) const;
  std::vector<std::string> GetConfigurationNames(const std::string& fileName) const;
  int GetConfigurationCount(const std::string& fileName) const;

  // --- sheet formats and previews of a file
  // The paper-size code, width and height (metres) of a sheet-format file's first sheet; nothing
  // for a file that cannot be read or has no sheet.
  std::optional<std::array<double, 3>> GetTemplateSizes(const std::string& fileName) const;
  // The preview picture of a file; null for a missing file.
  automation::ObjectRef GetPreviewBitmap(const std::string& fileName,
                                         const std::string& configuration) const;
  // Draws the preview of a document or template into the window; false for a file that is none
  // (or a window that is gone).
  bool PreviewDoc(win::Hwnd window, const std::string& fileName) const;
  // Points a closed file's references to one document at another (ReferenceReplacement.h).
  bool ReplaceReferencedDocument(const std::string& referencingDocument,
                                 const std::string& referencedDocument,
                                 const std::string& newReference) const;

  void* QueryInterface(const automation::Guid& iid) override;
  const automation::MemberTable& Members() const override;

  // --- for the documents of this application
  // Loads the file (or finds it loaded) as a reference of another document: invisible, not open
  // for the user. Null when the file cannot be loaded.
  std::shared_ptr<ModelDoc2> LoadReference(const std::string& fileName);
  // The loaded document of a full path; null when none.
  std::shared_ptr<ModelDoc2> FindLoaded(const std::string& fullPath) const;
  // A loaded document now is another file (save as): it is found by its new path.
  void DocumentPathChanged(const std::shared_ptr<ModelDoc2>& doc, const std::string& oldPath);
  // Drops documents loaded only as references that no open document refers to any more.
  void ReleaseUnusedReferences();
  void SetActive(const std::shared_ptr<ModelDoc2>& doc);

  // --- what the document handling tells the application side, which raises SolidWorks' events
  virtual void OnDocumentLoaded(const std::shared_ptr<ModelDoc2>& /*doc*/) {}
  virtual void OnFileOpened(const std::shared_ptr<ModelDoc2>& /*doc*/) {}
  virtual void OnActiveDocMaybeChanged() {}
  // The document leaves the application (closed, or no longer referenced).
  virtual void OnDocumentUnloading(const std::shared_ptr<ModelDoc2>& /*doc*/) {}
  // Before a save writes `fileName` (the document's own file, or the new one of a save as).
  virtual void OnFileSaving(ModelDoc2& /*doc*/, const std::string& /*fileName*/, bool /*saveAs*/) {}
  virtual void OnFileSaved(ModelDoc2& /*doc*/, const std::string& /*fileName*/, int /*saveType*/) {}
  virtual void OnItemRenamed(ModelDoc2& /*doc*/, int /*entityType*/, const std::string& /*oldName*/,
                             const std::string& /*newName*/) {}

  // --- new documents (SldWorksNewDocument.cpp)
  // The one creation of a new document: from a template file (.prtdot, .asmdot, .drwdot) an
  // unsaved, visible, active document titled Part1, Assem1 or Draw1 (counting per type). Null when
  // the template cannot be read.
  std::shared_ptr<ModelDoc2> NewDocumentFromTemplate(const std::string& templateName);
  // The same creation from a model made in memory (a drawing without template); `templateName`
  // is what the new-document notification reports.
  std::shared_ptr<ModelDoc2> AddNewDocument(model::Document model, const std::string& templateName);
  // --- loading files (SldWorksLoadFile.cpp): a SolidWorks document opens as with OpenDoc6; a file
  // of an import format (IGES, STEP, Parasolid, DXF, ...) becomes a new, unsaved, active part
  // titled after the file's base name. `errors` as for OpenDoc6 (file not found, invalid type).
  std::shared_ptr<ModelDoc2> LoadFile4(const std::string& fileName, const std::string& argString,
                                       int& errors);
  bool LoadFile3(const std::string& fileName, const std::string& argString);
  // --- loaded documents in load order, references included (DocumentOrder.cpp)
  std::shared_ptr<ModelDoc2> GetFirstDocument() const;
  // The loaded document after `doc`; null after the last.
  std::shared_ptr<ModelDoc2> NextLoaded(const ModelDoc2& doc) const;

  // --- what user operations and document changes tell the application side
  virtual void OnFileNew(const std::shared_ptr<ModelDoc2>& /*doc*/,
                         const std::string& /*templateName*/) {}
  virtual void OnReferenceNotFound(const std::string& /*fullName*/) {}
  virtual void OnPromptForFilename(int /*openOrSave*/, const std::string& /*suggestedName*/,
                                   int /*docType*/, int /*cause*/) {}
  virtual void OnItemAdded(ModelDoc2& /*doc*/, int /*entityType*/, const std::string& /*name*/) {}
  virtual void OnItemDeleted(ModelDoc2& /*doc*/, int /*entityType*/, const std::string& /*name*/) {}
  // `configuration` is empty for the document's own properties.
  virtual void OnCustomPropertyAdded(ModelDoc2& /*doc*/, const std::string& /*name*/,
                                     const std::string& /*configuration*/,
                                     const std::string& /*value*/, int /*type*/) {}
  virtual void OnCustomPropertyChanged(ModelDoc2& /*doc*/, const std::string& /*name*/,
                                       const std::string& /*configuration*/,
                                       const std::string& /*oldValue*/,
                                       const std::string& /*newValue*/, int /*type*/) {}
  virtual void OnCustomPropertyDeleted(ModelDoc2& /*doc*/, const std::string& /*name*/,
                                       const std::string& /*configuration*/,
                                       const std::string& /*value*/, int /*type*/) {}
  // A file dropped onto an assembly: before and after its component is added.
  virtual void OnFileDropping(ModelDoc2& /*assembly*/, const std::string& /*fileName*/) {}
  virtual void OnFileDropped(ModelDoc2& /*assembly*/, const std::string& /*fileName*/) {}

 protected:
  SldWorks() = default;
  // The active document without a member call (so without an injected failure).
  std::shared_ptr<ModelDoc2> Active() const;

 private:
  // Reads a document and tells the listeners it was loaded.
  std::shared_ptr<ModelDoc2> Load(const std::string& fullPath, int options, int& errors,
                                  int& warnings);
  // Reads a document as SolidWorks' own file access: its file party, its lock.
  std::shared_ptr<ModelDoc2> ReadDocument(const std::string& fullPath, int options, int& errors,
                                          int& warnings);
  std::shared_ptr<ModelDoc2> LoadAnyFile(const std::string& fileName, int& errors);
  std::shared_ptr<ModelDoc2> Import(const std::string& fullPath);
  void LoadReferencesOf(const std::shared_ptr<ModelDoc2>& doc);
  std::shared_ptr<ModelDoc2> FindByName(const std::string& name) const;
  // Whether a document not saved yet goes by that title.
  bool HasUnsavedTitled(const std::string& title) const;
  void Close(const std::shared_ptr<ModelDoc2>& doc);

  std::string revision_ = "17.0.0";
  model::PageSetup appPageSetup_;
  win::PartyId party_ = 0;
  bool visible_ = true;
  bool renamesInUpperCase_ = false;
  std::vector<std::shared_ptr<ModelDoc2>> docs_;
  LoadedPathIndex byPath_;  // docs_ by path, kept with every change of docs_ and of a path
  std::weak_ptr<ModelDoc2> active_;
  int newDocumentCounts_[4] = {0, 0, 0, 0};
  bool documentVisible_[4] = {
      true, true, true,
      true};  // by DocType, for OpenDoc6  // by DocType, for the titles of new documents
};

}  // namespace platform::sldworks
