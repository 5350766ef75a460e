/*
 * Reads a where clause into a tree, writes the tree as SQL, and decides LIKE matches. Tokenize
 * cuts up the whole clause, Parser builds the tree by recursive descent, and SqlWriter walks it,
 * adding each literal to the parameters in the order in which its "?" appears in the text. On the
 * way it notes the columns compared in ways an index can serve. NorvaneLike does the matching for
 * the SQL function that the written text calls. A malformed clause ends in a WhereSyntaxError.
 */
#include "platform/norvane/WhereClause.h"

#include <algorithm>
#include <cctype>
#include <deque>

#include "platform/automation/Unicode.h"
#include "platform/norvane/RecordFields.h"

namespace platform::norvane {

using automation::EqualsNoCase;

namespace {

// A Text token holds the content without its quotes and with doubled quotes made single. The End
// token closes the list, so the parser has something to look at after the last word.
struct Token {
  enum class Kind { Name, Text, Number, Symbol, End };
  Kind kind = Kind::End;
  std::string text;
};

[[noreturn]] void Fail(const std::string& what, std::string_view clause) {
  throw WhereSyntaxError(what + ": " + std::string(clause));
}

// The cast matters for bytes above 127: a negative char passed to isalpha is undefined behaviour.
bool IsNameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0 || c == '_'; }
bool IsNamePart(char c) { return IsNameStart(c) || std::isdigit(static_cast<unsigned char>(c)); }
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// A number begins here: an optional sign, then a digit or a point before a digit.
// A number as the field check reads it: "12." and ".5" get their missing zero.
std::string WithZeros(std::string number) {
  // Skips a sign so that the zero lands after it: "-.5" becomes "-0.5", and "12." becomes "12.0".
  const std::size_t digitsAt = !number.empty() && (number[0] == '-' || number[0] == '+') ? 1 : 0;
  if (number.compare(digitsAt, 1, ".") == 0) number.insert(digitsAt, "0");
  if (!number.empty() && number.back() == '.') number += '0';
  return number;
}

// True for "5", "+5", ".5" and "-.5". A lone "-" or "." starts no number, and Tokenize then
// refuses it as an unexpected character.
bool StartsNumber(std::string_view s) {
  if (!s.empty() && (s.front() == '-' || s.front() == '+')) s.remove_prefix(1);
  if (s.empty()) return false;
  return IsDigit(s.front()) || (s.front() == '.' && s.size() > 1 && IsDigit(s[1]));
}

std::vector<Token> Tokenize(std::string_view s) {
  std::vector<Token> tokens;
  std::size_t i = 0;
  while (i < s.size()) {
    const char c = s[i];
    if (c == ' ' || c == '\t') {
      ++i;
    } else if (c == '\'' || ((c == 'N' || c == 'n') && i + 1 < s.size() && s[i + 1] == '\'')) {
      // Skips the quote, or the N and the quote. This branch has to come before the one for names,
      // which would otherwise take the N of N'abc' as a name.
      i += c == '\'' ? 1 : 2;
      std::string text;
      while (true) {
        if (i >= s.size()) Fail("unclosed text", s);
        // A doubled quote stands for one quote inside the text: 'a''b' gives a'b. A single one
        // ends the text.
        if (s[i] == '\'') {
          if (i + 1 < s.size() && s[i + 1] == '\'') {
            text += '\'';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        text += s[i++];
      }
      tokens.push_back({Token::Kind::Text, std::move(text)});
    } else if (IsNameStart(c)) {
      std::size_t start = i;
      while (i < s.size() && IsNamePart(s[i])) ++i;
      tokens.push_back({Token::Kind::Name, std::string(s.substr(start, i - start))});
    } else if (StartsNumber(s.substr(i))) {
      // [sign] digits [. [digits]] or [sign] . digits
      std::size_t start = i;
      if (s[i] == '-' || s[i] == '+') ++i;
      while (i < s.size() && IsDigit(s[i])) ++i;
      if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && IsDigit(s[i])) ++i;
      }
      std::string number(s.substr(start, i - start));
      // A letter, digit or underscore right after the number is an error, so "12abc" is not split
      // into a number and a name.
      if ((i < s.size() && IsNamePart(s[i])) || !FitsFieldType('N', WithZeros(number))) {
        Fail("bad number", s);
      }
      // The number goes on as written; the added zeros served only the check.
      tokens.push_back({Token::Kind::Number, std::move(number)});
    } else {
      static constexpr std::string_view kTwo[] = {"<>", "!=", "<=", ">="};
      std::string symbol;
      // Two-character symbols are tried first, or "<=" would be read as "<" followed by "=".
      for (std::string_view two : kTwo) {
        if (s.substr(i, 2) == two) symbol = std::string(two);
      }
      if (symbol.empty() && std::string_view("=<>()").find(c) != std::string_view::npos) {
        symbol = std::string(1, c);
      }
      if (symbol.empty()) Fail(std::string("unexpected \"") + c + "\"", s);
      i += symbol.size();
      tokens.push_back({Token::Kind::Symbol, std::move(symbol)});
    }
  }
  tokens.push_back({Token::Kind::End, {}});
  return tokens;
}

// Words that cannot be field names. Some, such as IN and BETWEEN, have no rule in the parser;
// listing them gives an error where an operand is expected instead of a column of that name.
bool IsKeyword(const std::string& name) {
  for (const char* k :
       {"AND", "OR", "NOT", "LIKE", "UPPER", "IN", "IS", "NULL", "BETWEEN", "SELECT", "EXISTS"}) {
    if (EqualsNoCase(name, k)) return true;
  }
  return false;
}

class Parser {
 public:
  explicit Parser(std::string_view clause) : clause_(clause), tokens_(Tokenize(clause)) {}

