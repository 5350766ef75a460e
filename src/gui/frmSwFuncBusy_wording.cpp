/*
 * Turns a function number or name into a key and compares such keys with the entries of the
 * window's tables. FuncKey prepares the key, TableKey::Matches compares it with one entry, and
 * KeyIs tries a list until one fits. The texts come from the session's application object, so that
 * has to exist before a wording with text numbers is read.
 */
#include "gui/frmSwFuncBusy_wording.h"

#include "gui/frmSwFuncBusy_tables.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Strings.h"
#include "session/SessionApp.h"

namespace nrvsw {

using platform::automation::Variant;

Variant FuncKey(std::int32_t FuncNumber, const std::string& FuncName) {
  // The name wins when both are given; the number counts only when the name is empty.
  if (FuncName.empty()) return Variant(FuncNumber);
  return Variant(platform::automation::UCase(FuncName));
}

namespace detail {

bool TableKey::Matches(const Variant& Func) const {
  // name_ decides the kind of entry, so the string "5" does not match the number 5.
  if (name_) return Func.IsString() && Func.AsString() == name_;
  // Compared as doubles, so a key of 5.5 is not rounded to a match with 5 or 6.
  return Func.IsNumericKind() && platform::automation::CDbl(Func) == number_;
}

bool KeyIs(const Variant& Func, const std::vector<TableKey>& keys) {
  for (const TableKey& key : keys) {
    if (key.Matches(Func)) return true;
  }
  return false;
}

std::string AppText(std::int32_t id) { return SessionApp().Text(id); }

std::string Wording::Read() const {
  // A fixed text takes precedence, and textIds is then ignored.
  if (fixed) return fixed;
  std::string text;
  for (std::size_t i = 0; i < textIds.size(); ++i) {
    if (i > 0) text += ' ';
    text += AppText(textIds[i]);
  }
  return text;
}

std::string ColonForm(const std::string& qualifier) { return ": " + qualifier; }
std::string BracketForm(const std::string& qualifier) { return " [" + qualifier + "]"; }
std::string DashForm(const std::string& qualifier) { return " - " + qualifier; }

}  // namespace detail
}  // namespace nrvsw
