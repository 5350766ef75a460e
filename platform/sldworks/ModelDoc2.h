#pragma once
// A SolidWorks document loaded in the application: the general document (ModelDoc2) and its three
// kinds. One object answers both to the general and to its specific interface, as in SolidWorks.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/automation/Events.h"
#include "platform/automation/Members.h"
#include "platform/automation/Variant.h"
#include "platform/sldworks/DocumentLockFile.h"
#include "platform/sldworks/DocumentModel.h"
#include "platform/sldworks/SwObject.h"
#include "platform/win/FileLocks.h"

namespace platform::sldworks {

class SldWorks;
class Configuration;
class ConfigurationManager;
class Component2;
class Feature;
class Sheet;
class View;
class ModelDocExtension;
class ModelView;
class PageSetup;
struct DocumentUserState;

class ModelDoc2 : public SwObject {
 public:
  static constexpr automation::Guid kIid = iid::kModelDoc2;

  // A document of the model's type (PartDoc, AssemblyDoc or DrawingDoc).
  static std::shared_ptr<ModelDoc2> Make(std::weak_ptr<SldWorks> app, std::string path,
                                         model::Document model);
  ~ModelDoc2() override;

  // --- identity and state
  std::string GetPathName() const;
  std::string GetTitle() const;
  // Retitles a new document that has no file yet; false for a document with a file.
  bool SetTitle2(const std::string& newTitle);
  int GetType() const;
  bool Visible() const;
  void SetVisible(bool visible);
  bool GetSaveFlag() const;  // changed since the last save
  bool IsOpenedReadOnly() const;
  bool IsOpenedViewOnly() const;

  // --- configurations
  automation::Variant GetConfigurationNames() const;  // array of strings
  int GetConfigurationCount() const;
  std::shared_ptr<Configuration> GetActiveConfiguration();
  std::shared_ptr<Configuration> GetConfigurationByName(const std::string& name);
  bool ShowConfiguration2(const std::string& name);
  std::shared_ptr<ConfigurationManager> GetConfigurationManager();

  // --- custom properties: `config` names a configuration; empty for the document's own
  automation::Variant GetCustomInfoNames2(const std::string& config) const;  // strings, or Empty
  int GetCustomInfoCount2(const std::string& config) const;
  int GetCustomInfoType3(const std::string& config,
                         const std::string& name) const;  // 0 when missing
  std::string CustomInfo2(const std::string& config, const std::string& name) const;
  void SetCustomInfo2(const std::string& config, const std::string& name, const std::string& value);
  std::string GetCustomInfoValue(const std::string& config, const std::string& name) const;
  bool AddCustomInfo3(const std::string& config, const std::string& name, int type,
                      const std::string& value);
  bool DeleteCustomInfo2(const std::string& config, const std::string& name);

  // --- summary fields 0..9 (swSummInfoField_e); 5 to 9 are kept by SolidWorks itself
  std::string SummaryInfo(int field) const;
  void SetSummaryInfo(int field, const std::string& value);

  // --- saving
  bool Save3(int options, int& errors, int& warnings);
  bool SaveAs4(const std::string& newName, int version, int options, int& errors, int& warnings);
  // Inside the save-as notification only: the pending save-as writes under this name instead.
  bool SetSaveAsFileName(const std::string& fileName);

  // --- features
  std::shared_ptr<Feature> FirstFeature();

  // --- the document's extension and what it keeps (ModelDocExtension.cpp)
  std::shared_ptr<ModelDocExtension> Extension();
  int PageSetupInUse() const { return pageSetupInUse_; }
  void SetPageSetupInUse(int value) { pageSetupInUse_ = value; }

  // --- printing (ModelDoc2_printing.cpp): the printer and page set-up are kept in the file
  std::string Printer() const;  // none kept: the machine's default printer
  // A name that is not installed is not taken; empty goes back to the default printer.
  void SetPrinter(const std::string& device);
  std::shared_ptr<PageSetup> GetPageSetup();
  // Pages `from` to `to` (all when `from` is below 1); into the file when `printToFile` is set
  // and a file name given. False when nothing was printed.
  bool PrintOut2(int from, int to, int copies, bool collate, const std::string& printer,
                 double scale, bool printToFile, const std::string& fileName);

