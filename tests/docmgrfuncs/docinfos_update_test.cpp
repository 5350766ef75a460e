// The property update of a Document Manager document from its Norvane record: the record and
// definitions chosen (document, configuration, library part), what is written where, the file
// opened here, the hand-over to the other library, and the update started by an opening.
#include "app/AppSeams.h"
#include "app/mdlAppMainFuncs_state.h"
#include "definitions/mdlAppDefs.h"
#include "definitions/mdlAppDefs_state.h"
#include "docmgrfuncs/docinfos_write_fixture.h"
#include "support/app_connection_double.h"
#include "support/app_neighbour_doubles.h"
#include "support/restore_on_exit.h"

namespace dmtest {
namespace {

using nrvtest::List;
using platform::automation::SafeArray;
using platform::automation::VarType;

// Runs SW_DocMgr_UpDateDocInfos on a part in a test workspace, with a connection double that
// supplies the record keys and definitions that echo the key into the properties. A written value
// such as "T1 C1" therefore shows both the object type whose definitions were chosen and the
// record they were evaluated for. The tests arrange the double and the global state, run the
// update through a Call or an opening, and then compare the open document, the file on the disk
// and the logged lines. Because that state is global, the fixture fills it on construction and
// clears it on destruction.
constexpr const char* kLibraryPart = "C:\\Work\\Norm\\Welle.sldprt";

// Norvane evaluates "{KEY}" in a definition's value as the key of the record it evaluates for.
class RecordConnection : public nrvtest::AppConnectionDouble {
 public:
  using AppConnectionDouble::AppConnectionDouble;
  // The key replaces each "{KEY}", followed by "+" for an evaluation in context, so that the
  // written property reveals the flag: "T0 {KEY}" with K1 becomes "T0 K1+" in context and "T0 K1"
  // otherwise.
  std::string Prep(const std::string& expression, const std::string&, std::int32_t, bool inContext,
                   const std::string&, const std::string& key, std::int32_t, const std::string&,
                   const std::string&) override {
    std::string value = expression;
    // The search starts again from the front after each replacement, so it ends only if the key
    // does not itself contain "{KEY}".
    for (auto at = value.find("{KEY}"); at != std::string::npos; at = value.find("{KEY}"))
      value.replace(at, 5, key + (inContext ? "+" : ""));
    return value;
  }
};

class UpdateTest : public DocInfosWriteTest {
 protected:
  // Member initialisers run before the constructor body, so this gets the seams before
  // ResetNeighbours overwrites them.
  nrvtest::RestoreOnExit restoreNeighbours_{nrvsw::TheAppSeams(), nrvsw::TheDocMgrOpenSeams()};
  UpdateTest() {
    nrvsw::gNRV4CAD3D = norvane_;
    nrvsw::ThisApp->SetEDM_MainVersion(5);
    // The reset replaces the seams and the module state as a whole, so it has to come before the
    // two Install calls; whatever they enter there would be lost otherwise.
    ResetNeighbours();
    runTimeLists_.Install();
    nrvsw::InstallDocMgrPropertyUpdate();
    norvane_->knownDocuments[kPart] = "K1";
    // A configuration is looked up by the key of its document, a bar and its name, so its record
    // depends on the document's record being found first.
    norvane_->knownConfigs["K1|Lang"] = "C1";
    // The update definitions of parts: every object type names its summary field and property.
    for (std::int32_t objectType = 0; objectType < 4; ++objectType) {
      // Type 0 is the document, 1 a configuration with its own record, 2 a library part and 3 a
      // configuration of one; the digit in the tag tells them apart in the results.
      const std::string tag = "T" + std::to_string(objectType) + " {KEY}";
      PutEntries(nrvsw::DefsTypeSummaryInfo, objectType, {Summary("Subject", tag.c_str())});
      // The part already has Material and lacks Neu, so one update covers an overwrite and an
      // addition; the configuration Lang has neither and gets both added.
      PutEntries(
          nrvsw::DefsTypeCustomInfo, objectType,
          {Custom("Material", {{"Value", tag.c_str()}}), Custom("Neu", {{"Value", "{KEY}"}})});
    }
    ClearLog();
  }
  ~UpdateTest() override {
    nrvsw::detail::AppMainFuncs() = nrvsw::detail::AppMainFuncsState();
    nrvsw::detail::DefsStore() = nrvsw::detail::DefsStoreState();
    nrvsw::gNRV4CAD3D = nullptr;
  }
  static void ResetNeighbours() {
    nrvsw::TheAppSeams() = nrvsw::AppSeams();
    nrvsw::TheDocMgrOpenSeams() = nrvsw::DocMgrOpenSeams();
    nrvsw::detail::AppMainFuncs() = nrvsw::detail::AppMainFuncsState();
  }

