// Quotes, enclosures, the enumeration grammar, placeholders, decimal signs and GUID texts.
// Positions are 1-based character positions and every search is case-sensitive.
#include "foundation/mdlCommonHelperFuncs_texts.h"

#include "foundation/mdlAppMainFuncs_isnumeric.h"
#include "foundation/ProcScope.h"  // AppLogChannel
#include "foundation/mdlAppLogHandler.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "foundation/mdlCommonHelperFuncs_arrays.h"
#include "foundation/mdlCommonHelperFuncs_report.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"
#include "platform/automation/Format.h"
#include "platform/automation/Strings.h"

namespace nrvsw {

using detail::ReportHelperError;
using platform::automation::Guid;
using platform::automation::InStr;
using platform::automation::Left;
using platform::automation::Len;
using platform::automation::Mid;
using platform::automation::Right;
using platform::automation::SafeArray;
using platform::automation::Trim;
using platform::automation::Variant;

namespace {

// A numeric part converted by its type number.
Variant ConvertNumericPart(const std::string& part, std::int32_t type) {
  namespace a = platform::automation;
  // A part that does not fit its type raises an error here, for example "70000" as an Integer
  // (type 2). GetEnumFromString catches it and gives up the whole list.
  const Variant text(part);
  switch (type) {
    // Type 0 discards the value but not the part: an Empty element keeps its place, so the indexes
    // of later parts do not shift.
    case 0: return Variant();
    case 2: return Variant::Integer(a::CInt(text));
    case 3: return Variant::Long(a::CLng(text));
    case 4: return Variant::Single(a::CSng(text));
    case 5: return Variant(a::CDbl(text));
    case 6: return Variant(a::CCur(text));
    case 11: return Variant(a::CBool(text));
    case 14: return Variant(a::CDec(text));
    case 17: return Variant::Byte(a::CByte(text));
    default: return text;  // 7, 8, 12 and any other number keep the text
  }
}

// A part that is not numeric, converted by its type number.
Variant ConvertOtherPart(const std::string& part, std::int32_t type) {
  namespace a = platform::automation;
  const Variant text(part);
  // Only dates and Booleans are converted here. With any other type number except 0 the text is
  // kept, so a word among numbers raises no error.
  switch (type) {
    case 0: return Variant();
    case 7: return Variant::Date(a::CDate(text));
    case 11: return Variant(a::CBool(text));
    default: return text;
  }
}

}  // namespace

std::string UnQuoteString(const std::string& text, bool trimFirst) {
  try {
    const std::string taken = trimFirst ? Trim(text) : text;
    // The length test keeps a lone quote from counting as both the opening and the closing one.
    if (Len(taken) >= 2 && Left(taken, 1) == "\"" && Right(taken, 1) == "\"") {
      return Mid(taken, 2, Len(taken) - 2);
    }
    return taken;
  } catch (...) {
    ReportHelperError("UnQuoteString");
    return {};
  }
}

std::string EncloseString(const std::string& text, const std::string& openString,
                          const std::string& closeString, bool onlyWhenBlank) {
  std::string result;
  try {
    // An empty text skips the tests below and is enclosed even with onlyWhenBlank, so it shows up
    // as "" in an argument list.
    bool enclose = true;
    if (!text.empty()) {
      const std::string trimmed = Trim(text);
      const bool alreadyEnclosed = Left(trimmed, Len(openString)) == openString &&
                                   Right(trimmed, Len(closeString)) == closeString;
      if (alreadyEnclosed) {
        enclose = false;
      } else if (onlyWhenBlank) {
        // Blanks are sought in the trimmed text, so those at the ends alone cause no enclosing.
        // When it is enclosed, the text keeps them.
        enclose = InStr(trimmed, " ") > 0;
      }
    }
    result = enclose ? openString + text + closeString : text;
  } catch (...) {
    ReportHelperError("EncloseString");
  }
  return result;
}

// Walks from one open or close string to the next, counting both, until the counts are equal. In
// "(a(b)c)" from position 1 it meets the open string at 3 (two open), the close strings at 5 (one
// closed) and 7 (two closed), and returns 7.
std::int32_t GetEncloseCharPair(const std::string& text, const std::string& openString,
                                const std::string& closeString, std::int32_t position) {
  try {
    const std::int32_t length = Len(text);
    if (text.empty() || openString.empty() || closeString.empty()) return 0;
    if (Len(openString) > length || position <= 0 || position > length) return 0;
    // The open string at the given position is taken for granted and counted in advance; the
    // search starts behind it.
    std::int32_t start = position + Len(openString);
    std::int32_t openCount = 1;
    std::int32_t closeCount = 0;
    std::int32_t close = 0;
    do {
      close = InStr(start, text, closeString);
      const std::int32_t open = InStr(start, text, openString);
      // When both strings are the same, as with quotes, they are found at the same place and count
      // as a close, so such pairs do not nest. A missing close string (0) also comes here and ends
      // the search.
      if (open == 0 || open >= close) {
        if (close == 0) return 0;
        ++closeCount;
        start = close + Len(closeString);
      } else {
        ++openCount;
        start = open + Len(openString);
        close = 0;
      }
    } while (closeCount != openCount && start <= length);
    return close;
  } catch (...) {
    ReportHelperError("GetEncloseCharPair");
    return 0;
  }
}

// Each round finds the end of one part, adjusts it for an enclosure, and then types and appends
// the part. With quotes, a comma and numericType 3, the text a,"b,c",5 gives a, then b,c and then
// the Long 5.
Variant GetEnumFromString(std::string& text, const std::string& separator, bool enclosed,
                          const std::string& openString, const std::string& closeString,
                          std::int32_t numericType, std::int32_t otherType, bool restAsOnePart) {
  try {
    text = Trim(text);
    if (text.empty()) return Variant();
    // The search would not advance past an empty separator.
    if (separator.empty())
      platform::automation::Raise(platform::automation::err::kInvalidProcedureCall);
    const std::int32_t length = Len(text);
    Variant list;
    std::int32_t start = 1;
    // A separator at the very end adds no empty part: for "a," the next start is 3, past the
    // length of 2. Two separators in a row do give a part between them.
    while (start <= length) {
      std::int32_t end = InStr(start, text, separator);
      // One past the end stands for the missing separator: the last part then reaches the final
      // character, and the next start ends the loop.
      if (end == 0) end = length + 1;
      bool isEnclosed = false;
      std::int32_t open = 0;
      std::int32_t close = 0;
      if (enclosed) {
        open = InStr(start, text, openString);
        // An open string behind the next separator belongs to a later part, so this one is treated
        // as plain. An enclosure that is not closed is also split like plain text.
        if (open > 0 && open < end) {
          close = GetEncloseCharPair(text, openString, closeString, open);
          if (close > 0) {
            isEnclosed = true;
            if (end < close) {
              // The separator found lies inside the enclosure: the part runs on to the first
              // separator behind it; without one it ends at the close string, and the next part
              // begins a separator's length behind that.
              end = InStr(close + 1, text, separator);
              if (end == 0) end = close + 1;
            }
          }
        } else if (open == 0 && restAsOnePart) {
          // With "x",a,b no open string follows the first part, so a,b stays together as the
          // second and last one.
          end = length + 1;
        }
      }
      const std::string raw = Trim(Mid(text, start, end - start));
      Variant value;
      if (!enclosed) {
        value = Variant(raw);
      } else if (isEnclosed) {
        // Enclosed text is neither trimmed nor converted, so a "5" in quotes stays text while a
        // bare 5 is typed by numericType.
        value = Variant(Mid(text, open + 1, close - open - 1));
      } else if (IsDollarExpression(raw)) {
        value = Variant(raw);
      } else if (App_IsNumeric(Variant(raw))) {
        value = ConvertNumericPart(raw, numericType);
      } else {
        value = ConvertOtherPart(raw, otherType);
      }
      AddItemToArray(list, value);
      start = end + Len(separator);
    }
    return list;
  } catch (...) {
    ReportHelperError("GetEnumFromString");
    // Parts already gathered are dropped. Null lets the caller tell an error from an empty text,
    // which gives Empty.
    return Variant::Null();
  }
}

bool IsDollarExpression(const std::string& text) {
  // The text is not trimmed here, so a blank at either end makes the answer false.
  return Left(text, 1) == "$" && Mid(text, 2, 1) == "(" && Right(text, 1) == ")";
}

std::string ArgsEnumToString(const Variant& value, bool encloseSingle, bool encloseElements,
                             bool onlyWhenBlank, const std::string& openString,
                             const std::string& closeString, const std::string& separator) {
  // A missing argument gives an empty text before EncloseString could turn it into an enclosed
  // empty one.
  if (value.IsMissing()) return {};
  if (!value.IsArray()) {
    const std::string single = platform::automation::CStr(value);
    return encloseSingle ? EncloseString(single, openString, closeString, onlyWhenBlank) : single;
  }
  if (IsEmptyOrUnDim(value)) return {};
  const SafeArray& list = value.AsArray();
  std::string result;
  for (std::int32_t i = list.LBound(1); i <= list.UBound(1); ++i) {
    const Variant& element = list.At(i);
    if (element.IsArray()) {
      AppLogChannel().logMsg(LogModeWriteFile,
                             "Element No. " + std::to_string(i) +
                                 ": A FuncArgs array element cannot be an array itself!",
                             detail::kHelperModule, "ArgsEnumToString");
      continue;
    }
    std::string part = platform::automation::CStr(element);
    if (encloseElements) part = EncloseString(part, openString, closeString, onlyWhenBlank);
    // Tested after the enclosing: with encloseElements an empty element has become "" and stays in
    // the list, without it the element is dropped and later ones move up.
    if (part.empty()) continue;
    result += result.empty() ? part : separator + part;
  }
  return result;
}

std::string CommaToPeriod(const std::string& text, bool force, const std::string& message,
                          const std::string& title) {
  // The title also names the caller in error reports: "Import" gives "(Import->)CommaToPeriod".
  const std::string procName = "(" + title + "->)CommaToPeriod";
  std::string result;
  bool periodLocale = false;
  try {
    if (!force) {
      // Zero in this format has no decimals but keeps the decimal sign, so it shows the locale's
      // sign: "0." with a period, "0," with a comma.
      periodLocale = platform::automation::Format(Variant(0), "###0.###") == "0.";
    }
  } catch (...) {
    ReportHelperError(procName);
  }
  if (!force && !periodLocale) return result;
  try {
    std::int32_t periods = 0;
    std::int32_t commas = 0;
    for (const char c : text) {
      if (c == '.') ++periods;
      if (c == ',') ++commas;
    }
    // With two or more signs, as in "1,234.5", it is not clear which one is the decimal sign, so
    // nothing is converted.
    if (periods + commas > 1) {
      if (!message.empty()) {
        detail::HelperMsgToUser(message, "CommaToPeriod", vbExclamation, Variant(title));
      }
    } else if (commas == 1) {
      result = platform::automation::Replace(text, ",", ".");
    } else if (periods == 1) {
      result = text;
    }
  } catch (...) {
    ReportHelperError(procName);
  }
  return result;
}

Guid GUIDFromString(const std::string& text, bool& success) {
  success = false;
  try {
    const std::string t = Trim(text);
    // 32 hexadecimal digits, 4 dashes and 2 braces make 38 characters.
    if (Len(t) != 38 || Left(t, 1) != "{" || Right(t, 1) != "}") return {};
    for (const std::int32_t dash : {10, 15, 20, 25}) {
      if (Mid(t, dash, 1) != "-") return {};
    }
    // Each piece is read as a hexadecimal literal after the numeric test.
    auto hex = [&t](std::int32_t start, std::int32_t length, Variant& piece) {
      piece = Variant("&H" + Mid(t, start, length));
      // Testing first lets a piece with wrong digits end the call quietly, instead of raising an
      // error that would be reported.
      return App_IsNumeric(piece);
    };
    Guid guid;
    Variant piece;
    if (!hex(2, 8, piece)) return {};
    // CLng gives a signed number. The cast to unsigned keeps its bits, so -1 becomes FFFFFFFF; the
    // two 16-bit pieces below work the same way.
    guid.data1 = static_cast<std::uint32_t>(platform::automation::CLng(piece));
    if (!hex(11, 4, piece)) return {};
    guid.data2 = static_cast<std::uint16_t>(platform::automation::CInt(piece));
    if (!hex(16, 4, piece)) return {};
    guid.data3 = static_cast<std::uint16_t>(platform::automation::CInt(piece));
    // The step from 23 to 26 skips the dash at 25. The last pair takes 36 and 37, just before the
    // brace.
    const std::int32_t bytePositions[8] = {21, 23, 26, 28, 30, 32, 34, 36};
    for (int i = 0; i < 8; ++i) {
      if (!hex(bytePositions[i], 2, piece)) return {};
      guid.data4[i] = platform::automation::CByte(piece);
    }
    // Set only after the last piece is read, so each early return leaves it false and no partly
    // filled GUID gets out.
    success = true;
    return guid;
  } catch (...) {
    ReportHelperError("GUIDFromString");
    success = false;
    return {};
  }
}

}  // namespace nrvsw
