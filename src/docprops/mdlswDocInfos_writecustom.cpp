// WriteCustomInfos: the custom properties of a document or configuration reconciled with a wanted
// list. Every decision is taken against one reading of the current properties; the document is
// changed only at the end, removals first, then additions, then overwrites.
#include <optional>
#include <vector>

#include "app/clsApp.h"
#include "docprops/mdlswDocInfos.h"
#include "docprops/mdlswDocInfos_props.h"
#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlAppLogHandler.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "platform/automation/Convert.h"

namespace nrvsw {

using platform::automation::CBool;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace {

using detail::CustomChangeLists;
using detail::HeldCustomInfo;
using detail::WantedCustomInfo;

WantedCustomInfo ReadEntry(const Variant& entry, const std::string& name) {
  WantedCustomInfo wanted;
  wanted.name = name;
  clsApp& app = Existing(ThisApp);
  for (std::size_t i = 1; i < detail::Count(entry); ++i) {
    const Variant& pair = detail::Nth(entry, static_cast<std::int32_t>(i));
    if (!pair.IsArray() || IsEmptyOrUnDim(detail::Nth(pair, 0))) continue;
    const Variant& value = detail::Nth(pair, 1);
    if (detail::HasKey(pair, "Type")) {
      wanted.typeText = CStr(value);
    } else if (detail::HasKey(pair, "Value")) {
      wanted.value = CStr(value);
    } else if (detail::HasKey(pair, "Rename")) {
      wanted.newName = CStr(value);
    } else if (detail::HasKey(pair, "Delete")) {
      const std::string text = CStr(value);
      if (app.IsNumeric(Variant(text))) {
        wanted.remove = CLng(Variant(text)) != 0;
      } else {
        wanted.remove = !text.empty() && CBool(Variant(text));
      }
    }
  }
  return wanted;
}

// What the wanted value means for a property that exists or not: an overwrite when it differs,
// an addition when it is missing. False for a property of another type (the user is told).
bool Reconcile(CustomChangeLists& lists, const std::optional<HeldCustomInfo>& now,
               const std::string& name, std::int32_t type, const std::string& value) {
  if (!now) {
    lists.Add(name, type, value);
    return true;
  }
  return lists.Overwrite(*now, name, type, value);
}

// The decisions of one entry against the snapshot.
void Decide(const Variant& snapshot, const WantedCustomInfo& wanted, std::int32_t type,
            std::string value, CustomChangeLists& lists) {
  const std::optional<HeldCustomInfo> now = detail::FindCustomInfo(snapshot, wanted.name);
  if (wanted.newName.empty()) {
    if (now) {
      Reconcile(lists, now, wanted.name, type, value);
      if (wanted.remove) lists.Remove(wanted.name);
    } else if (!wanted.remove) {  // removing what is not there changes nothing
      Reconcile(lists, now, wanted.name, type, value);
    }
    return;
  }
  // A rename: the old property's type and value carry over where the entry gives none; the old
  // one goes only when the new name can take its value. A rename onto its own name is an
  // overwrite: removals run first, so removing it as well would lose the property.
  if (now) {
    if (type == detail::kCustomInfoUnknown) type = now->type;
    if (value.empty()) value = now->value;
  }
  const bool taken = Reconcile(lists, detail::FindCustomInfo(snapshot, wanted.newName),
                               wanted.newName, type, value);
  if (now && taken && wanted.newName != wanted.name) lists.Remove(wanted.name);
}

bool Flush(const ObjectRef& Model, const std::string& Config, std::int16_t LogFileNr,
           CustomChangeLists& lists) {
  bool changed = false;
  const auto list = [](std::vector<Variant>& items) {
    return Variant(SafeArray::Of(std::move(items)));
  };
  if (!lists.removals.empty())
    changed = RemoveCustomInfos(Model, list(lists.removals), Config, LogFileNr) || changed;
  if (!lists.additions.empty())
    changed = AddNewCustomInfos(Model, list(lists.additions), Config, LogFileNr) || changed;
  if (!lists.overwrites.empty())
    changed = OverWriteCustomInfos(Model, list(lists.overwrites), Config, LogFileNr) || changed;
  return changed;
}

}  // namespace

bool WriteCustomInfos(const ObjectRef& Model, const Variant& Infos, const std::string& Config,
                      bool /*Silent*/, std::int16_t LogFileNr) {
  ProcScope scope(detail::kDocInfosModule, "WriteCustomInfos", {}, ScopeLines::None);
  try {
    if (IsEmptyOrUnDim(Infos) || !Infos.IsArray()) return false;
    const Variant snapshot = ReadCustomInfos(Model, Config, false);
    CustomChangeLists lists{{detail::kDocInfosModule, "WriteCustomInfos"}, {}, {}, {}};
    const SafeArray& entries = Infos.AsArray();
    for (std::int32_t i = entries.LBound(); i <= entries.UBound(); ++i) {
      const Variant& entry = entries.At(i);
      const std::string name = detail::EntryName(entry, "CustomInfo");
      if (name.empty()) continue;
      const WantedCustomInfo wanted = ReadEntry(entry, name);
      const std::optional<std::int32_t> type = detail::CustomInfoTypeOf(wanted.typeText);
      if (!type) continue;
      const std::optional<std::string> value =
          detail::TypedCustomValue(*type, wanted.value, name, lists.origin);
      if (!value) continue;
      Decide(snapshot, wanted, *type, *value, lists);
    }
    // Written only when a change was made: refused or failed changes are no update.
    return Flush(Model, Config, LogFileNr, lists);
  } catch (...) {
    scope.ReportError(ReportLists::Without);
  }
  return false;
}

}  // namespace nrvsw
