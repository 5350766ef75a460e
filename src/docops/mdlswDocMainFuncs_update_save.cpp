// The end of the batch update: the referenced files are saved in reverse order, then the document;
// what the run opened or opened writable is closed again, and the documents closed for the run
// come back in their former mode.
#include "docops/mdlswDocMainFuncs_state.h"
#include "docops/mdlswDocMainFuncs_update.h"

namespace nrvsw::detail {

using platform::automation::ObjectRef;

namespace {

// How a file was held before the run, as the save and the reopen read it.
struct FormerState {
  // FormerStateOfDocument fills these fields by position, so their order must stay in step with
  // its initializer list. The first flag concerns the file on disk, the last two the mode in which
  // the session held it.
  bool readOnlyFile = false;
  bool wasOpenBefore = false;
  bool wasVisibleBefore = false;
  bool isOpenedReadOnly = false;
  bool isOpenedViewOnly = false;

  // Any one of the three is enough: such a file is closed after the save even if the user had it
  // on screen, and this is also the first condition for reopening it.
  bool AnyReadOnly() const { return readOnlyFile || isOpenedReadOnly || isOpenedViewOnly; }
};

// Values never determined for a row count as false, so an unknown file is treated as one that was
// not open and ends up closed.
FormerState FormerStateOf(const ReferencedFile& row) {
  FormerState s;
  s.readOnlyFile = row.ReadOnly();
  s.wasOpenBefore = row.wasOpenBefore.value_or(false);
  s.wasVisibleBefore = row.wasVisibleBefore.value_or(false);
  // The two open modes mean something only for a file that was open, so otherwise they stay false
  // whatever the row says.
  if (s.wasOpenBefore) {
    s.isOpenedReadOnly = row.isOpenedReadOnly.value_or(false);
    s.isOpenedViewOnly = row.isOpenedViewOnly.value_or(false);
  }
  return s;
}

// Open F; a save only while the run has not failed; a file the user did not hold open, visible
// and writable is closed again.
void SaveAndClose(UpdateRun& r, const std::string& path, const FormerState& s,
                  const char* failedLine) {
  // OpenForRun needs these two outputs, but they describe the moment of this open. The decision to
  // close uses the state from before the run in s.
  bool wasOpen = false, wasVisible = false;
  ObjectRef doc =
      OpenForRun(path, {r.UpdateOpenOptions, true, false, true, false}, wasOpen, wasVisible);
  // OpenSuccess and SaveSuccess are shared by the whole run and overwritten for each file, so they
  // describe the latest one and must be read before the next call.
  r.OpenSuccess = doc != nullptr;
  r.SaveSuccess = false;
  // SaveSuccess is already false here, so a referenced file that cannot be opened counts as a
  // failed save in SaveReferencedFiles.
  if (!doc) return;
  if (r.UpdateSuccess) {
    std::int32_t saveError = 0, saveWarning = 0;
    r.SaveSuccess = Existing(gSldWorks4EDM).SaveDoc(doc, r.FileSaveOptions, saveError, saveWarning);
    WriteUpdateLogLine(
        r, (r.SaveSuccess ? "Document saved: " : failedLine) + QuotedName(path).AsString());
  }
  // A file formerly open, visible and writable gives false on both sides and stays open. One that
  // was open but hidden is closed, and so is a visible read-only one, which ReopenDocuments can
  // then open again.
  if (s.AnyReadOnly() || !(s.wasOpenBefore && s.wasVisibleBefore)) CloseForRun(path, doc);
}

void SaveReferencedFiles(UpdateRun& r) {
  // The index is unsigned, so it counts from size down to 1 and the row is taken at i - 1;
  // counting down to 0 would wrap around. An empty table skips the loop, and i doubles as the row
  // number in the log.
  for (std::size_t i = r.table.size(); i >= 1; --i) {
    const ReferencedFile& row = r.table[i - 1];
    if (r.IsOwnRow(row)) continue;
    const NameValues names = {{"FullFileName", QuotedName(row.path)},
                              {"ParentFileName", QuotedName(r.FullFileName)}};
    LogUpdatePhase(
        RowLabel("Begin SaveAndClose updated ReferencedFiles(", static_cast<std::int64_t>(i), "):"),
        names);
    SaveAndClose(r, row.path, FormerStateOf(row), "Document  Save unsuccessful: ");
    NameValues results = names;
    results.insert(results.end(), {{"OpenSuccess", r.OpenSuccess},
                                   {"SaveSuccess", r.SaveSuccess},
                                   {"UpdateSuccess", r.UpdateSuccess}});
    LogUpdatePhase(
        RowLabel("End SaveAndClose updated ReferencedFiles(", static_cast<std::int64_t>(i), "):"),
        results);
    // The first failure stops all later saves but not the loop. With three rows and a failure on
    // row 3, rows 2 and 1 are still opened and closed as needed but not saved, and the document's
    // own save is skipped too. Files saved earlier stay saved.
    r.UpdateSuccess = r.UpdateSuccess && r.SaveSuccess;
  }
}

FormerState FormerStateOfDocument(const UpdateRun& r) {
  return {r.ReadOnlyFile, r.WasOpenBefore, r.WasVisibleBefore, r.IsOpenedReadOnly,
          r.IsOpenedViewOnly};
}

// Both messages are logged for each row, even when the file needs no reopening; ReOpenSuccess is
// then false without anything having failed.
void ReopenReferencedFile(const UpdateRun& r, const ReferencedFile& row, std::size_t number) {
  const FormerState s = FormerStateOf(row);
  NameValues values = {{"FullFileName", QuotedName(row.path)},
                       {"FileOpenOptions", r.InfoOpenOptions},
                       {"ReadOnlyFile", s.readOnlyFile},
                       {"WasOpenBefore", s.wasOpenBefore},
                       {"WasVisibleBefore", s.wasVisibleBefore}};
  LogUpdatePhase(RowLabel("Begin ReOpen ReferencedFiles(", static_cast<std::int64_t>(number), "):"),
                 values);
  ObjectRef doc;
  // A writable file that was open and visible was left open by SaveAndClose, and one that was
  // closed or hidden before is not brought back.
  if (s.AnyReadOnly() && s.wasOpenBefore && s.wasVisibleBefore) {
    bool wasOpen = false, wasVisible = false;
    doc = OpenForRun(row.path, {r.InfoOpenOptions, s.wasVisibleBefore, false, false, false},
                     wasOpen, wasVisible);
  }
  // Position 2 puts the result third, after the file name and the open options, so the end message
  // repeats the begin message with one entry added.
  values.insert(values.begin() + 2, {"ReOpenSuccess", doc != nullptr});
  LogUpdatePhase(RowLabel("End ReOpen ReferencedFiles(", static_cast<std::int64_t>(number), "):"),
                 values);
}

}  // namespace

void SaveUpdatedDocuments(UpdateRun& r) {
  // The referenced files are saved only after the document itself opened for the update.
  if (r.HasTable() && r.documentOpenedForUpdate) SaveReferencedFiles(r);
  LogUpdatePhase(
      "Begin SaveAndClose updated Document:",
      {{"FullFileName", QuotedName(r.FullFileName)}, {"UpdateSuccess", r.UpdateSuccess}});
  SaveAndClose(r, r.FullFileName, FormerStateOfDocument(r), "Document Save unsuccessful: ");
  // SaveAndClose may have closed the document, so the run must not keep using its old reference.
  r.doc = nullptr;
  LogUpdatePhase("End SaveAndClose updated Document:",
                 {{"FullFileName", QuotedName(r.FullFileName)},
                  {"OpenSuccess", r.OpenSuccess},
                  {"SaveSuccess", r.SaveSuccess},
                  {"UpdateSuccess", r.UpdateSuccess}});
}

// Must run after SaveUpdatedDocuments, which closes the files to be reopened. The document comes
// first, then the table in forward order.
void ReopenDocuments(UpdateRun& r) {
  LogUpdatePhase("Begin ReOpen updated File ReadOnly:",
                 {{"FullFileName", QuotedName(r.FullFileName)}});
  const FormerState s = FormerStateOfDocument(r);
  // Unlike a referenced file, the document is reopened even if it was hidden; its former
  // visibility is passed on to the open.
  if (s.AnyReadOnly() && s.wasOpenBefore) {
    // The mode is added as a bit to the caller's options: options of 1 become 3 for read-only and
    // 5 for view-only. Read-only wins if both flags are set, and a file that was only
    // write-protected on disk adds nothing.
    const std::int32_t mode = s.isOpenedReadOnly ? 2 : s.isOpenedViewOnly ? 4 : 0;
    bool wasOpen = false, wasVisible = false;
    OpenForRun(r.FullFileName, {r.FileOpenOptions | mode, s.wasVisibleBefore, false, false, false},
               wasOpen, wasVisible);
  }
  if (r.HasTable()) {
    for (std::size_t i = 0; i < r.table.size(); ++i) ReopenReferencedFile(r, r.table[i], i + 1);
  }
  LogUpdatePhase("End ReOpen updated File ReadOnly:",
                 {{"FullFileName", QuotedName(r.FullFileName)}});
}

}  // namespace nrvsw::detail
