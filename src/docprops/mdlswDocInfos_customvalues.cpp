// Custom property types, typed values and the change lists, as both property writers decide them,
// so that a file ends the same whether SolidWorks or the Document Manager wrote it.
#include <array>

#include "app/clsApp.h"
#include "docprops/mdlswDocInfos_props.h"
#include "foundation/Existing.h"
#include "foundation/mdlAppLogHandler.h"
#include "platform/automation/Convert.h"

namespace nrvsw::detail {

using platform::automation::CBool;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace {

constexpr std::int32_t kTextOtherType = 374;
// The three pieces of one sentence: the type's name goes between the first two and the property's
// name between the last two.
constexpr std::int32_t kTextEmptyValue[] = {383, 384, 385};
constexpr std::int32_t kTextInvalidValue = 386;
constexpr std::int32_t kTextHeading = 168;

struct TypeKeyword {
  const char* keyword;
  std::int32_t type;
};
constexpr std::array<TypeKeyword, 5> kTypeKeywords = {
    {{"swCustomInfoUnknown", kCustomInfoUnknown},
     {"swCustomInfoText", kCustomInfoText},
     {"swCustomInfoDate", kCustomInfoDate},
     {"swCustomInfoNumber", kCustomInfoNumber},
     {"swCustomInfoYesOrNo", kCustomInfoYesOrNo}}};

void Warn(const WarningOrigin& origin, const std::string& msg) {
  Existing(ThisApp).MsgToUser(Variant(msg), origin.module, origin.proc, vbExclamation);
}

// The conversion itself is the test: its result is dropped, and an exception means that the text
// is no yes-or-no value.
bool ReadsAsYesOrNo(const std::string& value) {
  try {
    CBool(Variant(value));
    return true;
  } catch (...) {
    return false;
  }
}

// Additions and overwrites share this [name, type, value] shape, which is also the one
// FindCustomInfo expects of the held properties.
Variant Triple(const std::string& name, std::int32_t type, const std::string& value) {
  return Variant(SafeArray::Of({Variant(name), Variant(type), Variant(value)}));
}

}  // namespace

// A numeric text is taken as the type number without a check against the known types. Keywords
// must match in exact case, so "swcustominfotext" gives no type, while an empty text means the
// text type.
std::optional<std::int32_t> CustomInfoTypeOf(const std::string& typeText) {
  if (typeText.empty()) return kCustomInfoText;
  if (Existing(ThisApp).IsNumeric(Variant(typeText))) return CLng(Variant(typeText));
  for (const TypeKeyword& k : kTypeKeywords) {
    if (typeText == k.keyword) return k.type;
  }
  return std::nullopt;
}

// Gives the text to store for a value of the given type. An empty value brings a warning and a
// default, an unreadable one a warning and no result, so callers must handle nullopt. Types other
// than number, yes-or-no and date pass unchanged and without a warning, even when empty.
std::optional<std::string> TypedCustomValue(std::int32_t type, const std::string& value,
                                            const std::string& name, const WarningOrigin& origin) {
  // Number of the application text that names the type in the warnings.
  std::int32_t display = 0;
  switch (type) {
    case kCustomInfoNumber: display = 388; break;
    case kCustomInfoYesOrNo: display = 389; break;
    case kCustomInfoDate: display = 387; break;
    default: return value;
  }
  clsApp& app = Existing(ThisApp);
  const std::string displayText = Quoted(app.Text(display));
  if (value.empty()) {
    Warn(origin, app.Text(kTextEmptyValue[0]) + " " + displayText + " " +
                     app.Text(kTextEmptyValue[1]) + " " + Quoted(name) + " " +
                     app.Text(kTextEmptyValue[2]));
    if (type == kCustomInfoNumber) return "0";
    if (type == kCustomInfoYesOrNo) return "False";
    // Date serial 0 is the zero point of Automation dates, 30 December 1899, written in the format
    // that CStr gives dates.
    return CStr(Variant::Date(0));
  }
  const Variant text(value);
  // CLng yields a 32-bit integer, so a fraction in the text is not kept.
  if (type == kCustomInfoNumber && app.IsNumeric(text)) return std::to_string(CLng(text));
  // Every accepted spelling ends as "True" or "False", so equal values also compare equal as text.
  if (type == kCustomInfoYesOrNo && ReadsAsYesOrNo(value)) return CBool(text) ? "True" : "False";
  if (type == kCustomInfoDate && platform::automation::IsDate(text)) {
    return CStr(Variant::Date(platform::automation::CDate(text)));
  }
  Warn(origin, Quoted(value) + " " + app.Text(kTextInvalidValue) + " " + displayText + "!");
  return std::nullopt;
}

// Returns the first entry whose name matches in exact case. Entries that do not have exactly three
// elements are passed over, so the reads of type and value below stay within bounds.
std::optional<HeldCustomInfo> FindCustomInfo(const Variant& held, const std::string& name) {
  for (std::size_t i = 0; i < Count(held); ++i) {
    const Variant& triple = Nth(held, static_cast<std::int32_t>(i));
    if (Count(triple) == 3 && CStr(Nth(triple, 0)) == name) {
      return HeldCustomInfo{CLng(Nth(triple, 1)), CStr(Nth(triple, 2))};
    }
  }
  return std::nullopt;
}

// A removal needs no type or value, so its entry is an array holding just the name.
void CustomChangeLists::Remove(const std::string& name) {
  removals.emplace_back(SafeArray::Of({Variant(name)}));
}

void CustomChangeLists::Add(const std::string& name, std::int32_t type, const std::string& value) {
  additions.push_back(Triple(name, type, value));
}

// False means only that the types differ; the user is then warned and nothing is queued. For a
// held text property "A", a wanted text "A" returns true and queues nothing, and "B" returns true
// with one overwrite.
bool CustomChangeLists::Overwrite(const HeldCustomInfo& now, const std::string& name,
                                  std::int32_t type, const std::string& value) {
  if (now.type != type) {
    WarnOtherType(name);
    return false;
  }
  // Equal values are left out, so an unchanged property causes no write.
  if (now.value != value) overwrites.push_back(Triple(name, type, value));
  return true;
}

// Only tells the user; the change lists stay as they are.
void CustomChangeLists::WarnOtherType(const std::string& name) const {
  clsApp& app = Existing(ThisApp);
  Warn(origin,
       app.Text(kTextHeading) + ":\r\n\r\n" + Quoted(name) + ":\r\n" + app.Text(kTextOtherType));
}

}  // namespace nrvsw::detail
