// The document extension, mass properties, part materials and configuration texts, reached by
// name as the call strings reach them, and kept in the file across a save.
#include <gtest/gtest.h>

#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"
#include "platform/automation/Members.h"
#include "platform/sldworks/DocumentCodec.h"
#include "platform/sldworks/ModelDoc2.h"
#include "platform/sldworks/SldWorks.h"
#include "sldworks/sldworks_fixtures.h"
#include "support/error_of.h"
#include "support/pinned_runtime.h"
#include "support/temp_workspace.h"

namespace {

using namespace platform::sldworks;
using platform::automation::Args;
using platform::automation::CallMethod;
using platform::automation::CDbl;
using platform::automation::GetProperty;
using platform::automation::ObjectRef;
using platform::automation::SetProperty;
using platform::automation::Variant;

class DocumentExtensionTest : public ::testing::Test {
 protected:
  DocumentExtensionTest() {
    for (const char* name : {"Bracket.sldprt", "Frame.sldasm", "SubFrame.sldasm", "Frame.slddrw"})
      ws.WriteFile(std::string("C:\\Work\\") + name, nrvtest::ReadSldWorksFixture(name));
  }
  ObjectRef Open(const std::string& path, int type) {
    int errors = -1, warnings = -1;
    return app->OpenDoc6(path, type, 0, "", errors, warnings);
  }
  static ObjectRef Get(const ObjectRef& object, const char* name) {
    return GetProperty(object, name).AsObject();
  }
  static double MassOf(const ObjectRef& doc, const char* property) {
    return CDbl(
        GetProperty(CallMethod(Get(doc, "Extension"), "CreateMassProperty").AsObject(), property));
  }
  model::Document Saved(const std::string& path) { return model::ParseDocument(ws.ReadFile(path)); }

  nrvtest::PinnedRuntime runtime;
  nrvtest::TempWorkspace ws;
  std::shared_ptr<SldWorks> app = SldWorks::Create();
};

TEST_F(DocumentExtensionTest, MassPropertiesComeFromTheActiveConfigurationsMassData) {
  ObjectRef part = Open("C:\\Work\\Bracket.sldprt", 1);
  EXPECT_DOUBLE_EQ(MassOf(part, "Mass"), 7850 * 0.00012);
  EXPECT_DOUBLE_EQ(MassOf(part, "Density"), 7850);
  EXPECT_DOUBLE_EQ(MassOf(part, "Volume"), 0.00012);
  EXPECT_DOUBLE_EQ(MassOf(part, "SurfaceArea"), 0.0315);
  CallMethod(part, "ShowConfiguration2", "Long");
  EXPECT_DOUBLE_EQ(MassOf(part, "Mass"), 7850 * 0.00018);

  // A configuration without mass data, and a drawing, answer 0.
  ObjectRef assembly = Open("C:\\Work\\Frame.sldasm", 2);
  EXPECT_DOUBLE_EQ(MassOf(assembly, "Mass"), 7850 * 0.00052);
  CallMethod(assembly, "ShowConfiguration2", "Light");
  EXPECT_EQ(MassOf(assembly, "Mass"), 0);
  EXPECT_EQ(MassOf(Open("C:\\Work\\Frame.slddrw", 3), "Volume"), 0);
}

TEST_F(DocumentExtensionTest, ExtensionLeadsBackToItsDocumentAndKeepsThePageSetupInUse) {
  ObjectRef part = Open("C:\\Work\\Bracket.sldprt", 1);
  ObjectRef extension = Get(part, "Extension");
  EXPECT_EQ(Get(extension, "Document"), part);
  EXPECT_NE(extension->QueryInterface(iid::kModelDocExtension), nullptr);
  SetProperty(extension, "UsePageSetup", 2);
  EXPECT_EQ(GetProperty(Get(part, "Extension"), "UsePageSetup").AsLong(), 2);

  ObjectRef mass = CallMethod(extension, "CreateMassProperty").AsObject();
  EXPECT_NE(mass->QueryInterface(iid::kMassProperty), nullptr);
  EXPECT_TRUE(GetProperty(mass, "UseSystemUnits").AsBool());
  SetProperty(mass, "UseSystemUnits", false);
  EXPECT_FALSE(GetProperty(mass, "UseSystemUnits").AsBool());
}

TEST_F(DocumentExtensionTest, MaterialIsKeptPerConfigurationAndSaved) {
  ObjectRef part = Open("C:\\Work\\Bracket.sldprt", 1);
  EXPECT_EQ(GetProperty(part, "MaterialIdName").AsString(), "SolidWorks Materials|S235JR");
  EXPECT_EQ(GetProperty(part, "MaterialUserName").AsString(), "S235JR");

  SetProperty(part, "MaterialUserName", "S275JR");
  CallMethod(part, "SetMaterialPropertyName2", "Long", "Shop", "AlMg3");
  CallMethod(part, "SetMaterialPropertyName2", "Missing", "Shop", "Brass");  // changes nothing
  EXPECT_EQ(GetProperty(part, "MaterialIdName").AsString(), "SolidWorks Materials|S275JR");
  EXPECT_EQ(nrvtest::ErrorOf([&] { SetProperty(part, "MaterialIdName", "no separator"); }), 5);

  Args args{0, Variant(0), Variant(0)};
  platform::automation::CallByName(part, "Save3", platform::automation::InvokeKind::Method, args);
  const model::Document saved = Saved("C:\\Work\\Bracket.sldprt");
  ASSERT_TRUE(saved.configurations[0].material && saved.configurations[1].material);
  EXPECT_EQ(saved.configurations[0].material->name, "S275JR");
  EXPECT_EQ(saved.configurations[1].material->database, "Shop");
  EXPECT_EQ(saved.configurations[1].material->name, "AlMg3");
}

TEST_F(DocumentExtensionTest, ConfigurationTextsAreReadWrittenAndSaved) {
  ObjectRef assembly = Open("C:\\Work\\Frame.sldasm", 2);
  ObjectRef config = CallMethod(assembly, "GetActiveConfiguration").AsObject();
  EXPECT_EQ(GetProperty(config, "Description").AsString(), "");
  SetProperty(config, "Description", "Steel frame");
  SetProperty(config, "Comment", "checked");
  SetProperty(config, "AlternateName", "F-100");
  EXPECT_EQ(GetProperty(config, "AlternateName").AsString(), "F-100");

  Args args{0, Variant(0), Variant(0)};
  platform::automation::CallByName(assembly, "Save3", platform::automation::InvokeKind::Method,
                                   args);
  const model::Configuration saved = Saved("C:\\Work\\Frame.sldasm").configurations[0];
  EXPECT_EQ(saved.description, "Steel frame");
  EXPECT_EQ(saved.comment, "checked");
  EXPECT_EQ(saved.alternateName, "F-100");
  ASSERT_TRUE(saved.mass);
  EXPECT_DOUBLE_EQ(saved.mass->surfaceArea, 0.1874);
}

}  // namespace
