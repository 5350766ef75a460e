// The document step of the traversal: the documents a part or a drawing references, each
// distinct one visited once, descended into and handed to the purpose work.
#include "app/clsApp.h"
#include "configs/mdlswConfigFuncs.h"
#include "foundation/Existing.h"
#include "foundation/ScopeGuards.h"
#include "foundation/mdlAppLogHandler.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "platform/automation/Convert.h"
#include "app/clsISldWorks4EDM.h"
#include "session/mdlswFileFuncs.h"
#include "structure/mdlswTraversals_document.h"
#include "structure/mdlswTraversals_savework.h"
#include "structure/mdlswTraversals_state.h"

namespace nrvsw::detail {

using platform::automation::CStr;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace {

// Walks the list of documents that a part or drawing references and takes each entry through the
// same path: read the entry, drop repeats, look it up, descend into it, do the purpose work, close
// it. DocChildState carries one child along that path, while rows_ is shared by the whole step and
// serves both as the memory for repeats and as the structure list for the export. Descend calls
// back into TraverseDocument or TraverseAssembly, so the walk is recursive and the values it
// changes in walk_ are set only for the length of a descent.
constexpr const char* kProc = "TraverseDocument";
constexpr std::int32_t kPartType = 1;
constexpr std::int32_t kAssemblyType = 2;
constexpr std::int32_t kDrawingType = 3;

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Rows differ in length by version and purpose, so an index past the end reads as empty text.
std::string RowText(const std::vector<Variant>& row, std::size_t index) {
  return index < row.size() ? CStr(row[index]) : std::string();
}

}  // namespace

// Export and feature renaming look at the direct children whatever TraverseDown and the stop level
// say; the other purposes need both. A document without a child list simply has nothing to do
// here, which is no failure.
void DocumentStep::HandleChildren() {
  const bool look = (step_.TraverseDown && step_.Level <= walk_.TraverseStopLevel) ||
                    purpose_.ExportStructure || purpose_.UpDateFeatureNames;
  if (!look) return;
  const Variant children = ChildList();
  if (!children.IsArray() || !children.AsArray().IsDimensioned()) return;
  const SafeArray& list = children.AsArray();
  for (std::int32_t i = list.LBound(); i <= list.UBound(); ++i) {
    if (HandleChild(list.At(i), i, list.UBound()) == Flow::EndStep) {
      stepEnded_ = true;
      return;
    }
  }
}

Variant DocumentStep::ChildList() {
  clsISldWorks4EDM& session = Existing(gSldWorks4EDM);
  if (docType_ == kPartType &&
      (purpose_.ExportStructure || purpose_.UpDateFeatureNames || purpose_.RectifyRefs)) {
    // The save does not walk the parents of a derived part.
    const Variant parents = session.GetPartDependencies(document_);
    // The renaming gets the whole list once, before the children are visited one by one.
    if (purpose_.UpDateFeatureNames) session.UpDateFeatureNames(document_, parents);
    return parents;
  }
  if (docType_ == kDrawingType) return session.GetDrawingChildDocuments(document_);
  return Variant();
}

DocumentStep::Flow DocumentStep::HandleChild(const Variant& element, std::int32_t index,
                                             std::int32_t highest) {
  // The state lives outside the inner block because the guard's lambda refers to it and ok is read
  // afterwards. The block ends first, so the child is already closed when its outcome is judged,
  // also when VisitChild throws.
  DocChildState c;
  {
    const CleanUpOnExit cleanUp(CleanUpError::IntoErr, [this, &c] { CleanUpChild(c); });
    VisitChild(c, element, index, highest);
  }
  if (!c.ok) {
    // A failed child marks the step but lets the later children go on. Only the export stops,
    // since its list would be incomplete.
    result_ = false;
    if (purpose_.ExportStructure) return Flow::EndStep;
  }
  return Flow::Next;
}

void DocumentStep::VisitChild(DocChildState& c, const Variant& element, std::int32_t index,
                              std::int32_t highest) {
  if (!element.IsArray() || !element.AsArray().IsDimensioned() ||
      element.AsArray().UBound() < element.AsArray().LBound()) {
    c.ok = false;
    return;
  }
  const std::int32_t upper = element.AsArray().UBound();
  // An entry holds the name, the file and, for a drawing, the configuration. One with a single
  // cell leaves the file name empty and is passed over below without a failure.
  if (upper >= 1) {
    c.name = PartOf(element, 0);
    c.fileName = PartOf(element, 1);
  }
  if (upper >= 2 && docType_ == kDrawingType) c.configuration = PartOf(element, 2);
  TraversalLog(NrvLogHiddenMsg,
               "Child(" + std::to_string(index) + "/" + std::to_string(highest) +
                   ")=" + Quoted(c.name) + "\r\nChildConfig=" + Quoted(c.configuration) +
                   "\r\nChildFullFileName=" + Quoted(c.fileName),
               kProc);
  if (c.fileName.empty()) return;
  c.parts = AllFileNameParts(c.fileName);
  if (purpose_.SaveAs) c.savedAsName = c.fileName;
  if (IsEmptyOrUnDim(c.parts)) {
    c.ok = false;
    return;
  }
  c.docType = GetDocTypeByFileName(c.fileName);
  if (c.docType == 0) c.docType = GetOpenDocType(c.fileName, c.document, c.wasOpen);
  if (!IsNewChild(c)) return;
  if (!purpose_.RectifyRefs && !ChildKnownCheck(c)) return;

  // With a stop level of 2, a child found at level 1 is within the stop and also entered, as 1 <
  // 2. In its own step at level 2 its children are still handled, as 2 <= 2, but not entered, as 2
  // < 2 fails.
  const bool withinStop = step_.Level <= walk_.TraverseStopLevel;
  const bool goesOn = (step_.TraverseDown && purpose_.SaveAs && withinStop) ||
                      purpose_.UpDateFeatureNames || (purpose_.ExportStructure && c.isKnown) ||
                      (purpose_.SaveAs && !c.isKnown) ||
                      (purpose_.SaveAs && (walk_.SaveAsMode & 6) == 6) ||
                      (step_.TraverseDown && purpose_.RectifyRefs && withinStop);
  if (!goesOn) return;
  // What lies deeper is handled before the child itself. A failed descent leaves its mark in c.ok
  // but does not skip the child's purpose work.
  if (step_.TraverseDown && step_.Level < walk_.TraverseStopLevel && mainVersion_ == 5) Descend(c);
  ChildPurposeWork(c);
}

// Compares base names first, then full file names, exactly as stored. The same base name under
// another path brings a message, and the child still counts as new. Only children that reached
// ChildPurposeWork have a row, so one skipped earlier is not remembered.
bool DocumentStep::IsNewChild(const DocChildState& c) {
  const std::string childFile = PartOf(c.parts, 0);
  const std::string childBase = PartOf(c.parts, 3);
  for (std::size_t r = 1; r < rows_.size(); ++r) {
    const auto& row = rows_[r];
    if (row.size() < 3 || RowText(row, 2) != childBase) continue;
    if (RowText(row, 0) != childFile) {
      ShowSameBaseName(childBase, RowText(row, 0), childFile);
      continue;
    }
    // The structure export lists a drawing's model once per configuration.
    if (!purpose_.ExportStructure || docType_ == kPartType || mainVersion_ == 4 ||
        RowText(row, 4) == c.configuration)
      return false;
  }
  return true;
}

// Informs only: there is a single OK button and the answer is not used.
void DocumentStep::ShowSameBaseName(const std::string& childBase, const std::string& earlier,
                                    const std::string& later) {
  clsApp& app = Existing(ThisApp);
  const std::string message = app.Text(156) + ":\r\n\r\n" + app.Text(151) + app.Text(152) + " (" +
                              Quoted(childBase) + ") " + app.Text(161) + " " +
                              Quoted(PartOf(fileNameParts_, 3)) + "\r\n" + app.Text(155) + "\r\n" +
                              app.Text(152) + " 1: " + Quoted(earlier) + "\r\n" + app.Text(152) +
                              " 2: " + Quoted(later) + "\r\n";
  app.MsgToUser(Variant(message), kTraversalsModule, kProc, vbExclamation | vbOKOnly);
}

bool DocumentStep::ChildKnownCheck(DocChildState& c) {
  clsApp& app = Existing(ThisApp);
  if (mainVersion_ == 4) {
    bool libraryPart = false, wasOpen = false;
    ObjectRef noDocument;
    std::string defBased;
    c.isKnown = app.EDM_IsKnown(c.parts, c.key, Variant::Missing(), c.configKey, libraryPart,
                                noDocument, wasOpen, defBased);
  } else if (mainVersion_ == 5) {
    bool derived = false;
    const std::string parentOfConfig =
        SW_GetParentConfigurationName(c.document, c.configuration, derived);
    c.isKnown = app.EDM_IsKnown(
        c.parts, c.key, Variant(SafeArray::Of({Variant(c.configuration), Variant(parentOfConfig)})),
        c.configKey, c.isLibraryPart, c.document, c.wasOpen, c.defBasedFullName);
  }
  if (purpose_.ExportStructure) {
    // The row for the export needs the configuration's key. A child without one is left out while
    // c.ok stays true, so the export goes on without it.
    c.key = c.configKey;
    if (IsEmptyKey(c.key)) return false;
  }
  if (mainVersion_ == 5 && c.key.IsNull()) {
    c.ok = false;
    return false;
  }
  return true;
}

void DocumentStep::Descend(DocChildState& c) {
  // The child's step starts with what is known so far about its being open, and has this document
  // as its parent.
  TraverseLevel deeper{step_.Level + 1, true, c.wasOpen, fileName_};
  ValueInScope compFile(walk_.CompFileName, std::string());
  if (c.docType == kAssemblyType) {
    ValueInScope topDoc(walk_.TopDocName, c.fileName);
    // The call gets copies, so that c.fileName and c.configuration keep their values for the
    // purpose work and the closing.
    std::string file = c.fileName;
    std::string configName = c.configuration;
    ObjectRef configuration;
    c.ok = TraverseAssembly(c.document, file, c.key, Variant::Missing(), c.isLibraryPart,
                            configuration, configName, deeper, walk_);
  } else if (c.docType == kPartType || c.docType == kDrawingType) {
    // A part's step gets no renaming of components; a drawing's no top document.
    ValueInScope rename(walk_.AutoCompNameUpDate,
                        c.docType == kPartType ? false : walk_.AutoCompNameUpDate);
    ValueInScope topDoc(walk_.TopDocName,
                        c.docType == kPartType ? walk_.TopDocName : std::string());
    // TraverseDocument rebuilds the parts it is given, so it works on a copy and c.parts stays as
    // the child was found.
    Variant parts = c.parts;
    c.ok = TraverseDocument(c.document, parts, c.key, Variant::Missing(), c.isLibraryPart,
                            c.configuration, deeper, walk_, "");
  } else {
    return;
  }
  // The descent may have been the one to open the document. CleanUpChild needs its answer to
  // decide whether to close it.
  c.wasOpen = deeper.DocWasOpen;
}

// Under export this only collects rows; OwnPurposeWork exports them after the last child. For
// versions other than 5 the row is an empty placeholder, which IsNewChild passes over.
void DocumentStep::ChildPurposeWork(DocChildState& c) {
  if (purpose_.ExportStructure) {
    if (mainVersion_ != 5) {
      rows_.push_back({});
    } else if (docType_ == kDrawingType) {
      rows_.push_back({Variant(PartOf(c.parts, 0)), c.key, Variant(PartOf(c.parts, 3)), Variant(1),
                       Variant(c.configuration)});
    } else {
      rows_.push_back(
          {Variant(PartOf(c.parts, 0)), c.key, Variant(PartOf(c.parts, 3)), Variant(1)});
    }
    return;
  }
  if (!(purpose_.SaveAs || purpose_.UpDateFeatureNames || purpose_.RectifyRefs)) return;
  // Added before the save, so the row holds the name under which the child was found, in the cells
  // that IsNewChild reads: 0 for the file, 2 for the base name.
  rows_.push_back(
      {Variant(PartOf(c.parts, 0)), Variant(PartOf(c.parts, 1)), Variant(PartOf(c.parts, 3))});
  if (purpose_.SaveAs) {
    SaveWorkItem item{SaveWorkStep::Document,
                      false,
                      nullptr,
                      false,
                      c.document,
                      c.parts,
                      c.key,
                      c.isKnown,
                      c.isLibraryPart,
                      c.defBasedFullName,
                      c.configuration,
                      "",
                      c.wasOpen,
                      fileName_,
                      nullptr,
                      nullptr,
                      ""};
    // Kept for CleanUpChild, which may have to close the document under its new name.
    c.savedAsName = RunSaveWork(item, step_, walk_);
  } else if (purpose_.RectifyRefs) {
    // Each child's record starts empty, so that no reference of an earlier child stays.
    swComponentInfo record;
    TakeReferences(record, c.document, fileName_);
    record.FullFileName = c.fileName;
    walk_.UnknownRefs.push_back(record);
  }
}

void DocumentStep::CleanUpChild(DocChildState& c) {
  if (!c.document) return;
  // The reference is let go first, also for a document that stays open because it was open before
  // the walk.
  c.document = nullptr;
  if (c.wasOpen) return;
  const std::string name = ChildCloseName(purpose_, c.savedAsName, c.parts);
  if (!name.empty()) ResumeNext([&] { Existing(gSldWorks4EDM).QuitDoc(name); });
}

}  // namespace nrvsw::detail
