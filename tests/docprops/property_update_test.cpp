// The property update from Norvane: the passes over the document level or the configurations,
// the record each pass takes, the rebuild, the update log, the lookup of the open document and
// the hand-over to the other library.
#include <gtest/gtest.h>

#include "docprops/property_update_fixture.h"
#include "foundation/mdlCommonHelperFuncs_files.h"
#include "platform/automation/Convert.h"
#include "session/mdlswFuncCalls.h"
#include "session/mdlswFuncCalls_rows.h"

namespace nrvtest {
namespace {

using platform::automation::ObjectRef;
using platform::automation::Variant;

// With "1" both configurations get the value of their own record, K2 and K3. With "0" the pass is
// made for the active "Lang" alone and "Kurz" keeps its "-".
TEST_F(PropertyUpdateTest, AFamilyIsUpdatedPerConfigurationRecordAsNorvaneSays) {
  struct Case {
    const char* allConfigs;
    const char* kurz;
    const char* lang;
  };
  for (const Case& c : {Case{"1", "K2:IDENT", "K3:IDENT"}, Case{"0", "-", "K3:IDENT"}}) {
    SCOPED_TRACE(c.allConfigs);
    OpenFamily({"Kurz", "Lang"}, "Lang");
    Known({{"Kurz", "K2"}, {"Lang", "K3"}});
    UpdateAllConfigs(c.allConfigs);
    EXPECT_TRUE(Update({}));
    EXPECT_EQ(Written("Kurz"), c.kurz);
    EXPECT_EQ(Written("Lang"), c.lang);
    EXPECT_EQ(Written(""), "alt");  // the family's own record has no pass
    EXPECT_EQ(Active(), "Lang");    // the walk ends where it started
    EXPECT_EQ(ExitValue("SW_UpDateDocInfosFromNORVANE", "LoopConfigs"),
              *c.allConfigs == '1' ? "True" : "False");
    // Closing the family lets the next case open a new one with the old values; otherwise the
    // values written here would still be there.
    app->CloseDoc(kFamily);
  }
  // Two updates give two rebuilds, although the first one wrote to two configurations: the rebuild
  // follows the walk, not the single pass.
  EXPECT_EQ(Rebuilds(), 2u);
  // The rebuild is given the family's key K1, even though the written values came from the records
  // of the configurations.
  EXPECT_NE(Entries("SW_RebuildDoc").back().find("DocORXKEY=\"K1\""), std::string::npos)
      << Entries("SW_RebuildDoc").back();
}

TEST_F(PropertyUpdateTest, AConfigurationWithoutARecordOfItsOwnIsSkippedAndTheWalkGoesOn) {
  OpenFamily({"Kurz", "Lang", "Mittel"}, "Lang");
  // "Lang" gets no key here. It is also the active configuration, so the walk must get past its
  // own starting point without a record.
  Known({{"Kurz", "K2"}, {"Mittel", "K4"}});
  UpdateAllConfigs("1");
  EXPECT_TRUE(Update({}));
  EXPECT_EQ(Written("Kurz"), "K2:IDENT");
  EXPECT_EQ(Written("Lang"), "-");
  EXPECT_EQ(Written("Mittel"), "K4:IDENT");
  EXPECT_EQ(Active(), "Lang");
}

TEST_F(PropertyUpdateTest, ConfigurationsSharingTheDocumentsRecordUpdateTheDocumentLevel) {
  // One configuration with the document's key: one pass at document level.
  OpenFamily({"Default"});
  Known({{"Default", "K1"}});
  EXPECT_TRUE(Update({}));
  EXPECT_EQ(Written(""), "K1:SHORT_DESC");
  // The document-level line wrote its value, while the DocConfig line was not used for a
  // configuration that shares K1.
  EXPECT_EQ(Written("Default"), "-");
  // A pass at document level runs with an empty configuration name, even though "Default" is
  // active.
  EXPECT_EQ(ExitValue("SW_UpDateDocInfosFromNORVANE", "ActiveConfigName"), "\"\"");
  app->CloseDoc(kFamily);

  // Several, the active one with the document's key: nothing, unless the configuration handling
  // lets the first configuration stand for the document.
  OpenFamily({"Kurz", "Lang"});
  Known({{"Kurz", "K1"}, {"Lang", "K3"}});
  UpdateAllConfigs("1");
  // "Kurz" is active because it comes first. Its key K1 ends the update at once, so "Lang" is not
  // reached although it has a record and all configurations are asked for.
  EXPECT_FALSE(Update({}));
  EXPECT_EQ(Written(""), "alt");
  EXPECT_EQ(Written("Lang"), "-");
  app->CloseDoc(kFamily);
  norvane->config["ConfigurationHandlingOptions"] = Variant("1");
  // The state is replaced after the option has changed, so that nothing held from the first half
  // decides the second.
  nrvsw::detail::AppMainFuncs() = nrvsw::detail::AppMainFuncsState();
  OpenFamily({"Kurz", "Lang"});
  EXPECT_TRUE(Update({}));
  EXPECT_EQ(Written(""), "K1:SHORT_DESC");
  // The option opens the document level and nothing more: "Lang" with its record K3 still gets no
  // pass.
  EXPECT_EQ(Written("Lang"), "-");
}

TEST_F(PropertyUpdateTest, OneConfigurationWithARecordOfItsOwnOrNoneIsNotUpdated) {
  for (const char* configKey : {"K2", ""}) {
    SCOPED_TRACE(configKey);
    OpenFamily({"Default"});
    Known({{"Default", configKey}});
    EXPECT_FALSE(Update({}));
    // Naming the configuration makes no difference, and neither the document level nor the
    // configuration is written.
    EXPECT_FALSE(Update({.Config = "Default"}));
    EXPECT_EQ(Written(""), "alt");
    EXPECT_EQ(Written("Default"), "-");
    app->CloseDoc(kFamily);
  }
  EXPECT_EQ(Rebuilds(), 0u);
}

TEST_F(PropertyUpdateTest, AGivenConfigurationOrNoLoopMakesOnePass) {
  OpenFamily({"Kurz", "Lang"}, "Lang");
  Known({{"Kurz", "K2"}, {"Lang", "K3"}});
  UpdateAllConfigs("1");
  // The given name wins over Norvane's wish to update all configurations, so "Lang" keeps its old
  // value.
  EXPECT_TRUE(Update({.Config = "Kurz"}));
  EXPECT_EQ(Written("Kurz"), "K2:IDENT");
  EXPECT_EQ(Written("Lang"), "-");
  EXPECT_EQ(Active(), "Kurz");  // the configuration asked for stays shown

  // There is no configuration of this name. The update returns false and the shown configuration
  // does not change.
  EXPECT_FALSE(Update({.Config = "Breit"}));
  EXPECT_EQ(Active(), "Kurz");

  // Without the loop and without a name the pass runs at document level with K1, although the
  // active "Kurz" has a record of its own.
  EXPECT_TRUE(Update({.NoLoopConfigs = true}));
  EXPECT_EQ(Written(""), "K1:SHORT_DESC");
  EXPECT_EQ(Written("Lang"), "-");
}

TEST_F(PropertyUpdateTest, ALibraryPartTakesTheDefinitionsOfLibraryRecords) {
  constexpr const char* kScrew = "C:\\Norm\\Schraube.sldprt";
  workspace_.MakeFolders("C:\\Norm");
  norvane->config["NumStdPartDefs"] = Variant("1");
  norvane->config["StdPartDef(1)"] = Variant("C:\\Norm");
  norvane->knownLibraryParts[kScrew] = "S1";
  norvane->knownConfigs["S1|M8"] = "S2";
  norvane->knownConfigs["S1|M10"] = "S3";
  // Both lines write the same property, so the end of the written value, IDENT or NORM, shows
  // which definition was taken.
  PutPartDefinitions({"UpDate(DocConfig).CustomInfo(\"Nummer\").Value = \"IDENT\"",
                      "UpDate(StdConfig).CustomInfo(\"Nummer\").Value = \"NORM\""});
  struct Case {
    std::int32_t objectType;
    bool written;
    std::int32_t decided;
  };
  // -1 leaves the choice to the procedure, which decides on 3 for this library part. A given type
  // is kept: 3 writes, while 1, 0 and 7 come back unchanged and write nothing.
  for (const Case& c : {Case{-1, true, 3}, Case{3, true, 3}, Case{1, false, 1}, Case{0, false, 0},
                        Case{7, false, 7}}) {
    SCOPED_TRACE(c.objectType);
    OpenFamily({"M8", "M10"}, "M8", kScrew);
    std::string name = kScrew;
    std::int32_t objectType = c.objectType;
    // Called directly and not through Update, because the object type has to be passed in and read
    // back.
    EXPECT_EQ(nrvsw::SW_UpDateDocInfosFromNORVANE(doc, name, "M8", 2, objectType, 6, true, true,
                                                  true, false, 0, false),
              c.written);
    EXPECT_EQ(objectType, c.decided);
    EXPECT_EQ(Written("M8"), c.written ? "S2:NORM" : "-");
    app->CloseDoc(kScrew);
  }
}

TEST_F(PropertyUpdateTest, RebuildsOnlyWhenSomethingWasWrittenAndItIsAsked) {
  OpenFamily({"Default"});
  Known({{"Default", "K1"}});
  EXPECT_TRUE(Update({.Rebuild = false}));
  EXPECT_EQ(Rebuilds(), 0u);
  // False here means that nothing was changed, not that the update failed, so a caller cannot tell
  // the two apart by the result.
  EXPECT_FALSE(Update({}));  // the values are there already
  EXPECT_EQ(Rebuilds(), 0u);
  // Puts the old value back so that the next update finds a difference to write, and with it a
  // reason to rebuild.
  doc->Model().customProperties[0].value = "alt";
  EXPECT_TRUE(Update({}));
  EXPECT_EQ(Rebuilds(), 1u);
}

TEST_F(PropertyUpdateTest, TheUpdateLogOfTheCallerGetsALinePerChange) {
  OpenFamily({"Kurz", "Lang"});
  Known({{"Kurz", "K2"}, {"Lang", "K3"}});
  UpdateAllConfigs("1");
  // The test opens the log and hands over its number. UpdateLog closes it before reading, so the
  // update itself must leave the file open.
  const std::int16_t nr = OpenUpdateLog();
  EXPECT_TRUE(Update({.LogFileNr = nr}));
  EXPECT_EQ(UpdateLog(nr), (std::vector<std::string>{
                               "Configuration CustomInfo updated: "
                               "\"C:\\Work\\Winkel.sldprt\"\t\"Kurz\"\tNummer=\"K2:IDENT\"",
                               "Configuration CustomInfo updated: "
                               "\"C:\\Work\\Winkel.sldprt\"\t\"Lang\"\tNummer=\"K3:IDENT\""}));
}

TEST_F(PropertyUpdateTest, AnErrorInTheWalkShowsTheStartingConfigurationAgain) {
  OpenFamily({"Kurz", "Lang", "Mittel"}, "Lang");
  Known({{"Kurz", "K2"}, {"Lang", "K3"}, {"Mittel", "K4"}});
  UpdateAllConfigs("1");
  // The connection counts down on this one question: the first is answered, the second raises
  // error 5.
  norvane->failOnAllConfigsQuestion = 2;  // in the pass of Mittel
  EXPECT_FALSE(Update({}));
  // There is no rollback. The caller gets false although "Lang" already carries its new value, and
  // the rebuild is left out as well.
  EXPECT_EQ(Written("Lang"), "K3:IDENT");  // what was written stays
  EXPECT_EQ(Written("Mittel"), "-");
  EXPECT_EQ(Active(), "Lang");
  EXPECT_EQ(Rebuilds(), 0u);
  EXPECT_EQ(Errors("mdlswDocInfos.SW_UpDateDocInfosFromNORVANE"), 1u);
}

TEST_F(PropertyUpdateTest, WithoutADocumentOnlyTheOpenDocumentOfTheNameIsUpdated) {
  OpenFamily({"Default"});
  Known({{"Default", "K1"}});
  ObjectRef model;
  std::string name = kFamily;
  // The file name is enough to find the open document, which comes back through the model
  // reference. The flag is passed as false, yet the exit line shows True, because the procedure
  // sets it from what it finds.
  EXPECT_TRUE(Update(model, name, {.WasOpenBefore = false}));
  EXPECT_EQ(model, ObjectRef(doc));
  EXPECT_EQ(Written(""), "K1:SHORT_DESC");
  EXPECT_EQ(ExitValue("SW_UpDateDocInfos", "DocWasOpenBefore"), "True");
  EXPECT_EQ(ExitValue("SW_UpDateDocInfos", "DocType"), "1");

  app->CloseDoc(kFamily);
  model = nullptr;
  // The document is now closed. The name alone does not make the update open it: the reference
  // stays empty and the application has no such document.
  EXPECT_FALSE(Update(model, name, {}));
  EXPECT_EQ(model, nullptr);
  EXPECT_EQ(app->GetOpenDocumentByName(kFamily), nullptr);
  EXPECT_EQ(ExitValue("SW_UpDateDocInfos", "UpdateSuccess"), "False");
}

TEST_F(PropertyUpdateTest, InTheOtherLibraryOnlyTheFileNameTravels) {
  OpenFamily({"Default"});
  Known({{"Default", "K1"}});
  // This switch alone sends the update to the other library; the open document and its known key
  // stay as they are.
  nrvsw::gSldWorks4EDM->SetIsAddInSession(true);
  for (const std::int32_t answer : {0, -1}) {
    norvane->oxaCallResult = answer;
    // The result is that of the forwarded call: 0 gives true, -1 gives false. The configuration
    // and the wish for no loop are set here to show that they are not passed on.
    EXPECT_EQ(Update({.Config = "Default", .NoLoopConfigs = true}), answer == 0);
    ASSERT_TRUE(norvane->lastOxaArgs.IsArray());
    const auto& args = norvane->lastOxaArgs.AsArray();
    EXPECT_EQ(args.LBound(), 0);
    EXPECT_EQ(args.UBound(), 0);
    EXPECT_EQ(platform::automation::CStr(args.At(0)), kFamily);
    // False even when the call succeeds, since this side wrote nothing itself.
    EXPECT_EQ(ExitValue("SW_UpDateDocInfos", "AnyInfoWritten"), "False");
  }
  EXPECT_EQ(JournalOf("OxaCall").back(), "OxaCall " + norvane->oxaProgId + " UpDateDocInfos 5");
  EXPECT_EQ(Written(""), "alt");
  nrvsw::gSldWorks4EDM->SetIsAddInSession(false);
}

TEST_F(PropertyUpdateTest, TheJobServerUpdatesAClosedReadOnlyDocumentAndGivesItsAttributeBack) {
  OpenFamily({"Default"});
  Known({{"Default", "K1"}});
  app->CloseDoc(kFamily);
  constexpr std::int32_t kReadOnly = 1;
  // The attribute is set after closing, so the job has to deal with a file that is write-protected
  // on disk.
  ASSERT_NE(nrvsw::SetWinFileAttributes(kFamily, kReadOnly), 0);
  norvane->jobserver = true;
  // The rows have to be installed before the call below, which finds its function by the name
  // ORXDUPDATEPROPS.
  nrvsw::InstallDocFuncRows();
  Variant args(platform::automation::SafeArray::Of({Variant(kFamily)}));
  ObjectRef none;
  // Here 0 means success, unlike the true of the update procedures.
  EXPECT_EQ(nrvsw::SW_CallFuncByStringArgs("ORXDUPDATEPROPS", args, none), 0);
  EXPECT_EQ(app->GetOpenDocumentByName(kFamily), nullptr);
  // The mask looks at the read-only bit alone, so other attributes of the file do not matter.
  EXPECT_EQ(nrvsw::GetWinFileAttributes(kFamily) & kReadOnly, kReadOnly);
  // The value is read from the file, as no document is open any more; this shows that the change
  // was saved before closing.
  const auto saved = platform::sldworks::model::ParseDocument(FileText(kFamily));
  EXPECT_EQ(saved.customProperties[0].value, "K1:SHORT_DESC");
  EXPECT_TRUE(user_.Shown().empty());
}

}  // namespace
}  // namespace nrvtest
