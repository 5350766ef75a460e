// GetUniqueValueByAddNumber: a text cut to a record field of a Norvane folder and numbered until no
// record of the folder holds it in that field.
#include <limits>
#include <tuple>

#include "app/mdlAppMainFuncs.h"
#include "callstring/mdlswDocInfos_callstrings.h"
#include "callstring/mdlswDocInfos_detail.h"
#include "callstring/mdlswDocInfos_formatfuncs.h"
#include "nrv/INRV4CAD3D.h"
#include "nrv/NrvEnums.h"
#include "nrvrecords/mdlNrvUseFuncs.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"
#include "platform/automation/Strings.h"

namespace nrvsw {

using platform::automation::InStr;
using platform::automation::InStrRev;
using platform::automation::Left;
using platform::automation::Len;
using platform::automation::Mid;
using platform::automation::Raise;
using platform::automation::Variant;

namespace {

// Norvane's answer to a question about the field, asked in the folder's context.
std::string AskField(const char* question, const std::string& field, const std::string& folder) {
  if (!gNRV4CAD3D) Raise(platform::automation::err::kObjectVariableNotSet);
  return gNRV4CAD3D->Prep(std::string("(=") + question + "(\"" + field + "\"))", "#", NrvFolder,
                          false, {}, {}, NrvFolderByName, {}, folder);
}

// Digits with an optional sign and at most one decimal point: a literal the where clause reads as
// a number, never as anything else.
bool IsPlainDecimal(const std::string& text) {
  std::size_t i = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
  bool digit = false;
  bool point = false;
  for (; i < text.size(); ++i) {
    if (text[i] >= '0' && text[i] <= '9') {
      digit = true;
    } else if (text[i] == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  return digit;
}

// The condition that finds the candidate in the field; "" where none can be made safely: the
// clause travels between double quotes, and a text literal doubles its single quotes.
std::string WhereClauseFor(const std::string& field, const std::string& type,
                           const std::string& candidate) {
  if (InStr(candidate, "\"") > 0) return {};
  if (type == "C" || type == "D") {
    return field + "=N'" + platform::automation::Replace(candidate, "'", "''") + "'";
  }
  if (type == "N" && IsPlainDecimal(candidate)) return field + "=" + candidate;
  return {};
}

bool IsTaken(const std::string& field, const std::string& type, const std::string& candidate,
             const std::string& folder) {
  const std::string where = WhereClauseFor(field, type, candidate);
  if (where.empty()) return false;
  const Variant key = NrvGetRecordField("ORXKEY", where, folder);
  return !key.IsEmpty() && !platform::automation::CStr(key).empty();
}

// The text cut before its last blank (else "_") at or before `limit` when that lies at position 4
// or later, else to `fallback` characters.
std::string CutAtWord(const std::string& text, std::int32_t limit, std::int32_t fallback) {
  std::int32_t p = InStrRev(text, " ", limit);
  if (p == 0) p = InStrRev(text, "_", limit);
  return p >= 4 ? Left(text, p - 1) : Left(text, fallback);
}

std::int32_t Increment(std::int32_t n, std::int32_t by) {
  if (n > std::numeric_limits<std::int32_t>::max() - by)
    Raise(platform::automation::err::kOverflow);
  return n + by;
}

// The candidate's trailing digits: the text before them and their value (-1 for none).
std::pair<std::string, std::int32_t> SplitTrailingNumber(const std::string& candidate) {
  std::int32_t i = Len(candidate);
  while (i >= 1) {
    const std::string character = Mid(candidate, i, 1);
    if (character < "0" || character > "9") break;
    if (!App_IsNumeric(Variant(character)) || !App_IsNumeric(Variant(Mid(candidate, i)))) break;
    --i;
  }
  const std::string digits = Mid(candidate, i + 1);
  return {Left(candidate, i), digits.empty() ? -1 : platform::automation::CLng(Variant(digits))};
}

std::string UniqueValue(const std::string& value, std::int32_t startNumber,
                        const std::string& folder, const std::string& field) {
  if (!platform::automation::CBool(Variant(AskField("fieldexist", field, folder)))) return {};
  const std::string type = AskField("fieldtype", field, folder);
  const std::int32_t length =
      platform::automation::CLng(Variant(AskField("fieldlen", field, folder)));

  std::string candidate = value;
  if (Len(candidate) > length) candidate = CutAtWord(candidate, length, length);
  std::int32_t n = -1;
  std::int32_t existing = -1;
  std::string base;
  while (IsTaken(field, type, candidate, folder)) {
    if (n == -1) {
      if (Len(candidate) == length) {
        // A taken text of the whole field length leaves no room for a number.
        std::int32_t p = length > 0 ? InStrRev(candidate, " ", length) : 0;
        if (p == 0) p = InStrRev(candidate, "_", length);
        candidate = p >= 4 ? Left(candidate, p - 1) : Left(candidate, length - 1);
        continue;
      }
      std::tie(base, existing) = SplitTrailingNumber(candidate);
      if (startNumber < 0) {
        n = Increment(existing, 1);
      } else {
        n = startNumber == existing ? Increment(startNumber, 1) : startNumber;
      }
    } else {
      n = Increment(n, n == existing - 1 ? 2 : 1);  // the number the text came with is taken
    }
    const std::string number = std::to_string(n);
    if (Len(base) + Len(number) <= length) {
      candidate = base + number;
      continue;
    }
    if (base.empty()) return {};
    candidate = CutAtWord(base, -1, Len(base) - 1);
    n = -1;
  }
  return candidate;
}

}  // namespace

std::string detail::UniqueValueReportedIn(std::string_view module, const std::string& value,
                                          std::int32_t startNumber, const std::string& folder,
                                          const std::string& field) {
  try {
    return UniqueValue(value, startNumber, folder, field);
  } catch (...) {
    ReportWithoutLines("GetUniqueValueByAddNumber", module);
    return {};
  }
}

std::string GetUniqueValueByAddNumber(const std::string& Value, std::int32_t StartNumber,
                                      const std::string& Folder, const std::string& Field) {
  return detail::UniqueValueReportedIn(detail::kDocInfosModule, Value, StartNumber, Folder, Field);
}

}  // namespace nrvsw
