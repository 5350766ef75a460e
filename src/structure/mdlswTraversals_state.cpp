#include "structure/mdlswTraversals_state.h"

#include "foundation/ProcScope.h"
#include "foundation/mdlCommonHelperFuncs_files.h"
#include "platform/automation/Convert.h"
#include "structure/mdlswTraversals.h"

namespace nrvsw {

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

void AddFoundFlags(ProcScope& scope, const TraverseWalk& walk) {
  scope.Var("AnyReferencedNotOpen", walk.AnyReferencedNotOpen);
  scope.Var("AnyLightweightCompFound", walk.AnyLightweightCompFound);
  scope.Var("AnySuppressedCompFound", walk.AnySuppressedCompFound);
}

platform::automation::Variant AllFileNameParts(const std::string& FullFileName) {
  bool folder = false, name = false, base = false, extension = false, all = true;
  return SplitFileName(FullFileName, folder, name, base, extension, all, false);
}

bool SameKey(const platform::automation::Variant& a, const platform::automation::Variant& b) {
  if (a.IsNull() || b.IsNull()) return a.IsNull() && b.IsNull();
  return platform::automation::CStr(a) == platform::automation::CStr(b);
}

}  // namespace detail
}  // namespace nrvsw
