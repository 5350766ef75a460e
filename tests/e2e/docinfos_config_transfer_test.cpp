// The configuration transfer through the add-in's door, on the workspace of tests/fixtures/
// docinfos with the configuration functions placed in the add-in: a family new to Norvane gets a
// record for each configuration, filled with the persistent identifier, the values the
// definitions send and Norvane's values back; a family Norvane knows is refused; changes queued
// for an open family are sent one after the other when the queue is replayed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "e2e/docinfos_world.h"
#include "platform/automation/Unicode.h"
#include "platform/automation/Variant.h"
#include "platform/sldworks/ModelDoc2.h"
#include "platform/win/Disk.h"

namespace {

namespace fs = std::filesystem;
using platform::automation::SafeArray;
using platform::automation::Variant;

constexpr const char* kFrame = "C:\\Work\\Props\\Frame.sldasm";
constexpr const char* kStand = "C:\\Work\\Props\\Stand.sldasm";
constexpr const char* kFrameRecord = "3010";
constexpr const char* kDefaultRecord = "3011";
constexpr const char* kShortRecord = "3012";
constexpr const char* kStandRecord = "3020";

class ConfigTransferE2eTest : public nrvtest::DocInfosWorldTest {
 protected:
  ConfigTransferE2eTest() {
    // The configuration functions and the update run in the add-in; a new configuration record
    // takes the configuration's PART_NO as its IDENT, which comes back into "Sachnummer".
    const fs::path defs = fs::path("drives") / "C" / "Norvane" / "templates.deu" / "NrvSW.ini";
    InsertAfter(defs, "[Session]",
                "Execute_DOCCONFIGSALLNEWTONORVANE_InSwAddIn = 1\r\n"
                "Execute_DOCCONFIGSINGLECHANGETONORVANE_InSwAddIn = 1\r\n"
                "Execute_UPDATEDOCINFOS_InSwAddIn = 1\r\n");
    InsertAfter(defs, "[Assembly]",
                "Import(DocConfig).CustomInfo(\"PART_NO\").Field = \"IDENT\"\r\n"
                "Import(DocConfig).CustomInfo(\"PART_NO\").EnvVar = \"SW_NEW_CONFIG\"\r\n"
                "UpDate(DocConfig).CustomInfo(\"Sachnummer\").Value = \"#(IDENT)\"\r\n");
  }

