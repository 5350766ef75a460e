// The property export's passes in the library where it runs, with Norvane's answers from the
// connection double: the object type a pass decides reaches the caller's variable.
#include <gtest/gtest.h>

#include "configs/mdlswConfigFuncs.h"
#include "docprops/property_writers_fixture.h"

namespace nrvtest {
namespace {

using platform::automation::ObjectRef;
using platform::automation::Variant;

class ExportPassesTest : public PropertyWritersTest {
 protected:
  ExportPassesTest() {
    nrvsw::InstallConfigFuncs();
    Connection().knownDocuments[kPart] = "100";
  }

  bool Export(std::int32_t actionType, std::int32_t& objectType, std::string& name) {
    ObjectRef model = doc;
    bool wasOpen = true;
    bool wasVisible = true;
    return nrvsw::SW_ExportDocInfosToNORVANE(model, name, "", actionType, objectType, 0,
                                             Variant::Missing(), wasOpen, wasVisible, true);
  }
};

TEST_F(ExportPassesTest, TheObjectTypeADocumentLevelPassDecidesComesBack) {
  PutPartDefinitions({"Import(EngDoc).SummaryInfo(\"Title\").EnvVar = \"TITEL\""});
  std::string name;
  std::int32_t objectType = -1;
  EXPECT_TRUE(Export(0, objectType, name));
  EXPECT_EQ(name, kPart);
  EXPECT_EQ(objectType, 0);
  // The definitions were asked for the decided type.
  const auto entries = Logged("mdlswDocInfos.SW_GetImportDocInfosBySetKeys[begin ->]");
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_NE(entries[0].find("ImportObjectType=0\r\n"), std::string::npos) << entries[0];
}

}  // namespace
}  // namespace nrvtest
