// The document file codec: every member survives a read and a write, members it does not know are
// kept, malformed files are refused, and references are derived from what the file stores.
#include <cstdlib>
#include <gtest/gtest.h>

#include "platform/automation/OleDate.h"
#include "platform/sldworks/DocumentCodec.h"
#include "sldworks/sldworks_fixtures.h"

namespace sw = platform::sldworks::model;

namespace {

// Checks the codec in both directions: ParseDocument builds a Document from text, WriteDocument
// turns it back, and comparing documents as well as texts reveals a member lost on either way.
// ReferencesOf and DistinctFiles derive from the parsed model which files a document points to,
// while WrittenText changes those references in the text itself and is measured against the
// writer's output for the same change. Malformed input has to end in DocumentFormatError. Samples
// come from fixture files through ReadFixture or stand in the tests as raw strings.
std::string ReadFixture(const std::string& name) { return nrvtest::ReadSldWorksFixture(name); }

TEST(DocumentCodec, FixturesReadWriteAndReadBackUnchanged) {
  for (const char* name : {"Bracket.sldprt", "BracketDerived.sldprt", "SubFrame.sldasm",
                           "Frame.sldasm", "Frame.slddrw"}) {
    SCOPED_TRACE(name);
    std::string text = ReadFixture(name);
    ASSERT_FALSE(text.empty());
    sw::Document doc = sw::ParseDocument(text);
    std::string written = sw::WriteDocument(doc);
    // The documents are compared, not the texts, because a fixture need not be laid out the way
    // the writer lays it out. From the first written text on, the bytes must no longer change.
    EXPECT_EQ(sw::ParseDocument(written), doc);
    EXPECT_EQ(sw::WriteDocument(sw::ParseDocument(written)), written);  // stable
  }
}

TEST(DocumentCodec, ReadsEveryMemberOfTheFixtures) {
  sw::Document part = sw::ParseDocument(ReadFixture("Bracket.sldprt"));
  EXPECT_EQ(part.type, sw::DocType::Part);
  EXPECT_EQ(part.fileVersion, 4100);
  EXPECT_EQ(part.summary.author, "Weber");
  ASSERT_TRUE(part.summary.created.has_value());
  // The date is split into its parts and compared down to the minute, which avoids an exact
  // comparison of the fractional day number.
  auto created = platform::automation::PartsFromOleDate(*part.summary.created);
  EXPECT_EQ((std::array{created.year, created.month, created.day, created.hour, created.minute}),
            (std::array{2025, 11, 3, 8, 15}));
  // The size is asserted first because the lines below index the list; a shorter list stops the
  // test here.
  ASSERT_EQ(part.customProperties.size(), 3u);
  EXPECT_EQ(part.customProperties[0].evaluated, "4711-001");  // evaluated defaults to the value
  EXPECT_EQ(part.customProperties[1].value, "\"SW-Material@Bracket.SLDPRT\"");
  // The value is an expression and the file stores its result beside it, so the two differ; the
  // codec must not overwrite one with the other.
  EXPECT_EQ(part.customProperties[1].evaluated, "S235JR");
  EXPECT_EQ(part.customProperties[2].type, sw::custom_type::kNumber);
  // The byte 200 does not fit a signed byte, so this also shows that the bytes are read as
  // unsigned.
  EXPECT_EQ(part.configurations[1].persistentId, (std::vector<std::uint8_t>{7, 0, 200, 32}));
  EXPECT_EQ(part.features[1].subFeatures[0].typeName, "ProfileFeature");

  sw::Document assembly = sw::ParseDocument(ReadFixture("Frame.sldasm"));
  const sw::Configuration& light = assembly.configurations[1];
  EXPECT_TRUE(light.derived);
  EXPECT_EQ(light.parent, "Default");
  const sw::Component& hidden = light.components[1];
  EXPECT_EQ(hidden.suppression, sw::suppression::kSuppressed);
  EXPECT_FALSE(hidden.visible);
  EXPECT_TRUE(hidden.excludeFromBom);
  EXPECT_EQ(assembly.configurations[0].components[1].transform[10], 0.25);
  // The expected value is the transform of a newly made Component, so the test needs no second
  // copy of the default.
  EXPECT_EQ(assembly.configurations[0].components[0].transform, sw::Component{}.transform);

  sw::Document drawing = sw::ParseDocument(ReadFixture("Frame.slddrw"));
  ASSERT_EQ(drawing.sheets.size(), 2u);
  const sw::Sheet& first = drawing.sheets[0];
  EXPECT_EQ(first.scaleDenominator, 5);
  EXPECT_TRUE(first.firstAngle);
  EXPECT_EQ(first.height, 0.297);
  EXPECT_EQ(first.views[0].tables[0].cells[1][1], "4711-001");
  EXPECT_EQ(drawing.sheets[1].views[1].tables[0].kind, sw::TableKind::BomTable);
}

TEST(DocumentCodec, KeepsUnknownMembersAtEveryLevelAcrossAChange) {
  // Each of the nine levels, from the document down to table cells' owner, component and feature,
  // carries one member the codec does not know, matching the nine names searched for below.
  const char* text = R"({
    "type": "drawing", "future": [1, 2], "summary": {"title": "T", "lang": "de"},
    "customProperties": [{"name": "A", "value": "1", "link": "x"}],
    "sheets": [{"name": "S", "zone": "A1", "views": [{"name": "V", "hatch": true,
      "tables": [{"kind": "bomTable", "cells": [], "style": "iso"}]}]}],
    "configurations": [{"name": "C", "color": 3, "components": [{"name": "P-1", "lock": 1}]}],
    "features": [{"name": "F", "type": "Stock", "depth": 2}]
  })";
  sw::Document doc = sw::ParseDocument(text);
  // Changing known members after the read makes the writer combine new values with the kept
  // unknown ones; writing back the text it had read would fail the checks on "Renamed" and "2".
  doc.sheets[0].views[0].name = "Renamed";
  doc.customProperties[0].value = "2";
  std::string written = sw::WriteDocument(doc);
  for (const char* kept : {"\"future\"", "\"lang\"", "\"link\"", "\"zone\"", "\"hatch\"",
                           "\"style\"", "\"color\"", "\"lock\"", "\"depth\""})
    EXPECT_NE(written.find(kept), std::string::npos) << kept;
  sw::Document again = sw::ParseDocument(written);
  EXPECT_EQ(again.sheets[0].views[0].name, "Renamed");
  EXPECT_EQ(again.customProperties[0].value, "2");
  // On the first read "evaluated" was absent and took the value "1". After the change the writer
  // has to store that "1" explicitly, since leaving it out would make the second read default to
  // the new value "2".
  EXPECT_EQ(again.customProperties[0].evaluated,
            "1");  // the writer of a value updates both; not the codec
  EXPECT_EQ(again, doc);
}

