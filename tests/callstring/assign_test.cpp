// Values written through call strings: property let, method call, the argument lists of the last
// segment, the update-log lines, and members invoked once where probe and call are the same.
#include "callstring/callstring_session_fixture.h"
#include "platform/win/NumberedFiles.h"

namespace cstest {
namespace {

namespace win = platform::win;

class AssignTest : public CallStringSessionTest {
 protected:
  AssignTest() {
    logFile = win::FreeFile();
    win::Open(kLogPath, win::OpenMode::Output, logFile);
  }
  ~AssignTest() override { win::Close(logFile); }

  Variant Set(const ObjectRef& callObj, const std::string& callString, const std::string& value,
              std::int16_t fileNr) {
    return nrvsw::SW_SetObjectValueByCallString(Variant(callObj), callString, value,
                                                Variant::Missing(), 0, 0, 0, "", kDoc, fileNr);
  }
  std::string UpdateLog() {
    win::Close(logFile);
    return FileText(kLogPath);
  }

  static constexpr const char* kLogPath = "C:\\Work\\Update.log";
  static constexpr const char* kDoc = "C:\\Work\\Bracket.sldprt";
  std::int16_t logFile = 0;
};

TEST_F(AssignTest, AChangedPropertyIsLoggedAndAnUnchangedOneIsNot) {
  const ObjectRef part = Open("Bracket.sldprt");
  const std::string callString = "ModelDoc2.CustomInfo2(\"\", \"PARTNO\")";
  EXPECT_TRUE(Set(part, callString, "4711-002", logFile).IsEmpty());
  EXPECT_TRUE(Set(part, callString, "4711-002", logFile).IsEmpty());
  EXPECT_EQ(Text(Get(part, "GetCustomInfoValue(\"\", \"PARTNO\")")), "4711-002");
  const std::string yes = Text(Variant(true));
  EXPECT_EQ(UpdateLog(),
            "UpDated=" + yes +
                "\tDocFullName=\"C:\\Work\\Bracket.sldprt\"\tObject=\"PartDoc\"\t"
                "Property=\"CustomInfo2\"\tArgs=\"\"\", \"PARTNO\"\"\tNewValue=\"\"4711-002\"\"\t"
                "SetValue=\"4711-002\"\tOldValue=\"\"4711-001\"\"\r\n");
  EXPECT_EQ(Reports(), 0);
}

TEST_F(AssignTest, AMethodIsLoggedOnEveryCall) {
  const ObjectRef part = Open("Bracket.sldprt");
  Set(part, "PartDoc.SetMaterialPropertyName2(\"Default\", \"SolidWorks Materials\", \"S355JR\")",
      "", logFile);
  EXPECT_EQ(Text(Get(part, "MaterialUserName")), "S355JR");
  EXPECT_EQ(UpdateLog(),
            "DocFullName=\"C:\\Work\\Bracket.sldprt\"\tObject=\"PartDoc\"\tMethod="
            "\"SetMaterialPropertyName2\"\t"
            "Args=\"\"Default\", \"SolidWorks Materials\", \"S355JR\"\"\r\n");
}

TEST_F(AssignTest, ThroughThePathToAConfigurationTheValueArrivesIntact) {
  const ObjectRef part = Open("Bracket.sldprt");
  const std::string value = "Rev. 2 \"final\", (A|B)";
  EXPECT_TRUE(Set(part, "ModelDoc2.GetActiveConfiguration.Comment", value, 0).IsEmpty());
  EXPECT_EQ(Text(Get(part, "GetActiveConfiguration.Comment")), value);
  EXPECT_EQ(UpdateLog(), "");  // LogFileNr 0 prints nothing
}

TEST_F(AssignTest, ADocumentManagerDocumentsTitle) {
  const ObjectRef doc = DmDocument("Bracket.sldprt");
  ASSERT_EQ(nrvsw::GetObjectName(Variant(doc)), "SwDMDocument");
  EXPECT_EQ(Text(Get(doc, "SwDMDocument.Title")), "Bracket");
  Set(doc, "SwDMDocument.Title", "Steel", 0);
  EXPECT_EQ(Text(Get(doc, "Title")), "Steel");
  EXPECT_EQ(Reports(), 0);
}

TEST_F(AssignTest, ResultsOfTheFailureTable) {
  const ObjectRef part = Open("Bracket.sldprt");
  // The last member holds an object: nothing written.
  EXPECT_TRUE(Set(part, "ModelDoc2.Extension", "x", logFile).IsNull());
  // A member the type does not list: nothing called, the tail applied to Empty.
  EXPECT_EQ(Text(nrvsw::SW_SetObjectValueByCallString(Variant(part), "Frobnicate", "x",
                                                      Variant("Format(\"none\")"), 0, 0, 0, "",
                                                      kDoc, logFile)),
            "none");
  EXPECT_TRUE(Set(part, "", "x", logFile).IsEmpty());
  // A path member giving no object leaves Nothing below; its member counts as a method.
  EXPECT_TRUE(Set(part, "GetTitle.Name", "x", logFile).IsEmpty());
  EXPECT_EQ(
      UpdateLog(),
      "DocFullName=\"C:\\Work\\Bracket.sldprt\"\tObject=\"\"\tMethod=\"Name\"\tArgs=\"\"\r\n");
  // A file number that is not open: the write has taken place all the same.
  const int reports = Reports();
  Set(part, "ModelDoc2.CustomInfo2(\"\", \"PARTNO\")", "4711-003", 200);
  EXPECT_EQ(Text(Get(part, "GetCustomInfoValue(\"\", \"PARTNO\")")), "4711-003");
  EXPECT_EQ(Reports(), reports + 1);
}

// The calls that the last segment makes on its object, as "kind:name(arguments)".
class WriteListTest : public AssignTest {
 protected:
  Lines Calls(const std::string& callString, std::int16_t fileNr) {
    auto doc = std::make_shared<RecordingObject>("ModelDoc2");
    doc->answers = {{"GetType", Variant(0)},
                    {"CustomInfo2", Variant("old")},
                    {"GetCustomInfoValue", Variant("value")}};
    Set(doc, callString, "Steel", fileNr);
    Lines calls;
    for (const auto& call : doc->calls) {
      if (call.name == "GetType") continue;
      std::string text = std::to_string(static_cast<int>(call.kind)) + ":" + call.name + "(";
      for (std::size_t i = 0; i < call.args.size(); ++i)
        text += (i ? "," : "") + Text(call.args[i]);
      calls.push_back(text + ")");
    }
    return calls;
  }
};

TEST_F(WriteListTest, ArgumentListsOfTheLastSegment) {
  struct Case {
    const char* callString;
    Lines calls;
  };
  const Case cases[] = {
      {"CustomInfo2", {"2:CustomInfo2()", "4:CustomInfo2(Steel)"}},
      {"CustomInfo2(\"v\")", {"2:CustomInfo2()", "4:CustomInfo2(v)"}},
      {"CustomInfo2(\"\", \"PARTNO\")", {"2:CustomInfo2(,PARTNO)", "4:CustomInfo2(,PARTNO,Steel)"}},
      // A point inside the first segment's arguments does not cut the path.
      {"CustomInfo2(\"\", \"A.B\")", {"2:CustomInfo2(,A.B)", "4:CustomInfo2(,A.B,Steel)"}},
      {"CustomInfo2(Steel)",
       {"2:CustomInfo2()"}},  // unreadable: a let without a value calls nothing
      // A method probed with its arguments is called once; without arguments it is called again
      // with the value.
      {"GetCustomInfoValue(\"\", \"PARTNO\")", {"1:GetCustomInfoValue(,PARTNO)"}},
      {"GetCustomInfoValue", {"1:GetCustomInfoValue()", "1:GetCustomInfoValue(Steel)"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Calls(c.callString, 0), c.calls) << c.callString;
}

TEST_F(WriteListTest, WithTheUpdateLogThePropertyIsReadOnceBeforeAndOnceAfter) {
  EXPECT_EQ(
      Calls("CustomInfo2(\"\", \"PARTNO\")", logFile),
      (Lines{"2:CustomInfo2(,PARTNO)", "4:CustomInfo2(,PARTNO,Steel)", "2:CustomInfo2(,PARTNO)"}));
}

}  // namespace
}  // namespace cstest
