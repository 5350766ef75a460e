// A library part registered as a standard part: by Norvane's StdPartMode with or without the
// new-record dialog, keeping its file; in copy mode the user is only told.
#include <gtest/gtest.h>

#include "saveas/single_save_fixture.h"

namespace saveastest {
namespace {

// Runs RegisterLibraryPart on a washer in a library folder and compares the file name returned,
// the calls that make a record and the notices about a new standard part. The mode comes from the
// connection's configuration, so each test sets it before calling Register. nextFile is the file a
// new record gets: kRecordFile as the result means that a record was made, kWasher that the part
// stayed as it was.
constexpr const char* kWasher = "C:\\Norm\\Scheibe.sldprt";
constexpr const char* kLinkName = "@(Norm)\\Scheibe.sldprt";
constexpr const char* kRecordFile = "C:\\Vault\\STD-4.sldprt";

class LibraryPart : public SingleSaveTest {
 protected:
  LibraryPart() {
    workspace_.MakeFolders("C:\\Norm");
    nextFile = kRecordFile;
  }
  // Fixes the arguments that the tests do not vary. key and wasOpen are not looked at afterwards,
  // and doc may be null for a part that is not open.
  std::string Register(ObjectRef doc, bool copy = false, bool newVersion = false) {
    Variant key;
    bool wasOpen = false;
    std::string componentName = "Baugruppe-1/Scheibe-2";
    return nrvsw::RegisterLibraryPart(doc, Parts(kWasher), kLinkName, key, wasOpen, nullptr,
                                      componentName, "", copy, newVersion);
  }
  // Searching backwards from position 0 can match only at the start of an entry, so one that
  // merely contains the word further on is not counted.
  std::vector<std::string> Notices() const {
    std::vector<std::string> notices;
    for (const auto& entry : *journal)
      if (entry.rfind("OnNewStdPart ", 0) == 0) notices.push_back(entry);
    return notices;
  }
  // Turns an array of two-element arrays into texts such as "ENTITY_TYPE=ORX.DOC.ENG.STD".
  // Anything but an array gives an empty list, so that the comparison fails instead of the
  // conversion.
  static std::vector<std::string> Pairs(const Variant& pairs) {
    std::vector<std::string> texts;
    if (!pairs.IsArray()) return texts;
    for (const auto& pair : pairs.AsArray().Elements())
      texts.push_back(CStr(pair.AsArray().At(0)) + "=" + CStr(pair.AsArray().At(1)));
    return texts;
  }
};

// The global value decides first, and the application's key is read only if that settles nothing.
// "2" gives a "new 2" call without reading the second key, "0" falls through to "1" and gives "new
// 1", and an empty value falls through to "3", which makes no record.
TEST_F(LibraryPart, StdPartModeChoosesTheDialogOrNoRecord) {
  struct Case {
    const char* global;
    const char* application;
    bool withDocument;
    const char* call;  // empty: no record
    bool readsApplicationKey;
  } cases[] = {
      {"2", "1", true, "new 2|C:\\Norm\\Scheibe.sldprt|STDSLDPRT|STDSLDPRT|Scheibe", false},
      {"0", "1", true, "new 1|C:\\Norm\\Scheibe.sldprt|STDSLDPRT|STDSLDPRT|Scheibe", true},
      {"0", "1", false, "new 1|C:\\Norm\\Scheibe.sldprt|STDSLDPRT|STDSLDPRT|Scheibe", true},
      {"", "3", true, "", true},
  };
  ObjectRef washer = Open(kWasher, Model(DocType::Part));
  for (const Case& c : cases) {
    Connection().config["StdPartMode"] = Variant(c.global);
    Connection().config["SolidWorks|StdPartMode"] = Variant(c.application);
    // Notices and record calls pile up over the rows; without emptying both, the counts below
    // would include earlier rows.
    journal->clear();
    recordCalls.clear();
    const std::string result = Register(c.withDocument ? washer : nullptr);
    const bool made = *c.call != '\0';
    EXPECT_EQ(result, made ? kRecordFile : kWasher) << c.global << c.application;
    EXPECT_EQ(recordCalls, made ? std::vector<std::string>{c.call} : std::vector<std::string>{})
        << c.global << c.application;
    const auto reads = ConfigReads();
    EXPECT_EQ(std::count(reads.begin(), reads.end(), "StdPartMode 2 SolidWorks"),
              c.readsApplicationKey ? 1 : 0)
        << c.global << c.application;
    EXPECT_EQ(Notices().size(), made ? 1u : 0u) << c.global << c.application;
  }
  // Only the returned name changes. The open washer is not saved under the record's file in any of
  // the rows.
  EXPECT_EQ(PathOf(washer), kWasher);
}

TEST_F(LibraryPart, TheRecordCarriesTheStandardPartTypeAndTheLinkName) {
  Connection().config["StdPartMode"] = Variant(2);
  Connection().knownDocuments[kRecordFile] = "S4";
  Register(Open(kWasher, Model(DocType::Part)));
  EXPECT_EQ(Pairs(lastFields),
            (std::vector<std::string>{"ENTITY_TYPE=ORX.DOC.ENG.STD",
                                      std::string("FILE_LINKNAME=") + kLinkName}));
  // Norvane is told of the new standard part by its link name.
  const auto notices = Notices();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_NE(notices[0].find(std::string("|True|") + kLinkName), std::string::npos) << notices[0];
}

TEST_F(LibraryPart, InCopyModeTheUserIsOnlyTold) {
  Connection().config["StdPartMode"] = Variant(2);
  ObjectRef washer = Open(kWasher, Model(DocType::Part));
  // newVersion changes nothing but the text, 494 with it and 495 without. Mode 2 makes a record
  // outside copy mode, so it is the copy flag alone that keeps recordCalls empty.
  EXPECT_EQ(Register(washer, true, true), kWasher);
  EXPECT_EQ(Register(washer, true, false), kWasher);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"48 Text_494", "48 Text_495"}));
  EXPECT_TRUE(recordCalls.empty());
}

}  // namespace
}  // namespace saveastest
