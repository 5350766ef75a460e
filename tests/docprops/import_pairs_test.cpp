// The [target, value] pairs that the transfer definitions send from a document to Norvane.
#include <gtest/gtest.h>

#include "docprops/property_writers_fixture.h"
#include "platform/automation/Convert.h"

namespace nrvtest {
namespace {

using namespace nrvsw;
using platform::automation::CStr;
using platform::automation::SafeArray;
using platform::automation::Variant;

constexpr std::int32_t kImportProperties = 1;
constexpr std::int32_t kEngDoc = 0;
// This number is passed as the option and picks the target type: 0 takes the lines that end in
// .EnvVar, 1 those that end in .Field.
constexpr std::int32_t kEnvVar = 0;
constexpr std::int32_t kField = 1;

class ImportPairsTest : public PropertyWritersTest {
 protected:
  // Works on copies of the document reference, the name and the flags, so nothing the procedure
  // changes in them reaches the next call of a test.
  Variant Pairs(std::int32_t option, const Variant& defaults = Variant::Missing(),
                const std::string& config = "") {
    platform::automation::ObjectRef model = doc;
    std::string name;
    bool wasOpen = true;
    bool wasVisible = true;
    return SW_GetImportDocInfosBySetKeys(model, name, config, kImportProperties, kEngDoc, option,
                                         defaults, wasOpen, wasVisible, true);
  }
  // The pairs as "name=value; ..." text.
  static std::string Text(const Variant& pairs) {
    // A result that is no array gets a text in angle brackets, so it cannot be confused with an
    // empty list, which gives "".
    if (!pairs.IsArray()) return "<" + std::string(pairs.IsEmpty() ? "Empty" : "other") + ">";
    std::string text;
    const SafeArray& list = pairs.AsArray();
    // The outer list is walked by its own bounds, but a pair is read at 0 and 1 and so has to
    // start at 0.
    for (std::int32_t i = list.LBound(); i <= list.UBound(); ++i) {
      const SafeArray& pair = list.At(i).AsArray();
      if (!text.empty()) text += "; ";
      text += CStr(pair.At(0)) + "=" + CStr(pair.At(1));
    }
    return text;
  }
};

TEST_F(ImportPairsTest, EachInfoTypeGivesPairsOfTheWantedTargetTypeOnly) {
  PutPartDefinitions(
      {"ImportProperties(EngDoc).CustomInfo(\"material\").Field = \"MAT\"",
       "ImportProperties(EngDoc).CustomInfo(\"Fehlt\").Field = \"NONE\"",
       "ImportProperties(EngDoc).SummaryInfo(\"TITLE\").Field = \"BENENNUNG\"",
       "ImportProperties(EngDoc).SummaryInfo(\"Title\").EnvVar = \"TITEL\"",
       "ImportProperties(EngDoc).ValueByName(ModelDoc2.GetTitle).Field = \"DATEI\""});
  // The pairs do not follow the order of the lines: ValueByName comes first, then SummaryInfo,
  // then CustomInfo. "material" and "TITLE" are found despite their case, and the missing property
  // "Fehlt" still gives a pair, with an empty value.
  EXPECT_EQ(Text(Pairs(kField)), "DATEI=Welle.sldprt; BENENNUNG=Welle; MAT=Stahl; NONE=");
  EXPECT_EQ(Text(Pairs(kEnvVar)), "TITEL=Welle");
}

TEST_F(ImportPairsTest, ALaterTargetOfTheSameNameReplacesTheEarlierPairAtItsPlace) {
  PutPartDefinitions({"ImportProperties(EngDoc).SummaryInfo(\"Title\").Field = \"name\"",
                      "ImportProperties(EngDoc).CustomInfo(\"Material\").Field = \"NAME\""});
  // "Name" stands second in the defaults. The summary line first turns it into name=Welle, then
  // the custom line into NAME=Stahl, so names match without regard to case, the last spelling
  // stays and "Vorher" keeps its place.
  const Variant defaults(SafeArray::Of({Variant(SafeArray::Of({Variant("Vorher"), Variant("1")})),
                                        Variant(SafeArray::Of({Variant("Name"), Variant("x")}))}));
  EXPECT_EQ(Text(Pairs(kField, defaults)), "Vorher=1; NAME=Stahl");
}

TEST_F(ImportPairsTest, NoDefinitionsGiveTheDefaultsOrEmpty) {
  // The file still has its header and the [Part] section, just no lines in it. Without defaults
  // the result is then Empty and not an array of no pairs.
  PutPartDefinitions({});
  EXPECT_EQ(Text(Pairs(kField)), "<Empty>");
}

TEST_F(ImportPairsTest, AnOptionTypeOutsideTheFourIsAnErrorBeforeAnything) {
  PutPartDefinitions({"ImportProperties(EngDoc).SummaryInfo(\"Title\").Field = \"BENENNUNG\""});
  // 4 is the first number past the range 0 to 3. The result is Empty although the file holds a
  // usable line.
  EXPECT_EQ(Text(Pairs(4)), "<Empty>");
}

}  // namespace
}  // namespace nrvtest
