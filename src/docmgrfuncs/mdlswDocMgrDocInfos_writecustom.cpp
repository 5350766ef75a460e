// SW_DocMgr_WriteCustomInfos: the custom properties of a Document Manager document or of one of
// its configurations brought to the update entries. Every entry is judged against one reading
// taken before the first; the document changes only after the last entry, removals first, then
// additions, then overwrites. The outcome matches the CAD-side writer's for the same entries.
#include <optional>
#include <vector>

#include "app/clsApp.h"
#include "docmgrfuncs/mdlswDocMgrDocInfos.h"
#include "docmgrfuncs/mdlswDocMgrDocInfos_state.h"
#include "docprops/mdlswDocInfos_props.h"
#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlAppLogHandler.h"
#include "platform/automation/Convert.h"

namespace nrvsw {

using platform::automation::CBool;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace {

constexpr auto kProc = "SW_DocMgr_WriteCustomInfos";

using detail::CustomChangeLists;
using detail::HeldCustomInfo;
using detail::WantedCustomInfo;

// The property an entry names: pair 0 is a list ("CustomInfo", name); "" for any other entry.
std::string PropertyName(const Variant& entry) {
  if (detail::Count(entry) < 2 || !detail::Nth(entry, 0).IsArray()) return {};
  const Variant& head = detail::Nth(entry, 0);
  if (!detail::HasKey(head, "CustomInfo")) return {};
  return CStr(detail::Nth(head, 1));
}

// A pair's key or value as text; "" for a list.
std::string PlainText(const Variant& value) {
  return value.IsArray() ? std::string() : CStr(value);
}

// A "Delete" value: a number is true when not 0, another text is read as yes or no (a text that
// is neither raises), and an empty one leaves the flag as it was.
void ReadDelete(const std::string& text, bool& remove) {
  if (Existing(ThisApp).IsNumeric(Variant(text))) {
    remove = CLng(Variant(text)) != 0;
  } else if (!text.empty()) {
    remove = CBool(Variant(text));
  }
}

WantedCustomInfo ReadEntry(const Variant& entry, const std::string& name) {
  WantedCustomInfo wanted;
  wanted.name = name;
  for (std::size_t i = 1; i < detail::Count(entry); ++i) {
    const Variant& pair = detail::Nth(entry, static_cast<std::int32_t>(i));
    if (!pair.IsArray()) continue;
    if (PlainText(detail::Nth(pair, 0)).empty()) continue;
    const std::string value = PlainText(detail::Nth(pair, 1));
    if (detail::HasKey(pair, "Type")) {
      wanted.typeText = value;
    } else if (detail::HasKey(pair, "Value")) {
      wanted.value = value;
    } else if (detail::HasKey(pair, "Delete")) {
      ReadDelete(value, wanted.remove);
    } else if (detail::HasKey(pair, "Rename")) {
      wanted.newName = value;
    }
  }
  return wanted;
}

// A rename: the new name takes the old property's type and value where the entry gives none, and
// the old property goes. A new name that exists already takes the value instead of a second
// property; of another type it is left alone and the old property stays.
void Rename(const Variant& held, const WantedCustomInfo& wanted, const HeldCustomInfo& old,
            std::int32_t type, std::string value, CustomChangeLists& lists) {
  if (type == detail::kCustomInfoUnknown) type = old.type;
  if (value.empty()) value = old.value;
  const std::optional<HeldCustomInfo> target = detail::FindCustomInfo(held, wanted.newName);
  if (!target) {
    lists.Remove(wanted.name);
    lists.Add(wanted.newName, type, value);
  } else if (lists.Overwrite(*target, wanted.newName, type, value) &&
             wanted.newName != wanted.name) {
    lists.Remove(wanted.name);
  }
}

// The decisions of one entry against the reading.
void Decide(const Variant& held, const WantedCustomInfo& wanted, std::int32_t type,
            const std::string& value, CustomChangeLists& lists) {
  const bool rename = !wanted.newName.empty();
  if (!held.IsArray()) {
    // Nothing to remove or rename: a rename adds the property under its new name.
    if (!wanted.remove) lists.Add(rename ? wanted.newName : wanted.name, type, value);
    return;
  }
  const std::optional<HeldCustomInfo> now = detail::FindCustomInfo(held, wanted.name);
  if (!now) {
    // Removing what is not there changes nothing; a rename of it adds it under its old name.
    if (!wanted.remove) lists.Add(wanted.name, type, value);
  } else if (rename) {
    Rename(held, wanted, *now, type, value, lists);
  } else if (wanted.remove) {
    // A property that goes is not overwritten as well.
    if (now->type != type) lists.WarnOtherType(wanted.name);
    lists.Remove(wanted.name);
  } else {
    lists.Overwrite(*now, wanted.name, type, value);
  }
}

bool Apply(const DmDocumentRef& Document, const std::string& Config, CustomChangeLists& lists) {
  const auto list = [](std::vector<Variant>& items) {
    return Variant(SafeArray::Of(std::move(items)));
  };
  bool changed = false;
  if (!lists.removals.empty())
    changed =
        mdlswDocMgrDocInfos::RemoveCustomInfos(Document, list(lists.removals), Config) || changed;
  if (!lists.additions.empty())
    changed =
        mdlswDocMgrDocInfos::AddNewCustomInfos(Document, list(lists.additions), Config) || changed;
  if (!lists.overwrites.empty())
    changed = mdlswDocMgrDocInfos::OverWriteCustomInfos(Document, list(lists.overwrites), Config) ||
              changed;
  return changed;
}

}  // namespace

bool SW_DocMgr_WriteCustomInfos(const DmDocumentRef& Document, const Variant& Infos,
                                const std::string& Config) {
  ProcScope scope(std::string(detail::kDocMgrDocInfosModule), kProc, {}, ScopeLines::None);
  try {
    if (!Infos.IsArray()) return false;
    const Variant held = SW_DocMgr_ReadCustomInfos(Document, Config);
    CustomChangeLists lists{{std::string(detail::kDocMgrDocInfosModule), kProc}, {}, {}, {}};
    const SafeArray& entries = Infos.AsArray();
    for (std::int32_t i = entries.LBound(); i <= entries.UBound(); ++i) {
      const Variant& entry = entries.At(i);
      const std::string name = PropertyName(entry);
      if (name.empty()) continue;
      const WantedCustomInfo wanted = ReadEntry(entry, name);
      const std::optional<std::int32_t> type = detail::CustomInfoTypeOf(wanted.typeText);
      if (!type) continue;
      const std::optional<std::string> value =
          detail::TypedCustomValue(*type, wanted.value, name, lists.origin);
      if (!value) continue;
      Decide(held, wanted, *type, *value, lists);
    }
    // Only a change made counts: refused or failed changes are no update.
    return Apply(Document, Config, lists);
  } catch (...) {
    scope.ReportError(ReportLists::Without);
  }
  return false;
}

}  // namespace nrvsw
