// A family's configurations matched with Norvane's configuration records: created, renamed and
// deleted records, their keys written back into the caller's array.
#include <gmock/gmock.h>

#include "nrvrecords/imports_world.h"
#include "nrvrecords/mdlNrvDocFuncs.h"

namespace nrvrecordstest {
namespace {

using namespace nrvsw;
using platform::automation::Args;
using platform::automation::CBool;
using platform::automation::CStr;
using platform::automation::InvokeKind;
using platform::automation::SafeArray;
using platform::automation::Variant;
using ::testing::ElementsAre;

// Header {key, file, (start answer)}, then {key, earlier name, current name} per configuration.
Variant Family(std::vector<std::vector<std::string>> configs, const char* key = "1003") {
  std::vector<Variant> elements{
      Variant(SafeArray::Of({Variant(key), Variant("C:\\Work\\Bracket.sldprt"), Variant()}))};
  // Each configuration must bring three strings, since the entries are read without a length
  // check.
  for (const auto& c : configs) {
    elements.push_back(Variant(SafeArray::Of({Variant(c[0]), Variant(c[1]), Variant(c[2])})));
  }
  return Variant(SafeArray::Of(std::move(elements)));
}
// Element 0 is the header, so configurations count from 1; entry 0 is the key in both.
std::string Entry(const Variant& family, std::int32_t element, std::int32_t entry) {
  return CStr(family.AsArray().At(element).AsArray().At(entry));
}

// The start and end calls run in the record of family 1003, so this prefix fits only families
// built with the default key.
constexpr const char* kInFamily = "___ForRela|db=Folder_All_Document \"ORXKEY=1003\" ";
// Each configuration is sent as a read rather than a call, because its expression also returns
// $(ConfigORXKEY), the key that the procedure leaves behind.
std::string Element(const std::string& args) {
  return std::string(
             "Prep #(where db=Folder_All_Document \"ORXKEY=1003\" "
             "@(=calldbpproc(\"FamilyMatchingElement\", \"") +
         args + "\", \"$(ConfigORXKEY)\")))";
}

// Runs against the version 5 world, whose records really change, so tests can compare both what
// was sent and what was stored.
class Families : public ImportsWorld {
 protected:
  Families() : ImportsWorld("v5") {}
  std::vector<std::string> ConfigNames() {
    std::vector<std::string> names;
    // Selects by the parent key, so only configurations of family 1003 are listed, each as key and
    // name, for example "1005 Lang".
    for (const auto& key : Records().Select({}, "FKORXKEY=1003")) {
      names.push_back(key + " " + Records().Field(key, "CONFIG_NAME"));
    }
    return names;
  }
};

TEST_F(Families, EachActionReachesItsRecordAndTheKeysComeBack) {
  ASSERT_TRUE(connected);
  // The names alone decide the action. Only an earlier name means Delete, both names mean Update
  // with the new name first and the old one last, and only a current name means New.
  Args args{Family({{"1004", "Default", ""},  // removed
                    {"", "Long", "Lang"},     // renamed
                    {"", "", "Kurz"}}),       // new
            Variant(false)};
  EXPECT_TRUE(CBool(connection->Invoke("ImportConfigurations", InvokeKind::Method, args)));
  // The key variable is emptied before each configuration, so the key of the one before cannot be
  // read as the answer for the next.
  EXPECT_THAT(Heard(),
              ElementsAre(std::string("Call ") + kInFamily + "FamilyMatchingStart 1003",
                          "Call ___Environment|ConfigORXKEY=", Element("1003 'Default' Delete"),
                          "Call ___Environment|ConfigORXKEY=", Element("1003 'Lang' Update 'Long'"),
                          "Call ___Environment|ConfigORXKEY=", Element("1003 'Kurz' New"),
                          std::string("Call ") + kInFamily + "FamilyMatchingEnd 1003"));
  // The import writes into the caller's argument, so the results are read from args and not from a
  // copy made beforehand.
  const Variant& family = args[0];
  EXPECT_EQ(Entry(family, 0, 2), "1");  // the family had configuration records
  // Checked separately because Entry turns the value into text, which would hide a string "1".
  EXPECT_EQ(family.AsArray().At(0).AsArray().At(2).Type(), platform::automation::VarType::Long);
  // The deleted configuration keeps the key it came with. The next one came without a key and got
  // 1005 through its earlier name Long, and the new one received the fresh key 2002.
  EXPECT_EQ(Entry(family, 1, 0), "1004");
  EXPECT_EQ(Entry(family, 2, 0), "1005");
  EXPECT_EQ(Entry(family, 3, 0), "2002");
  EXPECT_THAT(ConfigNames(), ElementsAre("1005 Lang", "2002 Kurz"));
  EXPECT_EQ(Records().Field("2002", "FILE_TYPE"), "SLDPRTCONFIG");
  EXPECT_EQ(Records().Field("2002", "DOCNAME0"), "C:\\Work\\Bracket.sldprt");
  EXPECT_TRUE(errors.empty());
}

TEST_F(Families, AFamilyWithRecordsIsRefusedWhenOnlyNewOnesAreAllowed) {
  ASSERT_TRUE(connected);
  Variant family = Family({{"", "", "Kurz"}});
  // The second argument allows only families without configuration records. The start answer 1
  // says there are some, so no configuration is sent, yet the end call still closes the matching.
  EXPECT_FALSE(NrvImportConfigurations(family, true));
  EXPECT_EQ(Entry(family, 0, 2), "1");
  EXPECT_THAT(Heard(), ElementsAre(std::string("Call ") + kInFamily + "FamilyMatchingStart 1003",
                                   std::string("Call ") + kInFamily + "FamilyMatchingEnd 1003"));

  // A family without configuration records is matched.
  norvane->ClearHeard();
  Variant fresh = Family({{"", "", "Default"}}, "1001");
  EXPECT_TRUE(NrvImportConfigurations(fresh, true));
  EXPECT_EQ(Entry(fresh, 0, 2), "0");
  // The header names a .sldprt file, yet the type is SLDASMCONFIG, so it follows record 1001 and
  // not the path passed in.
  EXPECT_EQ(Records().Field(Entry(fresh, 1, 0), "FILE_TYPE"), "SLDASMCONFIG");
}

TEST_F(Families, AConfigurationWithoutNamesEndsTheMatching) {
  ASSERT_TRUE(connected);
  Variant family = Family({{"1004", "Default", "Default"}, {"", "", ""}, {"", "", "Kurz"}});
  EXPECT_FALSE(NrvImportConfigurations(family, false));
  // Nothing goes out between start and end: Default has the same name before and after and needs
  // no message, and Kurz is not sent because it stands behind the nameless entry.
  EXPECT_THAT(Heard(), ElementsAre(std::string("Call ") + kInFamily + "FamilyMatchingStart 1003",
                                   std::string("Call ") + kInFamily + "FamilyMatchingEnd 1003"));
  EXPECT_THAT(ConfigNames(), ElementsAre("1004 Default", "1005 Long"));
}

TEST_F(Families, ARefusedOrUnmatchedConfigurationFailsTheMatching) {
  ASSERT_TRUE(connected);
  // A name holding the apostrophe that encloses it is refused by the call layer.
  Variant quoted = Family({{"", "", "O'Brien"}, {"", "", "Kurz"}});
  // Kurz would be valid on its own, but the record list below shows that it was not created after
  // the refused name.
  EXPECT_FALSE(NrvImportConfigurations(quoted, false));
  // A rename of a configuration Norvane does not know answers no key.
  Variant unknown = Family({{"", "Missing", "Kurz"}});
  EXPECT_FALSE(NrvImportConfigurations(unknown, false));
  EXPECT_EQ(Entry(unknown, 1, 0), "");
  // Covers both attempts: neither created, renamed or deleted a record.
  EXPECT_THAT(ConfigNames(), ElementsAre("1004 Default", "1005 Long"));
  // A failed match is still closed with the end call, so Norvane is not left inside an open
  // matching.
  EXPECT_EQ(Heard().back(), std::string("Call ") + kInFamily + "FamilyMatchingEnd 1003");
}

// The same import against the version 4 world, where it has to stop before sending anything.
class FamiliesVersion4 : public ImportsWorld {
 protected:
  FamiliesVersion4() : ImportsWorld("v4") {}
};

TEST_F(FamiliesVersion4, TheMatchingNeedsMainVersion5) {
  ASSERT_TRUE(connected);
  Variant family = Family({{"", "", "Kurz"}});
  EXPECT_FALSE(NrvImportConfigurations(family, false));
  EXPECT_THAT(Heard(), testing::IsEmpty());
  const auto traced = Traced("NrvImportConfigurations");
  // The single line is the one traced on entry, with the parent key; the import ends without
  // tracing a result.
  ASSERT_EQ(traced.size(), 1u);
  EXPECT_EQ(traced[0].text, "ParentORXKEY=\"1003\"");
}

}  // namespace
}  // namespace nrvrecordstest
