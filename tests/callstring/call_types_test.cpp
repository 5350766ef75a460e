// GetObjectName and GetCallType: type names from type information or interfaces, the two-pass
// lookup in the member lists with the document fallbacks, and their lines.
#include "callstring/callstring_fixture.h"
#include "callstring/mdlswDocInfos_callstrings.h"
#include "docmgr/SwDMConfiguration.h"
#include "docmgr/SwDMConfigurationMgr.h"
#include "platform/sldworks/SwObject.h"

namespace cstest {
namespace {

using nrvsw::GetCallType;
using nrvsw::GetObjectName;
namespace sw_iid = platform::sldworks::iid;

// Checks how an object gets its type name and how a member name becomes a call type. Outside the
// wrapper test, recorders play the objects: each has a type name, the interfaces it answers and
// prepared answers such as that of GetType, and keeps the calls made on it. The tests pass them to
// GetObjectName and GetCallType, then compare the result, the lines of the in-memory log and, for
// documents, the recorded calls. Log lines pile up during a test, so an exact comparison needs a
// cleared log or must cover the calls from the start of the test.
class CallTypesTest : public CallStringTest {
 protected:
  // A document named by its type information, whose GetType answers `type`.
  static Variant Document(const char* typeName, const Variant& type) {
    auto doc = std::make_shared<RecordingObject>(typeName);
    doc->answers["GetType"] = type;
    return Variant(ObjectRef(doc));
  }
  // Counts each recorded call, whatever its name, so the number equals the GetType questions as
  // long as the lookup invokes nothing else. TypeName and QueryInterface leave no entry in calls.
  static std::size_t GetTypeCalls(const Variant& doc) {
    return static_cast<const RecordingObject&>(*doc.AsObject()).calls.size();
  }
};

TEST_F(CallTypesTest, ObjectsWithoutTypeInformationAreNamedByTheFirstTypeTheyAnswer) {
  // PartDoc is listed before ModelDoc2, yet the expected name is ModelDoc2: the order in which
  // GetObjectName asks decides, not the order of the object's own list.
  auto both = std::make_shared<RecordingObject>(
      "Object", std::vector<Guid>{sw_iid::kPartDoc, sw_iid::kModelDoc2});
  auto wrapper = std::make_shared<RecordingObject>(
      "Unknown", std::vector<Guid>{nrvsw::wrapper_iid::kConfiguration});
  // This interface leads to no name, so the result is empty text and not the type name "Object"
  // itself.
  auto none = std::make_shared<RecordingObject>("Object",
                                                std::vector<Guid>{nrvsw::wrapper_iid::kComponent});
  EXPECT_EQ(GetObjectName(Variant(ObjectRef(both))), "ModelDoc2");
  EXPECT_EQ(GetObjectName(Variant(ObjectRef(wrapper))), "SwDMConfiguration");
  EXPECT_EQ(GetObjectName(Variant(ObjectRef(none))), "");
  // Any other name stands as it is, even when the object answers an interface.
  auto named =
      std::make_shared<RecordingObject>("Frobnicator", std::vector<Guid>{sw_iid::kSldWorks});
  EXPECT_EQ(GetObjectName(Variant(ObjectRef(named))), "Frobnicator");
  // The result is 0 although the object answers the SldWorks interface and SldWorks lists Visible:
  // the lookup goes by the name "Frobnicator", and the default of 2 is not handed back for an
  // unknown member.
  EXPECT_EQ(GetCallType(Variant(ObjectRef(named)), "Visible", 2), 0);

  ClearLog();
  GetObjectName(Variant(ObjectRef(both)));
  GetObjectName(Variant::Nothing());
  EXPECT_EQ(
      Log(),
      (Lines{"8|mdlswDocInfos.GetObjectName|ObjectIsNothing=False",
             "16|mdlswDocInfos.GetObjectName|ObjectIsNothing=False\nObjectTypeName=\"Object\"\n"
             "ObjectName=\"ModelDoc2\"",
             "8|mdlswDocInfos.GetObjectName|ObjectIsNothing=True",
             "16|mdlswDocInfos.GetObjectName|ObjectIsNothing=True\nObjectTypeName=\"\"\nObjectName="
             "\"\""}));
}

TEST_F(CallTypesTest, TheOwnDocumentManagerWrappersAreNamedByTheirClass) {
  const Variant config{ObjectRef(nrvsw::SwDMConfiguration::New())};
  const Variant manager{ObjectRef(nrvsw::SwDMConfigurationMgr::New())};
  EXPECT_EQ(GetObjectName(config), "SwDMConfiguration");
  EXPECT_EQ(GetObjectName(manager), "SwDMConfigurationMgr");
  EXPECT_EQ(GetCallType(config, "Description", 12), 4);
  EXPECT_EQ(GetCallType(manager, "GetConfigurationByName", 2), 1);
  // Each wrapper has its own member list: Description is found for the configuration above but not
  // for its manager.
  EXPECT_EQ(GetCallType(manager, "Description", 2), 0);
}

TEST_F(CallTypesTest, ANothingCallObjectGivesAMethodWithoutSearch) {
  // The default of 12 plays no part here. The empty CheckObjName in the closing line shows that no
  // list was consulted.
  EXPECT_EQ(GetCallType(Variant::Nothing(), "Anything", 12), 1);
  EXPECT_EQ(
      Log(),
      (Lines{
          "8|mdlswDocInfos.GetCallType|CallProc=\"Anything\"\nCallObjIsNothing=True",
          "16|mdlswDocInfos.GetCallType|CallType=1\nCallProc=\"Anything\"\nCallObjIsNothing=True\n"
          "CallObjTypeName=\"\"\nCallObjName=\"\"\nCallObjName2=\"\"\nCheckObjName=\"\"\n"
          "RepeatedLoop=False"}));
}

TEST_F(CallTypesTest, ASpecificDocumentFindsTheGeneralMembersInTheSecondPass) {
  const Variant part = Document("PartDoc", Variant(1));
  EXPECT_EQ(GetCallType(part, "GetPathName", 2), 1);
  EXPECT_EQ(
      Log().back(),
      "16|mdlswDocInfos.GetCallType|CallType=1\nCallProc=\"GetPathName\"\nCallObjIsNothing=False\n"
      "CallObjTypeName=\"PartDoc\"\nCallObjName=\"PartDoc\"\nCallObjName2=\"PartDoc\"\n"
      "CheckObjName=\"ModelDoc2\"\nRepeatedLoop=True");
  // Both passes together ask the document for its type once.
  EXPECT_EQ(GetTypeCalls(part), 1u);
}

TEST_F(CallTypesTest, LookupsByTypeAndDefault) {
  struct Case {
    const char* typeName;
    // The answer to GetType chooses the list for the second pass of a ModelDoc2: with 1
    // GetTessTriangleCount is found, with 2 it is not.
    Variant getType;
    const char* member;
    std::int32_t defaultCallType;
    std::int32_t callType;
  };
  // The default narrows to what the member allows: 12 is 4 + 8, and Visible gives 4 while
  // ActiveDoc gives 8. A method such as RunMacro gives 1 for either default. Names match in any
  // case, but a leading blank is not trimmed and prevents the match.
  const std::vector<Case> cases{
      {"SldWorks", Variant(), "GetPathName", 2, 0},  // one pass, no fallback
      {"SldWorks", Variant(), "Visible", 2, 2},
      {"SldWorks", Variant(), "Visible", 12, 4},
      {"SldWorks", Variant(), "ActiveDoc", 2, 2},
      {"SldWorks", Variant(), "ActiveDoc", 12, 8},
      {"SldWorks", Variant(), "RunMacro", 2, 1},
      {"SldWorks", Variant(), "RunMacro", 12, 1},
      {"ModelDoc2", Variant(1), "GetTessTriangleCount", 2, 1},
      {"ModelDoc2", Variant(2), "GetTessTriangleCount", 2, 0},  // no third pass
      {"ModelDoc2", Variant(3), "HiddenViewsVisible", 12, 4},
      {"ModelDoc2", Variant(7), "EnablePresentation", 2, 0},
      {"AssemblyDoc", Variant(2), "Extension", 12, 8},
      {"PartDoc", Variant(1), "getpathname", 2, 1},
      {"PartDoc", Variant(1), "GETPATHNAME", 2, 1},
      {"PartDoc", Variant(1), " GetPathName", 2, 0},
      {"Component2", Variant(), "Name", 2, 0},
      {"Component2", Variant(), "Name2", 12, 4},
      {"MassProperty", Variant(), "Mass", 2, 2},
      {"SwDMDocument", Variant(), "ConfigurationManager", 2, 2},
      {"SwDMConfiguration", Variant(), "Description", 12, 4},
      {"Sheet", Variant(), "Nothing", 12, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typeName) + "." + c.member + " " +
                 std::to_string(c.defaultCallType));
    EXPECT_EQ(GetCallType(Document(c.typeName, c.getType), c.member, c.defaultCallType),
              c.callType);
  }
  // A member that is not found is an ordinary result of 0, not an error, so even those rows leave
  // no report.
  EXPECT_EQ(Reports(), 0);
}

TEST_F(CallTypesTest, AGeneralDocumentAsksGetTypeAfterEverySearchOfItsList) {
  const Variant doc = Document("ModelDoc2", Variant(1));
  EXPECT_EQ(GetCallType(doc, "GetTitle", 2), 1);  // found in the first pass
  EXPECT_EQ(GetTypeCalls(doc), 1u);

  // A failing GetType is reported, and the call type found so far stands.
  const Variant failing = Document("ModelDoc2", Variant());
  // Without the entry the recorder raises error 438 when GetType is invoked. Leaving the Empty
  // answer in place would test an unknown document type instead of a failing call.
  static_cast<RecordingObject&>(*failing.AsObject()).answers.erase("GetType");
  ClearLog();
  EXPECT_EQ(GetCallType(failing, "GetTitle", 2), 1);
  // GetTessTriangleCount is not in the general list and the failed GetType opens no other one, so
  // 0 remains. Each of the two calls adds one report.
  EXPECT_EQ(GetCallType(failing, "GetTessTriangleCount", 2), 0);
  EXPECT_EQ(Reports(), 2);
  // The closing line is still written after the error, unlike for a value that is no object.
  EXPECT_TRUE(Log().back().starts_with("16|mdlswDocInfos.GetCallType|CallType=0\n"));
}

TEST_F(CallTypesTest, AValueInsteadOfAnObjectIsReportedWithoutLines) {
  EXPECT_EQ(GetCallType(Variant("text"), "GetTitle", 2), 0);
  EXPECT_EQ(GetObjectName(Variant(3)), "");
  EXPECT_EQ(Log(), (Lines{"0|mdlswDocInfos.GetCallType|", "0|mdlswDocInfos.GetObjectName|"}));
}

}  // namespace
}  // namespace cstest
