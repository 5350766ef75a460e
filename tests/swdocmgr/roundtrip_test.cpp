// One file format for both hosts: what the CAD stand-in saves the Document Manager reads, and what
// the Document Manager saves (properties, summary, a replaced reference) the CAD stand-in opens.
// The Document Manager is walked by name, as the call strings of the system walk it.
#include "platform/automation/Convert.h"
#include "platform/sldworks/ModelDoc2.h"
#include "platform/win/Disk.h"
#include "swdocmgr/docmgr_fixture.h"

namespace dmtest {
namespace {

using platform::automation::CStr;

TEST_F(DocMgrTest, ReadsWhatTheCadSystemSaved) {
  int errors = -1, warnings = -1;
  auto part = cad->OpenDoc6("C:\\Work\\Bracket.sldprt", 1, 0, "", errors, warnings);
  ASSERT_TRUE(part);
  // Three kinds of change are made, so that each can be looked up on the other side: a property of
  // the document, a property of one configuration, and the summary title.
  part->SetCustomInfo2("", "PARTNO", "4711-001-NEU");
  ASSERT_TRUE(part->AddCustomInfo3("Long", "COATING", 30, "zinc"));
  part->SetSummaryInfo(0, "Winkel");
  // The changes reach the disk here. The Document Manager reads the file and not the loaded model,
  // so saving must come before the opening below.
  ASSERT_TRUE(part->Save3(0, errors, warnings));
  cad->CloseDoc("C:\\Work\\Bracket.sldprt");

  ObjectRef app = Application();
  // The path is spelled in another case than on disk; FullName answers with the spelling of the
  // disk.
  ObjectRef doc = Open(app, "c:\\work\\BRACKET.sldprt", 1, true);
  ASSERT_TRUE(doc);
  EXPECT_EQ(doc->TypeName(), "SwDMDocument");
  EXPECT_EQ(CStr(GetProperty(doc, "FullName")), "C:\\Work\\Bracket.sldprt");
  EXPECT_EQ(CStr(GetProperty(doc, "Title")), "Winkel");
  EXPECT_EQ(CStr(GetProperty(doc, "Author")), "Weber");
  // The user name comes from the machine settings that the fixture gives its workspace. The author
  // is untouched by the save.
  EXPECT_EQ(CStr(GetProperty(doc, "LastSavedBy")), "mueller");  // the CAD system stamped its save
  // Long date texts of the user's locale: weekday, comma, date and time.
  EXPECT_EQ(CStr(GetProperty(doc, "CreationDate")), "Montag, 3. November 2025 08:15:00");
  // The save time is the pinned clock's, which makes an exact comparison possible; the creation
  // date is still the one from the fixture.
  EXPECT_EQ(CStr(GetProperty(doc, "LastSavedDate")), "Montag, 5. Januar 2026 09:00:00");

  // The names come in stored order, not sorted, and giving PARTNO a new value has kept its place.
  // COATING is missing because it belongs to the configuration Long.
  EXPECT_EQ(Strings(CallMethod(doc, "GetCustomPropertyNames")),
            (std::vector<std::string>{"PARTNO", "Material", "Weight"}));
  // The value is the return value, and the type number lands in the second argument. It starts at
  // 0, so the 30 checked below was written by the call. The lookup ignores case.
  Args get{"partno", Variant(0)};
  EXPECT_EQ(CStr(CallByName(doc, "GetCustomProperty", InvokeKind::Method, get)), "4711-001-NEU");
  EXPECT_EQ(get[1].AsLong(), 30);
  Args material{"Material", Variant(0)};
  EXPECT_EQ(CStr(CallByName(doc, "GetCustomProperty", InvokeKind::Method, material)),
            "S235JR");  // as evaluated
  Args weight{"Weight", Variant(0)};
  CallByName(doc, "GetCustomProperty", InvokeKind::Method, weight);
  EXPECT_EQ(weight[1].AsLong(), 3);
  EXPECT_EQ(CallMethod(doc, "GetCustomPropertyCount").AsLong(), 3);

  ObjectRef mgr = GetProperty(doc, "ConfigurationManager").AsObject();
  EXPECT_EQ(Strings(CallMethod(mgr, "GetConfigurationNames")),
            (std::vector<std::string>{"Default", "Long"}));
  EXPECT_EQ(CStr(CallMethod(mgr, "GetActiveConfigurationName")), "Default");
  // Configuration names match in any case too, and the object answers with the stored spelling. An
  // unknown name gives Nothing, so the result has to be tested before use.
  ObjectRef longConfig = CallMethod(mgr, "GetConfigurationByName", "long").AsObject();
  ASSERT_TRUE(longConfig);
  EXPECT_EQ(CStr(GetProperty(longConfig, "Name")), "Long");
  Args coating{"COATING", Variant(0)};
  EXPECT_EQ(CStr(CallByName(longConfig, "GetCustomProperty", InvokeKind::Method, coating)), "zinc");
  EXPECT_TRUE(CallMethod(mgr, "GetConfigurationByName", "Nope").IsNothing());
}

TEST_F(DocMgrTest, CadSystemOpensWhatTheDocumentManagerSaved) {
  // The new target must exist before the CAD system opens the frame, or the replaced reference
  // would lead nowhere.
  ws.WriteFile("C:\\Work\\Parts\\BracketNew.sldprt", ReadFixture("Bracket.sldprt"));
  ObjectRef app = Application();
  ObjectRef doc = Open(app, "C:\\Work\\Frame.sldasm", 2);
  ASSERT_TRUE(doc);
  Args none{Variant::Nothing()};
  EXPECT_EQ(Strings(CallByName(doc, "GetAllExternalReferences", InvokeKind::Method, none)),
            (std::vector<std::string>{"\\Work\\Bracket.sldprt", "\\Work\\SubFrame.sldasm"}));

  CallMethod(doc, "SetCustomProperty", "PARTNO", "4711-100-DM");
  EXPECT_TRUE(CallMethod(doc, "AddCustomProperty", "DRAWN", 30, "Keller").AsBool());
  // The name is taken already, in another case, so nothing is added. The first value, Keller, is
  // the one the CAD system reads at the end.
  EXPECT_FALSE(CallMethod(doc, "AddCustomProperty", "drawn", 30, "twice").AsBool());
  SetProperty(doc, "Title", "Rahmen DM");
  ObjectRef mgr = GetProperty(doc, "ConfigurationManager").AsObject();
  ObjectRef light = CallMethod(mgr, "GetConfigurationByName", "Light").AsObject();
  // This goes to the configuration Light alone; Default keeps its own PART_NO, which is checked
  // after the reopening.
  EXPECT_TRUE(CallMethod(light, "AddCustomProperty", "PART_NO", 30, "4711-100-L").AsBool());
  SetProperty(CallMethod(mgr, "GetConfigurationByName", "Default").AsObject(), "Description",
              "Grundausführung");

  // The replacement shows in the next read of the references.
  CallMethod(doc, "ReplaceReference", "\\Work\\Bracket.sldprt",
             "C:\\Work\\Parts\\BracketNew.sldprt");
  EXPECT_EQ(
      Strings(CallByName(doc, "GetAllExternalReferences", InvokeKind::Method, none)),
      (std::vector<std::string>{"\\Work\\Parts\\BracketNew.sldprt", "\\Work\\SubFrame.sldasm"}));

  {  // opened writable, the file is locked against the CAD system
    // The question is asked as the CAD party, because a lock counts as another's only from
    // outside. The braces end that role before Save, which has to run as the holder of the lock.
    platform::win::PartyScope party(kCadParty);
    EXPECT_TRUE(platform::win::TheDisk().IsLockedByOther("C:\\Work\\Frame.sldasm"));
  }
  EXPECT_EQ(CallMethod(doc, "Save").AsLong(), dm::save_error::kNone);
  // The lock has to be gone before the CAD system opens the file; otherwise the frame would come
  // up read-only and the check on that below would fail.
  CallMethod(doc, "CloseDoc");
  {
    platform::win::PartyScope party(kCadParty);
    EXPECT_FALSE(platform::win::TheDisk().IsLockedByOther("C:\\Work\\Frame.sldasm"));
  }

  int errors = -1, warnings = -1;
  auto frame = cad->OpenDoc6("C:\\Work\\Frame.sldasm", 2, 0, "", errors, warnings);
  ASSERT_TRUE(frame);
  EXPECT_EQ(errors, 0);
  EXPECT_EQ(warnings, 0);
  EXPECT_FALSE(frame->IsOpenedReadOnly());
  EXPECT_EQ(frame->CustomInfo2("", "PARTNO"), "4711-100-DM");
  EXPECT_EQ(frame->GetCustomInfoValue("", "DRAWN"), "Keller");
  EXPECT_EQ(frame->GetCustomInfoValue("Light", "PART_NO"), "4711-100-L");
  // Default shows its old value beside the new one in Light, so properties of one configuration do
  // not spill into another.
  EXPECT_EQ(frame->CustomInfo2("Default", "PART_NO"), "4711-100-A");
  EXPECT_EQ(frame->SummaryInfo(0), "Rahmen DM");
  EXPECT_EQ(frame->Model().configurations[0].description, "Grundausführung");
  // One ReplaceReference call must reach every configuration. The first two components both used
  // the old bracket and now name the new file with its drive; the third keeps the subassembly.
  for (const auto& config : frame->Model().configurations) {
    EXPECT_EQ(config.components[0].file, "C:\\Work\\Parts\\BracketNew.sldprt");
    EXPECT_EQ(config.components[1].file, "C:\\Work\\Parts\\BracketNew.sldprt");
    EXPECT_EQ(config.components[2].file, "C:\\Work\\SubFrame.sldasm");
  }
  EXPECT_TRUE(
      cad->FindLoaded("C:\\Work\\Parts\\BracketNew.sldprt"));  // the new component came along
}

TEST_F(DocMgrTest, SavingKeepsWhatTheDocumentManagerDoesNotKnow) {
  ObjectRef doc = Open(Application(), "C:\\Work\\Bracket.sldprt", 1);
  // The deletion gives Save a real change to write, so the file is rewritten and not merely left
  // alone.
  CallMethod(doc, "DeleteCustomProperty", "Weight");
  ASSERT_EQ(CallMethod(doc, "Save").AsLong(), 0);
  // The raw text is searched because the remark to be kept is not among the things the Document
  // Manager offers. The quotes around Weight tie the search to the name as the file writes it.
  std::string text = ws.ReadFile("C:\\Work\\Bracket.sldprt");
  EXPECT_NE(text.find("kept on rewrite"), std::string::npos);
  EXPECT_EQ(text.find("\"Weight\""), std::string::npos);
  // A summary the Document Manager did not touch stays as the CAD system wrote it.
  EXPECT_EQ(CStr(GetProperty(doc, "LastSavedDate")), "Montag, 1. Dezember 2025 16:40:12");
}

TEST_F(DocMgrTest, AssemblyIsWalkedByNameAsCallStringsWalkIt) {
  ObjectRef doc = Open(Application(), "C:\\Work\\Frame.sldasm", 2, true);
  ObjectRef mgr = GetProperty(doc, "ConfigurationManager").AsObject();
  EXPECT_EQ(mgr->TypeName(), "SwDMConfigurationMgr");
  EXPECT_EQ(CallMethod(mgr, "GetConfigurationCount").AsLong(), 2);
  ObjectRef light = CallMethod(mgr, "GetConfigurationByName", "Light").AsObject();
  EXPECT_EQ(light->TypeName(), "SwDMConfiguration");
  EXPECT_EQ(CStr(CallMethod(light, "GetParentConfigurationName")), "Default");
  ObjectRef base = CallMethod(mgr, "GetConfigurationByName", "Default").AsObject();
  EXPECT_EQ(CStr(CallMethod(base, "GetParentConfigurationName")), "");  // not derived

  Variant components = CallMethod(light, "GetComponents");
  ASSERT_TRUE(components.IsArray());
  // Both bounds are inclusive: 0 to 2 makes three components.
  EXPECT_EQ(components.AsArray().LBound(), 0);
  EXPECT_EQ(components.AsArray().UBound(), 2);
  // Each component becomes one line of five fields, so a single comparison covers the order and
  // every field. A flag that is not set leaves its field blank: a visible, active component ends
  // in two bars, and Bracket-2 ends in suppressed|hidden.
  std::vector<std::string> walked;
  for (const Variant& v : components.AsArray().Elements()) {
    const ObjectRef& c = v.AsObject();
    EXPECT_EQ(c->TypeName(), "SwDMComponent");
    walked.push_back(CStr(GetProperty(c, "Name")) + "|" +
                     CStr(GetProperty(c, "ConfigurationName")) + "|" +
                     CStr(GetProperty(c, "PathName")) + "|" +
                     (CallMethod(c, "IsSuppressed").AsBool() ? "suppressed" : "") + "|" +
                     (CallMethod(c, "IsHidden").AsBool() ? "hidden" : ""));
  }
  EXPECT_EQ(walked, (std::vector<std::string>{
                        "Bracket-1|Default|C:\\Work\\Bracket.sldprt||",
                        "Bracket-2|Long|C:\\Work\\Bracket.sldprt|suppressed|hidden",
                        "SubFrame-1|Default|C:\\Work\\SubFrame.sldasm||",
                    }));
  // The transform is read from Default and not from Light, on the second component. It is a flat
  // array of 16 numbers.
  Variant transform =
      GetProperty(CallMethod(base, "GetComponents").AsArray().At(1).AsObject(), "Transform");
  ASSERT_EQ(transform.AsArray().ElementCount(), 16u);
  // An exact comparison works here because 0.25 has an exact binary form.
  EXPECT_EQ(transform.AsArray().At(10).AsDouble(), 0.25);
  // A part's configuration has no components.
  ObjectRef part = Open(Application(), "C:\\Work\\Bracket.sldprt", 1, true);
  ObjectRef partConfig = CallMethod(GetProperty(part, "ConfigurationManager").AsObject(),
                                    "GetConfigurationByName", "Default")
                             .AsObject();
  // The result is Empty and not an array of length zero, so code that walks components must ask
  // IsArray first.
  EXPECT_TRUE(CallMethod(partConfig, "GetComponents").IsEmpty());
}

TEST_F(DocMgrTest, ComponentWithoutConfigurationNamesTheActiveOneOfItsModel) {
  auto text = ReadFixture("SubFrame.sldasm");
  auto at = text.find("\"configuration\": \"Long\"");
  // If the fixture no longer held this text, replace would be called with npos and throw; the
  // assertion stops the test with a clear message instead.
  ASSERT_NE(at, std::string::npos);
  // Only the first occurrence is changed, and the file is written back before the Document Manager
  // opens it.
  text.replace(at, std::string("\"configuration\": \"Long\"").size(), "\"configuration\": \"\"");
  ws.WriteFile("C:\\Work\\SubFrame.sldasm", text);
  ObjectRef doc = Open(Application(), "C:\\Work\\SubFrame.sldasm", 2, true);
  ObjectRef config = CallMethod(GetProperty(doc, "ConfigurationManager").AsObject(),
                                "GetConfigurationByName", "Default")
                         .AsObject();
  ObjectRef bracket = CallMethod(config, "GetComponents").AsArray().At(0).AsObject();
  // The component no longer names Long, and the answer is the bracket's active configuration,
  // Default.
  EXPECT_EQ(CStr(GetProperty(bracket, "ConfigurationName")), "Default");
}

}  // namespace
}  // namespace dmtest
