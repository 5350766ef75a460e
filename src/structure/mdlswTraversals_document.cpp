// The document step of the traversal: a part or a drawing, its known check and the purpose work
// for the document itself.
#include "structure/mdlswTraversals_document.h"

#include "app/clsApp.h"
#include "app/mdlAppGlobals.h"
#include "configs/mdlswConfigFuncs.h"
#include "foundation/Existing.h"
#include "foundation/mdlAppLogHandler.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "platform/automation/Strings.h"
#include "session/mdlswFileFuncs.h"
#include "structure/mdlswTraversals_seams.h"
#include "structure/mdlswTraversals_savework.h"
#include "structure/mdlswTraversals_state.h"

namespace nrvsw {

using platform::automation::CallMethod;
using platform::automation::CStr;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace detail {

namespace {
// Takes one part or drawing through its step of the walk: the document is found or opened, looked
// up where needed, its referenced documents are handled, and its own export, save or reference
// record comes last. TraverseDocument wraps a DocumentStep in logging and turns an exception into
// false. The order is fixed: PrepareDocument fills the names, the key and the first row of rows_,
// the children add rows behind it, and the export reads them at the end. A false from a helper
// only ends the step; result_ says whether it failed.
constexpr const char* kProc = "TraverseDocument";

// Missing, Empty and Null all mean that the caller gave no answer. A Boolean False does count as a
// value, so KnownCheck takes it as "not known" without asking again.
bool HoldsValue(const Variant& value) {
  return !(value.IsMissing() || value.IsEmpty() || value.IsNull());
}
}  // namespace

// The arguments are kept by reference, so that a document opened here and its name parts reach the
// caller. Some may be temporaries, such as the Variant::Missing() that Descend passes, so the
// object must not outlive the call that built it.
DocumentStep::DocumentStep(ObjectRef& Document, Variant& FileNameParts, Variant& DocORXKEY,
                           const Variant& DocIsKnown, bool& IsLibraryPart,
                           const std::string& ParentConfig, TraverseLevel& step, TraverseWalk& walk,
                           const std::string& CompName)
    : document_(Document),
      fileNameParts_(FileNameParts),
      docORXKEY_(DocORXKEY),
      docIsKnown_(DocIsKnown),
      isLibraryPart_(IsLibraryPart),
      parentConfig_(ParentConfig),
      step_(step),
      walk_(walk),
      compName_(CompName),
      purpose_(TraversePurposeFlags::Of(walk.TraversePurpose)) {}

// An early end is not always a failure. With version 4, ExportStructure and a DocIsKnown of False,
// KnownCheck returns false, result_ is untouched and Run returns true.
bool DocumentStep::Run() {
  if (!PrepareDocument()) return result_;
  HandleChildren();
  if (stepEnded_) return result_;
  SummaryLog();
  OwnPurposeWork();
  return result_;
}

bool DocumentStep::PrepareDocument() {
  if (!gSwApp || IsEmptyOrUnDim(fileNameParts_)) return result_ = false;
  if (!document_) {
    std::string found;
    bool wasVisible = false, wasReadOnly = false, wasViewOnly = false;
    // The kLoadNever bit turns this flag off for the call below. A document that is still not
    // found is noted in AnyReferencedNotOpen and fails the step.
    const bool openClosed = (walk_.ComponentLoadMode & kLoadNever) == 0;
    document_ = GetOpenFileAnyway(PartOf(fileNameParts_, 0), parentConfig_, true, false, false,
                                  false, false, openClosed, false, found, step_.DocWasOpen,
                                  wasVisible, wasReadOnly, wasViewOnly);
    if (!document_) {
      walk_.AnyReferencedNotOpen = true;
      return result_ = false;
    }
  }
  // The caller's parts only served to find the document. From here its own path counts, and the
  // caller's FileNameParts are rebuilt from it.
  fileName_ = platform::automation::Trim(CStr(CallMethod(document_, "GetPathName")));
  fileNameParts_ = AllFileNameParts(fileName_);
  if (IsEmptyOrUnDim(fileNameParts_)) return result_ = false;
  // A document never saved has nothing to export, rename or refer to.
  if ((purpose_.ExportStructure || purpose_.UpDateFeatureNames || purpose_.RectifyRefs) &&
      fileName_.empty())
    return false;
  mainVersion_ = Existing(ThisApp).EDM_MainVersion();
  if (!purpose_.RectifyRefs && !KnownCheck()) return false;

  // Row 0 stands for the document itself. IsNewChild starts at row 1, so one row must be added
  // here for each version, even an empty one.
  if (mainVersion_ == 5)
    rows_.push_back(
        {Variant(fileName_), key_, Variant(PartOf(fileNameParts_, 3)), Variant(parentConfig_)});
  else if (mainVersion_ == 4)
    rows_.push_back({Variant(fileName_), Variant(PartOf(fileNameParts_, 1)),
                     Variant(PartOf(fileNameParts_, 3))});
  else
    rows_.push_back({});
  docType_ = GetDocTypeByFileName(fileName_);
  if (docType_ == 0) docType_ = GetOpenDocType(fileName_, document_, step_.DocWasOpen);
  return true;
}

bool DocumentStep::KnownCheck() {
  clsApp& app = Existing(ThisApp);
  if (mainVersion_ == 4) {
    if (HoldsValue(docIsKnown_)) {
      known_ = platform::automation::CBool(docIsKnown_);
    } else {
      // Only the yes or no is kept here; the key and the other outputs go into locals, so key_
      // stays empty.
      Variant key, configKey;
      bool libraryPart = false, wasOpen = false;
      ObjectRef noDocument;
      std::string defBased;
      known_ = app.EDM_IsKnown(fileNameParts_, key, Variant::Missing(), configKey, libraryPart,
                               noDocument, wasOpen, defBased);
    }
  } else if (mainVersion_ == 5) {
    // A key from the caller spares the query and makes the document known at once. Descend uses
    // this by handing on the key that ChildKnownCheck obtained.
    key_ = docORXKEY_.IsMissing() ? Variant() : docORXKEY_;
    if (IsEmptyKey(key_)) {
      bool derived = false;
      const std::string parentOfConfig =
          SW_GetParentConfigurationName(document_, parentConfig_, derived);
      Variant configKey;
      known_ = app.EDM_IsKnown(
          fileNameParts_, key_,
          Variant(SafeArray::Of({Variant(parentConfig_), Variant(parentOfConfig)})), configKey,
          isLibraryPart_, document_, step_.DocWasOpen, defBasedFullName_);
      if (purpose_.ExportStructure) {
        // The export works with the configuration's key. Without one the step ends but result_
        // stays true, unlike the Null key below, which is a failure.
        key_ = configKey;
        if (IsEmptyKey(key_)) return false;
      }
      if (key_.IsNull()) return result_ = false;
    } else {
      known_ = true;
    }
  }
  // An unknown document has no structure to export.
  return !(purpose_.ExportStructure && !known_);
}

Variant DocumentStep::StructureList() const { return StructureListOf(rows_); }

void DocumentStep::SummaryLog() {
  if (!SummaryWanted()) return;
  const std::string text = SummaryHeader(purpose_) + "\r\nLevel=" + std::to_string(step_.Level) +
                           "\r\nShortFileName=\"" + PartOf(fileNameParts_, 3) +
                           "\"\r\nFullFileName=\"" + fileName_ + "\"\r\nParentConfig=\"" +
                           parentConfig_ + "\"";
  TraversalLog(NrvLogRaiseEvent, text, kProc);
}

void DocumentStep::OwnPurposeWork() {
  if (purpose_.ExportStructure) {
    // The list is whole here, since under export a failed child has already ended the step. A
    // structure already known is not exported again and counts as success.
    Variant list = StructureList();
    if (!Existing(ThisApp).EDM_DocStructureIsKnown(list) &&
        !Seam(TheTraversalSeams().SW_ExportSingleStructure, "SW_ExportSingleStructure")(list))
      result_ = false;
  } else if (purpose_.SaveAs && step_.Level == 1) {
    // A document entered through Descend runs at level 2 or deeper and gets its save from
    // ChildPurposeWork one step above, so saving it here as well would handle it twice.
    SaveWorkItem item{SaveWorkStep::Document,
                      true,
                      nullptr,
                      false,
                      document_,
                      fileNameParts_,
                      key_,
                      known_,
                      isLibraryPart_,
                      defBasedFullName_,
                      parentConfig_,
                      compName_,
                      step_.DocWasOpen,
                      step_.ParentDocName,
                      nullptr,
                      nullptr,
                      ""};
    RunSaveWork(item, step_, walk_);
  } else if (purpose_.RectifyRefs && step_.Level == 1) {
    swComponentInfo record;
    TakeReferences(record, document_, step_.ParentDocName);
    record.FullFileName = fileName_;
    walk_.CompInfos.push_back(record);
  }
}

}  // namespace detail

bool TraverseDocument(ObjectRef& Document, Variant& FileNameParts, Variant& DocORXKEY,
                      const Variant& DocIsKnown, bool& IsLibraryPart,
                      const std::string& ParentConfig, TraverseLevel& step, TraverseWalk& walk,
                      const std::string& CompName) {
  const NameValues flags =
      detail::StepFlagValues(TraversePurposeFlags::Of(walk.TraversePurpose), step,
                             {"SaveAs", "ExportStructure", "UpDateFeatureNames", "RectifyRefs"});
  ProcScope scope(detail::kTraversalsModule, "TraverseDocument",
                  detail::StepEntryValues(flags, walk));
  bool result = false;
  std::string fileName;
  try {
    detail::DocumentStep work(Document, FileNameParts, DocORXKEY, DocIsKnown, IsLibraryPart,
                              ParentConfig, step, walk, CompName);
    // Copies the name out even when Run throws. It is declared after work and so destroyed before
    // it, while the name can still be read.
    struct NameForExit {
      const detail::DocumentStep& work;
      std::string& fileName;
      ~NameForExit() { fileName = work.FileName(); }
    } nameForExit{work, fileName};
    result = work.Run();
  } catch (...) {
    scope.ReportError();
    result = false;
  }
  scope.Var("Return", result);
  scope.Var("ParentFullName", fileName);
  for (const auto& [name, value] : flags) scope.Var(name, value);
  detail::AddFoundFlags(scope, walk);
  return result;
}

}  // namespace nrvsw
