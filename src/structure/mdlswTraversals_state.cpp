/*
 * Gives the traversal steps their shared helpers: a purpose code becomes flags, flags and walk
 * settings become log values, and file name parts, references and record keys are read out of
 * Variants. The log helpers build on each other, a step's flag values being the front part of its
 * entry line. The readers test the shape of a Variant before they touch its entries, so a wrong
 * shape gives an empty text or an unchanged record. Nothing is remembered here between calls; what
 * lasts is written to the caller's walk or record.
 */
#include "structure/mdlswTraversals_state.h"

#include "app/clsApp.h"
#include "app/mdlAppGlobals.h"
#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlAppLogHandler.h"
#include "foundation/mdlCommonHelperFuncs_files.h"
#include "platform/automation/Convert.h"
#include "structure/mdlswTraversals.h"
#include "structure/mdlswTraversals_seams.h"

namespace nrvsw {

// The code is compared as a whole value, not bit by bit, so at most one flag is set here. A code
// that matches none of the constants sets no flag.
TraversePurposeFlags TraversePurposeFlags::Of(std::int32_t TraversePurpose) {
  TraversePurposeFlags flags;
  switch (TraversePurpose) {
    case kTraverseSaveAs: flags.SaveAs = true; break;
    case kTraverseExportStructure: flags.ExportStructure = true; break;
    case kTraverseCompNamesUpDate: flags.CompNamesUpDate = true; break;
    case kTraverseUpDateFeatureNames: flags.UpDateFeatureNames = true; break;
    case kTraverseRectifyRefs: flags.RectifyRefs = true; break;
    default: break;
  }
  return flags;
}

namespace detail {

void TraversalLog(std::int32_t level, const NameValues& lines, const std::string& proc) {
  AppLogChannel().logMsg(level, LogText(lines, ValueQuotes::Quoted), kTraversalsModule, proc);
}

void TraversalLog(std::int32_t level, const std::string& text, const std::string& proc) {
  AppLogChannel().logMsg(level, LogText(text), kTraversalsModule, proc);
}

NameValues WalkEntryValues(const TraverseWalk& walk) {
  return {{"TraverseStopLevel", walk.TraverseStopLevel},
          {"TraverseOptions", walk.TraverseOptions},
          {"IdentifyByFileSaveDateMode", walk.IdentifyByFileSaveDateMode},
          {"SaveAsMode", walk.SaveAsMode},
          {"ComponentLoadMode", walk.ComponentLoadMode},
          {"AnyReferencedNotOpen", walk.AnyReferencedNotOpen},
          {"AnyLightweightCompFound", walk.AnyLightweightCompFound},
          {"AnySuppressedCompFound", walk.AnySuppressedCompFound}};
}

NameValues StepFlagValues(const TraversePurposeFlags& purpose, const TraverseLevel& step,
                          std::initializer_list<const char*> shown) {
  const std::pair<const char*, bool> all[] = {{"SaveAs", purpose.SaveAs},
                                              {"ExportStructure", purpose.ExportStructure},
                                              {"CompNamesUpDate", purpose.CompNamesUpDate},
                                              {"UpDateFeatureNames", purpose.UpDateFeatureNames},
                                              {"RectifyRefs", purpose.RectifyRefs}};
  NameValues values;
  // Making each name a std::string lets the comparison below go by text; two const char* would be
  // compared by address. The outer loop runs over the wanted names, so {"ExportStructure",
  // "SaveAs"} is shown in that order, and a name that is not in the table is left out without an
  // error.
  for (const std::string name : shown)
    for (const auto& [flag, value] : all)
      if (name == flag) values.push_back({name, value});
  values.push_back({"TraverseDown", step.TraverseDown});
  values.push_back({"Level", step.Level});
  return values;
}

NameValues StepEntryValues(const NameValues& flags, const TraverseWalk& walk) {
  // Works on a copy, so the step can use its flag values again for other lines.
  NameValues entry = flags;
  const NameValues settings = WalkEntryValues(walk);
  entry.insert(entry.end(), settings.begin(), settings.end());
  return entry;
}

void AddFoundFlags(ProcScope& scope, const TraverseWalk& walk) {
  scope.Var("AnyReferencedNotOpen", walk.AnyReferencedNotOpen);
  scope.Var("AnyLightweightCompFound", walk.AnyLightweightCompFound);
  scope.Var("AnySuppressedCompFound", walk.AnySuppressedCompFound);
}

platform::automation::Variant AllFileNameParts(const std::string& FullFileName,
                                               bool folderWithBackslash) {
  bool folder = false, name = false, base = false, extension = false, all = true;
  return SplitFileName(FullFileName, folder, name, base, extension, all, folderWithBackslash);
}

std::string PartOf(const platform::automation::Variant& list, std::int32_t index) {
  // The order matters: an array without dimensions has no bounds to ask for, so it is turned away
  // before LBound and UBound are read.
  if (!list.IsArray() || !list.AsArray().IsDimensioned()) return {};
  const auto& array = list.AsArray();
  // Both ends count as valid. In a zero-based list of five parts, index 4 gives the last part and
  // index 5 an empty text.
  if (index < array.LBound() || index > array.UBound()) return {};
  return platform::automation::CStr(array.At(index));
}

void ClearAllDocsKnown(TraverseWalk& walk) {
  const platform::automation::Variant& known = walk.AllDocsKnown;
  // These states are turned away before CBool, since Null, for one, has no Boolean value to
  // convert. The flag only ever goes from True to False here, so a single unknown document settles
  // it and further calls change nothing.
  if (known.IsMissing() || known.IsNull() || known.IsEmpty()) return;
  if (platform::automation::CBool(known)) walk.AllDocsKnown = platform::automation::Variant(false);
}

bool SummaryWanted() {
  // The application object is asked first, so it is needed even when gAppDebug is on.
  return platform::automation::CBool(Existing(ThisApp).NeedLog(NrvLogHiddenMsg)) || gAppDebug;
}

// The first flag that is set wins. The order has no effect on flags from TraversePurposeFlags::Of,
// which sets one at most; without any flag the header is empty.
std::string SummaryHeader(const TraversePurposeFlags& purpose) {
  if (purpose.CompNamesUpDate) return "CompNamesUpDate-Traverse";
  if (purpose.UpDateFeatureNames) return "FeaturesUpDate-Traverse after SaveAs";
  if (purpose.ExportStructure) return "DocStruct-Traverse";
  if (purpose.SaveAs) return "SaveAs-Traverse";
  if (purpose.RectifyRefs) return "RectifyRefs-Traverse";
  return "";
}

bool IsEmptyKey(const platform::automation::Variant& key) {
  // A Null key is not empty in this sense, and neither is a number, not even 0.
  return key.IsEmpty() || (key.IsString() && platform::automation::CStr(key).empty());
}

platform::automation::Variant StructureListOf(const StructureRows& rows) {
  using platform::automation::SafeArray;
  std::vector<platform::automation::Variant> list;
  // Each row becomes an array of its own inside the list, so rows may differ in length.
  for (const auto& row : rows) list.emplace_back(SafeArray::Of(row));
  return platform::automation::Variant(SafeArray::Of(std::move(list)));
}

void TakeReferences(swComponentInfo& record, const platform::automation::ObjectRef& document,
                    const std::string& ParentDoc) {
  const platform::automation::Variant refs =
      Seam(TheTraversalSeams().GetAllExtRefsInfo, "GetAllExtRefsInfo")(document);
  // Without a list the record stays wholly as it was, ParentDoc included.
  if (!refs.IsArray()) return;
  record.ExternalReferenceName = PartOf(refs, 0);
  const auto& list = refs.AsArray();
  // The file list is entry 1, so a list that ends at entry 0 still sets the name and ParentDoc but
  // leaves ExternalFileReferences alone.
  if (list.IsDimensioned() && list.UBound() >= 1) record.ExternalFileReferences = list.At(1);
  record.ParentDoc = ParentDoc;
}

std::string ChildCloseName(const TraversePurposeFlags& purpose, const std::string& savedAsName,
                           const platform::automation::Variant& parts) {
  // Under SaveAs the parts are not looked at, and the name is passed on even if it is empty.
  if (purpose.SaveAs) return savedAsName;
  return parts.IsArray() ? PartOf(parts, 0) : std::string();
}

bool SameKey(const platform::automation::Variant& a, const platform::automation::Variant& b) {
  // Null has to be settled before CStr, which cannot turn it into text. After that a number 12 and
  // the text "12" are the same key, while texts that differ only in case are not.
  if (a.IsNull() || b.IsNull()) return a.IsNull() && b.IsNull();
  return platform::automation::CStr(a) == platform::automation::CStr(b);
}

}  // namespace detail
}  // namespace nrvsw
