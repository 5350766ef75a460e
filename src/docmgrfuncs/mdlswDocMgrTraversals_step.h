#pragma once
// What the component step and the document step of the Document Manager walk share: the
// identification of a document and of a child in Norvane, the structure rows, the search for a
// child met before, the summary and the hand-over to Norvane.
#include <cstdint>
#include <functional>
#include <string>

#include "docmgrfuncs/mdlswDocMgrTraversals.h"
#include "platform/automation/Variant.h"
#include "structure/mdlswTraversals_state.h"

namespace nrvsw::detail {

inline constexpr char kDocMgrTraversalsModule[] = "mdlswDocMgrTraversals";

void DmTraversalLog(std::int32_t level, const std::string& text, const std::string& proc);
// A text in double quotes, as the walk's log lines and notes show names.
std::string InQuotes(const std::string& text);

enum class Identified { Known, Unknown, Failed };

// What a walk hands unchanged from step to step (TransferStructureOpenDocByResolveComp is only
// carried).
struct DmWalk {
  std::int32_t Level;
  bool TraverseDown;
  std::int32_t TraverseStopLevel;
  bool TransferStructureOpenDocByResolveComp;
};

// One child of a step: its values, and the Document Manager document opened to walk it.
struct DmChild {
  std::string name;
  std::string file;
  std::string config;
  platform::automation::Variant parts;
  platform::automation::Variant key;
  bool isLibraryPart = false;
  DmDocumentRef document;
};

// How a step treats a child met before and what its row holds.
struct DmChildRules {
  bool compareConfig;  // a row of the same file counts only with the same configuration
  bool addOne;         // a row found counts the child once more
  bool withConfig;     // under main version 5 the row carries the configuration
  std::function<void(const DmChild& child, const std::string& rowFile)> sameName;
};

// The document a step walks: its file-name parts, its key (the configuration's record key under
// main version 5) and its structure rows, header first.
struct DmStepDocument {
  std::int32_t mainVersion = 0;
  platform::automation::Variant parts;
  platform::automation::Variant key;
  StructureRows rows;

  std::string FullName() const { return PartOf(parts, 0); }
  std::string BaseName() const { return PartOf(parts, 3); }
};

// Known, unknown or (main version 5, configuration key Null) failed. LookedUp: the key was not
// handed in and came from Norvane.
Identified IdentifyStepDocument(DmStepDocument& d, platform::automation::Variant& DocORXKEY,
                                const platform::automation::Variant& DocIsKnown,
                                bool& DocIsLibraryPart, const std::string& ParentConfig,
                                bool& LookedUp);
Identified IdentifyChild(std::int32_t mainVersion, const platform::automation::Variant& childParts,
                         const std::string& ChildConfig, platform::automation::Variant& childKey,
                         bool& childIsLibraryPart);

void AddHeaderRow(DmStepDocument& d, const std::string& ParentConfig);
// Quantity 1; under main version 5 the configuration only when withConfig.
void AddChildRow(DmStepDocument& d, const platform::automation::Variant& childParts,
                 const platform::automation::Variant& childKey, const std::string& ChildConfig,
                 bool withConfig);

// Searches rows 1 to n for the child: a row with its base name and full file name (and, with
// compareConfig, its configuration) ends the search, adding 1 to its quantity with addOne. Each
// row with the base name but another file is handed to sameName. True when the search stopped.
bool FindChildRow(DmStepDocument& d, const platform::automation::Variant& childParts,
                  const std::string& ChildConfig, bool compareConfig, bool addOne,
                  const std::function<void(const std::string& rowFile)>& sameName);

// Visits the elements of a child list from its lower to its upper bound, closing each child's
// document after it; false at the first child that fails.
bool VisitChildren(
    const platform::automation::Variant& list,
    const std::function<bool(const platform::automation::Variant& element, std::int32_t index,
                             std::int32_t highest, DmChild& child)>& visit);

// A child with its values taken: its file-name parts, the search among the rows, its
// identification, the walk below it (main version 5, while the walk goes down and above the stop
// level) and its row. False when the child fails.
bool VisitChild(DmStepDocument& d, DmChild& c, const DmChildRules& rules, const DmWalk& walk,
                const std::function<bool(DmChild& child)>& walkBelow);

// The configuration of a child assembly by name; Nothing without one.
DmConfigurationRef ChildConfiguration(const DmChild& child);

// "Child(i/n)=..." and the two other lines of a child, in the given order of names.
void LogChild(std::int32_t index, std::int32_t highest, const std::string& name,
              const std::pair<const char*, std::string>& second,
              const std::pair<const char*, std::string>& third, const std::string& proc);

// The course of a step once its file-name parts are set: its identification in Norvane, its
// header, its children (told whether the step looked its key up) and, when none failed, the
// summary and the hand-over.
bool RunStep(DmStepDocument& d, platform::automation::Variant& DocORXKEY,
             const platform::automation::Variant& DocIsKnown, bool& DocIsLibraryPart,
             const std::string& ParentConfig, std::int32_t Level, const std::string& proc,
             const std::function<bool(bool lookedUp)>& children);

// The summary (when level 32 is written) and the hand-over of a structure Norvane does not know
// yet; false when Norvane refused it.
bool FinishStep(const DmStepDocument& d, std::int32_t Level, const std::string& ParentConfig,
                const std::string& proc);

// A child's own document, opened read only through the access object; Nothing when there is no
// access object or the file does not open. Closed again by CloseChildDocument.
DmDocumentRef OpenChildDocument(const std::string& FullFileName);
void CloseChildDocument(DmDocumentRef& Document);

}  // namespace nrvsw::detail
