// SW_DocMgr_WriteCustomInfos: the custom properties of a Document Manager document or of one of
// its configurations brought to the update entries. Every entry is judged against one reading
// taken before the first; the document changes only after the last entry, removals first, then
// additions, then overwrites. The outcome matches the CAD-side writer's for the same entries.
#include <array>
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

constexpr std::int32_t kTypeUnknown = 0;
constexpr std::int32_t kTypeNumber = 3;
constexpr std::int32_t kTypeYesOrNo = 11;
constexpr std::int32_t kTypeText = 30;
constexpr std::int32_t kTypeDate = 64;

constexpr std::int32_t kTextOtherType = 374;
constexpr std::int32_t kTextEmptyValue[] = {383, 384, 385};
constexpr std::int32_t kTextInvalidValue = 386;
constexpr std::int32_t kTextCaption = 168;

struct TypeName {
  const char* name;
  std::int32_t type;
};
constexpr std::array<TypeName, 5> kTypeNames = {{{"swCustomInfoUnknown", kTypeUnknown},
                                                 {"swCustomInfoText", kTypeText},
                                                 {"swCustomInfoDate", kTypeDate},
                                                 {"swCustomInfoNumber", kTypeNumber},
                                                 {"swCustomInfoYesOrNo", kTypeYesOrNo}}};

void Warn(const std::string& msg) {
  Existing(ThisApp).MsgToUser(Variant(msg), std::string(detail::kDocMgrDocInfosModule), kProc, vbExclamation);
}

// One update entry as its pairs give it; a later pair of a key replaces an earlier one.
struct Wanted {
  std::string name;
  std::string newName;
  std::string typeText;
  std::string value;
  bool remove = false;
};

// The property an entry names: pair 0 is a list ("CustomInfo", name); "" for any other entry.
std::string PropertyName(const Variant& entry) {
  if (detail::Count(entry) < 2 || !detail::Nth(entry, 0).IsArray()) return {};
  const Variant& head = detail::Nth(entry, 0);
  if (!detail::HasKey(head, "CustomInfo")) return {};
  return CStr(detail::Nth(head, 1));
}

// A pair's key or value as text; "" for a list.
std::string PlainText(const Variant& value) { return value.IsArray() ? std::string() : CStr(value); }

// A "Delete" value: a number is true when not 0, another text is read as yes or no (a text that
// is neither raises), and an empty one leaves the flag as it was.
void ReadDelete(const std::string& text, bool& remove) {
  if (Existing(ThisApp).IsNumeric(Variant(text))) {
    remove = CLng(Variant(text)) != 0;
  } else if (!text.empty()) {
    remove = CBool(Variant(text));
  }
}

