// The first two passes of the batch update: what is open and how, which files are read-only and
// which files the document references; then the documents that must be opened writable are
// closed.
#include "docops/mdlswDocMainFuncs_state.h"
#include "docops/mdlswDocMainFuncs_update.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "session/mdlswEnums.h"

namespace nrvsw::detail {

using platform::automation::CStr;
using platform::automation::GetProperty;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace {

bool IsReadOnlyAttribute(std::int32_t attributes) { return (attributes & 1) != 0; }

// Files the document depends on, then its external references, each path once, completed
// against the parent's drive.
void ListReferencedFiles(const Variant& dependencies, const Variant& references,
                         const std::string& parent) {
  if (!IsEmptyOrUnDim(dependencies)) {
    AddToEnum(kReferencedFilesList, enum_item::kFilePairs,
              Variant(SafeArray::Of({dependencies, Variant(parent)})), false, 0);
  }
  if (!references.IsObject() || !references.AsObject()) return;
  const ObjectRef record = references.AsObject();
  std::vector<Variant> names;
  for (const char* list : {"Model", "Component"}) {
    const Variant paths = GetProperty(record, list);
    if (IsEmptyOrUnDim(paths) || !paths.IsArray()) continue;
    for (const Variant& path : paths.AsArray().Elements()) names.push_back(path);
  }
  const Variant more = names.empty() ? Variant() : Variant(SafeArray::Of(names));
  AddToEnum(
      kReferencedFilesList, enum_item::kFileAndList,
      Variant(SafeArray::Of({GetProperty(record, "ExternalReferenceName"), more, Variant(parent)})),
      false, 0);
}

// Opens each file the document references (open B) and lists what it references in turn; the
// files added now are not opened by this walk.
void WalkReferencedFiles(UpdateRun& r) {
  if (!EnumExists(kReferencedFilesList)) return;
  const std::int32_t n = EnumCount(kReferencedFilesList);
  const RunOpen openB{r.InfoOpenOptions, false, true, r.UpdateOpenWriteableDocsOnly, false};
  for (std::int32_t i = 1; i <= n; ++i) {
    const std::string path = CStr(EnumItem(kReferencedFilesList, i));
    Variant dependencies, references;
    bool wasOpen = false, wasVisible = false;
    const ObjectRef doc = OpenForRun(path, openB, wasOpen, wasVisible, &dependencies, &references);
    if (!doc) continue;
    ListReferencedFiles(dependencies, references, path);
    if (wasOpen) {
      bool readOnly = false, viewOnly = false;
      ReadOpenMode(doc, readOnly, viewOnly);
      if (readOnly || viewOnly) r.MustCloseParentFile = true;
    }
    if (!wasOpen || !wasVisible) CloseForRun(path, doc);
  }
}

// The table takes the list's entries with the attributes as they are now.
void BuildReferencedFileTable(UpdateRun& r) {
  const std::int32_t n = EnumCount(kReferencedFilesList);
  if (n <= 0) return;
  r.table.resize(static_cast<std::size_t>(n));
  for (std::int32_t i = n; i >= 1; --i) {
    ReferencedFile& row = r.table[static_cast<std::size_t>(i - 1)];
    row.path = CStr(EnumItem(kReferencedFilesList, i));
    row.attributes = GetWinFileAttributes(row.path);
    row.writeAccess = !row.ReadOnly();
    LogUpdatePhase(RowLabel("Get ReferencedFiles(", i, ") ReadOnly-FileInfo:"),
                   {{"FullFileName", QuotedName(row.path)},
                    {"ReadOnlyFile", row.ReadOnly()},
                    {"FileAttributes", row.attributes}});
  }
}

void LookAtDocumentAndReferences(UpdateRun& r) {
  Variant dependencies, references;
  r.doc = OpenForRun(r.FullFileName,
                     {r.InfoOpenOptions, true, true, r.UpdateOpenWriteableDocsOnly, false},
                     r.WasOpenBefore, r.WasVisibleBefore, &dependencies, &references);
  r.OpenSuccess = r.doc != nullptr;
  r.infoPassLookedAtDocument = true;
  if (!r.OpenSuccess) return;
  if (r.WasOpenBefore) ReadOpenMode(r.doc, r.IsOpenedReadOnly, r.IsOpenedViewOnly);
  ListReferencedFiles(dependencies, references, r.FullFileName);
  WalkReferencedFiles(r);
  BuildReferencedFileTable(r);
}

// Only an open read-only file needs to be known: it is closed for the update.
void LookAtOpenReadOnlyDocument(UpdateRun& r) {
  r.doc = OpenForRun(r.FullFileName, {r.InfoOpenOptions, false, false, true, false},
                     r.WasOpenBefore, r.WasVisibleBefore);
  r.OpenSuccess = r.doc != nullptr;
  r.infoPassLookedAtDocument = true;
  if (r.OpenSuccess && r.WasOpenBefore) ReadOpenMode(r.doc, r.IsOpenedReadOnly, r.IsOpenedViewOnly);
}

NameValues CloseValues(const UpdateRun& r) {
  return {{"FullFileName", QuotedName(r.FullFileName)},
          {"ReadOnlyFile", r.ReadOnlyFile},
          {"MustCloseParentFile", r.MustCloseParentFile}};
}

// Open D: records how the file was open before the run; closes it when it must be opened
// writable (or was opened only now).
void CloseReferencedFile(UpdateRun& r, ReferencedFile& row) {
  bool wasOpen = false, wasVisible = false;
  const ObjectRef doc =
      OpenForRun(row.path, {r.InfoOpenOptions, false, false, r.UpdateOpenWriteableDocsOnly, false},
                 wasOpen, wasVisible);
  row.wasOpenBefore = wasOpen;
  row.wasVisibleBefore = wasVisible;
  bool readOnly = false, viewOnly = false;
  if (doc && wasOpen) {
    ReadOpenMode(doc, readOnly, viewOnly);
    row.isOpenedReadOnly = readOnly;
    row.isOpenedViewOnly = viewOnly;
  }
  if (doc && r.LiftsProtection() && (!row.writeAccess || readOnly || viewOnly || !wasOpen)) {
    CloseForRun(row.path, doc);
  }
}

}  // namespace

void CollectFileInfo(UpdateRun& r) {
  LogUpdatePhase(
      "Begin GetFileInfo (ReadOnly-Status, Open-Status and Referenced Files):",
      {{"FullFileName", QuotedName(r.FullFileName)}, {"FileOpenOptions", r.InfoOpenOptions}});
  r.FileAttributes = GetWinFileAttributes(r.FullFileName);
  r.ReadOnlyFile = IsReadOnlyAttribute(r.FileAttributes);
  r.WriteAccess = !r.ReadOnlyFile;
  if (r.UpdateReferencedFiles) {
    LookAtDocumentAndReferences(r);
  } else if (!r.UpdateOpenWriteableDocsOnly && r.ReadOnlyFile) {
    LookAtOpenReadOnlyDocument(r);
  }
  LogUpdatePhase("End GetFileInfo (ReadOnly-Status, Open-Status and Referenced Files):",
                 {{"FullFileName", QuotedName(r.FullFileName)},
                  {"ReadOnlyFile", r.ReadOnlyFile},
                  {"FileAttributes", r.FileAttributes},
                  {"WasOpenBefore", r.WasOpenBefore},
                  {"WasVisibleBefore", r.WasVisibleBefore}});
}

void CloseReadOnlyDocuments(UpdateRun& r) {
  LogUpdatePhase("Begin Close ReadOnly-Docs for reopen with WriteAccess:", CloseValues(r));
  // The information pass opened it: the update pass opens it writable.
  if (!r.WasOpenBefore && r.LiftsProtection() && r.OpenSuccess) {
    CloseForRun(r.FullFileName, r.doc);
    r.doc = nullptr;
  }
  if (r.HasTable()) {
    for (ReferencedFile& row : r.table) {
      if (!r.IsOwnRow(row)) CloseReferencedFile(r, row);
    }
  }
  if (r.WasOpenBefore &&
      (r.ReadOnlyFile || r.IsOpenedReadOnly || r.IsOpenedViewOnly || r.MustCloseParentFile) &&
      r.LiftsProtection() && r.OpenSuccess) {
    CloseForRun(r.FullFileName, r.doc);
    r.doc = nullptr;
  }
  LogUpdatePhase("End Close ReadOnly-Docs for reopen with WriteAccess:", CloseValues(r));
}

}  // namespace nrvsw::detail
