// The save-as report: SavedAsFiles.txt (CopiedFiles.txt for a copy run) in Norvane's work path,
// listing the saved, failed and new documents of the run with the references of each saved file.
#include "app/mdlAppGlobals.h"
#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "nrv/NrvEnums.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "platform/automation/Strings.h"
#include "platform/win/NumberedFiles.h"
#include "saveas/mdlswSaveAs.h"
#include "saveas/mdlswSaveAs_identify.h"
#include "saveas/mdlswSaveAs_reportfile.h"
#include "saveas/mdlswSaveAs_unnamedrecords.h"
#include "app/clsISldWorks4EDM.h"
#include "session/mdlswEnums.h"
#include "session/mdlswFuncCalls.h"
#include "session/mdlswFuncCalls_filerows_seams.h"

namespace nrvsw {

using namespace detail;
using platform::automation::CallMethod;
using platform::automation::CStr;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Trim;
using platform::automation::Variant;
using platform::win::PrintLine;

namespace {

// The name under which the other library knows this step; it lacks the "SW_" prefix that the scope
// uses.
constexpr const char* kFnName = "PrintSaveAsReport";
const std::string kIndent(8, ' ');
const std::string kListIndent(12, ' ');

// Entries may be shorter than the highest field asked for, so each optional field is checked
// against the array's bounds before it is read. With bounds 0 to 5, field 5 is there and field 6
// is not.
bool Has(const SafeArray& entry, std::int32_t n) {
  return entry.IsDimensioned() && n >= entry.LBound() && n <= entry.UBound();
}

// A value that is no array gives an empty list, for which PrintList then prints nothing.
std::vector<std::string> Texts(const Variant& list) {
  std::vector<std::string> texts;
  if (list.IsArray())
    for (const Variant& e : list.AsArray().Elements()) texts.push_back(CStr(e));
  return texts;
}

// An empty list leaves out its title too, so the report shows no heading without items.
void PrintList(std::int16_t fileNo, const std::string& title,
               const std::vector<std::string>& items) {
  if (items.empty()) return;
  PrintLine(fileNo, kIndent + title);
  for (const std::string& item : items) PrintLine(fileNo, kListIndent + item);
}

// The saved-as file's dependencies and external references: from the open document, else from
// the file and the entry's external-reference info.
void PrintReferences(std::int16_t fileNo, const SafeArray& entry, const std::string& savedAs) {
  std::vector<std::string> dependencies;
  std::string extRefName;
  std::vector<std::string> extRefs;
  // The open document is preferred, as it can show references that are not yet in the file on
  // disk.
  const ObjectRef open = CallMethod(gSwApp, "GetOpenDocumentByName", savedAs).AsObject();
  if (open) {
    dependencies = DependencyPaths(CallMethod(open, "GetDependencies2", false, false, false));
    const Variant info = GetAllExtRefsInfo(open);
    // Element 0 is the name belonging to the external references, element 1 the list of them.
    // Anything but an array leaves both empty.
    if (info.IsArray()) {
      extRefName = CStr(info.AsArray().At(0));
      extRefs = Texts(info.AsArray().At(1));
    }
  } else {
    dependencies = DependencyPaths(FileDependencies(savedAs));
    // Field 4 of the entry holds the external-reference info as a pair. It is read relative to the
    // lower bound and only with at least two elements, so the pair may start at 0 or at 1.
    const Variant info = Has(entry, 4) ? entry.At(4) : Variant();
    if (info.IsArray() && info.AsArray().ElementCount() >= 2) {
      const SafeArray& pair = info.AsArray();
      extRefName = CStr(pair.At(pair.LBound()));
      extRefs = Texts(pair.At(pair.LBound() + 1));
    }
  }
  PrintList(fileNo, SaveAsText(139) + ":", dependencies);
  if (!extRefName.empty()) PrintLine(fileNo, kIndent + SaveAsText(140) + "=" + extRefName);
  PrintList(fileNo, SaveAsText(141) + ":", extRefs);
}

// One list's section: an empty line, its title lines and the block of each entry, then those of
// the files not filed in the list that belong to its section.
void PrintSection(std::int16_t fileNo, const char* list, const std::vector<std::string>& title,
                  const std::vector<Variant>& alsoListed = {}) {
  // Without the named list and without extra entries the whole section is dropped, including its
  // empty line. A list that exists prints its title even when it has no entries.
  if (!EnumExists(list) && alsoListed.empty()) return;
  PrintLine(fileNo);
  for (const std::string& line : title) PrintLine(fileNo, line);
  // Tested again because the section may be printed for the extra entries alone, while the named
  // list does not exist.
  if (EnumExists(list))
    for (const Variant& entry : EnumItems(list)) PrintSaveAsReportEntry(entry, fileNo);
  for (const Variant& entry : alsoListed) PrintSaveAsReportEntry(entry, fileNo);
}

// Counts the calls of SW_PrintSaveAsReport. The save-as run compares the count before and after to
// learn whether a report was already made.
std::int32_t gReportsWritten = 0;

}  // namespace

// Prints field 2 as the heading, field 5 after the arrow, then the labelled fields and the
// references. The arrow line appears even when field 5 is missing or blank.
void PrintSaveAsReportEntry(const Variant& entry, std::int16_t fileNo) {
  if (!entry.IsArray() || entry.AsArray().ElementCount() == 0) return;
  const SafeArray& e = entry.AsArray();
  if (Has(e, 2)) PrintLine(fileNo, CStr(e.At(2)));
  const std::string savedAs = Has(e, 5) ? Trim(CStr(e.At(5))) : std::string();
  PrintLine(fileNo, "---> " + savedAs);
  // Pairs of label text and field index. Fields 2, 4 and 5 are left out because they are handled
  // elsewhere. An entry with bounds 0 to 5 prints labels 133, 134 and 135 and skips the other
  // three.
  for (const auto& [label, n] :
       {std::pair{133, 0}, {134, 1}, {135, 3}, {136, 6}, {137, 7}, {138, 8}})
    if (Has(e, n)) PrintLine(fileNo, kIndent + SaveAsText(label) + "=" + CStr(e.At(n)));
  // References can be looked up only with a CAD session and a saved-as name, so an entry without
  // that name ends here.
  if (!gSwApp || savedAs.empty()) return;
  PrintReferences(fileNo, e, savedAs);
}

std::int32_t SaveAsReportsWritten() { return gReportsWritten; }

void SW_PrintSaveAsReport(bool SaveAsCopy, bool AppendData) {
  ProcScope scope(kSaveAsModule, "SW_PrintSaveAsReport",
                  {{"SaveAsCopy", SaveAsCopy}, {"AppendData", AppendData}});
  // Raised before any step that can fail, so a report that was handed over or broke off also
  // counts, and the run does not start a second one.
  ++gReportsWritten;
  std::int16_t fileNo = 0;
  // The closer holds a reference to fileNo, so it sees the number assigned later. While that is
  // still 0, it has nothing to close.
  ReportFileCloser closer(fileNo);
  try {
    if (RunsInOtherLibrary(kFnName)) {
      HandToOtherLibrary(kFnName, ModeAndAppendArgs(SaveAsCopy, AppendData));
      return;
    }
    // A copy run and a save run write to different files, so neither overwrites the other's
    // report.
    fileNo = OpenWorkPathReport(SaveAsCopy ? "CopiedFiles" : "SavedAsFiles", AppendData);
    PrintLine(fileNo, ReportTimeStamp() + ";  " + SaveAsText(142));
    PrintLine(fileNo, SaveAsText(120));
    PrintLine(fileNo);
    // A file whose record Norvane made without naming its file was not saved either.
    const std::vector<Variant> notSaved = FilesWithUnnamedRecord(SaveAsCopy);
    if (SaveAsCopy) {
      PrintSection(fileNo, "SavedAsCopyFiles", {SaveAsText(121), ""});
      // The files with unnamed records go into the failed section, which is therefore printed even
      // when the failed list itself does not exist.
      PrintSection(fileNo, "SavedAsCopyFailedFiles", {SaveAsText(122), SaveAsText(123), ""},
                   notSaved);
    } else {
      PrintSection(fileNo, "SavedAsFiles", {SaveAsText(121), ""});
      PrintSection(fileNo, "SavedAsFailedFiles", {SaveAsText(122), SaveAsText(123), ""}, notSaved);
      PrintSection(fileNo, "SavedAsNewFiles", {SaveAsText(124)});
    }
    PrintLine(fileNo);
    // An error jumps past this line, so a report without "Ende" after its last entries was broken
    // off.
    PrintLine(fileNo, "Ende");
    PrintLine(fileNo);
    PrintLine(fileNo);
  } catch (...) {
    scope.ReportError();
  }
}

}  // namespace nrvsw
