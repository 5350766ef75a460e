#pragma once
// What the progress window's tables are made of: keys that are a GUI function number or a name,
// and wordings read from the application's texts each time a lookup runs.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/automation/Variant.h"

namespace nrvsw::detail {

// One key of a table: a GUI function number or an upper-case function name. A number never
// equals a name.
class TableKey {
 public:
  // Implicit, so that a table lists numbers and names side by side.
  TableKey(std::int32_t number) : number_(number) {}
  TableKey(const char* name) : name_(name) {}
  bool Matches(const platform::automation::Variant& Func) const;

 private:
  std::int32_t number_ = 0;
  const char* name_ = nullptr;
};

// True when the key is among the keys; names are compared exactly.
bool KeyIs(const platform::automation::Variant& Func, const std::vector<TableKey>& keys);

// The first row of a table (rows with their `keys`) that lists the key; null when none does.
template <typename Row>
const Row* FindRow(const platform::automation::Variant& Func, const std::vector<Row>& rows) {
  for (const Row& row : rows) {
    if (KeyIs(Func, row.keys)) return &row;
  }
  return nullptr;
}

// Application text n (clsApp.Text); raises 91 while the library has no application object.
std::string AppText(std::int32_t id);

// A wording of the tables: a fixed text, or application texts joined by one blank ("7 + 208");
// a wording with neither is empty.
struct Wording {
  std::vector<std::int32_t> textIds;
  const char* fixed = nullptr;
  std::string Read() const;
};

// The three ways a qualifier is appended to a title.
std::string ColonForm(const std::string& qualifier);    // ": X"
std::string BracketForm(const std::string& qualifier);  // " [X]"
std::string DashForm(const std::string& qualifier);     // " - X"

}  // namespace nrvsw::detail
