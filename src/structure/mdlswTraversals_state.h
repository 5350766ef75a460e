#pragma once
// What the steps of the traversal share.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "foundation/LogText.h"
#include "structure/mdlswTraversals.h"
#include "platform/automation/Variant.h"

namespace nrvsw {
class ProcScope;
}

namespace nrvsw::detail {

inline constexpr char kTraversalsModule[] = "mdlswTraversals";

// A log line of a step at a level other than entry and exit.
void TraversalLog(std::int32_t level, const NameValues& lines, const std::string& proc);
void TraversalLog(std::int32_t level, const std::string& text, const std::string& proc);

// The walk's settings and flags as the steps' entry lines show them, from TraverseStopLevel on;
// and the three found-flags that end their exit lines.
NameValues WalkEntryValues(const TraverseWalk& walk);

// The purpose flags a step's lines show (those named, in that order), then TraverseDown and
// Level; and the step's entry line: these followed by the walk's settings.
NameValues StepFlagValues(const TraversePurposeFlags& purpose, const TraverseLevel& step,
                          std::initializer_list<const char*> shown);
NameValues StepEntryValues(const NameValues& flags, const TraverseWalk& walk);
void AddFoundFlags(ProcScope& scope, const TraverseWalk& walk);

// SplitFileName with all parts: full name, folder, name, base name, extension.
platform::automation::Variant AllFileNameParts(const std::string& FullFileName,
                                               bool folderWithBackslash = false);

// The entry of a list or structure row as text; empty past its end.
std::string PartOf(const platform::automation::Variant& list, std::int32_t index);

// AllDocsKnown becomes False when it holds True; Missing, Null and Empty stay.
void ClearAllDocsKnown(TraverseWalk& walk);

// Whether the steps write their summary lines (level 32 wanted, or the debug switch on), and the
// header of the purpose that starts them.
bool SummaryWanted();
std::string SummaryHeader(const TraversePurposeFlags& purpose);

// An Empty key, or an empty text.
bool IsEmptyKey(const platform::automation::Variant& key);

// The structure list of the rows: a zero-based list of zero-based rows.
using StructureRows = std::vector<std::vector<platform::automation::Variant>>;
platform::automation::Variant StructureListOf(const StructureRows& rows);

// Fills the record's reference fields from the document's external references, when the query
// answers a list.
void TakeReferences(swComponentInfo& record, const platform::automation::ObjectRef& document,
                    const std::string& ParentDoc);

// The name under which a child document that the walk opened is closed: SaveAs the saved-as
// name, the other purposes the file name of the child parts; empty when there is none.
std::string ChildCloseName(const TraversePurposeFlags& purpose, const std::string& savedAsName,
                           const platform::automation::Variant& parts);

// Record keys compared as texts; Null equals only Null.
bool SameKey(const platform::automation::Variant& a, const platform::automation::Variant& b);

}  // namespace nrvsw::detail
