// Record keys and the known-questions against a scripted Norvane: what is asked, and how the
// answers are read.
#include <gmock/gmock.h>

#include "nrv/mdlNrvLogHandler.h"
#include "nrvrecords/mdlNrvUseFuncs.h"
#include "nrvrecords/records_fixture.h"

namespace nrvrecordstest {
namespace {

using namespace nrvsw;
using ::testing::ElementsAre;
namespace answer = platform::ui::answer;

// Holds the path without outer blanks, the form in which the trimmed name has to be sent.
const std::string kPathKey = "#(ORXKEYfromPATH \"C:\\Work\\Bracket.sldprt\")";

using RecordKeys = RecordsTest;

TEST_F(RecordKeys, ADocumentKeyIsLookedUpByTrimmedPath) {
  norvane->AnswerPrep(kPathKey, "1007");
  std::string name = "  C:\\Work\\Bracket.sldprt ";
  // The name is passed by reference and trimmed in place, so the caller sees the change too.
  EXPECT_EQ(NrvGetORXKEY(name, false), "1007");
  EXPECT_EQ(name, "C:\\Work\\Bracket.sldprt");

  // An empty name asks the current record only in context.
  std::string empty;
  EXPECT_EQ(NrvGetORXKEY(empty, false), "");
  norvane->AnswerPrep("#ORXKEY", "1003");
  EXPECT_EQ(NrvGetORXKEY(empty, true), "1003");
  // Three calls, two questions: the empty name out of context was answered without asking.
  EXPECT_THAT(Heard(), ElementsAre("Prep " + kPathKey, "Prep #ORXKEY"));
}

TEST_F(RecordKeys, FalseAnswersInAnyCaseMeanNoRecord) {
  for (const char* none : {"", "false", "False", "FALSE"}) {
    norvane->AnswerPrep(kPathKey, none);
    // Starts with a value, so that an Empty afterwards proves it was cleared and not just left
    // alone.
    Variant key("old");
    EXPECT_FALSE(NrvIsDocKnown("C:\\Work\\Bracket.sldprt", key)) << none;
    EXPECT_TRUE(key.IsEmpty()) << none;
  }
  norvane->AnswerPrep(kPathKey, "1007");
  Variant key;
  EXPECT_TRUE(NrvIsDocKnown("C:\\Work\\Bracket.sldprt", key));
  EXPECT_EQ(CStr(key), "1007");
  // An empty name is different from an unknown document: the function returns before it touches
  // the key.
  Variant untouched("kept");
  EXPECT_FALSE(NrvIsDocKnown("", untouched));
  EXPECT_EQ(CStr(untouched), "kept");
}

TEST_F(RecordKeys, ALibraryPartIsFoundByItsLinkNameWithoutConfigurations) {
  // Two conditions on FILE_TYPE keep library parts and leave out their configurations. The name is
  // compared in capitals, with its apostrophe doubled.
  const std::string question =
      "#(where \"db=Folder_All_Document\" \"UPPER(FILE_LINKNAME)=N'O''BRIEN CLAMP.SLDPRT' AND "
      "FILE_TYPE LIKE 'STD%' AND FILE_TYPE NOT LIKE '%CONFIG'\" #ORXKEY)";
  norvane->AnswerPrep(question, "1101");
  Variant key;
  // The name the definitions give wins over the file's own name.
  EXPECT_TRUE(NrvIsLibPartKnown("C:\\Other.sldprt", key, "O'Brien Clamp.sldprt"));
  EXPECT_EQ(CStr(key), "1101");
  // The name in small letters leads to the same question, since it is put in capitals before it is
  // sent.
  EXPECT_EQ(NrvGetLibPartORXKEY("o'brien clamp.sldprt"), "1101");
  EXPECT_THAT(Heard(), ElementsAre("Prep " + question, "Prep " + question));

  norvane->AnswerPrep(question, "FALSE");
  EXPECT_FALSE(NrvIsLibPartKnown("", key, "O'Brien Clamp.sldprt"));
  EXPECT_TRUE(key.IsEmpty());
  // With neither a path nor a defined name there is nothing to search for.
  EXPECT_FALSE(NrvIsLibPartKnown("", key, ""));
}

TEST_F(RecordKeys, AConfigurationKeyEqualToTheFamilyKeyIsNoConfigurationRecord) {
  const std::string question =
      "#(where db=Folder_All_Document \"ORXKEY=1003\" @(=calldbpproc(\"GetConfigORXKEY\", "
      "\"1003 'Default'\", \"$(ConfigORXKEY)\")))";
  // Three outcomes follow for family key 1003. The answer 1004 is a configuration record; 1003 is
  // the family itself, so the result is false but the key stays 1003; a false answer clears the
  // key. A caller can tell the last two apart by the key.
  norvane->AnswerPrep(question, "1004");
  Variant key;
  EXPECT_TRUE(NrvIsConfigKnown("1003", "Default", key));
  EXPECT_EQ(CStr(key), "1004");
  EXPECT_THAT(Heard(), ElementsAre("Call ___Environment|ConfigORXKEY=", "Prep " + question));

  norvane->AnswerPrep(question, "1003");
  EXPECT_FALSE(NrvIsConfigKnown("1003", "Default", key));
  EXPECT_EQ(CStr(key), "1003");

  norvane->AnswerPrep(question, "false");
  EXPECT_FALSE(NrvIsConfigKnown("1003", "Default", key));
  EXPECT_TRUE(key.IsEmpty());

  norvane->ClearCalls();
  // One missing part is enough to stop the call, and early: not even ConfigORXKEY is emptied in
  // Norvane.
  EXPECT_EQ(NrvGetConfigORXKEY("", "Default", false), "");
  EXPECT_EQ(NrvGetConfigORXKEY("1003", "", false), "");
  EXPECT_FALSE(NrvIsConfigKnown("", "Default", key));
  EXPECT_THAT(Heard(), testing::IsEmpty());
}

TEST_F(RecordKeys, WithoutMainVersion5KeysAreEmptyAndText54IsTraced) {
  // Set before the first call, since the lines checked at the end come from the buffer that these
  // calls fill.
  NRV_SetLogMode(NrvLogMsgToUser);
  for (std::int32_t version : {0, 4}) {
    State().globals.NrvMainVersion = version;
    std::string name = "C:\\Work\\Bracket.sldprt";
    EXPECT_EQ(NrvGetORXKEY(name, false), "");
    EXPECT_EQ(NrvGetLibPartORXKEY(name), "");
    EXPECT_EQ(NrvGetConfigORXKEY("1003", "Default", false), "");
    Variant key;
    EXPECT_FALSE(NrvIsLibPartKnown(name, key, ""));
    EXPECT_FALSE(NrvIsConfigKnown("1003", "Default", key));
  }
  EXPECT_THAT(Heard(), testing::IsEmpty());
  ASSERT_GE(NrvLogBufferCount(), 3);
  // Kept in a named variable so that the value lives as long as line refers to its array.
  const Variant lineValue = NrvLogBufferLine(0);
  const auto& line = lineValue.AsArray();
  EXPECT_EQ(CStr(line.At(1)), "T54");
  EXPECT_EQ(CStr(line.At(2)), "mdlNrvUseFuncs");
  EXPECT_EQ(CStr(line.At(3)), "NrvGetORXKEY");
}

class Version4Known : public RecordsTest {
 protected:
  Version4Known() : RecordsTest(4) {}
  // Scripts both the variable Norvane is asked for and the user's reply to a box, then checks on
  // every use that the key is untouched: the older check says only known or unknown and finds no
  // key.
  bool Ask(const std::string& answer, std::int32_t userAnswer = answer::kOk) {
    norvane->AnswerPrep("$AssMgr2IsKnown", answer);
    user.Answer(userAnswer);
    Variant key("kept");
    const bool known = NrvIsDocKnown("C:\\Work\\Frame.sldasm", key);
    EXPECT_EQ(CStr(key), "kept");
    return known;
  }
};

TEST_F(Version4Known, TheOlderCheckAsksWithFolderAndBaseName) {
  // The answer counts the other way round than one might expect: 0 means known and 1 unknown.
  // Neither shows a box.
  EXPECT_TRUE(Ask("0"));
  EXPECT_THAT(Heard(),
              ElementsAre("Call ___Environment|AssMgr2IsKnown=",
                          "Call AssMgr2IsKnownInNORVANE|C:\\Work Frame", "Prep $AssMgr2IsKnown"));
  EXPECT_FALSE(Ask("1"));
  EXPECT_TRUE(user.Shown().empty());
}

TEST_F(Version4Known, ItsBoxes) {
  EXPECT_FALSE(Ask("2"));
  ASSERT_EQ(user.Shown().size(), 1u);
  EXPECT_EQ(user.Shown()[0].text,
            "T25: \r\nT22 \"Frame\"\r\nT19\r\nT20:\r\n\"C:\\Work\\Frame.sldasm\" !");
  // The low byte holds buttons and icon: 48 is the exclamation icon with a plain OK, while the 4
  // further down is Yes and No without an icon.
  EXPECT_EQ(user.Shown()[0].style & 0xFF, 48);

  // Any box shown is added to the same list, so from here on the last one is looked at.
  EXPECT_FALSE(Ask("7"));
  EXPECT_EQ(user.Shown().back().text,
            "T26 7 T27 \"AssMgr2IsKnownInNORVANE\"!\r\n(T35\"C:\\Work\\Frame.sldasm\")");

  // No answer: the user decides.
  EXPECT_TRUE(Ask("", answer::kYes));
  EXPECT_EQ(user.Shown().back().text, "T29\r\nT30\r\n\r\nT31\r\n");
  EXPECT_EQ(user.Shown().back().style & 0xFF, 4);
  EXPECT_FALSE(Ask("", answer::kNo));

  // An answer that is no number fails the check.
  EXPECT_FALSE(Ask("many"));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].proc, "IsKnownInNORVANE");
}

TEST_F(Version4Known, APathWithABlankCountsAsUnknownUnasked) {
  Variant key;
  // Folder and base name are sent joined by a blank, as in C:\Work Frame, so a blank within the
  // path would blur where the folder ends.
  EXPECT_FALSE(NrvIsDocKnown("C:\\My Work\\Frame.sldasm", key));
  EXPECT_THAT(Heard(), testing::IsEmpty());
  EXPECT_TRUE(user.Shown().empty());
}

}  // namespace
}  // namespace nrvrecordstest
