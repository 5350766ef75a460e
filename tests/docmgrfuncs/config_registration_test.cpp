// The registration of a file's configurations as configuration records of its Norvane record: the
// family Norvane is given and answers, the run-time list, the property exchange of new records,
// the report lines, and every way out without a registration.
#include "definitions/defs_fixture.h"
#include "definitions/mdlAppDefs.h"
#include "definitions/mdlAppDefs_state.h"
#include "docmgrfuncs/docinfos_fixture.h"
#include "platform/automation/Error.h"
#include "platform/win/Disk.h"
#include "platform/win/NumberedFiles.h"

namespace dmtest {
namespace {

using nrvtest::List;
using platform::automation::CStr;
using platform::automation::SafeArray;
using platform::automation::VarType;

constexpr const char* kPart = "C:\\Work\\Bracket.sldprt";
constexpr const char* kWorkPath = "C:\\Work\\Nrv\\";
constexpr const char* kDoneFile = "C:\\Work\\Nrv\\ConfigsToNorvane.txt";
constexpr const char* kFailedFile = "C:\\Work\\Nrv\\ConfigsFailedToNorvane.txt";
// The explicit length is needed: a string built from the literal "\0" alone would be empty.
const std::string kNul(1, '\0');

// An array's elements as texts.
Lines Texts(const Variant& array) {
  Lines texts;
  for (const Variant& element : array.AsArray().Elements()) texts.push_back(CStr(element));
  return texts;
}

// A report line's fields joined by NUL characters and ended by CR LF.
std::string ReportLine(std::initializer_list<std::string> fields) {
  std::string line;
  // The separator goes in once the line has content: "a" and "b" become a, NUL, b, CR LF. A field
  // may itself hold NULs, as the shared head of three fields does in the tests below.
  for (const std::string& field : fields) line += (line.empty() ? "" : kNul) + field;
  return line + "\r\n";
}

// Replaces the functions through which the code asks Norvane with lambdas that answer from the
// maps below and record what they were given. A test sets the answers first, calls Register, then
// compares the recorded questions, the report files and the log.
class RegistrationTest : public DocInfosTest {
 protected:
  RegistrationTest() {
    workspace_.MakeFolders("C:\\Work\\Nrv");
    connection_->workPath = kWorkPath;
    nrvsw::InstallDocMgrPropertyUpdate();
    auto& norvane = nrvsw::TheNrvRecordFuncs();
    norvane.NrvGetORXKEY = [this](std::string& file, bool) { return Key(records_, file); };
    norvane.NrvGetLibPartORXKEY = [this](const std::string& file) {
      keysAsked_.push_back(file);
      return Key(libraryParts_, file);
    };
    // Norvane's family matching: its start answer in row 0, then a new key per configuration.
    norvane.NrvImportConfigurations = [this](Variant& family, bool newOnly) {
      // The family is stored before any answer is written into it, so families_ shows what Norvane
      // was given: the key column of its configuration rows is still empty.
      families_.push_back(family);
      EXPECT_TRUE(newOnly);
      // Row 0 describes the file and its element 2 takes the start answer; 1 refuses the family,
      // and then no configuration gets a key.
      family.AsArray().Ref(0).AsArray().Set(2, Variant(startAnswer_));
      if (startAnswer_ == 1) return false;
      for (std::int32_t row = 1; row <= family.AsArray().UBound(); ++row)
        family.AsArray().Ref(row).AsArray().Set(0, Variant("C" + std::to_string(row)));
      // Runs after the keys are filled in, so a test can overwrite a key or a name, or raise an
      // error from inside Norvane's answer.
      if (answered_) answered_(family.AsArray());
      return true;
    };
    norvane.NrvSetLinkedPartFields = [this](const Variant& pairs, const std::string& key,
                                            std::int32_t folder) {
      for (const Variant& pair : pairs.AsArray().Elements())
        partFields_.push_back(key + " folder " + std::to_string(folder) + ": " +
                              CStr(pair.AsArray().At(0)) + "=" + CStr(pair.AsArray().At(1)));
    };
    records_[kPart] = "K1";
    // The expected report time stamps end in ,250 because of this step.
    runtime_.Clock().AdvanceMillis(250);
  }
  // PutPartFieldDefinition writes into a definitions store that outlives the test object;
  // resetting it here keeps those definitions out of the next test.
  ~RegistrationTest() override { nrvsw::detail::DefsStore() = nrvsw::detail::DefsStoreState(); }