  void InsertAfter(const fs::path& file, const std::string& line, const std::string& lines) const {
    std::string content = ScratchText(file);
    content.insert(content.find('\n', content.find(line)) + 1, lines);
    WriteScratchText(file, content);
  }
  // Starts the world with Norvane's settings for assemblies (lines for [Type SLDASM]) and the
  // exclude list "Template".
  void Start(const std::string& assemblySettings = "") {
    const fs::path ini = fs::path("norvane") / "norvane.ini";
    InsertAfter(ini, "[Type SLDASM]", assemblySettings);
    InsertAfter(
        ini, "[Type SOLIDWORKS_COMMON]",
        "NumConfigurationHandlingExcludeNames=1\nConfigurationHandlingExcludeName(1)=Template\n");
    StartWorld();
  }
  std::int32_t Call(const std::string& name, std::vector<Variant> values) {
    Variant args(SafeArray::Of(std::move(values)));
    return world_->CallAddInFunc(name, args);
  }
  std::int32_t Store(const std::string& oldName, const std::string& newName) {
    return Call("DOCCONFIGSTORESINGLECHANGE",
                {Variant(kFrame), Variant(oldName), Variant(newName), Variant("")});
  }
  // The configuration records of a family, as "NAME=KEY".
  std::vector<std::string> ConfigRecords(const std::string& family) const {
    const auto& records = world_->Norvane()->Interpreter().Records();
    std::vector<std::string> found;
    for (const auto& key : records->Select({}, "FKORXKEY=" + family)) {
      found.push_back(records->Field(key, "CONFIG_NAME") + "=" + key);
    }
    return found;
  }
  std::string Property(const platform::sldworks::ModelDoc2& doc, const std::string& config,
                       const std::string& name) const {
    const auto* c = platform::sldworks::model::FindConfiguration(doc.Model(), config);
    const auto* p =
        c ? platform::sldworks::model::FindProperty(c->customProperties, name) : nullptr;
    return p ? p->value : "<none>";
  }
  static std::string DiskText(const std::string& path) {
    auto& disk = platform::win::TheDisk();
    return disk.Exists(path) ? platform::automation::FromWindows1252(disk.ReadBytes(path))
                             : "<none>";
  }
};

TEST_F(ConfigTransferE2eTest, ANewFamilyGetsARecordForEachConfigurationFilledBothWays) {
  Start();
  const auto stand = Open(kStand, 2);
  ASSERT_NE(stand, nullptr);
  for (const auto& [config, partNo] : {std::pair{"A", "5300-001"}, std::pair{"B", "5300-002"}}) {
    platform::sldworks::model::FindConfiguration(stand->Model(), config)->customProperties = {
        {"PART_NO", 30, partNo, partNo, ""}};
  }
  ASSERT_EQ(Call("DOCCONFIGSALLNEWTONORVANE", {Variant(kStand), Variant("")}), 0);

  const std::vector<std::string> records = ConfigRecords(kStandRecord);
  ASSERT_EQ(records.size(), 2u);
  for (const std::string& record : records) {
    const std::string name = record.substr(0, record.find('='));
    const std::string key = record.substr(record.find('=') + 1);
    SCOPED_TRACE(name);
    // The definitions' value went to the record, the record's came back.
    const std::string partNo = name == "A" ? "5300-001" : "5300-002";
    EXPECT_EQ(Field(key, "IDENT"), partNo);
    EXPECT_EQ(Property(*stand, name, "Sachnummer"), partNo);
  }
  // The walk started at the active configuration, so the other one set the variable last.
  EXPECT_EQ(Variable("SW_NEW_CONFIG"), "5300-002");
  EXPECT_EQ(stand->Model().activeConfiguration, "A");
  // Both identifiers (as the file stores them: 08 20 and 08 21) in the family's file that
  // Norvane named.
  const std::string xml = DiskText("C:\\Work\\3020.xml");
  EXPECT_NE(xml.find("<ModelDoc2 FullFileName=\"C:\\Work\\Props\\Stand.sldasm\">"),
            std::string::npos)
      << xml;
  EXPECT_NE(xml.find("<Configuration A=\"008032\" B=\"008033\">"), std::string::npos) << xml;
  EXPECT_EQ(Log().find("ActiveConfigName <> ImportConfigName"), std::string::npos);
}

TEST_F(ConfigTransferE2eTest, AFamilyNorvaneKnowsIsRefused) {
  Start();
  ASSERT_NE(Open(kFrame, 2), nullptr);
  EXPECT_EQ(Call("DOCCONFIGSALLNEWTONORVANE", {Variant(kFrame), Variant("")}), -1);
  EXPECT_EQ(ConfigRecords(kFrameRecord),
            (std::vector<std::string>{std::string("Default=") + kDefaultRecord,
                                      std::string("Short=") + kShortRecord}));
}

// Short-Painted derives from Short, and derived configurations of assemblies are not handled: it
// cannot be shown for its identifier and the values the definitions send.
TEST_F(ConfigTransferE2eTest, AnAddedConfigurationIsSentAtOnceAndTheShownOneComesBack) {
  Start();
  const auto frame = Open(kFrame, 2);
  ASSERT_NE(frame, nullptr);
  platform::sldworks::model::FindConfiguration(frame->Model(), "Short-Painted")
      ->customProperties = {{"PART_NO", 30, "5200-210", "5200-210", ""}};
  ASSERT_EQ(Call("DOCCONFIGSINGLECHANGETONORVANE",
                 {Variant(kFrame), Variant(""), Variant("Short-Painted"), Variant("Short")}),
            0);
  const std::vector<std::string> records = ConfigRecords(kFrameRecord);
  ASSERT_EQ(records.size(), 3u);
  ASSERT_EQ(records[2].substr(0, 14), "Short-Painted=");
  const std::string key = records[2].substr(14);
  EXPECT_EQ(Field(key, "IDENT"), "");
  EXPECT_EQ(DiskText("C:\\Work\\3010.xml"), "<none>");
  // The configuration shown before is shown again.
  EXPECT_EQ(frame->Model().activeConfiguration, "Short");

  // A deletion Norvane cannot match fails.
  EXPECT_EQ(Call("DOCCONFIGSINGLECHANGETONORVANE",
                 {Variant(kFrame), Variant("Phantom"), Variant(""), Variant("")}),
            -1);
  // A deletion it can: the record goes.
  ASSERT_EQ(Call("DOCCONFIGSINGLECHANGETONORVANE",
                 {Variant(kFrame), Variant("Default"), Variant(""), Variant("")}),
            0);
  EXPECT_EQ(ConfigRecords(kFrameRecord).size(), 2u);
}

TEST_F(ConfigTransferE2eTest, NothingIsQueuedWhileNorvaneWantsNoUpdates) {
  Start();
  ASSERT_NE(Open(kFrame, 2), nullptr);
  EXPECT_EQ(Store("", "Short-Painted"), 0);
  const std::string log = Log();
  EXPECT_NE(log.find("Stored=False"), std::string::npos) << log;
  // Without the setting the door does not even replay.
  EXPECT_EQ(Call("DOCCONFIGSSTOREDCHANGESTONORVANE", {Variant(kFrame)}), -1);
}

}  // namespace