TEST(DocumentCodec, RefusesWhatIsNoDocument) {
  // Among the integer cases 3000000000 is past 2147483647, and 18446744073709551615 fits only an
  // unsigned 64-bit number. 30.0 is refused although its value is whole, because it is written as
  // a fraction, and "4100" because it is text. The persistent id must be a list, the transform
  // needs more than two numbers, and "chart" is no table kind.
  const char* cases[] = {
      "",                                                           // empty file
      "not json",                                                   // not JSON
      "[1, 2]",                                                     // not an object
      R"({"fileVersion": 1})",                                      // no type
      R"({"type": "sketch"})",                                      // unknown type
      R"({"type": "part", "customProperties": {}})",                // list expected
      R"({"type": "part", "customProperties": [{"name": 5}]})",     // wrong kind of member
      R"({"type": "part", "summary": {"created": "gestern"}})",     // not a date
      R"({"type": "part", "summary": {"created": "2025-13-01"}})",  // no such month
      R"({"type": "part", "configurations": [{"persistentId": "abc"}]})",
      R"({"type": "assembly", "configurations": [{"components": [{"transform": [1, 2]}]}]})",
      R"({"type": "drawing", "sheets": [{"views": [{"tables": [{"kind": "chart"}]}]}]})",
      // integer members take only whole numbers that fit
      R"({"type": "part", "fileVersion": 1e300})",
      R"({"type": "part", "fileVersion": 3000000000})",
      R"({"type": "part", "fileVersion": -3000000000})",
      R"({"type": "part", "fileVersion": 1.5})",
      R"({"type": "part", "fileVersion": "4100"})",
      R"({"type": "part", "toolboxPart": 18446744073709551615})",
      R"({"type": "part", "customProperties": [{"name": "A", "type": 30.0}]})",
      R"({"type": "drawing", "sheets": [{"paperSize": -1e20}]})",
  };
  // The text is added to the failure message, so a case that was read without an error can be told
  // from the others.
  for (const char* text : cases)
    EXPECT_THROW(sw::ParseDocument(text), sw::DocumentFormatError) << text;
  EXPECT_THROW(sw::WriteDocument(sw::Document{}), sw::DocumentFormatError);  // no type to write
}

