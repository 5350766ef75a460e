#pragma once
// Norvane's expression texts, parsed into a tree before anything is evaluated, so that a text
// Norvane cannot read is refused whole. The forms:
//   $NAME  $(NAME)  $(NAME:|+)  $(NAME:-default)     a variable; ":|+" ends a non-empty value with
//                                                    one backslash, ":-" gives the default (itself
//                                                    an expression text) for an empty value
//   #NAME  #(NAME)  #(NAME:t)  #(NAME:r)             a field of the record in context (":t" and
//                                                    ":r" ask for its text, which it is already)
//   #TxNAMEINDEX (main version 5), #(Tx:#TxNAMEINDEX) (main version 4)   a text of a text file
//   #(DTYID:TYPE:KEY)  #(DTY:KEY)  #(INI:SECTION:KEY) configuration values: of a document type, of
//                                                    the record's document type, of an ini section
//   #(where [db=FOLDER] "CONDITION" EXPR)            EXPR for the first record the condition
//   selects
//   @(=calldbpproc("PROC", "ARGS", "$(RESULT)"))     a database procedure; its result lands in
//   RESULT
//   #(call PROC ARGS)                                a database procedure without result variable
//   #(NAME "ARG" ...)  #(=NAME(ARG, ...))  @(=NAME(ARG, ...))   an expression function; ":t" or
//                                                    ":r" may follow the closing parenthesis
//   @(#)(...)                                        the same as #(...)
// A procedure's arguments are themselves an expression text, evaluated in the record first.
//   R((GROUP)REST)                                   R applied to GROUP, followed by the text REST
// Everything else is literal text; double-quoted text, and text between two single quotes, is
// taken as it stands. An unbalanced
// parenthesis or quote, a request character without a name, or an unknown form is an error.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform::norvane::detail {

class ExpressionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class ExprKind {
  Literal,          // text
  Variable,         // name, modifier
  Field,            // name, modifier
  Text,             // name (the text file), index
  TypeValue,        // name (the document type), key
  RecordTypeValue,  // key
  IniValue,         // name (the section), key
  Where,            // name (the folder), condition, children[0] the expression
  Procedure,        // name, children[0] the arguments, result (the variable; may be empty)
  Function,         // name, children the argument texts (literals)
  Concat,           // children
};

enum class Modifier { None, TrailingBackslash, Default };  // Default: children[0]

struct Expr {
  ExprKind kind = ExprKind::Literal;
  std::string text;  // literal text, or a name
  std::string key;   // configuration key; condition of a where
  std::string result;
  std::int32_t index = 0;
  Modifier modifier = Modifier::None;
  std::vector<Expr> children;
};

// Parses a whole expression text as Norvane of `mainVersion` reads it; ExpressionError when it
// cannot.
Expr ParseExpression(std::string_view text, int mainVersion);

// A Norvane name: letters, digits and "_".
bool IsNameChar(char c);
bool IsName(std::string_view text);

}  // namespace platform::norvane::detail
