// WriteCustomInfos: the custom properties of a document or configuration reconciled with a wanted
// list. Every decision is taken against one reading of the current properties; the document is
// changed only at the end, removals first, then additions, then overwrites.
#include <array>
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

constexpr std::int32_t kTypeUnknown = 0;
constexpr std::int32_t kTypeNumber = 3;
constexpr std::int32_t kTypeYesOrNo = 11;
constexpr std::int32_t kTypeText = 30;
constexpr std::int32_t kTypeDate = 64;

constexpr std::int32_t kTextOtherType = 374;
constexpr std::int32_t kTextEmptyValue[] = {383, 384, 385};
constexpr std::int32_t kTextInvalidValue = 386;
constexpr std::int32_t kTextHeading = 168;

struct TypeKeyword {
  const char* keyword;
  std::int32_t type;
};
constexpr std::array<TypeKeyword, 5> kTypeKeywords = {{{"swCustomInfoUnknown", kTypeUnknown},
                                                      {"swCustomInfoText", kTypeText},
                                                      {"swCustomInfoDate", kTypeDate},
                                                      {"swCustomInfoNumber", kTypeNumber},
                                                      {"swCustomInfoYesOrNo", kTypeYesOrNo}}};

void Warn(const std::string& msg) {
  Existing(ThisApp).MsgToUser(Variant(msg), detail::kPropsModule, "WriteCustomInfos", vbExclamation);
}

// One wanted entry, as its pairs give it.
struct Wanted {
  std::string name;
  std::string newName;
  std::string typeText;
  std::string value;
  bool remove = false;
};

