// The document step of the Document Manager walk: a part and the parts it is derived from, a
// drawing and the models its views show.
#include "app/clsApp.h"
#include "docmgrfuncs/mdlswDocMgrTraversals.h"
#include "docmgrfuncs/mdlswDocMgrTraversals_step.h"
#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlAppLogHandler.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "platform/automation/Strings.h"
#include "session/mdlswFileFuncs.h"

namespace nrvsw {

using platform::automation::Variant;

namespace {

constexpr const char* kProc = "SW_DocMgr_TraverseDocument";
// The three type numbers are those GetDocTypeByFileName returns; VisitChild opens only files whose
// type lies in this range from 1 to 3.
constexpr std::int32_t kPart = 1;
constexpr std::int32_t kAssembly = 2;
constexpr std::int32_t kDrawing = 3;
constexpr std::int32_t kExclamation = 48;

// Collects the rows of one part or drawing. It keeps a reference to the walk settings, which must
// outlive it, and needs docType set before HandleChildren, because the type decides how entries
// are read and which rules apply.
class DocumentStep {
 public:
  explicit DocumentStep(const detail::DmWalk& walk) : walk_(walk) {}

  detail::DmStepDocument doc;
  std::int32_t docType = 0;

  // False at the first failed child.
  bool HandleChildren(const Variant& children) {
    const bool underDrawing = docType == kDrawing;
    // Quantities are not added up here: a drawing with three views of one model in one
    // configuration gives a single row with quantity 1. Under version 5 two configurations of that
    // model give two rows. A part's children carry no configuration, so their rows leave that
    // column out.
    const detail::DmChildRules rules{
        underDrawing && doc.mainVersion == 5, false, docType != kPart,
        [this](const detail::DmChild& c, const std::string& rowFile) { NoteSameName(c, rowFile); }};
    return detail::VisitChildren(children, [&](const Variant& entry, std::int32_t index,
                                               std::int32_t highest, detail::DmChild& c) {
      // DocMgrChildList builds each entry as an array of three values; anything else fails the
      // step.
      if (!entry.IsArray() || !entry.AsArray().IsDimensioned()) return false;
      c.name = detail::PartOf(entry, 0);
      c.file = detail::PartOf(entry, 1);
      // For a part the configuration stays empty, and Norvane is then asked with an empty
      // configuration name.
      if (underDrawing) c.config = detail::PartOf(entry, 2);
      detail::LogChild(index, highest, c.name, {"ChildConfig", c.config},
                       {"ChildFullFileName", c.file}, kProc);
      return detail::VisitChild(doc, c, rules, walk_,
                                [this](detail::DmChild& child) { return WalkBelow(child); });
    });
  }

 private:
  // Below a part or a drawing every child is walked on.
  bool WalkBelow(detail::DmChild& c) {
    // An assembly shown in a drawing needs a configuration to be walked, so it goes through the
    // assembly entry, which returns False when ChildConfiguration finds none.
    if (GetDocTypeByFileName(c.file) == kAssembly) {
      // The entry takes the name by reference and may fill it, so it gets a copy and c.file stays
      // as listed.
      std::string childFile = c.file;
      return SW_DocMgr_TraverseAssembly(c.document, childFile, c.key, c.isLibraryPart,
                                        detail::ChildConfiguration(c), c.config, walk_.Level + 1,
                                        true, walk_.TraverseStopLevel,
                                        walk_.TransferStructureOpenDocByResolveComp);
    }
    // TraverseDown is true, in contrast to the walk below an assembly, so a chain of derived parts
    // is followed until the stop level or a part without references.
    return SW_DocMgr_TraverseDocument(
        c.document, c.parts, c.key, Variant::Missing(), c.isLibraryPart, c.config, walk_.Level + 1,
        true, walk_.TraverseStopLevel, walk_.TransferStructureOpenDocByResolveComp);
  }

  // Unlike the component step's note, this one is shown to the user. It appears for each earlier
  // row with the same base name and another file, and the child is still handled afterwards.
  void NoteSameName(const detail::DmChild& c, const std::string& rowFile) {
    clsApp& app = Existing(ThisApp);
    const std::string text = app.Text(156) + ":\r\n\r\n" + app.Text(151) + app.Text(152) + " (" +
                             detail::InQuotes(detail::PartOf(c.parts, 3)) + ") " + app.Text(161) +
                             " " + detail::InQuotes(doc.BaseName()) + "\r\n" + app.Text(155) +
                             "\r\n" + app.Text(152) + " 1: " + detail::InQuotes(rowFile) + "\r\n" +
                             app.Text(152) + " 2: " + detail::InQuotes(detail::PartOf(c.parts, 0)) +
                             "\r\n";
    app.MsgToUser(Variant(text), detail::kDocMgrTraversalsModule, kProc, kExclamation);
  }

  const detail::DmWalk& walk_;
};

}  // namespace

// Rebuilds the parts from the trimmed document name, so the caller's array only has to exist and
// its contents do not matter. A null document or unusable parts give False, while an empty name
// gives True with nothing listed.
bool SW_DocMgr_TraverseDocument(const DmDocumentRef& Document, Variant& FileNameParts,
                                Variant& DocORXKEY, const Variant& DocIsKnown,
                                bool& DocIsLibraryPart, const std::string& ParentConfig,
                                std::int32_t Level, bool TraverseDown,
                                std::int32_t TraverseStopLevel,
                                bool TransferStructureOpenDocByResolveComp) {
  ProcScope scope(detail::kDocMgrTraversalsModule, kProc,
                  {{"ParentConfig", ParentConfig},
                   {"Level", Level},
                   {"TraverseDown", TraverseDown},
                   {"TraverseStopLevel", TraverseStopLevel}});
  const detail::DmWalk walk{Level, TraverseDown, TraverseStopLevel,
                            TransferStructureOpenDocByResolveComp};
  DocumentStep step(walk);
  bool result = false;
  try {
    if (!FileNameParts.IsArray() || !Document) return false;
    FileNameParts = detail::AllFileNameParts(platform::automation::Trim(Document->FullName()));
    if (IsEmptyOrUnDim(FileNameParts)) return false;
    step.doc.parts = FileNameParts;
    if (step.doc.FullName().empty()) return true;
    result = detail::RunStep(step.doc, DocORXKEY, DocIsKnown, DocIsLibraryPart, ParentConfig, Level,
                             kProc, [&](bool) {
                               // The type is set first because HandleChildren reads it. The child
                               // list is fetched only inside this callback, so a document Norvane
                               // does not know never has its views or references read. A type
                               // without a child list yields Empty, and the structure then
                               // consists of the header row alone.
                               step.docType = GetDocTypeByFileName(step.doc.FullName());
                               return step.HandleChildren(DocMgrChildList(Document, step.docType));
                             });
  } catch (...) {
    // A throw becomes False here. VisitChildren has by then closed the child document that was
    // open when it passed through.
    scope.ReportError();
    result = false;
  }
  scope.Var("Result", result);
  return result;
}

}  // namespace nrvsw
