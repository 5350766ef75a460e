#pragma once
// What the file, reference and Document Manager rows of the function-name table
// reach of later subsystems: the save and reference procedures and the Document
// Manager document functions. Each subsystem fills its slots when the library
// loads; tests put doubles here. An empty slot raises 438 naming the procedure.
// Parameters passed as T& are the caller's, written back where the procedure
// writes them.
#include <cstdint>
#include <functional>
#include <string>

#include "foundation/SharedNames.h"
#include "platform/automation/Variant.h"

namespace nrvsw {

struct FileRowSeams {
  using ObjectRef = platform::automation::ObjectRef;
  using Variant = platform::automation::Variant;
  using Long = nrvsw::Long;

  // Save into Norvane and reference repair.
  std::function<void(bool& SaveAsCopy, bool& AppendData)> SW_CleanRefsAfterSaveAs;
  std::function<bool(ObjectRef& SaveAsStartDoc, std::string& SaveAsStartDocName,
                     ObjectRef& ActiveConfiguration, bool& StartDocWasOpen,
                     bool& DocIsLibraryPart, bool& DoTraverseDown, bool& DoSaveAsCopy,
                     bool& UpdateComponentNames, bool& UpDateFeatureNames)>
      SW_DoAfterSaveAsCleanRefs;
  std::function<void(bool& SaveAsCopy, bool& AppendData)> SW_PrintSaveAsReport;
  std::function<bool(std::string& RectifyDocName, bool& TraverseDown)> SW_RectifyReferences;
  std::function<bool(std::string& FullFileName, std::string& OldReference,
                     std::string& NewReference)>
      SW_ReplaceReference;
  std::function<bool(std::string& FullFileName, std::string& OldReference,
                     std::string& NewReference, bool& CheckReplaceSuccess)>
      SW_ReplaceReference2;
  std::function<void(ObjectRef& MainDoc, std::string& MainDocFullName, std::string& MainDocConfig,
                     std::string& MainDocORXKEY, bool& IsLibraryPart, bool& CreateDataSheet)>
      SW_SaveAsNrvDocSec;
  std::function<bool(ObjectRef& StartDocument, std::string& StartDocName, Long& SelType,
                     bool& CopyKnownDocs, bool& SaveAsAnyDocs, bool& CheckKnownOnly,
                     bool& SuppressAllOKMsg, bool& ReplaceRefsToSavedAsDocs,
                     bool& HandleExtRefdFiles, Variant& TraverseDown, Long& TraverseStopLevel)>
      SW_SaveAsToNorvane;
  std::function<bool(std::string NotifyFileName, ObjectRef& Document, Long& DocType)>
      SW_SetNotifySaveAsName;
  // Fills the record's original-file-name field when it is empty; success as a variant.
  std::function<Variant(const std::string& FullFileName)> SW_UpDateOrigFileField;
  std::function<bool(std::string& FullFileName, std::string& ReferenceSearchPath,
                     bool& CheckReplaceSuccess)>
      SW_UpDateReferences;

  // Document functions without the CAD system.
  std::function<bool(ObjectRef& Document, std::string& SaveAsSetFullFileName)>
      SW_DocMgr_DocConfigsAllNewToNorvane;
  std::function<bool(ObjectRef& Document, std::string& FullFileName, bool& TraverseDown)>
      SW_DocMgr_DocStructureToNorvane;
  std::function<bool(ObjectRef& Document, std::string& DocFullName, std::string& Config,
                     Long& ImportActionType, Long& ImportObjectType, Long& ImportTargetType,
                     const Variant& DefaultValues, bool& Silent)>
      SW_DocMgr_ExportDocInfosToNORVANE;
  // Options: bit value 1 silent, 2 read-only. The Document Manager document, or Nothing.
  std::function<ObjectRef(const std::string& FullFileName, const std::string& Config,
                          Long Options, bool ForceNoUpDates, bool UpDateInfos, bool UpDateComps,
                          const Variant& References)>
      SW_DocMgr_OpenDoc;
};

FileRowSeams& TheFileRowSeams();

namespace detail {
[[noreturn]] void RaiseEmptyFileRowSlot(const char* procedure);
}  // namespace detail

// The procedure of a filled slot; error 438 naming the procedure for an empty one.
template <typename F>
const F& FileRowSlot(F FileRowSeams::*slot, const char* procedure) {
  const F& filled = TheFileRowSeams().*slot;
  if (!filled) detail::RaiseEmptyFileRowSlot(procedure);
  return filled;
}

}  // namespace nrvsw