  // --- dependencies and external references (ModelDoc2_references.cpp), derived from the
  // references of the model. External file references are those that features hold (derived and
  // mirrored parts); the seven lists of ListExternalFileReferences have one element per reference.
  automation::Variant GetDependencies2(bool traverse, bool searchRules, bool readOnlyInfo) const;
  std::string GetExternalReferenceName() const;  // the first one; empty without
  int ListExternalFileReferencesCount() const;
  struct ExternalFileReferences {
    automation::Variant model, component, feature, dataType, status, entity, featComp;
  };
  ExternalFileReferences ListExternalFileReferences() const;

  // --- the next loaded document of the application, in load order (DocumentOrder.cpp)
  std::shared_ptr<ModelDoc2> GetNext();

  // --- windows (ModelView.cpp): a user-opened document shows one; closing it closes them all
  std::shared_ptr<ModelView> CreateNewWindow();
  std::shared_ptr<ModelView> GetFirstModelView();
  const std::vector<std::shared_ptr<ModelView>>& ModelViews() const { return views_; }

  // --- rebuilding and redrawing (ModelDoc2_rebuild.cpp); each rebuild clears `needsRebuild`
  void Rebuild(int options);
  // False when the rebuild ends with rebuild errors.
  bool ForceRebuild3(bool topOnly);
  // Rebuilds what needs it; false when the rebuild ends with rebuild errors.
  bool EditRebuild3();
  void GraphicsRedraw2();
  // What the rebuild and redraw calls did; tests set `rebuildErrors` for a document that rebuilds
  // with errors and `needsRebuild` for one that is out of date (so is a document whose referenced
  // file was saved since).
  struct RebuildRecord {
    int rebuilds = 0;
    int lastOptions = -1;
    int forcedRebuilds = 0;
    bool lastTopOnly = false;
    bool rebuildErrors = false;
    bool needsRebuild = false;
    // Every rebuild or redraw call with its argument: "EditRebuild3", "ForceRebuild3(True)",
    // "Rebuild(0)", "GraphicsRedraw2".
    std::vector<std::string> calls;
  };
  // The saved file is referenced by other loaded documents: they need a rebuild now.
  void MarkReferrersOutOfDate() const;
  // The warning bits of a save (swFileSaveWarning_e) from the rebuild state.
  int SaveWarnings() const;
  RebuildRecord& Rebuilds() { return rebuilds_; }

  // --- what the user has selected and is editing in this document (DocumentUserState.cpp)
  DocumentUserState& UserState();

  void* QueryInterface(const automation::Guid& iid) override;

  // --- for the application and the objects of this document
  // Every reach for the model that may change it counts as an edit: what is derived from the
  // model and kept (the referenced file names) is derived anew after one.
  model::Document& Model() {
    ++modelEdits_;
    return model_;
  }
  const model::Document& Model() const { return model_; }
  // Whether a component, feature parent or drawing view may name a file of that file name, given as
  // the std::hash of automation::UpperCase of it: true asks for a closer look, false is sure. The
  // names' hashes are kept until the model is next reached for an edit.
  bool MayReferenceFileNamed(std::size_t upperFileNameHash) const;
  void MarkDirty() { dirty_ = true; }
  std::shared_ptr<SldWorks> App() const { return app_.lock(); }
  // How the user has the document: opened (true) or only loaded as a reference of another.
  bool IsUserOpen() const { return userOpen_; }
  void SetOpenState(bool userOpen, bool readOnly, bool viewOnly);
  void SetLock(win::FileLock lock);
  // Plain state for the application and the objects (no member call, so no injected failure).
  const std::string& Path() const { return path_; }
  // The file name; for a new document without file, the title it was given (Part1).
  std::string Title() const;
  void SetUnsavedTitle(std::string title) { unsavedTitle_ = std::move(title); }
  bool IsShown() const { return visible_; }
  bool ReadOnly() const { return readOnly_; }
  // The file a save-as is about to write, while its notification runs; empty otherwise.
  const std::string& PendingSaveAsName() const { return pendingSaveAs_; }
  bool ViewOnly() const { return viewOnly_; }
  void Show(bool visible) { visible_ = visible; }
  // Makes a configuration the active one; false for an unknown name.
  bool ActivateConfiguration(const std::string& name);
  // Leaves the application: the file lock goes.
  void Unload();
  std::shared_ptr<ModelDoc2> SharedSelf();
  // The document's events: the part, assembly or drawing event interface by its kind.
  automation::ConnectionPoints& EventPoints() { return *events_; }
  // A closed window leaves the document's views; a closed document closes its windows.
  void ForgetView(const ModelView& view);
  void CloseViews();