  WhereNode Whole() {
    WhereNode tree = Condition(0);
    // Anything left after a complete condition is an error, as the B in "A = 1 B".
    if (Peek().kind != Token::Kind::End) Fail("unexpected \"" + Peek().text + "\"", clause_);
    return tree;
  }

 private:
  // pos_ cannot run past the list: the steps that advance it take a name, text, number or symbol,
  // never the End token.
  const Token& Peek() const { return tokens_[pos_]; }
  bool TakeName(const char* keyword) {
    if (Peek().kind == Token::Kind::Name && EqualsNoCase(Peek().text, keyword)) {
      ++pos_;
      return true;
    }
    return false;
  }
  bool TakeSymbol(const char* symbol) {
    if (Peek().kind == Token::Kind::Symbol && Peek().text == symbol) {
      ++pos_;
      return true;
    }
    return false;
  }
  // Bounds the recursion. Each parenthesis, NOT and UPPER goes one level deeper, while a long row
  // of ANDs or ORs stays on its level.
  void Deeper(int depth) const {
    if (depth > kMaxWhereDepth) Fail("nested too deeply", clause_);
  }

  // Serves both levels: the items of an OR chain are AND chains, the items of an AND chain are
  // factors. AND thus binds tighter, and "a=1 OR b=2 AND c=3" becomes Or(a=1, And(b=2, c=3)). A
  // single item is returned as it is, so an And or Or node has at least two children.
  WhereNode Chain(WhereNode::Kind kind, const char* keyword, int depth, bool isOr) {
    WhereNode first = isOr ? Chain(WhereNode::Kind::And, "AND", depth, false) : Factor(depth);
    if (!(Peek().kind == Token::Kind::Name && EqualsNoCase(Peek().text, keyword))) return first;
    WhereNode node{kind, {}, {}, {}};
    node.children.push_back(std::move(first));
    while (TakeName(keyword)) {
      node.children.push_back(isOr ? Chain(WhereNode::Kind::And, "AND", depth, false)
                                   : Factor(depth));
    }
    return node;
  }

  WhereNode Condition(int depth) {
    Deeper(depth);
    return Chain(WhereNode::Kind::Or, "OR", depth, true);
  }

