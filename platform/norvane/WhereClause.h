#pragma once
// Norvane's where clauses, parsed whole into a tree before any SQL exists; the SQL is then made
// from the tree alone, so no text of the clause ever becomes SQL:
//   condition := term { OR term }          term := factor { AND factor }
//   factor    := NOT factor | "(" condition ")" | operand compare operand
//   compare   := = <> != < <= > >= | [NOT] LIKE
//   operand   := FIELD | 'text' | N'text' ('' is an apostrophe) | number | UPPER(operand)
// Keywords are read without regard to case. Anything else (other functions, IN, IS, ";",
// comments, nesting deeper than kMaxWhereDepth) is a WhereSyntaxError.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform::norvane {

class WhereSyntaxError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr int kMaxWhereDepth = 32;

struct WhereNode {
  enum class Kind { Or, And, Not, Compare, Like, NotLike, Field, Text, Number, Upper };
  Kind kind = Kind::Text;
  std::string op;     // the comparison of a Compare ("=", "<>", ...; "!=" reads as "<>")
  std::string value;  // the field name, the text, or the number as written
  std::vector<WhereNode> children;
};

// The tree of a where clause; WhereSyntaxError when Norvane cannot read it.
WhereNode ParseWhereClause(std::string_view clause);

// SQL made from a tree: a condition on the table records, keyed by ORXKEY. `column` maps a field
// name to the schema's own column name, or raises WhereSyntaxError for a field the folder lacks.
// Literals become "?" and land in `parameters` (texts as they stand; numbers as written, bound as
// numbers). UPPER and LIKE become the functions kUpperFunction and kLikeFunction(value, pattern).
struct WhereSql {
  std::string text;
  struct Parameter {
    bool isNumber = false;
    std::string value;
  };
  std::vector<Parameter> parameters;
  // Columns whose indexes the SQL can use: on kUpperFunction(column) (an upper-case comparison for
  // equality) and on kReversedUpperFunction(column) (a LIKE of an upper-case column whose pattern
  // ends in fixed text: the SQL first narrows to the values that end in it, then matches).
  std::vector<std::string> upperColumns;
  std::vector<std::string> suffixColumns;
  // Columns compared for equality with a literal, whose plain index the SQL can use.
  std::vector<std::string> equalColumns;
};
inline constexpr const char* kUpperFunction = "nrv_upper";
inline constexpr const char* kLikeFunction = "nrv_like";
// The characters of kUpperFunction's result in reverse order.
inline constexpr const char* kReversedUpperFunction = "nrv_reversed_upper";
std::string ReversedCharacters(std::string_view utf8);
WhereSql WhereToSql(const WhereNode& tree,
                    const std::function<std::string(const std::string&)>& column);

// Norvane's LIKE: "%" any run of characters, "_" one character, letter case counts, no escape.
bool NorvaneLike(std::string_view value, std::string_view pattern);

}  // namespace platform::norvane
