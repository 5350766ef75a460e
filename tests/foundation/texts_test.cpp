// Quotes, enclosures, the enumeration grammar with types, lists to text, decimal signs and GUIDs.
#include <gtest/gtest.h>

#include "foundation/library_fixture.h"
#include "foundation/mdlCommonHelperFuncs_texts.h"

namespace {

using namespace nrvsw;
using platform::automation::SafeArray;
using platform::automation::Variant;
using platform::automation::VarType;

// Checks the text helpers of mdlCommonHelperFuncs, mostly with tables of inputs and expected
// results. Splitting, quoting and joining share one notion of an enclosed part, so the splitting
// tests build on the rules for quotes and bracket pairs shown before them. The runtime is pinned
// to a German locale, which decides what counts as a number and which decimal sign a number gets
// as text. Bad input shows as Null, an empty text or 0, and in places as a log line, a message or
// an error.
constexpr const char* kLog = "C:\\Logs\\log.txt";
const std::string kQ = "\"";

class TextsTest : public ::testing::Test, protected nrvtest::world::LibraryWorld {
 protected:
  // The text is taken by value because GetEnumFromString trims its argument in place. Type 8 is
  // String, so by default the parts stay text.
  Variant Split(std::string text, const std::string& separator, bool enclosed,
                std::int32_t numericType = 8, std::int32_t otherType = 8, bool rest = false,
                const std::string& open = "\"", const std::string& close = "\"") {
    return GetEnumFromString(text, separator, enclosed, open, close, numericType, otherType, rest);
  }
};

std::vector<std::string> Texts(const Variant& list) {
  std::vector<std::string> texts;
  for (const auto& element : list.AsArray().Elements()) texts.push_back(element.AsString());
  return texts;
}

TEST_F(TextsTest, UnQuoteAndEnclose) {
  EXPECT_EQ(UnQuoteString(kQ + kQ, false), "");
  // A single quote is both the first and the last character but no pair, so it stays.
  EXPECT_EQ(UnQuoteString(kQ, false), kQ);
  // With the flag on, blanks outside the quotes go and those inside stay. With it off, a leading
  // blank keeps the quotes from being recognized.
  EXPECT_EQ(UnQuoteString("  \" a \"  ", true), " a ");
  EXPECT_EQ(UnQuoteString("  \"a\"", false), "  \"a\"");
  // Only the outermost pair goes; a quote between them is kept.
  EXPECT_EQ(UnQuoteString("\"a\"b\"", false), "a\"b");

  struct Case {
    const char* text;
    // When set, only a text with a blank inside it is enclosed: "a b" gets quotes, "abc" and " ab
    // " do not. An empty text is enclosed either way, and one already enclosed, even with blanks
    // around it, is left alone.
    bool onlyWhenBlank;
    std::string enclosed;
  } cases[] = {
      {"", false, kQ + kQ},          {"", true, kQ + kQ},         {"\"x y\"", false, "\"x y\""},
      {" \"x\" ", false, " \"x\" "}, {"abc", true, "abc"},        {"a b", true, "\"a b\""},
      {" ab ", true, " ab "},        {" ab ", false, "\" ab \""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EncloseString(c.text, "\"", "\"", c.onlyWhenBlank), c.enclosed) << c.text;
  }
  EXPECT_EQ(EncloseString("x", "(", ")", false), "(x)");
}

TEST_F(TextsTest, EncloseCharPairs) {
  struct Case {
    const char* text;
    const char* open;
    const char* close;
    // Both positions count characters from 1, and 0 means no pair. In "(a(b)c)d" the depth rises
    // at 1 and 3 and falls at 5 and 7, so the result is 7. Equal open and close strings cannot
    // nest, so the next quote closes, at 4. A longer close string is reported by its first
    // character, and a start outside the text gives 0.
    std::int32_t position, expected;
  } cases[] = {
      {"(a(b)c)d", "(", ")", 1, 7},
      {"(a(b", "(", ")", 1, 0},
      {"(a(b)", "(", ")", 1, 5},  // the text ends first: the last close counted
      {"\"ab\"c\"", "\"", "\"", 1, 4},
      {"<<a>>", "<<", ">>", 1, 4},
      {"(a)", "(", ")", 0, 0},
      {"(a)", "(", ")", 4, 0},
      {"", "(", ")", 1, 0},
      {"(a)", "", ")", 1, 0},
      {"(", "((", ")", 1, 0},
      {"ä(ö)ü", "(", ")", 2, 4},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GetEncloseCharPair(c.text, c.open, c.close, c.position), c.expected) << c.text;
  }
}

