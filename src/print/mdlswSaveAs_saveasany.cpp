// SW_SaveAsAny: a copy of a document under another name, version and options, here or, where the
// placement says so, in the other library through Norvane.
#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlCommonHelperFuncs_files.h"
#include "nrv/INRV4CAD3D.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "print/mdlswSaveAs_saveasany.h"
#include "print/mdlswSaveAs_detail.h"
#include "app/clsISldWorks4EDM.h"
#include "session/mdlswDocErrors.h"
#include "session/mdlswFuncCalls.h"

namespace nrvsw {

using platform::automation::Args;
using platform::automation::CallByName;
using platform::automation::CallMethod;
using platform::automation::CBool;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::InvokeKind;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace detail {

namespace {

constexpr std::int32_t kDrawing = 3;
constexpr std::int32_t kEngineeringDocument = 5;
constexpr std::int32_t kCallbackReturn = 0;

}  // namespace

// Makes one save and adds its outcome to the run. SaveDrawing calls it once per sheet with the
// same run, so nothing collected earlier may be reset here.
void SaveDocAs(const ObjectRef& doc, const std::string& target, SaveRun& run) {
  MkSuperDir(target, kSaveAsAnyProc);
  Existing(gSldWorks4EDM).SetCurrentSaveAsFile(target);
  // Noted before the save, so that the closing record names this target even when the call raises
  // an error.
  run.lastTarget = target;
  // The last two arguments are outputs: the CAD system writes its error bits into args[3] and its
  // warning bits into args[4]. Their positions must match the indexes read below.
  Args args{Variant(target), Variant(run.version), Variant(run.options), Variant(std::int32_t{0}),
            Variant(std::int32_t{0})};
  const bool saved = CBool(CallByName(doc, "SaveAs4", InvokeKind::Method, args));
  ++run.saves;
  // Combined by OR so that a later sheet does not wipe out an earlier one's bits: 1 from the first
  // save and 4 from the second give 5.
  run.errors |= CLng(args[3]);
  run.warnings |= CLng(args[4]);
  // The returned flag alone decides whether the save failed; error bits do not change allSaved.
  if (!saved) {
    run.allSaved = false;
    run.lastFailedTarget = target;
  }
}

// Sends the call by document name. The configuration is added only when the document is open here,
// and is otherwise empty.
bool HandOverSaveAsAny(const ObjectRef& doc, const std::string& DocToSaveAsName,
                       const std::string& SaveAsFileName, std::int32_t SaveAsVersion,
                       std::int32_t SaveAsOptions, const std::string& SheetName) {
  bool isDerived = false;
  std::string parentConfig;
  // Handed over by name, the document need not be open here.
  const std::string config =
      doc ? Existing(gSldWorks4EDM).ActiveConfigurationName(Variant(doc), isDerived, parentConfig)
          : std::string();
  const Variant FnArgs(SafeArray::Of(
      {Variant(DocToSaveAsName), Variant(std::int32_t{0}), Variant(config), Variant(SaveAsFileName),
       Variant(SaveAsVersion), Variant(SaveAsOptions), Variant(SheetName)}));
  // OxaCall answers other than 0 for success, whereas the CallFunc used by HandOverKvx answers 0,
  // so the two tests must not be made alike.
  INRV4CAD3D& connection = Existing(gNRV4CAD3D);
  return connection.OxaCall(connection.OxaAppProgID(), "SaveAsAny", FnArgs, kEngineeringDocument,
                            false, "", "", kCallbackReturn) != 0;
}

}  // namespace detail

namespace {

// The local work: the document saved whole, or a drawing by its sheets.
void SaveHere(const ObjectRef& doc, const std::string& SaveAsFileName, const std::string& SheetName,
              detail::SaveRun& run) {
  // Only a drawing has sheets; for other types SheetName is not looked at.
  if (CLng(CallMethod(doc, "GetType")) == detail::kDrawing) {
    detail::SaveDrawing(doc, SaveAsFileName, SheetName, run);
  } else {
    detail::SaveDocAs(doc, SaveAsFileName, run);
  }
}

// Runs once after all saves, so several sheets give at most one warning report and one error
// report, each with the combined bits. It depends on the bits alone and therefore also reports
// warnings of a run that succeeded.
void ReportSaveProblems(const detail::SaveRun& run, const std::string& DocToSaveAsName) {
  if (run.warnings != 0) {
    FileSaveWarningHandler(run.warnings, run.options, DocToSaveAsName, run.ReportedTarget(),
                           detail::kSaveAsAnyProc);
  }
  if (run.errors != 0) {
    FileSaveErrorHandler(run.errors, run.options, DocToSaveAsName, run.ReportedTarget(),
                         detail::kSaveAsAnyProc);
  }
}

}  // namespace

// Saves here or hands the call over, and completes an empty DocToSaveAsName for the caller. Errors
// are reported through the scope and do not leave the try block.
bool SW_SaveAsAny(ObjectRef& DocToSaveAs, std::string& DocToSaveAsName, std::string& SaveAsFileName,
                  std::int32_t& SaveAsVersion, std::int32_t& SaveAsOptions,
                  std::string& SheetName) {
  if (DocToSaveAsName.empty() && DocToSaveAs)
    DocToSaveAsName = CStr(CallMethod(DocToSaveAs, "GetPathName"));
  ProcScope scope(detail::kSaveAsModule, detail::kSaveAsAnyProc,
                  {{"DocToSaveAsName", DocToSaveAsName}, {"SaveAsFileName", SaveAsFileName}});
  detail::SaveRun run;
  run.version = SaveAsVersion;
  run.options = SaveAsOptions;
  bool success = false;
  try {
    // An empty target ends in false, with neither a save nor a hand-over.
    if (!SaveAsFileName.empty()) {
      if (RunsInOtherLibrary("SaveAsAny")) {
        success = !DocToSaveAsName.empty() &&
                  detail::HandOverSaveAsAny(DocToSaveAs, DocToSaveAsName, SaveAsFileName,
                                            SaveAsVersion, SaveAsOptions, SheetName);
      } else if (DocToSaveAs) {
        SaveHere(DocToSaveAs, SaveAsFileName, SheetName, run);
        success = run.Success();
        // Read again because a save under another name can change the document's path; the problem
        // reports and the closing record then use the current one.
        DocToSaveAsName = CStr(CallMethod(DocToSaveAs, "GetPathName"));
        ReportSaveProblems(run, DocToSaveAsName);
      }
    }
  } catch (...) {
    scope.ReportError();
    // An error may come after some saves were completed, or from the reporting itself, so the
    // result is taken from the run. If the very first save raised the error, saves is still 0 and
    // the result is false.
    success = run.Success();
  }
  scope.Var("DocToSaveAsName", DocToSaveAsName);
  // After a hand-over this is empty and the error and warning values are 0, because the run
  // collects local saves only.
  scope.Var("SaveAsFullFileName", run.lastTarget);
  scope.Var("SaveAsVersion", SaveAsVersion);
  scope.Var("SaveAsOptions", SaveAsOptions);
  scope.Var("SaveAsSuccess", success);
  scope.Var("FileSaveError", run.errors);
  scope.Var("FileSaveWarning", run.warnings);
  return success;
}

}  // namespace nrvsw