  // What clsApp.Defs gives for parts, the action UpDate, an info type and an object type.
  static void PutEntries(std::int32_t infoType, std::int32_t objectType,
                         std::initializer_list<Variant> entries) {
    // The store is marked as read and joined, and AllIniDefs is given an element, so that the
    // entries set below count as the loaded definitions.
    auto& store = nrvsw::detail::DefsStore();
    store.blnInit = store.IniDefsFileReaded = store.SpecificIniDefsExtracted =
        store.JoinedSimpleDefs = true;
    store.AllIniDefs = List({Variant("read")});
    // Info types count from 1 and the array from 0, hence the subtraction.
    Variant& byObjectType =
        store.SpecificIniDefs[0][nrvsw::DefsActionUpDate][static_cast<std::size_t>(infoType - 1)];
    // The array by object type is made once per info type; later calls add to it, so the
    // constructor's rounds keep each other's entries. A repeated pair of info type and object type
    // replaces the earlier entries.
    if (!byObjectType.IsArray()) byObjectType = Variant(SafeArray(VarType::Variant, {{0, 4}}));
    byObjectType.AsArray().Set(objectType, Variant(SafeArray::Of(std::vector<Variant>(entries))));
  }

  // Holds the arguments as variables because the update writes back into them: the document it
  // opened, the full name, the key found and whether the file was open before.
  struct Call {
    nrvsw::DmDocumentRef document;
    std::string name;
    std::string config;
    Variant key = Variant::Missing();
    bool inContext = false;
    bool wasOpen = true;
    bool silent = false;
  };
  static bool Run(Call& c) {
    return nrvsw::SW_DocMgr_UpDateDocInfos(c.document, c.name, c.config, c.key, c.inContext,
                                           c.wasOpen, c.silent);
  }
  // The exit line of the update, its lines joined by "|".
  static std::string ExitLine() { return ExitLineOf("SW_DocMgr_UpDateDocInfos"); }
  // The file as it stands on the disk.
  std::string Saved() {
    // Opens the file separately from doc, so changes not yet saved do not show. The untouched part
    // gives "|Stahl": an empty subject, then its Material.
    auto file = session_->docMgr->GetDocument(kPart, true);
    std::int32_t type = 0;
    return file->Subject() + "|" + file->GetCustomProperty("Material", type);
  }

