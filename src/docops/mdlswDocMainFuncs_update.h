#pragma once
// The batch update of a document and the files it references (SW_UpdateDocument): the state of
// one run and its passes in their order. Information: what is open and how, which files are
// read-only, which files the document references. Closing: documents open read-only or
// view-only are closed so that they can be opened writable. Protection: read-only attributes are
// lifted for the run and set back at its end, the exact values read at the start. Update: the
// properties of each document and its configurations, its component names, its save. Reopening:
// the documents closed for the run come back in their former mode.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/LogText.h"
#include "platform/automation/Variant.h"

namespace nrvsw::detail {

inline constexpr auto kUpdateDocumentProc = "SW_UpdateDocument";
inline constexpr auto kReferencedFilesList = "ExtRefsTempEnum";

// What the run records of a referenced file; the open states stay unset until a pass records
// them. The first and the last pass take unset states as False.
struct ReferencedFile {
  std::string path;
  std::int32_t attributes = 0;  // as read after the information pass; -1 for a missing file
  bool writeAccess = false;
  std::optional<bool> wasOpenBefore;
  std::optional<bool> wasVisibleBefore;
  std::optional<bool> isOpenedReadOnly;
  std::optional<bool> isOpenedViewOnly;

  bool ReadOnly() const { return (attributes & 1) != 0; }
};

struct UpdateRun {
  // The arguments.
  std::string FullFileName;
  std::int32_t FileOpenOptions = 0;
  std::int32_t FileSaveOptions = 0;
  bool UpdateReferencedFiles = true;
  bool UpdateCustomInfos = true;
  bool UpdateConfigInfos = true;
  bool UpdateComponentNames = true;
  bool UpdateActiveConfigOnly = false;
  bool UpdateDocCompNameInAllOpenDocs = false;
  bool UpdateOpenWriteableDocsOnly = false;
  bool RebuildUpdateDocs = false;
  bool SaveUpdateDocs = true;
  bool ForceVisibilityOnUpDate = false;
  std::string LogFile;

  // The state of the document.
  std::int16_t logFileNr = 0;
  bool Silent = false;
  std::int32_t InfoOpenOptions = 0;
  std::int32_t UpdateOpenOptions = 0;
  std::int32_t FileAttributes = 0;
  bool ReadOnlyFile = false;
  bool WriteAccess = false;
  bool WasOpenBefore = false;
  bool WasVisibleBefore = false;
  bool IsOpenedReadOnly = false;
  bool IsOpenedViewOnly = false;
  bool MustCloseParentFile = false;
  bool OpenSuccess = false;
  bool UpdateSuccess = false;
  bool SaveSuccess = false;
  // The information pass looked at the document's open state (the update pass need not).
  bool infoPassLookedAtDocument = false;
  // The update pass's open of the document: guards the save of the referenced files.
  bool documentOpenedForUpdate = false;
  // Set once the attributes are set back, so that the end of the run does it only once.
  bool protectionRestored = false;
  platform::automation::ObjectRef doc;

  // Rows 1 to n of the referenced-file table at positions 0 to n-1.
  std::vector<ReferencedFile> table;

  // Whether a pass over the table that skips the document's own row skips this row.
  bool IsOwnRow(const ReferencedFile& row) const { return row.path == FullFileName; }
  bool LiftsProtection() const { return SaveUpdateDocs && !UpdateOpenWriteableDocsOnly; }
  bool HasTable() const { return UpdateReferencedFiles && !table.empty(); }
};

// The passes, in the order of the run.
void CollectFileInfo(UpdateRun& r);
void CloseReadOnlyDocuments(UpdateRun& r);
void LiftWriteProtection(UpdateRun& r);
void UpdateDocuments(UpdateRun& r);
void SaveUpdatedDocuments(UpdateRun& r);
void RestoreWriteProtection(UpdateRun& r);
void ReopenDocuments(UpdateRun& r);

// ---------------------------------------------------------------- what the passes share
// A phase message at the hidden level: the label, then one "name=value" line per value.
void LogUpdatePhase(const std::string& label, const NameValues& values);
// "(i)" style row labels: the label with the row number (1 to n) in decimal.
std::string RowLabel(const char* before, std::int64_t row, const char* after);
// One line of the update log, when the run has one.
void WriteUpdateLogLine(const UpdateRun& r, const std::string& line);

// The open of the run: the session's OpenDoc with the arguments every open of the run shares.
// Dependencies and external references are listed only when the variants are given.
struct RunOpen {
  std::int32_t options = 0;
  bool visible = false;
  bool traverseDependencies = false;
  bool getOnlyOpenDoc = false;
  bool rebuild = false;
};
platform::automation::ObjectRef OpenForRun(const std::string& path, const RunOpen& open,
                                           bool& wasOpenBefore, bool& wasVisibleBefore,
                                           platform::automation::Variant* dependencies = nullptr,
                                           platform::automation::Variant* references = nullptr);
void CloseForRun(const std::string& path, const platform::automation::ObjectRef& doc);
// The document's IsOpenedReadOnly and IsOpenedViewOnly.
void ReadOpenMode(const platform::automation::ObjectRef& doc, bool& readOnly, bool& viewOnly);

}  // namespace nrvsw::detail
