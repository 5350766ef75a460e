/*
 * Registers four expression functions that answer from the field definitions of the record in
 * context. Each handler gets its arguments and the record key from the interpreter and asks
 * Records() afresh, so nothing is kept between calls. The handlers hold a reference to the
 * interpreter, which must therefore outlive them.
 */
#include "platform/norvane/NorvaneFieldFunctions.h"

#include "platform/norvane/NorvaneInterpreter.h"
#include "platform/norvane/NorvaneRecords.h"

namespace platform::norvane {

namespace {

// A wrong argument count raises, while a missing database or an empty record key gives nullopt,
// just as an unknown field does; fieldexist then answers "False" and the other two an empty text.
std::optional<FieldDef> FieldInContext(NorvaneInterpreter& norvane, const char* function,
                                       const std::vector<std::string>& args,
                                       const std::string& recordKey) {
  if (args.size() != 1) {
    automation::Raise(
        kNorvaneSyntaxError, "Norvane",
        std::string("Norvane cannot read the text: ") + function + " takes one field");
  }
  if (!norvane.Records() || recordKey.empty()) return std::nullopt;
  return norvane.Records()->FieldDefinition(recordKey, args.front());
}

}  // namespace

void DefineFieldFunctions(NorvaneInterpreter& norvane) {
  norvane.DefineExpressionFunction(
      "field", [&norvane](const std::vector<std::string>& args, const std::string& key) {
        // Digits only, and at most nine of them, so stoul below can neither throw nor overflow:
        // 999999999 fits a 32-bit unsigned long.
        if (args.size() != 1 || args.front().empty() || args.front().size() > 9 ||
            args.front().find_first_not_of("0123456789") != std::string::npos) {
          automation::Raise(kNorvaneSyntaxError, "Norvane",
                            "Norvane cannot read the text: field takes a field number");
        }
        if (!norvane.Records() || key.empty()) return std::string();
        const std::vector<std::string> names = norvane.Records()->FieldNames(key);
        const std::size_t n = std::stoul(args.front());
        // With three names, "2" gives the last one and "3" an empty text, so a caller can count up
        // until nothing comes back.
        return n < names.size() ? names[n] : std::string();
      });
  norvane.DefineExpressionFunction(
      "fieldexist", [&norvane](const std::vector<std::string>& args, const std::string& key) {
        return std::string(FieldInContext(norvane, "fieldexist", args, key) ? "True" : "False");
      });
  norvane.DefineExpressionFunction(
      "fieldtype", [&norvane](const std::vector<std::string>& args, const std::string& key) {
        const auto field = FieldInContext(norvane, "fieldtype", args, key);
        return field ? std::string(1, field->type) : std::string();
      });
  norvane.DefineExpressionFunction(
      "fieldlen", [&norvane](const std::vector<std::string>& args, const std::string& key) {
        const auto field = FieldInContext(norvane, "fieldlen", args, key);
        return field ? std::to_string(field->length) : std::string();
      });
}

}  // namespace platform::norvane
