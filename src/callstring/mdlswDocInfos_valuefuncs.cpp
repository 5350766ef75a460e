// The format functions of one value: parts of file names, text-table entries, conversions, case,
// length and arithmetic.
#include <array>
#include <cmath>
#include <string_view>

#include "app/clsApp.h"
#include "callstring/mdlswDocInfos_formatfuncs.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "foundation/mdlCommonHelperFuncs_files.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"
#include "platform/automation/Operators.h"
#include "platform/automation/Strings.h"

namespace nrvsw::detail {

namespace a = platform::automation;
using a::Variant;
using a::VarType;

namespace {

// Applies a format function that takes exactly one value, found by name in a constant table.
// ApplyValueFunction compares names without regard to case and calls the entry's function pointer,
// which leads to a conversion, a file name helper, a text-table lookup or one of the arithmetic
// functions. Errors are not caught here: a failed conversion or a domain error travels to the
// caller, while an unknown name is reported only by the return value false.
std::string TableText(const Variant& number) {
  if (!ThisApp) a::Raise(a::err::kObjectVariableNotSet);
  return ThisApp->Text(a::CLng(number));
}

// Exp, Log and Sqr as the runtime has them: a Double, error 5 outside the domain, 6 on overflow.
Variant Exponential(const Variant& v) {
  // The largest Double is about 1.8E308, so an argument of 709 still fits while 710 gives infinity
  // and raises the overflow error.
  const double result = std::exp(a::CDbl(v));
  if (std::isinf(result)) a::Raise(a::err::kOverflow);
  return Variant(result);
}
Variant Logarithm(const Variant& v) {
  const double x = a::CDbl(v);
  // Written as a negated comparison so that NaN is refused along with zero and negative numbers.
  if (!(x > 0)) a::Raise(a::err::kInvalidProcedureCall);
  return Variant(std::log(x));
}
Variant SquareRoot(const Variant& v) {
  const double x = a::CDbl(v);
  // Zero is allowed here, unlike in Logarithm.
  if (x < 0) a::Raise(a::err::kInvalidProcedureCall);
  return Variant(std::sqrt(x));
}

struct ValueFunction {
  std::string_view name;
  // A plain function pointer, so a lambda in the table cannot capture anything.
  Variant (*apply)(const Variant&);
};

// The size must equal the number of entries: a missing one would leave an element with an empty
// name and a null pointer, which an empty function name would match and call.
const std::array<ValueFunction, 23> kValueFunctions{{
    {"GetExtension", [](const Variant& v) { return Variant(GetFileExtension(a::CStr(v))); }},
    {"GetFilePath", [](const Variant& v) { return Variant(GetFilePath(a::CStr(v), true)); }},
    {"GetFileName", [](const Variant& v) { return Variant(GetFileName(a::CStr(v))); }},
    {"GetShortName", [](const Variant& v) { return Variant(GetFileBaseName(a::CStr(v))); }},
    {"Text", [](const Variant& v) { return Variant(TableText(v)); }},
    {"CBool", [](const Variant& v) { return a::ConvertTo(v, VarType::Boolean); }},
    {"CByte", [](const Variant& v) { return a::ConvertTo(v, VarType::Byte); }},
    {"CInt", [](const Variant& v) { return a::ConvertTo(v, VarType::Integer); }},
    {"CLng", [](const Variant& v) { return a::ConvertTo(v, VarType::Long); }},
    {"CDec", [](const Variant& v) { return a::ConvertTo(v, VarType::Decimal); }},
    {"CCur", [](const Variant& v) { return a::ConvertTo(v, VarType::Currency); }},
    {"CSng", [](const Variant& v) { return a::ConvertTo(v, VarType::Single); }},
    {"CDbl", [](const Variant& v) { return a::ConvertTo(v, VarType::Double); }},
    {"CDate", [](const Variant& v) { return a::ConvertTo(v, VarType::Date); }},
    {"CVar", [](const Variant& v) { return v; }},
    {"CStr", [](const Variant& v) { return a::ConvertTo(v, VarType::String); }},
    {"Len", [](const Variant& v) { return a::LenVar(v); }},
    {"LCase", [](const Variant& v) { return a::LCaseVar(v); }},
    {"UCase", [](const Variant& v) { return a::UCaseVar(v); }},
    {"Abs", [](const Variant& v) { return a::Abs(v); }},
    {"Exp", Exponential},
    {"Log", Logarithm},
    {"Sqr", SquareRoot},
}};

}  // namespace

bool ApplyValueFunction(const std::string& name, const Variant& argument, Variant& result) {
  const std::string upper = a::UCase(name);
  for (const ValueFunction& function : kValueFunctions) {
    if (a::UCase(function.name) == upper) {
      // The function finishes before the assignment, so an error raised in it leaves result as it
      // was; an unknown name does not touch result either.
      result = function.apply(argument);
      return true;
    }
  }
  return false;
}

}  // namespace nrvsw::detail