  std::shared_ptr<RecordConnection> norvane_ = std::make_shared<RecordConnection>(journal_);
  nrvtest::RunTimeListsDouble runTimeLists_;
};

TEST_F(UpdateTest, TheDocumentLevelWritesTheDocumentsRecordAndSavesNothing) {
  // Name and key are both empty: the name comes from the document, and the name then leads to K1.
  Call c{doc, "", "", Variant(""), true};
  EXPECT_TRUE(Run(c));
  EXPECT_EQ(c.name, kPart);  // filled from the document
  EXPECT_EQ(doc->Subject(), "T0 K1+");
  EXPECT_EQ(Properties(),
            "Material:30=T0 K1+; Stueck:3=4; Geprueft:11=True; Datum:64=05.01.2026; "
            "Bemerkung:30=alt; Neu:30=K1+");
  EXPECT_EQ(Properties("Lang"), "Laenge:30=100");
  EXPECT_TRUE(c.wasOpen);
  EXPECT_EQ(c.key.AsString(), "K1");
  // The entry line is logged before the name is filled in, so it shows an empty DocFullName where
  // the exit line shows the path.
  EXPECT_EQ(LinesOf("SW_DocMgr_UpDateDocInfos").front(),
            "8|DocFullName=\"\"\nConfig=\"\"\nSilent=False\nDocIsNothing=False");
  EXPECT_EQ(ExitLine(),
            "DocFullName=\"C:\\Work\\Welle.sldprt\"|Config=\"\"|Silent=False|DocIsNothing=False|"
            "UpdateSuccess=True|"
            "AnySummInfoWritten=True|AnyCustInfoWritten=True|DocType=1|DocWasOpenBefore=True|"
            "IsLibraryPart=False|"
            "DefsObjectType=0|UpdateORXKEY=K1|DocORXKEY=K1|ConfigORXKEY=[Variant/Empty]");
  EXPECT_EQ(Saved(), "|Stahl");
  // A second run finds everything as the definitions want it.
  EXPECT_FALSE(Run(c));
  EXPECT_TRUE(user_.Shown().empty());
  EXPECT_EQ(ModuleReports(), Lines{});
}

TEST_F(UpdateTest, AConfigurationWithARecordOfItsOwnGetsItsPropertiesTheSummaryStaysTheDocuments) {
  Call c{doc, kPart, "Lang"};
  EXPECT_TRUE(Run(c));
  // Subject belongs to the document even when a configuration is updated, so it changes while the
  // document's own custom properties stay at the baseline.
  EXPECT_EQ(doc->Subject(), "T1 C1");
  EXPECT_EQ(Properties("Lang"), "Laenge:30=100; Material:30=T1 C1; Neu:30=C1");
  EXPECT_EQ(Properties(), kBaseline);
  EXPECT_NE(ExitLine().find("DefsObjectType=1|UpdateORXKEY=C1|DocORXKEY=K1|ConfigORXKEY=C1"),
            std::string::npos);
}

TEST_F(UpdateTest, NothingIsWrittenWithoutARecordToUpdate) {
  struct NoRecord {
    const char* what;
    std::function<void()> arrange;
    const char* config;
  };
  for (const NoRecord& n :
       {NoRecord{"an unknown file", [this] { norvane_->knownDocuments.clear(); }, ""},
        NoRecord{"a configuration sharing the document's record",
                 [this] { norvane_->knownConfigs["K1|Lang"] = "K1"; }, "Lang"},
        NoRecord{"a configuration without a record", [] {}, "Kurz"}}) {
    SCOPED_TRACE(n.what);
    runTimeLists_.lists.clear();
    n.arrange();
    Call c{doc, kPart, n.config};
    EXPECT_FALSE(Run(c));
    EXPECT_EQ(doc->Subject(), "");
    EXPECT_EQ(Properties(), kBaseline);
    EXPECT_EQ(Properties("Lang"), "Laenge:30=100");
  }
  // A missing record is an ordinary outcome: the answer is false, without a message box or an
  // error report.
  EXPECT_TRUE(user_.Shown().empty());
  EXPECT_EQ(ModuleReports(), Lines{});
}

TEST_F(UpdateTest, ALibraryPartTakesTheLibraryPartDefinitions) {
  workspace_.MakeFolders("C:\\Work\\Norm");
  workspace_.WriteFile(kLibraryPart, workspace_.ReadFile(kPart));
  // The table is filled by hand and marked as loaded; count has to match the number of paths in
  // rawPaths.
  auto& table = nrvsw::detail::AppMainFuncs().libParts;
  table.loaded = true;
  table.count = 1;
  table.rawPaths = {{"C:\\Work\\Norm", 1}};
  norvane_->knownLibraryParts[kLibraryPart] = "L1";
  norvane_->knownConfigs["L1|Lang"] = "LC1";
  // Properties reads through doc, so doc has to point to the copy in the library folder from here
  // on.
  doc = session_->docMgr->GetDocument(kLibraryPart, false);
  Call part{doc, kLibraryPart, ""};
  EXPECT_TRUE(Run(part));
  EXPECT_EQ(doc->Subject(), "T2 L1");
  Call config{doc, kLibraryPart, "Lang"};
  EXPECT_TRUE(Run(config));
  // The same open document is updated twice, so the configuration's subject replaces "T2 L1" from
  // the run before.
  EXPECT_EQ(doc->Subject(), "T3 LC1");
  EXPECT_EQ(Properties("Lang"), "Laenge:30=100; Material:30=T3 LC1; Neu:30=LC1");
  EXPECT_NE(ExitLine().find("IsLibraryPart=True|DefsObjectType=3|UpdateORXKEY=LC1"),
            std::string::npos);
}

TEST_F(UpdateTest, WithoutADocumentTheFileIsOpenedHereAndHandedBackUnsaved) {
  norvane_->propertyUpdateKeys = {"K1"};  // an opening would update as well
  doc->CloseDoc();
  // wasOpen starts as true, so the false expected below must have been written by the update.
  Call c{nullptr, kPart, "", Variant::Null(), false, true, true};
  EXPECT_TRUE(Run(c));
  ASSERT_TRUE(c.document);
  EXPECT_FALSE(c.wasOpen);
  EXPECT_EQ(c.document->Subject(), "T0 K1");
  // One update only: the opening here starts none of its own.
  std::size_t updates = 0;
  // The entry line of a run begins with "8|", so counting these lines counts the runs.
  for (const std::string& line : LinesOf("SW_DocMgr_UpDateDocInfos"))
    updates += line.starts_with("8|") ? 1 : 0;
  EXPECT_EQ(updates, 1u);
  EXPECT_EQ(Saved(), "|Stahl");
  // A file that cannot be opened writes nothing.
  Call missing{nullptr, "C:\\Work\\Fehlt.sldprt", ""};
  EXPECT_FALSE(Run(missing));
  EXPECT_FALSE(missing.document);
  EXPECT_NE(ExitLine().find("DocIsNothing=True|UpdateSuccess=False"), std::string::npos);
}

TEST_F(UpdateTest, AnUpdateOfTheOtherLibraryIsHandedOverWithTheFileNameInAnArray) {
  session_->openElsewhere = true;
  Call c{doc, "", ""};
  EXPECT_FALSE(Run(c));
  EXPECT_EQ(session_->handedOver, (std::vector<std::string>{"UpDateDocInfos context 5"}));
  ASSERT_TRUE(session_->handedOverArgs.IsArray());
  const SafeArray& args = session_->handedOverArgs.AsArray();
  EXPECT_EQ(args.LBound(), 0);
  EXPECT_EQ(args.UBound(), 0);
  // The call passed an empty name; the array holds the full path because the name is filled in
  // before the hand-over.
  EXPECT_EQ(args.At(0).AsString(), kPart);
  EXPECT_EQ(doc->Subject(), "");
}

TEST_F(UpdateTest, ARunTimeErrorIsReportedAndTheExitLineStillWritten) {
  nrvsw::gSldWorks4EDM = nullptr;  // no session to place the function
  Call c{doc, kPart, ""};
  EXPECT_FALSE(Run(c));
  // The session is put back before the checks; a failed EXPECT does not leave the test, so this
  // line is still reached.
  nrvsw::gSldWorks4EDM = session_;
  EXPECT_EQ(ModuleReports(), Lines{"mdlswDocMgrDocInfos.SW_DocMgr_UpDateDocInfos"});
  EXPECT_NE(ExitLine().find("UpdateSuccess=False"), std::string::npos);
  EXPECT_EQ(doc->Subject(), "");
}

TEST_F(UpdateTest, AnOpeningThatNorvaneAsksToUpdateRunsTheUpdate) {
  norvane_->propertyUpdateKeys = {"K1"};
  doc->CloseDoc();
  std::string file = kPart, config;
  std::int32_t options = 0;
  bool forceNoUpDates = false, upDateInfos = true, upDateComps = false;
  auto opened = nrvsw::SW_DocMgr_OpenDoc(file, config, options, forceNoUpDates, upDateInfos,
                                         upDateComps, nullptr);
  ASSERT_TRUE(opened);
  EXPECT_EQ(opened->Subject(), "T0 K1");
  EXPECT_EQ(Saved(), "|Stahl");
  // Read only, the opening updates nothing.
  opened->CloseDoc();
  options = 2;
  opened = nrvsw::SW_DocMgr_OpenDoc(file, config, options, forceNoUpDates, upDateInfos, upDateComps,
                                    nullptr);
  ASSERT_TRUE(opened);
  // The first opening's changes were never saved, so an empty subject proves that no update ran
  // this time.
  EXPECT_EQ(opened->Subject(), "");
}

}  // namespace
}  // namespace dmtest
