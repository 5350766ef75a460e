// The format functions that take the whole argument list, chosen by the number of arguments.
#include <array>
#include <string_view>
#include <vector>

#include "callstring/mdlswDocInfos_formatfuncs.h"
#include "foundation/mdlCommonHelperFuncs_arrays.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"
#include "platform/automation/Format.h"
#include "platform/automation/Operators.h"
#include "platform/automation/Strings.h"

namespace nrvsw::detail {

namespace a = platform::automation;
using a::Variant;

namespace {

using Arguments = std::vector<Variant>;

// An argument read as a number: rounded half to even to a 32-bit integer.
std::int32_t Number(const Arguments& args, std::size_t i, std::int32_t absent) {
  // The index is zero-based, and a position past the end of the list yields the default instead of
  // an error.
  return i < args.size() ? a::CLng(args[i]) : absent;
}
// Has no bounds check: callers may use it only for positions below the function's fewest count or
// after testing the size themselves.
std::string Text(const Arguments& args, std::size_t i) { return a::CStr(args[i]); }

// Any number but 0 and 1 raises, which makes the whole link fail, so ApplyFormatTail keeps the
// value from before the link.
a::CompareMode CompareModeOf(std::int32_t compare) {
  if (compare == 0) return a::CompareMode::Binary;
  if (compare == 1) return a::CompareMode::Text;
  a::Raise(a::err::kInvalidProcedureCall);
}

// The folder and field that a unique value is checked in when the link names none.
std::pair<std::string, std::string> UniqueValueDefaults(const FormatTarget& target) {
  // Option 1 chooses the folder by object type: type 2 with target "X" gives Folder_StandardPart
  // and field "X", while a type outside 0 to 3 keeps the field but leaves the folder empty. Option
  // 2 ignores the object type, and other options leave both empty.
  if (target.option == 1) {
    if (target.objectType == 0 || target.objectType == 1)
      return {"Folder_EngineeringDocument", target.targetName};
    if (target.objectType == 2 || target.objectType == 3)
      return {"Folder_StandardPart", target.targetName};
    return {"", target.targetName};
  }
  if (target.option == 2) return {"Folder_Part", target.targetName};
  return {"", ""};
}

// The three number formats share one signature, so they differ only in the function passed in.
// Only args[0] must exist; a missing digit count becomes -1 and the remaining settings
// vbUseDefault.
Variant FormatNumbers(std::string (*format)(const Variant&, int, int, int, int),
                      const Arguments& args) {
  return Variant(format(args[0], Number(args, 1, -1), Number(args, 2, a::vbUseDefault),
                        Number(args, 3, a::vbUseDefault), Number(args, 4, a::vbUseDefault)));
}

using Apply = Variant (*)(const Arguments&, const FormatTarget&);

// One row of the dispatch table. ApplyListFunction checks the argument count before calling apply,
// so the functions can index their first arguments without testing.
struct ListFunction {
  std::string_view name;
  // Both bounds are inclusive; a list outside them leaves the value unchanged without raising an
  // error.
  std::size_t fewest;
  std::size_t most;
  bool takesValueWithoutList;  // without an argument list, the value is the one argument
  Apply apply;
};

// The array size must match the rows: a surplus row does not compile, while a missing one leaves
// an entry with an empty name and a null function pointer. A function that reads more required
// arguments needs its fewest count raised with it.
const std::array<ListFunction, 20> kListFunctions{{
    {"Format", 1, 4, true,
     [](const Arguments& args, const FormatTarget&) {
       return Variant(a::Format(args[0], args.size() > 1 ? Text(args, 1) : std::string(),
                                Number(args, 2, 1), Number(args, 3, 1)));
     }},
    {"FormatNumber", 1, 5, true,
     [](const Arguments& args, const FormatTarget&) {
       return FormatNumbers(a::FormatNumber, args);
     }},
    {"FormatPercent", 1, 5, true,
     [](const Arguments& args, const FormatTarget&) {
       return FormatNumbers(a::FormatPercent, args);
     }},
    {"FormatCurrency", 1, 5, true,
     [](const Arguments& args, const FormatTarget&) {
       return FormatNumbers(a::FormatCurrency, args);
     }},
    {"FormatDateTime", 1, 2, true,
     [](const Arguments& args, const FormatTarget&) {
       return Variant(a::FormatDateTime(args[0], Number(args, 1, a::vbGeneralDate)));
     }},
    {"Replace", 3, 6, false,
     [](const Arguments& args, const FormatTarget&) {
       // Left out, the last three arguments mean start at character 1, replace without limit and
       // compare by binary value. Replace with "a-b-c", "-" and "+" thus gives "a+b+c".
       return Variant(a::Replace(Text(args, 0), Text(args, 1), Text(args, 2), Number(args, 3, 1),
                                 Number(args, 4, -1), CompareModeOf(Number(args, 5, 0))));
     }},
    {"Left", 2, 2, false,
     [](const Arguments& args, const FormatTarget&) {
       return a::LeftVar(args[0], Number(args, 1, 0));
     }},
    {"Right", 2, 2, false,
     [](const Arguments& args, const FormatTarget&) {
       return a::RightVar(args[0], Number(args, 1, 0));
     }},
    {"Mid", 2, 3, false,
     [](const Arguments& args, const FormatTarget&) {
       // The length is tested by argument count because no default number stands for the rest of
       // the text: "ABCDE" from 2 gives "BCDE", and with length 3 it gives "BCD".
       return args.size() > 2 ? a::MidVar(args[0], Number(args, 1, 1), Number(args, 2, 0))
                              : a::MidVar(args[0], Number(args, 1, 1));
     }},
    {"IIf", 3, 3, false,
     [](const Arguments& args, const FormatTarget&) {
       // Null is not true, as the runtime's IIf reads it.
       return !args[0].IsNull() && a::CBool(args[0]) ? args[1] : args[2];
     }},
    {"&", 2, 2, false,
     [](const Arguments& args, const FormatTarget&) { return a::Concat(args[0], args[1]); }},
    {"+", 2, 2, false,
     [](const Arguments& args, const FormatTarget&) { return a::Add(args[0], args[1]); }},
    {"-", 2, 2, false,
     [](const Arguments& args, const FormatTarget&) { return a::Subtract(args[0], args[1]); }},
    {"/", 2, 2, false,
     [](const Arguments& args, const FormatTarget&) { return a::Divide(args[0], args[1]); }},
    {"\\", 2, 2, false,
     [](const Arguments& args, const FormatTarget&) { return a::IntDivide(args[0], args[1]); }},
    {"Mod", 2, 2, false,
     [](const Arguments& args, const FormatTarget&) { return a::Mod(args[0], args[1]); }},
    {"*", 2, 2, false,
     [](const Arguments& args, const FormatTarget&) { return a::Multiply(args[0], args[1]); }},
    {"^", 2, 2, false,
     [](const Arguments& args, const FormatTarget&) { return a::Power(args[0], args[1]); }},
    {"GetUniqueValueByAddNumber", 1, 4, true,
     [](const Arguments& args, const FormatTarget& target) {
       // The target's defaults are replaced one at a time, so a list of three arguments names the
       // folder and still uses the field of the target. The start number is 0 when absent.
       auto [folder, field] = UniqueValueDefaults(target);
       if (args.size() > 2) folder = Text(args, 2);
       if (args.size() > 3) field = Text(args, 3);
       return Variant(UniqueValueReportedIn(target.reportModule, Text(args, 0), Number(args, 1, 0),
                                            folder, field));
     }},
    {"GetArrayItem", 2, 2, false,
     [](const Arguments& args, const FormatTarget&) {
       return GetArrayItem(args[0], Number(args, 1, 0));
     }},
}};

const ListFunction* FindListFunction(const std::string& upperName, const FormatDialect& dialect) {
  for (const ListFunction& function : kListFunctions) {
    // In a dialect without IIf the name counts as unknown here, and the caller goes on to try it
    // as a function of one value.
    if (function.name == "IIf" && !dialect.withIIf) continue;
    // The caller passes the name already in upper case, so only the table's side is converted.
    if (a::UCase(function.name) == upperName) return &function;
  }
  return nullptr;
}

// The elements 0 to UBound of an array list, in order.
Arguments ElementsOf(const a::SafeArray& list) {
  // Counts from 0 whatever the lower bound, which fits the argument count of UBound + 1 in
  // ApplyListFunction.
  Arguments args;
  for (std::int32_t i = 0; i <= list.UBound(1); ++i) args.push_back(list.At(i));
  return args;
}

}  // namespace

// The result true means that the name belongs to a list function, not that it was applied.
// ApplyFormatTail then does not try the name as a function of one value, even when the arguments
// did not fit.
bool ApplyListFunction(const std::string& name, const Variant& list, const FormatDialect& dialect,
                       const FormatTarget& target, Variant& result) {
  const ListFunction* function = FindListFunction(a::UCase(name), dialect);
  if (function == nullptr) return false;
  // A link without arguments arrives here with the value itself as the list. Format then takes it
  // as its one argument, while Left leaves the value alone. If that value is an array, this branch
  // is skipped and its elements count as the arguments.
  if (!list.IsArray()) {
    if (function->takesValueWithoutList) result = function->apply({list}, target);
    return true;
  }
  // An upper bound of 1 means two arguments: enough for Left, but too few for Replace, which needs
  // three and so changes nothing.
  const std::int32_t count = list.AsArray().UBound(1) + 1;
  if (count < static_cast<std::int32_t>(function->fewest) ||
      count > static_cast<std::int32_t>(function->most))
    return true;
  // The result is assigned only once the function has returned, so an error raised inside it
  // leaves the result untouched.
  result = function->apply(ElementsOf(list.AsArray()), target);
  return true;
}

}  // namespace nrvsw::detail
