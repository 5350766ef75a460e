// Call strings over Document Manager objects: root names, member names in any case, object
// results, Nothing on the way, failing members, type names of objects without type information,
// the two lookups of the call type, the levels' lines, and every member called once.
#include "docmgr/DmWrapperIids.h"
#include "docmgrfuncs/docinfos_fixture.h"
#include "platform/automation/Members.h"
#include "platform/sldworks/SwObject.h"

namespace dmtest {
namespace {

namespace docinfos = nrvsw::mdlswDocMgrDocInfos;

TEST_F(DocInfosTest, CallStringsOnAPartFile) {
  const Variant doc(nrvsw::DmDocumentObject(Document("Bracket.sldprt")));
  ObjectRef dmApp = platform::automation::CallMethod(session_->docMgr, "GetApplication").AsObject();
  const std::string version =
      Show(platform::automation::CallMethod(dmApp, "GetLatestSupportedFileVersion"));
  struct Case {
    const char* callString;
    std::string shown;
  };
  const Case cases[] = {
      {"Title", "8:Bracket"},
      {"title", "8:Bracket"},
      {"TITLE", "8:Bracket"},
      {"SwDMDocument.Title", "8:Bracket"},
      {"SwDMDocument3.Title", "8:Bracket"},  // a later generation's name for the document
      {".Title", "8:Bracket"},
      {"swdmdocument.Title", "[Empty]"},  // root names count case; as a member it is not listed
      {"ConfigurationManager.GetActiveConfigurationName", "8:Default"},
      {"ConfigurationManager.GetConfigurationNames", "[Array]"},
      {"ConfigurationManager.GetConfigurationNames|GetArrayItem($(Return),1)", "8:Long"},
      {"ConfigurationManager", "[Null]"},  // an object at the end; the tail is not applied
      {"ConfigurationManager|Len", "[Null]"},
      {"GetCustomProperty(Description)", "[Empty]"},  // the whole segment is the name
      {"SwDMApplication.GetLatestSupportedFileVersion", version},
      {"SwDMApplication", "[Empty]"},  // a root name counts only before a "."
      {"SldWorks.Title", "[Empty]"},   // no CAD session: a member the document does not list
      {"Title|UCase", "8:BRACKET"},
      {"Title|", "8:Bracket"},
      {"FullName|GetShortName", "8:Bracket"},
      {"Title|IIf($(Return), 1, 2)", "8:Bracket"},  // no IIf among these format functions
      {"a|b.c", "[Empty]"},
      {"", "[Empty]"},
      {"Title.", "[Empty]"},
      {"Title.|Len", "[Empty]"},  // the empty rest gives Empty without the tail
      {"ConfigurationManager.Title|Len",
       "3:0"},  // a member the manager does not list; tail on Empty
  };
  for (const Case& c : cases) EXPECT_EQ(Show(Get(doc, c.callString)), c.shown) << c.callString;
  EXPECT_EQ(Reports(), Lines{});
}

TEST_F(DocInfosTest, FailingMembersAndNothingOnTheWayGiveEmptyAndTheTailGoesOn) {
  const Variant doc(nrvsw::DmDocumentObject(Document("Bracket.sldprt")));
  // Listed members that need arguments fail: reported once, the call not repeated.
  EXPECT_EQ(Show(Get(doc, "GetCustomProperty|Len")), "3:0");
  EXPECT_EQ(Show(Get(doc, "ConfigurationManager.GetConfigurationByName.Name")), "[Empty]");
  EXPECT_EQ(Reports(), (Lines{"mdlswDocMgrDocInfos.GetReturnVarType",
                              "mdlswDocMgrDocInfos.GetReturnVarType"}));
  ClearLog();
  // A call object holding Nothing: no root, Empty for the tail.
  EXPECT_EQ(Show(Get(Variant::Nothing(), "Title|Len")), "3:0");
  EXPECT_EQ(Show(Get(Variant::Nothing(), "SwDMDocument.Title")), "[Empty]");
  EXPECT_EQ(Reports(), Lines{});
}

TEST_F(DocInfosTest, SldWorksNamesTheCadApplicationWhoseTypeTheTableDoesNotList) {
  auto cad = std::make_shared<RecordingObject>("SldWorks");
  cad->answers["RevisionNumber"] = Variant("31.0.0");
  session_->cadApp = cad;
  EXPECT_EQ(Show(FileValue("Bracket.sldprt", "SldWorks.RevisionNumber")), "[Empty]");
  EXPECT_TRUE(cad->calls.empty());
}

TEST_F(DocInfosTest, ObjectsWithoutTypeInformationAreNamedByTheirInterfaces) {
  auto document =
      std::make_shared<RecordingObject>("Object", std::vector<Guid>{nrvsw::wrapper_iid::kDocument});
  document->answers["Title"] = Variant("T");
  EXPECT_EQ(docinfos::GetObjectName(Variant(document)), "SwDMDocument");
  EXPECT_EQ(Show(Get(Variant(document), "SwDMDocument.Title")), "8:T");

  // The CAD application's interface is not among those asked here.
  auto cad = std::make_shared<RecordingObject>(
      "Unknown", std::vector<Guid>{platform::sldworks::iid::kSldWorks});
  EXPECT_EQ(docinfos::GetObjectName(Variant(cad)), "");
  auto mgr = std::make_shared<RecordingObject>(
      "Object",
      std::vector<Guid>{platform::sldworks::iid::kSldWorks, nrvsw::wrapper_iid::kConfigurationMgr});
  EXPECT_EQ(docinfos::GetObjectName(Variant(mgr)), "SwDMConfigurationMgr");
  EXPECT_EQ(docinfos::GetObjectName(Variant::Nothing()), "");
  EXPECT_EQ(LinesOf("GetObjectName").back(),
            "16|ObjectIsNothing=True\nObjectTypeName=\"\"\nObjectName=\"\"");
}

TEST_F(DocInfosTest, CallTypesFromTheTypeNameAndOneFallback) {
  auto modelDoc = std::make_shared<RecordingObject>("ModelDoc2");
  modelDoc->answers["GetType"] = Variant(2);
  struct Case {
    std::string typeName;
    const char* member;
    std::int32_t callType;
    const char* fallback;
    bool secondPass;
  };
  const Case cases[] = {
      {"SwDMDocument", "title", 2, "", false},  // found: no fallback
      {"SwDMDocument", "CloseDoc", 1, "", false},
      {"SwDMDocument", "GetAllCustomPropertyNamesAndValues", 0, "SwDMDocument2", true},
      {"SwDMDocument2", "GetAllCustomPropertyNamesAndValues", 2, "SwDMDocument3", true},
      {"SwDMDocument3", "Title", 0, "SwDMDocument4", true},  // one step of the chain only
      {"SwDMDocument4", "GetAllCustomPropertyNamesAndValues", 0, "SwDMDocument5", true},
      {"PartDoc", "GetTitle", 1, "ModelDoc2", true},
      {"DrawingDoc", "GetSheetCount", 1, "ModelDoc2", false},
      {"SwDMConfiguration", "Name", 2, "", false},
      {"SwDMConfiguration", "GetConfigurationNames", 0, "", false},
      {"Recorder", "Title", 0, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typeName + "." + c.member);
    ClearLog();
    auto object = std::make_shared<RecordingObject>(c.typeName);
    EXPECT_EQ(docinfos::GetCallType(Variant(object), c.member), c.callType);
    const Lines lines = LinesOf("GetCallType");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[1].find("CallObjName2=\"" + std::string(c.fallback) + "\""), std::string::npos)
        << lines[1];
    EXPECT_NE(lines[1].find(std::string("RepeatedLoop=") + (c.secondPass ? "True" : "False")),
              std::string::npos);
  }

