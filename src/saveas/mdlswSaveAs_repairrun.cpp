// The reference repair of one document: its saved references read and written to three report
// files in Norvane's work path, the ones pointing to no file shown in the repair dialog, and the
// user's choices written into the referencing documents, each attempt logged.
#include <memory>
#include <string>

#include "app/clsApp.h"
#include "app/mdlAppGlobals.h"
#include "dialogs/frmSwReferences.h"
#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "foundation/mdlCommonHelperFuncs_files.h"
#include "platform/automation/Convert.h"
#include "platform/automation/DateTime.h"
#include "platform/automation/Format.h"
#include "platform/automation/Members.h"
#include "nrv/INRV4CAD3D.h"
#include "platform/win/NumberedFiles.h"
#include "saveas/mdlswSaveAs.h"
#include "saveas/mdlswSaveAs_identify.h"
#include "saveas/mdlswSaveAs_origfield.h"
#include "saveas/mdlswSaveAs_reportfile.h"
#include "app/clsISldWorks4EDM.h"
#include "session/mdlswFuncCalls_filerows_seams.h"

namespace nrvsw {

using namespace detail;
using platform::automation::CallMethod;
using platform::automation::CStr;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace {

constexpr const char* kRun = "SW_RectifyReferences";
// Names the procedure for the error scope and also appears in each line of the replacement log.
constexpr const char* kReplace = "SW_ReplaceReferences";

std::string WorkPath() { return SetTrailingBackslash(Existing(gNRV4CAD3D).WorkPath(), true); }

// The three report files, open from creation to the end of the run.
struct ReportFiles {
  // The numbers stay 0 until CreateReport has opened the files. They are declared ahead of the
  // closers built on them, so they are initialised first and outlive them; keep that order.
  std::int16_t found = 0, missing = 0, all = 0;
  ReportFileCloser closeFound{found}, closeMissing{missing}, closeAll{all};
};

// The file is opened directly after its number is fetched, so that the next FreeFile yields a
// different one. Output mode starts the file afresh, so a new run for the same document replaces
// its earlier reports.
std::int16_t CreateReport(const std::string& stem, const char* suffix) {
  const std::int16_t fileNo = platform::win::FreeFile();
  platform::win::Open(WorkPath() + stem + suffix, platform::win::OpenMode::Output, fileNo);
  return fileNo;
}

// Starts the selection in SolidWorks' current working directory. An empty result makes the caller
// end the run without reports.
std::string ChooseDocument() {
  std::string folder = CStr(CallMethod(gSwApp, "GetCurrentWorkingDirectory"));
  std::string name;
  std::string title = "Select File to check";
  std::int32_t owner = static_cast<std::int32_t>(Existing(ThisApp).hwnd());
  bool mustExist = true;
  const Variant filters(SafeArray::Of({Variant("SolidWorks Assemblies (*.sldasm):*.sldasm"),
                                       Variant("SolidWorks Drawings (*.slddrw):*.slddrw"),
                                       Variant("SolidWorks Parts (*.sldprt):*.sldprt")}));
  return SelectFile(folder, name, filters, title, owner, mustExist);
}

// Successes and failures go to two separate text files in the work path. Both are opened for
// appending, so they grow over all runs and documents, unlike the reports.
void LogReplacement(const std::string& doc, const std::string& oldRef, const std::string& newRef,
                    bool replaced) {
  std::int16_t fileNo = platform::win::FreeFile();
  // Stands before the opening, so the file is also closed when writing the line throws.
  ReportFileCloser closer(fileNo);
  platform::win::Open(
      WorkPath() + (replaced ? "ReplacedReferences" : "ReplaceFailedReferences") + ".txt",
      platform::win::OpenMode::Append, fileNo);
  // The line holds date, time, procedure name, the document in brackets and both references in
  // quotes, with "--->" between them for a success and "-X->" for a failure.
  const std::string line = platform::automation::Format(platform::automation::Now(), "dd.mm.yyyy") +
                           " " + GetTime(true, true) + "    " + kReplace + "    [" + doc +
                           "]    \"" + oldRef + "\"" + (replaced ? " ---> " : " -X-> ") + "\"" +
                           newRef + "\"\r\n";
  platform::win::PrintLine(fileNo, line);
}

}  // namespace

// True only when there was at least one replacement and each attempt succeeded; an empty list
// gives false. Each entry is [document, old reference, new reference].
bool SW_ReplaceReferences(const Variant& Replacements) {
  ProcScope scope(kSaveAsModule, kReplace, {{"Replacements", Replacements}});
  bool ReplaceSuccess = false;
  bool first = true;
  try {
    if (Replacements.IsArray()) {
      for (const Variant& entry : Replacements.AsArray().Elements()) {
        // An entry that is no array is passed over without a log line and has no influence on the
        // result.
        if (!entry.IsArray()) continue;
        const SafeArray& e = entry.AsArray();
        // Counted from the entry's own lower bound, so arrays starting at 0 or 1 both work. An
        // entry needs three elements.
        const std::string doc = CStr(e.At(e.LBound()));
        const std::string oldRef = CStr(e.At(e.LBound() + 1));
        const std::string newRef = CStr(e.At(e.LBound() + 2));
        // Called ahead of the combination below, so a failed entry does not keep the later ones
        // from being tried.
        const bool replaced = Existing(gSldWorks4EDM).ReplaceReference(doc, oldRef, newRef);
        // The result starts as false, so the first entry must set it; combining from the start
        // could never give true. Results of true, false, true end as false.
        ReplaceSuccess = first ? replaced : ReplaceSuccess && replaced;
        first = false;
        // Logged entry by entry, so the replacements made before an exception are still on record.
        LogReplacement(doc, oldRef, newRef, replaced);
      }
    }
  } catch (...) {
    scope.ReportError();
  }
  scope.Var("ReplaceSuccess", Variant(ReplaceSuccess));
  return ReplaceSuccess;
}

// Either hands the whole run to another library and returns its answer, or does it here in the
// order read, report, choose, replace. False can also mean that nothing was chosen or nothing had
// to be replaced.
bool SW_RectifyReferences(std::string& RectifyDocFullName, bool& TraverseDown) {
  ProcScope scope(kSaveAsModule, kRun,
                  {{"RectifyDocFullName", Variant(RectifyDocFullName)},
                   {"TraverseDown", Variant(TraverseDown)}});
  bool ReplaceSuccess = false;
  try {
    if (RunsElsewhere("RectifyReferences")) {
      ReplaceSuccess = HandToOtherLibrary(
          "RectifyReferences",
          Variant(SafeArray::Of({Variant(RectifyDocFullName), Variant(TraverseDown)})));
    } else {
      // The chosen name is written into the caller's argument, so the caller learns which document
      // was handled.
      if (RectifyDocFullName.empty()) RectifyDocFullName = ChooseDocument();
      if (!RectifyDocFullName.empty()) {
        // The extension is part of the stem, so an assembly and a drawing with the same base name
        // get separate reports.
        const std::string stem = GetFileBaseName(GetFileName(RectifyDocFullName)) + "_" +
                                 GetFileExtension(RectifyDocFullName);
        // Lives to the end of this block, so the closers also run when the reading, the dialog or
        // the replacing throws.
        ReportFiles files;
        files.found = CreateReport(stem, "_FoundReferences.log");
        files.missing = CreateReport(stem, "_MissingReferences.log");
        files.all = CreateReport(stem, "_References.log");
        const std::string head = "Saved file references of \"" + RectifyDocFullName + "\"";
        // The headings have no line end, because each reference line that the reading appends
        // begins with one.
        std::string foundText = head + ", if found on the referenced location:";
        std::string missingText = head + ", if not found on the referenced location:";
        std::string allText = head + ":";
        auto dialog = std::make_unique<frmSwReferences>();
        // The run always reads down.
        bool down = true;
        const Variant saved = SW_GetSavedReferences(RectifyDocFullName, down, 1, Variant(),
                                                    Variant(), foundText, missingText, allText);
        // Printed before the dialog is shown, so the reports hold the state before any replacement
        // and do not depend on what the user chooses.
        platform::win::PrintLine(files.found, foundText);
        platform::win::PrintLine(files.missing, missingText);
        platform::win::PrintLine(files.all, allText);
        const Variant chosen = dialog->DisplayObsoleteReferences(saved);
        // The dialog is ended and released before the replacing starts; the choices live on in
        // chosen.
        dialog->Terminate();
        dialog.reset();
        // Anything but an array counts as no choice and leaves the result false.
        if (chosen.IsArray()) ReplaceSuccess = SW_ReplaceReferences(chosen);
      }
    }
  } catch (...) {
    scope.ReportError();
  }
  scope.Var("RectifyDocFullName", Variant(RectifyDocFullName));
  scope.Var("ReplaceSuccess", Variant(ReplaceSuccess));
  return ReplaceSuccess;
}

}  // namespace nrvsw
