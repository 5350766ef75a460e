// Identification of save-as originals: the six levels in this run's save-as list and by the
// records' FILE_ORIG_NAME, each found once; the search ends at the first candidate; the dates
// confirm or reject a find in Norvane; messages for the log and the question.
#include <gtest/gtest.h>

#include "docmgr/ISwDMDocument.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "platform/automation/Convert.h"
#include "platform/win/Disk.h"
#include "saveas/saveas_world.h"

namespace saveastest {
namespace {

using nrvsw::DmDocumentRef;
using platform::automation::CStr;
namespace answer = platform::ui::answer;

// As creation date text this is 05032025140709, the form in which the tests below expect it back.
constexpr const char* kCreated = "2025-03-05T14:07:09";
constexpr const char* kSaved = "2025-04-01T10:00:00";

// The message of a certain find, which is logged. It names no checked file apart from the
// original, since both are the same path.
std::string Identified(const std::string& orig, const std::string& found) {
  return "Text_100 (\"" + orig + "\")\r\nText_105\r\n(\"" + found + "\") ";
}
std::string Question(const std::string& orig, int n, const std::string& found,
                     const std::string& check) {
  // The number tells how much of the path agreed: 101 the whole path, 102 all but the drive, 103
  // only the file name. The original is quoted as the list or record has it, the checked file as
  // the caller wrote it.
  return "Text_100 (\"" + orig + "\")\r\nText_" + std::to_string(n) + "\r\nText_104\r\n(\"" +
         check + "\"),\r\nText_105\r\n(\"" + found + "\") ";
}
// Kept apart from Question because the text for save-date mode 3 ends without it.
constexpr const char* kTail = "\r\n\r\nText_106\r\n";

class SaveAsOrig : public SaveAsWorld {
 protected:
  // The tests fill this by position, as in Call{true, false, true}, so the order of the fields
  // must stay as it is. The defaults search both sources and compare no dates.
  struct Call {
    bool queryEnums = true;
    bool queryEDM = true;
    bool saveAsCopy = false;
    bool byDbCreateDate = false;
    bool byFileCreateDate = false;
    int saveDateMode = 0;
    bool closeCheckDocument = true;
  };
  // As "unset" is no real result, it shows whether the call wrote the file name and the entry or
  // left them as passed.
  struct Outcome {
    bool result = false;
    bool inCurrentRun = false;
    std::string savedAsFile = "unset";
    Variant info = Variant("unset");
    std::string foundCreate;
    DmDocumentRef checkDocument;
    std::string checkCreate;
  };
  Outcome Identify(const std::string& file, const Call& c) {
    Outcome o;
    // The false after the save-date mode is the one input these tests do not vary.
    o.result = nrvsw::IsSaveAsOrigFile(file, c.queryEnums, c.queryEDM, c.saveAsCopy,
                                       c.byDbCreateDate, c.byFileCreateDate, c.saveDateMode, false,
                                       o.inCurrentRun, o.savedAsFile, o.info, o.foundCreate,
                                       o.checkDocument, o.checkCreate, c.closeCheckDocument);
    return o;
  }
  // A saved-as entry of this run: the original and the file it was saved as.
  static void SavedAs(const std::string& list, const std::string& orig, const std::string& saved) {
    platform::automation::SafeArray entry(platform::automation::VarType::Variant,
                                          {platform::automation::ArrayBound{0, 9}});
    // Only the original (2) and the saved file (5) are filled, at the same positions as in the
    // entry returned for a record in Norvane.
    entry.Set(2, Variant(orig));
    entry.Set(5, Variant(saved));
    nrvsw::AddToEnum(list, nrvsw::enum_item::kSaveAsRecord, Variant(std::move(entry)), true, 0);
  }
  std::vector<std::string> Questions() const {
    std::vector<std::string> texts;
    for (const auto& box : user.Shown()) {
      EXPECT_EQ(box.style & 0xFFFF, 52);
      texts.push_back(box.text);
    }
    return texts;
  }
  // Clears boxes and log between the cases of a table. The save-as lists are left alone, so
  // entries added at the start of a test serve all its cases.
  void Fresh() {
    platform::ui::ClearShownMessageBoxes();
    nrvsw::detail::LogHandler().LogBuffer.clear();
  }
};

TEST_F(SaveAsOrig, EachLevelFindsItsCandidate) {
  ASSERT_TRUE(connected);
  // Each entry is made to match at one level only: A by its full path, B apart from the drive, C
  // by its file name alone. D stands in the list of copies, which is searched with saveAsCopy set.
  SavedAs("SavedAsFiles", "C:\\Work\\A.sldprt", "C:\\Vault\\A-1.sldprt");
  SavedAs("SavedAsFiles", "D:\\Work\\B.sldprt", "C:\\Vault\\B-1.sldprt");
  SavedAs("SavedAsFiles", "D:\\Other\\C.sldprt", "C:\\Vault\\C-1.sldprt");
  SavedAs("SavedAsCopyFiles", "C:\\Work\\D.sldprt", "C:\\Vault\\D-1.sldprt");
  // Both files get the same dates, so the find of Shaft by its dates is certain and asks nothing.
  WritePart("C:\\Old\\Shaft.sldprt", kCreated, kSaved);
  WritePart("C:\\Vault\\S-3201.sldprt", kCreated, kSaved);
  struct Case {
    const char* file;
    Call call;
    bool inRun;
    const char* savedAs;
    std::string message;  // asked, unless the find is certain (then logged)
    bool asked;
    const char* origInEntry;  // element 2 of the entry of a find in Norvane
  };
  const Call byDates{true, true, false, true, true, 0, true};
  // The cases follow the order of the search, with this run's list before Norvane at each step:
  // full path (A, D as a copy, Shaft), path without drive (B, then Hub on E:), file name alone (C,
  // then Hub in another folder). Only the full-path finds are certain; the others ask. The
  // lower-case name of A shows that case is ignored.
  for (const Case& c :
       {Case{"c:\\work\\a.SLDPRT", Call{}, true, "C:\\Vault\\A-1.sldprt",
             Identified("c:\\work\\a.SLDPRT", "C:\\Vault\\A-1.sldprt"), false, nullptr},
        Case{"C:\\Work\\D.sldprt", Call{true, false, true}, true, "C:\\Vault\\D-1.sldprt",
             Identified("C:\\Work\\D.sldprt", "C:\\Vault\\D-1.sldprt"), false, nullptr},
        Case{"C:\\Old\\Shaft.sldprt", byDates, false, "C:\\Vault\\S-3201.sldprt",
             Identified("C:\\Old\\Shaft.sldprt", "C:\\Vault\\S-3201.sldprt"), false,
             "C:\\Old\\Shaft.sldprt"},
        Case{"C:\\Work\\B.sldprt", Call{}, true, "C:\\Vault\\B-1.sldprt",
             Question("D:\\Work\\B.sldprt", 102, "C:\\Vault\\B-1.sldprt", "C:\\Work\\B.sldprt") +
                 kTail,
             true, nullptr},
        Case{"E:\\Proj\\Hub.sldprt", Call{}, false, "C:\\Vault\\H-3202.sldprt",
             Question("C:\\Proj\\Hub.sldprt", 102, "C:\\Vault\\H-3202.sldprt",
                      "E:\\Proj\\Hub.sldprt") +
                 kTail,
             true, "C:\\Proj\\Hub.sldprt"},
        Case{"C:\\Work\\C.sldprt", Call{}, true, "C:\\Vault\\C-1.sldprt",
             Question("D:\\Other\\C.sldprt", 103, "C:\\Vault\\C-1.sldprt", "C:\\Work\\C.sldprt") +
                 kTail,
             true, nullptr},
        Case{"C:\\Elsewhere\\Hub.sldprt", Call{}, false, "C:\\Vault\\H-3202.sldprt",
             Question("C:\\Proj\\Hub.sldprt", 103, "C:\\Vault\\H-3202.sldprt",
                      "C:\\Elsewhere\\Hub.sldprt") +
                 kTail,
             true, "C:\\Proj\\Hub.sldprt"}}) {
    SCOPED_TRACE(c.file);
    Fresh();
    if (c.asked) user.Answer(answer::kYes);
    Outcome o = Identify(c.file, c.call);
    EXPECT_TRUE(o.result);
    EXPECT_EQ(o.inCurrentRun, c.inRun);
    EXPECT_EQ(o.savedAsFile, c.savedAs);
    EXPECT_EQ(Questions(),
              c.asked ? std::vector<std::string>{c.message} : std::vector<std::string>{});
    if (!c.asked) {
      EXPECT_EQ(Hidden("IsSaveAsOrigFile"), std::vector<std::string>{c.message});
    }
    if (c.origInEntry) {
      ASSERT_TRUE(o.info.IsArray());
      // This is the record's own original name, not the file asked for: E:\Proj\Hub.sldprt yields
      // C:\Proj\Hub.sldprt.
      EXPECT_EQ(CStr(o.info.AsArray().At(2)), c.origInEntry);
      EXPECT_EQ(CStr(o.info.AsArray().At(5)), c.savedAs);
    } else {
      // A find in the list leaves the entry as passed.
      EXPECT_EQ(CStr(o.info), "unset");
    }
  }
  EXPECT_TRUE(errors.empty());
}

TEST_F(SaveAsOrig, TheDateInTheOriginalNameIsMatchedAndCutOff) {
  ASSERT_TRUE(connected);
  // Searches Norvane only and compares only the creation date held in the database, so the saved
  // file itself need not exist.
  const Call byDatabaseDate{false, true, false, true, false, 0, true};
  WritePart("C:\\Old\\Pin.sldprt", kCreated, kSaved);
  user.Answer(answer::kYes);
  Outcome o = Identify("C:\\Old\\Pin.sldprt", byDatabaseDate);
  EXPECT_TRUE(o.result);
  EXPECT_EQ(o.checkCreate, "05032025140709");
  EXPECT_EQ(o.savedAsFile, "C:\\Vault\\P-3204.sldprt");
  ASSERT_TRUE(o.info.IsArray());
  const auto& info = o.info.AsArray();
  // The record's original lies on a share, the checked file on C:, and they still match because
  // \Old\Pin.sldprt is common to both. The date that took part in the match no longer appears in
  // the name handed out.
  EXPECT_EQ(CStr(info.At(2)), "\\\\srv\\cad\\Old\\Pin.sldprt");
  EXPECT_EQ(CStr(info.At(3)), "Pin");
  EXPECT_EQ(CStr(info.At(6)), "P-3204");
  EXPECT_EQ(CStr(info.At(7)), "P-3204");
  EXPECT_EQ(CStr(info.At(8)), "3204");
  // Another creation date: no record's original name carries it.
  WritePart("C:\\Old\\Pin.sldprt", "2025-03-06T14:07:09", kSaved);
  // The file is now one day younger, so its date text starts with 06 instead of 05 and the same
  // record no longer matches.
  EXPECT_FALSE(Identify("C:\\Old\\Pin.sldprt", byDatabaseDate).result);
}

TEST_F(SaveAsOrig, NothingFoundNothingAsked) {
  ASSERT_TRUE(connected);
  // A configuration record never counts; an empty name or one without extension is not searched.
  for (const char* file :
       {"C:\\Old\\Gear.sldprt", "C:\\Work\\Nothing.sldprt", "", "C:\\Work\\Gear"}) {
    SCOPED_TRACE(file);
    Outcome o = Identify(file, Call{});
    EXPECT_FALSE(o.result);
    EXPECT_EQ(o.savedAsFile, "unset");
    EXPECT_EQ(CStr(o.info), "unset");
  }
  // No source to search.
  SavedAs("SavedAsFiles", "C:\\Work\\A.sldprt", "C:\\Vault\\A-1.sldprt");
  // The entry just added matches by its full path, so only the two switched-off sources can
  // explain the empty result.
  EXPECT_FALSE(Identify("C:\\Work\\A.sldprt", Call{false, false}).result);
  EXPECT_TRUE(user.Shown().empty());
  EXPECT_TRUE(errors.empty());
}

TEST_F(SaveAsOrig, ARejectedCandidateEndsTheSearch) {
  ASSERT_TRUE(connected);
  // Level 5 would find this entry, but level 2 found a record first.
  SavedAs("SavedAsFiles", "C:\\Other\\Hub.sldprt", "C:\\Vault\\Hub-1.sldprt");
  // The creation dates are a day apart, which rejects the record found by its full path when file
  // dates are compared.
  WritePart("C:\\Proj\\Hub.sldprt", kCreated, kSaved);
  WritePart("C:\\Vault\\H-3202.sldprt", "2025-03-06T14:07:09", kSaved);
  Outcome o = Identify("C:\\Proj\\Hub.sldprt", Call{true, true, false, false, true, 0, true});
  EXPECT_FALSE(o.result);
  EXPECT_EQ(o.savedAsFile, "unset");
  // The date of the rejected file is handed out all the same, which proves that the candidate was
  // found and opened before it was turned down.
  EXPECT_EQ(o.foundCreate, "06032025140709");
  EXPECT_TRUE(user.Shown().empty());
  EXPECT_TRUE(Hidden("IsSaveAsOrigFile").empty());
}

TEST_F(SaveAsOrig, LastSavedDatesAndAnUnreadableFoundFile) {
  ASSERT_TRUE(connected);
  const std::string check = "C:\\Old\\Shaft.sldprt";
  const std::string found = "C:\\Vault\\S-3201.sldprt";
  // The creation dates agree in every readable case; the last-saved dates are 1 April here and 2
  // April for the found file, so only the mode decides.
  WritePart(check, kCreated, kSaved);
  const std::string identified = Identified(check, found);
  struct Case {
    const char* name;
    bool foundReadable;
    int mode;
    bool result;
    std::string question;  // empty: none
  };
  // Mode 1 asks, mode 2 rejects silently, and mode 3 shows the text without the closing Text_106.
  // If the found file cannot be read, the mode does not matter: the user is asked with text 101,
  // since the full path agreed.
  for (const Case& c : {Case{"mode 1", true, 1, true, identified + "Text_629\r\n\r\n" + kTail},
                        Case{"mode 2", true, 2, false, ""},
                        Case{"mode 3", true, 3, true, identified + "Text_629\r\n\r\n"},
                        Case{"unreadable", false, 1, true,
                             "Text_627\r\nText_628\r\n\r\n" + Question(check, 101, found, check) +
                                 "\r\n" + kTail}}) {
    SCOPED_TRACE(c.name);
    Fresh();
    // Removes the file of the case before, so that "unreadable" really has none to open.
    if (nrvsw::FileExists(found)) platform::win::TheDisk().DeleteFile(found);
    if (c.foundReadable) WritePart(found, kCreated, "2025-04-02T10:00:00");
    if (!c.question.empty()) user.Answer(answer::kYes);
    Outcome o = Identify(check, Call{false, true, false, true, true, c.mode, true});
    EXPECT_EQ(o.result, c.result);
    EXPECT_EQ(Questions(), c.question.empty() ? std::vector<std::string>{}
                                              : std::vector<std::string>{c.question});
  }
  EXPECT_TRUE(errors.empty());
}

TEST_F(SaveAsOrig, ACheckDocumentKeptOpenServesASecondCall) {
  ASSERT_TRUE(connected);
  WritePart("C:\\Work\\New.sldprt", kCreated, kSaved);
  // Nothing is found for New.sldprt, but its date was read for the search, so the document and the
  // date come back for the next call.
  Outcome first = Identify("C:\\Work\\New.sldprt", Call{false, true, false, true, true, 0, false});
  EXPECT_FALSE(first.result);
  ASSERT_TRUE(first.checkDocument);
  EXPECT_EQ(first.checkCreate, "05032025140709");
  // The second call reads the dates from the document it is given, and closes it at its end.
  DmDocumentRef document = first.checkDocument;
  std::string checkCreate = first.checkCreate, foundCreate, savedAs;
  bool inRun = false;
  Variant info;
  // Unlike a call that reads no dates, this one compares the file creation date, so it uses the
  // document passed in and may close it. The reference is cleared for the caller, while the date
  // text keeps its value.
  EXPECT_FALSE(nrvsw::IsSaveAsOrigFile("C:\\Work\\New.sldprt", false, true, false, false, true, 0,
                                       false, inRun, savedAs, info, foundCreate, document,
                                       checkCreate, true));
  EXPECT_FALSE(document);
  EXPECT_EQ(checkCreate, "05032025140709");
}

}  // namespace
}  // namespace saveastest