  // A general document asks its document type, also when its own entry lists the member.
  ClearLog();
  EXPECT_EQ(docinfos::GetCallType(Variant(modelDoc), "EnablePresentation"), 2);
  EXPECT_EQ(
      LinesOf("GetCallType"),
      (Lines{
          "8|CallProc=\"EnablePresentation\"\nCallObjIsNothing=False",
          "16|CallType=2\nCallProc=\"EnablePresentation\"\nCallObjIsNothing=False\n"
          "CallObjTypeName=\"ModelDoc2\"\nCallObjName=\"ModelDoc2\"\nCallObjName2=\"AssemblyDoc\"\n"
          "CheckObjName=\"AssemblyDoc\"\nRepeatedLoop=True"}));
  EXPECT_EQ(docinfos::GetCallType(Variant(modelDoc), "GetTitle"), 1);
  EXPECT_EQ(modelDoc->calls.size(), 2u);
  // A failing GetType ends the search with what it found.
  auto broken = std::make_shared<RecordingObject>("ModelDoc2");
  ClearLog();
  EXPECT_EQ(docinfos::GetCallType(Variant(broken), "GetPathName"), 1);
  EXPECT_EQ(Reports(), Lines{"mdlswDocMgrDocInfos.GetCallType"});
  EXPECT_EQ(docinfos::GetCallType(Variant::Nothing(), "Anything"), 1);
}

TEST_F(DocInfosTest, EachMemberIsCalledOnceAndAFailedCallIsNotRepeated) {
  auto configs = std::make_shared<RecordingObject>("SwDMConfigurationMgr");
  configs->answers["GetActiveConfigurationName"] = Variant("Default");
  auto doc = std::make_shared<RecordingObject>("SwDMDocument");
  doc->answers["ConfigurationManager"] = Variant(ObjectRef(configs));
  doc->answers["CloseDoc"] = Variant();

  EXPECT_EQ(Show(Get(Variant(doc), "CloseDoc")), "[Empty]");
  EXPECT_EQ(Show(Get(Variant(doc), "ConfigurationManager.GetActiveConfigurationName")),
            "8:Default");
  EXPECT_EQ(Show(Get(Variant(doc), "GetVersion")), "[Empty]");  // listed, but the object fails it
  // The type of an object result asks for its default value, which is no member call.
  Lines called;
  for (const auto* object : {doc.get(), configs.get()})
    for (const auto& call : object->calls)
      if (!call.name.empty()) called.push_back(call.name);
  EXPECT_EQ(called, (Lines{"CloseDoc", "ConfigurationManager", "GetVersion",
                           "GetActiveConfigurationName"}));
  for (const auto& call : doc->calls) EXPECT_TRUE(call.args.empty()) << call.name;
  EXPECT_EQ(doc->calls[0].kind, InvokeKind::Method);
  EXPECT_EQ(doc->calls[1].kind, InvokeKind::PropertyGet);
  EXPECT_EQ(Reports(), Lines{"mdlswDocMgrDocInfos.GetReturnVarType"});
}

TEST_F(DocInfosTest, TheLevelsWriteTheirLinesWithTheTextsOfTheirValues) {
  const Variant doc(nrvsw::DmDocumentObject(Document("Bracket.sldprt")));
  nrvsw::SW_DocMgr_GetObjectValueByCallString(
      doc, "ConfigurationManager.GetActiveConfigurationName|UCase", Variant::Missing(), 0, 1, 1,
      "CONFIG");
  EXPECT_EQ(
      LinesOf("SW_DocMgr_GetObjectValueByCallString"),
      (Lines{
          "8|Level=0\nCallString=\"ConfigurationManager.GetActiveConfigurationName|UCase\"\n"
          "FormatFunc=\"\"\nCallObjIsNothing=False\nImportObjectType=1\nImportOption=1\n"
          "ImportTargetName=\"CONFIG\"",
          "8|Level=1\nCallString=\"GetActiveConfigurationName\"\nFormatFunc=\"UCase\"\n"
          "CallObjIsNothing=False\nImportObjectType=1\nImportOption=1\nImportTargetName=\"CONFIG\"",
          "16|Level=1\nValue=\"DEFAULT\"\nCallProc=\"GetActiveConfigurationName\"\nCallType=1\n"
          "CallReturnVarType=8\nFormatFunc=\"UCase\"\nGetObjString=\"\"\nCallObjName=\"\"\n"
          "CallObjIsNothing=False\nNewCallString=\"GetActiveConfigurationName\"\nNewCallObjName="
          "\"\"\n"
          "NewCallObjIsNothing=True\nImportObjectType=1\nImportOption=1\nImportTargetName="
          "\"CONFIG\"",
          "16|Level=0\nValue=\"DEFAULT\"\nCallProc=\"ConfigurationManager\"\nCallType=2\n"
          "CallReturnVarType=9\nFormatFunc=\"UCase\"\nGetObjString=\"ConfigurationManager\"\n"
          "CallObjName=\"SwDMDocument\"\nCallObjIsNothing=False\n"
          "NewCallString=\"GetActiveConfigurationName\"\nNewCallObjName=\"SwDMConfigurationMgr\"\n"
          "NewCallObjIsNothing=False\nImportObjectType=1\nImportOption=1\nImportTargetName="
          "\"CONFIG\""}));

  // The value texts of the exit line.
  auto values = std::make_shared<RecordingObject>("SwDMDocument");
  values->answers["GetVersion"] = Variant(4100);
  values->answers["IsDetachedDrawing"] = Variant(false);
  values->answers["CreationDate"] = Variant::Date(46027.0);
  values->answers["GetCustomPropertyNames"] =
      Variant(platform::automation::SafeArray::Of({Variant("A")}));
  values->answers["ConfigurationManager"] = Variant::Nothing();
  struct Case {
    const char* member;
    const char* text;
  };
  for (const Case& c :
       {Case{"GetVersion", "4100"}, Case{"IsDetachedDrawing", "False"},
        Case{"CreationDate", "\"05.01.2026\""}, Case{"GetCustomPropertyNames", "[Array]"},
        Case{"ConfigurationManager", "[Null]"}, Case{"Title", "[Empty]"}}) {
    ClearLog();
    Get(Variant(values), c.member);
    const Lines lines = LinesOf("SW_DocMgr_GetObjectValueByCallString");
    ASSERT_EQ(lines.size(), 2u) << c.member;
    EXPECT_TRUE(lines[1].starts_with(std::string("16|Level=0\nValue=") + c.text + "\n"))
        << lines[1];
  }
}

}  // namespace
}  // namespace dmtest
