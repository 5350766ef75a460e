// Registering the rows of a document type's list for their selection types, and unregistering
// them; the two calls into the CAD application that do it for one row.
#include <vector>

#include "foundation/SharedNames.h"
#include "gui/GuiBuildRun.h"
#include "gui/GuiBuiltMarks.h"
#include "gui/GuiDefRecords.h"
#include "gui/mdlswPopUpMenus.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "session/mdlswEnums.h"

namespace nrvsw {

using detail::GuiCadApp;
using platform::automation::CallMethod;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::Variant;

namespace {

constexpr const char* kCreateProc = "PU_CreateDestroyMenusFromEnum";
constexpr const char* kResultProc = "PU_CreateMenuFromEnum";

// The result tells the caller whether to go on; the run below ends at the first false.
bool Step(const std::function<void()>& step) {
  return detail::RunGuiStep(kPopUpMenusModule, kCreateProc, step);
}

// One row through the CAD application's member; false below revision 11.
bool PopupItemCall(const char* member, const char* proc, std::int32_t DocType, std::int32_t SelType,
                   const std::string& ItemCaption, const std::string& CallbackFn,
                   const std::string& HintString, const std::string& UpdateFunction) {
  // A row without a caption is a separator and has no function to call, so it gets a fixed
  // callback name. For a command with function "12" the callback is the prefix followed by "12".
  const std::string callback = ItemCaption.empty() ? "Dummy" : kGuiMenuItemPrefix + CallbackFn;
  bool success = false;
  detail::RunGuiStep(kPopUpMenusModule, proc, [&] {
    if (detail::GuiCadRevision() < 11) return;
    // The member's answer is read as a number, and any non-zero value counts as success, including
    // the -1 of an automation True. If the call fails with an error, success keeps its initial
    // false.
    success =
        CLng(CallMethod(GuiCadApp(), member, DocType, detail::GuiCadCookie(), SelType, ItemCaption,
                        callback, UpdateFunction, HintString, std::string())) != 0;
  });
  return success;
}

}  // namespace

bool SW_AddMenuPopupItem(std::int32_t DocType, std::int32_t SelType, const std::string& ItemCaption,
                         const std::string& CallbackFn, const std::string& HintString,
                         const std::string& UpdateFunction) {
  return PopupItemCall("AddMenuPopupItem2", "SW_AddMenuPopupItem", DocType, SelType, ItemCaption,
                       CallbackFn, HintString, UpdateFunction);
}

bool SW_RemoveMenuPopupItem(std::int32_t DocType, std::int32_t SelType,
                            const std::string& ItemCaption, const std::string& CallbackFn,
                            const std::string& HintString, const std::string& UpdateFunction) {
  return PopupItemCall("RemoveMenuPopupItem2", "SW_RemoveMenuPopupItem", DocType, SelType,
                       ItemCaption, CallbackFn, HintString, UpdateFunction);
}

// Creation and removal share this walk over the stored list, so a removal passes the same
// captions, callbacks and texts that the rows were registered with.
void PU_CreateDestroyMenusFromEnum(std::int32_t DocType, bool Remove) {
  const char* action = "creation";
  std::vector<Variant> entries;
  if (!Step([&] {
        // With no application or no stored list the step still succeeds, but entries stays empty
        // and the loop below does nothing.
        if (!GuiCadApp() || !EnumExists(kPopUpMenusList, DocType)) return;
        // The action is only a word for the log. The built mark is set after the first creation
        // run, so that run logs "creation"; a later one for a marked type logs "update".
        action = Remove ? "removal" : detail::PopUpMenusBuilt()[DocType] ? "update" : "creation";
        entries = EnumItems(kPopUpMenusList, DocType);
      })) {
    return;
  }
  for (const Variant& item : entries) {
    detail::GuiFields entry;
    if (!detail::RecordFields(item, 2, entry)) continue;
    std::int32_t context = 0;
    std::string description;
    if (!Step([&] {
          context = CLng(entry[0]);
          description = "PopUp-Menu  (DocType=" + std::to_string(DocType) +
                        "; Context=" + std::to_string(context) + ")";
        })) {
      // A context that cannot be read as a number ends the whole run, whereas a malformed entry or
      // row is merely skipped.
      return;
    }
    // Field 0 is the context, so the rows start at 1.
    for (std::size_t i = 1; i < entry.size(); ++i) {
      detail::GuiFields row;
      if (!detail::RecordFields(entry[i], 1, row) || (row.size() != 1 && row.size() != 4)) {
        continue;
      }
      const bool separator = row.size() == 1;
      const char* kind = separator ? "Separator" : "Item";
      bool success = false;
      const bool goOn = Step([&] {
        const std::string caption = separator ? "" : CStr(row[0]);
        // A separator row such as {"-1"} holds its function in field 0; a command row has the
        // caption there and the function in field 1. The row stores UpdateFn before HintText,
        // while the calls below take the hint first.
        const std::string function = CStr(row[separator ? 0 : 1]);
        const std::string hint = separator ? "" : CStr(row[3]);
        const std::string update = separator ? "" : CStr(row[2]);
        success = Remove ? SW_RemoveMenuPopupItem(DocType, context, caption, function, hint, update)
                         : SW_AddMenuPopupItem(DocType, context, caption, function, hint, update);
      });
      // A row the CAD application refuses, or whose call raises an error, arrives here as false,
      // is logged as such, and the run goes on. Only an error while reading the row's texts or
      // writing the log line stops it.
      if (!goOn || !Step([&] {
            detail::LogGuiResult(success,
                                 "[" + description + " :] " + kind + " " + action + " " +
                                     detail::GuiResultWord(success) + "!",
                                 kPopUpMenusModule, kResultProc);
          })) {
        return;
      }
    }
  }
}

}  // namespace nrvsw
