#include "platform/automation/Strings.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "automation/utf8_edge_texts.h"
#include "platform/automation/Error.h"
#include "platform/automation/Unicode.h"
#include "platform/automation/Variant.h"
#include "support/error_of.h"

namespace pa = platform::automation;
using pa::CompareMode;
using pa::Variant;

namespace {

constexpr CompareMode kBinary = CompareMode::Binary;
constexpr CompareMode kText = CompareMode::Text;

using nrvtest::ErrorOf;

std::vector<std::string> Elements(const Variant& v) {
  std::vector<std::string> out;
  for (const Variant& e : v.AsArray().Elements()) out.push_back(e.AsString());
  return out;
}

TEST(InStr, FindsCharacterPositionsInGermanText) {
  EXPECT_EQ(pa::InStr("Stückliste", "liste"), 6);
  EXPECT_EQ(pa::InStr("Stückliste", "k"), 5);
  EXPECT_EQ(pa::InStr(6, "Stückliste", "t"), 9);
  EXPECT_EQ(pa::InStr("Stückliste", "x"), 0);
  EXPECT_EQ(pa::InStr(4, "abc", "c"), 0);
  EXPECT_EQ(pa::InStr("STÜCKLISTE", "ü"), 0);
  EXPECT_EQ(pa::InStr("STÜCKLISTE", "ü", kText), 3);
  EXPECT_EQ(pa::InStr(2, "aXbx", "x", kText), 2);
}

TEST(InStr, EmptyTextsAndBadStart) {
  EXPECT_EQ(pa::InStr("abc", ""), 1);
  EXPECT_EQ(pa::InStr(3, "abc", ""), 3);
  EXPECT_EQ(pa::InStr(4, "abc", ""), 4);
  EXPECT_EQ(pa::InStr(5, "abc", ""), 0);
  EXPECT_EQ(pa::InStr("", ""), 0);
  EXPECT_EQ(pa::InStr("", "a"), 0);
  EXPECT_EQ(ErrorOf([] { pa::InStr(0, "abc", "a"); }), 5);
  EXPECT_EQ(ErrorOf([] { pa::InStr(-1, "", ""); }), 5);
}

// Texts whose bytes a plain byte search would misread: a malformed byte reads as U+FFFD, an
// overlong form as its character, and folding reaches letters beyond ASCII.
TEST(InStr, PositionsCountCharactersWhateverTheBytes) {
  using namespace std::string_view_literals;
  struct Case {
    std::int32_t start;
    std::string_view text, find;
    CompareMode mode;
    std::int32_t position;
  } cases[] = {
      {1, "Größe Maß=42", "Maß=", kBinary, 7},
      {8, "Größe Maß=42 Maß=", "Maß=", kBinary, 14},
      {3, "äöü", "ü", kBinary, 3},
      {4, "äöü", "ü", kBinary, 0},
      {4, "äöü", "", kBinary, 4},
      {5, "äöü", "", kBinary, 0},
      {1, "Übergangsstück DN 50", "dn", kText, 16},
      {1, "Übergangsstück", "STÜCK", kText, 10},
      {1,
       "a\xFF"
       "b",
       "\xEF\xBF\xBD", kBinary, 2},
      {1,
       "a\xC0\x80"
       "b",
       "\0"sv, kBinary, 2},
      {1,
       "a\xC0\x80"
       "b",
       "b", kText, 3},
      {1, "äb", "\xC3", kBinary, 0},
      {10, "Zeichnung Übergangsstück Maß=42", "Maß=", kBinary, 26},
      {27, "Zeichnung Übergangsstück Maß=42", "Maß=", kBinary, 0},
      {32, "Zeichnung Übergangsstück Maß=42", "", kBinary, 32},
      // Long ASCII runs between the umlauts, and forms that only the characters find: overlong
      // three- and four-byte forms of "A", a lone continuation byte, a sequence cut at the end.
      {1, "Zeichnung 4711: Übergangsstück für Wärmetauscher, Größe DN 50, Maß=42 mm; geprüft",
       "Maß=", kBinary, 64},
      {1, "abcdefghij\xE0\x81\x81Maß=", "AMaß=", kBinary, 11},
      {1, "xyz\xF0\x80\x81\x81ß", "Aß", kBinary, 4},
      {1, "abcdefgh\x80ijkÜ", "\xEF\xBF\xBDijkÜ", kBinary, 9},
      {1, "Maß=\xC3", "\xEF\xBF\xBD", kBinary, 5},
      {1, "abcdefghijklmnop Maß=\xC3", "Maß=", kBinary, 18},
      // Malformed bytes before the match count as characters of their own (a lead byte without
      // its continuation bytes, then a lone continuation byte), also before the start; after the
      // match or in a text without one they change nothing.
      {1,
       "\xF0\x9F"
       "abß",
       "ß", kBinary, 5},
      {3,
       "\xF0\x9F"
       "abß",
       "ß", kBinary, 5},
      {2,
       "\xF0\x9F"
       "abß",
       "b", kText, 4},
      {1, "Maß=42 \xFF", "Maß=", kBinary, 1},
      {1, "Größe DN\xC3\x28", "dn", kText, 7},
      {1, "Maß \xFF", "x", kBinary, 0},
      {1, "Mß \xE0\x81\x81", "a", kText, 4},
      // Texts of a block and more: a malformed byte right after the match; bytes that match but
      // begin or end inside a character ("ß" is C3 9F), which the characters never match.
      {1, "Zeichnung Maß=42 \xFF", "Maß=", kBinary, 11},
      {1, "Zeichnung Übermaß Maß", "\x9F", kBinary, 0},
      {1, "Zeichnung Übermaß Maß", "Ma\xC3", kBinary, 0},
      {1, "Zeichnung Übermaß Maß", "\x9F Ma", kBinary, 0},
  };
  nrvtest::ForEachScanPath([&] {
    for (const auto& c : cases) {
      EXPECT_EQ(pa::InStr(c.start, c.text, c.find, c.mode), c.position)
          << c.text << " / " << c.find;
    }
  });
}

// InStr reads the bytes where it can: on every text whose characters stand at the edges of the
// words it reads, well formed or not, it gives the position a search of the characters gives,
// from every start up to past the end and with or without regard to case.
TEST(InStr, ByteSearchFindsWhatTheCharactersFindAtEveryEdge) {
  using namespace std::string_view_literals;
  const auto chars = [](std::string_view t, CompareMode mode) {
    std::u32string c = pa::DecodeUtf8(t);
    if (mode == kText)
      for (char32_t& x : c) x = pa::FoldUpper(x);
    return c;
  };
  // The position the characters give, as the runtime defines it.
  const auto byCharacters = [](std::int32_t start, const std::u32string& all,
                               const std::u32string& wanted) -> std::int32_t {
    const std::size_t from = static_cast<std::size_t>(start) - 1;
    if (all.empty()) return 0;
    if (wanted.empty()) return from <= all.size() ? start : 0;
    if (from >= all.size()) return 0;
    const std::size_t pos = all.find(wanted, from);
    return pos == std::u32string::npos ? 0 : static_cast<std::int32_t>(pos + 1);
  };
  const std::string_view finds[] = {"ab"sv,
                                    "Z"sv,
                                    "\xC3\x9F"
                                    "ab"sv,
                                    "\xEF\xBF\xBD"sv,
                                    ""sv,
                                    "x"sv,
                                    "\xC3"sv};
  const std::vector<std::string> texts = nrvtest::Utf8EdgeTexts({"", "Größe-Übermaß-Änderung"});
  nrvtest::ForEachScanPath([&] {
    for (const std::string& text : texts) {
      for (const CompareMode mode : {kBinary, kText}) {
        const std::u32string all = chars(text, mode);
        const auto length = static_cast<std::int32_t>(all.size());
        for (const std::string_view find : finds) {
          const std::u32string wanted = chars(find, mode);
          for (const std::int32_t start : {1, 9, length + 1}) {
            ASSERT_EQ(pa::InStr(start, text, find, mode), byCharacters(start, all, wanted))
                << text << " / " << find << " from " << start;
          }
        }
      }
    }
  });
}

// The bytes sought between their first and last are compared in words of up to eight bytes or
// one by one: a text sought that differs from the text only next to its last byte is not found.
TEST(InStr, TextsSoughtOfManyBytesMatchWhole) {
  const std::string text =
      "Zeichnung 4711: Übergangsstück für Wärmetauscher, Größe DN 50, Wärmetauscher-Typ B; Maß=42 "
      "mm";
  const struct {
    const char* find;
    std::int32_t position;
  } cases[] = {
      {"Größe DN", 51},           {"Größe EN", 0},           {"Wärmetauscher, ", 36},
      {"Wärmetauscher; ", 0},     {"Wärmetauscher-Typ", 64}, {"Wärmetauscher-Tzp", 0},
      {"Übergangsstück für", 17}, {"Übergangsstück fär", 0}, {"ße DN 50, Wärmetauscher-Typ B", 54},
  };
  nrvtest::ForEachScanPath([&] {
    for (const auto& c : cases) EXPECT_EQ(pa::InStr(text, c.find), c.position) << c.find;
  });
}

// Long texts are read in blocks whose byte counts are summed: a continuation byte in the
// same lane of every block, for more blocks than a lane counts, still counts once each.
TEST(InStr, PositionsInTextsOfThousandsOfBlocks) {
  std::string text;
  for (int i = 0; i < 300; ++i) text += "Zeichnung-4711\xC3\xBC";  // 16 bytes, 15 characters
  text += "Maß=42";
  nrvtest::ForEachScanPath([&] {
    EXPECT_EQ(pa::Len(text), 4506);
    EXPECT_EQ(pa::InStr(text, "Maß="), 4501);
    EXPECT_EQ(pa::InStr(4000, text, "ü"), 4005);
    EXPECT_EQ(pa::InStr(text, "Maß=43"), 0);
    EXPECT_EQ(pa::Mid(text, 4505, 2), "42");
    EXPECT_EQ(pa::Mid(text, 4500, 2), "üM");
    std::size_t chars = 0;
    EXPECT_TRUE(pa::IsCanonicalUtf8(text, chars));
    EXPECT_EQ(chars, 4506u);
  });
}

// Mid walks to both ends of its slice in one read of the blocks: at every edge of them, for every
// kind of character and past the text's end, it cuts the characters the decoder reads.
TEST(Mid, SlicesCharactersAsTheDecoderReadsThemAtEveryEdge) {
  const std::vector<std::string> texts = nrvtest::Utf8EdgeTexts({"", "Größe-Übermaß-Änderung"});
  nrvtest::ForEachScanPath([&] {
    for (const std::string& text : texts) {
      // Where each character starts, and the text's end.
      std::vector<std::size_t> starts;
      for (std::size_t at = 0; at < text.size(); at += pa::Utf8CharLength(text, at))
        starts.push_back(at);
      starts.push_back(text.size());
      const std::size_t count = starts.size() - 1;
      for (std::size_t first = 0; first <= count + 1; ++first) {
        for (const std::size_t length : {1u, 2u, 40u}) {
          const std::size_t from = starts[std::min(first, count)],
                            to = starts[std::min(first + length, count)];
          ASSERT_EQ(pa::Mid(text, static_cast<std::int32_t>(first + 1),
                            static_cast<std::int32_t>(length)),
                    text.substr(from, to - from))
              << text << " from " << first + 1 << " for " << length;
        }
      }
    }
  });
}

TEST(InStrRev, FindsTheLastMatchEndingAtStart) {
  EXPECT_EQ(pa::InStrRev("C:\\Büro\\Teil.sldprt", "\\"), 8);
  EXPECT_EQ(pa::InStrRev("abcabc", "abc"), 4);
  EXPECT_EQ(pa::InStrRev("abcabc", "abc", 5), 1);  // the second match would end past 5
  EXPECT_EQ(pa::InStrRev("abcabc", "abc", 2), 0);
  EXPECT_EQ(pa::InStrRev("Größe.ÄÖ", "ö"), 3);
  EXPECT_EQ(pa::InStrRev("Größe.ÄÖ", "ö", -1, kText), 8);
  EXPECT_EQ(pa::InStrRev("abc", ""), 3);
  EXPECT_EQ(pa::InStrRev("abc", "", 2), 2);
  EXPECT_EQ(pa::InStrRev("abc", "c", 4), 0);
  EXPECT_EQ(pa::InStrRev("", "a"), 0);
  EXPECT_EQ(ErrorOf([] { pa::InStrRev("abc", "a", 0); }), 5);
  EXPECT_EQ(ErrorOf([] { pa::InStrRev("abc", "a", -2); }), 5);
}

TEST(Pieces, CountCharactersNotBytes) {
  EXPECT_EQ(pa::Len("Stückliste"), 10);
  EXPECT_EQ(pa::Len("€"), 1);
  EXPECT_EQ(pa::Len(""), 0);
  EXPECT_EQ(pa::Left("Stückliste", 3), "Stü");
  EXPECT_EQ(pa::Left("abc", 10), "abc");
  EXPECT_EQ(pa::Right("Stückliste", 8), "ückliste");
  EXPECT_EQ(pa::Right("abc", 0), "");
  EXPECT_EQ(pa::Right("abc", 10), "abc");
  EXPECT_EQ(pa::Mid("Stückliste", 3, 3), "ück");
  EXPECT_EQ(pa::Mid("Stückliste", 6), "liste");
  EXPECT_EQ(pa::Mid("abc", 4), "");
  EXPECT_EQ(pa::Mid("abc", 2, 0), "");
  EXPECT_EQ(pa::Mid("abc", 2, 100), "bc");
}

TEST(Pieces, NegativeLengthOrStartBelowOneRaisesFive) {
  EXPECT_EQ(ErrorOf([] { pa::Left("abc", -1); }), 5);
  EXPECT_EQ(ErrorOf([] { pa::Right("abc", -1); }), 5);
  EXPECT_EQ(ErrorOf([] { pa::Mid("abc", 0); }), 5);
  EXPECT_EQ(ErrorOf([] { pa::Mid("abc", 1, -1); }), 5);
  EXPECT_EQ(ErrorOf([] { pa::Space(-1); }), 5);
}

TEST(MidAssign, OverwritesCharactersAndKeepsTheLength) {
  std::string s = "Stückliste";
  pa::MidAssign(s, 3, "ue");
  EXPECT_EQ(s, "Stuekliste");
  s = "Maße";
  pa::MidAssign(s, 3, "ss");  // two bytes become one and one become one
  EXPECT_EQ(s, "Mass");
  s = "abc";
  pa::MidAssign(s, 2, "XYZW");
  EXPECT_EQ(s, "aXY");
  s = "abcdef";
  pa::MidAssign(s, 2, 1, "XYZ");
  EXPECT_EQ(s, "aXcdef");
  s = "abc";
  pa::MidAssign(s, 3, "ü");
  EXPECT_EQ(s, "abü");
}

TEST(MidAssign, StartOutsideTheTextRaisesFive) {
  std::string s = "abc";
  EXPECT_EQ(ErrorOf([&] { pa::MidAssign(s, 4, "x"); }), 5);
  EXPECT_EQ(ErrorOf([&] { pa::MidAssign(s, 0, "x"); }), 5);
  EXPECT_EQ(ErrorOf([&] { pa::MidAssign(s, 1, -1, "x"); }), 5);
  std::string empty;
  EXPECT_EQ(ErrorOf([&] { pa::MidAssign(empty, 1, "x"); }), 5);
  EXPECT_EQ(s, "abc");
}

TEST(Trim, RemovesBlanksOnly) {
  EXPECT_EQ(pa::Trim("  a b  "), "a b");
  EXPECT_EQ(pa::LTrim("  a  "), "a  ");
  EXPECT_EQ(pa::RTrim("  a  "), "  a");
  EXPECT_EQ(pa::Trim("\ta\t"), "\ta\t");
  EXPECT_EQ(pa::Trim("\xC2\xA0"
                     "a"),
            "\xC2\xA0"
            "a");  // the no-break space stays
  EXPECT_EQ(pa::Trim("    "), "");
}

TEST(Replace, StartCountAndCompareMode) {
  struct Case {
    const char* text;
    const char* find;
    const char* replacement;
    int start;
    int count;
    CompareMode mode;
    const char* expected;
  };
  const Case cases[] = {
      {"a.b.c", ".", "-", 1, -1, kBinary, "a-b-c"},
      {"a.b.c", ".", "-", 3, -1, kBinary, "b-c"},  // the result starts at `start`
      {"a.b.c", ".", "-", 1, 1, kBinary, "a-b.c"},
      {"a.b.c", ".", "", 1, -1, kBinary, "abc"},
      {"aaa", "aa", "b", 1, -1, kBinary, "ba"},
      {"abc", "", "x", 1, -1, kBinary, "abc"},
      {"abc", "", "x", 2, -1, kBinary, "bc"},
      {"abc", "b", "x", 1, 0, kBinary, "abc"},
      {"abc", "b", "x", 2, 0, kBinary, "bc"},
      {"abc", "b", "x", 4, -1, kBinary, ""},
      {"", "a", "b", 1, -1, kBinary, ""},
      {"Müller Müller", "ü", "ue", 1, -1, kBinary, "Mueller Mueller"},
      {"Größe größe", "gröSSe", "x", 1, -1, kText, "Größe größe"},
      {"Größe GRÖßE", "größe", "Maß", 1, -1, kText, "Maß Maß"},
      {"größe GRÖßE", "größe", "Maß", 1, -1, kBinary, "Maß GRÖßE"},
      {"äbä", "b", "-", 2, -1, kBinary, "-ä"},
      {"Maß=1;Maß=2", "Maß=", "", 1, 1, kBinary, "1;Maß=2"},
      // A malformed byte is a character of its own: the lead byte of "ü" is no match for it.
      {"a\xC3"
       "b\xC3\xBC",
       "\xC3", "x", 1, -1, kBinary, "axbü"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pa::Replace(c.text, c.find, c.replacement, c.start, c.count, c.mode), c.expected)
        << c.text << " / " << c.find << " start " << c.start << " count " << c.count;
  }
  EXPECT_EQ(ErrorOf([] { pa::Replace("abc", "a", "b", 0); }), 5);
  EXPECT_EQ(ErrorOf([] { pa::Replace("abc", "a", "b", 1, -2); }), 5);
}

TEST(Split, EdgeCases) {
  Variant empty = pa::Split("");
  EXPECT_EQ(empty.VarTypeNumber(), 8192 + 8);
  EXPECT_EQ(pa::LBound(empty), 0);
  EXPECT_EQ(pa::UBound(empty), -1);

  EXPECT_EQ(Elements(pa::Split("a,b,,c", ",")), (std::vector<std::string>{"a", "b", "", "c"}));
  EXPECT_EQ(Elements(pa::Split(",", ",")), (std::vector<std::string>{"", ""}));
  EXPECT_EQ(Elements(pa::Split("a b")), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(Elements(pa::Split("abc", "")), (std::vector<std::string>{"abc"}));
  EXPECT_EQ(Elements(pa::Split("a,b,c", ",", 2)), (std::vector<std::string>{"a", "b,c"}));
  EXPECT_EQ(Elements(pa::Split("a,b,c", ",", 1)), (std::vector<std::string>{"a,b,c"}));
  EXPECT_EQ(pa::UBound(pa::Split("a,b", ",", 0)), -1);
  EXPECT_EQ(Elements(pa::Split("Größe→Maß→Länge", "→")),
            (std::vector<std::string>{"Größe", "Maß", "Länge"}));
  EXPECT_EQ(Elements(pa::Split("aXbxc", "x")), (std::vector<std::string>{"aXb", "c"}));
  EXPECT_EQ(Elements(pa::Split("aXbxc", "x", -1, kText)),
            (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(ErrorOf([] { pa::Split("a", ",", -2); }), 5);
}

TEST(Join, VariantAndStringArrays) {
  EXPECT_EQ(pa::Join(pa::Split("a,b,,c", ","), ";"), "a;b;;c");
  EXPECT_EQ(pa::Join(pa::Split("a b")), "a b");
  EXPECT_EQ(pa::Join(pa::Split("")), "");
  EXPECT_EQ(pa::Join(Variant(pa::SafeArray::Of({Variant("x"), Variant(1)})), "-"), "x-1");
  EXPECT_EQ(pa::Join(Variant(pa::SafeArray(pa::VarType::String)), ","), "");  // undimensioned
  EXPECT_EQ(pa::Join(std::vector<std::string>{"Teil", "Baugruppe"}, ", "), "Teil, Baugruppe");
  EXPECT_EQ(pa::Join(std::vector<std::string>{}, ", "), "");
  EXPECT_EQ(ErrorOf([] { pa::Join(Variant("a,b"), ","); }), 13);
  pa::SafeArray grid(pa::VarType::Variant, {pa::ArrayBound{0, 2}, pa::ArrayBound{0, 2}});
  EXPECT_EQ(ErrorOf([&] { pa::Join(Variant(grid), ","); }), 5);
}

TEST(Case, FoldsLatinOneLettersAndKeepsSharpS) {
  EXPECT_EQ(pa::UCase("Straße äöü é"), "STRAßE ÄÖÜ É");
  EXPECT_EQ(pa::LCase("STRAßE ÄÖÜ É"), "straße äöü é");
  // ASCII runs longer than a word, and a malformed byte, which reads as U+FFFD.
  EXPECT_EQ(pa::UCase("abcdefghijklmnopä-xyz"), "ABCDEFGHIJKLMNOPÄ-XYZ");
  EXPECT_EQ(pa::LCase("ABCDEFGHIJKLMNOPÄ-XYZ"), "abcdefghijklmnopä-xyz");
  EXPECT_EQ(pa::UCase("a\xFF"
                      "b"),
            "A\xEF\xBF\xBD"
            "B");
  EXPECT_EQ(pa::LCase("\xC3"), "\xEF\xBF\xBD");
}

TEST(StrComp, BinaryAndTextOrder) {
  EXPECT_EQ(pa::StrComp("a", "b"), -1);
  EXPECT_EQ(pa::StrComp("b", "a"), 1);
  EXPECT_EQ(pa::StrComp("a", "a"), 0);
  EXPECT_EQ(pa::StrComp("a", "A"), 1);
  EXPECT_EQ(pa::StrComp("a", "A", kText), 0);
  EXPECT_EQ(pa::StrComp("Größe", "GRÖSSE", kText), 1);  // ß is no "SS"
  EXPECT_EQ(pa::StrComp("Größe", "GRÖßE", kText), 0);
  EXPECT_EQ(pa::StrComp("Z", "ä"), -1);
  EXPECT_EQ(pa::StrComp("ab", "abc"), -1);
  EXPECT_EQ(pa::StrComp("", ""), 0);
}

TEST(CharacterCodes, Windows1252AndCodePoints) {
  EXPECT_EQ(pa::Chr(65), "A");
  EXPECT_EQ(pa::Chr(128), "€");
  EXPECT_EQ(pa::Chr(252), "ü");
  EXPECT_EQ(pa::Chr(0), std::string(1, '\0'));
  EXPECT_EQ(pa::Asc("€"), 128);
  EXPECT_EQ(pa::Asc("üx"), 252);
  EXPECT_EQ(pa::Asc("→"), 63);
  EXPECT_EQ(pa::ChrW(8364), "€");
  EXPECT_EQ(pa::ChrW(-1), "\uFFFF");
  EXPECT_EQ(pa::AscW("€uro"), 8364);
  EXPECT_EQ(pa::AscW("\U0001F600"), 0x1F600);
  EXPECT_EQ(pa::StrReverse("Stück"), "kcütS");
  EXPECT_EQ(pa::StrReverse(""), "");
  EXPECT_EQ(ErrorOf([] { pa::Chr(256); }), 5);
  EXPECT_EQ(ErrorOf([] { pa::Chr(-1); }), 5);
  EXPECT_EQ(ErrorOf([] { pa::Asc(""); }), 5);
  EXPECT_EQ(ErrorOf([] { pa::AscW(""); }), 5);
  EXPECT_EQ(ErrorOf([] { pa::ChrW(0x110000); }), 5);
}

TEST(RepeatedCharacters, SpaceAndString) {
  EXPECT_EQ(pa::Space(3), "   ");
  EXPECT_EQ(pa::Space(0), "");
  EXPECT_EQ(pa::String(3, "ab"), "aaa");
  EXPECT_EQ(pa::String(2, "ü"), "üü");
  EXPECT_EQ(pa::String(2, 128), "€€");
  EXPECT_EQ(pa::String(1, 65 + 256), "A");  // codes above 255 are taken Mod 256
  EXPECT_EQ(pa::String(0, "x"), "");
  EXPECT_EQ(ErrorOf([] { pa::String(2, ""); }), 5);
  EXPECT_EQ(ErrorOf([] { pa::String(-1, "a"); }), 5);
}

TEST(Like, PatternTable) {
  struct Case {
    const char* text;
    const char* pattern;
    CompareMode mode;
    bool expected;
  };
  const Case cases[] = {
      {"aBBBa", "a*a", kBinary, true},
      {"F", "[A-Z]", kBinary, true},
      {"F", "[!A-Z]", kBinary, false},
      {"a2a", "a#a", kBinary, true},
      {"aXa", "a#a", kBinary, false},
      {"aM5b", "a[L-P]#[!c-e]", kBinary, true},
      {"BAT123khg", "B?T*", kBinary, true},
      {"CAT123khg", "B?T*", kBinary, false},
      {"abcabd", "*abd", kBinary, true},  // the star must give back characters
      {"aXbXc", "*X*X*", kBinary, true},
      {"", "*", kBinary, true},
      {"", "", kBinary, true},
      {"a", "", kBinary, false},
      {"", "?", kBinary, false},
      {"abc", "a[]bc", kBinary, true},  // "[]" stands for no character
      {"*", "[*]", kBinary, true},
      {"a", "[*]", kBinary, false},
      {"-", "[a-]", kBinary, true},
      {"b", "[a-]", kBinary, false},
      {"[", "[[]", kBinary, true},
      {"a]", "a]", kBinary, true},
      {"Müller", "M?ller", kBinary, true},
      {"Stückliste.xls", "*.XLS", kBinary, false},
      {"Stückliste.xls", "*.XLS", kText, true},
      {"abc", "ABC", kBinary, false},
      {"ä", "Ä", kText, true},
      {"ä", "Ä", kBinary, false},
      {"a", "[A-Z]", kText, true},
      {"a", "[A-Z]", kBinary, false},
      {"ß", "[A-Z]", kText, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pa::Like(c.text, c.pattern, c.mode), c.expected)
        << '"' << c.text << "\" Like \"" << c.pattern << '"' << (c.mode == kText ? " (text)" : "");
  }
}

TEST(Like, MalformedPatternRaises93) {
  EXPECT_EQ(ErrorOf([] { pa::Like("a", "[a-"); }), 93);
  EXPECT_EQ(ErrorOf([] { pa::Like("a", "[z-a]"); }), 93);
}

TEST(VariantForms, NullGivesNull) {
  const Variant null = Variant::Null();
  EXPECT_TRUE(pa::LenVar(null).IsNull());
  EXPECT_TRUE(pa::TrimVar(null).IsNull());
  EXPECT_TRUE(pa::LTrimVar(null).IsNull());
  EXPECT_TRUE(pa::RTrimVar(null).IsNull());
  EXPECT_TRUE(pa::LeftVar(null, 1).IsNull());
  EXPECT_TRUE(pa::RightVar(null, 1).IsNull());
  EXPECT_TRUE(pa::MidVar(null, 1).IsNull());
  EXPECT_TRUE(pa::MidVar(null, 1, 1).IsNull());
  EXPECT_TRUE(pa::UCaseVar(null).IsNull());
  EXPECT_TRUE(pa::LCaseVar(null).IsNull());
  EXPECT_TRUE(pa::InStrVar(null, Variant("a")).IsNull());
  EXPECT_TRUE(pa::InStrVar(Variant("a"), null).IsNull());
  EXPECT_TRUE(pa::StrCompVar(null, Variant("a")).IsNull());
  EXPECT_TRUE(pa::StrCompVar(Variant("a"), null).IsNull());
  EXPECT_EQ(ErrorOf([&] { pa::InStrVar(null, Variant("a"), Variant("a")); }), 94);
}

TEST(VariantForms, OtherValuesActAsText) {
  EXPECT_EQ(pa::LenVar(Variant("Stück")).AsLong(), 5);
  EXPECT_EQ(pa::LenVar(Variant()).AsLong(), 0);  // Empty is the empty text
  EXPECT_EQ(pa::TrimVar(Variant(" ä ")).AsString(), "ä");
  EXPECT_EQ(pa::MidVar(Variant("Stückliste"), 3, 3).AsString(), "ück");
  EXPECT_EQ(pa::UCaseVar(Variant("maß")).AsString(), "MAß");
  EXPECT_EQ(pa::InStrVar(Variant(2), Variant("Stückliste"), Variant("T"), kText).AsLong(), 2);
  Variant order = pa::StrCompVar(Variant("a"), Variant("A"), kText);
  EXPECT_EQ(order.VarTypeNumber(), 2);  // Integer, as the runtime answers
  EXPECT_EQ(order.AsInteger(), 0);
}

}  // namespace