  WhereNode Factor(int depth) {
    Deeper(depth);
    // NOT covers just the next factor: "NOT a=1 AND b=2" means (NOT a=1) AND b=2.
    if (TakeName("NOT")) {
      WhereNode node{WhereNode::Kind::Not, {}, {}, {}};
      node.children.push_back(Factor(depth + 1));
      return node;
    }
    // Parentheses group whole conditions, not operands, so "(a) = 1" fails for want of a
    // comparison inside them.
    if (TakeSymbol("(")) {
      WhereNode inner = Condition(depth + 1);
      if (!TakeSymbol(")")) Fail("missing \")\"", clause_);
      return inner;
    }
    WhereNode left = Operand(depth);
    WhereNode node;
    // A NOT after the left operand can only belong to LIKE; a leading one was taken above.
    if (TakeName("NOT")) {
      if (!TakeName("LIKE")) Fail("NOT must be followed by LIKE here", clause_);
      node.kind = WhereNode::Kind::NotLike;
    } else if (TakeName("LIKE")) {
      node.kind = WhereNode::Kind::Like;
    } else if (Peek().kind == Token::Kind::Symbol && Peek().text != "(" && Peek().text != ")") {
      node.kind = WhereNode::Kind::Compare;
      // Both spellings of "not equal" become one, so the writer can copy the operator straight
      // into the SQL.
      node.op = Peek().text == "!=" ? "<>" : Peek().text;
      ++pos_;
    } else {
      Fail("a comparison is missing", clause_);
    }
    // The left operand is child 0 and the right one child 1; SqlWriter relies on this order.
    node.children.push_back(std::move(left));
    node.children.push_back(Operand(depth));
    return node;
  }

  WhereNode Operand(int depth) {
    Deeper(depth);
    const Token token = Peek();
    switch (token.kind) {
      case Token::Kind::Text: ++pos_; return {WhereNode::Kind::Text, {}, token.text, {}};
      case Token::Kind::Number: ++pos_; return {WhereNode::Kind::Number, {}, token.text, {}};
      case Token::Kind::Name: {
        ++pos_;
        if (EqualsNoCase(token.text, "UPPER")) {
          if (!TakeSymbol("(")) Fail("UPPER needs \"(\"", clause_);
          WhereNode node{WhereNode::Kind::Upper, {}, {}, {}};
          node.children.push_back(Operand(depth + 1));
          if (!TakeSymbol(")")) Fail("missing \")\"", clause_);
          return node;
        }
        // Tested after UPPER, which is itself in the keyword list but is allowed here as a
        // function.
        if (IsKeyword(token.text)) Fail("unexpected \"" + token.text + "\"", clause_);
        if (Peek().kind == Token::Kind::Symbol && Peek().text == "(") {
          Fail("unknown function " + token.text, clause_);
        }
        return {WhereNode::Kind::Field, {}, token.text, {}};
      }
      default: Fail("an operand is missing", clause_);
    }
  }

  std::string_view clause_;
  std::vector<Token> tokens_;
  std::size_t pos_ = 0;
};

// Holds references to the column function and to the result, so both must outlive it. Write
// returns the SQL text, while parameters and column notes go straight into the result.
class SqlWriter {
 public:
  SqlWriter(const std::function<std::string(const std::string&)>& column, WhereSql& out)
      : column_(column), out_(out) {}

  std::string Write(const WhereNode& n) {
    switch (n.kind) {
      case WhereNode::Kind::Or:
      case WhereNode::Kind::And: return Chain(n, 0, n.children.size());
      case WhereNode::Kind::Not: return "(NOT " + Write(n.children[0]) + ")";
      case WhereNode::Kind::Compare: {
        if (n.op == "=") {
          // Noted for both orders, so 'X' = UPPER(A) counts just like UPPER(A) = 'X'.
          NoteUpperColumn(n.children[0], n.children[1]);
          NoteUpperColumn(n.children[1], n.children[0]);
          NoteEqualColumn(n.children[0], n.children[1]);
          NoteEqualColumn(n.children[1], n.children[0]);
        }
        // C++ does not fix the order in which the operands of + are evaluated. Written in one
        // expression, the right literal could be added first and be bound to the left "?".
        const std::string left = Write(n.children[0]);  // first: its literals are bound first
        return "(" + left + " " + n.op + " " + Write(n.children[1]) + ")";
      }
      case WhereNode::Kind::Like:
      case WhereNode::Kind::NotLike: {
        // NOT LIKE stays out of this: its matches are the values that need not end in the tail, so
        // a range over the tail cannot find them.
        if (n.kind == WhereNode::Kind::Like) {
          if (const std::string* column = UpperField(n.children[0])) {
            if (std::string tail = FixedTail(n.children[1]); !tail.empty())
              return SuffixLike(n, *column, tail);
          }
        }
        return LikeCall(n);
      }
      case WhereNode::Kind::Upper:
        return std::string(kUpperFunction) + "(" + Write(n.children[0]) + ")";
      case WhereNode::Kind::Field: return "\"" + column_(n.value) + "\"";
      case WhereNode::Kind::Text:
      case WhereNode::Kind::Number:
        // Literals never enter the SQL text; the flag tells a number from a text for the binding.
        out_.parameters.push_back({n.kind == WhereNode::Kind::Number, n.value});
        return "?";
    }
    return {};
  }

