// The SolidWorks calls that create toolbars, add their buttons and separators and remove them,
// each chosen by the CAD revision.
#include "foundation/ProcScope.h"
#include "foundation/mdlAppLogHandler.h"
#include "gui/GuiBuildRun.h"
#include "definitions/GuiReloadFunctions.h"
#include "gui/mdlswToolBars.h"
#include "gui/mdlswToolBars_state.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"

namespace nrvsw {

using detail::GuiCadApp;
using detail::GuiCadCookie;
using detail::GuiCadRevision;
using detail::Quoted;
using detail::ToolBarLog;
using detail::WithoutAmpersands;
using platform::automation::CallMethod;
using platform::automation::CBool;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::Variant;

namespace {

// Toolbar items exist from revision 10, toolbars from resource bitmaps from 11, toolbars from
// bitmap files from 12.
constexpr double kRevisionToolBarCommands = 10;
constexpr double kRevisionResourceToolBars = 11;
constexpr double kRevisionFileToolBars = 12;

// A bitmap in a log line: bare when numeric, else quoted.
std::string BitmapField(const Variant& bitmap) {
  // The quotes show in the log which form the caller gave: a number such as 101 appears bare,
  // while a file path appears in quotes.
  const std::string text = CStr(bitmap);
  return platform::automation::IsNumeric(bitmap) ? text : Quoted(text);
}

// The fields follow each other without a blank, so a true result reads
// "CBoolReturn=-1Success=True". The -1 is the automation form of True.
std::string BoolFields(bool cadReturn) {
  return std::string("CBoolReturn=") + (cadReturn ? "-1" : "0") +
         "Success=" + (cadReturn ? "True" : "False");
}

}  // namespace

// One bit per document type, 1 shifted left by DocType, so 3 gives 8. A DocType outside 0 to 3
// gives 0 and raises nothing here.
std::int32_t GetDocTemplateType(std::int32_t DocType) {
  switch (DocType) {
    case 0: return 1;  // swDocTemplateTypeNONE
    case 1: return 2;  // swDocTemplateTypePART
    case 2: return 4;  // swDocTemplateTypeASSEMBLY
    case 3: return 8;  // swDocTemplateTypeDRAWING
    default: return 0;
  }
}

// Returns the id from SolidWorks, or kNoToolBarID when no call fits the revision or an error is
// raised in the try block. UseResourceBitMaps must be set for DocType beforehand, because it
// decides how both bitmaps are read.
std::int32_t SW_AddToolBar(std::int32_t DocType, const std::string& ToolBarName,
                           const Variant& SmallBitmap, const Variant& LargeBitmap) {
  constexpr const char* kProc = "SW_AddToolBar";
  const std::string bitmaps =
      "SmallBitmap=" + BitmapField(SmallBitmap) + "LargeBitmap=" + BitmapField(LargeBitmap);
  ToolBarLog(NrvLogProcEntry, kProc,
             "DocType=" + std::to_string(DocType) + "ToolBarName=" + Quoted(ToolBarName) + bitmaps);
  ProcScope scope(kToolBarsModule, kProc, {}, ScopeLines::None);
  std::int32_t bits = 0;
  std::int32_t id = detail::kNoToolBarID;
  try {
    // Taken before DocTypeIndex, which raises 9 for a DocType outside 0 to 3. With DocType 7 the
    // error is reported, the exit line shows DocTemplateType=0 and the caller gets -1.
    bits = GetDocTemplateType(DocType);
    const bool resources = detail::ToolBars().UseResourceBitMaps[detail::DocTypeIndex(DocType)];
    const double revision = GuiCadRevision();
    // Resource bitmaps are passed as numbers, files as paths, and each form has its own first
    // revision. On revision 11 with file bitmaps neither branch runs and id stays -1.
    if (resources && revision >= kRevisionResourceToolBars) {
      id = CLng(CallMethod(GuiCadApp(), "AddToolbar2", GuiCadCookie(), ToolBarName,
                           CLng(SmallBitmap), CLng(LargeBitmap), 0, bits));
    } else if (!resources && revision >= kRevisionFileToolBars) {
      id = CLng(CallMethod(GuiCadApp(), "AddToolbar4", GuiCadCookie(), ToolBarName,
                           CStr(SmallBitmap), CStr(LargeBitmap), 0, bits));
    }
  } catch (...) {
    scope.ReportError();
  }
  ToolBarLog(NrvLogProcExit, kProc,
             "DocTemplateType=" + std::to_string(bits) + "ToolBarName=" + Quoted(ToolBarName) +
                 bitmaps + "ToolBarID=" + std::to_string(id));
  return id;
}

// True only when SolidWorks answers true. An older revision and an error reported in the try block
// both give false, so the caller can't tell them apart from the result.
bool SW_AddToolBarCommand(std::int32_t DocType, std::int32_t ToolBarID, std::int32_t ButtonIndex,
                          const std::string& CallbackFn, const std::string& HintString,
                          const std::string& ToolTipString, const std::string& UpdateFunction) {
  constexpr const char* kProc = "SW_AddToolBarCommand";
  const std::string place = "DocType=" + std::to_string(DocType) +
                            "ToolBarID=" + std::to_string(ToolBarID) +
                            "ButtonIndex=" + std::to_string(ButtonIndex);
  ToolBarLog(NrvLogProcEntry, kProc,
             place + "CallbackFn=" + Quoted(CallbackFn) +
                 "UpdateFunction=" + Quoted(UpdateFunction) +
                 "ToolTipString=" + Quoted(ToolTipString) + "HintString=" + Quoted(HintString));
  ProcScope scope(kToolBarsModule, kProc, {}, ScopeLines::None);
  std::string callback;
  // Working copies, so that a separator can blank them and the exit line shows the values after
  // that change, next to the originals in the entry line.
  std::string updateFunction = UpdateFunction;
  std::string hint = HintString;
  bool added = false;
  try {
    // The separator must be tested before the numeric check. Its "-1" is numeric too and would
    // otherwise become kGuiMenuItemPrefix followed by -1, whereas a separator has to go out with
    // an empty callback.
    if (CallbackFn == detail::kToolBarSeparator) {
      updateFunction.clear();
      hint.clear();
    } else {
      // A numeric function such as "7" becomes the prefix followed by 7. Other text is taken as
      // the callback unchanged.
      callback = platform::automation::IsNumeric(Variant(CallbackFn))
                     ? kGuiMenuItemPrefix + CallbackFn
                     : CallbackFn;
    }
    if (GuiCadRevision() >= kRevisionToolBarCommands) {
      // Ampersands are removed only in the arguments, so "&Open" reaches SolidWorks as "Open"
      // while the log lines keep the text as given.
      added = CBool(CallMethod(GuiCadApp(), "AddToolbarCommand2", GuiCadCookie(), ToolBarID,
                               ButtonIndex, callback, updateFunction,
                               WithoutAmpersands(ToolTipString), WithoutAmpersands(hint)));
    }
  } catch (...) {
    scope.ReportError();
  }
  ToolBarLog(NrvLogProcExit, kProc,
             place + "ButtonCallback=" + Quoted(callback) + "UpdateFunction=" +
                 Quoted(updateFunction) + "ToolTipString=" + Quoted(ToolTipString) +
                 "HintString=" + Quoted(hint) + BoolFields(added));
  return added;
}

bool SW_RemoveToolBar(std::int32_t DocType, std::int32_t ToolBarID) {
  constexpr const char* kProc = "SW_RemoveToolBar";
  const std::string place =
      "DocType=" + std::to_string(DocType) + "ToolBarID=" + std::to_string(ToolBarID);
  ToolBarLog(NrvLogProcEntry, kProc, place);
  ProcScope scope(kToolBarsModule, kProc, {}, ScopeLines::None);
  bool removed = false;
  // The tests run from left to right: the revision is asked for only when there is a SolidWorks
  // object and it is not shutting down. Without a session object the first test raises 91, which
  // is reported below and leaves the result false.
  try {
    // A SolidWorks that shuts down takes the toolbars down itself.
    if (!detail::ToolBarCadShutDown() && GuiCadApp() &&
        GuiCadRevision() >= kRevisionToolBarCommands) {
      removed = CBool(CallMethod(GuiCadApp(), "RemoveToolbar2", GuiCadCookie(), ToolBarID));
    }
  } catch (...) {
    scope.ReportError();
  }
  ToolBarLog(NrvLogProcExit, kProc, place + BoolFields(removed));
  return removed;
}

}  // namespace nrvsw
