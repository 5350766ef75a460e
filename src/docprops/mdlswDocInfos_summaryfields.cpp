// The summary fields as both property writers find and refuse them.
#include "app/clsApp.h"
#include "docprops/mdlswDocInfos_props.h"
#include "foundation/Existing.h"
#include "foundation/mdlAppLogHandler.h"
#include "platform/automation/Convert.h"

namespace nrvsw::detail {

using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::Variant;

namespace {

// Finds summary values by name, turns a key into a field number and decides which numbers may be
// written, telling the user about refusals. Number and name belong together by position in
// kSummaryFieldNames, counted from 0, and -1 stands for a key that names no field.
constexpr std::int32_t kTextNoSuchField = 375;

}  // namespace

// The name must match in case, and the first match wins. A field present with an empty text
// returns that text, which callers can tell from nullopt for a missing field.
std::optional<std::string> FindSummaryValue(const Variant& fields, const std::string& name) {
  for (std::size_t i = 0; i < Count(fields); ++i) {
    const Variant& pair = Nth(fields, static_cast<std::int32_t>(i));
    if (Count(pair) == 2 && CStr(Nth(pair, 0)) == name) return CStr(Nth(pair, 1));
  }
  return std::nullopt;
}

void WarnNoSuchSummaryField(const std::string& name, const WarningOrigin& origin) {
  clsApp& app = Existing(ThisApp);
  app.MsgToUser(Variant(Quoted(name) + ":\r\n" + app.Text(kTextNoSuchField)), origin.module,
                origin.proc, vbExclamation);
}

std::int32_t SummaryFieldIndex(const Variant& key) {
  // Variant type 3 is the 32-bit integer; such a key is returned as it is, and its range is judged
  // in IsWritableSummaryField. Numbers of other variant types end at -1 below.
  if (platform::automation::VarTypeOf(key) == 3) return CLng(key);
  if (!key.IsString()) return -1;
  const std::string& text = key.AsString();
  for (std::size_t i = 0; i < kSummaryFieldNames.size(); ++i) {
    const std::string name = kSummaryFieldNames[i];
    // Accepts the bare name, the prefixed name or the position as plain decimal text: "2" gives 2,
    // while "02" matches nothing.
    if (text == name || text == "swSumInfo" + name || text == std::to_string(i)) {
      return static_cast<std::int32_t>(i);
    }
  }
  return -1;
}

bool IsWritableSummaryField(std::int32_t index, const std::string& module) {
  // Fields 0 to 4 pass silently. Fields 5 to 9 are refused by name, which needs at least ten names
  // in the table; other numbers, such as -1 or 10, are refused by number, so the table is not read
  // outside its range.
  if (index >= 0 && index <= 4) return true;
  std::string msg;
  if (index >= 5 && index <= 9) {
    msg = "Write in SummaryInfo-Field " +
          Quoted(kSummaryFieldNames[static_cast<std::size_t>(index)]) + " not supported!";
  } else {
    msg = "SummaryInfo-FieldType " + std::to_string(index) + " not supported!";
  }
  Existing(ThisApp).MsgToUser(Variant(msg), module, "OverWriteSummaryInfo", vbExclamation);
  return false;
}

}  // namespace nrvsw::detail
