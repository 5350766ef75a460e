/*
 * Implements an open document: its title and open state, configurations, custom properties,
 * summary fields, features and saving. The data lies in model_, while path_, the lock, the views
 * and the flags describe how the document is loaded. Make picks the class for the document type.
 * Public members begin with Enter, and internal helpers such as Title, ActivateConfiguration and
 * WriteFile do without it. Edits to properties and summary fields set dirty_, and a save writes a
 * stamped copy of model_ to disk. The application is held weakly, so notifications are sent only
 * while it exists.
 */
#include "platform/sldworks/ModelDoc2.h"

#include <utility>

#include "platform/automation/Clock.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"
#include "platform/automation/FaultPoints.h"
#include "platform/automation/Locale.h"
#include "platform/automation/OleDate.h"
#include "platform/automation/Unicode.h"
#include "platform/sldworks/Arrays.h"
#include "platform/sldworks/Component2.h"
#include "platform/sldworks/Configuration.h"
#include "platform/sldworks/ModelView.h"
#include "platform/sldworks/DocumentCodec.h"
#include "platform/sldworks/DocumentExport.h"
#include "platform/sldworks/Feature.h"
#include "platform/sldworks/SldWorks.h"
#include "platform/sldworks/SwConstants.h"
#include "platform/sldworks/SwEvents.h"
#include "platform/win/Disk.h"
#include "platform/win/WindowsPath.h"

