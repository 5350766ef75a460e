// The property export through the add-in's door, on the workspace of tests/fixtures/docinfos: a
// part known once for document and configuration sends its values to its record, its part record,
// Norvane's variables and a procedure; a family assembly sends each configuration's values to the
// configuration's record as Norvane's ImportPropertiesOfAllConfigs asks; a document whose
// configurations have no records of their own is sent once when its configuration handling says
// so. The user finds the
// configuration shown that was shown before, also when the export fails on the way.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2e/docinfos_world.h"
#include "platform/automation/Variant.h"

namespace {

namespace fs = std::filesystem;
using platform::automation::SafeArray;
using platform::automation::Variant;

constexpr const char* kShaft = "C:\\Work\\Props\\Shaft.sldprt";
constexpr const char* kFrame = "C:\\Work\\Props\\Frame.sldasm";
constexpr const char* kStand = "C:\\Work\\Props\\Stand.sldasm";
constexpr const char* kPin = "C:\\Work\\Props\\Pin.sldprt";
constexpr const char* kShaftRecord = "3001";
constexpr const char* kFrameRecord = "3010";
constexpr const char* kDefaultRecord = "3011";
constexpr const char* kShortRecord = "3012";
constexpr const char* kStandRecord = "3020";
constexpr const char* kPinRecord = "3030";
constexpr const char* kPartRecord = "4001";

class ExportDocInfosE2eTest : public nrvtest::DocInfosWorldTest {
 protected:
  // Starts the world with Norvane's ImportPropertiesOfAllConfigs for assemblies.
  void Start(const std::string& allConfigs = "1") {
    const fs::path ini = fs::path("norvane") / "norvane.ini";
    std::string settings = ScratchText(ini);
    const std::string key = "ImportPropertiesOfAllConfigs=";
    const std::size_t at = settings.find(key) + key.size();
    settings.replace(at, settings.find('\n', at) - at, allConfigs);
    WriteScratchText(ini, settings);
    StartWorld();
  }
  // EXPORTDOCINFOSTONORVANE as Norvane calls it; the door's answer.
  std::int32_t Export(const std::string& file, const std::string& config,
                      const std::string& objectType, const std::string& targetType) {
    Variant args(SafeArray::Of({Variant(file), Variant("512"), Variant(config), Variant("1"),
                                Variant(objectType), Variant(targetType)}));
    return world_->CallAddInFunc("EXPORTDOCINFOSTONORVANE", args);
  }
  bool NorvaneHeard(const std::string& part) const {
    for (const auto& heard : world_->Norvane()->Heard()) {
      if (heard.text.find(part) != std::string::npos) return true;
    }
    return false;
  }
};

TEST_F(ExportDocInfosE2eTest, APartSendsItsValuesToEachReceiverOnceAtTheDocumentLevel) {
  Start();
  ASSERT_NE(Open(kShaft, 1), nullptr);
  ASSERT_EQ(Export(kShaft, "", "-1", "-1"), 0);

  // Custom property (evaluated), summary field and call string with its format tail.
  EXPECT_EQ(Field(kShaftRecord, "MATERIAL"), "42CrMo4");
  EXPECT_EQ(Field(kShaftRecord, "SHORT_DESC"), "Welle");
  EXPECT_EQ(Field(kShaftRecord, "LONG_DESC"), "SHAFT.SLDPRT");
  EXPECT_EQ(Field(kPartRecord, "MATERIAL"), "42CrMo4");
  EXPECT_TRUE(NorvaneHeard("GetPartIdent"));
  EXPECT_EQ(Variable("SW_AUTHOR"), "Weber");
  EXPECT_EQ(Variable("SW_WEIGHT"), "2.5");
  const std::string log = Log();
  EXPECT_NE(log.find("ConfigCount=1\\0ActiveConfigName=\"\"\n"), std::string::npos) << log;
}

TEST_F(ExportDocInfosE2eTest, AFamilySendsEveryConfigurationToItsRecordAndShowsTheActiveOneAgain) {
  Start("1");
  const auto frame = Open(kFrame, 2);
  ASSERT_NE(frame, nullptr);
  world_->Norvane()->ClearHeard();
  ASSERT_EQ(Export(kFrame, "", "-1", "-1"), 0);

  EXPECT_EQ(Field(kShortRecord, "IDENT"), "5200-200");
  EXPECT_EQ(Field(kShortRecord, "SHORT_DESC"), "Rahmen kurz");
  EXPECT_EQ(Field(kDefaultRecord, "IDENT"), "5200-100");
  EXPECT_EQ(Field(kDefaultRecord, "SHORT_DESC"), "Rahmen lang");
  // The family's own record is not a configuration's: its entries stay unsent.
  EXPECT_EQ(Field(kFrameRecord, "SHORT_DESC"), "");
  // The active configuration went first, so the other one set the variable last.
  EXPECT_EQ(Variable("SW_CONFIG"), "5200-100");
  EXPECT_EQ(frame->Model().activeConfiguration, "Short");
  // Configurations define no part fields: the linked part record is not even looked up.
  EXPECT_FALSE(NorvaneHeard("GetPartIdent"));
}

// The library reads a type's configuration handling once: assemblies have flag 1, parts do not.
TEST_F(ExportDocInfosE2eTest, ConfigurationsWithoutRecordsSendTheDocumentOnceUnderFlagOne) {
  Start();
  ASSERT_NE(Open(kStand, 2), nullptr);
  ASSERT_EQ(Export(kStand, "", "-1", "-1"), 0);
  EXPECT_EQ(Field(kStandRecord, "SHORT_DESC"), "Gestell");
}

TEST_F(ExportDocInfosE2eTest, ConfigurationsWithoutRecordsSendNothingWithoutFlagOne) {
  Start();
  ASSERT_NE(Open(kPin, 1), nullptr);
  ASSERT_EQ(Export(kPin, "", "-1", "-1"), 0);
  EXPECT_EQ(Field(kPinRecord, "SHORT_DESC"), "");
  EXPECT_EQ(Variable("SW_AUTHOR"), "");
}

TEST_F(ExportDocInfosE2eTest, WithoutAllConfigsOnlyTheActiveConfigurationIsSent) {
  Start("0");
  const auto frame = Open(kFrame, 2);
  ASSERT_EQ(Export(kFrame, "", "-1", "-1"), 0);
  EXPECT_EQ(Field(kShortRecord, "IDENT"), "5200-200");
  EXPECT_EQ(Field(kDefaultRecord, "IDENT"), "");
  EXPECT_EQ(frame->Model().activeConfiguration, "Short");
}

TEST_F(ExportDocInfosE2eTest, TargetsAndConfigurationsCanBeChosen) {
  Start();
  const auto frame = Open(kFrame, 2);
  // Target type 7 acts as 0: only Norvane's variables.
  ASSERT_EQ(Export(kFrame, "", "-1", "7"), 0);
  EXPECT_EQ(Field(kShortRecord, "IDENT"), "");
  EXPECT_EQ(Field(kDefaultRecord, "IDENT"), "");
  EXPECT_EQ(Variable("SW_CONFIG"), "5200-100");
  // One configuration given: only its record, and it stays shown.
  ASSERT_EQ(Export(kFrame, "Default", "1", "1"), 0);
  EXPECT_EQ(Field(kDefaultRecord, "IDENT"), "5200-100");
  EXPECT_EQ(Field(kShortRecord, "IDENT"), "");
  EXPECT_EQ(frame->Model().activeConfiguration, "Default");
  // A configuration the document does not have sends nothing and fails.
  EXPECT_EQ(Export(kFrame, "Lang", "-1", "-1"), -1);
}

TEST_F(ExportDocInfosE2eTest, AnActiveDerivedConfigurationIsShownAgainAfterItsParentsLoop) {
  Start();
  const auto frame = Open(kFrame, 2);
  {
    const auto inSolidWorks = world_->SolidWorks()->App()->EnterProcess();
    ASSERT_TRUE(frame->ShowConfiguration2("Short-Painted"));
  }
  ASSERT_EQ(Export(kFrame, "", "-1", "-1"), 0);
  EXPECT_EQ(Field(kShortRecord, "IDENT"), "5200-200");
  EXPECT_EQ(Field(kDefaultRecord, "IDENT"), "5200-100");
  EXPECT_EQ(frame->Model().activeConfiguration, "Short-Painted");
}

TEST_F(ExportDocInfosE2eTest, AnErrorInsideTheLoopStillShowsTheConfigurationTheUserHad) {
  // A value Norvane answers that is no number: the loop fails at its first configuration pass,
  // with the parent of the active derived configuration shown.
  Start("x");
  const auto frame = Open(kFrame, 2);
  {
    const auto inSolidWorks = world_->SolidWorks()->App()->EnterProcess();
    ASSERT_TRUE(frame->ShowConfiguration2("Short-Painted"));
  }
  EXPECT_EQ(Export(kFrame, "", "-1", "-1"), -1);
  EXPECT_EQ(frame->Model().activeConfiguration, "Short-Painted");
}

TEST_F(ExportDocInfosE2eTest, ADocumentNorvaneDoesNotKnowIsSkippedWithSuccess) {
  fs::copy_file(scratch_ / "drives/C/Work/Props/Shaft.sldprt",
                scratch_ / "drives/C/Work/Props/Loose.sldprt");
  Start();
  ASSERT_NE(Open("C:\\Work\\Props\\Loose.sldprt", 1), nullptr);
  EXPECT_EQ(Export("C:\\Work\\Props\\Loose.sldprt", "", "-1", "-1"), 0);
  EXPECT_EQ(Variable("SW_AUTHOR"), "");
}

}  // namespace
