// Reading custom properties of a document or a configuration, evaluated or as entered, and the
// ten summary fields; also through the session object's getters.
#include <gtest/gtest.h>

#include "definitions/defs_fixture.h"
#include "docops/cad_documents_fixture.h"

namespace nrvtest {
namespace {

using namespace nrvsw;
using platform::automation::ObjectRef;
using platform::automation::Variant;
namespace md = platform::sldworks::model;

constexpr const char* kPart = "C:\\Work\\Welle.sldprt";

class PropertyReadersTest : public ::testing::Test, protected nrvtest::world::CadDocumentsWorld {
 protected:
  // "Gewicht" exists three times over: as an expression, as its evaluated value 1.25 and as "2 kg"
  // in the configuration. A read from the wrong level or in the wrong form therefore gives a
  // visibly different text.
  PropertyReadersTest() {
    Document part = Model(DocType::Part);
    part.customProperties = {
        {"Gewicht", md::custom_type::kText, "\"SW-Mass@Welle.sldprt\"", "1.25", ""},
        {"Leer", md::custom_type::kText, "", "", ""},
        {"Stueck", md::custom_type::kNumber, "4", "4", ""}};
    md::Configuration config;
    config.name = "Lang";
    config.customProperties = {{"Gewicht", md::custom_type::kText, "2 kg", "2 kg", ""}};
    part.configurations = {config};
    part.activeConfiguration = "Lang";
    part.summary.title = "Welle";
    part.summary.author = "Huber";
    doc = Open(kPart, part);
  }
  std::shared_ptr<platform::sldworks::ModelDoc2> doc;
};

TEST_F(PropertyReadersTest, OnePropertyOfTheDocumentOrAConfigurationEvaluatedOrAsEntered) {
  // -1 is no type used in the fixture, so the 30 below must have been set by the read.
  std::int32_t type = -1;
  EXPECT_EQ(Show(SW_ReadCustomInfo(doc, "Gewicht", type, "", true)), "\"1.25\"");
  EXPECT_EQ(type, 30);
  // The outer quotes come from Show, the inner ones belong to the expression as it was entered.
  EXPECT_EQ(Show(SW_ReadCustomInfo(doc, "Gewicht", type, "", false)),
            "\"\"SW-Mass@Welle.sldprt\"\"");
  EXPECT_EQ(Show(SW_ReadCustomInfo(doc, "Gewicht", type, "Lang", true)), "\"2 kg\"");
  EXPECT_EQ(Show(SW_ReadCustomInfo(doc, "Stueck", type, "", true)), "\"4\"");
  EXPECT_EQ(type, 3);
  // An empty value, and no such property: Empty, type 0 for the missing one.
  EXPECT_EQ(Show(SW_ReadCustomInfo(doc, "Leer", type, "", true)), "Empty");
  // The value is Empty in both cases, so the type is what tells an existing property without a
  // value (30) from one that does not exist (0).
  EXPECT_EQ(type, 30);
  EXPECT_EQ(Show(SW_ReadCustomInfo(doc, "Fehlt", type, "", true)), "Empty");
  EXPECT_EQ(type, 0);
  // A missing or empty property is a normal result and brings up no message.
  EXPECT_TRUE(Boxes().empty());
  // The session's getter reads the evaluated value.
  EXPECT_EQ(Show(gSldWorks4EDM->CustomInfo(doc, "Gewicht", type, "", false, false, false)),
            "\"1.25\"");
}

TEST_F(PropertyReadersTest, WithoutDocumentTheUserIsToldBothReasons) {
  // 11 is a marker: it is still there afterwards, so the type is left alone when there is no
  // document.
  std::int32_t type = 11;
  // Null stands for a read that could not be done, in contrast to Empty for a property without a
  // value.
  EXPECT_EQ(Show(SW_ReadCustomInfo(nullptr, "Gewicht", type, "", true)), "Null");
  EXPECT_EQ(type, 11);
  ASSERT_EQ(user_.Shown().size(), 1u);
  EXPECT_EQ(user_.Shown()[0].text, "Text_165: \"Gewicht\"\r\nText_164");
  EXPECT_EQ(user_.Shown()[0].style & 0xFFFF, 48);  // OK with the exclamation icon
}

TEST_F(PropertyReadersTest, AFailedReadIsReportedAndToldWithoutReason) {
  // The failure has to last for more than one call, because the single reader and the list reader
  // below both run into it.
  platform::sldworks::InjectFailure({doc.get(), "", "GetCustomInfoValue", 5, -1});
  std::int32_t type = 0;
  EXPECT_EQ(Show(SW_ReadCustomInfo(doc, "Gewicht", type, "", true)), "Null");
  EXPECT_EQ(Errors("mdlswDocInfos.SW_ReadCustomInfo"), 1u);
  ASSERT_EQ(user_.Shown().size(), 1u);
  // The second line, Text_164, is shown when the document is missing. Here the read itself failed,
  // so the message ends after the property's name.
  EXPECT_EQ(user_.Shown()[0].text, "Text_165: \"Gewicht\"");
  // The list reader reports too, returns nothing read so far and tells nobody.
  EXPECT_EQ(Show(ReadCustomInfos(doc, "", true)), "Null");
  EXPECT_EQ(Errors("mdlswDocInfos.ReadCustomInfos"), 1u);
  // Still the one message of the single read above.
  EXPECT_EQ(user_.Shown().size(), 1u);
}

TEST_F(PropertyReadersTest, AllPropertiesAsTriplesWithTheNameListsBounds) {
  // In the list an empty value stays an empty string, while the single read turns it into Empty.
  EXPECT_EQ(Show(ReadCustomInfos(doc, "", true)),
            "((\"Gewicht\", 30, \"1.25\"), (\"Leer\", 30, \"\"), (\"Stueck\", 3, \"4\"))");
  EXPECT_EQ(Show(ReadCustomInfos(doc, "", false)),
            "((\"Gewicht\", 30, \"\"SW-Mass@Welle.sldprt\"\"), (\"Leer\", 30, \"\"), "
            "(\"Stueck\", 3, \"4\"))");
  // The configuration's list holds its own property alone; those of the document are not mixed in.
  EXPECT_EQ(Show(gSldWorks4EDM->CustomInfos(doc, "Lang")), "((\"Gewicht\", 30, \"2 kg\"))");
  const Variant infos = ReadCustomInfos(doc, "Lang", true);
  // This 3 is the variant type of the element, not a property type: the property here is a text
  // with type 30.
  EXPECT_EQ(platform::automation::VarTypeOf(infos.AsArray().At(0).AsArray().At(1)), 3);  // Long
  EXPECT_EQ(platform::automation::LBound(infos), 0);
}

TEST_F(PropertyReadersTest, NoPropertiesNoDocumentOrNoSessionGiveEmpty) {
  doc->Model().customProperties.clear();
  EXPECT_EQ(Show(ReadCustomInfos(doc, "", true)), "Empty");
  // Unlike the single read, which gives Null and a message, the list readers take a missing
  // document as nothing to read.
  EXPECT_EQ(Show(ReadCustomInfos(nullptr, "", true)), "Empty");
  EXPECT_EQ(Show(ReadSummaryInfos(nullptr)), "Empty");
  // "Lang" still has its property, so the Empty below comes from the missing application. This
  // step stands last because the reads before it are meant to run with the application in place.
  SessionCadApp() = nullptr;
  EXPECT_EQ(Show(ReadCustomInfos(doc, "Lang", true)), "Empty");
  EXPECT_EQ(Show(ReadSummaryInfos(doc)), "Empty");
  EXPECT_TRUE(user_.Shown().empty());
}

TEST_F(PropertyReadersTest, TheTenSummaryPairsAlsoWhenEmpty) {
  // Title and author are set by the fixture. The other eight fields come as pairs with an empty
  // string instead of being left out, so a caller can count on ten pairs in this order.
  EXPECT_EQ(Show(gSldWorks4EDM->SummaryInfos(doc)),
            "((\"Title\", \"Welle\"), (\"Subject\", \"\"), (\"Author\", \"Huber\"), "
            "(\"Keywords\", \"\"), (\"Comment\", \"\"), (\"SavedBy\", \"\"), "
            "(\"CreateDate\", \"\"), (\"SaveDate\", \"\"), (\"CreateDate2\", \"\"), "
            "(\"SaveDate2\", \"\"))");
}

}  // namespace
}  // namespace nrvtest
