// The update pass of the batch update: the document and then each referenced file are opened for
// the update; their properties, the properties of their configurations and their component names
// are brought up to date with Norvane, one update log line per result.
#include "configs/mdlswConfigFuncs_detail.h"
#include "docops/mdlswDocMainFuncs_state.h"
#include "docops/mdlswDocMainFuncs_update.h"
#include "platform/automation/Convert.h"

namespace nrvsw::detail {

using platform::automation::CStr;
using platform::automation::ObjectRef;
using platform::automation::Variant;

namespace {

std::string UpdatedOrNot(bool updated, const char* yes, const char* no) {
  return updated ? yes : no;
}

// An empty config addresses the document's own properties, and the last argument then becomes
// true; a name addresses that configuration. The result chooses between "updated" and "unchanged"
// in the log.
bool UpdateInfos(const UpdateRun& r, const ObjectRef& doc, const std::string& path,
                 const std::string& config) {
  return Existing(gSldWorks4EDM)
      .UpDateDocInfos(doc, path, config, Variant::Missing(), false, false, r.Silent, true,
                      r.logFileNr, config.empty());
}

void UpdateConfiguration(const UpdateRun& r, const ObjectRef& doc, const std::string& path,
                         const std::string& config) {
  // Update first, then log: the line states the outcome, with the path and the configuration name
  // separated by a tab.
  const bool updated = UpdateInfos(r, doc, path, config);
  WriteUpdateLogLine(r, UpdatedOrNot(updated, "Configuration CustomInfos updated: ",
                                     "Configuration CustomInfos unchanged: ") +
                            QuotedName(path).AsString() + "\t" + QuotedName(config).AsString());
}

// The document's own file updates only the active configuration when asked; referenced files
// always update all of them.
void UpdateConfigurations(const UpdateRun& r, const ObjectRef& doc, const std::string& path,
                          bool isReferencedFile) {
  clsISldWorks4EDM& session = Existing(gSldWorks4EDM);
  std::int32_t count = 0;
  Variant derived, parents;
  const Variant names =
      session.GetConfigurationNames(doc, IgnoreDerivedConfigsOf(doc), count, derived, parents);
  // Without a list of names there is nothing to update, and not even the phase messages are
  // written.
  if (!names.IsArray()) return;
  const std::string phase = isReferencedFile ? "ConfigInfos Update:" : "ActiveConfigInfo Update:";
  NameValues values = {{"FullFileName", QuotedName(path)}};
  if (!isReferencedFile) values.emplace_back("UpdateActiveConfigOnly", r.UpdateActiveConfigOnly);
  LogUpdatePhase("Begin " + phase, values);
  // The list fetched above serves here only as the check that there are configurations; the one to
  // update comes from the session. A referenced file never takes this branch, whatever the flag
  // says.
  if (!isReferencedFile && r.UpdateActiveConfigOnly) {
    bool isDerived = false;
    std::string parent;
    UpdateConfiguration(r, doc, path,
                        session.ActiveConfigurationName(Variant(doc), isDerived, parent));
  } else {
    for (const Variant& name : names.AsArray().Elements()) {
      UpdateConfiguration(r, doc, path, CStr(name));
    }
  }
  LogUpdatePhase("End " + phase, values);
}

// The property, configuration and component-name updates of one opened document. Their results
// choose the update log lines only.
void UpdateOpenedDocument(const UpdateRun& r, const ObjectRef& doc, const std::string& path,
                          bool isReferencedFile) {
  clsISldWorks4EDM& session = Existing(gSldWorks4EDM);
  const std::string quoted = QuotedName(path).AsString();
  WriteUpdateLogLine(
      r, UpdatedOrNot(UpdateInfos(r, doc, path, ""),
                      "Document CustomInfos updated: ", "Document CustomInfos unchanged: ") +
             quoted);
  // Configurations come after the document's own properties, and component names last. An
  // unsuccessful step is only logged; the next ones still run and UpdateSuccess is not touched.
  if (r.UpdateConfigInfos) UpdateConfigurations(r, doc, path, isReferencedFile);
  if (r.UpdateComponentNames) {
    WriteUpdateLogLine(
        r, UpdatedOrNot(session.UpdateComponentNames(doc),
                        "ComponentNames updated: ", "ComponentNames UpDate unsuccessful: ") +
               quoted);
  }
  if (r.UpdateDocCompNameInAllOpenDocs) {
    // Takes the path and not the document, as this step concerns the component's name in the other
    // open documents.
    WriteUpdateLogLine(r,
                       UpdatedOrNot(session.UpDateCompName(path, "", true),
                                    "ComponentName updated in all open documents: ",
                                    "ComponentName-UpDate in all open documents unsuccessful: ") +
                           quoted);
  }
}

// The document and its referenced files are opened the same way. Dependencies are not traversed,
// because the table of referenced files was built in the information pass.
RunOpen OpenForUpdate(const UpdateRun& r) {
  return {r.UpdateOpenOptions, r.ForceVisibilityOnUpDate, false, r.UpdateOpenWriteableDocsOnly,
          r.RebuildUpdateDocs};
}

// A row without write access is not opened when the run saves: the update fails.
void UpdateReferencedFile(UpdateRun& r, ReferencedFile& row, std::size_t number) {
  LogUpdatePhase(RowLabel("Begin Update ReferencedFiles(", static_cast<std::int64_t>(number), "):"),
                 {{"FullFileName", QuotedName(row.path)}, {"WriteAccess", row.writeAccess}});
  if (!r.SaveUpdateDocs || row.writeAccess) {
    bool wasOpen = false, wasVisible = false;
    ObjectRef doc = OpenForRun(row.path, OpenForUpdate(r), wasOpen, wasVisible);
    // Overwritten for each row, so after the loop it tells about the last row handled. Whether the
    // document itself opened is kept in documentOpenedForUpdate.
    r.OpenSuccess = doc != nullptr;
    // Asks whether a state was recorded, not whether the file was open. A recorded state must
    // stay: a file that CloseReferencedFile found open read-only and closed reports wasOpen =
    // false here, and overwriting would lose its former mode.
    if (!row.wasOpenBefore) {
      row.wasOpenBefore = wasOpen;
      row.wasVisibleBefore = wasVisible;
    }
    if (doc) {
      // The first test reads the value, which the block above guarantees to be set; the second
      // asks only whether a mode was recorded. The mode matters only for files that were open
      // before the run.
      if (*row.wasOpenBefore && !row.isOpenedReadOnly) {
        bool readOnly = false, viewOnly = false;
        ReadOpenMode(doc, readOnly, viewOnly);
        row.isOpenedReadOnly = readOnly;
        row.isOpenedViewOnly = viewOnly;
      }
      UpdateOpenedDocument(r, doc, row.path, true);
    }
    // A failure sticks: if row 2 does not open and row 3 does, the result stays false. When only
    // open documents are updated, a file that is not open is no failure.
    r.UpdateSuccess = r.UpdateSuccess && (r.UpdateOpenWriteableDocsOnly || r.OpenSuccess);
  } else {
    r.OpenSuccess = false;
    r.UpdateSuccess = false;
  }
  LogUpdatePhase(RowLabel("End Update ReferencedFiles(", static_cast<std::int64_t>(number), "):"),
                 {{"FullFileName", QuotedName(row.path)},
                  {"OpenSuccess", r.OpenSuccess},
                  {"UpdateSuccess", r.UpdateSuccess}});
}

}  // namespace

void UpdateDocuments(UpdateRun& r) {
  // With write access the bits 2 and 4 are removed, so that the document can be opened for
  // writing: options 7 become 1. Without it the caller's options are used as they are. The
  // referenced files are opened with the same result.
  r.UpdateOpenOptions = r.WriteAccess ? (r.FileOpenOptions & ~(2 | 4)) : r.FileOpenOptions;
  LogUpdatePhase("Begin Documents Update:", {{"FullFileName", QuotedName(r.FullFileName)},
                                             {"FileOpenOptions", r.UpdateOpenOptions}});
  bool wasOpen = false, wasVisible = false;
  r.doc = OpenForRun(r.FullFileName, OpenForUpdate(r), wasOpen, wasVisible);
  r.OpenSuccess = r.doc != nullptr;
  // Kept apart from OpenSuccess, which the rows below overwrite.
  r.documentOpenedForUpdate = r.OpenSuccess;
  // In a run for open documents only, a document that is not open counts as success, although
  // nothing is updated.
  r.UpdateSuccess = r.UpdateOpenWriteableDocsOnly || r.OpenSuccess;
  // If the information pass looked, its answer stands: the document may have been closed since,
  // and this open would then report it as not open before. Otherwise this is the first look, and
  // the state is recorded now.
  if (!r.infoPassLookedAtDocument) {
    r.WasOpenBefore = wasOpen;
    r.WasVisibleBefore = wasVisible;
    if (r.WasOpenBefore && r.doc) ReadOpenMode(r.doc, r.IsOpenedReadOnly, r.IsOpenedViewOnly);
  }
  // If the document does not open, its referenced files are left alone too.
  if (r.OpenSuccess) {
    UpdateOpenedDocument(r, r.doc, r.FullFileName, false);
    if (r.HasTable()) {
      for (std::size_t i = 0; i < r.table.size(); ++i) {
        // The document can appear in its own table; it has just been updated, so its row is
        // skipped. Rows are numbered from 1 in the log, so index 0 is shown as row 1.
        if (!r.IsOwnRow(r.table[i])) UpdateReferencedFile(r, r.table[i], i + 1);
      }
    }
  }
  LogUpdatePhase("End Documents Update:", {{"FullFileName", QuotedName(r.FullFileName)},
                                           {"UpdateSuccess", r.UpdateSuccess}});
}

}  // namespace nrvsw::detail