Wanted ReadEntry(const Variant& entry, const std::string& name) {
  Wanted wanted;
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

// The type number of a type text; none for a text that names no type (the entry is skipped).
std::optional<std::int32_t> TypeOf(const std::string& typeText) {
  if (typeText.empty()) return kTypeText;
  if (Existing(ThisApp).IsNumeric(Variant(typeText))) return CLng(Variant(typeText));
  for (const TypeName& t : kTypeNames) {
    if (typeText == t.name) return t.type;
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

// The value in the form its type keeps. An empty date, number or yes-or-no value takes the type's
// default after a warning; an invalid one is refused after a warning (none), so that the property
// keeps what it holds.
std::optional<std::string> TypedValue(std::int32_t type, const std::string& value, const std::string& name) {
  std::int32_t typeText = 0;
  switch (type) {
    case kTypeNumber: typeText = 388; break;
    case kTypeYesOrNo: typeText = 389; break;
    case kTypeDate: typeText = 387; break;
    default: return value;
  }
  clsApp& app = Existing(ThisApp);
  const std::string typeName = detail::Quoted(app.Text(typeText));
  if (value.empty()) {
    Warn(app.Text(kTextEmptyValue[0]) + " " + typeName + " " + app.Text(kTextEmptyValue[1]) + " " +
         detail::Quoted(name) + " " + app.Text(kTextEmptyValue[2]));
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
  Warn(detail::Quoted(value) + " " + app.Text(kTextInvalidValue) + " " + typeName + "!");
  return std::nullopt;
}

// A property of the reading taken before the first entry.
struct Held {
  std::int32_t type;
  std::string value;
};

std::optional<Held> Find(const Variant& held, const std::string& name) {
  for (std::size_t i = 0; i < detail::Count(held); ++i) {
    const Variant& triple = detail::Nth(held, static_cast<std::int32_t>(i));
    if (detail::Count(triple) == 3 && CStr(detail::Nth(triple, 0)) == name) {
      return Held{CLng(detail::Nth(triple, 1)), CStr(detail::Nth(triple, 2))};
    }
  }
  return std::nullopt;
}

void WarnOtherType(const std::string& name) {
  clsApp& app = Existing(ThisApp);
  Warn(app.Text(kTextCaption) + ":\r\n\r\n" + detail::Quoted(name) + ":\r\n" + app.Text(kTextOtherType));
}

struct ChangeLists {
  std::vector<Variant> removals, additions, overwrites;

  void Remove(const std::string& name) { removals.emplace_back(SafeArray::Of({Variant(name)})); }
  static Variant Triple(const std::string& name, std::int32_t type, const std::string& value) {
    return Variant(SafeArray::Of({Variant(name), Variant(type), Variant(value)}));
  }
  // The wanted value against a property found: an overwrite when it differs. False for a
  // property of another type, which keeps its value (the user is told).
  bool Overwrite(const Held& now, const std::string& name, std::int32_t type, const std::string& value) {
    if (now.type != type) {
      WarnOtherType(name);
      return false;
    }
    if (now.value != value) overwrites.push_back(Triple(name, type, value));
    return true;
  }
};

// A rename: the new name takes the old property's type and value where the entry gives none, and
// the old property goes. A new name that exists already takes the value instead of a second
// property; of another type it is left alone and the old property stays.
void Rename(const Variant& held, const Wanted& wanted, const Held& old, std::int32_t type,
            std::string value, ChangeLists& lists) {
  if (type == kTypeUnknown) type = old.type;
  if (value.empty()) value = old.value;
  const std::optional<Held> target = Find(held, wanted.newName);
  if (!target) {
    lists.Remove(wanted.name);
    lists.additions.push_back(ChangeLists::Triple(wanted.newName, type, value));
  } else if (lists.Overwrite(*target, wanted.newName, type, value) && wanted.newName != wanted.name) {
    lists.Remove(wanted.name);
  }
}

// The decisions of one entry against the reading.
void Decide(const Variant& held, const Wanted& wanted, std::int32_t type, const std::string& value,
            ChangeLists& lists) {
  const bool rename = !wanted.newName.empty();
  if (!held.IsArray()) {
    // Nothing to remove or rename: a rename adds the property under its new name.
    if (!wanted.remove) lists.additions.push_back(ChangeLists::Triple(rename ? wanted.newName : wanted.name, type, value));
    return;
  }
  const std::optional<Held> now = Find(held, wanted.name);
  if (!now) {
    // Removing what is not there changes nothing; a rename of it adds it under its old name.
    if (!wanted.remove) lists.additions.push_back(ChangeLists::Triple(wanted.name, type, value));
  } else if (rename) {
    Rename(held, wanted, *now, type, value, lists);
  } else if (wanted.remove) {
    // A property that goes is not overwritten as well.
    if (now->type != type) WarnOtherType(wanted.name);
    lists.Remove(wanted.name);
  } else {
    lists.Overwrite(*now, wanted.name, type, value);
  }
}

bool Apply(const DmDocumentRef& Document, const std::string& Config, ChangeLists& lists) {
  const auto list = [](std::vector<Variant>& items) { return Variant(SafeArray::Of(std::move(items))); };
  bool changed = false;
  if (!lists.removals.empty())
    changed = mdlswDocMgrDocInfos::RemoveCustomInfos(Document, list(lists.removals), Config) || changed;
  if (!lists.additions.empty())
    changed = mdlswDocMgrDocInfos::AddNewCustomInfos(Document, list(lists.additions), Config) || changed;
  if (!lists.overwrites.empty())
    changed = mdlswDocMgrDocInfos::OverWriteCustomInfos(Document, list(lists.overwrites), Config) || changed;
  return changed;
}

}  // namespace

bool SW_DocMgr_WriteCustomInfos(const DmDocumentRef& Document, const Variant& Infos, const std::string& Config) {
  ProcScope scope(std::string(detail::kDocMgrDocInfosModule), kProc, {}, ScopeLines::None);
  try {
    if (!Infos.IsArray()) return false;
    const Variant held = SW_DocMgr_ReadCustomInfos(Document, Config);
    ChangeLists lists;
    const SafeArray& entries = Infos.AsArray();
    for (std::int32_t i = entries.LBound(); i <= entries.UBound(); ++i) {
      const Variant& entry = entries.At(i);
      const std::string name = PropertyName(entry);
      if (name.empty()) continue;
      const Wanted wanted = ReadEntry(entry, name);
      const std::optional<std::int32_t> type = TypeOf(wanted.typeText);
      if (!type) continue;
      const std::optional<std::string> value = TypedValue(*type, wanted.value, name);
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
