/*
 * Carries a step from the question whether Norvane knows the document to the hand-over of its
 * rows, for both kinds of step. RunStep sets the main version, identifies the document, adds the
 * header row and calls back for the children; the callback goes through VisitChildren and
 * VisitChild, which may walk below a child before adding its row. FinishStep then turns the rows
 * into a structure list and exports it if it is new. The state of a step lives in its
 * DmStepDocument, whose main version must be set before anything else because it decides the
 * identification and the row layout.
 */
#include "docmgrfuncs/mdlswDocMgrTraversals_step.h"

#include "app/clsApp.h"
#include "docmgr/ISwDMConfigurationMgr.h"
#include "docmgr/clsSwDocMgr.h"
#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlAppLogHandler.h"
#include "nrv/INRV4CAD3D.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Strings.h"
#include "app/clsISldWorks4EDM.h"
#include "session/mdlswFileFuncs.h"
#include "structure/mdlswTraversals_seams.h"

namespace nrvsw::detail {

using platform::automation::CBool;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::ObjectRef;
using platform::automation::Variant;

namespace {

// The configuration-free question: is the file known at all.
bool IsFileKnown(const Variant& parts) {
  // The values besides the answer are dropped; version 4 rows take their second column from the
  // file-name parts and need no key.
  Variant key, configKey;
  bool libraryPart = false, wasOpen = false;
  ObjectRef noDocument;
  std::string defBased;
  return Existing(ThisApp).EDM_IsKnown(parts, key, Variant::Missing(), configKey, libraryPart,
                                       noDocument, wasOpen, defBased);
}

// Under main version 5 the key of a configuration's record; Null fails the caller.
bool IsConfigKnown(const Variant& parts, Variant& key, const std::string& config,
                   bool& isLibraryPart) {
  // EDM_IsKnown fills two keys. The configuration's key replaces the first one, so callers get the
  // key of the configuration and test that for Null.
  Variant configKey;
  bool wasOpen = false;
  ObjectRef noDocument;
  std::string defBased;
  const bool known = Existing(ThisApp).EDM_IsKnown(parts, key, Variant(config), configKey,
                                                   isLibraryPart, noDocument, wasOpen, defBased);
  key = configKey;
  return known;
}

// Tells a real answer handed in from an omitted one, so that CBool is applied only to a value.
bool IsPresent(const Variant& value) {
  return !value.IsMissing() && !value.IsEmpty() && !value.IsNull();
}

}  // namespace

void DmTraversalLog(std::int32_t level, const std::string& text, const std::string& proc) {
  AppLogChannel().logMsg(level, LogText(text), kDocMgrTraversalsModule, proc);
}

std::string InQuotes(const std::string& text) { return "\"" + text + "\""; }

// Under version 4 an answer in DocIsKnown saves the question to Norvane; under version 5 a key in
// DocORXKEY does. With any other main version the document counts as unknown, so RunStep succeeds
// without listing anything.
Identified IdentifyStepDocument(DmStepDocument& d, Variant& DocORXKEY, const Variant& DocIsKnown,
                                bool& DocIsLibraryPart, const std::string& ParentConfig,
                                bool& LookedUp) {
  LookedUp = false;
  if (d.mainVersion == 4) {
    const bool known = IsPresent(DocIsKnown) ? CBool(DocIsKnown) : IsFileKnown(d.parts);
    return known ? Identified::Known : Identified::Unknown;
  }
  if (d.mainVersion != 5) return Identified::Unknown;
  // A Missing key becomes Empty, so it is looked up like any other empty key.
  d.key = DocORXKEY.IsMissing() ? Variant() : DocORXKEY;
  // A key handed in is taken as proof that the configuration is known, and DocIsLibraryPart then
  // keeps the caller's value.
  if (!IsEmptyKey(d.key)) return Identified::Known;
  LookedUp = true;
  Variant key;
  const bool known = IsConfigKnown(d.parts, key, ParentConfig, DocIsLibraryPart);
  d.key = key;
  // The key goes back to the caller before it is judged, so the caller sees it even when the
  // result is Unknown or Failed.
  DocORXKEY = key;
  if (key.IsNull()) return Identified::Failed;
  return known ? Identified::Known : Identified::Unknown;
}

// Under version 4 childKey is left untouched. Null is tested before the answer, so a Null key
// fails the child whatever the answer was.
Identified IdentifyChild(std::int32_t mainVersion, const Variant& childParts,
                         const std::string& ChildConfig, Variant& childKey,
                         bool& childIsLibraryPart) {
  if (mainVersion == 4) return IsFileKnown(childParts) ? Identified::Known : Identified::Unknown;
  const bool known = IsConfigKnown(childParts, childKey, ChildConfig, childIsLibraryPart);
  if (childKey.IsNull()) return Identified::Failed;
  return known ? Identified::Known : Identified::Unknown;
}

// The header must be the first row, since FindChildRow starts behind it. It has three columns
// under version 4 and four under version 5, and no quantity.
void AddHeaderRow(DmStepDocument& d, const std::string& ParentConfig) {
  if (d.mainVersion == 4) {
    d.rows.push_back({Variant(d.FullName()), Variant(PartOf(d.parts, 1)), Variant(d.BaseName())});
  } else {
    d.rows.push_back({Variant(d.FullName()), d.key, Variant(d.BaseName()), Variant(ParentConfig)});
  }
}

// File, base name and quantity sit in columns 0, 2 and 3 in each layout, which FindChildRow relies
// on. Column 4 holds the configuration under version 5 but an upper-case file-name part under
// version 4.
void AddChildRow(DmStepDocument& d, const Variant& childParts, const Variant& childKey,
                 const std::string& ChildConfig, bool withConfig) {
  const Variant file(PartOf(childParts, 0));
  const Variant base(PartOf(childParts, 3));
  const Variant one(std::int32_t{1});
  if (d.mainVersion == 4) {
    d.rows.push_back({file, Variant(PartOf(childParts, 1)), base, one,
                      Variant(platform::automation::UCase(PartOf(childParts, 4)))});
  } else if (withConfig) {
    d.rows.push_back({file, childKey, base, one, Variant(ChildConfig)});
  } else {
    d.rows.push_back({file, childKey, base, one});
  }
}

bool FindChildRow(DmStepDocument& d, const Variant& childParts, const std::string& ChildConfig,
                  bool compareConfig, bool addOne,
                  const std::function<void(const std::string& rowFile)>& sameName) {
  const std::string childFile = PartOf(childParts, 0);
  const std::string childBase = PartOf(childParts, 3);
  const std::size_t n = d.rows.size();
  // Starting at 1 skips the header, which has no quantity to raise.
  for (std::size_t r = 1; r < n; ++r) {
    auto& row = d.rows[r];
    if (CStr(row[2]) != childBase) continue;
    const std::string rowFile = CStr(row[0]);
    if (rowFile != childFile) {
      // The search goes on after the note, because a later row may still be the same file.
      sameName(rowFile);
      continue;
    }
    // A row too short to hold a configuration cannot match when configurations are compared; the
    // size test also keeps column 4 from being read there.
    if (compareConfig && (row.size() < 5 || CStr(row[4]) != ChildConfig)) continue;
    if (addOne) row[3] = Variant(CLng(row[3]) + 1);
    return true;
  }
  return false;
}

bool VisitChildren(const Variant& list,
                   const std::function<bool(const Variant& element, std::int32_t index,
                                            std::int32_t highest, DmChild& child)>& visit) {
  // No array means no children, which is success: the step goes on to hand over its header alone.
  if (!list.IsArray() || !list.AsArray().IsDimensioned()) return true;
  const auto& elements = list.AsArray();
  for (std::int32_t i = elements.LBound(); i <= elements.UBound(); ++i) {
    // A new child for each element keeps the key, library flag and document of one from reaching
    // the next.
    DmChild child;
    bool good = false;
    try {
      good = visit(elements.At(i), i, elements.UBound(), child);
    } catch (...) {
      // The document is closed on the way out of an exception too, and the throw continues to the
      // step's own handler.
      CloseChildDocument(child.document);
      throw;
    }
    // Closing comes before the result is looked at, so a failed child does not leave its document
    // open.
    CloseChildDocument(child.document);
    if (!good) return false;
  }
  return true;
}

// Order matters here: a child already listed is settled by the row search, without asking Norvane
// or walking it again. An empty file name or a child unknown to Norvane is passed over without a
// row and counts as success.
bool VisitChild(DmStepDocument& d, DmChild& c, const DmChildRules& rules, const DmWalk& walk,
                const std::function<bool(DmChild& child)>& walkBelow) {
  if (c.file.empty()) return true;
  c.parts = AllFileNameParts(c.file);
  if (!c.parts.IsArray()) return false;
  if (FindChildRow(d, c.parts, c.config, rules.compareConfig, rules.addOne,
                   [&](const std::string& rowFile) { rules.sameName(c, rowFile); }))
    return true;
  const Identified identified =
      IdentifyChild(d.mainVersion, c.parts, c.config, c.key, c.isLibraryPart);
  if (identified == Identified::Failed) return false;
  if (identified == Identified::Unknown) return true;
  // With a stop level of 2, steps at levels 0 and 1 open their children and a step at level 2 only
  // lists them.
  if (walk.TraverseDown && walk.Level < walk.TraverseStopLevel && d.mainVersion == 5) {
    const std::int32_t docType = GetDocTypeByFileName(PartOf(c.parts, 0));
    if (docType >= 1 && docType <= 3) {
      c.document = OpenChildDocument(PartOf(c.parts, 0));
      // The walk comes before the row, so the child's structure reaches Norvane ahead of its
      // parent's. The document may be null here; the steps below answer that with False.
      if (!walkBelow(c)) return false;
    }
  }
  // Added last, so the row takes the key as the step below left it.
  AddChildRow(d, c.parts, c.key, c.config, rules.withConfig);
  return true;
}

// A null document, a missing configuration manager and an unknown name all end in a null result,
// which the callers turn into a failed child.
DmConfigurationRef ChildConfiguration(const DmChild& child) {
  const auto configMgr = child.document ? child.document->ConfigurationManager() : nullptr;
  return configMgr ? configMgr->GetConfigurationByName(child.config) : nullptr;
}

// Index and highest are the raw array bounds, so a zero-based list of three children is logged as
// 0/2, 1/2 and 2/2.
void LogChild(std::int32_t index, std::int32_t highest, const std::string& name,
              const std::pair<const char*, std::string>& second,
              const std::pair<const char*, std::string>& third, const std::string& proc) {
  DmTraversalLog(NrvLogHiddenMsg,
                 "Child(" + std::to_string(index) + "/" + std::to_string(highest) +
                     ")=" + InQuotes(name) + "\r\n" + second.first + "=" + InQuotes(second.second) +
                     "\r\n" + third.first + "=" + InQuotes(third.second),
                 proc);
}

bool RunStep(DmStepDocument& d, Variant& DocORXKEY, const Variant& DocIsKnown,
             bool& DocIsLibraryPart, const std::string& ParentConfig, std::int32_t Level,
             const std::string& proc, const std::function<bool(bool lookedUp)>& children) {
  // Read first, because identification and each row depend on it.
  d.mainVersion = Existing(ThisApp).EDM_MainVersion();
  bool lookedUp = false;
  const Identified identified =
      IdentifyStepDocument(d, DocORXKEY, DocIsKnown, DocIsLibraryPart, ParentConfig, lookedUp);
  if (identified == Identified::Failed) return false;
  // Unknown is not a failure: the document is left out of the hand-over and the caller's walk
  // continues.
  if (identified == Identified::Unknown) return true;
  AddHeaderRow(d, ParentConfig);
  if (!children(lookedUp)) return false;
  return FinishStep(d, Level, ParentConfig, proc);
}

bool FinishStep(const DmStepDocument& d, std::int32_t Level, const std::string& ParentConfig,
                const std::string& proc) {
  clsApp& app = Existing(ThisApp);
  // The summary text is put together only when the log asks for it.
  if (CBool(app.NeedLog(NrvLogHiddenMsg))) {
    DmTraversalLog(NrvLogRaiseEvent,
                   "DocStruct-Traverse\r\nLevel=" + std::to_string(Level) + "\r\nShortFileName=" +
                       InQuotes(d.BaseName()) + "\r\nFullFileName=" + InQuotes(d.FullName()) +
                       "\r\nParentConfig=" + InQuotes(ParentConfig) + "\r\n",
                   proc);
  }
  Variant structure = StructureListOf(d.rows);
  // A structure already known is not exported again; otherwise the export's answer becomes the
  // result of the step and so decides whether the parent goes on.
  if (app.EDM_DocStructureIsKnown(structure)) return true;
  return Seam(TheTraversalSeams().SW_ExportSingleStructure, "SW_ExportSingleStructure")(structure);
}

DmDocumentRef OpenChildDocument(const std::string& FullFileName) {
  const auto docMgr =
      std::dynamic_pointer_cast<clsSwDocMgr>(Existing(gSldWorks4EDM).DocumentManager());
  return docMgr ? docMgr->GetDocument(FullFileName, true) : nullptr;
}

// Does nothing for a null reference, so children that were never opened can be passed too. The
// caller's reference is cleared even when no access object is there to close the document.
void CloseChildDocument(DmDocumentRef& Document) {
  if (!Document) return;
  const auto docMgr =
      std::dynamic_pointer_cast<clsSwDocMgr>(Existing(gSldWorks4EDM).DocumentManager());
  if (docMgr) docMgr->CloseDoc(Document);
  Document = nullptr;
}

}  // namespace nrvsw::detail