// The codec keeps the documents of its last reads; in a fresh process every slot is empty, and an
// empty slot must not answer the empty text. The test runs in a process of its own for that.
TEST(DocumentCodecDeathTest, AnEmptyFileIsRefusedAsTheFirstRead) {
  // The threadsafe style starts the test program anew for the child and runs just this test there.
  // A plain fork would inherit the slots already filled by earlier reads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        try {
          sw::ParseDocument("");
        } catch (const sw::DocumentFormatError&) {
          // Exit code 0 is reserved for the refusal, and a read that succeeds falls through to 1.
          // _Exit skips destructors and exit handlers, so nothing on the way out can alter the
          // code.
          std::_Exit(0);
        }
        std::_Exit(1);
      },
      testing::ExitedWithCode(0), "");
}

TEST(DocumentCodec, IntegerMembersTakeTheirWholeRangeAndNameTheMemberOtherwise) {
  EXPECT_EQ(sw::ParseDocument(R"({"type": "part", "fileVersion": 2147483647})").fileVersion,
            2147483647);
  // The lowest integer is written as a subtraction because 2147483648 without its sign does not
  // fit an int.
  EXPECT_EQ(sw::ParseDocument(R"({"type": "part", "fileVersion": -2147483648})").fileVersion,
            -2147483647 - 1);
  // 2147483648 is one past the upper end. The exception is caught by hand because its message must
  // name the member; FAIL covers the case that nothing is thrown.
  try {
    sw::ParseDocument(R"({"type": "part", "fileVersion": 2147483648})");
    FAIL() << "a number past the integer range was read";
  } catch (const sw::DocumentFormatError& e) {
    EXPECT_STREQ(e.what(), "Not a document file: fileVersion is not a whole number in range");
  }
}

TEST(DocumentCodec, ReferencesAreDerivedFromComponentsFeaturesAndViews) {
  sw::Document assembly = sw::ParseDocument(ReadFixture("Frame.sldasm"));
  auto refs = sw::ReferencesOf(assembly);
  ASSERT_EQ(refs.size(), 6u);  // three components in each of two configurations
  EXPECT_EQ(refs[1].configuration, "Long");
  EXPECT_EQ(refs[1].via, "Bracket-2");
  // Six references come down to two files, as several components share the same one.
  EXPECT_EQ(sw::DistinctFiles(refs),
            (std::vector<std::string>{"C:\\Work\\Bracket.sldprt", "C:\\Work\\SubFrame.sldasm"}));

  sw::Document derived = sw::ParseDocument(ReadFixture("BracketDerived.sldprt"));
  auto partRefs = sw::ReferencesOf(derived);
  ASSERT_EQ(partRefs.size(), 2u);  // the stock feature and the mirrored sub-feature
  // The second reference comes from a sub-feature, so the search has to descend below the top
  // level of the features.
  EXPECT_EQ(partRefs[1].via, "Bracket_Mirrored");

  sw::Document drawing = sw::ParseDocument(ReadFixture("Frame.slddrw"));
  // The list is not sorted by name: Frame stands before Bracket.
  EXPECT_EQ(sw::DistinctFiles(sw::ReferencesOf(drawing)),
            (std::vector<std::string>{"C:\\Work\\Frame.sldasm", "C:\\Work\\Bracket.sldprt",
                                      "C:\\Work\\SubFrame.sldasm"}));
}

