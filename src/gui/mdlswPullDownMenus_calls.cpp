// The three calls into the CAD application that put one menu or row in or take a menu out, each
// with its entry and exit line.
#include "foundation/SharedNames.h"
#include "foundation/mdlAppLogHandler.h"
#include "gui/GuiBuildRun.h"
#include "gui/mdlswPullDownMenus.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"

namespace nrvsw {

using detail::GuiCadApp;
using detail::LogGuiFields;
using platform::automation::CallMethod;
using platform::automation::CBool;
using platform::automation::CLng;
using platform::automation::Variant;

namespace {

// Runs the CAD call; an error is reported and leaves the result as it was.
void Guarded(const char* proc, const std::function<void()>& call) {
  // The step's own result is dropped; callers rely on their success flag, which starts as false
  // and is set only by a completed CAD call.
  detail::RunGuiStep(kPullDownMenusModule, proc, call);
}

}  // namespace

bool SW_AddMenu(std::int32_t DocType, const std::string& MenuName, std::int32_t MenuPos) {
  constexpr const char* kProc = "SW_AddMenu";
  // The same list serves both log lines: the exit line repeats these values with Success appended.
  NameValues fields{{"DocType", DocType}, {"MenuPos", MenuPos}, {"MenuName", MenuName}};
  LogGuiFields(NrvLogProcEntry, kPullDownMenusModule, kProc, fields);
  bool success = false;
  Guarded(kProc, [&] {
    success = CLng(CallMethod(GuiCadApp(), "AddMenu", DocType, MenuName, MenuPos)) != 0;
  });
  fields.emplace_back("Success", success);
  LogGuiFields(NrvLogProcExit, kPullDownMenusModule, kProc, fields);
  return success;
}

bool SW_AddMenuItem(std::int32_t DocType, const std::string& MenuName,
                    const std::string& ItemCaption, const std::string& CallbackFn,
                    const std::string& HintString, const std::string& UpdateFunction,
                    std::int32_t ItemPos, const std::string& BitMap) {
  constexpr const char* kProc = "SW_AddMenuItem";
  LogGuiFields(NrvLogProcEntry, kPullDownMenusModule, kProc,
               {{"DocType", DocType},
                {"ItemPos", ItemPos},
                {"ItemCaption", ItemCaption},
                {"MenuName", MenuName},
                {"CallbackFn", CallbackFn},
                {"UpdateFunction", UpdateFunction},
                {"HintString", HintString},
                {"BitMap", BitMap}});
  // Addresses the row by caption and menu path: "Open" in "Sub@Main" becomes "Open@Sub@Main". A
  // separator has no caption, so its path begins with "@".
  const std::string itemPath = ItemCaption + "@" + MenuName;
  const std::string callback = ItemCaption.empty() ? "Dummy" : kGuiMenuItemPrefix + CallbackFn;
  bool success = false;
  Guarded(kProc, [&] {
    const double revision = detail::GuiCadRevision();
    const std::int32_t cookie = detail::GuiCadCookie();
    // Separators take the bitmap variant too, even though their BitMap may be empty.
    const bool withBitmap = !BitMap.empty() || ItemCaption.empty();
    // The revision decides which member is called. A command with a bitmap uses AddMenuItem3 from
    // 13 on; at revision 12 it falls through to AddMenuItem2 and is added without its bitmap.
    // Commands without a bitmap use AddMenuItem2 at 13 and above as well. Below 10 nothing is
    // called and success stays false.
    if (withBitmap && revision >= 13) {
      success = CBool(CallMethod(GuiCadApp(), "AddMenuItem3", DocType, cookie, itemPath, ItemPos,
                                 callback, UpdateFunction, HintString, BitMap));
    } else if (revision >= 10) {
      success = CBool(CallMethod(GuiCadApp(), "AddMenuItem2", DocType, cookie, itemPath, ItemPos,
                                 callback, UpdateFunction, HintString));
    }
  });
  // Unlike the entry line, this one shows the composed path and callback, that is, the values the
  // CAD application was given.
  LogGuiFields(NrvLogProcExit, kPullDownMenusModule, kProc,
               {{"DocType", DocType},
                {"ItemPos", ItemPos},
                {"MenuItem", itemPath},
                {"MenuCallback", callback},
                {"UpdateFunction", UpdateFunction},
                {"HintString", HintString},
                {"BitMap", BitMap},
                {"Success", success}});
  return success;
}

bool SW_RemoveMenu(std::int32_t DocType, const std::string& MenuName) {
  constexpr const char* kProc = "SW_RemoveMenu";
  NameValues fields{{"DocType", DocType}, {"MenuName", MenuName}};
  LogGuiFields(NrvLogProcEntry, kPullDownMenusModule, kProc, fields);
  bool success = false;
  // An empty name never reaches the CAD application; the function returns false, still with both
  // its entry and exit lines logged.
  if (!MenuName.empty()) {
    Guarded(kProc, [&] {
      success = CBool(CallMethod(GuiCadApp(), "RemoveMenu", DocType, MenuName, std::string()));
    });
  }
  fields.emplace_back("Success", success);
  LogGuiFields(NrvLogProcExit, kPullDownMenusModule, kProc, fields);
  return success;
}

}  // namespace nrvsw
