// A path of members walked by name over a fixture document of the SolidWorks stand-in, as the
// evaluation walks a call string: call type, probe, then the object or the value.
#include "callstring/callstring_fixture.h"
#include "callstring/mdlswDocInfos_callstrings.h"
#include "platform/sldworks/ModelDoc2.h"
#include "platform/sldworks/SldWorks.h"

namespace cstest {
namespace {

class WalkTest : public CallStringTest {
 protected:
  ObjectRef OpenPart() {
    int errors = -1, warnings = -1;
    ObjectRef doc = app->OpenDoc6("C:\\Work\\Bracket.sldprt", 1, 0, "", errors, warnings);
    EXPECT_EQ(errors, 0);
    return doc;
  }

  // The value at the end of the path, and the type names of the objects on the way.
  Variant Walk(ObjectRef object, const std::vector<std::string>& members) {
    for (const std::string& member : members) {
      typeNames.push_back(nrvsw::GetObjectName(Variant(object)));
      const std::int32_t callType = nrvsw::GetCallType(Variant(object), member, 2);
      const std::int32_t resultType = nrvsw::GetReturnVarType(Variant(object), member, callType);
      const Variant result = nrvsw::ValueByName(object, member, callType, resultType);
      if (resultType != 9 && resultType != 13) return result;
      object = result.AsObject();
    }
    return Variant::Nothing();
  }

  std::shared_ptr<platform::sldworks::SldWorks> app = platform::sldworks::SldWorks::Create();
  std::vector<std::string> typeNames;
};

TEST_F(WalkTest, FromAPartToItsMass) {
  const Variant mass = Walk(OpenPart(), {"Extension", "CreateMassProperty", "Mass"});
  EXPECT_DOUBLE_EQ(mass.AsDouble(), 7850 * 0.00012);
  EXPECT_EQ(typeNames, (std::vector<std::string>{"PartDoc", "ModelDocExtension", "MassProperty"}));
  EXPECT_EQ(Reports(), 0);
}

TEST_F(WalkTest, ListedMembersReachConfigurationsAndMaterials) {
  EXPECT_EQ(Walk(OpenPart(), {"MaterialUserName"}).AsString(), "S235JR");
  EXPECT_EQ(Walk(OpenPart(), {"GetActiveConfiguration", "Name"}).AsString(), "Default");
  // A member the list does not name is never called.
  EXPECT_TRUE(Walk(OpenPart(), {"GetActiveConfiguration", "IsDerived"}).IsEmpty());
  EXPECT_EQ(Reports(), 0);
}

TEST_F(WalkTest, AListedMemberTheDocumentLacksIsAFailedCall) {
  EXPECT_TRUE(Walk(OpenPart(), {"Extension", "Document", "SceneName"}).IsEmpty());
  EXPECT_EQ(Reports(), 2);  // the probe's call and the member call
}

}  // namespace
}  // namespace cstest
