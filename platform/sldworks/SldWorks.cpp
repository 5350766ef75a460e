#include "platform/sldworks/SldWorks.h"

#include <algorithm>
#include <cctype>

#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"
#include "platform/automation/Unicode.h"
#include "platform/sldworks/Arrays.h"
#include "platform/sldworks/Dependencies.h"
#include "platform/sldworks/DocumentCodec.h"
#include "platform/sldworks/ModelDoc2.h"
#include "platform/sldworks/PreviewPicture.h"
#include "platform/sldworks/ReferenceReplacement.h"
#include "platform/sldworks/SwConstants.h"
#include "platform/win/Disk.h"
#include "platform/win/WindowTable.h"
#include "platform/win/WindowsPath.h"

namespace platform::sldworks {

using automation::Args;
using automation::EqualsNoCase;
using automation::Variant;
namespace md = model;

using win::FileNameOf;

namespace {

// The full path of a name on the disk; empty for a name the disk refuses.
std::string FullPathOf(const std::string& name) {
  if (name.empty()) return "";
  try {
    return win::TheDisk().FullPath(name);
  } catch (const automation::RuntimeError&) {
    return "";
  }
}

// A full path on a local drive of the machine: the disk gives it back as it stands (the case of
// its names aside) and never refuses it, so a loaded document of that path needs no look-up.
bool OnLocalDrive(const std::string& path) {
  if (path.size() < 3 || path[1] != ':' || path[2] != '\\') return false;
  const win::DriveSetting* drive = win::TheDisk().Settings().FindDrive(
      static_cast<char>(std::toupper(static_cast<unsigned char>(path[0]))));
  return drive != nullptr && drive->remoteName.empty();
}

}  // namespace

std::shared_ptr<SldWorks> SldWorks::Create() { return std::shared_ptr<SldWorks>(new SldWorks()); }

SldWorks::~SldWorks() = default;

void* SldWorks::QueryInterface(const automation::Guid& iid) {
  if (iid == kIid) return static_cast<SldWorks*>(this);
  return SwObject::QueryInterface(iid);
}

std::string SldWorks::RevisionNumber() const {
  Enter("RevisionNumber");
  return revision_;
}

void SldWorks::SetRevisionNumber(std::string revision) { revision_ = std::move(revision); }

bool SldWorks::Visible() const {
  Enter("Visible");
  return visible_;
}

void SldWorks::SetVisible(bool visible) {
  Enter("Visible");
  visible_ = visible;
}

// ---- loading ---------------------------------------------------------------------------------

std::shared_ptr<ModelDoc2> SldWorks::FindLoaded(const std::string& name) const {
  // A loaded document's path is a full path already, and the disk gives a full path back as it
  // stands (the case of its names aside): a name that is one needs no look-up on the disk.
  const auto* found = byPath_.Find(name);
  std::string full;
  if (!found) {
    full = FullPathOf(name);
    if (!full.empty()) found = byPath_.Find(full);
  }
  const std::string& wanted = full.empty() ? name : full;
  if (!found) return nullptr;
  if (found->size() == 1)
    return EqualsNoCase(found->front()->Path(), wanted) ? found->front() : nullptr;
  // Several documents of one path: the one loaded first answers.
  for (const auto& doc : docs_)
    if (!doc->Path().empty() && EqualsNoCase(doc->Path(), wanted)) return doc;
  return nullptr;
}

void SldWorks::DocumentPathChanged(const std::shared_ptr<ModelDoc2>& doc,
                                   const std::string& oldPath) {
  // A new document has no path to be kept under before its first save.
  const bool kept = oldPath.empty() ? std::find(docs_.begin(), docs_.end(), doc) != docs_.end()
                                    : byPath_.Remove(*doc, oldPath);
  if (kept) byPath_.Add(doc, doc->Path());
}

bool SldWorks::HasUnsavedTitled(const std::string& title) const {
  // Every loaded document with a path is kept by path: when all are, none is unsaved.
  if (byPath_.Count() == docs_.size()) return false;
  for (const auto& doc : docs_)
    if (doc->Path().empty() && EqualsNoCase(doc->Title(), title)) return true;
  return false;
}

std::shared_ptr<ModelDoc2> SldWorks::FindByName(const std::string& name) const {
  if (auto doc = FindLoaded(name)) return doc;
  // A saved document's title is its file name: the index answers unless several documents or an
  // unsaved one carry the title, and then the one loaded first does.
  const auto* titled = byPath_.FindByFileName(name);
  const bool unsaved = HasUnsavedTitled(name);
  if (titled && titled->size() == 1 && !unsaved) return titled->front();
  if (titled || unsaved)
    for (const auto& doc : docs_)
      if (EqualsNoCase(doc->Title(), name)) return doc;
  // While its save-as is being announced, a document in a window of its own answers to the name it
  // is saved under; a component's model has no window to be found in.
  for (const auto& doc : docs_)
    if (doc->IsUserOpen() && !doc->PendingSaveAsName().empty() &&
        EqualsNoCase(doc->PendingSaveAsName(), name))
      return doc;
  return nullptr;
}

std::shared_ptr<ModelDoc2> SldWorks::Load(const std::string& fullPath, int options, int& errors,
                                          int& warnings) {
  // The listeners of the notification run as themselves, not as SolidWorks' file access.
  auto doc = ReadDocument(fullPath, options, errors, warnings);
  if (doc) OnDocumentLoaded(doc);
  return doc;
}

std::shared_ptr<ModelDoc2> SldWorks::ReadDocument(const std::string& fullPath, int options,
                                                  int& errors, int& warnings) {
  win::PartyScope party(party_);
  auto& disk = win::TheDisk();
  if (!disk.Exists(fullPath)) {
    errors |= open_error::kFileNotFound;
    return nullptr;
  }
  // SolidWorks keeps one document per file name: another file of the same name cannot be loaded.
  if (const std::string title = FileNameOf(fullPath);
      byPath_.FindByFileName(title) || HasUnsavedTitled(title)) {
    errors |= open_error::kSameTitleAlreadyOpen;
    return nullptr;
  }
  md::Document model;
  try {
    model = md::ParseDocument(disk.ReadBytes(fullPath));
  } catch (const automation::RuntimeError&) {
    errors |= open_error::kGeneric;
    return nullptr;
  } catch (const md::DocumentFormatError&) {
    errors |= open_error::kGeneric;
    return nullptr;
  }
  if (model.type != md::DocTypeOfPath(fullPath)) {
    errors |= open_error::kInvalidFileType;
    return nullptr;
  }
  bool readOnly = (options & open_option::kReadOnly) != 0;
  bool viewOnly = (options & open_option::kViewOnly) != 0;
  if (!readOnly && !viewOnly) {
    if (disk.Attributes(fullPath) & win::attr::kReadOnly) {
      readOnly = true;
      warnings |= open_warning::kReadOnly;
    } else if (disk.IsLockedByOther(fullPath)) {
      readOnly = true;
      warnings |= open_warning::kSharingViolation;
    }
  }
  auto self = std::static_pointer_cast<SldWorks>(shared_from_this());
  auto doc = ModelDoc2::Make(self, fullPath, std::move(model));
  doc->SetOpenState(false, readOnly, viewOnly);
  if (!readOnly && !viewOnly) doc->SetLock(disk.Lock(fullPath, win::LockMode::DenyWrite));
  docs_.push_back(doc);
  byPath_.Add(doc, doc->Path());
  return doc;
}

namespace {

void AddFeatureFiles(const std::vector<md::Feature>& features, std::vector<std::string>& files) {
  for (const md::Feature& f : features) {
    if (!f.parentFile.empty()) files.push_back(f.parentFile);
    AddFeatureFiles(f.subFeatures, files);
  }
}

}  // namespace

// As SolidWorks does, a document comes with what it needs: the resolved components of its active
// configuration, the parents of its derived features and the models of its drawing views.
void SldWorks::LoadReferencesOf(const std::shared_ptr<ModelDoc2>& doc) {
  const md::Document& model = doc->Model();
  std::vector<std::string> files;
  if (const md::Configuration* active = md::FindConfiguration(model, model.activeConfiguration))
    for (const md::Component& component : active->components)
      if (component.suppression != md::suppression::kSuppressed) files.push_back(component.file);
  AddFeatureFiles(model.features, files);
  for (const md::Sheet& sheet : model.sheets)
    for (const md::View& view : sheet.views)
      if (!view.model.empty()) files.push_back(view.model);
  std::vector<std::string> tried;
  for (const std::string& file : files) {
    if (std::any_of(tried.begin(), tried.end(),
                    [&](const std::string& t) { return EqualsNoCase(t, file); }))
      continue;
    tried.push_back(file);
    if (LoadReference(file)) continue;
    // A missing file is reported and the document goes on without it.
    std::string full = FullPathOf(file);
    bool missing = full.empty();
    if (!missing) {
      win::PartyScope party(party_);
      missing = !win::TheDisk().Exists(full);
    }
    if (missing) OnReferenceNotFound(full.empty() ? file : full);
  }
}

std::shared_ptr<ModelDoc2> SldWorks::LoadReference(const std::string& fileName) {
  if (byPath_.Find(fileName) && OnLocalDrive(fileName)) return FindLoaded(fileName);
  std::string full = FullPathOf(fileName);
  if (full.empty()) return nullptr;
  if (auto doc = FindLoaded(full)) return doc;
  int errors = 0, warnings = 0;
  auto doc = Load(full, 0, errors, warnings);
  if (doc) LoadReferencesOf(doc);
  return doc;
}

void SldWorks::ReleaseUnusedReferences() {
  // Keep what the user has open and everything it refers to, however deep.
  std::vector<std::shared_ptr<ModelDoc2>> keep;
  for (const auto& doc : docs_)
    if (doc->IsUserOpen()) keep.push_back(doc);
  for (std::size_t i = 0; i < keep.size(); ++i) {
    for (const std::string& file : md::DistinctFiles(md::ReferencesOf(keep[i]->Model()))) {
      auto ref = FindLoaded(file);
      if (ref && std::find(keep.begin(), keep.end(), ref) == keep.end()) keep.push_back(ref);
    }
  }
  std::vector<std::shared_ptr<ModelDoc2>> gone;
  for (auto it = docs_.begin(); it != docs_.end();) {
    if (std::find(keep.begin(), keep.end(), *it) == keep.end()) {
      gone.push_back(*it);
      byPath_.Remove(**it, (*it)->Path());
      it = docs_.erase(it);
    } else {
      ++it;
    }
  }
  // Told after the list is consistent: a listener may call back into the application.
  for (const auto& doc : gone) {
    OnDocumentUnloading(doc);
    doc->Unload();
  }
}

void SldWorks::SetActive(const std::shared_ptr<ModelDoc2>& doc) { active_ = doc; }

// ---- documents -------------------------------------------------------------------------------

std::shared_ptr<ModelDoc2> SldWorks::OpenDoc6(const std::string& fileName, int type, int options,
                                              const std::string& configuration, int& errors,
                                              int& warnings) {
  Enter("OpenDoc6");
  errors = 0;
  warnings = 0;
  std::string full = FullPathOf(fileName);
  if (full.empty()) {
    errors = open_error::kFileNotFound;
    return nullptr;
  }
  if (type != static_cast<int>(md::DocTypeOfPath(full)) || type == 0) {
    errors = open_error::kInvalidFileType;
    return nullptr;
  }
  auto doc = FindLoaded(full);
  const bool wasOpen = doc && doc->IsUserOpen();
  if (wasOpen) {
    warnings |= open_warning::kAlreadyOpen;
  } else if (doc) {
    // Loaded as a reference of another document: now the user has it open too.
    doc->SetOpenState(true, doc->ReadOnly(), doc->ViewOnly());
  } else {
    doc = Load(full, options, errors, warnings);
    if (!doc) return nullptr;
    doc->SetOpenState(true, doc->ReadOnly(), doc->ViewOnly());
  }
  if (!configuration.empty()) doc->ActivateConfiguration(configuration);
  LoadReferencesOf(doc);
  // An open document stays shown; a newly opened one as DocumentVisible set for its type.
  doc->Show(wasOpen || DocumentVisibleFor(type));
  active_ = doc;
  OnFileOpened(doc);
  OnActiveDocMaybeChanged();
  return doc;
}

std::shared_ptr<ModelDoc2> SldWorks::ActivateDoc2(const std::string& name, bool /*silent*/,
                                                  int& errors) {
  Enter("ActivateDoc2");
  errors = 0;
  // A name SolidWorks has not loaded is simply not found; only a document loaded without a window
  // of its own (a component's model) fails to activate.
  auto doc = FindByName(name);
  if (!doc) return nullptr;
  if (!doc->IsUserOpen()) {
    errors = activate_error::kGeneric;
    return nullptr;
  }
  doc->Show(true);
  active_ = doc;
  if (doc->Rebuilds().needsRebuild) errors = activate_error::kNeedsRebuild;
  OnActiveDocMaybeChanged();
  return doc;
}

std::shared_ptr<ModelDoc2> SldWorks::ActiveDoc() const {
  Enter("ActiveDoc");
  return Active();
}

std::shared_ptr<ModelDoc2> SldWorks::Active() const {
  auto doc = active_.lock();
  return doc && doc->IsUserOpen() ? doc : nullptr;
}

std::shared_ptr<ModelDoc2> SldWorks::GetOpenDocumentByName(const std::string& name) const {
  Enter("GetOpenDocumentByName");
  return FindByName(name);
}

void SldWorks::Close(const std::shared_ptr<ModelDoc2>& doc) {
  if (!doc || !doc->IsUserOpen()) return;
  doc->SetOpenState(false, doc->ReadOnly(), doc->ViewOnly());
  doc->Show(false);
  ReleaseUnusedReferences();
  if (!Active()) {
    // The document opened last among those still shown becomes the active one.
    active_.reset();
    for (auto it = docs_.rbegin(); it != docs_.rend(); ++it) {
      if ((*it)->IsUserOpen() && (*it)->IsShown()) {
        active_ = *it;
        break;
      }
    }
  }
  OnActiveDocMaybeChanged();
}

void SldWorks::CloseDoc(const std::string& name) {
  Enter("CloseDoc");
  Close(FindByName(name));
}

void SldWorks::QuitDoc(const std::string& name) {
  Enter("QuitDoc");
  Close(FindByName(name));
}

void SldWorks::ExitApp() {
  Enter("ExitApp");
  std::vector<std::shared_ptr<ModelDoc2>> gone;
  gone.swap(docs_);
  byPath_.Clear();
  active_.reset();
  for (const auto& doc : gone) {
    OnDocumentUnloading(doc);
    doc->Unload();
  }
  visible_ = false;
}

std::vector<std::shared_ptr<ModelDoc2>> SldWorks::GetDocuments() const {
  Enter("GetDocuments");
  std::vector<std::shared_ptr<ModelDoc2>> out;
  for (const auto& doc : docs_)
    if (doc->IsUserOpen()) out.push_back(doc);
  return out;
}

// ---- configurations of a file ----------------------------------------------------------------

std::string SldWorks::GetActiveConfigurationName(const std::string& fileName) const {
  Enter("GetActiveConfigurationName");
  auto model = ModelOf(*this, fileName);
  if (!model || model->configurations.empty()) return "";
  const md::Configuration* active = md::FindConfiguration(*model, model->activeConfiguration);
  return active ? active->name : model->configurations.front().name;
}

std::vector<std::string> SldWorks::GetConfigurationNames(const std::string& fileName) const {
  Enter("GetConfigurationNames");
  std::vector<std::string> names;
  if (auto model = ModelOf(*this, fileName))
    for (const md::Configuration& c : model->configurations) names.push_back(c.name);
  return names;
}

int SldWorks::GetConfigurationCount(const std::string& fileName) const {
  Enter("GetConfigurationCount");
  auto model = ModelOf(*this, fileName);
  return model ? static_cast<int>(model->configurations.size()) : 0;
}

std::optional<std::array<double, 3>> SldWorks::GetTemplateSizes(const std::string& fileName) const {
  Enter("GetTemplateSizes");
  auto model = ModelOf(*this, fileName);
  if (!model || model->sheets.empty()) return std::nullopt;
  const md::Sheet& sheet = model->sheets.front();
  return std::array<double, 3>{static_cast<double>(sheet.paperSize), sheet.width, sheet.height};
}

automation::ObjectRef SldWorks::GetPreviewBitmap(const std::string& fileName,
                                                 const std::string& configuration) const {
  Enter("GetPreviewBitmap");
  win::PartyScope party(party_);
  if (fileName.empty() || !win::TheDisk().Exists(fileName)) return nullptr;
  return MakePreviewPicture(fileName, configuration);
}

bool SldWorks::PreviewDoc(win::Hwnd window, const std::string& fileName) const {
  Enter("PreviewDoc");
  auto model = ModelOf(*this, fileName);
  if (!model || model->type == md::DocType::None) return false;
  return win::DrawIntoWindow(window, MakePreviewPicture(fileName, "")->Name());
}

// ---- members ---------------------------------------------------------------------------------

const automation::MemberTable& SldWorks::Members() const {
  using automation::CBool;
  using automation::CLng;
  using automation::CStr;
  using automation::ObjectRef;
  using automation::Params;
  using S = SldWorks;
  static const automation::MemberList<S> table = [] {
    automation::MemberList<S> m("SldWorks");
    m.Method("OpenDoc6", Params{6, 0},
             [](S& s, Args& a) {
               int errors = 0, warnings = 0;
               auto doc =
                   s.OpenDoc6(CStr(a[0]), CLng(a[1]), CLng(a[2]), CStr(a[3]), errors, warnings);
               a[4] = Variant(errors);
               a[5] = Variant(warnings);
               return Variant(ObjectRef(doc));
             })
        .Method("ActivateDoc2", Params{3, 0},
                [](S& s, Args& a) {
                  int errors = 0;
                  auto doc = s.ActivateDoc2(CStr(a[0]), CBool(a[1]), errors);
                  a[2] = Variant(errors);
                  return Variant(ObjectRef(doc));
                })
        .Get("ActiveDoc", [](S& s, Args&) { return Variant(ObjectRef(s.ActiveDoc())); })
        .Method(
            "GetOpenDocumentByName", Params{1, 0},
            [](S& s, Args& a) { return Variant(ObjectRef(s.GetOpenDocumentByName(CStr(a[0])))); })
        .Method("CloseDoc", Params{1, 0}, [](S& s, Args& a) { s.CloseDoc(CStr(a[0])); })
        .Method("QuitDoc", Params{1, 0}, [](S& s, Args& a) { s.QuitDoc(CStr(a[0])); })
        .Method("ExitApp", [](S& s, Args&) { s.ExitApp(); })
        .Method("GetDocuments",
                [](S& s, Args&) {
                  std::vector<ObjectRef> docs;
                  for (const auto& doc : s.GetDocuments()) docs.push_back(doc);
                  return docs.empty() ? Variant() : detail::ObjectArray(docs);
                })
        .Method("GetDocumentCount",
                [](S& s, Args&) { return Variant(static_cast<int>(s.GetDocuments().size())); })
        .Method("RevisionNumber", [](S& s, Args&) { return Variant(s.RevisionNumber()); })
        .Get("Visible", [](S& s, Args&) { return Variant(s.Visible()); })
        .Let("Visible", [](S& s, Args& a) { s.SetVisible(CBool(a[0])); })
        .Method("GetActiveConfigurationName", Params{1, 0},
                [](S& s, Args& a) { return Variant(s.GetActiveConfigurationName(CStr(a[0]))); })
        .Method("GetConfigurationNames", Params{1, 0},
                [](S& s, Args& a) {
                  auto names = s.GetConfigurationNames(CStr(a[0]));
                  return names.empty() ? Variant() : detail::StringArray(names);
                })
        .Method("GetConfigurationCount", Params{1, 0},
                [](S& s, Args& a) { return Variant(s.GetConfigurationCount(CStr(a[0]))); })
        .Method("LoadFile3", Params{3, 0},
                [](S& s, Args& a) { return Variant(s.LoadFile3(CStr(a[0]), CStr(a[1]))); })
        .Method("LoadFile4", Params{4, 0},
                [](S& s, Args& a) {
                  int errors = 0;
                  auto doc = s.LoadFile4(CStr(a[0]), CStr(a[1]), errors);
                  a[3] = Variant(errors);
                  return Variant(ObjectRef(doc));
                })
        .Method("GetTemplateSizes", Params{1, 0},
                [](S& s, Args& a) {
                  auto sizes = s.GetTemplateSizes(CStr(a[0]));
                  return sizes ? detail::DoubleArray({(*sizes)[0], (*sizes)[1], (*sizes)[2]})
                               : Variant();
                })
        .Method("GetPreviewBitmap", Params{2, 0},
                [](S& s, Args& a) { return Variant(s.GetPreviewBitmap(CStr(a[0]), CStr(a[1]))); })
        .Method("DocumentVisible", Params{2, 0},
                [](S& s, Args& a) { s.DocumentVisible(CBool(a[0]), CLng(a[1])); })
        .Method("GetDocumentDependencies2", Params{4, 0},
                [](S& s, Args& a) {
                  return s.GetDocumentDependencies2(CStr(a[0]), CBool(a[1]), CBool(a[2]),
                                                    CBool(a[3]));
                })
        .Method("ReplaceReferencedDocument", Params{3, 0},
                [](S& s, Args& a) {
                  return Variant(s.ReplaceReferencedDocument(CStr(a[0]), CStr(a[1]), CStr(a[2])));
                })
        .Method("PreviewDoc", Params{2, 0},
                [](S& s, Args& a) { return Variant(s.PreviewDoc(CLng(a[0]), CStr(a[1]))); });
    return m;
  }();
  return table;
}

}  // namespace platform::sldworks
