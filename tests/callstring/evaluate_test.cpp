// Call strings evaluated over the SolidWorks stand-in and the Document Manager wrappers: start
// names, paths, format tails, the levels' lines and members invoked once.
#include "callstring/CallStringEvaluator.h"
#include "definitions/DefinitionsSeams.h"
#include "callstring/callstring_session_fixture.h"
#include "library_load.h"
#include "platform/automation/Strings.h"

namespace cstest {
namespace {

// Evaluates dotted call strings and checks the value, the log lines and how often members are
// invoked. Each segment is one level: a start name selects an object, any other segment is a
// member of the current call object, and an object it returns becomes the call object of the next
// level. The final value then passes back out through the levels, and a tail after "|" formats it.
// The fixture's session supplies the objects behind "SldWorks" and "SwDMApplication", so a test
// that needs another application replaces session->cadApp before it evaluates.
class EvaluateTest : public CallStringSessionTest {};

TEST_F(EvaluateTest, PathsFromTheDocumentTheApplicationsAndTheTail) {
  const ObjectRef part = Open("Bracket.sldprt");
  const Variant dmApp = platform::automation::CallMethod(session->docMgr, "GetApplication");
  // The product is 0.942, of which the tail keeps four characters, that is two decimals. Building
  // the text with CStr gives it the same decimal sign as the evaluated value.
  const std::string mass = platform::automation::CStr(Variant(7850 * 0.00012));
  struct Case {
    const char* callString;
    Variant expected;
  };
  // Null and Empty mean different things: Null says that the path ended at an object, Empty that
  // it led to no value. A trailing dot therefore turns the Null of
  // "ModelDoc2.GetActiveConfiguration" into Empty.
  const Case cases[] = {
      {"ModelDoc2.GetActiveConfiguration.Name", Variant("Default")},
      {"GetActiveConfiguration.Name", Variant("Default")},  // no start name: a member at level 0
      {"PartDoc.GetActiveConfiguration.Name", Variant("Default")},
      {"ModelDoc2.GetCustomInfoValue(\"\", \"PARTNO\")", Variant("4711-001")},
      {"SldWorks.RevisionNumber", Variant(app->RevisionNumber())},
      {"SwDMApplication.GetLatestSupportedFileVersion",
       platform::automation::CallMethod(dmApp.AsObject(), "GetLatestSupportedFileVersion")},
      {"ModelDoc2.Extension.CreateMassProperty.Mass|Left($(Return), 4)",
       Variant(platform::automation::Left(mass, 4))},
      {"ModelDoc2.GetActiveConfiguration", Variant::Null()},  // an object at the end
      {"", Variant()},
      {"SldWorks", Variant()},                  // one segment: a member the part does not list
      {" SldWorks.RevisionNumber", Variant()},  // a blank makes it no start name
      {"sldworks.RevisionNumber", Variant()},   // start names count case
      {"ModelDoc2.GetActiveConfiguration.", Variant()},
      {"ModelDoc2.GetActiveConfiguration.IsDerived", Variant()},  // not listed: never called
  };
  for (const Case& c : cases) {
    const Variant value = Get(part, c.callString);
    // The type is compared first because it alone tells Empty from Null; the text is compared just
    // for rows that expect a real value.
    EXPECT_EQ(value.VarTypeNumber(), c.expected.VarTypeNumber()) << c.callString;
    if (!c.expected.IsEmpty() && !c.expected.IsNull()) {
      EXPECT_EQ(Text(value), Text(c.expected)) << c.callString;
    }
  }
  // Paths that lead nowhere are answered quietly with Empty; none of the rows may cause an error
  // report.
  EXPECT_EQ(Reports(), 0);
}

TEST_F(EvaluateTest, TheBrowserNameOfAComponentAndAHeadThatIsNotItsType) {
  const ObjectRef component = FirstComponent("Frame.sldasm");
  const std::string name = Text(platform::automation::GetProperty(component, "Name2"));
  // Stops here on an empty name, since the comparison below would then prove nothing.
  ASSERT_FALSE(name.empty());
  EXPECT_EQ(Text(Get(component, "Component2.Name2")), name);
  // The component is no ModelDoc2, so the head is not skipped as a start name but looked up as a
  // member, which fails before Name2 is reached.
  EXPECT_TRUE(Get(component, "ModelDoc2.Name2").IsEmpty());
  EXPECT_EQ(Reports(), 0);
}

TEST_F(EvaluateTest, WithoutACadApplicationTheStartNameIsAMemberOfTheCallObject) {
  session->cadApp = nullptr;
  EXPECT_TRUE(Get(Open("Bracket.sldprt"), "SldWorks.RevisionNumber").IsEmpty());
  // With neither an application nor a call object there is nothing to call the member on, and the
  // result is still Empty without a report.
  EXPECT_TRUE(Get(nullptr, "SldWorks.RevisionNumber").IsEmpty());
  EXPECT_EQ(Reports(), 0);
}

TEST_F(EvaluateTest, AGivenFormatTailReplacesTheOneInTheCallString) {
  const ObjectRef part = Open("Bracket.sldprt");
  // If both tails were applied the result would be "BR"; the full title in capitals shows that
  // Left was dropped.
  EXPECT_EQ(Text(nrvsw::SW_GetObjectValueByCallString(Variant(part), "GetTitle|Left($(Return), 2)",
                                                      Variant("UCase($(Return))"))),
            "BRACKET.SLDPRT");
  // The tail applies to Empty when no member is called.
  EXPECT_EQ(Text(Get(part, "|Format(\"x\")")), "x");
}

TEST_F(EvaluateTest, AFailedCallIsReportedOnceAndNotRepeated) {
  EXPECT_TRUE(Get(Open("Bracket.sldprt"), "Extension.Document.SceneName").IsEmpty());
  // The path runs through several nested levels, yet there is one report: the levels around the
  // failure pass on the Empty value without reporting it again.
  EXPECT_EQ(Reports(), 1);
}

TEST_F(EvaluateTest, ThreeSegmentsNestTheirLinesAndLevelZeroShowsTheWholeWalk) {
  const ObjectRef part = Open("Bracket.sldprt");
  // Drops what opening the document may have logged, so that the lines below come from this
  // evaluation.
  ClearLog();
  EXPECT_EQ(Text(Get(part, "ModelDoc2.GetActiveConfiguration.Name")), "Default");
  const Lines lines = LinesOf("SW_GetObjectValueByCallString");
  // Three levels write an opening and a closing line each. The assertion must stop the test on
  // another count, because the lines are indexed below.
  ASSERT_EQ(lines.size(), 6u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(lines[i].starts_with("8|Level=" + std::to_string(i) + "\n")) << lines[i];
    EXPECT_TRUE(lines[5 - i].starts_with("16|Level=" + std::to_string(i) + "\n")) << lines[5 - i];
  }
  const std::string no = Text(Variant(false));
  EXPECT_EQ(lines[0],
            "8|Level=0\nCallString=\"ModelDoc2.GetActiveConfiguration.Name\"\nFormatFunc=\"\"\n"
            "CallObjIsNothing=" +
                no + "\nImportObjectType=0\nImportOption=0\nImportTargetName=\"\"");
  // Level 0 only strips the start name: no member is called, so CallProc is empty and CallType 0,
  // and the new call object is still the PartDoc.
  EXPECT_EQ(lines[5],
            "16|Level=0\nValue=\"Default\"\nCallProc=\"\"\nCallType=0\nCallReturnVarType=0\n"
            "FormatFunc=\"\"\nGetObjString=\"ModelDoc2\"\nCallObjName=\"PartDoc\"\n"
            "CallObjIsNothing=" +
                no +
                "\nNewCallString=\"GetActiveConfiguration.Name\"\n"
                "NewCallObjName=\"PartDoc\"\nNewCallObjIsNothing=" +
                no + "\nImportObjectType=0\nImportOption=0\nImportTargetName=\"\"");
  // Level 1 calls a method (CallType 1) that returns an object (VarType 9), which becomes the call
  // object for the remaining "Name".
  EXPECT_EQ(lines[4],
            "16|Level=1\nValue=\"Default\"\nCallProc=\"GetActiveConfiguration\"\nCallType=1\n"
            "CallReturnVarType=9\nFormatFunc=\"\"\nGetObjString=\"GetActiveConfiguration\"\n"
            "CallObjName=\"\"\nCallObjIsNothing=" +
                no +
                "\nNewCallString=\"Name\"\n"
                "NewCallObjName=\"Configuration\"\nNewCallObjIsNothing=" +
                no + "\nImportObjectType=0\nImportOption=0\nImportTargetName=\"\"");
}

TEST_F(EvaluateTest, ACallObjectThatIsNoObjectWritesNoLinesOfItsLevel) {
  ClearLog();
  // The text is neither an object nor Nothing, so the evaluation gives up before its opening line
  // and returns Empty.
  EXPECT_TRUE(nrvsw::SW_GetObjectValueByCallString(Variant("text"), "GetTitle").IsEmpty());
  EXPECT_TRUE(LinesOf("SW_GetObjectValueByCallString").empty());
}

TEST_F(EvaluateTest, EveryMemberOnThePathIsInvokedOnce) {
  auto sheet = std::make_shared<RecordingObject>("Sheet");
  sheet->answers["GetTemplateName"] = Variant("A4.drwdot");
  auto cad = std::make_shared<RecordingObject>("SldWorks");
  cad->answers["ActiveDoc"] = Variant(ObjectRef(sheet));
  // The session hands out cadApp at each request, so replacing it here is enough for "SldWorks" to
  // reach the recorder.
  session->cadApp = cad;
  EXPECT_EQ(Text(Get(nullptr, "SldWorks.ActiveDoc.GetTemplateName")), "A4.drwdot");
  // Counts by name because the walk may invoke other members on the recorders, which would spoil a
  // comparison of the total.
  const auto named = [](const RecordingObject& object, const std::string& name) {
    return std::count_if(object.calls.begin(), object.calls.end(),
                         [&](const RecordingObject::Call& call) { return call.name == name; });
  };
  // A walk that called a member once to examine the result and again to use it would give 2 here.
  EXPECT_EQ(named(*cad, "ActiveDoc"), 1);
  EXPECT_EQ(named(*sheet, "GetTemplateName"), 1);
}

TEST_F(EvaluateTest, TheLoadedLibraryEvaluatesTheDefinitionsCallStrings) {
  // Must come before the evaluation below, which goes through the definitions' entry point instead
  // of calling SW_GetObjectValueByCallString directly.
  nrvsw::InstallSharedClasses();
  Variant component(FirstComponent("Frame.sldasm"));
  const Variant name = nrvsw::EvaluateObjectValueByCallString(component, "Component2.Name2",
                                                              Variant::Missing(), 0, 0, 0, "");
  EXPECT_EQ(Text(name), Text(platform::automation::GetProperty(component.AsObject(), "Name2")));
}

}  // namespace
}  // namespace cstest
