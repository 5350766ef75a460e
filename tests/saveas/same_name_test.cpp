// Identification by file name: the where clauses answered by the simulated Norvane, the decision
// by the files' dates, the question and the silent rule.
#include <gtest/gtest.h>

#include "docmgr/ISwDMDocument.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "nrv/mdlNrvConnect_state.h"
#include "platform/automation/Convert.h"
#include "platform/win/Disk.h"
#include "saveas/saveas_world.h"

namespace saveastest {
namespace {

using nrvsw::DmDocumentRef;
using platform::automation::CStr;
namespace answer = platform::ui::answer;

// Both paths end in Bolt.sldprt and differ only in the folder, so a find of kFound for kCheck
// rests on the file name alone and never on the path.
constexpr const char* kCheck = "C:\\Work\\Bolt.sldprt";
constexpr const char* kFound = "C:\\Vault\\Bolt.sldprt";

// The head of every message of this identification for a find under another path.
std::string Head(const std::string& found, int n, const std::string& check) {
  // The found path stands first and the checked path second. Only n varies: the tests expect 103
  // where the folders differ and 101 where both paths name the same file.
  return "Text_684\r\n (\"" + found + "\")\r\nText_" + std::to_string(n) + "\r\nText_104\r\n(\"" +
         check + "\"),";
}

class SameName : public SaveAsWorld {
 protected:
  // The outputs start as "unset" so that a test can tell an argument the call left alone from one
  // it wrote, even if it wrote an empty text.
  struct Outcome {
    bool result = false;
    std::string foundFile = "unset";
    Variant info = Variant("unset");
    std::string foundCreate, checkCreate;
    DmDocumentRef checkDocument;
  };
  // Each call starts from a new Outcome, so no check document or creation date of an earlier call
  // is passed in. Tests that reuse an open document must call IsSameFileNameKnown directly.
  Outcome Identify(const std::string& file, bool libraryPart, bool byCreateDate, int saveDateMode,
                   bool closeCheckDocument = true) {
    Outcome o;
    o.result = nrvsw::IsSameFileNameKnown(file, libraryPart, byCreateDate, saveDateMode,
                                          o.foundFile, o.info, o.foundCreate, o.checkDocument,
                                          o.checkCreate, closeCheckDocument);
    return o;
  }
  std::vector<std::string> Questions() const {
    std::vector<std::string> texts;
    for (const auto& box : user.Shown()) {
      // The mask compares the low 16 bits of the style only; flags above them do not fail the
      // test.
      EXPECT_EQ(box.style & 0xFFFF, 52);
      texts.push_back(box.text);
    }
    return texts;
  }
};

// Runs the same find three times with a different answer each time. Dates are not compared here
// (byCreateDate false, mode 0), so the test writes neither part file.
TEST_F(SameName, AFileOfTheSameNameIsFoundAndTheUserDecides) {
  ASSERT_TRUE(connected);
  user.Answer(answer::kYes);
  Outcome o = Identify(kCheck, false, false, 0);
  EXPECT_TRUE(o.result);
  EXPECT_EQ(o.foundFile, kFound);
  EXPECT_EQ(Questions(),
            std::vector<std::string>{Head(kFound, 103, kCheck) + "\r\n\r\nText_106\r\n"});
  // The saved-as entry of the found record.
  ASSERT_TRUE(o.info.IsArray());
  const auto& info = o.info.AsArray();
  // Asserted, not just expected, because the lines below index up to element 8.
  ASSERT_EQ(info.ElementCount(), 9u);
  EXPECT_EQ(platform::automation::CLng(info.At(0)), 1);
  EXPECT_TRUE(platform::automation::CBool(info.At(1)));
  EXPECT_EQ(CStr(info.At(2)), kCheck);
  // Elements 2 and 3 belong to the checked file, 5 and 6 to the found one. Both names are "Bolt"
  // here because the search is by name; a save-as original can give two different names, such as
  // "Pin" and "P-3204".
  EXPECT_EQ(CStr(info.At(3)), "Bolt");
  // Element 4 is an array of its own; for a find by name it holds an empty text and an empty
  // Variant.
  EXPECT_EQ(CStr(info.At(4).AsArray().At(0)), "");
  EXPECT_TRUE(info.At(4).AsArray().At(1).IsEmpty());
  EXPECT_EQ(CStr(info.At(5)), kFound);
  EXPECT_EQ(CStr(info.At(6)), "Bolt");
  EXPECT_EQ(CStr(info.At(7)), "B-3001");
  EXPECT_EQ(CStr(info.At(8)), "3001");

  // No: the record is not used, and the found name is not handed out.
  user.Answer(answer::kNo);
  o = Identify(kCheck, false, false, 0);
  EXPECT_FALSE(o.result);
  EXPECT_EQ(o.foundFile, "unset");
  // Closing the box without Yes or No keeps the find.
  user.Answer(answer::kCancel);
  EXPECT_TRUE(Identify(kCheck, false, false, 0).result);
  EXPECT_TRUE(errors.empty());
}

// The first case needs the apostrophe to survive the where clause and upper and lower case to be
// ignored. Washer is found only when asked for as a library part. Bolt.sldasm shows that the
// extension counts: Bolt.sldprt is known, yet it is no match. An empty name or one without
// extension finds nothing.
TEST_F(SameName, NamesWithApostrophesLibraryPartsAndConfigurationRecords) {
  ASSERT_TRUE(connected);
  struct Case {
    const char* file;
    bool libraryPart;
    const char* found;  // empty: nothing found, nothing asked
  };
  for (const Case& c :
       {Case{"C:\\Work\\o'neil plate.SLDPRT", false, "C:\\Vault\\O'Neil Plate.sldprt"},
        Case{"C:\\Lib\\Washer.sldprt", true, "C:\\Norm\\Washer.sldprt"},
        Case{"C:\\Work\\Washer.sldprt", false, ""}, Case{"C:\\Work\\Nut.sldprt", false, ""},
        Case{"C:\\Work\\Bolt.sldasm", false, ""}, Case{"", false, ""},
        Case{"C:\\Work\\Bolt", false, ""}}) {
    SCOPED_TRACE(c.file);
    platform::ui::ClearShownMessageBoxes();
    // Yes is queued even for cases that must not ask, so a wrong question would get an answer and
    // show up in the count below. The loop at the end of the case uses up what is left, or it
    // would answer a later case.
    user.Answer(answer::kYes);
    Outcome o = Identify(c.file, c.libraryPart, false, 0);
    const std::string found = c.found;
    EXPECT_EQ(o.result, !found.empty());
    EXPECT_EQ(o.foundFile, found.empty() ? "unset" : found);
    EXPECT_EQ(Questions().size(), found.empty() ? 0u : 1u);
    if (found.empty()) {
      EXPECT_EQ(CStr(o.info), "unset");
    }
    while (user.Unused() > 0) platform::ui::ShowMessageBox("drain", "", 0);
  }
  EXPECT_TRUE(errors.empty());
}

TEST_F(SameName, DatesDecideOrTheUserIsAsked) {
  ASSERT_TRUE(connected);
  // The checked file keeps these dates for the whole table; only the found file is written anew
  // for each case.
  WritePart(kCheck, "2025-03-05T14:07:09", "2025-04-01T10:00:00");
  const std::string head = Head(kFound, 103, kCheck);
  struct Case {
    const char* name;
    const char* foundCreated;  // nullptr: the found file cannot be opened
    const char* foundSaved;
    bool byCreateDate;
    int mode;
    bool result;
    std::string question;  // empty: none; the message is logged when the find is certain
  };
  // The creation date decides first: one second of difference (14:07:09 against 14:07:10) rejects
  // the find without a question. If it is equal, the mode says what a different last-saved date
  // does: 0 ignores it, 1 asks, 2 rejects, 3 shows a text without Text_106. With byCreateDate
  // false the user is asked although both dates agree, and so he is when the found file cannot be
  // read.
  for (const Case& c :
       {Case{"not compared", "2025-03-05T14:07:09", "2025-04-01T10:00:00", false, 1, true,
             head + "\r\n\r\nText_106\r\n"},
        Case{"unreadable", nullptr, nullptr, true, 0, true,
             "Text_627\r\nText_628\r\n\r\n" + head + "\r\n"},
        Case{"created differ", "2025-03-05T14:07:10", "2025-04-01T10:00:00", true, 1, false, ""},
        Case{"created equal", "2025-03-05T14:07:09", "2025-05-01T10:00:00", true, 0, true, ""},
        Case{"both equal", "2025-03-05T14:07:09", "2025-04-01T10:00:00", true, 1, true, ""},
        Case{"saved differ, mode 1", "2025-03-05T14:07:09", "2025-05-01T10:00:00", true, 1, true,
             head + "\r\n\r\nText_629\r\n\r\nText_106\r\n"},
        Case{"saved differ, mode 2", "2025-03-05T14:07:09", "2025-05-01T10:00:00", true, 2, false,
             ""},
        Case{"saved differ, mode 3", "2025-03-05T14:07:09", "2025-05-01T10:00:00", true, 3, true,
             head + "\r\n\r\nText_629"}}) {
    SCOPED_TRACE(c.name);
    platform::ui::ClearShownMessageBoxes();
    nrvsw::detail::LogHandler().LogBuffer.clear();
    // The file of the case before must go first. Otherwise "unreadable", which writes none, would
    // still find the one "not compared" left behind.
    if (nrvsw::FileExists(kFound)) platform::win::TheDisk().DeleteFile(kFound);
    if (c.foundCreated) WritePart(kFound, c.foundCreated, c.foundSaved);
    // An answer is queued only where a question is expected, so none is left over for the next
    // case.
    if (!c.question.empty()) user.Answer(answer::kYes);
    Outcome o = Identify(kCheck, false, c.byCreateDate, c.mode);
    EXPECT_EQ(o.result, c.result);
    // A rejected find hands out no file name, although its entry is filled.
    EXPECT_EQ(o.foundFile, c.result ? kFound : "unset");
    EXPECT_EQ(Questions(), c.question.empty() ? std::vector<std::string>{}
                                              : std::vector<std::string>{c.question});
    if (c.question.empty() && c.result) {
      // A certain find logs the bare head, without the Text_106 that closes a question.
      EXPECT_EQ(Hidden("IsSameFileNameKnown"), std::vector<std::string>{head});
    }
    if (c.byCreateDate) {
      // Day, month, year, then the time, without separators: 2025-03-05T14:07:09 becomes
      // 05032025140709. The value is also expected when the found file is unreadable.
      EXPECT_EQ(o.checkCreate, "05032025140709");
    }
    // The entry is filled whenever a record was found.
    EXPECT_TRUE(o.info.IsArray());
  }
  EXPECT_TRUE(errors.empty());
}

TEST_F(SameName, UnderMainVersion4TheEntryIsLeftAsPassed) {
  ASSERT_TRUE(connected);
  // Only the entry depends on this number. The result, the found name and the single question are
  // the same as in the first test.
  nrvsw::detail::NrvState().globals.NrvMainVersion = 4;
  user.Answer(answer::kYes);
  Outcome o = Identify(kCheck, false, false, 0);
  EXPECT_TRUE(o.result);
  EXPECT_EQ(o.foundFile, kFound);
  EXPECT_EQ(CStr(o.info), "unset");
  EXPECT_EQ(user.Shown().size(), 1u);
}

TEST_F(SameName, TheFileItselfIsKnownWithoutQuestion) {
  ASSERT_TRUE(connected);
  WritePart(kFound, "2025-03-05T14:07:09", "2025-04-01T10:00:00");
  // The path differs from the record's only in upper and lower case, so it counts as the same file
  // and gets text 101 instead of 103. The found name comes back in the record's spelling, while
  // the message quotes the caller's.
  Outcome o = Identify("c:\\vault\\BOLT.sldprt", false, true, 1);
  EXPECT_TRUE(o.result);
  EXPECT_EQ(o.foundFile, kFound);
  EXPECT_TRUE(user.Shown().empty());
  EXPECT_EQ(Hidden("IsSameFileNameKnown"),
            std::vector<std::string>{Head(kFound, 101, "c:\\vault\\BOLT.sldprt")});
}

TEST_F(SameName, SilentOnAJobServerOrWhenNorvaneSaysSo) {
  ASSERT_TRUE(connected);
  // The logged text is the whole question plus the line on the variable. The same line is expected
  // on a job server, where the variable is "0" or empty.
  const std::string message =
      Head(kFound, 103, kCheck) +
      "\r\n\r\nText_106\r\n\r\n\r\nEnvVar \"ImportDocumentSilent\" = TRUE\r\n";
  struct Case {
    const char* jobserver;
    const char* silent;
    const char* defaultAnswer;
    bool result;
    bool asked;
  };
  // Either the job server or the variable is enough to suppress the question. The default answer
  // is read without regard to case ("yEs" is yes), and an empty one means no. In the last case
  // neither applies, so the default "YES" is not used and the user is asked.
  for (const Case& c : {Case{"1", "0", "yEs", true, false}, Case{"1", "", "", false, false},
                        Case{"0", "1", "no", false, false}, Case{"0", "", "YES", true, true}}) {
    SCOPED_TRACE(std::string(c.jobserver) + c.silent + c.defaultAnswer);
    platform::ui::ClearShownMessageBoxes();
    nrvsw::detail::LogHandler().LogBuffer.clear();
    connection->SetIsJobserver(std::string(c.jobserver) == "1");
    SetVariable("ImportDocumentSilent", c.silent);
    SetVariable("ImportDocumentSilentDefaultAnswer", c.defaultAnswer);
    if (c.asked) user.Answer(answer::kYes);
    EXPECT_EQ(Identify(kCheck, false, false, 0).result, c.result);
    EXPECT_EQ(user.Shown().size(), c.asked ? 1u : 0u);
    if (!c.asked) {
      // The log shows the answer as it was understood, not as it was written: "yEs" appears as YES
      // and an empty value as NO.
      const std::string yes = c.result ? "YES" : "NO";
      const std::string ret = c.result ? "TRUE" : "FALSE";
      EXPECT_EQ(Hidden("IsSameFileNameKnown"),
                std::vector<std::string>{message + " --> DefaultAnswer=" + yes +
                                         "\r\n --> Return=" + ret});
    }
  }
  // A value that is no truth value is an error; the find stands.
  connection->SetIsJobserver(false);
  SetVariable("ImportDocumentSilent", "perhaps");
  EXPECT_TRUE(Identify(kCheck, false, false, 0).result);
}

TEST_F(SameName, TheCheckDocumentStaysOpenOnlyWhenAsked) {
  ASSERT_TRUE(connected);
  WritePart(kCheck, "2025-03-05T14:07:09", "2025-04-01T10:00:00");
  WritePart(kFound, "2025-03-05T14:07:09", "2025-04-01T10:00:00");
  // Equal creation dates make this find certain, so no answer has to be queued. Reading the date
  // is what opens the check document that the last argument then keeps open.
  Outcome kept = Identify(kCheck, false, true, 0, false);
  EXPECT_TRUE(kept.result);
  ASSERT_TRUE(kept.checkDocument);
  EXPECT_EQ(kept.foundCreate, "05032025140709");
  Outcome closed = Identify(kCheck, false, true, 0, true);
  EXPECT_FALSE(closed.checkDocument);
  // A check document passed in open is used and, with no date read, left open.
  std::string foundFile, foundCreate, checkCreate;
  Variant info;
  // This call compares no dates, so the find is uncertain again and needs an answer.
  user.Answer(answer::kYes);
  EXPECT_TRUE(nrvsw::IsSameFileNameKnown(kCheck, false, false, 0, foundFile, info, foundCreate,
                                         kept.checkDocument, checkCreate, true));
  EXPECT_TRUE(kept.checkDocument);
  // The call above left the document open in spite of its closing argument, so the test has to
  // close it itself.
  session->docMgr->CloseDoc(kept.checkDocument);
}

}  // namespace
}  // namespace saveastest
