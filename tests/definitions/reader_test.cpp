// Reading definition files: the version line, sections, items and key levels.
#include <gtest/gtest.h>

#include "definitions/defs_fixture.h"

namespace {

using namespace nrvsw;
using nrvtest::List;
using nrvtest::Show;
using platform::automation::Variant;

class ReaderTest : public nrvtest::DefsTest {
 protected:
  // The read tests write their lines to this path first, so each Read replaces the content of the
  // one before.
  static constexpr const char* kFile = "C:\\Defs\\test.ini";
  // The order here fixes the slots of the result: Part is in slot 1 wherever it stands in the
  // file, and a section that is not found leaves its slot Empty.
  const Variant kSections = List({"Session", "Part", "Assembly", "Drawing"});
  // The blanks around the marker need not occur in the file: "E = has//inside" is still cut to
  // "has".
  const Variant kMarkers = List({" // "});

  // The version comes back through the reference, also when the file is refused and the result is
  // Empty.
  Variant Read(std::initializer_list<std::string> lines, double& version) {
    PutLines(kFile, lines);
    return AppReadFromIniFile(kFile, kSections, kMarkers, version);
  }
};

TEST_F(ReaderTest, VersionLineDecidesWhetherTheFileIsReadOrMustBeConverted) {
  struct Case {
    std::string firstLine;
    double version;
    // True expects an array, false an Empty result. The limit is a minimum: 2.1 and 3 are read,
    // 2.0 is not. A quoted number or a missing version line counts as 1.0, and "2,1" yields 2.0
    // because the comma ends the number.
    bool read;
  } cases[] = {
      {"<NORVANE-SOLIDWORKS-Defs Version=2.1 Date='20260105' Time='090000'>", 2.1, true},
      {"  <norvane-solidworks-defs version = 3 >", 3.0, true},
      {"<NORVANE-SOLIDWORKS-DefsVersion=2.5 x", 2.5, true},
      // The version token also ends at the ">" that closes the line.
      {"<NORVANE-SOLIDWORKS-Defs Version=2.1>", 2.1, true},
      {"<NORVANE-SOLIDWORKS-Defs Version=2.0 Date='20000101'>", 2.0, false},
      {"<NORVANE-SOLIDWORKS-Defs Version=\"2.1\" >", 1.0, false},
      {"<NORVANE-SOLIDWORKS-Defs Version=2,1 >", 2.0, false},
      {"<NORVANE-SOLIDWORKS Version=2.1 >", 1.0, false},
      {"[Session]", 1.0, false},
  };
  for (const auto& c : cases) {
    double version = 0;
    // The comment in front shows that the version line need not be the first line of the file. The
    // header after it makes sure that the version test takes place even where no version line is
    // recognised.
    const Variant result = Read({"// comment first", c.firstLine, "[Session]", "A = 1"}, version);
    EXPECT_DOUBLE_EQ(version, c.version) << c.firstLine;
    EXPECT_EQ(result.IsArray(), c.read) << c.firstLine;
  }
}

TEST_F(ReaderTest, FileWithoutVersionOrSectionsNeedsNoTestAndDeliversEmptySections) {
  double version = 0;
  // The version is tested when a version line or a section header turns up. This file has neither,
  // so it is delivered with empty slots although its version counts as 1.0.
  const Variant result = Read({"// only a comment", ""}, version);
  EXPECT_EQ(Show(result), "(Empty, Empty, Empty, Empty)");
  EXPECT_DOUBLE_EQ(version, 1.0);
  // Without a list of sections there are no slots to fill, so the result is Empty rather than an
  // array.
  EXPECT_TRUE(AppReadFromIniFile(kFile, Variant(), kMarkers, version).IsEmpty());
}

TEST_F(ReaderTest, SectionsHoldTheirItemsInFileOrder) {
  double version = 0;
  // The key ends at the first "=" outside parentheses, so "B(x=y).C = v=w" gives B(x=y).C and v=w.
  // Lines without a separator, key or value are dropped, and so is D with its open parenthesis. Z
  // belongs to a section nobody asked for and must not end up in Part. Session has a header but no
  // items and still gets its DefSection entry, while the absent Assembly stays Empty.
  const Variant result =
      Read({"<NORVANE-SOLIDWORKS-Defs Version=2.1 >", "[Part] // trailing text",
            "  A = 1 // comment after the value", "\tB(x=y).C = v=w", "NoSeparator", "= no key",
            "Key =", "D(open = 2", "E = has//inside", "[Other]", "Z = 9", "[Drawing]", "Old = 1",
            "[drawing]", "New = 2", "[Session]"},
           version);
  // A marker cuts a value too; a later occurrence of a section replaces the earlier one, and a
  // header that differs in letter case counts as the same section.
  EXPECT_EQ(
      Show(result),
      "(((\"DefSection\", \"Session\")), "
      "((\"DefSection\", \"Part\"), (\"A\", \"1\"), (\"B(x=y).C\", \"v=w\"), (\"E\", \"has\")), "
      "Empty, ((\"DefSection\", \"drawing\"), (\"New\", \"2\")))");
}

// Keys and values are cut by characters, so German text, parentheses that hold "=" (nested or
// left open), tabs, lone line feeds and a marker outside ASCII give the same items in any case;
// a parenthesis left open, or closed only at the end, hides the "=" of its line; a section asked
// for twice delivers its items to both places.
TEST_F(ReaderTest, ItemsOfGermanTextParenthesesAndLineEnds) {
  PutLines(kFile,
           {"<NORVANE-SOLIDWORKS-Defs Version=2.1>", "[Part]",
            "Größe(\"Maß=1\").Wert = \"Ä=Ö\" \u00a7 Bemerkung", "Äußere((a=1)(b=2)).Ü=x // ä",
            "Offen(a=(b)", "Schluss(a=(b) = ende)", "\tTab\t=\tWert mit\tTab",
            "  Zeile1 = eins\nZeile2 = zwei\n", "[Session]", "Ü = ü § ß"});
  double version = 0;
  // PART finds the [Part] header, and its entry carries the spelling of the file, so slots 0 and 2
  // are identical.
  const Variant result = AppReadFromIniFile(kFile, List({"Part", "Session", "PART"}),
                                            List({" // ", " \u00a7 "}), version);
  // Offen and Schluss are missing, since their "=" is hidden. The tabs around the "=" of Tab are
  // trimmed, while the one inside the value comes out as eight blanks. The quotes around Ä=Ö are
  // still there, because reading does not remove them; AppExtractDefs does.
  const std::string part =
      "((\"DefSection\", \"Part\"), (\"Größe(\"Maß=1\").Wert\", \"\"Ä=Ö\"\"), "
      "(\"Äußere((a=1)(b=2)).Ü\", \"x\"), (\"Tab\", \"Wert mit        Tab\"), (\"Zeile1\", "
      "\"eins\"), (\"Zeile2\", \"zwei\"))";
  EXPECT_EQ(Show(result),
            "(" + part + ", ((\"DefSection\", \"Session\"), (\"Ü\", \"ü\")), " + part + ")");
}

TEST_F(ReaderTest, LogLinesOfOneRead) {
  App_SetLogMode(NrvLogProcEntry + NrvLogProcExit + NrvLogHiddenMsg);
  workspace_.MakeFolders("C:\\Defs");
  double version = 0;
  Read({"<NORVANE-SOLIDWORKS-Defs Version=2.1>", "[Session]", "A = 1"}, version);
  std::vector<std::string> messages;
  for (const auto& kept : detail::LogHandler().LogBuffer) {
    const std::string marker = "mdlAppIniFile.AppReadFromIniFile";
    const auto at = kept.line.find(marker);
    if (at == std::string::npos) continue;
    // Keeps what follows the first separator after the procedure name. The + 1 relies on a
    // separator of one character.
    messages.push_back(kept.line.substr(kept.line.find(nrvtest::kSep, at) + 1));
  }
  const auto lines = [](std::initializer_list<std::string> parts) {
    std::string text;
    for (const auto& part : parts) text += (text.empty() ? "" : nrvtest::kSep) + part;
    return text;
  };
  // The whole list is compared, so an added, missing or moved log line fails the test. Numbers are
  // logged with a decimal comma (2,1), while VersionString shows the text of the file (2.1). A has
  // DefNr 1 because entry 0 of a section is its DefSection pair.
  const std::vector<std::string> expected = {
      lines({"IniFile=\"C:\\Defs\\test.ini\"", "CurrentDefsVersion=2,1"}),
      "LineInput=\"<NORVANE-SOLIDWORKS-Defs Version=2.1>\"",
      lines({"SectionNr=0", "LineNr=0", "VersionLine=\"NORVANE-SOLIDWORKS-Defs Version=2.1>\""}),
      lines({"SectionNr=0", "LineNr=0", "VersionString=\"2.1\"", "IsVersionStringNumeric=True",
             "DefsVersion=2,1"}),
      lines({"SectionNr=0", "LineNr=0", "DefsVersion=2,1", "CurrentDefsVersion=2,1",
             "NeedsDefConvert=False"}),
      "LineInput=\"[Session]\"",
      // The first header makes the version test once more; the section begins in slot 0.
      lines({"SectionNr=0", "LineNr=0", "DefsVersion=2,1", "CurrentDefsVersion=2,1",
             "NeedsDefConvert=False"}),
      "LineInput=\"A = 1\"",
      lines({"SectionNr=0", "Section=\"[Session]\"", "DefNr=1", "DefKey=\"A\"", "DefValue=\"1\""}),
      lines({"IniFile=\"C:\\Defs\\test.ini\"", "DefsVersion=2,1", "NeedsDefConvert=False"}),
  };
  EXPECT_EQ(messages, expected);
}

// Values and qualifiers lose the blanks around them, then one pair of enclosing quotes.
TEST_F(ReaderTest, ExtractTrimsThenUnquotesValuesAndQualifiers) {
  // Blanks are trimmed once, before the quotes go, so those inside the quotes stay: " x " keeps
  // its own. A single quote is no pair and remains, and of two pairs just the outer one is
  // removed.
  const struct {
    std::string text;
    std::string unquoted;
  } cases[] = {{"  \"a b\"  ", "a b"}, {"\"", "\""},        {"\"\"", ""},
               {"\"x", "\"x"},         {"\" x \" ", " x "}, {" \"\u00c4\" ", "\u00c4"},
               {"\"\"x\"\"", "\"x\""}};
  for (const auto& c : cases) {
    // The same text serves as the value of K and as the qualifier of Q, so both must follow the
    // same rule.
    const Variant byLines = List({List({List({"DefSection", "Session"}), List({"K", c.text}),
                                        List({"Q(" + c.text + ").R", "v"})})});
    const Variant defs = AppExtractDefs(byLines, List({"Session"}), "Session");
    ASSERT_TRUE(defs.IsArray()) << c.text;
    // The extract leaves out the DefSection entry, so K is item 0 here and Q item 1.
    const auto& items = defs.AsArray();
    EXPECT_EQ(items.At(0).AsArray().At(1).AsString(), c.unquoted) << c.text;
    const Variant& qualified = items.At(1).AsArray().At(0);
    // An empty qualifier leaves the plain name Q instead of a pair of name and qualifier.
    if (c.unquoted.empty()) {
      EXPECT_EQ(qualified.AsString(), "Q") << c.text;
    } else {
      EXPECT_EQ(qualified.AsArray().At(1).AsString(), c.unquoted) << c.text;
    }
  }
}

TEST_F(ReaderTest, ExtractSplitsKeysIntoAtMostThreeLevelsAndUnquotes) {
  // The Empty first slot stands for Session, as the slots have to match the list of section names
  // passed along. A.B.C.D loses its fourth level D but keeps the value 4, a dot inside a qualifier
  // does not split (Mat.Nr), and the entry that is no array is skipped.
  const Variant byLines =
      List({Variant(), List({List({"DefSection", "Part"}), List({"A", "\"quoted\""}),
                             List({"UpDate(EngDoc).CustomInfo(\"Mat.Nr\").Type", "Text"}),
                             List({"A.B.C.D", "4"}), List({"Q(\"\").R", "x"}), Variant("junk")})});
  std::string part = "Part";
  EXPECT_EQ(Show(AppExtractDefs(byLines, List({"Session", "Part"}), part)),
            "((\"A\", \"quoted\"), "
            "((\"UpDate\", \"EngDoc\"), (\"CustomInfo\", \"Mat.Nr\"), \"Type\", \"Text\"), "
            "(\"A\", \"B\", \"C\", \"4\"), (\"Q\", \"R\", \"x\"))");
  EXPECT_TRUE(AppExtractDefs(byLines, List({"Session", "Part"}), "Session").IsEmpty());

  // Parentheses nested or left open, in keys of ASCII letters and in keys with others.
  for (const std::string first : {"A", "\u00c4"}) {
    // A balanced nested pair belongs to the qualifier, so A(b(c)).d gives b(c). An open
    // parenthesis protects nothing: A(b.c is split at its dot into "A(b" and "c".
    const Variant keys =
        List({Variant(), List({List({"DefSection", "Part"}), List({first + "(b(c)).d", "1"}),
                               List({first + "(b.c", "2"}), List({first + "(x.y).Z.W.V", "3"})})});
    EXPECT_EQ(Show(AppExtractDefs(keys, List({"Session", "Part"}), part)),
              "(((\"" + first + "\", \"b(c)\"), \"d\", \"1\"), (\"" + first +
                  "(b\", \"c\", \"2\"), ((\"" + first + "\", \"x.y\"), \"Z\", \"W\", \"3\"))")
        << first;
  }

  std::int32_t next = -1;
  EXPECT_EQ(Show(GetKeyItemFromKeyString("CustomInfo(\"a.b\") .Value", next)),
            "(\"CustomInfo\", \"a.b\")");
  // CustomInfo has 10 characters, the qualifier with its parentheses 7, and one blank follows, so
  // the dot before Value is character 19 counted from 1. The dot inside the quotes is passed over.
  EXPECT_EQ(next, 19);
  // The qualifier is put back without quotes, so a key that had them is not restored exactly. An
  // Empty qualifier gives no parentheses at all.
  EXPECT_EQ(GetKeyStringFromKeyItem("CustomInfo", "a b"), "CustomInfo(a b)");
  EXPECT_EQ(GetKeyStringFromKeyItem("Name", Variant()), "Name");
}

}  // namespace
