// The persistent-identifier handler against SolidWorks' stand-in: identifier strings and their
// decoding, the XML file of a family made and extended without losing a stored identifier, the
// handler without a model, and the object-identifier files.
#include <gtest/gtest.h>

#include "configs/configs_fixture.h"
#include "platform/automation/Convert.h"
#include "configs/clsPersistentIdHandler.h"
#include "support/error_of.h"

namespace nrvtest {
namespace {

using platform::automation::CallMethod;
using platform::automation::GetProperty;
using platform::automation::SafeArray;
using platform::automation::Variant;

class PersistentIdTest : public ConfigsTest {
 protected:
  static constexpr const char* kPart = "C:\\Work\\Bolt.sldprt";
  static constexpr const char* kXml = "C:\\Work\\Ids\\3020.xml";

  PersistentIdTest() {
    workspace_.MakeFolders("C:\\Work\\Ids");
    WritePartWith(kPart, {"Short", "Long", "Long-Painted<Long"});
  }

  ObjectRef Config(const ObjectRef& doc, const std::string& name) {
    return CallMethod(doc, "GetConfigurationByName", name).AsObject();
  }
  // One pass as the configuration transfer makes it.
  std::string WritePass(const ObjectRef& doc, const std::string& config,
                        const std::string& file = kXml) {
    nrvsw::clsPersistentIdHandler handler;
    handler.Init(doc, file);
    const std::string id = handler.WriteConfigsID(Config(doc, config));
    handler.Finish();
    return id;
  }
  std::string Xml() const { return workspace_.ReadFile(kXml); }
};

TEST_F(PersistentIdTest, BytesAreThreeDigitsEachAndDecodeBack) {
  struct Case {
    std::vector<Variant> elements;
    std::string text;
  };
  const std::vector<Case> cases = {
      {{Variant::Byte(0), Variant::Byte(5), Variant::Byte(255)}, "000005255"},
      {{Variant::Byte(7), Variant::Byte(200), Variant::Byte(31)}, "007200031"},
      // Only elements of the byte type count.
      {{Variant::Byte(1), Variant(std::int32_t{300}), Variant("x"), Variant::Byte(2)}, "001002"},
      {{}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(nrvsw::detail::PersistentIdString(Variant(SafeArray::Of(c.elements))), c.text);
  }
  EXPECT_EQ(nrvsw::detail::PersistentIdString(Variant("000005255")), "");

  const Variant bytes = nrvsw::detail::PersistentIdBytes("000005255");
  ASSERT_TRUE(bytes.IsArray());
  EXPECT_EQ(bytes.AsArray().LBound(), 0);
  EXPECT_EQ(bytes.AsArray().UBound(), 2);
  std::vector<int> values;
  for (const Variant& b : bytes.AsArray().Elements()) {
    EXPECT_EQ(b.Kind(), platform::automation::VarType::Byte);
    values.push_back(b.AsByte());
  }
  EXPECT_EQ(values, (std::vector<int>{0, 5, 255}));
}

TEST_F(PersistentIdTest, TheFamilyFileCollectsEachConfigurationOnce) {
  const ObjectRef bolt = Open(kPart);
  const std::string shortId = WritePass(bolt, "Short");
  EXPECT_EQ(shortId.size() % 3, 0u);
  ASSERT_FALSE(shortId.empty());
  // The model writes each tag on a line of its own; the file ends with one more line end.
  const auto file = [](const std::string& attributes) {
    return "<ModelDoc2 FullFileName=\"C:\\Work\\Bolt.sldprt\">\r\n<Configurations>\r\n"
           "<Configuration " +
           attributes +
           ">\r\n</Configuration>\r\n</Configurations>\r\n"
           "</ModelDoc2>\r\n\r\n";
  };
  EXPECT_EQ(Xml(), file("Short=\"" + shortId + "\""));

  // A second pass adds its configuration to the same element.
  const std::string longId = WritePass(bolt, "Long");
  EXPECT_NE(longId, shortId);
  const std::string both = file("Short=\"" + shortId + "\" Long=\"" + longId + "\"");
  EXPECT_EQ(Xml(), both);

  // Another model of a name that differs only in case, and the file name it was saved under:
  // the stored identifier and the first file name stay.
  WritePartWith("C:\\Work\\Other.sldprt", {"short"});
  const ObjectRef other = Open("C:\\Work\\Other.sldprt");
  EXPECT_FALSE(WritePass(other, "short").empty());
  EXPECT_EQ(Xml(), both);
}

TEST_F(PersistentIdTest, IdentifiersSurviveASaveAndReopen) {
  ObjectRef bolt = Open(kPart);
  const std::string before = WritePass(bolt, "Long");
  int errors = 0, warnings = 0;
  ASSERT_TRUE(CallMethod(bolt, "Save3", 1, errors, warnings).AsBool());
  app->CloseDoc(kPart);
  bolt = Open(kPart);
  nrvsw::clsPersistentIdHandler handler;
  handler.Init(bolt, "");
  workspace_.WriteFile("C:\\Work\\Ids\\long.txt", before + "\r\nrest\r\n");
  const ObjectRef found = handler.GetConfigFromFileID("C:\\Work\\Ids\\long.txt");
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(platform::automation::CStr(GetProperty(found, "Name")), "Long");
}

TEST_F(PersistentIdTest, WithoutAModelNothingIsWrittenOverAStoredFile) {
  nrvsw::clsPersistentIdHandler handler;
  handler.Init(nullptr, kXml);
  EXPECT_EQ(handler.WriteConfigsID(Config(Open(kPart), "Short")), "");
  handler.Finish();
  EXPECT_EQ(Xml(), "\r\n");  // no file before: the line end alone

  workspace_.WriteFile(kXml, "<ModelDoc2 FullFileName=\"x\"></ModelDoc2>\r\n");
  handler.Init(nullptr, kXml);
  handler.Finish();
  EXPECT_EQ(Xml(), "<ModelDoc2 FullFileName=\"x\"></ModelDoc2>\r\n");
}

TEST_F(PersistentIdTest, AConfigurationWithoutNameWritesNothingButAnswersItsIdentifier) {
  const ObjectRef bolt = Open(kPart);
  nrvsw::clsPersistentIdHandler handler;
  handler.Init(bolt, kXml);
  EXPECT_EQ(handler.WriteConfigsID(nullptr), "");
  handler.Finish();
  EXPECT_EQ(Xml(), "\r\n");
}

TEST_F(PersistentIdTest, ObjectFilesFindFeaturesAndConfigurations) {
  namespace model = platform::sldworks::model;
  model::Document part;
  part.type = model::DocType::Part;
  model::Configuration a, b;
  a.name = "A";
  b.name = "B";
  part.configurations = {a, b};
  part.activeConfiguration = "A";
  model::Feature boss, configFeature;
  boss.name = "Boss";
  boss.typeName = "Extrusion";
  configFeature.name = "B";
  configFeature.typeName = "PartConfiguration";
  part.features = {boss, configFeature};
  workspace_.WriteFile(kPart, model::WriteDocument(part));
  const ObjectRef doc = Open(kPart);
  const ObjectRef first = CallMethod(doc, "FirstFeature").AsObject();
  const ObjectRef second = CallMethod(first, "GetNextFeature").AsObject();

  nrvsw::clsPersistentIdHandler handler;
  handler.Init(doc, "");
  const std::string file = "C:\\Work\\Ids\\object.txt";
  const std::string bossId = handler.WriteObjectsIDToFile(first, file);
  EXPECT_EQ(workspace_.ReadFile(file), bossId + "\r\n");
  const ObjectRef found = handler.GetObjectFromFileID(file);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(platform::automation::CStr(GetProperty(found, "Name")), "Boss");

  // A configuration feature answers its configuration.
  handler.WriteObjectsIDToFile(second, file);
  const ObjectRef viaFeature = handler.GetConfigFromFileID(file);
  ASSERT_NE(viaFeature, nullptr);
  EXPECT_EQ(platform::automation::CStr(GetProperty(viaFeature, "Name")), "B");
  // Another feature or the model is no configuration: 13 for the caller.
  for (const ObjectRef& object : {first, doc}) {
    handler.WriteObjectsIDToFile(object, file);
    EXPECT_EQ(ErrorOf([&] { handler.GetConfigFromFileID(file); }), 13);
  }
  // An identifier whose object is gone finds nothing.
  workspace_.WriteFile(file, "003009000\r\n");
  EXPECT_EQ(handler.GetObjectFromFileID(file), nullptr);
}

}  // namespace
}  // namespace nrvtest