  // Use Make.
  ModelDoc2(std::weak_ptr<SldWorks> app, std::string path, model::Document model);

 private:
  std::vector<model::CustomProperty>* PropertiesOf(const std::string& config);
  const std::vector<model::CustomProperty>* PropertiesOf(const std::string& config) const;
  bool WriteFile(const std::string& path, int& errors);

  std::weak_ptr<SldWorks> app_;
  std::string path_;
  std::string unsavedTitle_;
  bool inSaveAsNotify_ = false;
  std::string pendingSaveAs_;
  std::string saveAsRedirect_;
  model::Document model_;
  std::uint64_t modelEdits_ = 0;
  mutable std::uint64_t namesAtEdit_ = static_cast<std::uint64_t>(-1);
  mutable std::unordered_set<std::size_t> referencedNameHashes_;
  bool visible_ = false;
  bool dirty_ = false;
  bool userOpen_ = false;
  bool readOnly_ = false;
  bool viewOnly_ = false;
  win::FileLock lock_;
  DocumentLockFile lockFile_;
  RebuildRecord rebuilds_;
  std::unique_ptr<automation::ConnectionPoints> events_;
  int pageSetupInUse_ = 0;
  std::vector<std::shared_ptr<ModelView>> views_;
  std::shared_ptr<DocumentUserState> userState_;
};

class PartDoc : public ModelDoc2 {
 public:
  static constexpr automation::Guid kIid = iid::kPartDoc;
  using ModelDoc2::ModelDoc2;
  // --- material of the active configuration, or of a named one (PartDocMaterial.cpp)
  std::string MaterialIdName() const;  // "database|name"; empty without material
  void SetMaterialIdName(const std::string& idName);
  std::string MaterialUserName() const;
  void SetMaterialUserName(const std::string& name);
  // An empty configuration name is the active configuration; an unknown one changes nothing.
  void SetMaterialPropertyName2(const std::string& config, const std::string& database,
                                const std::string& name);
  const automation::MemberTable& Members() const override;
};

class AssemblyDoc : public ModelDoc2 {
 public:
  static constexpr automation::Guid kIid = iid::kAssemblyDoc;
  using ModelDoc2::ModelDoc2;
  // The components of the active configuration: the first level, or all levels depth first.
  automation::Variant GetComponents(bool topLevelOnly);
  // CompConfigProperties4: the per-configuration properties of the first selected component, in
  // the named configuration or else the active one (ComponentConfigProperties.cpp). False without
  // a selected component or for an unknown configuration.
  bool CompConfigProperties4(int suppression, int solving, bool visible, bool useNamedConfiguration,
                             const std::string& configurationName, bool excludeFromBom);
  const automation::MemberTable& Members() const override;
};

class DrawingDoc : public ModelDoc2 {
 public:
  static constexpr automation::Guid kIid = iid::kDrawingDoc;
  using ModelDoc2::ModelDoc2;
  std::shared_ptr<Sheet> GetCurrentSheet();
  int GetSheetCount() const;
  automation::Variant GetSheetNames() const;
  bool ActivateSheet(const std::string& name);
  // Next and previous stay on the last and first sheet.
  void SheetNext();
  void SheetPrevious();
  // The first view of the current sheet: the sheet itself; the drawing views follow it.
  std::shared_ptr<View> GetFirstView();
  // Sets up the named sheet (DrawingSheetSetup.cpp): paper size and sheet format as PaperSizes.h
  // numbers them, scale, projection and the sheet-format file of type 12. False for an unknown
  // sheet, an unreadable sheet-format file or a user-defined size without width and height.
  bool SetupSheet4(const std::string& sheetName, int paperSize, int templateType,
                   double scaleNumerator, double scaleDenominator, bool firstAngle,
                   const std::string& templateName, double width, double height,
                   const std::string& propertyViewName);
  const automation::MemberTable& Members() const override;

  int CurrentSheetIndex() const;  // -1 without sheets
};

// The late-bound members of the sheet set-up, for the drawing's member table.
void AddSheetSetupMembers(automation::MemberList<DrawingDoc>& m);

}  // namespace platform::sldworks
