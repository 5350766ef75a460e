#include "foundation/mdlAppMainFuncs_isnumeric.h"

#include <string>

#include "foundation/ProcScope.h"
#include "foundation/mdlAppLogHandler.h"
#include "platform/automation/Convert.h"

namespace nrvsw {

using platform::automation::Variant;

namespace {
constexpr char kModule[] = "mdlAppMainFuncs";

std::string ExpressionText(const Variant& value) {
  if (value.IsString()) return "\"" + value.AsString() + "\"";
  if (value.IsEmpty()) return "[Empty]";
  if (value.IsNull()) return "[Null]";
  if (value.IsArray()) return "[Array]";
  return platform::automation::CStr(value);
}
}  // namespace

bool App_IsNumeric(const Variant& Expression) {
  // The lines show the expression in a form of their own, so the scope writes neither.
  ProcScope scope(kModule, "App_IsNumeric", {}, ScopeLines::None);
  const LogChannel& log = AppLogChannel();
  bool result = false;
  std::string expression;
  try {
    expression = ExpressionText(Expression);
    log.logMsg(NrvLogProcEntry, "", kModule, "App_IsNumeric");
    result = platform::automation::IsNumeric(Expression);
    // Made only for a log that takes it: the test runs on every value of a definition file.
    if (log.Admits(NrvLogProcExit)) {
      log.logMsg(NrvLogProcExit,
                 "Expression=" + expression +
                     "\r\nIsNumeric=" + platform::automation::CStr(Variant(result)) +
                     "\r\nExprVarType=" + std::to_string(Expression.VarTypeNumber()) +
                     "\r\nExprTypeName=" + platform::automation::TypeName(Expression),
                 kModule, "App_IsNumeric");
    }
  } catch (...) {
    scope.ReportError(ReportLists::Without);
    result = false;
  }
  return result;
}

}  // namespace nrvsw
