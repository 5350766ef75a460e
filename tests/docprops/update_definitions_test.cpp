// Applying Norvane's update definitions of a record to an open document for one update key.
#include <gtest/gtest.h>

#include "docprops/property_writers_fixture.h"

namespace nrvtest {
namespace {

using namespace nrvsw;
using platform::automation::Variant;

// These numbers go unchanged into SW_SetUpDateDocInfosBySetKeys. kEngDoc and kExecute are both 0,
// kDocConfig and kValue both 1, and all share one type, so swapped arguments would compile and
// quietly select another pass.
constexpr std::int32_t kUpDate = 2;
constexpr std::int32_t kEngDoc = 0;
constexpr std::int32_t kDocConfig = 1;
constexpr std::int32_t kExecute = 0;
constexpr std::int32_t kValue = 1;

class UpdateDefinitionsTest : public PropertyWritersTest {
 protected:
  // The pass to run comes first; with the other arguments left out, the call addresses the
  // document itself with an empty configuration name. The result is the function's own success
  // flag, which the tests check together with the model.
  bool Apply(std::int32_t key, std::int32_t objectType = kEngDoc, const std::string& config = "",
             std::int16_t logFileNr = 0) {
    return SW_SetUpDateDocInfosBySetKeys(doc, kPart, config, kUpDate, objectType, key, true, true,
                                         false, false, "K-0815", logFileNr);
  }
  const platform::sldworks::model::SummaryInfo& Summary() const { return doc->Model().summary; }
  // This reads the first configuration, while the definitions write through
  // GetActiveConfiguration, so the expectations hold only as long as the first configuration is
  // the active one.
  const platform::sldworks::model::Configuration& Config() const {
    return doc->Model().configurations[0];
  }
};

TEST_F(UpdateDefinitionsTest, TheValuePassWritesCallStringsSummaryFieldsAndCustomProperties) {
  // "Bemerkung" starts with another text than the definition brings, so the write through the call
  // string shows in the property list.
  doc->Model().customProperties = {Property("Material", 30, "Stahl"),
                                   Property("Bemerkung", 30, "alt")};
  // The rows spell the key as Value, value and VALUE, and all three must count for the value pass.
  // The last row is an Execute row and must be left alone by it.
  PutPartDefinitions(
      {"UpDate(EngDoc).CustomInfo(\"Material\").Type = \"swCustomInfoText\"",
       "UpDate(EngDoc).CustomInfo(\"Material\").Value = \"Eisen\"",
       "UpDate(EngDoc).SummaryInfo(\"Title\").Value = \"Welle 2\"",
       "UpDate(EngDoc).ValueByName(ModelDoc2.GetActiveConfiguration.Description).value = \"Lang "
       "1.5\"",
       "UpDate(EngDoc).ArrayValue(ModelDoc2.CustomInfo2(\"\", \"$(Args)\")).VALUE = \"Bemerkung\"",
       "UpDate(EngDoc).ValueByName(ModelDoc2.GetActiveConfiguration.Comment).Execute = "
       "\"Kommentar\""});
  const std::int16_t nr = OpenUpdateLog();
  EXPECT_TRUE(Apply(kValue, kEngDoc, "", nr));
  EXPECT_EQ(Summary().title, "Welle 2");
  EXPECT_EQ(Config().description, "Lang 1.5");
  // The Execute row would have put "Kommentar" here; an empty comment shows that the value pass
  // skipped it.
  EXPECT_EQ(Config().comment, "");
  // The value fills the placeholder and is also what gets written: CustomInfo2("", "Bemerkung")
  // receives "Bemerkung" in place of "alt".
  EXPECT_EQ(Properties(), "Material:30=Eisen; Bemerkung:30=Bemerkung");  // spliced at "$(Args)"
  const std::vector<std::string> log = UpdateLog(nr);
  // Whole lines are compared, tab and quotes included, but their order in the log is left open.
  const auto logged = [&](const std::string& line) {
    return std::find(log.begin(), log.end(), line) != log.end();
  };
  EXPECT_TRUE(
      logged("Document SummaryInfo updated: \"C:\\Work\\Welle.sldprt\"\tTitle=\"Welle 2\""));
  EXPECT_TRUE(
      logged("Document CustomInfo updated: \"C:\\Work\\Welle.sldprt\"\tMaterial=\"Eisen\""));
  const std::vector<std::string> entries =
      Logged("mdlswDocInfos.SW_SetUpDateDocInfosBySetKeys[begin ->]");
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_NE(entries[0].find("UpDateOptionName=\"Value\""), std::string::npos) << entries[0];
  const std::vector<std::string> exits =
      Logged("mdlswDocInfos.SW_SetUpDateDocInfosBySetKeys[done <--]");
  ASSERT_EQ(exits.size(), 1u);
  // A find result of 0 from rfind with position 0 means that the exit line starts with
  // "Success=True".
  EXPECT_EQ(exits[0].rfind("Success=True", 0), 0u) << exits[0];
}

TEST_F(UpdateDefinitionsTest, TheExecutePassRunsOnlyExecuteRows) {
  // Each of the three Value rows would change something checked below, so a row run in the wrong
  // pass is noticed. The key is written "execute" here and still has to match.
  PutPartDefinitions(
      {"UpDate(EngDoc).CustomInfo(\"Material\").Value = \"Eisen\"",
       "UpDate(EngDoc).SummaryInfo(\"Title\").Value = \"Welle 2\"",
       "UpDate(EngDoc).ValueByName(ModelDoc2.GetActiveConfiguration.Description).Value = \"x\"",
       "UpDate(EngDoc).ValueByName(ModelDoc2.GetActiveConfiguration.Comment).execute = "
       "\"Kommentar\""});
  EXPECT_TRUE(Apply(kExecute));
  EXPECT_EQ(Config().comment, "Kommentar");
  EXPECT_EQ(Config().description, "");
  EXPECT_EQ(Summary().title, "Welle");
  EXPECT_EQ(doc->Model().customProperties[0].value, "Stahl");
}

TEST_F(UpdateDefinitionsTest, ConfigurationRecordsWriteTheConfigurationsProperties) {
  // The word in brackets after UpDate selects the row by object type: with kDocConfig only the
  // first row applies, and the EngDoc row must leave the document's "Stahl" alone. No Type row is
  // given for "Laenge", which ends up as type 30.
  PutPartDefinitions({"UpDate(DocConfig).CustomInfo(\"Laenge\").Value = \"200\"",
                      "UpDate(EngDoc).CustomInfo(\"Material\").Value = \"Eisen\""});
  EXPECT_TRUE(Apply(kValue, kDocConfig, "Lang"));
  EXPECT_EQ(Properties("Lang"), "Laenge:30=200");
  EXPECT_EQ(doc->Model().customProperties[0].value, "Stahl");
}

TEST_F(UpdateDefinitionsTest, NothingWrittenIsNoSuccess) {
  // No definitions; a value that would change what the call string calls is refused; values
  // equal to the document's.
  PutPartDefinitions(
      {"UpDate(EngDoc).ValueByName(ModelDoc2.CustomInfo2(\"\", \"$(Args)\")).Value = \"Material\", "
       "\"x\"",
       "UpDate(EngDoc).SummaryInfo(\"Title\").Value = \"Welle\""});
  // The first value contains quotes of its own. Put in place of the placeholder it would give
  // CustomInfo2("", "Material", "x"), three arguments instead of two, hence the refusal. The title
  // already reads "Welle", so neither row counts as a write.
  EXPECT_FALSE(Apply(kValue));
  EXPECT_NE(FileText(kLog).find("The value would change the call string; nothing is written."),
            std::string::npos);
  EXPECT_EQ(Properties(), "Material:30=Stahl; Stueck:3=4; Geprueft:11=True; Datum:64=05.01.2026");
  EXPECT_EQ(Summary().title, "Welle");
  PutPartDefinitions({});
  bool reload = true;
  // The definitions are loaded anew so that the second call works on the emptied set and not on
  // the two rows read for the first one.
  ThisApp->ReloadIniDefs(reload);
  EXPECT_FALSE(Apply(kValue));
}

}  // namespace
}  // namespace nrvtest
