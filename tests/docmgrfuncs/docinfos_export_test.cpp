// The property export of Document Manager files to Norvane: the passes by action type and
// configuration count, a named configuration, the loop from the active one or its parent, the
// object type decided and kept, the library rule, the four target kinds with their start pairs,
// an unknown file, the hand-over and the failures.
#include <map>

#include "app/mdlAppMainFuncs_state.h"
#include "docmgrfuncs/docinfos_export_fixture.h"

namespace dmtest {
namespace {

using nrvtest::List;

// Exports one written part at a time through Run and compares what the scripted Norvane heard, in
// order, with the expected lines. The definitions decide which values are read, the connection's
// record keys decide which record takes them, and the configurations in the file decide which
// passes run. These must be in place before Run, and what was heard is cleared between the runs of
// one test. Run writes its arguments back, so the tests also check the object type, the name and
// the document that come out of the call.
constexpr std::int32_t kEngDoc = 0;
constexpr std::int32_t kDocConfig = 1;
constexpr std::int32_t kStdPart = 2;
constexpr std::int32_t kStdConfig = 3;

// Gives every object type used here target names or sources that tell the passes apart, so a line
// in Sent() shows which definitions were read. TITEL comes from the engineering document entries
// alone, STD from the standard part's and STDNR from the standard configuration's.
class DocMgrExportTest : public ExportTest {
 protected:
  DocMgrExportTest() {
    // The same entries for Import, ImportProperties and UpDate, so that every action shows.
    for (std::int32_t action = 0; action <= 2; ++action) {
      PutEntries(action, nrvsw::DefsTypeSummaryInfo, kEngDoc,
                 {Entry("SummaryInfo", "Title", {{"Field", "TITEL"}})});
      // WriteFile gives the document itself only Benennung but gives each configuration Benennung
      // and NR. A document-level pass therefore yields BEN without NR, and an NR in Sent() proves
      // that a configuration's properties were read.
      PutEntries(action, nrvsw::DefsTypeCustomInfo, kEngDoc,
                 {Entry("CustomInfo", "Benennung", {{"Field", "BEN"}}),
                  Entry("CustomInfo", "NR", {{"Field", "NR"}})});
      // This object type gets no summary entry, so a configuration pass sends BEN and NR but no
      // TITEL.
      PutEntries(action, nrvsw::DefsTypeCustomInfo, kDocConfig,
                 {Entry("CustomInfo", "Benennung", {{"Field", "BEN"}}),
                  Entry("CustomInfo", "NR", {{"Field", "NR"}})});
      PutEntries(action, nrvsw::DefsTypeSummaryInfo, kStdPart,
                 {Entry("SummaryInfo", "Title", {{"Field", "STD"}})});
      PutEntries(action, nrvsw::DefsTypeCustomInfo, kStdConfig,
                 {Entry("CustomInfo", "NR", {{"Field", "STDNR"}})});
    }
  }

