// The document: opening, the entry check, the base interface's members.
#include "platform/swdocmgr/Document.h"

#include <algorithm>

#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"
#include "platform/automation/Locale.h"
#include "platform/automation/OleDate.h"
#include "platform/automation/Unicode.h"
#include "platform/sldworks/Arrays.h"
#include "platform/sldworks/DocumentCodec.h"
#include "platform/swdocmgr/ConfigurationMgr.h"
#include "platform/swdocmgr/DmConstants.h"
#include "platform/swdocmgr/References.h"
#include "platform/swdocmgr/SearchOption.h"
#include "platform/swdocmgr/Settings.h"
#include "platform/win/Disk.h"

namespace platform::swdocmgr {

using automation::Variant;
namespace md = sldworks::model;

namespace {

// The long date and long time of the user's locale, as the CAD system gives its summary dates.
std::string LongDateText(const std::optional<double>& date) {
  // A missing date gives empty text. The locale is read on each call, so the text follows the
  // user's current settings.
  if (!date) return "";
  const auto& locale = automation::CurrentLocale();
  return automation::FormatDatePicture(*date, locale.longDatePattern) + " " +
         automation::FormatDatePicture(*date, locale.longTimePattern);
}

bool IsReadOnlyOrLocked(const std::string& path) {
  auto& disk = win::TheDisk();
  // Expects a path that exists, since the attributes are tested as bits; Open has ruled out a
  // missing file before it calls this.
  return (disk.Attributes(path) & win::attr::kReadOnly) || disk.IsLockedByOther(path);
}

// The folder of a full Windows path, with its trailing backslash.
std::string FolderOf(const std::string& path) {
  // "C:\Work\a.sldprt" gives "C:\Work\"; a name without a backslash gives empty text, which
  // WhereUsed skips.
  auto slash = path.find_last_of('\\');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

// ---- opening ---------------------------------------------------------------------------------

std::shared_ptr<SwDMDocument> SwDMDocument::Open(const std::string& path, std::int32_t docType,
                                                 bool allowReadOnly, std::int32_t& result) {
  // The first check that fails decides the result, so their order matters to callers: a read-only
  // file of a too new version reports kFutureVersion, not kFileReadOnly. Apart from that last
  // code, a result other than kNone comes with a null document.
  auto& disk = win::TheDisk();
  std::string full;
  try {
    full = disk.FullPath(path);
  } catch (const automation::RuntimeError&) {
    result = open_error::kFileNotFound;  // a name no file can have, or a drive the machine lacks
    return nullptr;
  }
  std::int32_t attributes = disk.Attributes(full);
  // The invalid value is compared as a whole before the folder bit is tested. A folder counts as a
  // file that was not found.
  if (attributes == win::attr::kInvalid || (attributes & win::attr::kDirectory)) {
    result = open_error::kFileNotFound;
    return nullptr;
  }
  // This type comes from the path alone; the content is compared with it after parsing.
  md::DocType type = md::DocTypeOfPath(full);
  if (type == md::DocType::None) {
    result = open_error::kNonSolidWorks;
    return nullptr;
  }
  // The caller must name the right type: asking for 1, a part, on an assembly path gives kFail.
  if (docType != static_cast<int>(type)) {
    result = open_error::kFail;
    return nullptr;
  }
  md::Document model;
  try {
    model = md::ParseDocument(disk.ReadBytes(full));
  } catch (const automation::RuntimeError&) {
    result = open_error::kFail;  // locked against reading by another party
    return nullptr;
  } catch (const md::DocumentFormatError&) {
    result = open_error::kNonSolidWorks;
    return nullptr;
  }
  // A drawing renamed to look like a part parses well but is refused here, so the path and the
  // model agree on the type from now on. SaveAs keeps to the same rule.
  if (model.type != type) {
    result = open_error::kNonSolidWorks;
    return nullptr;
  }
  // A file of exactly the latest supported version still opens.
  if (model.fileVersion > TheSettings().latestSupportedFileVersion) {
    result = open_error::kFutureVersion;
    return nullptr;
  }
  // Read-only is a permission: a file that cannot be written opens read-only only when allowed.
  bool blocked = IsReadOnlyOrLocked(full);
  if (blocked && !allowReadOnly) {
    result = open_error::kFileReadOnly;
    return nullptr;
  }
  // Stays empty when read-only opening is allowed, so such a document does not keep others from
  // writing the file.
  win::FileLock lock;
  if (!allowReadOnly) {
    try {
      // The file may have been taken since the test above, so a failed lock gives the same answer
      // as a blocked file.
      lock = disk.Lock(full, win::LockMode::DenyWrite);
    } catch (const automation::RuntimeError&) {
      result = open_error::kFileReadOnly;
      return nullptr;
    }
  }
  // Here a blocked file means that read-only was allowed, so kFileReadOnly can come with a usable
  // document. Callers should test the pointer, not just the code.
  result = blocked ? open_error::kFileReadOnly : open_error::kNone;
  // The permission becomes the document's read-only state: Save then refuses even if the file
  // itself could be written.
  return std::make_shared<SwDMDocument>(full, std::move(model), allowReadOnly, std::move(lock));
}

// Notes the party that is current at opening, because Save and SaveAs write in its name later,
// whichever party is current then.
DmDocument::DmDocument(std::string path, md::Document model, bool readOnly, win::FileLock lock)
    : path_(std::move(path)),
      model_(std::move(model)),
      readOnly_(readOnly),
      party_(win::CurrentParty()),
      lock_(std::move(lock)) {}

SwDMDocument::SwDMDocument(std::string path, md::Document model, bool readOnly, win::FileLock lock)
    : DmDocument4(std::move(path), std::move(model), readOnly, std::move(lock)) {}

// The downcast holds because Open builds the full SwDMDocument, and through make_shared, which
// shared_from_this needs.
std::shared_ptr<SwDMDocument> DmDocument::SharedSelf() {
  return std::static_pointer_cast<SwDMDocument>(shared_from_this());
}

// ---- interfaces ------------------------------------------------------------------------------

int DmDocument::OfferedGeneration() const {
  int latest = TheSettings().latestSupportedFileVersion;
  // A file without a version stamp is read as one of the library's own version.
  int version = std::min(model_.fileVersion > 0 ? model_.fileVersion : latest, latest);
  // Version 3500 gives 2, 3200 gives 1 and 3000 gives 0. Generation 3 is not a result of its own:
  // it comes with 4, from 3800 on. The version is capped first, so an unstamped file under a
  // library at 3300 gives 1.
  return version >= 3800 ? 4 : version >= 3400 ? 2 : version >= 3100 ? 1 : 0;
}

// Each pointer is cast to its own class before it becomes void*, because a base part may lie at
// another address and the caller casts back to that class. A generation that the file's version
// does not reach falls through to the base.
void* SwDMDocument::QueryInterface(const automation::Guid& iid) {
  int offered = OfferedGeneration();
  if (iid == DmDocument::kIid) return static_cast<DmDocument*>(this);
  if (iid == DmDocument1::kIid && offered >= 1) return static_cast<DmDocument1*>(this);
  if (iid == DmDocument2::kIid && offered >= 2) return static_cast<DmDocument2*>(this);
  if (iid == DmDocument3::kIid && offered >= 3) return static_cast<DmDocument3*>(this);
  if (iid == DmDocument4::kIid && offered >= 4) return static_cast<DmDocument4*>(this);
  return DmDocument4::QueryInterface(iid);
}

// The order decides which error a caller sees: closed first, then a member of a generation that is
// not offered, then injected failures. The generation test refuses by name what QueryInterface
// refuses by id.
void DmDocument::Enter(std::string_view member, int generation) const {
  if (closed_) Gone();
  if (generation > OfferedGeneration())
    automation::Raise(automation::err::kObjectDoesNotSupportProperty);
  DmObject::Enter(member);
}

// Managers and configurations reach the model through here, so objects that outlive CloseDoc raise
// instead of reading a closed document.
md::Document& DmDocument::Data() {
  if (closed_) Gone();
  return model_;
}

const md::Document& DmDocument::Data() const {
  if (closed_) Gone();
  return model_;
}

// ---- identity, references, configurations ----------------------------------------------------

std::string DmDocument::FullName() const {
  Enter("FullName");
  return path_;
}

// The search option is ignored; the names come from the model in memory, in the order in which
// they are listed.
Variant DmDocument::GetAllExternalReferences(const std::shared_ptr<SwDMSearchOption>&) const {
  Enter("GetAllExternalReferences");
  std::vector<std::string> names;
  for (const refs::ListedReference& r : refs::Listed(model_)) names.push_back(r.listed);
  return names.empty() ? Variant() : sldworks::detail::StringArray(names);
}

Variant DmDocument::WhereUsed(const std::shared_ptr<SwDMSearchOption>& option) const {
  Enter("WhereUsed");
  std::vector<std::string> folders;
  if (option) folders = option->Folders();
  // Without an option, or with one that names no folders, the document's own folder is searched.
  if (folders.empty()) folders.push_back(FolderOf(path_));
  auto& disk = win::TheDisk();
  std::vector<std::string> users;
  for (std::string folder : folders) {
    if (folder.empty()) continue;
    // The search pattern and the file names below are joined on directly, so "C:\Work" must become
    // "C:\Work\" first. The loop works on a copy, so the option's list is not touched.
    if (folder.back() != '\\') folder += '\\';
    std::vector<win::DiskEntry> entries;
    try {
      entries = disk.List(folder + "*");
    } catch (const automation::RuntimeError&) {
      continue;  // a folder the disk cannot list holds no users
    }
    for (const win::DiskEntry& entry : entries) {
      std::string file = folder + entry.name;
      // Folders are passed over, so the search does not go down into subfolders.
      if ((entry.attributes & win::attr::kDirectory) ||
          md::DocTypeOfPath(file) == md::DocType::None)
        continue;
      // A document is not reported as its own user.
      if (refs::SameFile(file, path_)) continue;
      md::Document other;
      try {
        other = md::ParseDocument(disk.ReadBytes(file));
      } catch (const automation::RuntimeError&) {
        // An unreadable or malformed file is skipped, so that one bad file does not end the
        // search.
        continue;
      } catch (const md::DocumentFormatError&) {
        continue;
      }
      bool uses = false;
      for (const refs::ListedReference& r : refs::Listed(other))
        uses = uses || refs::SameFile(r.stored, path_);
      bool listed = false;
      // The same folder may be given twice, or in two spellings; a file already found is not added
      // again.
      for (const std::string& u : users) listed = listed || refs::SameFile(u, file);
      if (uses && !listed) users.push_back(disk.FullPath(file));
    }
  }
  return users.empty() ? Variant() : sldworks::detail::StringArray(users);
}

std::shared_ptr<SwDMConfigurationMgr> DmDocument::ConfigurationManager() {
  Enter("ConfigurationManager");
  // The manager shares ownership of the document, so it stays usable after the caller lets go of
  // the document itself.
  return std::make_shared<SwDMConfigurationMgr>(SharedSelf());
}

std::int32_t DmDocument::GetEDrawingsData(const std::string&) const {
  Enter("GetEDrawingsData");
  return data_error::kNoData;
}

void DmDocument::ReplaceReference(const std::string& original, const std::string& replacement) {
  Enter("ReplaceReference");
  // Only a replacement that took effect is recorded. The file on disk keeps its old reference
  // until a save.
  if (refs::Replace(model_, original, replacement)) changed_.emplace_back(original, replacement);
}

std::int32_t DmDocument::GetLastUpdateStamp() const {
  Enter("GetLastUpdateStamp");
  // The last save as seconds since 1970, as the CAD system stamps it.
  if (!model_.summary.saved) return 0;
  return static_cast<std::int32_t>(automation::MicrosFromOleDate(*model_.summary.saved) / 1000000);
}

std::int32_t DmDocument::GetVersion() const {
  Enter("GetVersion");
  // The stamp as the model has it, without the cap or the default that OfferedGeneration applies.
  return model_.fileVersion;
}

void DmDocument::CloseDoc() {
  // A second close does nothing and raises nothing, which is why the test comes before the entry
  // check.
  if (closed_) return;
  // Calls the base check directly, so closing needs no offered generation. If it raises, the
  // document is still open and locked, and the close can be tried again.
  DmObject::Enter("CloseDoc");
  closed_ = true;
  // From here on the lock no longer keeps others from writing. Nothing is saved, so edits since
  // the last save are lost.
  lock_.Release();
}

// ---- custom properties -----------------------------------------------------------------------

bool DmDocument::AddCustomProperty(const std::string& name, std::int32_t type,
                                   const std::string& value) {
  Enter("AddCustomProperty");
  // Covers the document's own list alone; a configuration may have a property of the same name.
  if (name.empty() || md::FindProperty(model_.customProperties, name)) return false;
  // Both texts start out equal, because GetCustomProperty returns the evaluated one.
  model_.customProperties.push_back({name, type, value, value, ""});
  return true;
}

std::string DmDocument::GetCustomProperty(const std::string& name, std::int32_t& type) const {
  Enter("GetCustomProperty");
  const md::CustomProperty* p = md::FindProperty(model_.customProperties, name);
  // Set for a missing property too, so an old value in the caller's variable is not taken for an
  // answer.
  type = p ? p->type : md::custom_type::kUnknown;
  return p ? p->evaluated : std::string();
}

void DmDocument::SetCustomProperty(const std::string& name, const std::string& value) {
  Enter("SetCustomProperty");
  // An unknown name is ignored; AddCustomProperty is the way to create one.
  if (md::CustomProperty* p = md::FindProperty(model_.customProperties, name)) {
    p->value = value;
    p->evaluated = value;
  }
}

bool DmDocument::DeleteCustomProperty(const std::string& name) {
  Enter("DeleteCustomProperty");
  auto& props = model_.customProperties;
  md::CustomProperty* p = md::FindProperty(props, name);
  if (!p) return false;
  // The pointer's distance from the start of the vector is the index to erase.
  props.erase(props.begin() + (p - props.data()));
  return true;
}

std::int32_t DmDocument::GetCustomPropertyCount() const {
  Enter("GetCustomPropertyCount");
  return static_cast<std::int32_t>(model_.customProperties.size());
}

Variant DmDocument::GetCustomPropertyNames() const {
  Enter("GetCustomPropertyNames");
  std::vector<std::string> names;
  for (const md::CustomProperty& p : model_.customProperties) names.push_back(p.name);
  return names.empty() ? Variant() : sldworks::detail::StringArray(names);
}

// ---- summary information ---------------------------------------------------------------------

std::string DmDocument::Title() const {
  Enter("Title");
  return model_.summary.title;
}
// The summary setters change the model in memory without looking at the read-only state, so a
// read-only document accepts the edit and Save then answers kReadOnly. Getter and setter share one
// member name in the entry check.
void DmDocument::SetTitle(const std::string& value) {
  Enter("Title");
  model_.summary.title = value;
}
std::string DmDocument::Subject() const {
  Enter("Subject");
  return model_.summary.subject;
}
void DmDocument::SetSubject(const std::string& value) {
  Enter("Subject");
  model_.summary.subject = value;
}
std::string DmDocument::Author() const {
  Enter("Author");
  return model_.summary.author;
}
void DmDocument::SetAuthor(const std::string& value) {
  Enter("Author");
  model_.summary.author = value;
}
std::string DmDocument::Keywords() const {
  Enter("Keywords");
  return model_.summary.keywords;
}
void DmDocument::SetKeywords(const std::string& value) {
  Enter("Keywords");
  model_.summary.keywords = value;
}
std::string DmDocument::Comments() const {
  Enter("Comments");
  return model_.summary.comment;
}
void DmDocument::SetComments(const std::string& value) {
  Enter("Comments");
  model_.summary.comment = value;
}
std::string DmDocument::LastSavedBy() const {
  Enter("LastSavedBy");
  return model_.summary.savedBy;
}
std::string DmDocument::CreationDate() const {
  Enter("CreationDate");
  return LongDateText(model_.summary.created);
}
std::string DmDocument::LastSavedDate() const {
  Enter("LastSavedDate");
  return LongDateText(model_.summary.saved);
}

// ---- hyperlinks and kinds --------------------------------------------------------------------

std::int32_t DmDocument::GetHyperLinksCount() const {
  Enter("GetHyperLinksCount");
  return 0;
}

std::string DmDocument::GetHyperLinkAt(std::int32_t) const {
  Enter("GetHyperLinkAt");
  // The count is 0, so no index is valid and each call raises.
  automation::Raise(automation::err::kInvalidProcedureCall);
}

void DmDocument::ModifyHyperLinkAt(std::int32_t, const std::string&) {
  Enter("ModifyHyperLinkAt");
  automation::Raise(automation::err::kInvalidProcedureCall);
}

bool DmDocument::IsDetachedDrawing() const {
  Enter("IsDetachedDrawing");
  return false;
}

std::int32_t DmDocument::ToolboxPart() const {
  Enter("ToolboxPart");
  return model_.toolboxPart;
}

void DmDocument::SetToolboxPart(std::int32_t state) {
  Enter("ToolboxPart");
  model_.toolboxPart = state;
}

void DmDocument::GetXmlStream(const std::string&, std::int32_t& result) const {
  Enter("GetXmlStream");
  // No stream is written to the file named by the ignored argument; the code is the whole answer.
  result = data_error::kNoData;
}

// ---- saving ----------------------------------------------------------------------------------

std::int32_t DmDocument::Save() {
  Enter("Save");
  // Reflects how the document was opened or last saved under a new name, not the file's present
  // attributes.
  if (readOnly_) return save_error::kReadOnly;
  // Lasts until the method returns, so the write is made as the party that opened the document.
  win::PartyScope party(party_);
  try {
    win::TheDisk().WriteBytes(path_, md::WriteDocument(model_));
  } catch (const automation::RuntimeError&) {
    return save_error::kFail;
  }
  return save_error::kNone;
}

std::int32_t DmDocument::SaveAs(const std::string& saveName) {
  Enter("SaveAs");
  auto& disk = win::TheDisk();
  win::PartyScope party(party_);
  std::string full;
  try {
    full = disk.FullPath(saveName);
  } catch (const automation::RuntimeError&) {
    return save_error::kFail;
  }
  // The new name must fit the document's type, so a part cannot be saved under a drawing's name.
  if (md::DocTypeOfPath(full) != model_.type) return save_error::kFail;
  // The same file in other letter case counts as a plain save, which also runs the entry check of
  // Save.
  if (automation::EqualsNoCase(full, path_)) return readOnly_ ? save_error::kReadOnly : Save();
  try {
    // Nothing in the document has changed up to here, so a failed write leaves it on its old path
    // with its old lock. A read-only document may be saved this way too.
    disk.WriteBytes(full, md::WriteDocument(model_));
  } catch (const automation::RuntimeError&) {
    return save_error::kFail;
  }
  // The document now is the new file, writable; the old file is free again.
  lock_.Release();
  // The path changes before the new lock is tried, because the content is already in the new file
  // even if the lock fails.
  path_ = full;
  try {
    lock_ = disk.Lock(full, win::LockMode::DenyWrite);
    readOnly_ = false;
  } catch (const automation::RuntimeError&) {
    readOnly_ = true;  // another party took the file right after the write
  }
  // Also reached when the lock failed: the write succeeded, and only later saves to this path are
  // refused.
  return save_error::kNone;
}

}  // namespace platform::swdocmgr
