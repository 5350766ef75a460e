// The Like operator.
#include <vector>

#include "platform/automation/Error.h"
#include "platform/automation/Strings.h"
#include "platform/automation/Unicode.h"

namespace platform::automation {

namespace {

struct CharRange {
  char32_t low;
  char32_t high;
};

// One element of a pattern; every kind but Star stands for exactly one character.
struct Token {
  enum Kind { Literal, AnyChar, Digit, List, Star } kind;
  char32_t literal = 0;
  std::vector<CharRange> ranges = {};  // for List
  bool negated = false;                // [!...]
};

[[noreturn]] void InvalidPattern() { Raise(93); }

// The list between "[" and "]": a leading "!" negates it, "a-z" is a range, "-" first or last
// stands for itself, any other character (even "[") for itself.
Token ParseList(const std::u32string& list) {
  Token token{Token::List};
  std::size_t i = 0;
  if (!list.empty() && list[0] == U'!') {
    token.negated = true;
    i = 1;
  }
  while (i < list.size()) {
    if (i + 2 < list.size() && list[i + 1] == U'-') {
      if (list[i] > list[i + 2]) InvalidPattern();
      token.ranges.push_back({list[i], list[i + 2]});
      i += 3;
    } else {
      token.ranges.push_back({list[i], list[i]});
      ++i;
    }
  }
  return token;
}

std::vector<Token> ParsePattern(const std::u32string& pattern) {
  std::vector<Token> tokens;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    char32_t c = pattern[i];
    if (c == U'*') {
      if (tokens.empty() || tokens.back().kind != Token::Star) tokens.push_back({Token::Star});
    } else if (c == U'?') {
      tokens.push_back({Token::AnyChar});
    } else if (c == U'#') {
      tokens.push_back({Token::Digit});
    } else if (c == U'[') {
      std::size_t close = pattern.find(U']', i + 1);
      if (close == std::u32string::npos) InvalidPattern();
      std::u32string list = pattern.substr(i + 1, close - i - 1);
      if (!list.empty()) tokens.push_back(ParseList(list));  // "[]" stands for no character at all
      i = close;
    } else {
      tokens.push_back({Token::Literal, c});
    }
  }
  return tokens;
}

bool InRange(const CharRange& r, char32_t c, CompareMode mode) {
  if (c >= r.low && c <= r.high) return true;
  if (mode == CompareMode::Binary) return false;
  char32_t upper = FoldUpper(c);
  char32_t lower = FoldLower(c);
  return (upper >= FoldUpper(r.low) && upper <= FoldUpper(r.high)) ||
         (lower >= FoldLower(r.low) && lower <= FoldLower(r.high));
}

bool MatchesOne(const Token& token, char32_t c, CompareMode mode) {
  switch (token.kind) {
    case Token::Literal:
      return c == token.literal ||
             (mode == CompareMode::Text && FoldUpper(c) == FoldUpper(token.literal));
    case Token::AnyChar: return true;
    case Token::Digit: return c >= U'0' && c <= U'9';
    case Token::List: {
      bool inList = false;
      for (const CharRange& r : token.ranges) inList = inList || InRange(r, c, mode);
      return inList != token.negated;
    }
    case Token::Star: break;
  }
  return false;
}

}  // namespace

bool Like(std::string_view text, std::string_view pattern, CompareMode mode) {
  const std::vector<Token> tokens = ParsePattern(DecodeUtf8(pattern));
  const std::u32string chars = DecodeUtf8(text);
  // Every token but the star takes one character, so on a mismatch it is enough to let the last
  // star take one character more.
  constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  std::size_t t = 0, p = 0, star = kNone, starText = 0;
  while (t < chars.size()) {
    if (p < tokens.size() && tokens[p].kind == Token::Star) {
      star = p++;
      starText = t;
    } else if (p < tokens.size() && MatchesOne(tokens[p], chars[t], mode)) {
      ++p;
      ++t;
    } else if (star != kNone) {
      p = star + 1;
      t = ++starText;
    } else {
      return false;
    }
  }
  while (p < tokens.size() && tokens[p].kind == Token::Star) ++p;
  return p == tokens.size();
}

}  // namespace platform::automation
