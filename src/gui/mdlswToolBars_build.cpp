// Creating the listed toolbars of a document type in SolidWorks with their items, and removing
// them again; each toolbar and each item with its report line.
#include <functional>
#include <vector>

#include "foundation/ProcScope.h"
#include "foundation/SharedNames.h"
#include "foundation/mdlAppLogHandler.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "gui/GuiBuildRun.h"
#include "gui/GuiBuildErrors.h"
#include "gui/mdlswToolBars.h"
#include "gui/mdlswToolBars_state.h"
#include "platform/automation/Convert.h"
#include "session/SessionApp.h"
#include "session/mdlswEnums.h"

namespace nrvsw {

using detail::Quoted;
using detail::ToolBars;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace {

constexpr const char* kProc = "TB_CreateDestroyFromEnum";
constexpr std::int32_t kFirstItemField = 4;
constexpr std::int32_t kSeparatorUBound = 1;
constexpr std::int32_t kButtonUBound = 4;

void ReportLine(const std::string& msg) { detail::ToolBarLog(NrvLogRaiseEvent, kProc, msg); }

std::string Outcome(bool ok) { return ok ? "successful! " : "unsuccessful! "; }

void ReportToolBar(const std::string& name, std::int32_t DocType, std::int32_t id, const char* what,
                   bool ok) {
  ReportLine("[ToolBar " + Quoted(name) + kCrLf + "(DocType=" + std::to_string(DocType) + ")" +
             kCrLf + "ToolBarID=" + std::to_string(id) + " :]" + kCrLf + "ToolBar " + what + kCrLf +
             Outcome(ok));
}

void ReportItem(const std::string& name, std::int32_t DocType, std::int32_t id, bool separator,
                const std::string& buttonIndex, bool ok) {
  ReportLine("[ToolBar " + Quoted(name) + kCrLf + "DocType=" + std::to_string(DocType) + kCrLf +
             "ToolBarID=" + std::to_string(id) + " :]" + kCrLf +
             (separator ? "Separator" : "Button") + " creation" + kCrLf +
             "[ButtonPos=" + buttonIndex + "]" + kCrLf + Outcome(ok));
}

bool HiddenMessagesLogged() { return App_NeedLog(NrvLogHiddenMsg); }

// Runs one step: an error is reported, and false says that it ends the run.
bool Step(ProcScope& scope, const std::function<void()>& step) {
  try {
    step();
    return true;
  } catch (...) {
    const bool ends = EndsGuiBuild(platform::automation::CurrentError().Number());
    scope.ReportError();
    return !ends;
  }
}

// The id of a toolbar kept under its document type and number; -1 when there is none.
std::int32_t KeptToolBarID(std::size_t docType, std::size_t number) {
  const auto& row = ToolBars().ToolBarIDs[docType];
  return number < row.size() ? row[number] : detail::kNoToolBarID;
}

// Keeps the id, every row grown to the number with cells of toolbars not created.
void KeepToolBarID(std::size_t docType, std::size_t number, std::int32_t id) {
  auto& ids = ToolBars().ToolBarIDs;
  if (ids[docType].size() <= number) {
    for (auto& row : ids) row.resize(number + 1, detail::kNoToolBarID);
  }
  ids[docType][number] = id;
}

// The bitmaps as SolidWorks takes them; false when they cannot serve.
bool ToolBarBitmaps(std::size_t docType, const SafeArray& entry, Variant& small, Variant& large) {
  if (ToolBars().UseResourceBitMaps[docType]) {
    if (!SessionApp().IsNumeric(entry.At(1)) || !SessionApp().IsNumeric(entry.At(2))) return false;
    small = Variant(CLng(entry.At(1)));
    large = Variant(CLng(entry.At(2)));
    return true;
  }
  if (!FileExists(CStr(entry.At(1))) || !FileExists(CStr(entry.At(2)))) return false;
  small = Variant(CStr(entry.At(1)));
  large = Variant(CStr(entry.At(2)));
  return true;
}

// Creates one toolbar with its items; false when an error ends the run.
bool CreateToolBar(ProcScope& scope, std::int32_t DocType, std::size_t number,
                   const SafeArray& entry) {
  const std::size_t docType = detail::DocTypeIndex(DocType);
  const std::string name = CStr(entry.At(0));
  std::int32_t id = detail::kNoToolBarID;
  const bool goOn = Step(scope, [&] {
    Variant small, large;
    if (!ToolBarBitmaps(docType, entry, small, large)) return;
    id = SW_AddToolBar(DocType, detail::WithoutAmpersands(name), small, large);
    if (id == detail::kNoToolBarID) return;
    KeepToolBarID(docType, number, id);
    if (HiddenMessagesLogged()) ReportToolBar(name, DocType, id, "creation", true);
  });
  if (!goOn || id == detail::kNoToolBarID) return goOn;
  for (std::int32_t i = kFirstItemField; i <= entry.UBound(); ++i) {
    const bool itemGoesOn = Step(scope, [&] {
      const Variant& field = entry.At(i);
      if (!detail::IsToolBarList(field, kSeparatorUBound)) return;
      const SafeArray& item = field.AsArray();
      const bool separator = item.UBound() == kSeparatorUBound;
      if (!separator && item.UBound() != kButtonUBound) return;
      // A separator carries its Function and ButtonIndex only.
      const std::string function = CStr(item.At(separator ? 0 : 1));
      const std::string buttonIndex = CStr(item.At(item.UBound()));
      const std::string toolTip = separator ? "" : CStr(item.At(0));
      const std::string updateFn = separator ? "" : CStr(item.At(2));
      const std::string hint = separator ? "" : CStr(item.At(3));
      const bool ok = SW_AddToolBarCommand(DocType, id, CLng(Variant(buttonIndex)), function, hint,
                                           toolTip, updateFn);
      if (HiddenMessagesLogged() || !ok) ReportItem(name, DocType, id, separator, buttonIndex, ok);
    });
    if (!itemGoesOn) return false;
  }
  return true;
}

// Removes one toolbar that was created; false when an error ends the run.
bool RemoveToolBar(ProcScope& scope, std::int32_t DocType, std::size_t number,
                   const SafeArray& entry) {
  return Step(scope, [&] {
    const std::int32_t id = KeptToolBarID(detail::DocTypeIndex(DocType), number);
    if (id == detail::kNoToolBarID) return;
    const bool ok = SW_RemoveToolBar(DocType, id);
    if (HiddenMessagesLogged() || !ok) ReportToolBar(CStr(entry.At(0)), DocType, id, "removal", ok);
  });
}

}  // namespace

void TB_CreateDestroyFromEnum(std::int32_t DocType, bool Remove) {
  ProcScope scope(kToolBarsModule, kProc, {}, ScopeLines::None);
  std::vector<Variant> entries;
  const bool goOn = Step(scope, [&] {
    if (!detail::GuiCadApp()) return;
    const bool created = ToolBars().ToolBarsCreated[detail::DocTypeIndex(DocType)];
    if (created != Remove) return;  // build only once, remove only what was built
    if (EnumExists("ToolBars", DocType)) entries = EnumItems("ToolBars", DocType);
  });
  if (!goOn) return;
  // The toolbar number is the entry's place in the list.
  for (std::size_t number = 0; number < entries.size(); ++number) {
    const Variant& entry = entries[number];
    if (!detail::IsToolBarList(entry, kFirstItemField)) continue;
    const bool next = Remove ? RemoveToolBar(scope, DocType, number, entry.AsArray())
                             : CreateToolBar(scope, DocType, number, entry.AsArray());
    if (!next) return;
  }
}

}  // namespace nrvsw