namespace platform::sldworks {

using automation::Variant;
namespace md = model;

using win::FileNameOf;

namespace {

// The date as the long date and long time of the user's locale ("Montag, 3. November 2025
// 08:15:00").
std::string LongDateText(const std::optional<double>& date) {
  if (!date) return "";
  const auto& locale = automation::CurrentLocale();
  return automation::FormatDatePicture(*date, locale.longDatePattern) + " " +
         automation::FormatDatePicture(*date, locale.longTimePattern);
}

// The date as seconds since 1970-01-01 (local time), in decimal.
std::string SecondsText(const std::optional<double>& date) {
  // A document without the date gives an empty text, not "0". The OLE date 25570.5 lies one and a
  // half days after 1970-01-01 and gives "129600".
  if (!date) return "";
  return std::to_string(automation::MicrosFromOleDate(*date) / 1000000);
}

// The configuration that custom property notifications name: its own spelling; "" for the file's.
std::string PropertyOwnerName(const md::Document& model, const std::string& config) {
  // An unknown configuration would also give "", but the callers here come this far only after
  // PropertiesOf has found the list.
  const md::Configuration* c = config.empty() ? nullptr : md::FindConfiguration(model, config);
  return c ? c->name : std::string();
}

}  // namespace

std::shared_ptr<ModelDoc2> ModelDoc2::Make(std::weak_ptr<SldWorks> app, std::string path,
                                           md::Document model) {
  // A file that names no active configuration, or one it lacks, shows its first.
  if (!model.configurations.empty() && !md::FindConfiguration(model, model.activeConfiguration))
    model.activeConfiguration = model.configurations.front().name;
  if (!model.sheets.empty() && !md::FindSheet(model, model.activeSheet))
    model.activeSheet = model.sheets.front().name;
  // The class made here must agree with model.type, because QueryInterface relies on that type for
  // its static casts. A document without a type has no class and is refused.
  switch (model.type) {
    case md::DocType::Part:
      return std::make_shared<PartDoc>(std::move(app), std::move(path), std::move(model));
    case md::DocType::Assembly:
      return std::make_shared<AssemblyDoc>(std::move(app), std::move(path), std::move(model));
    case md::DocType::Drawing:
      return std::make_shared<DrawingDoc>(std::move(app), std::move(path), std::move(model));
    case md::DocType::None: break;
  }
  throw md::DocumentFormatError("A document needs a type");
}

ModelDoc2::ModelDoc2(std::weak_ptr<SldWorks> app, std::string path, md::Document model)
    : app_(std::move(app)), path_(std::move(path)), model_(std::move(model)) {
  using namespace event_iid;
  // A document offers just one event interface, the one that belongs to its type.
  const automation::Guid& events = model_.type == md::DocType::Assembly  ? kAssemblyDocEvents
                                   : model_.type == md::DocType::Drawing ? kDrawingDocEvents
                                                                         : kPartDocEvents;
  events_ = std::make_unique<automation::ConnectionPoints>(
      std::initializer_list<automation::Guid>{events});
}

ModelDoc2::~ModelDoc2() = default;

// Works only once a shared_ptr owns the object, so it cannot be used in the constructor; the first
// view is therefore made in SetOpenState.
std::shared_ptr<ModelDoc2> ModelDoc2::SharedSelf() {
  return std::static_pointer_cast<ModelDoc2>(shared_from_this());
}

// The three document interfaces are answered only for the matching type, which is what makes the
// downcasts valid: a part asked for AssemblyDoc falls through to the base class.
void* ModelDoc2::QueryInterface(const automation::Guid& iid) {
  if (iid == ModelDoc2::kIid) return static_cast<ModelDoc2*>(this);
  if (iid == PartDoc::kIid && model_.type == md::DocType::Part) return static_cast<PartDoc*>(this);
  if (iid == AssemblyDoc::kIid && model_.type == md::DocType::Assembly)
    return static_cast<AssemblyDoc*>(this);
  if (iid == DrawingDoc::kIid && model_.type == md::DocType::Drawing)
    return static_cast<DrawingDoc*>(this);
  // The connection points are a separate object owned by this document, so the pointer is good
  // only as long as the document lives.
  if (iid == automation::ConnectionPoints::kIid) return events_.get();
  return SwObject::QueryInterface(iid);
}

// ---- identity and state ----------------------------------------------------------------------

std::string ModelDoc2::GetPathName() const {
  Enter("GetPathName");
  return path_;
}

std::string ModelDoc2::GetTitle() const {
  Enter("GetTitle");
  return Title();
}

bool ModelDoc2::SetTitle2(const std::string& newTitle) {
  Enter("SetTitle2");
  // A title can be set only before the first save; afterwards Title() takes it from the file name.
  if (!path_.empty() || newTitle.empty()) return false;
  unsavedTitle_ = newTitle;
  return true;
}

std::string ModelDoc2::Title() const { return path_.empty() ? unsavedTitle_ : FileNameOf(path_); }

int ModelDoc2::GetType() const {
  Enter("GetType");
  return static_cast<int>(model_.type);
}

bool ModelDoc2::Visible() const {
  Enter("Visible");
  return visible_;
}

// Hiding clears only visible_: the document stays open for the user and keeps its views.
void ModelDoc2::SetVisible(bool visible) {
  Enter("Visible");
  // Showing a document loaded as a reference of another opens it for the user, in a window.
  if (visible && !userOpen_) SetOpenState(true, readOnly_, viewOnly_);
  visible_ = visible;
}

bool ModelDoc2::GetSaveFlag() const {
  Enter("GetSaveFlag");
  return dirty_;
}

bool ModelDoc2::IsOpenedReadOnly() const {
  Enter("IsOpenedReadOnly");
  return readOnly_;
}

bool ModelDoc2::IsOpenedViewOnly() const {
  Enter("IsOpenedViewOnly");
  return viewOnly_;
}

// Views follow the change of userOpen, not its value. Calling this again with the same userOpen
// just updates the two access flags, and visible_ is left to the caller.
void ModelDoc2::SetOpenState(bool userOpen, bool readOnly, bool viewOnly) {
  const bool wasOpen = userOpen_;
  userOpen_ = userOpen;
  readOnly_ = readOnly;
  viewOnly_ = viewOnly;
  if (userOpen && !wasOpen && views_.empty())
    views_.push_back(std::make_shared<ModelView>(SharedSelf()));
  if (!userOpen && wasOpen) CloseViews();
}

// The lock file is named after path_, so path_ must already be that of the locked file when a held
// lock is passed in. An empty lock leaves an empty lock file object.
void ModelDoc2::SetLock(win::FileLock lock) {
  lock_ = std::move(lock);
  lockFile_ = lock_.Held() ? DocumentLockFile(path_) : DocumentLockFile();
}

// Lets go of the views, the lock and the lock file but keeps model_, path_ and dirty_. Since the
// views are closed here directly, userOpen_ can be cleared without SetOpenState.
void ModelDoc2::Unload() {
  CloseViews();
  lock_.Release();
  lockFile_.Remove();
  userOpen_ = false;
  visible_ = false;
}

// ---- configurations --------------------------------------------------------------------------

Variant ModelDoc2::GetConfigurationNames() const {
  Enter("GetConfigurationNames");
  std::vector<std::string> names;
  for (const md::Configuration& c : model_.configurations) names.push_back(c.name);
  return detail::StringArray(names);
}

int ModelDoc2::GetConfigurationCount() const {
  Enter("GetConfigurationCount");
  return static_cast<int>(model_.configurations.size());
}

// Returns a new object on each call, tied to the configuration by name; null when the active name
// finds none.
std::shared_ptr<Configuration> ModelDoc2::GetActiveConfiguration() {
  Enter("GetActiveConfiguration");
  const md::Configuration* config = md::FindConfiguration(model_, model_.activeConfiguration);
  return config ? std::make_shared<Configuration>(SharedSelf(), config->name) : nullptr;
}

std::shared_ptr<Configuration> ModelDoc2::GetConfigurationByName(const std::string& name) {
  Enter("GetConfigurationByName");
  const md::Configuration* config = md::FindConfiguration(model_, name);
  // The stored spelling of the name is passed on, not the caller's.
  return config ? std::make_shared<Configuration>(SharedSelf(), config->name) : nullptr;
}

bool ModelDoc2::ShowConfiguration2(const std::string& name) {
  Enter("ShowConfiguration2");
  return ActivateConfiguration(name);
}

bool ModelDoc2::ActivateConfiguration(const std::string& name) {
  const md::Configuration* config = md::FindConfiguration(model_, name);
  if (!config) return false;
  // An unknown name has returned by now, so the active configuration stays as it was. Switching
  // does not set dirty_.
  model_.activeConfiguration = config->name;
  // Components that the shown configuration resolves are loaded with it.
  if (auto app = App()) {
    // The loop runs over the model's own component list, so loading a reference must not alter
    // this document's configurations.
    for (const md::Component& c : config->components)
      if (c.suppression != md::suppression::kSuppressed) app->LoadReference(c.file);
  }
  return true;
}

std::shared_ptr<ConfigurationManager> ModelDoc2::GetConfigurationManager() {
  Enter("ConfigurationManager");
  return std::make_shared<ConfigurationManager>(SharedSelf());
}

// ---- custom properties -----------------------------------------------------------------------

std::vector<md::CustomProperty>* ModelDoc2::PropertiesOf(const std::string& config) {
  // An empty name means the properties of the file itself, and an unknown configuration gives
  // null, which callers must test. The pointer leads into model_ and goes stale when WriteFile
  // replaces the model.
  if (config.empty()) return &model_.customProperties;
  md::Configuration* c = md::FindConfiguration(model_, config);
  return c ? &c->customProperties : nullptr;
}

const std::vector<md::CustomProperty>* ModelDoc2::PropertiesOf(const std::string& config) const {
  return const_cast<ModelDoc2*>(this)->PropertiesOf(config);
}

Variant ModelDoc2::GetCustomInfoNames2(const std::string& config) const {
  Enter("GetCustomInfoNames2");
  const auto* props = PropertiesOf(config);
  // Without properties the answer is an empty Variant, not an array of length 0, unlike
  // GetConfigurationNames.
  if (!props || props->empty()) return Variant();
  std::vector<std::string> names;
  for (const md::CustomProperty& p : *props) names.push_back(p.name);
  return detail::StringArray(names);
}

int ModelDoc2::GetCustomInfoCount2(const std::string& config) const {
  Enter("GetCustomInfoCount2");
  const auto* props = PropertiesOf(config);
  return props ? static_cast<int>(props->size()) : 0;
}

int ModelDoc2::GetCustomInfoType3(const std::string& config, const std::string& name) const {
  Enter("GetCustomInfoType3");
  const auto* props = PropertiesOf(config);
  const md::CustomProperty* p = props ? md::FindProperty(*props, name) : nullptr;
  return p ? p->type : md::custom_type::kUnknown;
}

// Gives the text as written; GetCustomInfoValue gives the evaluated text. Both answer "" for a
// missing property, so the type or the name list is needed to tell it from an empty one.
std::string ModelDoc2::CustomInfo2(const std::string& config, const std::string& name) const {
  Enter("CustomInfo2");
  const auto* props = PropertiesOf(config);
  const md::CustomProperty* p = props ? md::FindProperty(*props, name) : nullptr;
  return p ? p->value : std::string();
}

void ModelDoc2::SetCustomInfo2(const std::string& config, const std::string& name,
                               const std::string& value) {
  Enter("CustomInfo2");
  auto* props = PropertiesOf(config);
  md::CustomProperty* p = props ? md::FindProperty(*props, name) : nullptr;
  if (!p) return;  // as in SolidWorks: a missing property is added, not written
  // Both texts must match to skip the write. If value is "A" but evaluated is "B", writing "A"
  // still sets evaluated to "A" and marks the document as changed.
  if (p->value == value && p->evaluated == value) return;
  // Copied before the overwrite, because the notification reports the old text beside the new one.
  std::string oldValue = p->value;
  p->value = value;
  p->evaluated = value;
  dirty_ = true;
  if (auto app = App())
    app->OnCustomPropertyChanged(*this, p->name, PropertyOwnerName(model_, config), oldValue, value,
                                 p->type);
}

std::string ModelDoc2::GetCustomInfoValue(const std::string& config,
                                          const std::string& name) const {
  Enter("GetCustomInfoValue");
  const auto* props = PropertiesOf(config);
  const md::CustomProperty* p = props ? md::FindProperty(*props, name) : nullptr;
  return p ? p->evaluated : std::string();
}

bool ModelDoc2::AddCustomInfo3(const std::string& config, const std::string& name, int type,
                               const std::string& value) {
  Enter("AddCustomInfo3");
  auto* props = PropertiesOf(config);
  // An existing property is refused rather than overwritten; SetCustomInfo2 is the way to change
  // it.
  if (!props || name.empty() || md::FindProperty(*props, name)) return false;
  // The given text serves as both the written and the evaluated value.
  props->push_back({name, type, value, value, ""});
  dirty_ = true;
  if (auto app = App())
    app->OnCustomPropertyAdded(*this, name, PropertyOwnerName(model_, config), value, type);
  return true;
}

bool ModelDoc2::DeleteCustomInfo2(const std::string& config, const std::string& name) {
  Enter("DeleteCustomInfo2");
  auto* props = PropertiesOf(config);
  md::CustomProperty* p = props ? md::FindProperty(*props, name) : nullptr;
  if (!p) return false;
  // Erasing moves the later elements down, so p no longer points to this property afterwards; the
  // notification needs the copy.
  md::CustomProperty gone = *p;
  // Turns the pointer into an index and then an iterator: an element at data() + 2 is erased at
  // begin() + 2.
  props->erase(props->begin() + (p - props->data()));
  dirty_ = true;
  if (auto app = App())
    app->OnCustomPropertyDeleted(*this, gone.name, PropertyOwnerName(model_, config), gone.value,
                                 gone.type);
  return true;
}

// ---- summary fields --------------------------------------------------------------------------

std::string ModelDoc2::SummaryInfo(int field) const {
  Enter("SummaryInfo");
  const md::SummaryInfo& s = model_.summary;
  // Fields 6 and 8 are the same creation date, as locale text and as seconds; 7 and 9 do this for
  // the last save. Numbers outside 0 to 9 raise an error.
  switch (field) {
    case 0: return s.title;
    case 1: return s.subject;
    case 2: return s.author;
    case 3: return s.keywords;
    case 4: return s.comment;
    case 5: return s.savedBy;
    case 6: return LongDateText(s.created);
    case 7: return LongDateText(s.saved);
    case 8: return SecondsText(s.created);
    case 9: return SecondsText(s.saved);
    default: automation::Raise(automation::err::kInvalidProcedureCall);
  }
}

void ModelDoc2::SetSummaryInfo(int field, const std::string& value) {
  Enter("SummaryInfo");
  md::SummaryInfo& s = model_.summary;
  std::string* target = nullptr;
  switch (field) {
    case 0: target = &s.title; break;
    case 1: target = &s.subject; break;
    case 2: target = &s.author; break;
    case 3: target = &s.keywords; break;
    case 4: target = &s.comment; break;
    // Writing fields 5 to 9 is ignored without an error, whereas an unknown field number raises
    // one.
    case 5:
    case 6:
    case 7:
    case 8:
    case 9: return;  // kept by SolidWorks on save, not writable
    default: automation::Raise(automation::err::kInvalidProcedureCall);
  }
  // Target is set here, since the other cases have returned or raised. An equal text leaves the
  // document clean.
  if (*target == value) return;
  *target = value;
  dirty_ = true;
}

// ---- saving ----------------------------------------------------------------------------------

bool ModelDoc2::WriteFile(const std::string& path, int& errors) {
  // The stamps go on a copy, so a failed write leaves model_ with its former dates and user. The
  // caller handles dirty_, path_ and the notifications.
  md::Document stamped = model_;
  double now = automation::NowOleDate();
  // The creation date is set on the first write only; the saved date changes with each one.
  if (!stamped.summary.created) stamped.summary.created = now;
  stamped.summary.saved = now;
  auto& disk = win::TheDisk();
  if (disk.IsMounted()) stamped.summary.savedBy = disk.Settings().userName;
  auto app = App();
  // Disk access runs as the application's party until the scope ends, or as the current party when
  // the application is gone.
  win::PartyScope party(app ? app->Party() : win::CurrentParty());
  try {
    disk.WriteBytes(path, md::WriteDocument(stamped));
  } catch (const automation::RuntimeError& e) {
    // The code is added to the bits already in errors, so callers must have set it to a defined
    // value first.
    errors |= e.Number() == automation::err::kPermissionDenied ? save_error::kFileLock
                                                               : save_error::kGeneric;
    return false;
  }
  // Replaces the whole model, so pointers and references into the old one must not be used after a
  // successful write.
  model_ = std::move(stamped);
  ++modelEdits_;
  return true;
}

// Checks the refusals first, then writes the references if asked, then the document itself. A
// refusal for an empty path or a read-only state comes before any write or notification.
bool ModelDoc2::Save3(int options, int& errors, int& warnings) {
  Enter("Save3");
  errors = 0;
  warnings = SaveWarnings();
  if (automation::FaultPointFails(automation::FaultKind::SolidWorksAnswer, "Save3", path_)) {
    errors = save_error::kGeneric;
    return false;
  }
  if (path_.empty()) {
    errors = save_error::kFileNameEmpty;
    return false;
  }
  if (readOnly_ || viewOnly_) {
    errors = save_error::kReadOnly;
    return false;
  }
  if (options & save_option::kSaveReferenced) {
    if (auto app = App()) {
      for (const std::string& file : md::DistinctFiles(md::ReferencesOf(model_))) {
        auto ref = app->FindLoaded(file);
        int e = 0;
        // Only loaded, changed and writable references with a path are written, and this document
        // is skipped. A reference that fails stays dirty, its error ends in the local e, and the
        // save goes on. WriteFile is used directly, so no saving or saved notification is sent for
        // them here.
        if (ref && ref.get() != this && ref->dirty_ && !ref->readOnly_ && !ref->viewOnly_ &&
            !ref->path_.empty() && ref->WriteFile(ref->path_, e))
          ref->dirty_ = false;
      }
    }
  }
  auto app = App();
  // Sent before WriteFile copies the model, so changes a listener makes now still reach the file.
  // The saved notification follows only after a successful write, when dirty_ is already clear.
  if (app) app->OnFileSaving(*this, path_, false);
  if (!WriteFile(path_, errors)) return false;
  dirty_ = false;
  MarkReferrersOutOfDate();
  if (app) app->OnFileSaved(*this, path_, save_type::kSave);
  return true;
}

// Writes the document to another file and, unless a copy is asked for, moves the document over to
// it. The read-only state is not tested here, so a read-only document can be saved under a new
// name and becomes writable there.
bool ModelDoc2::SaveAs4(const std::string& newName, int version, int options, int& errors,
                        int& warnings) {
  Enter("SaveAs4");
  errors = 0;
  warnings = 0;
  if (automation::FaultPointFails(automation::FaultKind::SolidWorksAnswer, "SaveAs4", newName)) {
    errors = save_error::kGeneric;
    return false;
  }
  if (newName.empty()) {
    errors = save_error::kFileNameEmpty;
    return false;
  }
  // Export targets branch off before the type check, which would refuse a name whose type differs
  // from the document's.
  if (IsExportTarget(newName)) return ExportDocument(*this, newName, version, options, errors);
  md::DocType targetType = md::DocTypeOfPath(newName);
  if (targetType != model_.type) {
    errors = save_error::kInvalidFileExtension;
    return false;
  }
  auto app = App();
  // SolidWorks' own file accesses only: the notifications' listeners run as themselves.
  const win::PartyId ownParty = app ? app->Party() : win::CurrentParty();
  std::string full;
  try {
    win::PartyScope party(ownParty);
    full = win::TheDisk().FullPath(newName);
  } catch (const automation::RuntimeError&) {
    errors = save_error::kGeneric;
    return false;
  }
  // Saving onto its own file, in whatever letter case, is a plain save. It then follows the rules
  // of Save3, so a read-only document is refused here.
  if (automation::EqualsNoCase(full, path_))
    return Save3(options & ~save_option::kCopy, errors, warnings);
  // Another loaded document already is that file.
  if (app && app->FindLoaded(full)) {
    errors = save_error::kGeneric;
    return false;
  }
  if (app) {
    // While this flag is up, SetSaveAsFileName accepts another name from a listener. The redirect
    // is emptied before the notification so that only a name given during this save counts, and it
    // replaces the target afterwards.
    inSaveAsNotify_ = true;
    pendingSaveAs_ = full;
    saveAsRedirect_.clear();
    app->OnFileSaving(*this, full, true);
    inSaveAsNotify_ = false;
    pendingSaveAs_.clear();
    if (!saveAsRedirect_.empty()) {
      win::PartyScope party(ownParty);
      full = win::TheDisk().FullPath(saveAsRedirect_);
      saveAsRedirect_.clear();
    }
  }
  if (!WriteFile(full, errors)) return false;
  // A copy leaves path_, the lock and dirty_ alone: edits not yet saved to the document's own file
  // still count as unsaved.
  if (options & save_option::kCopy) {
    if (app) app->OnFileSaved(*this, full, save_type::kSaveAsCopy);
    return true;  // the document stays with its file
  }
  // The document now is the new file, writable, and the old file is free again.
  SetLock(win::FileLock());
  // The order matters: path_ changes after the old lock is dropped and before the new one is set,
  // because SetLock names the lock file after path_. The application is handed the old path, which
  // the document itself no longer holds.
  const std::string oldPath = std::exchange(path_, full);
  if (app)
    app->DocumentPathChanged(std::static_pointer_cast<ModelDoc2>(shared_from_this()), oldPath);
  // Cleared before the lock is tried, since a refused lock sets readOnly_ again. The file is
  // written by then, so the method still returns true, and a later Save3 answers kReadOnly.
  readOnly_ = false;
  viewOnly_ = false;
  try {
    win::PartyScope party(ownParty);
    SetLock(win::TheDisk().Lock(full, win::LockMode::DenyWrite));
  } catch (const automation::RuntimeError&) {
    readOnly_ = true;  // another party took the file right after the write
  }
  dirty_ = false;
  if (app) app->OnFileSaved(*this, full, save_type::kSaveAs);
  return true;
}

// Takes effect only when called from a listener during SaveAs4's saving notification; at other
// times it returns false. If several listeners call it, the last name wins.
bool ModelDoc2::SetSaveAsFileName(const std::string& fileName) {
  Enter("SetSaveAsFileName");
  if (!inSaveAsNotify_ || fileName.empty()) return false;
  saveAsRedirect_ = fileName;
  return true;
}

// ---- features --------------------------------------------------------------------------------

std::shared_ptr<Feature> ModelDoc2::FirstFeature() {
  Enter("FirstFeature");
  if (model_.features.empty()) return nullptr;
  // The braces make a path with the single index 0; parentheses would make an empty path, which
  // Feature cannot use. From here a caller walks on with GetNextFeature.
  return std::make_shared<Feature>(SharedSelf(), std::vector<std::size_t>{0});
}

}  // namespace platform::sldworks