TEST_F(TextsTest, EnumerationsOfPlainParts) {
  EXPECT_EQ(Texts(Split("a;b;;c", ";", false)), (std::vector<std::string>{"a", "b", "", "c"}));
  // A separator at the very end adds no empty part, whereas a leading or doubled one does.
  EXPECT_EQ(Texts(Split("a;", ";", false)), std::vector<std::string>{"a"});
  EXPECT_EQ(Texts(Split(";a", ";", false)), (std::vector<std::string>{"", "a"}));
  EXPECT_EQ(Texts(Split(" a ; b ", ";", false)), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(Texts(Split("a||b", "||", false)), (std::vector<std::string>{"a", "b"}));

  std::string blanks = "   ";
  // Blank text gives Empty rather than an array, and the caller's variable is left trimmed to
  // nothing.
  EXPECT_TRUE(GetEnumFromString(blanks, ";", false, "", "", 8, 8, false).IsEmpty());
  EXPECT_EQ(blanks, "");
  std::string padded = "  a;b  ";
  GetEnumFromString(padded, ";", false, "", "", 8, 8, false);
  EXPECT_EQ(padded, "a;b");
}

TEST_F(TextsTest, EnumerationsOfTypedArguments) {
  // An unenclosed numeric part becomes type 5, Double, and any other unenclosed part type 11,
  // Boolean. Enclosed parts stay text whatever the types say, so the last part is an empty string
  // and not a failed conversion.
  const Variant parts = Split("\"x,y\",2,\"\"", ",", true, 5, 11);
  ASSERT_TRUE(parts.IsArray());
  ASSERT_EQ(parts.AsArray().ElementCount(), 3u);
  EXPECT_EQ(parts.AsArray().At(0).AsString(), "x,y");
  EXPECT_EQ(parts.AsArray().At(1).Type(), VarType::Double);
  EXPECT_EQ(parts.AsArray().At(1).AsDouble(), 2.0);
  EXPECT_EQ(parts.AsArray().At(2).AsString(), "");

  // A dollar expression is exempt from the conversion: it would not convert to Boolean, yet it
  // stays text and does not spoil the list.
  const Variant flags = Split("True,$(Return)", ",", true, 5, 11);
  ASSERT_TRUE(flags.IsArray());
  EXPECT_EQ(flags.AsArray().At(0).Type(), VarType::Boolean);
  EXPECT_TRUE(flags.AsArray().At(0).AsBool());
  EXPECT_EQ(flags.AsArray().At(1).AsString(), "$(Return)");

  // A part that does not convert makes the whole result Null; so does an empty separator.
  EXPECT_TRUE(Split("1,abc", ",", true, 5, 11).IsNull());
  // An empty part without quotes has to convert too and fails, unlike the enclosed empty part
  // above.
  EXPECT_TRUE(Split("1,,2", ",", true, 5, 11).IsNull());
  EXPECT_TRUE(Split("a", "", false).IsNull());

  // Enclosed parts are not trimmed; what stands outside the quotes is dropped.
  EXPECT_EQ(Texts(Split(" x\" a \"y , b", ",", true)), (std::vector<std::string>{" a ", "b"}));
  // Without a separator behind it, an enclosed part ends at its close string and the next part
  // begins a separator's length behind that end.
  EXPECT_EQ(Texts(Split("\"a,b\"xy", ",", true)), (std::vector<std::string>{"a,b", "y"}));
  EXPECT_EQ(Texts(Split("\"a,b\"", ",", true)), std::vector<std::string>{"a,b"});
  // The close string is matched by depth, so the comma within the inner brackets does not split,
  // and only the outer pair is removed.
  EXPECT_EQ(Texts(Split("(a,(b,c)),d", ",", true, 8, 8, false, "(", ")")),
            (std::vector<std::string>{"a,(b,c)", "d"}));
}

TEST_F(TextsTest, EnumerationTypeNumbers) {
  struct Case {
    const char* part;
    // The first type applies when the part reads as a number, the second otherwise. Type 0 gives
    // Empty, and a type that is not supported for the part, such as 99, or 7 for a number, falls
    // back to String.
    std::int32_t numericType, otherType;
    VarType type;
  } cases[] = {
      {"5", 2, 8, VarType::Integer},         {"5", 3, 8, VarType::Long},
      {"5", 4, 8, VarType::Single},          {"5", 6, 8, VarType::Currency},
      {"5", 7, 8, VarType::String},          {"5", 14, 8, VarType::Decimal},
      {"5", 17, 8, VarType::Byte},           {"5", 0, 8, VarType::Empty},
      {"5", 99, 8, VarType::String},         {"05.01.2026 10:00", 8, 7, VarType::Date},
      {"05.01.2026", 8, 7, VarType::String},  // numeric in a German locale
      {"abc", 8, 2, VarType::String},        {"abc", 8, 0, VarType::Empty},
  };
  for (const auto& c : cases) {
    const Variant parts = Split(c.part, ";", true, c.numericType, c.otherType);
    ASSERT_TRUE(parts.IsArray()) << c.part << " " << c.numericType << " " << c.otherType;
    EXPECT_EQ(parts.AsArray().At(0).Type(), c.type) << c.part << " " << c.numericType;
  }
  EXPECT_TRUE(Split("300", ";", true, 17, 8).IsNull());  // too large for a byte
}

TEST_F(TextsTest, RestAsOnePart) {
  // The rest starts at the first part without quotes and is kept as it is, double blank included.
  // Enclosed parts before it are still split off one by one, as the next check shows.
  EXPECT_EQ(Texts(Split("\"C:\\my file.txt\" -r  two words", " ", true, 8, 8, true)),
            (std::vector<std::string>{"C:\\my file.txt", "-r  two words"}));
  EXPECT_EQ(Texts(Split("\"a b\" \"c d\" e", " ", true, 8, 8, true)),
            (std::vector<std::string>{"a b", "c d", "e"}));
}

TEST_F(TextsTest, DollarExpressions) {
  struct Case {
    const char* text;
    bool is;
  } cases[] = {{"$(Return)", true}, {"$()", true},    {"$(", false},   {"$", false},
               {"", false},         {"a$(b)", false}, {"$(a) ", false}};
  // The text has to begin with "$(" and end with ")"; what stands between may be empty, and a
  // blank behind the bracket already rules it out.
  for (const auto& c : cases) EXPECT_EQ(IsDollarExpression(c.text), c.is) << c.text;
}

TEST_F(TextsTest, ArgumentListsToText) {
  const Variant list(SafeArray::Of({"a", "", "b c"}));
  // With the second flag on, the empty element and the one with a blank get quotes while "a" stays
  // bare. With it off, as in the next check, the empty element drops out together with its
  // separator.
  EXPECT_EQ(ArgsEnumToString(list, false, true, true, "\"", "\"", ", "), "a, \"\", \"b c\"");
  EXPECT_EQ(ArgsEnumToString(list, false, false, true, "\"", "\"", ", "), "a, b c");
  // A value that is no array is treated as a list of one.
  EXPECT_EQ(ArgsEnumToString(Variant("x y"), true, false, true, "\"", "\"", ","), "\"x y\"");
  EXPECT_EQ(ArgsEnumToString(Variant(2.5), false, false, false, "\"", "\"", ","), "2,5");
  // A missing argument and an empty array give no text even with enclosing switched on, so no
  // stray pair of quotes appears.
  EXPECT_EQ(ArgsEnumToString(Variant::Missing(), true, true, false, "\"", "\"", ","), "");
  EXPECT_EQ(ArgsEnumToString(Variant(SafeArray()), true, true, false, "\"", "\"", ","), "");
  EXPECT_THROW(ArgsEnumToString(Variant::Null(), false, false, false, "\"", "\"", ","),
               platform::automation::RuntimeError);

  workspace_.MakeFolders("C:\\Logs");
  App_SetLogMode(LogModeWriteFile);
  OpenLog(kLog);
  // The inner array is left out of the result and its neighbours are joined without a gap. The log
  // counts elements from 0, so the second one is reported as No. 1.
  const Variant nested(SafeArray::Of({"a", Variant(SafeArray::Of({"x"})), "b"}));
  EXPECT_EQ(ArgsEnumToString(nested, false, false, false, "\"", "\"", ";"), "a;b");
  EXPECT_NE(
      FileText(kLog).find("mdlCommonHelperFuncs.ArgsEnumToString" + nrvtest::kSep +
                          "Element No. 1: A FuncArgs array element cannot be an array itself!"),
      std::string::npos)
      << FileText(kLog);
}

TEST_F(TextsTest, CommaToPeriod) {
  struct Case {
    const char* text;
    const char* result;
  } cases[] = {{"1,5", "1.5"}, {"1.5", "1.5"}, {"1.000,5", ""}, {"1,000,5", ""}, {"15", ""}};
  // Exactly one decimal sign is accepted: "15" has none and "1.000,5" has two, so both give an
  // empty text. With no message text passed, the failure stays silent.
  for (const auto& c : cases) EXPECT_EQ(CommaToPeriod(c.text, true, "", ""), c.result) << c.text;
  EXPECT_TRUE(user_.Shown().empty());

  EXPECT_EQ(CommaToPeriod("1.000,5", true, "Ungültige Zahl", "Maße"), "");
  ASSERT_EQ(user_.Shown().size(), 1u);
  EXPECT_NE(user_.Shown()[0].text.find("Ungültige Zahl"), std::string::npos);
  // The low byte holds the button and icon bits; the mask drops other style bits that may be
  // added.
  EXPECT_EQ(user_.Shown()[0].style & 0xFF, vbExclamation + vbOKOnly);

  // Not forced: only a period locale converts (the pinned locale is German).
  EXPECT_EQ(CommaToPeriod("1,5", false, "", ""), "");
  // From here on the English locale is in force, so the call that has just given an empty text now
  // converts.
  nrvtest::PinnedRuntime english(platform::automation::Locale::English());
  EXPECT_EQ(CommaToPeriod("1,5", false, "", ""), "1.5");
}

TEST_F(TextsTest, GuidTexts) {
  bool success = false;
  const auto guid = GUIDFromString(" {0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9} ", success);
  EXPECT_TRUE(success);
  EXPECT_EQ(guid.ToString(), "{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}");
  // All bits set shows that the fields hold their full unsigned range.
  const auto high = GUIDFromString("{FFFFFFFF-FFFF-FFFF-FFFF-FFFFFFFFFFFF}", success);
  EXPECT_TRUE(success);
  EXPECT_EQ(high.data1, 0xFFFFFFFFu);
  EXPECT_EQ(high.data2, 0xFFFFu);

  for (const char* bad :
       {"0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9", "{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F}",
        "{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8FG}", "{0A1B2C3D+4E5F-6071-8293-A4B5C6D7E8F9}",
        "(0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9)"}) {
    // Set to true before each call, so the check passes only if the function itself clears it. The
    // texts lack the braces, lack one digit, hold a G, hold a plus for a dash, or use round
    // brackets.
    success = true;
    EXPECT_TRUE(GUIDFromString(bad, success).IsNull()) << bad;
    EXPECT_FALSE(success) << bad;
  }
}

}  // namespace