// References rewritten in a written text give the text the writer gives for the changed document,
// byte for byte: whatever the strings hold, and only where the reader takes references from.
TEST(DocumentCodec, ReferencesRewrittenInAWrittenTextGiveTheWritersText) {
  // The text is full of lookalikes that must stay: a "file" at the top level, components inside
  // the unknown "future", a property whose value contains a quoted "file" member, a "file" inside
  // "note" and a configuration named "file". Accented letters, a surrogate pair and control
  // characters make the strings differ in length between their escaped and their decoded form.
  const char* text = R"({
    "type": "assembly", "file": "C:\\Top.sldprt", "future": {"components": [{"file": "C:\\A.sldprt"}]},
    "customProperties": [{"name": "file", "value": "\"file\": \"C:\\\\A.sldprt\""}],
    "configurations": [
      {"name": "Ä \"1\"", "components": [{"name": "A-1", "file": "C:\\A.sldprt", "note": {"file": "C:\\A.sldprt"}},
                                         {"name": "B-1", "file": "C:\\Wörk\\\u00e9\ud83d\ude00\u0001\t.sldprt"},
                                         {"name": "C-1", "file": "c:\\a.SLDPRT"}]},
      {"name": "Two", "components": [{"name": "A-2", "file": "C:\\A.sldprt"}]}],
    "features": [{"name": "F", "type": "Stock", "parentFile": "C:\\A.sldprt",
                  "subFeatures": [{"name": "G", "type": "Mirror", "parentFile": "C:\\B.sldprt",
                                   "subFeatures": [{"name": "H", "type": "Mirror", "parentFile": "C:\\A.sldprt"}]}]}],
    "sheets": [{"name": "S", "views": [{"name": "V", "model": "C:\\A.sldprt", "configuration": "file"}]}]
  })";
  const sw::Document doc = sw::ParseDocument(text);
  const std::string written = sw::WriteDocument(doc);
  // Quotes, backslashes, a two-byte letter and control characters force the rewriting to escape
  // exactly as the writer does.
  const std::string replacement = "D:\\Neu \"ü\"\\\x7f\x1f.sldprt";
  const auto rewrite = [&](std::string& file) {
    if (file.find(".sldprt") == std::string::npos && file.find(".SLDPRT") == std::string::npos)
      return false;
    // The length picks the change, so one pass covers both kinds. "C:\A.sldprt" has 11 bytes and
    // is replaced; the path of B-1 has 24 bytes in UTF-8 and gets a line feed, which the text must
    // hold in escaped form.
    file = file.size() % 2 ? replacement : file + "\n";
    return true;
  };
  // The model receives the same changes by hand at each place the reader takes references from:
  // components, parent files at three depths and the view's model. Writing it gives the expected
  // text.
  sw::Document changed = doc;
  for (auto& c : changed.configurations)
    for (auto& comp : c.components) rewrite(comp.file);
  rewrite(changed.features[0].parentFile);
  rewrite(changed.features[0].subFeatures[0].parentFile);
  rewrite(changed.features[0].subFeatures[0].subFeatures[0].parentFile);
  rewrite(changed.sheets[0].views[0].model);

  std::optional<sw::WrittenText> rewritten = sw::WrittenText::Read(written);
  ASSERT_TRUE(rewritten.has_value());
  EXPECT_EQ(rewritten->Text(), written);
  EXPECT_TRUE(rewritten->RewriteReferences(rewrite));
  EXPECT_EQ(rewritten->Text(), sw::WriteDocument(changed));
  // The places move with the text: a second rewrite builds on the first. Nothing to change leaves
  // the text alone.
  for (auto& c : changed.configurations)
    for (auto& comp : c.components) rewrite(comp.file);
  // The order of these calls differs from the first round without effect, because the result of
  // rewrite depends only on the string it is given.
  rewrite(changed.features[0].subFeatures[0].parentFile);
  rewrite(changed.sheets[0].views[0].model);
  rewrite(changed.features[0].parentFile);
  rewrite(changed.features[0].subFeatures[0].subFeatures[0].parentFile);
  // In this pass only B-1 gets a new text: its 25 bytes are now odd, so the replacement takes its
  // place. The other references already hold the 21-byte replacement and receive it again.
  EXPECT_TRUE(rewritten->RewriteReferences(rewrite));
  EXPECT_EQ(rewritten->Text(), sw::WriteDocument(changed));
  // A callback that declines every reference makes the call answer false, and the text must stay
  // as the second pass left it.
  EXPECT_FALSE(rewritten->RewriteReferences([](std::string&) { return false; }));
  EXPECT_EQ(rewritten->Text(), sw::WriteDocument(changed));
  // A text that is no JSON object has no references to be found.
  for (const std::string& broken :
       {std::string("[]"), written.substr(0, written.size() / 2), written + "x"})
    EXPECT_FALSE(sw::WrittenText::Read(broken).has_value());
}

TEST(DocumentCodec, DocumentTypeOfAPathFollowsItsExtension) {
  struct Case {
    const char* path;
    sw::DocType type;
  } cases[] = {
      {"C:\\W\\a.SLDPRT", sw::DocType::Part},     {"C:\\W\\a.prtdot", sw::DocType::Part},
      {"C:\\W\\a.SldAsm", sw::DocType::Assembly}, {"C:\\W\\a.asmdot", sw::DocType::Assembly},
      {"C:\\W\\a.slddrw", sw::DocType::Drawing},  {"C:\\W\\a.drwdot", sw::DocType::Drawing},
      {"C:\\W\\a.slddrt", sw::DocType::Drawing},  {"C:\\W\\a.txt", sw::DocType::None},
      {"C:\\W.sldprt\\a", sw::DocType::None},     {"", sw::DocType::None},
  };
  // The extension counts in any mix of cases, and templates and sheet formats share the type of
  // their documents. In "C:\W.sldprt\a" the dot belongs to the folder, so the path has no
  // extension and gives None, as the empty path does.
  for (const Case& c : cases) EXPECT_EQ(sw::DocTypeOfPath(c.path), c.type) << c.path;
}

}  // namespace