  static std::string Key(const std::map<std::string, std::string>& keys, const std::string& file) {
    const auto it = keys.find(file);
    return it == keys.end() ? std::string() : it->second;
  }

  bool Register(const std::string& file, std::string saveAs = "") {
    nrvsw::DmDocumentRef doc = file.empty() ? nullptr : Document(file);
    return nrvsw::SW_DocMgr_DocConfigsAllNewToNorvane(doc, saveAs);
  }
  // A report file as it stands; "<none>" when it was never created.
  std::string Report(const char* path) {
    return platform::win::TheDisk().Exists(path) ? workspace_.ReadFile(path)
                                                 : std::string("<none>");
  }
  // The run-time list of known configurations, by key.
  std::vector<std::string> KnownConfigs() {
    std::vector<std::string> keys;
    // Element 2 of an entry is the configuration's key, so an entry reads K1[DEFAULT]=C1: the
    // file's key, the configuration name in upper case, the new key.
    for (const auto& [key, entry] : lists_.lists["KnownConfigs"])
      keys.push_back(key + "=" + CStr(entry.AsArray().At(2)));
    return keys;
  }
  // The exit line's variables joined by "|".
  static std::string ExitLine() {
    std::string exit;
    // The search for the bar starts at index 3, past the one in "16|" at index 2, and so finds the
    // bar before the message. With several exit lines the last wins; with none the result is
    // empty.
    for (const std::string& line : Log())
      if (line.starts_with("16|mdlswDocMgrConfigFuncs.SW_DocMgr_DocConfigsAllNewToNorvane|"))
        exit = line.substr(line.find('|', 3) + 1);
    for (auto& c : exit) c = c == '\n' ? '|' : c;
    return exit;
  }
  // The configurations the property update was asked for, from its entry lines.
  static Lines Updates() {
    Lines configs;
    // Entry lines alone are taken, so an update counts once. The text before Config= is cut off;
    // an entry line lacking it would make substr throw.
    for (const std::string& line : LinesOf("SW_DocMgr_UpDateDocInfos"))
      if (line.starts_with("8|")) configs.push_back(line.substr(line.find("Config=")));
    return configs;
  }
  // Import definitions of parts for an object type: the author to a linked part field.
  static void PutPartFieldDefinition(std::int32_t objectType, const char* target) {
    auto& store = nrvsw::detail::DefsStore();
    store.blnInit = store.IniDefsFileReaded = store.SpecificIniDefsExtracted =
        store.JoinedSimpleDefs = true;
    store.AllIniDefs = List({Variant("read")});
    Variant& byObjectType =
        store.SpecificIniDefs[0][nrvsw::DefsActionImport]
                             [static_cast<std::size_t>(nrvsw::DefsTypeSummaryInfo - 1)];
    // The array is created if it is not there yet, so a second definition for another object type
    // joins the first. The bounds allow object types 0 to 4.
    if (!byObjectType.IsArray()) byObjectType = Variant(SafeArray(VarType::Variant, {{0, 4}}));
    byObjectType.AsArray().Set(
        objectType, List({List({List({"SummaryInfo", "Author"}), List({"PartField", target})})}));
  }

