/*
 * Turns a Norvane text into a tree of Expr nodes by recursive descent. Template cuts the text into
 * literal pieces and expressions; $, # and @ hand over to Item, whose parenthesised groups go to
 * Group, which picks the form by its first characters. Inner text is given to a new Parser on that
 * slice, so nesting needs no extra state. The nodes hold only the structure: nothing is evaluated
 * here, and text that fits no form ends in an ExpressionError.
 */
#include "platform/norvane/NorvaneExpressions.h"

#include <cctype>

#include "platform/automation/Unicode.h"

namespace platform::norvane::detail {

using automation::EqualsNoCase;

// isalnum is undefined for negative values other than EOF, so a char above 127 is made unsigned
// first.
bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

bool IsName(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (!IsNameChar(c)) return false;
  }
  return true;
}

namespace {

[[noreturn]] void Fail(const std::string& what, std::string_view text) {
  throw ExpressionError(what + ": " + std::string(text));
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

// The position of the ")" that closes the "(" at `open`; parentheses inside double quotes do not
// count. npos when it is not closed.
std::size_t MatchingClose(std::string_view s, std::size_t open) {
  int depth = 0;
  // Counting starts on the opening parenthesis itself: in "(a(b)c)" the depth goes 1, 2, 1, 0 and
  // the result is 6.
  for (std::size_t i = open; i < s.size(); ++i) {
    if (s[i] == '"') {
      // The jump lands on the closing quote, and the loop steps past it; a quote left open means
      // the parenthesis is not closed either.
      i = s.find('"', i + 1);
      if (i == std::string_view::npos) return i;
    } else if (s[i] == '(') {
      ++depth;
    } else if (s[i] == ')' && --depth == 0) {
      return i;
    }
  }
  return std::string_view::npos;
}

Expr Literal(std::string text) {
  Expr e;
  e.kind = ExprKind::Literal;
  e.text = std::move(text);
  return e;
}

// "Tx", the text file's name and the index: "Txsldw512".
bool ParseTextName(std::string_view name, Expr& out) {
  if (name.size() < 3 || !StartsWithNoCase(name, "Tx")) return false;
  // In "Txsldw512" the first digit is at 6, so the name is "sldw" and the index 512. "Tx512" has
  // no name and "Txa1b" does not end in digits; both are refused, with out unchanged.
  std::size_t digits = name.find_first_of("0123456789", 2);
  if (digits == 2 || digits == std::string_view::npos) return false;
  if (name.find_first_not_of("0123456789", digits) != std::string_view::npos) return false;
  // Nine digits at most keep the number within a 32-bit int, so stoi cannot throw.
  if (name.size() - digits > 9) return false;
  out.kind = ExprKind::Text;
  out.text = std::string(name.substr(2, digits - 2));
  out.index = std::stoi(std::string(name.substr(digits)));
  return true;
}

// One pass over one piece of text. It keeps views, so the text must live as long as the parser;
// the nodes copy what they keep. The version selects the form of text references, and the whole
// text is carried along only for error messages.
class Parser {
 public:
  Parser(std::string_view text, int mainVersion, std::string_view whole)
      : s_(text), version_(mainVersion), whole_(whole) {}

  // The whole text as literal pieces and expressions.
  Expr Template() {
    Expr concat;
    concat.kind = ExprKind::Concat;
    std::string literal;
    // Closes the literal piece before an expression is added, keeping the order, and adds no empty
    // ones. clear is needed since a moved-from string has unspecified content.
    auto flush = [&] {
      if (!literal.empty()) concat.children.push_back(Literal(std::move(literal)));
      literal.clear();
    };
    while (pos_ < s_.size()) {
      const char c = s_[pos_];
      if (c == '$' || c == '#' || c == '@') {
        flush();
        ++pos_;
        concat.children.push_back(Item(c));
      } else if (c == '"') {
        // Quoted text stays literal with its quotes, so a $A inside them is not a variable.
        std::size_t close = s_.find('"', pos_ + 1);
        if (close == std::string_view::npos) Fail("unbalanced quote", whole_);
        literal += s_.substr(pos_, close - pos_ + 1);
        pos_ = close + 1;
      } else if (std::size_t close = c == '\'' ? s_.find('\'', pos_ + 1) : std::string_view::npos;
                 close != std::string_view::npos) {
        // A name in single quotes, such as a configuration name, is a name and nothing else.
        literal += s_.substr(pos_, close - pos_ + 1);
        pos_ = close + 1;
      } else if (c == '(') {
        std::size_t close = MatchingClose(s_, pos_);
        if (close == std::string_view::npos) Fail("unbalanced parenthesis", whole_);
        literal += '(';
        flush();
        // The inside is parsed alone and its children are spliced in, so the tree stays flat:
        // "(a$B)" gives "(", "a", variable B and ")".
        Expr inner = Parser(s_.substr(pos_ + 1, close - pos_ - 1), version_, whole_).Template();
        for (auto& child : inner.children) concat.children.push_back(std::move(child));
        literal += ')';
        pos_ = close + 1;
      } else if (c == ')') {
        // Matched ones were skipped together with their opening, so this one has no partner.
        Fail("unbalanced parenthesis", whole_);
      } else {
        // An apostrophe without a partner also ends up here as plain text.
        literal += c;
        ++pos_;
      }
    }
    flush();
    return concat;
  }

 private:
  // An expression after its request character.
  Expr Item(char request) {
    if (pos_ < s_.size() && s_[pos_] == '(') return Group(request, GroupBody());
    // A bare name takes as many name characters as it can: "$AB-1" is variable AB followed by the
    // literal "-1".
    std::size_t start = pos_;
    while (pos_ < s_.size() && IsNameChar(s_[pos_])) ++pos_;
    std::string_view name = s_.substr(start, pos_ - start);
    if (name.empty()) Fail(std::string("no name after \"") + request + "\"", whole_);
    Expr e;
    if (request == '$') {
      e.kind = ExprKind::Variable;
      e.text = std::string(name);
    } else if (request == '#') {
      // A name that is no text reference remains a field; ParseTextName changes e only when it
      // succeeds.
      if (version_ == 5 && ParseTextName(name, e)) return e;
      e.kind = ExprKind::Field;
      e.text = std::string(name);
    } else {
      Fail("unknown function form", whole_);
    }
    return e;
  }

  // The text inside the parentheses that start at the current position; moves past them.
  std::string_view GroupBody() {
    std::size_t close = MatchingClose(s_, pos_);
    if (close == std::string_view::npos) Fail("unbalanced parenthesis", whole_);
    std::string_view body = s_.substr(pos_ + 1, close - pos_ - 1);
    pos_ = close + 1;
    return body;
  }

  Expr Group(char request, std::string_view body) {
    if (!body.empty() && body.front() == '(') return Compound(request, body);
    if (request == '@') return FunctionGroup(body);
    if (request == '#') {
      // where and call come before the test for a name and a blank, which would otherwise take
      // them for function names.
      if (StartsWithNoCase(body, "where ")) return Where(body.substr(6));
      if (StartsWithNoCase(body, "call ")) return CallGroup(body.substr(5));
      if (!body.empty() && body.front() == '=') return FunctionGroup(body);
      if (std::size_t blank = body.find(' ');
          blank != std::string_view::npos && IsName(body.substr(0, blank))) {
        return NamedFunction(body.substr(0, blank), Words(body.substr(blank + 1), ' '));
      }
      if (StartsWithNoCase(body, "DTYID:")) return TwoPartKey(ExprKind::TypeValue, body.substr(6));
      if (StartsWithNoCase(body, "DTY:")) {
        Expr e;
        e.kind = ExprKind::RecordTypeValue;
        e.key = std::string(body.substr(4));
        if (e.key.empty()) Fail("no configuration key", whole_);
        return e;
      }
      if (StartsWithNoCase(body, "INI:")) return TwoPartKey(ExprKind::IniValue, body.substr(4));
      if (StartsWithNoCase(body, "Tx:")) {
        Expr e;
        // The size is tested before body[3] is read. In version 4 the form is "#(Tx:#Txsldw512)",
        // and the part from position 4 is parsed as in version 5.
        if (version_ != 4 || body.size() < 4 || body[3] != '#' ||
            !ParseTextName(body.substr(4), e)) {
          Fail("unknown text form", whole_);
        }
        return e;
      }
    }
    return Reference(request, body);
  }

  // R((GROUP)REST): R applied to GROUP, then REST as text.
  Expr Compound(char request, std::string_view body) {
    // For "$((A:-x)y)" the body is "(A:-x)y": the group "A:-x" is read with $ and "y" follows as
    // text of its own.
    std::size_t close = MatchingClose(body, 0);
    if (close == std::string_view::npos) Fail("unbalanced parenthesis", whole_);
    Expr concat;
    concat.kind = ExprKind::Concat;
    concat.children.push_back(Group(request, body.substr(1, close - 1)));
    Expr rest = Parser(body.substr(close + 1), version_, whole_).Template();
    for (auto& child : rest.children) concat.children.push_back(std::move(child));
    return concat;
  }

  // NAME, NAME:|+ or NAME:-default.
  Expr Reference(char request, std::string_view body) {
    std::size_t end = 0;
    while (end < body.size() && IsNameChar(body[end])) ++end;
    if (end == 0) Fail("unknown form", whole_);
    Expr e;
    e.kind = request == '$' ? ExprKind::Variable : ExprKind::Field;
    e.text = std::string(body.substr(0, end));
    std::string_view modifier = body.substr(end);
    // :t and :r are accepted but leave no mark in the node.
    if (modifier.empty() || modifier == ":t" || modifier == ":r") return e;
    if (modifier == ":|+") {
      e.modifier = Modifier::TrailingBackslash;
    } else if (modifier.substr(0, 2) == ":-") {
      e.modifier = Modifier::Default;
      // The default is a template itself and may hold expressions; ":-" with nothing after it
      // gives an empty one.
      e.children.push_back(Parser(modifier.substr(2), version_, whole_).Template());
    } else {
      Fail("unknown modifier", whole_);
    }
    return e;
  }

  Expr TwoPartKey(ExprKind kind, std::string_view rest) {
    // The first colon splits, so the key may contain more of them: "P:a:b" is parent P and key
    // "a:b".
    std::size_t colon = rest.find(':');
    if (colon == std::string_view::npos || colon == 0 || colon + 1 == rest.size()) {
      Fail("configuration value needs a parent and a key", whole_);
    }
    Expr e;
    e.kind = kind;
    e.text = std::string(rest.substr(0, colon));
    e.key = std::string(rest.substr(colon + 1));
    return e;
  }

  // [db=FOLDER | "db=FOLDER"] "CONDITION" EXPR
  Expr Where(std::string_view rest) {
    Expr e;
    e.kind = ExprKind::Where;
    auto skipBlanks = [&] {
      while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    };
    auto quoted = [&]() -> std::string {
      std::size_t close = rest.find('"', 1);
      if (close == std::string_view::npos) Fail("unbalanced quote", whole_);
      std::string inside(rest.substr(1, close - 1));
      rest.remove_prefix(close + 1);
      return inside;
    };
    skipBlanks();
    if (StartsWithNoCase(rest, "db=")) {
      // A bare folder ends at the first blank; one with blanks needs the quoted form below.
      std::size_t blank = rest.find(' ');
      e.text = std::string(
          rest.substr(3, blank == std::string_view::npos ? std::string_view::npos : blank - 3));
      rest.remove_prefix(blank == std::string_view::npos ? rest.size() : blank);
      if (e.text.empty()) Fail("no folder after db=", whole_);
    } else if (StartsWithNoCase(rest, "\"db=")) {
      e.text = quoted().substr(3);
      if (e.text.empty()) Fail("no folder after db=", whole_);
    }
    skipBlanks();
    if (rest.empty() || rest.front() != '"') Fail("no quoted condition", whole_);
    // The condition is kept as raw text; only the expression after it is parsed.
    e.key = quoted();
    skipBlanks();
    if (rest.empty()) Fail("no expression", whole_);
    e.children.push_back(Parser(rest, version_, whole_).Template());
    return e;
  }

  Expr FunctionGroup(std::string_view body) {
    // "@(#)" is a prefix: the group that follows it is read as if it came after #.
    if (body == "#") {
      if (pos_ >= s_.size() || s_[pos_] != '(') Fail("unknown function form", whole_);
      return Group('#', GroupBody());
    }
    if (body.empty() || body.front() != '=') Fail("unknown function form", whole_);
    std::size_t end = 1;
    while (end < body.size() && IsNameChar(body[end])) ++end;
    std::string_view name = body.substr(1, end - 1);
    if (name.empty() || end >= body.size() || body[end] != '(') {
      Fail("unknown function form", whole_);
    }
    std::size_t close = MatchingClose(body, end);
    if (close == std::string_view::npos) Fail("unbalanced parenthesis", whole_);
    std::string_view rest = body.substr(close + 1);
    if (!rest.empty() && rest != ":t" && rest != ":r") Fail("unknown function form", whole_);
    std::vector<std::string> args = Words(body.substr(end + 1, close - end - 1), ',');
    if (EqualsNoCase(name, "calldbpproc")) return DatabaseProcedure(args);
    return NamedFunction(name, std::move(args));
  }

  // The arguments of a function: separated by `separator`, each quoted (taken as it stands
  // inside the quotes) or bare (blanks around it dropped).
  std::vector<std::string> Words(std::string_view items, char separator) {
    std::vector<std::string> values;
    auto skipBlanks = [&] {
      while (!items.empty() && items.front() == ' ') items.remove_prefix(1);
    };
    skipBlanks();
    while (!items.empty()) {
      if (items.front() == '"') {
        std::size_t close = items.find('"', 1);
        if (close == std::string_view::npos) Fail("unbalanced quote", whole_);
        values.emplace_back(items.substr(1, close - 1));
        items.remove_prefix(close + 1);
      } else {
        std::size_t end = items.find(separator);
        if (end == std::string_view::npos) end = items.size();
        std::string_view word = items.substr(0, end);
        while (!word.empty() && word.back() == ' ') word.remove_suffix(1);
        if (word.find('"') != std::string_view::npos) Fail("unbalanced quote", whole_);
        values.emplace_back(word);
        // Only the trimmed word is removed; the blanks and the separator stay for the steps below.
        // With a comma, "a , b" gives a and b, and "a,,b" has an empty argument in the middle.
        items.remove_prefix(word.size());
      }
      skipBlanks();
      if (items.empty()) break;
      if (separator != ' ') {
        if (items.front() != separator) Fail("arguments must be separated", whole_);
        items.remove_prefix(1);
        skipBlanks();
      }
    }
    return values;
  }

  Expr NamedFunction(std::string_view name, std::vector<std::string> args) {
    Expr e;
    e.kind = ExprKind::Function;
    e.text = std::string(name);
    // Arguments become literals, so a $ or # in them is not parsed.
    for (std::string& arg : args) e.children.push_back(Literal(std::move(arg)));
    return e;
  }

  // calldbpproc("PROC", "ARGS", "$(RESULT)")
  Expr DatabaseProcedure(const std::vector<std::string>& values) {
    if (values.size() != 3)
      Fail("a procedure takes its name, its arguments and its result", whole_);
    std::string_view result = values[2];
    // Four characters is the shortest form, "$(A)". Of the 9 in "$(RESULT)", the 6 from position 2
    // are the name.
    if (result.size() < 4 || result.substr(0, 2) != "$(" || result.back() != ')' ||
        !IsName(result.substr(2, result.size() - 3)) || !IsName(values[0])) {
      Fail("unknown procedure form", whole_);
    }
    Expr e = Procedure(values[0], values[1]);
    e.result = std::string(result.substr(2, result.size() - 3));
    return e;
  }

  // call PROC ARGS
  Expr CallGroup(std::string_view rest) {
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    std::size_t end = 0;
    while (end < rest.size() && IsNameChar(rest[end])) ++end;
    if (end == 0 || (end < rest.size() && rest[end] != ' ')) Fail("unknown call form", whole_);
    // Just the one blank after the name is dropped; further ones belong to the arguments.
    std::string_view args = end < rest.size() ? rest.substr(end + 1) : std::string_view();
    return Procedure(rest.substr(0, end), args);
  }

  Expr Procedure(std::string_view name, std::string_view args) {
    Expr e;
    e.kind = ExprKind::Procedure;
    e.text = std::string(name);
    // Unlike a function's, a procedure's arguments are one template, so expressions in them are
    // parsed.
    e.children.push_back(Parser(args, version_, whole_).Template());
    return e;
  }

  std::string_view s_;
  std::size_t pos_ = 0;
  int version_;
  std::string_view whole_;
};

}  // namespace

// The text is passed twice: as the piece to parse and as the whole that errors quote.
Expr ParseExpression(std::string_view text, int mainVersion) {
  return Parser(text, mainVersion, text).Template();
}

}  // namespace platform::norvane::detail
