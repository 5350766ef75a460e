#include "platform/automation/Unicode.h"

#include <cctype>

#include <gtest/gtest.h>

#include "automation/utf8_edge_texts.h"

namespace pa = platform::automation;

namespace {

TEST(Windows1252, GermanTextAndEuroRoundTrip) {
  EXPECT_EQ(pa::ToWindows1252("Stückliste"),
            "St\xFC"
            "ckliste");
  EXPECT_EQ(pa::FromWindows1252("St\xFC"
                                "ckliste"),
            "Stückliste");
  EXPECT_EQ(pa::ToWindows1252("€"), "\x80");
  EXPECT_EQ(pa::FromWindows1252("\x80"), "€");
  EXPECT_EQ(pa::FromWindows1252(pa::ToWindows1252("Maß: 5 € ÄÖÜäöü")), "Maß: 5 € ÄÖÜäöü");
}

// Long ASCII runs go through whole; the characters between them are converted one by one, and a
// malformed byte (U+FFFD, which the code page lacks) becomes "?".
TEST(Windows1252, AsciiRunsAroundUmlautsAndMalformedBytes) {
  EXPECT_EQ(pa::ToWindows1252("Übergangsstück für Wärmetauscher"),
            "\xDC"
            "bergangsst\xFC"
            "ck f\xFC"
            "r W\xE4"
            "rmetauscher");
  EXPECT_EQ(pa::ToWindows1252("abcdefghij\xFFk\xC3"), "abcdefghij?k?");
  EXPECT_EQ(pa::FromWindows1252("abcdefghij\xFC"
                                "klmnopqrstuv\x80"),
            "abcdefghijüklmnopqrstuv€");
  EXPECT_EQ(pa::FromWindows1252(std::string("a\0b", 3)), std::string("a\0b", 3));
}

TEST(Windows1252, CharacterTheCodePageLacksBecomesQuestionMark) {
  EXPECT_EQ(pa::ToWindows1252("a→b"), "a?b");
  EXPECT_EQ(pa::ToWindows1252("Ω"), "?");
  EXPECT_EQ(pa::Windows1252ByteOf(U'→'), -1);
  EXPECT_EQ(pa::Windows1252ByteOf(U'Š'), 0x8A);
}

TEST(CaseFolding, LatinOneLettersFoldAndSharpSStays) {
  EXPECT_EQ(pa::FoldUpper(U'ä'), U'Ä');
  EXPECT_EQ(pa::FoldLower(U'Ä'), U'ä');
  EXPECT_EQ(pa::FoldUpper(U'é'), U'É');
  EXPECT_EQ(pa::FoldLower(U'É'), U'é');
  EXPECT_EQ(pa::FoldUpper(U'ß'), U'ß');
  EXPECT_EQ(pa::FoldUpper(U'÷'), U'÷');  // a sign, not a letter
  EXPECT_EQ(pa::UpperCase("straße äöü é"), "STRAßE ÄÖÜ É");
  EXPECT_EQ(pa::LowerCase("STRAßE ÄÖÜ É"), "straße äöü é");
  EXPECT_TRUE(pa::EqualsNoCase("Größe", "GRÖSSE") == false);
  EXPECT_TRUE(pa::EqualsNoCase("Größe", "GRÖßE"));
}

TEST(Unicode, ComparisonWithoutCaseOrdersByFoldedCharacters) {
  struct Case {
    std::string_view a, b;
    int order;
  } cases[] = {
      {"", "", 0},
      {"", "a", -1},
      {"abc", "ABD", -1},
      {"ab", "AB c", -1},
      {"Größe", "GRÖßE", 0},
      {"é", "E", 1},
      {"Z", "ä", -1},
      {"ÿ", "Ÿ", 0},
      {"a\xFF", "A\xFE", 0},
      {"a\xFF", "a", 1},
      {"\xC0\x80", "", 1},
      // Blocks of eight ASCII bytes compare at once: letters at the edges of a-z, signs between
      // the cases, and the first difference or non-ASCII letter past such a block.
      {"C:\\Work\\Projekte\\Welle.SLDPRT", "c:\\work\\projekte\\welle.sldprt", 0},
      {"AZaz@[`{AZaz@[`{", "azAZ@[`{azAZ@[`{", 0},
      {"@[`{@[`{", "`{@[`{@[", -1},
      {"abcdefghijklmnoQ", "ABCDEFGHIJKLMNOR", -1},
      {"abcdefghÄ", "ABCDEFGHä", 0},
      {"abcdefgh_", "ABCDEFGHa", 1},
      {"abcdefgh", "ABCDEFGHi", -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(pa::CompareNoCase(c.a, c.b), c.order) << c.a << " / " << c.b;
    EXPECT_EQ(pa::CompareNoCase(c.b, c.a), -c.order) << c.b << " / " << c.a;
  }
}

// Texts that agree but for case are read a block at a time, the last block ending with the
// shorter text: at every place of texts around one and two blocks long, a difference of case, of
// letter or of length, and a letter beyond ASCII, decide as they do anywhere else.
TEST(Unicode, ComparisonWithoutCaseAtEveryPlaceAroundTheBlocks) {
  const std::string signs = "Welle-0815_AZaz@[`{\\.SLDPRT ";
  nrvtest::ForEachScanPath([&] {
    for (std::size_t length : {15, 16, 17, 31, 32, 33, 34, 47, 63, 64, 65}) {
      std::string text;
      while (text.size() < length) text += signs;
      text.resize(length);
      std::string swapped = text;
      for (char& c : swapped) {
        if (std::isalpha(static_cast<unsigned char>(c))) c ^= 0x20;
      }
      EXPECT_EQ(pa::CompareNoCase(text, swapped), 0) << text;
      for (std::size_t at = 0; at < length; ++at) {
        const auto with = [&](const std::string& base, const std::string& piece) {
          return base.substr(0, at) + piece + base.substr(at + 1);
        };
        const struct {
          std::string a, b;
          int order;
        } cases[] = {
            {with(text, "m"), with(swapped, "N"), -1}, {with(text, "{"), with(swapped, "["), 1},
            {with(text, "`"), with(swapped, "@"), 1},  {with(text, "ä"), with(swapped, "Ä"), 0},
            {with(text, "ä"), with(swapped, "ö"), -1}, {with(text, "z"), with(swapped, "ä"), -1},
            {text, swapped.substr(0, at), 1},
        };
        for (const auto& c : cases) {
          EXPECT_EQ(pa::CompareNoCase(c.a, c.b), c.order) << c.a << " / " << c.b;
          EXPECT_EQ(pa::CompareNoCase(c.b, c.a), -c.order) << c.b << " / " << c.a;
        }
      }
    }
  });
}

TEST(Utf8, CountingAndOffsetsAgreeWithTheDecoder) {
  EXPECT_EQ(pa::CharCount("Stückliste"), 10u);
  EXPECT_EQ(pa::ByteOffsetOfChar("Stückliste", 3), 4u);  // after the two bytes of "ü"
  EXPECT_EQ(pa::ByteOffsetOfChar("ab", 5), 2u);
  EXPECT_EQ(pa::Utf8CharLength("€", 0), 3u);
  // Malformed bytes: a stray continuation byte, a truncated sequence. Each counts as one
  // character, as the decoder reads it.
  const std::string bad =
      "a\x80"
      "b\xE2\x82";
  EXPECT_EQ(pa::DecodeUtf8(bad), (std::u32string{U'a', 0xFFFD, U'b', 0xFFFD, 0xFFFD}));
  EXPECT_EQ(pa::CharCount(bad), 5u);
  EXPECT_EQ(pa::ByteOffsetOfChar(bad, 3), 3u);
}

// Counting reads sixteen bytes at a time: characters beyond ASCII and malformed bytes at every
// place around such a run still count as the decoder reads them.
TEST(Utf8, LongAsciiRunsCountAsTheDecoderReadsThem) {
  const std::string run = "Zeichnung-4711";
  nrvtest::ForEachScanPath([&] {
    for (const std::string& text :
         {run + "ü" + run, "ä" + run + "ö", run.substr(0, 8) + "ß" + run.substr(0, 7) + "€",
          run + "\x80" + run, run + run + "\xE2\x82", std::string(), run,
          // A byte beyond ASCII inside the first word read, at its start, middle and end.
          "\xC3\xBC" + run, run.substr(0, 3) + "ü" + run, run.substr(0, 7) + "\xC3" + run}) {
      const std::u32string chars = pa::DecodeUtf8(text);
      EXPECT_EQ(pa::CharCount(text), chars.size()) << text;
      std::size_t at = 0;
      for (std::size_t index = 0; index <= chars.size(); ++index) {
        EXPECT_EQ(pa::ByteOffsetOfChar(text, index), at) << text << " @" << index;
        if (at < text.size()) at += pa::Utf8CharLength(text, at);
      }
      EXPECT_EQ(pa::ByteOffsetOfChar(text, chars.size() + 5), text.size());
    }
  });
}

// Characters are read sixteen or 32 bytes at a time: at every place around the edges of those
// blocks, and for every kind of character, counts and offsets are those of the decoder, and a text
// is canonical exactly when decoding and encoding it again gives its bytes back.
TEST(Utf8, BlocksReadAsTheDecoderReadsThemAtEveryEdge) {
  const auto mismatch = [](const std::string& text) -> std::string {
    const std::u32string chars = pa::DecodeUtf8(text);
    if (pa::CharCount(text) != chars.size()) return "count";
    std::size_t at = 0;
    for (std::size_t index = 0; index <= chars.size() + 1; ++index) {
      if (pa::ByteOffsetOfChar(text, index) != at) return "offset of " + std::to_string(index);
      if (at < text.size()) at += pa::Utf8CharLength(text, at);
    }
    std::size_t counted = 0;
    const bool canonical = pa::EncodeUtf8(chars) == text;
    if (pa::IsCanonicalUtf8(text, counted) != canonical) return "canonical";
    if (canonical && counted != chars.size()) return "canonical count";
    return {};
  };
  // Behind a head of 27 bytes with an "ß" across the end of the first block, the character
  // crosses the end of the second.
  const std::vector<std::string> texts = nrvtest::Utf8EdgeTexts({"", "Größe-Übermaß-Änderung"});
  nrvtest::ForEachScanPath([&] {
    for (const std::string& text : texts) EXPECT_EQ(mismatch(text), "") << text;
  });
  EXPECT_TRUE(pa::IsCanonicalUtf8(""));
  EXPECT_EQ(pa::ByteOffsetOfChar("", 0), 0u);
}

}  // namespace

namespace {

// The scans read as forced where the processor can; a way it cannot read leaves them as they are.
TEST(Utf8, ScansReadAsForcedWhereTheProcessorCan) {
  using pa::BlockScans;
  const BlockScans before = pa::BlockScansInForce(), widest = pa::ProcessorBlockScans();
  for (const BlockScans scans : {BlockScans::Scalar, BlockScans::Sse2, BlockScans::Avx2}) {
    SCOPED_TRACE(nrvtest::ScanPathName(scans));
    pa::UseBlockScans(BlockScans::Scalar);
    const BlockScans expected = scans <= widest ? scans : BlockScans::Scalar;
    EXPECT_EQ(pa::UseBlockScans(scans), expected);
    EXPECT_EQ(pa::BlockScansInForce(), expected);
  }
  pa::UseBlockScans(before);
}

}  // namespace