Wanted ReadEntry(const Variant& entry, const std::string& name) {
  Wanted wanted;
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

// The type number of a type text; nothing for a text that names no type.
std::optional<std::int32_t> TypeOf(const std::string& typeText) {
  if (typeText.empty()) return kTypeText;
  if (Existing(ThisApp).IsNumeric(Variant(typeText))) return CLng(Variant(typeText));
  for (const TypeKeyword& k : kTypeKeywords) {
    if (typeText == k.keyword) return k.type;
  }
  return std::nullopt;
}

bool ReadsAsYesOrNo(const std::string& value) {
  try {
    CBool(Variant(value));
    return true;
  } catch (...) {
    return false;
  }
}

// The value as its type stores it. A typed value left empty takes the type's default, after a
// warning; an invalid one is refused with a warning (nothing for the entry), so that the property
// keeps what it holds.
std::optional<std::string> TypedValue(std::int32_t type, const std::string& value,
                                      const std::string& name) {
  std::int32_t display = 0;
  switch (type) {
    case kTypeNumber: display = 388; break;
    case kTypeYesOrNo: display = 389; break;
    case kTypeDate: display = 387; break;
    default: return value;
  }
  clsApp& app = Existing(ThisApp);
  const std::string displayText = detail::Quoted(app.Text(display));
  if (value.empty()) {
    Warn(app.Text(kTextEmptyValue[0]) + " " + displayText + " " + app.Text(kTextEmptyValue[1]) +
         " " + detail::Quoted(name) + " " + app.Text(kTextEmptyValue[2]));
    if (type == kTypeNumber) return "0";
    if (type == kTypeYesOrNo) return "False";
    return CStr(Variant::Date(0));
  }
  const Variant text(value);
  if (type == kTypeNumber && app.IsNumeric(text)) return std::to_string(CLng(text));
  if (type == kTypeYesOrNo && ReadsAsYesOrNo(value)) return CBool(text) ? "True" : "False";
  if (type == kTypeDate && platform::automation::IsDate(text)) {
    return CStr(Variant::Date(platform::automation::CDate(text)));
  }
  Warn(detail::Quoted(value) + " " + app.Text(kTextInvalidValue) + " " + displayText + "!");
  return std::nullopt;
}

// A property of the snapshot.
struct Held {
  std::int32_t type;
  std::string value;
};

std::optional<Held> Find(const Variant& snapshot, const std::string& name) {
  for (std::size_t i = 0; i < detail::Count(snapshot); ++i) {
    const Variant& triple = detail::Nth(snapshot, static_cast<std::int32_t>(i));
    if (detail::Count(triple) == 3 && CStr(detail::Nth(triple, 0)) == name) {
      return Held{CLng(detail::Nth(triple, 1)), CStr(detail::Nth(triple, 2))};
    }
  }
  return std::nullopt;
}

void WarnOtherType(const std::string& name) {
  clsApp& app = Existing(ThisApp);
  Warn(app.Text(kTextHeading) + ":\r\n\r\n" + detail::Quoted(name) + ":\r\n" + app.Text(kTextOtherType));
}

struct WorkLists {
  std::vector<Variant> removals, additions, overwrites;

  static Variant Triple(const std::string& name, std::int32_t type, const std::string& value) {
    return Variant(SafeArray::Of({Variant(name), Variant(type), Variant(value)}));
  }
  // What the wanted value means for a property that exists or not: an overwrite when it differs,
  // an addition when it is missing. False for a property of another type (the user is told).
  bool Reconcile(const std::optional<Held>& now, const std::string& name, std::int32_t type,
                 const std::string& value) {
    if (!now) {
      additions.push_back(Triple(name, type, value));
    } else if (now->type != type) {
      WarnOtherType(name);
      return false;
    } else if (now->value != value) {
      overwrites.push_back(Triple(name, type, value));
    }
    return true;
  }
};

// The decisions of one entry against the snapshot.
void Decide(const Variant& snapshot, const Wanted& wanted, std::int32_t type, std::string value,
            WorkLists& lists) {
  const std::optional<Held> now = Find(snapshot, wanted.name);
  const auto removal = [&] { lists.removals.emplace_back(SafeArray::Of({Variant(wanted.name)})); };
  if (wanted.newName.empty()) {
    if (now) {
      lists.Reconcile(now, wanted.name, type, value);
      if (wanted.remove) removal();
    } else if (!wanted.remove) {  // removing what is not there changes nothing
      lists.Reconcile(now, wanted.name, type, value);
    }
    return;
  }
  // A rename: the old property's type and value carry over where the entry gives none; the old
  // one goes only when the new name can take its value.
  if (now) {
    if (type == kTypeUnknown) type = now->type;
    if (value.empty()) value = now->value;
  }
  const bool taken = lists.Reconcile(Find(snapshot, wanted.newName), wanted.newName, type, value);
  if (now && taken) removal();
}

bool Flush(const ObjectRef& Model, const std::string& Config, std::int16_t LogFileNr,
           WorkLists& lists) {
  bool changed = false;
  const auto list = [](std::vector<Variant>& items) { return Variant(SafeArray::Of(std::move(items))); };
  if (!lists.removals.empty()) changed = RemoveCustomInfos(Model, list(lists.removals), Config, LogFileNr) || changed;
  if (!lists.additions.empty()) changed = AddNewCustomInfos(Model, list(lists.additions), Config, LogFileNr) || changed;
  if (!lists.overwrites.empty()) changed = OverWriteCustomInfos(Model, list(lists.overwrites), Config, LogFileNr) || changed;
  return changed;
}

}  // namespace

bool WriteCustomInfos(const ObjectRef& Model, const Variant& Infos, const std::string& Config,
                      bool /*Silent*/, std::int16_t LogFileNr) {
  ProcScope scope(detail::kPropsModule, "WriteCustomInfos", {}, ScopeLines::None);
  try {
    if (IsEmptyOrUnDim(Infos) || !Infos.IsArray()) return false;
    const Variant snapshot = ReadCustomInfos(Model, Config, false);
    WorkLists lists;
    const SafeArray& entries = Infos.AsArray();
    for (std::int32_t i = entries.LBound(); i <= entries.UBound(); ++i) {
      const Variant& entry = entries.At(i);
      const std::string name = detail::EntryName(entry, "CustomInfo");
      if (name.empty()) continue;
      const Wanted wanted = ReadEntry(entry, name);
      const std::optional<std::int32_t> type = TypeOf(wanted.typeText);
      if (!type) continue;
      const std::optional<std::string> value = TypedValue(*type, wanted.value, name);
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