 private:
  std::string LikeCall(const WhereNode& n) {
    const std::string value = Write(n.children[0]);  // first, as above
    return std::string(n.kind == WhereNode::Kind::NotLike ? "(NOT " : "(") + kLikeFunction + "(" +
           value + ", " + Write(n.children[1]) + "))";
  }

  // The column of UPPER(field); null for another operand.
  const std::string* UpperField(const WhereNode& n) {
    if (n.kind != WhereNode::Kind::Upper || n.children[0].kind != WhereNode::Kind::Field)
      return nullptr;
    // A deque keeps its elements in place when it grows at the end, so pointers returned earlier
    // stay valid.
    columns_.push_back(column_(n.children[0].value));
    return &columns_.back();
  }

  void NoteUpperColumn(const WhereNode& upper, const WhereNode& literal) {
    if (literal.kind != WhereNode::Kind::Text) return;
    if (const std::string* column = UpperField(upper)) out_.upperColumns.push_back(*column);
  }

  void NoteEqualColumn(const WhereNode& field, const WhereNode& literal) {
    if (field.kind != WhereNode::Kind::Field) return;
    if (literal.kind != WhereNode::Kind::Text && literal.kind != WhereNode::Kind::Number) return;
    out_.equalColumns.push_back(column_(field.value));
  }

  // The text a pattern ends in after its last wildcard; empty for a pattern that ends in one.
  static std::string FixedTail(const WhereNode& pattern) {
    if (pattern.kind != WhereNode::Kind::Text) return {};
    // "%ABC" and "A_ABC" give "ABC", "ABC%" gives nothing, and "ABC" without a wildcard gives the
    // whole pattern.
    const std::size_t wildcard = pattern.value.find_last_of("%_");
    return wildcard == std::string::npos ? pattern.value : pattern.value.substr(wildcard + 1);
  }

  // Every match ends in the fixed tail: its reverse starts the reversed value, a range the index
  // on the reversed column answers. The LIKE itself still decides.
  std::string SuffixLike(const WhereNode& n, const std::string& column, const std::string& tail) {
    out_.suffixColumns.push_back(column);
    const std::string reversed = std::string(kReversedUpperFunction) + "(\"" + column + "\")";
    const std::string first = ReversedCharacters(tail);
    std::vector<std::pair<std::string, std::string>> ranges;
    const std::string& pattern = n.children[1].value;
    const std::size_t wildcard =
        pattern.size() - tail.size() - 1;  // npos for a pattern without one
    if (wildcard != std::string::npos && pattern[wildcard] == '_') {
      // A "_" before the tail mostly stands for itself (the separator of a name and its date), and
      // the range of the tail alone holds every value with that separator: split it at that
      // character into below "_", "_" itself narrowed by the fixed text before it, and above "_".
      // Together the three are the whole range.
      const std::size_t before =
          wildcard == 0 ? std::string::npos : pattern.find_last_of("%_", wildcard - 1);
      // For "%DOC_01" the tail is "01", wildcard is 4, before is 0 and from is 1. The fixed text
      // "DOC" reversed after "10_" makes the middle "10_COD".
      const std::size_t from = before == std::string::npos ? 0 : before + 1;
      const std::string middle =
          first + "_" + ReversedCharacters(pattern.substr(from, wildcard - from));
      // The backquote is the character right after "_", so the third range begins where values
      // with "_" at that place end. For "%DOC_01" the ranges start at "10", "10_COD" and "10`".
      ranges = {{first, first + "_"}, {middle, middle + "\xFF"}, {first + "`", first + "\xFF"}};
    } else {
      ranges = {{first, first + "\xFF"}};  // "\xFF" is above every text that starts with it
    }
    // Each range a search of its own: SQLite would answer an OR of them in one walk of the table
    // in key order rather than sort what the index finds.
    std::string keys;
    // Low and high are added in the order of the two "?" of their SELECT. The pattern's own
    // parameter follows from LikeCall below, whose text also comes last.
    for (const auto& [low, high] : ranges) {
      out_.parameters.push_back({false, low});
      out_.parameters.push_back({false, high});
      if (!keys.empty()) keys += " UNION ALL ";
      keys += "SELECT \"ORXKEY\" FROM records WHERE " + reversed + " >= ? AND " + reversed + " < ?";
    }
    return "(\"ORXKEY\" IN (" + keys + ") AND " + LikeCall(n) + ")";
  }

