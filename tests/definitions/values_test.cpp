// Single values and infos: looked up by key, evaluated through Norvane or on a CAD object.
#include <gtest/gtest.h>

#include "definitions/defs_fixture.h"

namespace {

using namespace nrvsw;
using nrvtest::List;
using nrvtest::Show;
using platform::automation::Variant;

// Stands in for the evaluator of call strings on a CAD object. It joins the object's text and the
// call string, so "part" and "Name@Component" give "part:Name@Component", which shows that both
// arrived. The other arguments are ignored.
Variant EvaluateOnObject(Variant& object, const std::string& callString, const Variant&,
                         std::int32_t, std::int32_t, std::int32_t, const std::string&) {
  return Variant(platform::automation::CStr(object) + ":" + callString);
}

// Gives Empty for a list that is no array, so a wrong answer shows up as a failed comparison
// instead of an access to a missing array. The index itself is not checked here.
Variant Element(const Variant& list, std::int32_t index) {
  return list.IsArray() ? list.AsArray().At(index) : Variant();
}

class ValuesTest : public nrvtest::DefsTest {
 protected:
  // The files are put in place while the fixture is constructed, hence before the test body makes
  // its first request.
  ValuesTest() { PutCurrentFiles(); }

  // Asks for one info with a fixed object type, file, key and object, so that tests can look for
  // these values in what was evaluated. The type is passed by reference and may come back changed,
  // so callers set it again before a request that depends on it.
  Variant Info(const std::string& mainKey, std::int32_t action, std::int32_t& type,
               std::int32_t doc = DefsDocSession, const std::string& subKey = {}) {
    return ThisApp->GetInfo(mainKey, subKey, "", action, type, DefsObjEngDoc, doc, true,
                            "C:\\Work\\a.sldprt", "ORX1", Variant("part"));
  }
};

TEST_F(ValuesTest, ValueDefinitionsByKey) {
  std::int32_t action = DefsActionUpDate;
  struct Case {
    std::string mainKey, subKey;
    std::int32_t doc, type, typeAfter;
    std::string expected;
  } cases[] = {
      {"SW_LOGMODE", "", 0, DefsTypeSimple, DefsTypeSimple, "\"7\""},
      {"NoSuchItem", "", 0, DefsTypeSimple, DefsTypeSimple, "Empty"},
      {"Component", "", 1, DefsTypeComponent, DefsTypeComponent, "\"Name@Component\""},
      {"CustomInfo", "", 1, DefsTypeCustomInfo, DefsTypeCustomInfo, "\"(FLD:TITLE)\""},
      // A sub key with the kind's name as main key sets the kind.
      {"Component", "Value", 1, DefsTypeSimple, DefsTypeComponent, "Empty"},
  };
  for (const auto& c : cases) {
    // The lookup may rewrite the type, so it works on a copy and the table row keeps the value to
    // start from. In the last row Simple turns into Component even though no value is found.
    std::int32_t type = c.type;
    EXPECT_EQ(Show(ThisApp->Def(c.mainKey, c.subKey, "", action, type, DefsObjEngDoc, c.doc)),
              c.expected)
        << c.mainKey;
    EXPECT_EQ(type, c.typeAfter) << c.mainKey;
  }
}

TEST_F(ValuesTest, InfosOfTheUpdateActionAreEvaluatedInTheirContext) {
  // Component values are call strings, which need this evaluator; the test after this one shows
  // what happens without it.
  TheDefinitionsSeams().ObjectValueByCallString = &EvaluateOnObject;
  std::int32_t type = DefsTypeSimple;
  EXPECT_EQ(Show(Info("Execute_SaveAs_InSwAddIn", DefsActionUpDate, type)),
            "\"value of VAR:SAVEAS_INADDIN\"");
  ASSERT_EQ(connection_->preps.size(), 1u);
  const auto& global = connection_->preps[0];
  EXPECT_EQ(global.requestChar, "?");
  EXPECT_EQ(global.context, NrvGlobal);
  // A session value is evaluated globally: the file name that Info passes is not handed on, while
  // the record value further down carries both file and key.
  EXPECT_FALSE(global.inContext);
  EXPECT_EQ(global.file, "");
  EXPECT_EQ(global.folderContext, NrvFolderAllDoc);

  type = DefsTypeCustomInfo;
  EXPECT_EQ(Show(Info("CustomInfo", DefsActionUpDate, type, DefsDocPart)),
            "\"value of FLD:TITLE\"");
  const auto& record = connection_->preps.back();
  EXPECT_EQ(record.context, NrvRecord);
  EXPECT_TRUE(record.inContext);
  EXPECT_EQ(record.file, "C:\\Work\\a.sldprt");
  EXPECT_EQ(record.orxKey, "ORX1");

  type = DefsTypeSimple;
  EXPECT_EQ(Show(Info("UpDate", DefsActionUpDate, type, DefsDocPart, "Component")), "Empty");
  EXPECT_EQ(type, DefsTypeComponent);
  // Relies on the type the previous request left behind: "UpDate" with the sub key "Component"
  // found no value but switched the type to Component, and this lookup needs it.
  EXPECT_EQ(Show(Info("Component", DefsActionUpDate, type, DefsDocPart)),
            "\"part:Name@Component\"");

  // A failed evaluation, the print action and unanswered combinations give Empty.
  type = DefsTypeSimple;
  EXPECT_TRUE(Info("Broken", DefsActionUpDate, type).IsEmpty());
  EXPECT_TRUE(Info("SW_LogMode", DefsActionPrint, type).IsEmpty());
  EXPECT_TRUE(Info("SW_LogMode", DefsActionImport, type).IsEmpty());
  type = DefsTypeSimple;
  EXPECT_TRUE(Info("pd-menu (3)", DefsActionUpDate, type).IsEmpty());
  // The kind is recognised from a key with a number, ignoring case, and is set although the answer
  // is Empty. The bare "PD-Menu" below leaves the type at Simple.
  EXPECT_EQ(type, DefsTypePDMenu);
  type = DefsTypeSimple;
  EXPECT_EQ(Show(Info("PD-Menu", DefsActionUpDate, type)), "Empty");
  EXPECT_EQ(type, DefsTypeSimple);

  // Without the connection object the text is answered as it stands.
  gNRV4CAD3D.reset();
  type = DefsTypeSimple;
  // The [vbCrLf] marker is still in the text here, whereas GetInfos turns it into a real line
  // break.
  EXPECT_EQ(Show(Info("ShowFuncInfoDlg", DefsActionUpDate, type)), "\"Info[vbCrLf]Text\"");
}

// No evaluator is set in this test. The result must be Empty, because returning the raw
// "Name@Component" would pass a call string off as the component's value.
TEST_F(ValuesTest, CallStringWithoutEvaluatorIsAFailureNotAnAnswer) {
  std::int32_t type = DefsTypeComponent;
  EXPECT_TRUE(Info("Component", DefsActionUpDate, type, DefsDocPart).IsEmpty());
}

TEST_F(ValuesTest, AllInfosOfAKindAreEvaluatedWithTheirMarkersReplaced) {
  ThisApp->SetCAD_IsAddInSession(true);
  // Evaluation reaches into the nested item groups, not just the top level: the second item's
  // caption has its markers replaced by a line break and a tab.
  EXPECT_EQ(Show(ThisApp->GetInfos(DefsDocSession, DefsActionUpDate, DefsTypePDMenu, DefsObjEngDoc,
                                   false, "", "")),
            "(((\"PD-Menu\", \"1\"), (\"Caption\", \"&Norvane\"), "
            "((\"Item\", \"1\"), (\"Caption\", \"Definitionen neu laden\"), "
            "(\"Function\", \"MenuItem94\")), "
            "((\"Item\", \"2\"), (\"Caption\", \"Info\r\nZeile\t2\"))))");
  const Variant simple = ThisApp->GetInfos(DefsDocSession, DefsActionUpDate, DefsTypeSimple,
                                           DefsObjEngDoc, false, "", "");
  // The menus were asked for first; the simple definitions still hold both files' items.
  ASSERT_TRUE(simple.IsArray());
  EXPECT_EQ(Show(simple.AsArray().At(3)), "(\"ShowFuncInfoDlg\", \"Info\r\nText\")");
  // The store holds six simple items in an add-in session. "Broken" fails to evaluate and is
  // dropped rather than kept as Empty, which leaves five, so the upper bound is 4 and later items
  // move up.
  EXPECT_EQ(UBound(simple), 4);  // the item whose evaluation failed is left out
  EXPECT_TRUE(ThisApp
                  ->GetInfos(DefsDocSession, DefsActionUpDate, DefsTypeCustomInfo, DefsObjEngDoc,
                             false, "", "")
                  .IsEmpty());
  // Import actions answer the definitions unevaluated.
  EXPECT_EQ(Show(Element(ThisApp->GetInfos(DefsDocPart, DefsActionImport, DefsTypeCustomInfo,
                                           DefsObjEngDoc, false, "", ""),
                         0)),
            "((\"CustomInfo\", \"Material\"), (\"Field\", \"MATERIAL\"))");
  EXPECT_TRUE(ThisApp->SelectSimpleDefsByDLL(List({"x"})).IsEmpty());
}

// A document's value that Norvane does not answer comes back empty; its element is left out, so
// that the writers keep the document's own value instead of writing the empty one. The others
// stay.
TEST_F(ValuesTest, ADocumentsValueNorvaneDoesNotAnswerIsLeftOutOfItsInfos) {
  // The run without a refusal is the control: it proves that Material is normally present, so its
  // absence in the second run is due to the refusal.
  for (const bool refused : {false, true}) {
    SCOPED_TRACE(refused ? "the material refused" : "every value answered");
    connection_->refused = refused ? "(FLD:MATERIAL)" : "";
    const std::string infos =
        Show(ThisApp->GetInfos(DefsDocPart, DefsActionUpDate, DefsTypeCustomInfo, DefsObjEngDoc,
                               false, "C:\\Work\\a.sldprt", "ORX1"));
    // Compares two truth values: Material must be missing exactly when it was refused, so one line
    // checks both runs.
    EXPECT_EQ(infos.find("\"Material\"") == std::string::npos, refused) << infos;
    EXPECT_NE(infos.find("(\"Value\", \"value of FLD:WEIGHT\")"), std::string::npos) << infos;
  }
}

}  // namespace
