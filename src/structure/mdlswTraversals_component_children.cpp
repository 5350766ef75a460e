// The component step of the traversal: its children, each loaded by the load rules, visited once
// per distinct document, descended into and handed to the purpose work.
#include "app/clsApp.h"
#include "components/mdlswCompFuncs.h"
#include "configs/mdlswConfigFuncs.h"
#include "foundation/Existing.h"
#include "foundation/ScopeGuards.h"
#include "foundation/mdlAppLogHandler.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "app/clsISldWorks4EDM.h"
#include "session/mdlswFileFuncs.h"
#include "structure/mdlswTraversals_component.h"
#include "structure/mdlswTraversals_seams.h"
#include "structure/mdlswTraversals_state.h"

namespace nrvsw::detail {

using platform::automation::CallMethod;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::ObjectIn;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace {

constexpr const char* kProc = "TraverseComponent";
constexpr std::int32_t kResolved = 2;

ObjectRef ModelOf(const ObjectRef& component) {
  const Variant model = CallMethod(component, "GetModelDoc2");
  return ObjectIn(model);
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

// Saving and reference records need both TraverseDown and a level within the stop level. The other
// three purposes look at the children at any level, because names and structure rows depend on the
// direct children even where the descent stops. A missing component or an empty child array leaves
// the result unchanged.
void ComponentStep::HandleChildren() {
  const bool look = (step_.TraverseDown && step_.Level <= walk_.TraverseStopLevel) ||
                    purpose_.CompNamesUpDate || purpose_.ExportStructure ||
                    purpose_.UpDateFeatureNames;
  if (!look || !component_) return;
  const Variant children = CallMethod(component_, "GetChildren");
  if (!children.IsArray() || !children.AsArray().IsDimensioned()) return;
  const SafeArray& list = children.AsArray();
  for (std::int32_t i = list.LBound(); i <= list.UBound(); ++i) {
    if (HandleChild(list.At(i), i, list.UBound()) == Flow::EndStep) {
      // Tells Run to leave out the component's own work as well. The remaining siblings are not
      // visited.
      stepEnded_ = true;
      return;
    }
  }
}

ComponentStep::Flow ComponentStep::HandleChild(const Variant& element, std::int32_t index,
                                               std::int32_t highest) {
  ChildState c;
  Flow flow = Flow::Next;
  {
    // The guard sits in an inner block while c is declared outside it, so the child is closed and
    // set back before its result is judged, and c is still alive when that happens, also after an
    // error.
    const CleanUpOnExit cleanUp(CleanUpError::IntoErr, [this, &c] { CleanUpChild(c); });
    flow = VisitChild(c, element, index, highest);
  }
  if (!c.result) {
    result_ = false;
    // One failed child already spoils the structure list, so the siblings are not visited. For
    // other purposes they still are.
    if (purpose_.ExportStructure) return Flow::EndStep;
  }
  return flow;
}

ComponentStep::Flow ComponentStep::VisitChild(ChildState& c, const Variant& element,
                                              std::int32_t index, std::int32_t highest) {
  clsApp& app = Existing(ThisApp);
  c.child = ObjectIn(element);
  if (!c.child) {
    c.result = false;
    return Flow::Next;
  }
  // Filtered before anything is loaded or looked up, so a child excluded by its suppression or
  // visibility state costs no file access and does not count as a failure.
  if (purpose_.ExportStructure &&
      !Existing(gSldWorks4EDM)
           .IsStructureElement(c.child, suppressionCheckMask_, visibilityCheckMask_))
    return Flow::Next;

  c.document = ModelOf(c.child);
  // Must be noted before LoadChild or a deeper step can fill c.document. CleanUpChild closes only
  // documents that were not loaded at this point.
  c.isLoaded = c.document != nullptr;
  c.record = GetComponentInfo(c.child, walk_.TopDocName, false, false);
  c.fileName = c.record.FullFileName;
  c.name = c.record.CustomName;
  c.configuration = c.record.ReferencedConfiguration;
  TraversalLog(
      NrvLogHiddenMsg,
      NameValues{{"Child(" + std::to_string(index) + "/" + std::to_string(highest) + ")", c.name},
                 {"ChildFullFileName", c.fileName},
                 {"ChildConfig", c.configuration},
                 {"ChildIsLoaded", c.isLoaded}},
      kProc);

  // A child without a file name has no document to work on and is passed over without failing,
  // while a name that cannot be split into parts counts as a failure.
  if (c.fileName.empty()) return Flow::Next;
  c.parts = AllFileNameParts(c.fileName);
  if (purpose_.SaveAs) c.savedAsName = c.fileName;
  if (!c.parts.IsArray()) {
    c.result = false;
    return Flow::Next;
  }
  const std::string childFile = CStr(c.parts.AsArray().At(0));
  c.docType = GetDocTypeByFileName(childFile);
  // The file name did not give the type, so the document itself is asked.
  if (c.docType == 0) {
    bool wasOpen = false;
    c.docType = GetOpenDocType(childFile, c.document, wasOpen);
  }

  if (!c.isLoaded) {
    bool skip = false;
    if (LoadChild(c, skip) == Flow::EndStep) return Flow::EndStep;
    if (skip) return Flow::Next;
  }

  // Read again after LoadChild, which may have changed the component. c.configuration keeps the
  // value of the first read, and rowConfiguration is a separate copy because an export may replace
  // it below.
  c.record = GetComponentInfo(c.child, "", false, true, c.record);
  c.rowConfiguration = c.configuration;

  bool isNew = IsNewChild(c.parts, c.rowConfiguration);
  // Repeats were already sorted out, so the lookup runs only for a child that seems new.
  if (isNew && !purpose_.RectifyRefs) {
    bool retry = false;
    bool derived = false;
    const std::string parentOfConfig =
        SW_GetParentConfigurationName(c.document, c.rowConfiguration, derived);
    bool wasOpen = false;
    c.isKnown = app.EDM_IsKnown(
        c.parts, c.key,
        Variant(SafeArray::Of({Variant(c.rowConfiguration), Variant(parentOfConfig)})), c.configKey,
        c.isLibraryPart, c.document, wasOpen, c.defBasedFullName);
    if (purpose_.ExportStructure) {
      // The whole document stands for the child here: the configuration name is cleared and c.key
      // keeps the document's key. In the other case the configuration's key replaces it.
      if (c.configKey.IsEmpty() && c.isKnown && (configHandling_ & 8)) {
        c.rowConfiguration.clear();
        retry = true;
      } else {
        c.key = c.configKey;
      }
      // A known child is listed under its parent configuration, which overrides the name cleared
      // above.
      if (c.isKnown && !parentOfConfig.empty()) {
        c.rowConfiguration = parentOfConfig;
        retry = true;
      }
    }
    if (purpose_.CompNamesUpDate) c.key = c.configKey;
    // The row name has changed, so the child may now match an earlier row. With a row "M6" of
    // count 1, a child in "M6-b" first looks new; once renamed to its parent "M6" it matches, the
    // count becomes 2 and the child is finished.
    if (retry) isNew = IsNewChild(c.parts, c.rowConfiguration);
  }
  if (!isNew) return Flow::Next;
  if (!purpose_.RectifyRefs) {
    // An empty key means there is nothing to rename or list, so the child is passed over. A Null
    // key below is a failure.
    if ((purpose_.CompNamesUpDate || purpose_.ExportStructure) && c.key.IsEmpty())
      return Flow::Next;
    if (c.key.IsNull()) {
      c.result = false;
      return Flow::Next;
    }
  }

  const bool withinStop = step_.Level <= walk_.TraverseStopLevel;
  // For an export this drops a child that Norvane does not know, without failing. The mask 6 is
  // kSaveAsCopyKnown and kSaveAsImportUnknown together, so a mode of 6 or 7 passes known and
  // unknown documents alike.
  const bool goesOn = (step_.TraverseDown && purpose_.SaveAs && withinStop) ||
                      purpose_.CompNamesUpDate || purpose_.UpDateFeatureNames ||
                      (purpose_.ExportStructure && c.isKnown) || (purpose_.SaveAs && !c.isKnown) ||
                      (purpose_.SaveAs && (walk_.SaveAsMode & 6) == 6) ||
                      (step_.TraverseDown && purpose_.RectifyRefs && withinStop);
  if (!goesOn) return Flow::Next;

  // Strictly below the stop level, whereas the children are looked at up to and including it. With
  // a stop level of 2, the level 2 step still handles its children but opens no level 3 step.
  if (step_.TraverseDown && step_.Level < walk_.TraverseStopLevel && mainVersion_ == 5) {
    // The deeper step gets a copy, so c.key stays as it is for the structure row.
    Variant descentKey = c.key;
    TraverseLevel deeper{step_.Level + 1, true, false, fileName_};
    if (c.docType == 2 || (c.docType == 1 && purpose_.CompNamesUpDate)) {
      // Missing makes the deeper step build the parts from the component's own file name.
      Variant parts = Variant::Missing();
      c.result = TraverseComponent(c.child, c.document, parts, descentKey, Variant::Missing(),
                                   c.isLibraryPart, c.configuration, deeper, walk_, topLevelAssy_,
                                   topLevelAssyRefdConfig_);
    } else if (c.docType == 1) {
      Variant parts = c.parts;
      deeper.TraverseDown = false;
      c.result = TraverseDocument(c.document, parts, descentKey, Variant::Missing(),
                                  c.isLibraryPart, c.configuration, deeper, walk_, c.name);
    }
  }

  if (purpose_.ExportStructure) {
    // Pushed after the descent, with a count of 1 that IsNewChild raises for each repeat. Only
    // export rows carry the count in field 3 and the configuration in field 4; the shorter rows
    // below are compared by file only.
    rows_.push_back({c.parts.AsArray().At(0), c.key, c.parts.AsArray().At(3), Variant(1),
                     Variant(c.rowConfiguration)});
  } else if (purpose_.SaveAs || purpose_.UpDateFeatureNames || purpose_.RectifyRefs) {
    rows_.push_back({c.parts.AsArray().At(0), c.parts.AsArray().At(1), c.parts.AsArray().At(3)});
  }
  if (purpose_.SaveAs) {
    SaveChild(c);
  } else if (purpose_.RectifyRefs) {
    TakeReferences(c.record, c.document, fileName_);
    walk_.CompInfos.push_back(c.record);
  }
  return Flow::Next;
}

// First decides whether the child must be loaded, then how. Saving asks for it in every case. An
// export asks for it for parts and assemblies within the stop level, and beyond that only as the
// configuration handling requires. The remaining purposes go on without a document.
ComponentStep::Flow ComponentStep::LoadChild(ChildState& c, bool& skip) {
  c.state = c.record.Suppression;
  if (SW_IsSuppressed(c.state)) {
    c.suppressed = walk_.AnySuppressedCompFound = true;
  } else if (SW_IsLightweight(c.state)) {
    c.lightweight = walk_.AnyLightweightCompFound = true;
  }
  if (purpose_.ExportStructure && (c.docType == 1 || c.docType == 2)) {
    configHandling_ = Existing(ThisApp).EDM_ConfigurationHandling(c.docType, "");
    if (step_.TraverseDown && step_.Level <= walk_.TraverseStopLevel) {
      c.mustLoad = true;
    } else if (!(configHandling_ & 2)) {
      Variant key, configKey;
      bool libraryPart = false, wasOpen = false;
      ObjectRef noDocument;
      std::string defBased;
      const bool known =
          Existing(ThisApp).EDM_IsKnown(c.parts, key, Variant(c.configuration), configKey,
                                        libraryPart, noDocument, wasOpen, defBased);
      // A configuration with a key of its own must be loaded. The lookup is a trial with local
      // variables, so nothing of it stays in the child's state.
      if (known && !SameKey(configKey, key)) c.mustLoad = true;
    }
    if (c.mustLoad && !neverLoad_) {
      if (resolvePreferred_)
        c.resolve = true;
      else
        c.openFile = true;
    }
  } else if (purpose_.SaveAs) {
    c.mustLoad = true;
  }
  if (!c.mustLoad) return Flow::Next;

  if (neverLoad_) {
    // Ends the whole step, not just this child: the siblings and the component's own work are left
    // out too. With kLoadSkipSuppressed only the suppressed child is skipped.
    if ((c.suppressed && !skipSuppressed_) || c.lightweight) {
      c.result = false;
      return Flow::EndStep;
    }
    if (c.suppressed) skip = true;
    return Flow::Next;
  }
  if (resolveAlways_ || c.resolve) {
    if (c.lightweight || c.suppressed) {
      // Resolving changes the component inside the assembly, so the state reached is kept and
      // CleanUpChild can set the former one back.
      c.stateAfterLoading = SetComponentSuppression(c.child, kResolved);
      c.document = ModelOf(c.child);
    }
  } else if (c.openFile) {
    c.state = c.record.Suppression;
    std::string found;
    bool wasOpen = false, visible = false, readOnly = false, viewOnly = false;
    c.document = GetOpenFileAnyway(c.fileName, c.configuration, true, false, false, false, false,
                                   true, false, found, wasOpen, visible, readOnly, viewOnly);
    // Opening the file may change the component's state as well, so it is read afresh for the
    // comparison in CleanUpChild.
    c.stateAfterLoading = GetComponentInfo(c.child, "", true, false).Suppression;
  }
  return Flow::Next;
}

// Compares with the rows of children already handled, so the answer depends on the rows pushed so
// far. Component names are updated per occurrence, so there every child counts as new.
bool ComponentStep::IsNewChild(const Variant& childParts, const std::string& childConfig) {
  if (purpose_.CompNamesUpDate) return true;
  if (!(purpose_.ExportStructure || purpose_.UpDateFeatureNames || purpose_.SaveAs ||
        purpose_.RectifyRefs))
    return false;
  const std::string childFile = CStr(childParts.AsArray().At(0));
  const std::string childBase = CStr(childParts.AsArray().At(3));
  for (std::size_t r = 1; r < rows_.size(); ++r) {
    auto& row = rows_[r];
    if (CStr(row[2]) != childBase) continue;
    if (CStr(row[0]) == childFile) {
      if (!purpose_.ExportStructure) return false;
      // Same file and same configuration raise the count, so three equal bolts end as one row with
      // count 3. A different configuration gets a row of its own, unless main version 4 or bit 1
      // of the handling option lets the file alone decide.
      if (mainVersion_ == 4 || (configHandling_ & 1) || CStr(row[4]) == childConfig) {
        row[3] = Variant(CLng(row[3]) + 1);
        return false;
      }
    } else if (purpose_.ExportStructure || purpose_.UpDateFeatureNames) {
      // Two files with the same base name in different places are only logged. The search goes on
      // and the child can still be new.
      LogSameBaseName(childBase, CStr(row[0]), childFile);
    }
  }
  return true;
}

void ComponentStep::LogSameBaseName(const std::string& childBase, const std::string& earlier,
                                    const std::string& later) {
  clsApp& app = Existing(ThisApp);
  const std::string text =
      app.Text(151) + " " + app.Text(152) + " (" + Quoted(childBase) + ") " + app.Text(158) + " " +
      Quoted(CStr(rows_[0].size() > 2 ? rows_[0][2] : Variant())) + "\r\n" + app.Text(155) +
      "\r\n" + app.Text(152) + " 1: " + Quoted(earlier) + "\r\n" + app.Text(152) +
      " 2: " + Quoted(later) + "\r\n" + app.Text(159) + ": " +
      Quoted(CStr(rows_[0].empty() ? Variant() : rows_[0][0])) + "\r\n";
  TraversalLog(NrvLogHiddenMsg, text, kProc);
}

// Runs for each child on every path. A model that was loaded before is merely released. One that
// this walk loaded is closed by name, and an empty close name leaves it open.
void ComponentStep::CleanUpChild(ChildState& c) {
  if (c.document && !c.isLoaded) {
    const ObjectRef document = c.document;
    c.document = nullptr;
    const std::string name = ChildCloseName(purpose_, c.savedAsName, c.parts);
    if (!name.empty()) ResumeNext([&] { Existing(gSldWorks4EDM).QuitDoc(name); });
    // Set back only after the document was closed, and only if loading really changed the state: a
    // child read as 1 and resolved to 2 returns to 1, while equal states need no call. The two
    // ResumeNext calls are separate, so an error while closing does not prevent this step.
    if ((resolveAlways_ || c.resolve || c.openFile) && (c.lightweight || c.suppressed) &&
        c.stateAfterLoading != c.state)
      ResumeNext([&] { SetComponentSuppression(c.child, c.state); });
  }
  c.document = nullptr;
}

}  // namespace nrvsw::detail
