// After a save-as run the documents that referenced the originals are pointed at the saved-as
// files. The pending replacements are kept in ReplacedReferences for the whole CAD session, so a
// replacement that failed is tried again by the next run; every attempt is written to
// ReplacedReferences.txt in Norvane's work path.
#include <vector>

#include "app/clsApp.h"
#include "app/mdlAppGlobals.h"
#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "foundation/mdlCommonHelperFuncs_files.h"
#include "nrv/NrvEnums.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Strings.h"
#include "platform/automation/Unicode.h"
#include "platform/win/NumberedFiles.h"
#include "saveas/mdlswSaveAs.h"
#include "saveas/mdlswSaveAs_identify.h"
#include "saveas/mdlswSaveAs_replacerefs.h"
#include "saveas/mdlswSaveAs_reportfile.h"
#include "app/clsISldWorks4EDM.h"
#include "session/mdlswEnums.h"
#include "session/mdlswEnums_state.h"
#include "session/mdlswFuncCalls.h"
#include "session/mdlswFuncCalls_filerows_seams.h"
#include "structure/mdlswTraversals_state.h"

namespace nrvsw {

using namespace detail;
using platform::automation::CBool;
using platform::automation::CStr;
using platform::automation::EqualsNoCase;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Trim;
using platform::automation::Variant;
using platform::win::PrintLine;

namespace {

constexpr const char* kFnName = "CleanRefsAfterSaveAs";
constexpr const char* kReplaced = "ReplacedReferences";
// Windows message box values: 4 for Yes/No buttons plus 32 for the question icon give 36, and 6 is
// the Yes answer.
constexpr std::int32_t kYesNoQuestion = 36;
constexpr std::int32_t kAnswerYes = 6;
const std::string kIndent(8, ' ');

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// An index above the upper bound gives an empty string, so short entries can be asked for later
// elements. The entry itself must already hold an array.
std::string Element(const Variant& entry, std::int32_t n) {
  const SafeArray& e = entry.AsArray();
  return n <= e.UBound() ? CStr(e.At(n)) : std::string();
}

// The entry of the saved-as list that a query finds; Empty when none.
Variant Lookup(const std::string& list, const std::string& name, std::int32_t mode) {
  Variant found;
  // A failed query and a find that is no array both come back as Empty, which lets the callers
  // test IsArray alone.
  if (!QueryEnum(list, name, Variant(), found, mode, 5, -1, 0) || !found.IsArray()) return {};
  return found;
}

void AddReplacement(const std::string& referencing, const std::string& oldRef,
                    const std::string& newRef) {
  // The layout is done flag, referencing document, old reference, new reference.
  // SW_CleanRefsAfterSaveAs and AnyReferenceLeftToReplace read it by position, and MarkDone turns
  // the leading false into true.
  AddToEnum(kReplaced, enum_item::kReplacedReference,
            Variant(SafeArray::Of(
                {Variant(false), Variant(referencing), Variant(oldRef), Variant(newRef)})),
            false, 0);
}

// The files the saved file references: its dependencies and, with element 1, its external
// references, each completed against the folder of the file that names it.
std::vector<std::string> ReferencedFiles(const Variant& entry, const std::string& oldName,
                                         const std::string& newName) {
  std::vector<std::string> files;
  const auto add = [&files](const std::string& name) {
    // Names are compared without regard to case after completion, so a file that is both a
    // dependency and an external reference is listed once.
    for (const std::string& f : files)
      if (EqualsNoCase(f, name)) return;
    files.push_back(name);
  };
  // Dependencies are read from the saved-as file and completed against it, while the external
  // references below were recorded for the original and are completed against oldName.
  for (const std::string& path : DependencyPaths(FileDependencies(newName)))
    add(CompleteFileName(path, newName));
  const SafeArray& e = entry.AsArray();
  // Element 4 holds the external reference name and then the list of files. The list may be Empty
  // when there are none, so it is tested separately before its elements are read.
  if (e.UBound() >= 4 && CBool(e.At(1)) && e.At(4).IsArray() &&
      e.At(4).AsArray().ElementCount() >= 2) {
    const SafeArray& info = e.At(4).AsArray();
    const std::string extRefName = CStr(info.At(info.LBound()));
    if (!extRefName.empty()) add(CompleteFileName(extRefName, oldName));
    const Variant list = info.At(info.LBound() + 1);
    if (list.IsArray())
      for (const Variant& file : list.AsArray().Elements())
        if (!CStr(file).empty()) add(CompleteFileName(CStr(file), oldName));
  }
  return files;
}

// A file found only by its name in another folder under the same base name only moved: the user
// decides; the question and the answer go into the summary.
bool AskForMovedFile(const std::string& referencing, const std::string& completed,
                     const std::string& foundOld, const std::string& foundNew,
                     std::string& summary) {
  const std::string br = kCrLf;
  const std::string question = SaveAsText(132) + ":" + br + br + SaveAsText(127) + br + "\t\t" +
                               Quoted(referencing) + br + SaveAsText(128) + br + "\t\t" +
                               Quoted(completed) + br + SaveAsText(129) + br + "\t\t" +
                               Quoted(foundNew) + br + "(\"" + SaveAsText(130) + br + "\t\t\"" +
                               foundOld + "\") " + br + SaveAsText(131) + br;
  const bool yes =
      Existing(ThisApp).MsgToUser(Variant(question), kSaveAsModule, "GetReferencesToReplace",
                                  kYesNoQuestion) == kAnswerYes;
  const std::string noted = question + br + SaveAsText(83) + " " + SaveAsText(yes ? 85 : 86);
  summary += "//" + platform::automation::Replace(noted, br, "//" + br);
  return yes;
}

// The replacement target of a file the saved document references; empty for none.
std::string TargetOf(const std::string& list, const std::string& completed,
                     const std::string& referencing, std::string& summary) {
  // A hit on the full original name is certain and decides at once, without a question. Only when
  // there is none is the list searched by file name alone, which can also find a file from another
  // folder.
  const Variant byKey = Lookup(list, completed, enum_query::kByKey);
  if (byKey.IsArray()) return Element(byKey, 5);
  const Variant byName = Lookup(list, completed, enum_query::kByFileName);
  if (!byName.IsArray() || byName.AsArray().ElementCount() <= 5) return {};
  const std::string foundOld = Trim(Element(byName, 2));
  const std::string foundNew = Trim(Element(byName, 5));
  // The reference already points to the saved-as file, so there is nothing to replace.
  if (EqualsNoCase(foundNew, completed)) return {};
  // An equal base name needs the user's consent: C:\A\Bolt.sldprt saved as D:\B\Bolt.sldprt brings
  // up the question, while a save as D:\B\Bolt2.sldprt is taken without one. No leaves the
  // reference as it is.
  if (EqualsNoCase(GetFileBaseName(foundOld), GetFileBaseName(foundNew)) &&
      !AskForMovedFile(referencing, completed, foundOld, foundNew, summary))
    return {};
  return foundNew;
}

// Marks the entry at the position done; the list has no keys, so the entry is put anew in place.
void MarkDone(std::int32_t position, Variant entry) {
  // The list is resolved anew for each entry and may be gone; then nothing is marked.
  EnumList* list = ResolveEnum(kReplaced, 0);
  if (!list || !*list) return;
  entry.AsArray().Set(entry.AsArray().LBound(), Variant(true));
  (*list)->Replace(position, entry);
}

void Reopen(const std::vector<std::string>& closed) {
  for (const std::string& name : closed) {
    // A document that is open again by now, for instance loaded along with one reopened earlier in
    // this loop, is left alone.
    if (OpenCadDocument(name)) continue;
    bool wasOpen = false, wasVisible = false;
    Variant dependencies, extReferences;
    Existing(gSldWorks4EDM)
        .OpenDoc(name, "", 0, true, true, false, false, wasOpen, wasVisible, false, false, false,
                 false, true, false, dependencies, extReferences, false, false, false, false, true);
  }
}

}  // namespace

// Works in both directions for each saved-as entry: documents that referenced the original get the
// new file, and the new file's own references get the saved-as versions of their targets.
// Replacements are only queued here; SW_CleanRefsAfterSaveAs carries them out.
void GetReferencesToReplace(const std::string& SavedAsList, std::string& Summary) {
  for (const Variant& entry : EnumItems(SavedAsList)) {
    if (!entry.IsArray() || entry.AsArray().ElementCount() == 0) continue;
    const std::string newName = entry.AsArray().ElementCount() > 5 ? Element(entry, 5) : "";
    if (newName.empty()) continue;
    const std::string oldName = Element(entry, 2);
    // Element 9 lists the documents whose references the user or the silent setting released for
    // change; shorter entries have none.
    const Variant referencing = entry.AsArray().UBound() >= 9 ? entry.AsArray().At(9) : Variant();
    if (!oldName.empty() && referencing.IsArray()) {
      for (const Variant& name : referencing.AsArray().Elements()) {
        std::string doc = CStr(name);
        if (doc.empty()) continue;
        // A referencing document that was itself saved under a new name is swapped for its
        // saved-as file, so the original stays untouched. With A.sldasm saved as A1.sldasm and
        // P.sldprt as P1.sldprt, the replacement reads A1.sldasm, P.sldprt, P1.sldprt.
        const Variant savedToo = Lookup(SavedAsList, doc, enum_query::kByKey);
        if (savedToo.IsArray()) doc = Element(savedToo, 5);
        AddReplacement(doc, oldName, newName);
      }
    }
    for (const std::string& listed : ReferencedFiles(entry, oldName, newName)) {
      const std::string completed = CompleteFileName(Trim(listed), newName);
      // A reference of the file to itself must not become a replacement.
      if (completed.empty() || EqualsNoCase(completed, newName)) continue;
      const std::string target = TargetOf(SavedAsList, completed, newName, Summary);
      // The old reference goes in as listed; the completed form serves only for the search.
      if (!target.empty()) AddReplacement(newName, listed, target);
    }
  }
}

void SW_CleanRefsAfterSaveAs(bool SaveAsCopy, bool AppendData) {
  ProcScope scope(kSaveAsModule, "SW_CleanRefsAfterSaveAs",
                  {{"SaveAsCopy", SaveAsCopy}, {"AppendData", AppendData}});
  // When the other library does the work, nothing below runs here, neither the report nor the
  // clearing of ExtRefsTempEnum.
  if (RunsInOtherLibrary(kFnName)) {
    try {
      HandToOtherLibrary(kFnName, ModeAndAppendArgs(SaveAsCopy, AppendData));
    } catch (...) {
      scope.ReportError();
    }
    return;
  }
  std::int16_t fileNo = 0;
  try {
    // The closer is set up before the file is opened, so its clean-up also runs when a later step
    // throws.
    ReportFileCloser closer(fileNo);
    fileNo = OpenWorkPathReport("ReplacedReferences", AppendData);
    PrintLine(fileNo,
              ReportTimeStamp() + ";  SW_CleanRefsAfterSaveAs;  " + SaveAsText(126) + ":" + kCrLf);
    const char* list = SaveAsCopy ? "SavedAsCopyFiles" : "SavedAsFiles";
    // Without a saved-as list of this mode, replacements left from earlier runs are not tried
    // either; they wait in ReplacedReferences.
    if (gSwApp && EnumExists(list)) {
      std::string summary;
      GetReferencesToReplace(list, summary);
      if (EnumExists(kReplaced)) {
        std::vector<std::string> closed;
        std::int32_t position = 0;
        for (const Variant& entry : EnumItems(kReplaced)) {
          // Counting comes before the skip, because MarkDone addresses the entry by its place in
          // the whole list. If the first entry is done and the second is replaced now, the second
          // must be marked at position 2.
          ++position;
          if (!entry.IsArray() || entry.AsArray().ElementCount() < 4 ||
              CBool(entry.AsArray().At(0)))
            continue;
          const std::string referencing = Element(entry, 1);
          // The document is closed before its references are changed. Only one that was open and
          // did get closed is noted for reopening; with several entries for it, later ones find it
          // closed and do not note it again.
          if (OpenCadDocument(referencing) &&
              CloseUnlessDirty(referencing, "SW_CleanRefsAfterSaveAs"))
            closed.push_back(referencing);
          // The replacement is tried even when the document could not be closed. A failure is
          // logged with -X-> and leaves the flag false, so the next run takes the entry up again.
          const bool replaced =
              SW_ReplaceReference(referencing, Element(entry, 2), Element(entry, 3));
          PrintLine(fileNo, "[" + referencing + "]");
          PrintLine(fileNo, kIndent + Element(entry, 2));
          PrintLine(fileNo, kIndent + (replaced ? "---> " : "-X-> ") + Element(entry, 3) + kCrLf);
          if (replaced) MarkDone(position, entry);
        }
        const std::string stars = "//" + std::string(50, '*');
        PrintLine(fileNo, kCrLf + stars);
        PrintLine(fileNo, summary);
        PrintLine(fileNo, stars + kCrLf);
        PrintLine(fileNo, std::string("Ende") + kCrLf + kCrLf);
        // Reopening waits until the whole list is worked through, since a document opened earlier
        // could be needed closed for a later entry.
        Reopen(closed);
      }
    }
  } catch (...) {
    scope.ReportError();
  }
  // Stands outside the try block so that the collected external references are dropped after an
  // error as well.
  ResumeNext([] { ClearEnum("ExtRefsTempEnum", 0); });
}

// Uses the same test as the replacement loop: entries with fewer than four elements are ignored
// there and so do not count as left over here.
bool AnyReferenceLeftToReplace() {
  if (!EnumExists(kReplaced)) return false;
  for (const Variant& entry : EnumItems(kReplaced))
    if (entry.IsArray() && entry.AsArray().ElementCount() >= 4 && !CBool(entry.AsArray().At(0)))
      return true;
  return false;
}

void InstallReferenceCleanUp() {
  TheFileRowSeams().SW_CleanRefsAfterSaveAs = SW_CleanRefsAfterSaveAs;
}

}  // namespace nrvsw
