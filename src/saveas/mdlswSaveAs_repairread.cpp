// The reading of a document's saved file references for the reference repair: what the CAD
// system lists for the file and what the Document Manager finds in it, recursively down through
// every referenced file that exists, with the three report texts extended on the way.
#include <string>
#include <vector>

#include "app/clsApp.h"
#include "app/mdlAppGlobals.h"
#include "docmgr/clsSwDocMgr.h"
#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "foundation/mdlCommonHelperFuncs_arrays.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Strings.h"
#include "platform/automation/Unicode.h"
#include "saveas/mdlswSaveAs.h"
#include "saveas/mdlswSaveAs_identify.h"
#include "saveas/mdlswSaveAs_replacerefs.h"
#include "saveas/mdlswSaveAs_reportfile.h"
#include "app/clsISldWorks4EDM.h"

namespace nrvsw {

using namespace detail;
using platform::automation::CStr;
using platform::automation::EqualsNoCase;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace {

constexpr const char* kProc = "SW_GetSavedReferences";
// Equals the Windows message box flags for yes/no buttons (4) plus the question icon (32); the 6
// below is the Windows id of the Yes button.
constexpr std::int32_t kYesNoQuestion = 36;
constexpr std::int32_t kAnswerYes = 6;
// The Document Manager's filter for the references a document holds in context.
constexpr std::int32_t kInContextFilter = 32;

std::string Lower(const std::string& text) { return platform::automation::LCase(text); }
// An empty part is found in every text, so callers get true for an empty file name.
bool ContainsNoCase(const std::string& text, const std::string& part) {
  return Lower(text).find(Lower(part)) != std::string::npos;
}

// The reading of one document: its seen references, counts and placeholder.
struct LevelReading {
  // Made anew for each call of SW_GetSavedReferences, so counts and seen references cover one
  // document only. A file referenced by two documents is therefore listed under both.
  std::string doc;
  std::int32_t level = 1;
  bool traverseDown = true;
  Variant chain;
  // Stands in the report lines for the level's total, which is unknown until the last reference is
  // handled.
  std::string placeholder;
  std::vector<std::string> seen;
  // Each reference raises all and exactly one of the other two, so found + missing = all.
  std::int32_t found = 0, missing = 0, all = 0;
};

std::string ReportLine(const std::string& reference, const LevelReading& r, std::int32_t number,
                       bool notFoundMark) {
  return "\r\n" + std::string(static_cast<std::size_t>(r.level - 1), '\t') + "\"" + reference +
         "\" [" + std::to_string(r.level) + "](" + std::to_string(number) + "/" + r.placeholder +
         ")" + (notFoundMark ? " [NotFound]" : "");
}

// Compares by file name, not by full path, so a document reached again through another folder
// still counts as part of the chain.
bool InChain(const Variant& chain, const std::string& fileName) {
  if (!chain.IsArray()) return false;
  for (const Variant& doc : chain.AsArray().Elements())
    if (ContainsNoCase(CStr(doc), fileName)) return true;
  return false;
}

// One reference: counted, entered in the list and the texts, and read further when it exists.
void HandleReference(const std::string& reference, LevelReading& r, Variant& list,
                     std::string& foundText, std::string& missingText, std::string& allText) {
  // Entered before any deeper reading, so a later mention in the same document is skipped.
  r.seen.push_back(reference);
  ++r.all;
  const bool exists = FileExists(reference);
  bool readFurther = false;
  if (exists) {
    ++r.found;
    foundText += ReportLine(reference, r, r.found, false);
    allText += ReportLine(reference, r, r.all, false);
    // A document that is already being read further up is listed but not read again. Without this
    // check two documents that reference each other, such as an assembly and a part with an
    // in-context reference, would recurse without end.
    readFurther = r.traverseDown && !InChain(r.chain, GetFileName(reference));
  } else {
    ++r.missing;
    missingText += ReportLine(reference, r, r.missing, false);
    allText += ReportLine(reference, r, r.all, true);
  }
  // One row is [reference, referencing document, exists, level]. It is added before the recursion,
  // so a document's row stands ahead of the rows of its own references.
  AddItemToArray(list, Variant(SafeArray::Of({Variant(reference), Variant(r.doc), Variant(exists),
                                              Variant(r.level)})));
  if (readFurther) {
    std::string next = reference;
    // The list goes in and comes back extended, while the three texts grow in place. The chain
    // handed down holds this document and those above it.
    list = SW_GetSavedReferences(next, r.traverseDown, r.level + 1, list, r.chain, foundText,
                                 missingText, allText);
  }
}

// False when the user leaves the document open: then it is not read.
bool CloseWhenOpen(const std::string& doc) {
  for (auto open = OpenCadDocument(doc); open; open = OpenCadDocument(doc)) {
    clsApp& app = Existing(ThisApp);
    const std::string question =
        app.Text(667) + "\r\n\"" + doc + "\"\r\n" + app.Text(668) + "\r\n" + app.Text(669);
    if (app.MsgToUser(Variant(question), kSaveAsModule, kProc, kYesNoQuestion,
                      Variant(app.Text(666))) != kAnswerYes)
      return false;
    Existing(gSldWorks4EDM).CloseDoc(doc, open);
    break;
  }
  return true;
}

// The search goes on behind the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

}  // namespace

// Reads one document in two passes, the CAD system's dependencies first and the Document Manager's
// in-context references second. HandleReference calls back into this function for each existing
// file to be read further. The start call passes level 1 with an empty list and chain.
Variant SW_GetSavedReferences(std::string& DocFullName, bool& TraverseDown, std::int32_t Level,
                              Variant SavedReferences, Variant DocChain,
                              std::string& FoundReferences, std::string& MissingReferences,
                              std::string& AllReferences) {
  ProcScope scope(kSaveAsModule, kProc,
                  {{"DocFullName", Variant(DocFullName)},
                   {"TraverseDown", Variant(TraverseDown)},
                   {"Level", Variant(Level)}});
  LevelReading r;
  r.doc = DocFullName;
  r.level = Level;
  r.traverseDown = TraverseDown;
  r.placeholder = "*" + std::to_string(Level - 1) + "*";
  std::int32_t topDownCount = 0;
  std::int32_t inContextCount = 0;
  DocMgrRef docMgr;
  DmDocumentRef document;
  try {
    // The document joins the chain before its references are handled, so a reference to itself is
    // not followed either.
    AddItemToArray(DocChain, Variant(DocFullName));
    r.chain = DocChain;
    if (!CloseWhenOpen(DocFullName)) {
      scope.Var("Level", Variant(Level));
      // The list goes back unchanged, and since no line of this level was written, no placeholder
      // is left in the texts.
      return SavedReferences;
    }
    // The first pass compares whole paths without regard to case. The second looks for the file
    // name only, so an in-context reference to a file already listed from another folder is not
    // listed twice.
    const auto seen = [&r](const std::string& reference, bool byFileName) {
      for (const std::string& s : r.seen)
        if (byFileName ? ContainsNoCase(s, GetFileName(reference)) : EqualsNoCase(s, reference))
          return true;
      return false;
    };
    const std::vector<std::string> topDown = DependencyPaths(FileDependencies(DocFullName));
    topDownCount = static_cast<std::int32_t>(topDown.size());
    for (const std::string& reference : topDown) {
      if (seen(reference, false)) continue;
      HandleReference(reference, r, SavedReferences, FoundReferences, MissingReferences,
                      AllReferences);
    }
    docMgr = SessionDocumentManager();
    if (docMgr) document = docMgr->GetDocument(DocFullName, true);
    // Without a Document Manager document stays null, so docMgr is not used here.
    auto searchOption = document ? docMgr->GetSearchOptionObject() : nullptr;
    if (document && searchOption) {
      searchOption->SetSearchFilters(kInContextFilter);
      searchOption->ClearAllSearchPaths();
      const Variant references = document->GetAllExternalReferences(searchOption);
      // Closed before the references are handled, so documents do not stay open one per level
      // during the recursion. Setting it to null keeps the closing at the end from doing it a
      // second time.
      docMgr->CloseDoc(document);
      document = nullptr;
      if (references.IsArray()) {
        const auto& items = references.AsArray().Elements();
        inContextCount = static_cast<std::int32_t>(items.size());
        for (const Variant& item : items) {
          const std::string reference = CStr(item);
          if (seen(reference, true)) continue;
          HandleReference(reference, r, SavedReferences, FoundReferences, MissingReferences,
                          AllReferences);
        }
      }
    }
    ReplaceAll(FoundReferences, r.placeholder, std::to_string(r.found));
    ReplaceAll(MissingReferences, r.placeholder, std::to_string(r.missing));
    ReplaceAll(AllReferences, r.placeholder, std::to_string(r.all));
  } catch (...) {
    scope.ReportError();
  }
  // Takes effect when the document was opened but not closed above, for instance when there was no
  // search option object.
  if (docMgr && document) docMgr->CloseDoc(document);
  scope.Var("Level", Variant(Level));
  scope.Var("LevelTopDownReferencesCount", Variant(topDownCount));
  scope.Var("LevelInContextReferencesCount", Variant(inContextCount));
  scope.Var("LevelFoundReferencesCount", Variant(r.found));
  scope.Var("LevelMissingReferencesCount", Variant(r.missing));
  scope.Var("LevelAllReferencesCount", Variant(r.all));
  scope.Var("FoundReferences", Variant(FoundReferences));
  scope.Var("MissingReferences", Variant(MissingReferences));
  scope.Var("AllReferences", Variant(AllReferences));
  return SavedReferences;
}

}  // namespace nrvsw