  std::map<std::string, std::string> records_;
  std::map<std::string, std::string> libraryParts_;
  std::vector<std::string> keysAsked_;
  std::int32_t startAnswer_ = 0;
  std::function<void(SafeArray&)> answered_;
  std::vector<Variant> families_;
  std::vector<std::string> partFields_;
};

TEST_F(RegistrationTest, EveryConfigurationBecomesANewRecordAndIsReportedAfterEarlierLines) {
  workspace_.WriteFile(kDoneFile, "earlier\r\n");
  EXPECT_TRUE(Register("Bracket.sldprt"));

  ASSERT_EQ(families_.size(), 1u);
  const SafeArray& family = families_[0].AsArray();
  ASSERT_EQ(family.UBound(), 2);
  EXPECT_EQ(Texts(family.At(0)), (Lines{"K1", kPart, "0"}));
  EXPECT_EQ(family.At(0).AsArray().At(2).Type(), VarType::Long);
  EXPECT_EQ(Texts(family.At(1)), (Lines{"", "", "Default"}));
  EXPECT_EQ(Texts(family.At(2)), (Lines{"", "", "Long"}));

  const std::string head = "05.01.2026 09:00:00,250" + kNul +
                           "FileName=\"C:\\Work\\Bracket.sldprt\"" + kNul + "DocORXKEY=\"K1\"";
  // ConfigIndex counts from 0 against the total, so two configurations give 0/2 and 1/2, while
  // their family rows are 1 and 2.
  EXPECT_EQ(Report(kDoneFile), "earlier\r\n" +
                                   ReportLine({head, "ConfigIndex=0/2", "NewConfigName=\"Default\"",
                                               "ConfigORXKEY=\"C1\""}) +
                                   ReportLine({head, "ConfigIndex=1/2", "NewConfigName=\"Long\"",
                                               "ConfigORXKEY=\"C2\""}));
  EXPECT_EQ(Report(kFailedFile), "");
  EXPECT_FALSE(platform::win::IsPathOpen(kDoneFile));
  EXPECT_FALSE(platform::win::IsPathOpen(kFailedFile));

  EXPECT_EQ(KnownConfigs(), (Lines{"K1[DEFAULT]=C1", "K1[LONG]=C2"}));
  EXPECT_EQ(Updates(), (Lines{"Config=\"Default\"\nSilent=False\nDocIsNothing=False",
                              "Config=\"Long\"\nSilent=False\nDocIsNothing=False"}));
  EXPECT_EQ(ExitLine(),
            "Success=True|DocORXKEY=\"K1\"|DocFullFileName=\"C:\\Work\\Bracket.sldprt\"|"
            "SaveAsSetFullFileName=\"\"|"
            "ConfigsFullFileName=\"C:\\Work\\Bracket.sldprt\"|ConfigCount=2|EDM_"
            "ConfigsKnownBeforeReturn=0|"
            "EDM_ConfigsDestroyedAfterChange=False");
  EXPECT_EQ(ModuleReports(), Lines{});
}

TEST_F(RegistrationTest, NothingIsRegisteredWithoutDocumentRecordOrFamily) {
  // This file gets a record so that its single configuration is what causes the refusal, not a
  // missing key.
  records_["C:\\Work\\BracketDerived.sldprt"] = "K2";  // one configuration only
  struct Case {
    const char* what;
    std::string file;
  };
  for (const Case& c : {Case{"no document", ""}, Case{"a file without record", "SubFrame.sldasm"},
                        Case{"a file with one configuration", "BracketDerived.sldprt"}}) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(Register(c.file));
  }
  // Norvane is not asked in these cases and the report files are not even created; none of the
  // cases counts as an error.
  EXPECT_TRUE(families_.empty());
  EXPECT_EQ(Report(kDoneFile), "<none>");
  EXPECT_EQ(Report(kFailedFile), "<none>");
  EXPECT_EQ(ModuleReports(), Lines{});
}

TEST_F(RegistrationTest, AFamilyNorvaneKnowsIsRefusedInOneLineAndChangesNoList) {
  startAnswer_ = 1;
  EXPECT_FALSE(Register("Bracket.sldprt"));
  // A refusal concerns the family as a whole, so the line gives ConfigCount=2 in place of an index
  // and a name per configuration.
  EXPECT_EQ(Report(kFailedFile),
            ReportLine({"05.01.2026 09:00:00,250", "FileName=\"C:\\Work\\Bracket.sldprt\"",
                        "DocORXKEY=\"K1\"", "ConfigCount=2"}));
  EXPECT_EQ(Report(kDoneFile), "");
  EXPECT_TRUE(KnownConfigs().empty());
  EXPECT_TRUE(Updates().empty());
  EXPECT_NE(ExitLine().find("Success=False"), std::string::npos);
}

TEST_F(RegistrationTest, AChangedNameAndAMissingKeyGoToTheFailureFileTheRegistrationSucceeds) {
  answered_ = [](SafeArray& family) {
    family.Ref(1).AsArray().Set(2, Variant("default"));  // names compare with case
    family.Ref(2).AsArray().Set(0, Variant(""));
  };
  EXPECT_TRUE(Register("Bracket.sldprt"));
  const std::string head = "05.01.2026 09:00:00,250" + kNul +
                           "FileName=\"C:\\Work\\Bracket.sldprt\"" + kNul + "DocORXKEY=\"K1\"";
  // CurConfigName appears where the returned name differs, so the first line holds both names and
  // the second, whose key is missing, just one.
  EXPECT_EQ(Report(kFailedFile), ReportLine({head, "ConfigIndex=0/2", "CurConfigName=\"Default\"",
                                             "NewConfigName=\"default\"", "ConfigORXKEY=\"C1\""}) +
                                     ReportLine({head, "ConfigIndex=1/2", "NewConfigName=\"Long\"",
                                                 "ConfigORXKEY=\"\""}));
  EXPECT_EQ(Report(kDoneFile), "");
  EXPECT_TRUE(KnownConfigs().empty());
  EXPECT_TRUE(Updates().empty());
  // The changed name leads to a module report while the missing key does not, hence a single error
  // line although two configurations failed.
  EXPECT_EQ(ModuleReports(), Lines{"mdlswDocMgrConfigFuncs.SW_DocMgr_DocConfigsAllNewToNorvane"});
  Lines errorLines;
  for (const std::string& line :
       Messages("mdlswDocMgrConfigFuncs.SW_DocMgr_DocConfigsAllNewToNorvane"))
    if (line.starts_with("0|")) errorLines.push_back(line);
  EXPECT_EQ(errorLines,
            Lines{"0|mdlswDocMgrConfigFuncs.SW_DocMgr_DocConfigsAllNewToNorvane[Error -X-]|"
                  "CurConfigName <> ImportConfigName"});
}

TEST_F(RegistrationTest,
       NewRecordsOfALibraryPartAndOfAnEngineeringDocumentTakeTheirTypesAndFolders) {
  PutPartFieldDefinition(nrvsw::DefsObjDocConfig, "DOC_AUTHOR");
  PutPartFieldDefinition(nrvsw::DefsObjStdConfig, "STD_AUTHOR");
  EXPECT_TRUE(Register("Bracket.sldprt"));
  EXPECT_EQ(partFields_, (Lines{"C1 folder 2: DOC_AUTHOR=Weber", "C2 folder 2: DOC_AUTHOR=Weber"}));

  // Registered under another name, which decides the record and the library-part rule.
  auto& table = nrvsw::detail::AppMainFuncs().libParts;
  // Makes C:\Work\Norm a library folder, so the second name below falls under the library-part
  // rule while the document read is still Bracket.sldprt.
  table.loaded = true;
  table.count = 1;
  table.rawPaths = {{"C:\\Work\\Norm", 1}};
  // Norvane knows a library part by the name its definition gives it.
  const std::string defBased = "@(#)(DTYID:SOLIDWORKS:StdPartDef(1))\\Winkel.sldprt";
  // The definition prefix takes the place of the folder and the file name stays. The test puts no
  // entry for the full path into records_, so L1 comes from this map.
  libraryParts_[defBased] = "L1";
  partFields_.clear();
  EXPECT_TRUE(Register("Bracket.sldprt", "C:\\Work\\Norm\\Winkel.sldprt"));
  // keysAsked_ is not cleared between the two registrations, so a single entry also proves that
  // the first one asked no library-part question.
  EXPECT_EQ(keysAsked_, Lines{defBased});
  EXPECT_EQ(Texts(families_.back().AsArray().At(0)),
            (Lines{"L1", "C:\\Work\\Norm\\Winkel.sldprt", "0"}));
  EXPECT_EQ(partFields_, (Lines{"C1 folder 3: STD_AUTHOR=Weber", "C2 folder 3: STD_AUTHOR=Weber"}));
}

TEST_F(RegistrationTest, AnErrorIsReportedAndLeavesBothFilesClosed) {
  answered_ = [](SafeArray&) { platform::automation::Raise(5); };
  EXPECT_FALSE(Register("Bracket.sldprt"));
  EXPECT_EQ(ModuleReports(), Lines{"mdlswDocMgrConfigFuncs.SW_DocMgr_DocConfigsAllNewToNorvane"});
  EXPECT_FALSE(platform::win::IsPathOpen(kDoneFile));
  EXPECT_FALSE(platform::win::IsPathOpen(kFailedFile));
  // The failure file exists but is empty, so an error in Norvane's answer leaves no line there; it
  // shows up in the module report and in Success=False instead.
  EXPECT_EQ(Report(kFailedFile), "");
  EXPECT_NE(ExitLine().find("Success=False"), std::string::npos);
}

TEST_F(RegistrationTest, TheOtherLibraryGetsTheFileAndTheRegisteredName) {
  // With this switch the call is handed over with the file's name first and the registered name
  // second, and no family reaches Norvane from here.
  session_->openElsewhere = true;
  EXPECT_TRUE(Register("Bracket.sldprt", "C:\\Work\\Neu.sldprt"));
  EXPECT_EQ(session_->handedOver, Lines{"DocMgrDocConfigsAllNewToNorvane context 5"});
  EXPECT_EQ(Strings(session_->handedOverArgs), (Lines{kPart, "C:\\Work\\Neu.sldprt"}));
  EXPECT_TRUE(families_.empty());
}

}  // namespace
}  // namespace dmtest
