/*
 * Turns the two parts of a SolidWorks event id into names for the log. An id is a sink's base, a
 * multiple of 100, plus the event's number within that sink. The sink name comes from the base
 * alone; the event name is looked up first in a small table keyed by the full id, then in the
 * sink's list, where the position gives the number. The tables are function-local statics, filled
 * on first use and only read afterwards. An id outside them yields an empty text, not an error.
 */
#include <map>
#include <vector>

#include "events/mdlswEventHandler.h"

namespace nrvsw {

namespace {

using Names = std::vector<const char*>;

// Numbers 1 to n of each sink; the few numbers after a gap are listed apart.
const std::map<std::int32_t, Names>& SequentialNames() {
  // Position carries the meaning: the entry at index i names number i + 1, so a name put in or
  // taken out in the middle renumbers those after it. The part list has 26 entries and so covers
  // ids 101 to 126. The entries are string literals, so the bare pointers stay valid.
  static const std::map<std::int32_t, Names> names = {
      {0,
       {"swAppFileOpenNotify", "swAppFileNewNotify", "swAppDestroyNotify",
        "swAppActiveDocChangeNotify", "swAppActiveModelDocChangeNotify",
        "swAppPropertySheetCreateNotify", "swAppNonNativeFileOpenNotify",
        "swAppLightSheetCreateNotify", "swAppDocumentConversionNotify",
        "swAppLightweightComponentOpenNotify", "swAppDocumentLoadNotify", "swAppFileNewNotify2",
        "swAppFileOpenNotify2", "swAppReferenceNotFoundNotify", "swAppPromptForFilenameNotify"}},
      {100,
       {"swPartRegenNotify",
        "swPartDestroyNotify",
        "swPartRegenPostNotify",
        "swPartViewNewNotify",
        "swPartNewSelectionNotify",
        "swPartFileSaveNotify",
        "swPartFileSaveAsNotify",
        "swPartLoadFromStorageNotify",
        "swPartSaveToStorageNotify",
        "swPartConfigChangeNotify",
        "swPartConfigChangePostNotify",
        "swPartAutoSaveNotify",
        "swPartAutoSaveToStorageNotify",
        "swPartViewNewNotify2 = 14",
        "swPartLightingDialogCreateNotify",
        "swPartAddItemNotify",
        "swPartRenameItemNotify",
        "swPartDeleteItemNotify",
        "swPartModifyNotify",
        "swPartFileReloadNotify",
        "swPartAddCustomPropertyNotify",
        "swPartChangeCustomPropertyNotify",
        "swPartDeleteCustomPropertyNotify",
        "swPartFeatureEditPreNotify",
        "swPartFeatureSketchEditPreNotify",
        "swPartFileSaveAsNotify2"}},
      {200,
       {"swAssemblyRegenNotify",
        "swAssemblyDestroyNotify",
        "swAssemblyRegenPostNotify",
        "swAssemblyViewNewNotify",
        "swAssemblyNewSelectionNotify",
        "swAssemblyFileSaveNotify",
        "swAssemblyFileSaveAsNotify",
        "swAssemblyLoadFromStorageNotify",
        "swAssemblySaveToStorageNotify",
        "swAssemblyConfigChangeNotify",
        "swAssemblyConfigChangePostNotify",
        "swAssemblyAutoSaveNotify",
        "swAssemblyAutoSaveToStorageNotify",
        "swAssemblyBeginInContextEditNotify",
        "swAssemblyEndInContextEditNotify",
        "swAssemblyViewNewNotify2",
        "swAssemblyLightingDialogCreateNotify",
        "swAssemblyAddItemNotify",
        "swAssemblyRenameItemNotify",
        "swAssemblyDeleteItemNotify",
        "swAssemblyModifyNotify",
        "swAssemblyComponentStateChangeNotify",
        "swAssemblyFileDropNotify",
        "swAssemblyFileReloadNotify",
        "swAssemblyComponentStateChangeNotify2",
        "swAssemblyAddCustomPropertyNotify",
        "swAssemblyChangeCustomPropertyNotify",
        "swAssemblyDeleteCustomPropertyNotify",
        "swAssemblyFeatureEditPreNotify",
        "swAssemblyFeatureSketchEditPreNotify",
        "swAssemblyFileSaveAsNotify2"}},
      {300,
       {"swDrawingRegenNotify",
        "swDrawingDestroyNotify",
        "swDrawingRegenPostNotify",
        "swDrawingViewNewNotify",
        "swDrawingNewSelectionNotify",
        "swDrawingFileSaveNotify",
        "swDrawingFileSaveAsNotify",
        "swDrawingLoadFromStorageNotify",
        "swDrawingSaveToStorageNotify",
        "swDrawingAutoSaveNotify",
        "swDrawingAutoSaveToStorageNotify",
        "swDrawingConfigChangeNotify",
        "swDrawingConfigChangePostNotify",
        "swDrawingViewNewNotify2",
        "swDrawingAddItemNotify",
        "swDrawingRenameItemNotify",
        "swDrawingDeleteItemNotify",
        "swDrawingModifyNotify",
        "swDrawingFileReloadNotify",
        "swDrawingAddCustomPropertyNotify",
        "swDrawingChangeCustomPropertyNotify",
        "swDrawingDeleteCustomPropertyNotify",
        "swDrawingFileSaveAsNotify2"}},
      {400,
       {"swViewRepaintNotify", "swViewChangeNotify", "swViewDestroyNotify",
        "swViewRepaintPostNotify", "swViewBufferSwapNotify", "swViewDestroyNotify2"}},
      {500, {"swFMViewActivateNotify", "swFMViewDeactivateNotify", "swFMViewDestroyNotify"}},
      {600, {"swPropertySheetDestroyNotify", "swPropertySheetHelpNotify"}},
  };
  return names;
}

// Keyed by the full id, unlike the lists above. These numbers lie past the end of their sink's
// list: 131 is number 31 where the part list stops at 26, 239 is number 39 against 31, and 326 is
// number 26 against 23. Keeping them here spares the lists filler entries.
const std::map<std::int32_t, const char*>& SavePostNames() {
  static const std::map<std::int32_t, const char*> names = {
      {131, "swPartFileSavePostNotify"},
      {239, "swAssemblyFileSavePostNotify"},
      {326, "swDrawingFileSavePostNotify"},
  };
  return names;
}

}  // namespace

std::string GetEventSinkName(std::int32_t base) {
  static const std::map<std::int32_t, const char*> names = {
      {0, "SldWorks-Application"}, {100, "PartDoc"},   {200, "AssemblyDoc"},
      {300, "DrawingDoc"},         {400, "ModelView"}, {500, "FeatMgrView"},
      {600, "SWPropertySheet"}};
  // Only an exact base matches: 100 gives PartDoc but 131 gives an empty text, so the caller
  // rounds the id down first.
  const auto found = names.find(base);
  return found == names.end() ? "" : found->second;
}

std::string GetSwEventName(std::int32_t base, std::int32_t number) {
  // The sum restores the full id, so number has to stay below 100: base 0 with number 131 would
  // find the part's entry too.
  if (const auto post = SavePostNames().find(base + number); post != SavePostNames().end()) {
    return post->second;
  }
  const auto sink = SequentialNames().find(base);
  // An unknown base, a number below 1 and a number past the list all end here. The lower check
  // protects the index below, since number - 1 would become a huge unsigned value for 0. Base 200
  // with number 16 passes and reads index 15, swAssemblyViewNewNotify2.
  if (sink == SequentialNames().end() || number < 1 ||
      number > static_cast<std::int32_t>(sink->second.size())) {
    return "";
  }
  return sink->second[static_cast<std::size_t>(number - 1)];
}

}  // namespace nrvsw