  // A chain of ORs or ANDs as a balanced tree: SQLite limits how deep an expression goes, and a
  // long chain written flat goes as deep as it is long.
  std::string Chain(const WhereNode& n, std::size_t first, std::size_t end) {
    // Halving turns four children into ((a AND b) AND (c AND d)), and a thousand nest only about
    // ten deep. The children keep their order, and with it the parameters. The range must not be
    // empty, or the halving would never end.
    if (end - first == 1) return Write(n.children[first]);
    const std::size_t middle = first + (end - first) / 2;
    const std::string left = Chain(n, first, middle);  // first, as above
    return "(" + left + (n.kind == WhereNode::Kind::Or ? " OR " : " AND ") + Chain(n, middle, end) +
           ")";
  }

  const std::function<std::string(const std::string&)>& column_;
  WhereSql& out_;
  std::deque<std::string> columns_;
};

// Wildcard matching that returns to the last "%" on a mismatch: linear in practice, never
// exponential, whatever pattern a caller sends. Over characters: code points, or bytes where both
// texts are ASCII.
template <typename Char>
bool Like(std::basic_string_view<Char> v, std::basic_string_view<Char> p) {
  constexpr std::size_t kNone = std::basic_string_view<Char>::npos;
  std::size_t i = 0, j = 0;
  std::size_t star = kNone, resume = 0;
  while (i < v.size()) {
    // A "%" in the pattern is kept out of this branch even when the value has a "%" at the same
    // place, as it must act as a wildcard.
    if (j < p.size() && (p[j] == Char('_') || p[j] == v[i]) && p[j] != Char('%')) {
      ++i;
      ++j;
    } else if (j < p.size() && p[j] == Char('%')) {
      // Lets "%" match nothing at first, and remembers where to come back to.
      star = j++;
      resume = i;
    } else if (star != kNone) {
      // Gives the last "%" one more character and tries again behind it. For "ABAC" and "%AC", the
      // match of "A" at 0 fails at "B"; the retries at 1 and 2 follow, and the one at 2 succeeds.
      j = star + 1;
      i = ++resume;
    } else {
      return false;
    }
  }
  while (j < p.size() && p[j] == Char('%')) ++j;
  // Pattern left over at the end of the value means no match: "AB" does not fit "AB_".
  return j == p.size();
}

}  // namespace

WhereNode ParseWhereClause(std::string_view clause) { return Parser(clause).Whole(); }

WhereSql WhereToSql(const WhereNode& tree,
                    const std::function<std::string(const std::string&)>& column) {
  WhereSql sql;
  // The writer fills the parameters and column lists of the same object while it builds the text.
  sql.text = SqlWriter(column, sql).Write(tree);
  return sql;
}

// Turns round code points rather than bytes, so multi-byte characters stay whole. The SQL function
// and SuffixLike both use it, and must agree for the ranges to find anything.
std::string ReversedCharacters(std::string_view utf8) {
  std::u32string characters = automation::DecodeUtf8(utf8);
  std::reverse(characters.begin(), characters.end());
  return automation::EncodeUtf8(characters);
}

// Compares exactly, case included; a clause ignores case by using UPPER. Unless both texts are
// ASCII, both are decoded, so that "_" stands for one character and not for one byte of it.
bool NorvaneLike(std::string_view value, std::string_view pattern) {
  if (automation::IsAscii(value) && automation::IsAscii(pattern)) return Like(value, pattern);
  const std::u32string v = automation::DecodeUtf8(value), p = automation::DecodeUtf8(pattern);
  return Like(std::u32string_view(v), std::u32string_view(p));
}

}  // namespace platform::norvane