  // Norvane's records: the file's and those of configurations ("" for none).
  void Know(const std::string& docKey, std::map<std::string, std::string> configKeys = {}) {
    // An empty key leaves the file unknown to Norvane; it does not store an empty record key.
    if (!docKey.empty()) connection_->knownDocuments[kFile] = docKey;
    // Configuration keys are stored under the document's key, for example "101|Lang", so they are
    // found only together with the right docKey.
    for (const auto& [config, key] : configKeys)
      connection_->knownConfigs[docKey + "|" + config] = key;
  }
  void ImportAllConfigs(const char* value) {
    connection_->config["ImportPropertiesOfAllConfigs"] = Variant(value);
  }
  // The module's own error reports.
  static Lines ModuleReports() {
    Lines reports;
    for (const std::string& report : Reports())
      if (report.starts_with("mdlswDocMgr")) reports.push_back(report);
    return reports;
  }
};

TEST_F(DocMgrExportTest, ThePassesFollowTheActionTypeAndTheConfigurationsRecords) {
  struct Case {
    const char* what;
    std::initializer_list<std::pair<const char*, const char*>> configs;
    const char* active;
    const char* docKey;
    std::map<std::string, std::string> configKeys;
    std::int32_t action;
    const char* allConfigs;
    Lines sent;
    // The object type written back by the call; it stays at -1, the value Call starts with, when
    // no pass decided one.
    std::int32_t objectType;
  };
  // The expected lines depend on comparing each configuration's key with the document's. In the
  // first case both are 101: the values collected from the configuration go under the document's
  // own, so BEN ends as Dokument while NR keeps Konfig. In the loop cases the order is that of the
  // file, wrapped round from the active configuration: Lang 202, Kurz 203, then Default 201. Where
  // Kurz has key 101 the loop ends there, and Default is not reached although it has a record of
  // its own.
  const Case cases[] = {
      {"one configuration sharing the record, Import: its values under the document level's",
       {{"Default", "Konfig"}},
       "Default",
       "101",
       {{"Default", "101"}},
       0,
       "1",
       {"101 TITEL=Teil", "101 BEN=Dokument", "101 NR=Konfig"},
       kEngDoc},
      {"one configuration with a record of its own, Import",
       {{"Default", "Konfig"}},
       "Default",
       "101",
       {{"Default", "201"}},
       0,
       "1",
       {},
       -1},
      {"several configurations, Import: the document level",
       {{"Default", "A"}, {"Lang", "B"}},
       "Lang",
       "101",
       {{"Default", "201"}, {"Lang", "202"}},
       0,
       "1",
       {"101 TITEL=Teil", "101 BEN=Dokument"},
       kEngDoc},
      {"no configuration, ImportProperties: the document level",
       {},
       "",
       "101",
       {},
       1,
       "1",
       {"101 TITEL=Teil", "101 BEN=Dokument"},
       kEngDoc},
      {"one configuration sharing the record, ImportProperties: the document level",
       {{"Default", "Konfig"}},
       "Default",
       "101",
       {{"Default", "101"}},
       1,
       "1",
       {"101 TITEL=Teil", "101 BEN=Dokument"},
       kEngDoc},
      {"several with records, ImportProperties and all configurations: from the active one on",
       {{"Default", "A"}, {"Lang", "B"}, {"Kurz", "C"}},
       "Lang",
       "101",
       {{"Default", "201"}, {"Lang", "202"}, {"Kurz", "203"}},
       1,
       "1",
       {"202 BEN=B", "202 NR=B", "203 BEN=C", "203 NR=C", "201 BEN=A", "201 NR=A"},
       kDocConfig},
      {"several with records, ImportProperties, not all configurations: the active one",
       {{"Default", "A"}, {"Lang", "B"}},
       "Lang",
       "101",
       {{"Default", "201"}, {"Lang", "202"}},
       1,
       "0",
       {"202 BEN=B", "202 NR=B"},
       kDocConfig},
      {"the loop stops at a configuration sharing the record",
       {{"Default", "A"}, {"Lang", "B"}, {"Kurz", "C"}},
       "Lang",
       "101",
       {{"Default", "201"}, {"Lang", "202"}, {"Kurz", "101"}},
       1,
       "1",
       {"202 BEN=B", "202 NR=B"},
       kDocConfig},
      {"several sharing the record, ImportProperties: nothing",
       {{"Default", "A"}, {"Lang", "B"}},
       "Lang",
       "101",
       {{"Default", "101"}, {"Lang", "101"}},
       1,
       "1",
       {},
       -1},
      {"another action type: the document level once",
       {{"Default", "A"}, {"Lang", "B"}},
       "Lang",
       "101",
       {{"Default", "201"}, {"Lang", "202"}},
       2,
       "1",
       {"101 TITEL=Teil", "101 BEN=Dokument"},
       kEngDoc},
      {"a file Norvane does not know: nothing",
       {{"Default", "A"}, {"Lang", "B"}},
       "Lang",
       "",
       {},
       1,
       "1",
       {},
       -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Know only adds or overwrites, so entries of the case before would stay. The case of the
    // unknown file depends on this, since its empty key stores nothing and a leftover 101 would
    // still be found.
    connection_->knownDocuments.clear();
    connection_->knownConfigs.clear();
    lists_.lists.clear();  // the keys known from the case before
    WriteFile(c.configs, c.active);
    Know(c.docKey, c.configKeys);
    ImportAllConfigs(c.allConfigs);
    ClearSent();
    Call call;
    call.action = c.action;
    // Success is expected in the cases that send nothing too: having no matching record is not a
    // failure.
    EXPECT_TRUE(Run(call));
    EXPECT_EQ(Sent(), c.sent);
    EXPECT_EQ(call.objectType, c.objectType);
    // The document comes back open even when nothing was sent. The next case writes the same path
    // again, so it is closed first.
    ASSERT_TRUE(call.document);
    call.document->CloseDoc();
  }
  // The log is not cleared between the cases, so one check after the loop covers them all.
  EXPECT_EQ(ModuleReports(), Lines{});
}

TEST_F(DocMgrExportTest, SeveralConfigurationsForImportAreNotedBeforeTheDocumentLevel) {
  WriteFile({{"Default", "A"}, {"Lang", "B"}}, "Lang");
  Know("101");
  Call c;
  EXPECT_TRUE(Run(c));
  const Lines lines = LinesOf("SW_DocMgr_ExportDocInfosToNORVANE");
  // The note stands between the entry line and the exit line; a second note or an error report of
  // this procedure would change the count.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1],
            "32|Mehr als 1 zählende Konfiguration im zu importierenden Dokument!\n"
            "DocFullName=\"C:\\Work\\Teil.sldprt\"");
  // The two configurations are counted, but none is chosen for a document-level pass, so the
  // active and current names stay empty and their indexes -1.
  EXPECT_EQ(
      ExitLine(),
      "DocFullName=\"C:\\Work\\Teil.sldprt\"|Config=\"\"|Silent=True|Success=True|DocIsNothing="
      "False|"
      "IsLibraryPart=False|LoopConfigs=False|LoopTargets=False|ConfigCount=2|ActiveConfigName=\"\"|"
      "ActiveConfigIndex=-1|CurConfigName=\"\"|CurConfigIndex=-1");
}

TEST_F(DocMgrExportTest, ANamedConfigurationIsPassedAloneWhenTheListHoldsItAsGiven) {
  WriteFile({{"Default", "A"}, {"Lang", "B"}, {"LangX<Lang", "C"}}, "Default");
  Know("101", {{"Default", "201"}, {"Lang", "202"}, {"LangX", "203"}});
  // With all configurations switched on, the lines for Lang alone show that naming a configuration
  // overrides the loop.
  ImportAllConfigs("1");
  Call c;
  c.config = "Lang";
  c.action = 1;
  EXPECT_TRUE(Run(c));
  EXPECT_EQ(Sent(), (Lines{"202 BEN=B", "202 NR=B"}));
  EXPECT_EQ(c.objectType, kDocConfig);

  // Another letter case, and a derived configuration while derived ones are not handled.
  for (const char* config : {"lang", "LangX"}) {
    ClearSent();
    Call other;
    // The document opened by the first run is reused, so a failure here comes from the
    // configuration name and not from opening the file.
    other.document = c.document;
    other.config = config;
    // A name that is not in the list makes the call fail, unlike a pass that merely finds no
    // record to fill.
    EXPECT_FALSE(Run(other)) << config;
    EXPECT_EQ(Sent(), Lines{}) << config;
  }
}

TEST_F(DocMgrExportTest, ADerivedActiveConfigurationStartsTheLoopAtItsParent) {
  WriteFile({{"Default", "A"}, {"Lang", "B"}, {"LangX<Lang", "C"}}, "LangX");
  // LangX has record 203, so its absence from the expected lines is due to its being derived and
  // not to a missing key.
  Know("101", {{"Default", "201"}, {"Lang", "202"}, {"LangX", "203"}});
  ImportAllConfigs("1");
  Call c;
  c.action = 1;
  EXPECT_TRUE(Run(c));
  EXPECT_EQ(Sent(), (Lines{"202 BEN=B", "202 NR=B", "201 BEN=A", "201 NR=A"}));
}

TEST_F(DocMgrExportTest, LibraryPartsTakeOnlyTheStandardPartTypesAndTheirFolder) {
  WriteFile({{"Default", "A"}, {"Lang", "B"}}, "Default");
  // The library path table is filled by hand and marked as loaded. The file lies below C:\Work, so
  // it counts as a library part until the path is changed further down.
  auto& table = nrvsw::detail::AppMainFuncs().libParts;
  table.loaded = true;
  table.count = 1;
  table.rawPaths = {{"C:\\Work", 1}};
  // The key is entered among the library parts and not among the known documents; the
  // configuration key still hangs on it as "101|Lang".
  connection_->knownLibraryParts[kFile] = "101";
  connection_->knownConfigs["101|Lang"] = "202";
  struct Case {
    std::int32_t objectType;
    const char* config;
    Lines sent;
    std::int32_t decided;
  };
  // Engineering types given for a library part send nothing, yet succeed and are written back
  // unchanged. With -1 the type is decided from the configuration: none gives the standard part,
  // Lang gives the standard configuration. The folder name shows in the lines because Short leaves
  // it out only for engineering documents.
  for (const Case& k : {Case{kEngDoc, "", {}, kEngDoc}, Case{kDocConfig, "Lang", {}, kDocConfig},
                        Case{kStdPart, "", {"Folder_StandardPart 101 STD=Teil"}, kStdPart},
                        Case{kStdConfig, "Lang", {"Folder_StandardPart 202 STDNR=B"}, kStdConfig},
                        Case{-1, "", {"Folder_StandardPart 101 STD=Teil"}, kStdPart},
                        Case{-1, "Lang", {"Folder_StandardPart 202 STDNR=B"}, kStdConfig}}) {
    SCOPED_TRACE(std::to_string(k.objectType) + " " + k.config);
    ClearSent();
    Call c;
    c.action = 2;
    c.objectType = k.objectType;
    c.config = k.config;
    EXPECT_TRUE(Run(c));
    EXPECT_EQ(Sent(), k.sent);
    EXPECT_EQ(c.objectType, k.decided);
  }
  // A file that is no library part takes none of them.
  table.rawPaths = {{"C:\\Norm", 1}};
  // The keys found while the file was a library part are dropped, and the file gets an ordinary
  // record 101. The empty result then comes from the object type and not from an unknown file.
  lists_.lists.clear();
  connection_->knownDocuments[kFile] = "101";
  ClearSent();
  Call other;
  other.action = 2;
  other.objectType = kStdPart;
  EXPECT_TRUE(Run(other));
  EXPECT_EQ(Sent(), Lines{});
}

TEST_F(DocMgrExportTest, TheFourKindsGoToTheirReceiversInOrderEachFromTheStartPairs) {
  WriteFile({{"Default", "A"}, {"Lang", "B"}}, "Default");
  Know("101");
  // The target lines are listed in the reverse of the sending order, so the order expected below
  // can only come from the export's own walk through the kinds.
  PutEntries(2, nrvsw::DefsTypeSummaryInfo, kEngDoc,
             {Entry("SummaryInfo", "Title",
                    {{"CallProc", "Melde $(Return)"},
                     {"PartField", "PF"},
                     {"Field", "TITEL"},
                     {"EnvVar", "E"}})});
  // Replaces the fixture's custom property entries with an empty list, which keeps BEN and NR out
  // of the expected lines.
  PutEntries(2, nrvsw::DefsTypeCustomInfo, kEngDoc, {});
  Call all;
  all.action = 2;
  // -1 asks for the four kinds one after another instead of a single one.
  all.targetType = -1;
  all.defaults = List({List({"X", "d"})});
  EXPECT_TRUE(Run(all));
  // Every kind begins again with X=d and does not inherit pairs from the kind before: the part
  // gets X and PF but no TITEL. For procedures the target name is the call itself, so X is called
  // without its value d, and $(Return) in the other call becomes Teil.
  EXPECT_EQ(Sent(), (Lines{"env X=d", "env E=Teil", "101 X=d", "101 TITEL=Teil", "part P-101 X=d",
                           "part P-101 PF=Teil", "proc X ", "proc Melde Teil"}));
  EXPECT_NE(ExitLine().find("|LoopTargets=True|"), std::string::npos);

  // One kind; a kind outside the four acts as the environment variables without start pairs.
  struct Case {
    std::int32_t targetType;
    Lines sent;
  };
  for (const Case& k :
       {Case{2, {"part P-101 X=d", "part P-101 PF=Teil"}}, Case{7, {"env E=Teil"}}}) {
    ClearSent();
    // Each run works on a copy, because the call writes its arguments back and would otherwise
    // change the starting point of the next one.
    Call one = all;
    one.targetType = k.targetType;
    EXPECT_TRUE(Run(one));
    EXPECT_EQ(Sent(), k.sent) << k.targetType;
  }
  EXPECT_EQ(ModuleReports(), Lines{});
}

TEST_F(DocMgrExportTest, StartPairsSeedTheCollectPassAndReachTheDocumentLevelSend) {
  WriteFile({{"Default", "Konfig"}}, "Default");
  Know("101", {{"Default", "101"}});
  Call c;
  c.defaults = List({List({"BEN", "vorher"}), List({"X", "d"})});
  EXPECT_TRUE(Run(c));
  // BEN starts as vorher, is collected as Konfig from the configuration and is then replaced by
  // Dokument, keeping its first place throughout. X matches no target and passes through
  // unchanged; TITEL and NR are appended behind the start pairs.
  EXPECT_EQ(Sent(), (Lines{"101 BEN=Dokument", "101 X=d", "101 TITEL=Teil", "101 NR=Konfig"}));
}

TEST_F(DocMgrExportTest, TheOtherLibraryGetsTheExportByNameAndSendsItself) {
  WriteFile({{"Default", "A"}, {"Lang", "B"}}, "Default");
  Know("101", {{"Lang", "202"}});
  session_->openElsewhere = true;
  Call c;
  c.document = Document("Teil.sldprt");
  // With an empty name the path must come from the open document; it is written back and is also
  // what the other library receives.
  c.name = "";
  c.config = "Lang";
  c.action = 1;
  c.targetType = 3;
  EXPECT_TRUE(Run(c));
  EXPECT_EQ(c.name, kFile);
  EXPECT_EQ(session_->handedOver, Lines{"EXPORTDOCMGRDOCINFOSTONORVANE context 5"});
  // Action, object type and target type travel as texts. The object type is still -1, so deciding
  // it is left to the receiver.
  EXPECT_EQ(nrvtest::Show(session_->handedOverArgs),
            "(\"C:\\Work\\Teil.sldprt\", 512, \"Lang\", \"1\", \"-1\", \"3\")");
  EXPECT_EQ(Sent(), Lines{});
}

TEST_F(DocMgrExportTest, NoFileNoDocumentOrARunTimeErrorFail) {
  Call noName;
  noName.name = "";
  EXPECT_FALSE(Run(noName));
  Call missing;
  missing.name = "C:\\Work\\Fehlt.sldprt";
  EXPECT_FALSE(Run(missing));
  EXPECT_FALSE(missing.document);
  // Neither an empty name nor a file that cannot be opened counts as a run-time error, so both
  // fail without a report.
  EXPECT_EQ(ModuleReports(), Lines{});

  // Norvane's receiver refuses a record key that is no record number.
  WriteFile({{"Default", "A"}, {"Lang", "B"}}, "Default");
  Know("K1");
  Call c;
  EXPECT_FALSE(Run(c));
  // The refused send ends in the export's own error handling: one report under its name, a False
  // result and an exit line that is still written.
  EXPECT_EQ(ModuleReports(), Lines{"mdlswDocMgrDocInfos.SW_DocMgr_ExportDocInfosToNORVANE"});
  EXPECT_NE(ExitLine().find("|Success=False|"), std::string::npos);
}

}  // namespace
}  // namespace dmtest
