// The SolidWorks stand-in over the fixture documents on a simulated disk: opened, changed, saved
// and reopened with nothing lost; walked by name through late-bound calls; its open and save
// results, locks, and injected failures.
#include <gtest/gtest.h>

#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"
#include "platform/automation/Members.h"
#include "platform/sldworks/Component2.h"
#include "platform/sldworks/Configuration.h"
#include "platform/sldworks/FailureInjection.h"
#include "platform/sldworks/ModelDoc2.h"
#include "platform/sldworks/SldWorks.h"
#include "platform/sldworks/SwConstants.h"
#include "platform/win/Disk.h"
#include "platform/win/FileAttributes.h"
#include "support/pinned_runtime.h"
#include "support/temp_workspace.h"
#include "sldworks/sldworks_fixtures.h"

namespace {

using namespace platform::sldworks;
using platform::automation::Args;
using platform::automation::CallByName;
using platform::automation::CallMethod;
using platform::automation::CStr;
using platform::automation::GetProperty;
using platform::automation::InvokeKind;
using platform::automation::ObjectRef;
using platform::automation::RuntimeError;
using platform::automation::SetProperty;
using platform::automation::Variant;
namespace win = platform::win;
namespace suppression = platform::sldworks::model::suppression;

constexpr win::PartyId kCadParty = 4711;
constexpr int kPart = 1, kAssembly = 2, kDrawing = 3;

std::string ReadFixture(const std::string& name) { return nrvtest::ReadSldWorksFixture(name); }

class SldWorksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"Bracket.sldprt", "BracketDerived.sldprt", "SubFrame.sldasm",
                             "Frame.sldasm", "Frame.slddrw"})
      ws.WriteFile(std::string("C:\\Work\\") + name, ReadFixture(name));
    app->SetParty(kCadParty);
  }
  void TearDown() override { ClearInjectedFailures(); }

  std::shared_ptr<ModelDoc2> Open(const std::string& path, int type, int options = 0) {
    int errors = -1, warnings = -1;
    auto doc = app->OpenDoc6(path, type, options, "", errors, warnings);
    EXPECT_EQ(errors, 0) << path;
    return doc;
  }

  // A late-bound call with by-reference arguments written back.
  static Variant Call(const ObjectRef& object, const char* name, Args& args) {
    return CallByName(object, name, InvokeKind::Method, args);
  }
  static std::vector<Variant> Elements(const Variant& array) {
    return array.IsArray() ? array.AsArray().Elements() : std::vector<Variant>{};
  }

  nrvtest::PinnedRuntime runtime;
  nrvtest::TempWorkspace ws{"[Machine]\nUserName=mueller\n"};
  std::shared_ptr<SldWorks> app = SldWorks::Create();
};

TEST_F(SldWorksTest, AssemblyChangedSavedAndReopenedLosesNothing) {
  auto frame = Open("c:\\work\\frame.SLDASM", kAssembly);  // names are found without regard to case
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->GetPathName(), "C:\\Work\\Frame.sldasm");
  EXPECT_EQ(frame->GetTitle(), "Frame.sldasm");
  EXPECT_FALSE(frame->GetSaveFlag());
  // The file is locked against other parties while SolidWorks has it open.
  EXPECT_TRUE(win::TheDisk().IsLockedByOther("C:\\Work\\Frame.sldasm"));

  ObjectRef doc = frame;
  SetProperty(doc, "CustomInfo2", "", "PARTNO", "4711-100-NEU");
  Args add{"Light", "PART_NO", 30, "4711-100-L"};
  EXPECT_TRUE(Call(doc, "AddCustomInfo3", add).AsBool());
  SetProperty(doc, "SummaryInfo", 0, "Rahmen");
  Args comps{true};
  auto top = Elements(CallByName(doc, "GetComponents", InvokeKind::Method, comps));
  ASSERT_EQ(top.size(), 3u);
  ObjectRef bracket1 = top[0].AsObject();
  EXPECT_EQ(CallMethod(bracket1, "SetSuppression2", suppression::kLightweight).AsLong(),
            suppression_result::kChangeOk);
  SetProperty(bracket1, "ReferencedConfiguration", "Long");
  SetProperty(top[2].AsObject(), "ExcludeFromBOM", true);
  EXPECT_TRUE(frame->GetSaveFlag());

  Args save{0, Variant(), Variant()};
  EXPECT_TRUE(Call(doc, "Save3", save).AsBool());
  EXPECT_EQ(save[1].AsLong(), 0);
  EXPECT_EQ(save[2].AsLong(), 0);
  EXPECT_FALSE(frame->GetSaveFlag());
  app->CloseDoc("C:\\Work\\Frame.sldasm");
  EXPECT_FALSE(win::TheDisk().IsLockedByOther("C:\\Work\\Frame.sldasm"));
  EXPECT_TRUE(app->LoadedDocuments().empty());  // the components went with the assembly
  frame.reset();
  doc.reset();

  auto again = Open("C:\\Work\\Frame.sldasm", kAssembly);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->CustomInfo2("", "PARTNO"), "4711-100-NEU");
  EXPECT_EQ(again->GetCustomInfoValue("Light", "PART_NO"), "4711-100-L");
  EXPECT_EQ(again->GetCustomInfoType3("Light", "PART_NO"), 30);
  EXPECT_EQ(again->CustomInfo2("Default", "PART_NO"), "4711-100-A");  // untouched values stay
  EXPECT_EQ(again->SummaryInfo(0), "Rahmen");
  EXPECT_EQ(again->SummaryInfo(1), "Machine frame");
  EXPECT_EQ(again->SummaryInfo(5), "mueller");
  EXPECT_EQ(again->SummaryInfo(6), "Samstag, 15. November 2025 08:00:00");  // created stays
  EXPECT_EQ(again->SummaryInfo(7), "Montag, 5. Januar 2026 09:00:00");      // saved now
  EXPECT_EQ(again->SummaryInfo(9), "1767603600");
  auto components = Elements(static_cast<AssemblyDoc&>(*again).GetComponents(true));
  auto& b1 = static_cast<Component2&>(*components[0].AsObject());
  EXPECT_EQ(b1.GetSuppression(), suppression::kLightweight);
  EXPECT_EQ(b1.ReferencedConfiguration(), "Long");
  EXPECT_TRUE(static_cast<Component2&>(*components[2].AsObject()).ExcludeFromBOM());
  // The derived configuration and its own components, transforms and flags are all there.
  auto light = again->GetConfigurationByName("Light");
  ASSERT_TRUE(light);
  EXPECT_TRUE(light->IsDerived());
  EXPECT_EQ(light->GetParent()->Name(), "Default");
  EXPECT_EQ(again->Model().configurations[0].components[1].transform[10], 0.25);
  EXPECT_EQ(again->Model().configurations[1].components[1].suppression, suppression::kSuppressed);
  EXPECT_EQ(again->Model().configurations[1].persistentId, (std::vector<std::uint8_t>{7, 0x21}));
}

TEST_F(SldWorksTest, UnknownMembersOfAFileSurviveASaveThroughTheApplication) {
  auto part = Open("C:\\Work\\Bracket.sldprt", kPart);
  part->SetSummaryInfo(4, "geprüft");
  int errors = -1, warnings = -1;
  ASSERT_TRUE(part->Save3(0, errors, warnings));
  std::string text = ws.ReadFile("C:\\Work\\Bracket.sldprt");
  EXPECT_NE(text.find("\"vendorData\""), std::string::npos);
  EXPECT_NE(text.find("kept on rewrite"), std::string::npos);
  EXPECT_NE(text.find("geprüft"), std::string::npos);
}

TEST_F(SldWorksTest, AssemblyIsWalkedByNameThroughInvoke) {
  ObjectRef sw = app;
  EXPECT_EQ(CStr(CallMethod(sw, "RevisionNumber")), "17.0.0");
  Args open{"C:\\Work\\Frame.sldasm", kAssembly, 0, "", Variant(), Variant()};
  ObjectRef doc = Call(sw, "OpenDoc6", open).AsObject();
  ASSERT_TRUE(doc);
  EXPECT_EQ(open[4].AsLong(), 0);
  EXPECT_EQ(open[5].AsLong(), 0);
  EXPECT_EQ(GetProperty(sw, "ActiveDoc").AsObject(), doc);
  EXPECT_EQ(doc->TypeName(), "AssemblyDoc");
  EXPECT_EQ(CallMethod(doc, "GetType").AsLong(), kAssembly);
  EXPECT_TRUE(doc->QueryInterface(iid::kModelDoc2));
  EXPECT_TRUE(doc->QueryInterface(iid::kAssemblyDoc));
  EXPECT_FALSE(doc->QueryInterface(iid::kPartDoc));

  ObjectRef config = CallMethod(doc, "GetActiveConfiguration").AsObject();
  EXPECT_EQ(CStr(GetProperty(config, "Name")), "Default");
  EXPECT_EQ(CStr(GetProperty(GetProperty(GetProperty(doc, "ConfigurationManager").AsObject(),
                                         "ActiveConfiguration")
                                 .AsObject(),
                             "Name")),
            "Default");
  ObjectRef root = CallMethod(config, "GetRootComponent3", true).AsObject();
  EXPECT_TRUE(root->QueryInterface(iid::kComponent2));

  // Depth first: every component by its full name, its file and referenced configuration.
  std::vector<std::string> walked;
  std::function<void(const ObjectRef&)> walk = [&](const ObjectRef& parent) {
    for (const Variant& child : Elements(CallMethod(parent, "GetChildren"))) {
      const ObjectRef& c = child.AsObject();
      ObjectRef model = CallMethod(c, "GetModelDoc2").AsObject();
      walked.push_back(CStr(GetProperty(c, "Name2")) + "|" + CStr(CallMethod(model, "GetTitle")) +
                       "|" + CStr(GetProperty(c, "ReferencedConfiguration")) + "|" +
                       CStr(CallMethod(c, "GetSuppression")));
      walk(c);
    }
  };
  walk(root);
  EXPECT_EQ(walked, (std::vector<std::string>{
                        "Bracket-1|Bracket.sldprt|Default|2",
                        "Bracket-2|Bracket.sldprt|Long|2",
                        "SubFrame-1|SubFrame.sldasm|Default|2",
                        "SubFrame-1/Bracket-1|Bracket.sldprt|Long|2",
                        "SubFrame-1/BracketDerived-1|BracketDerived.sldprt|Default|2",
                    }));
  // Components' models are loaded with the assembly, but only the assembly is open for the user.
  EXPECT_EQ(Elements(CallMethod(sw, "GetDocuments")).size(), 1u);
  EXPECT_TRUE(
      CallMethod(sw, "GetOpenDocumentByName", "C:\\Work\\BracketDerived.sldprt").AsObject());

  // The derived configuration shows its own component states.
  EXPECT_TRUE(CallMethod(doc, "ShowConfiguration2", "Light").AsBool());
  EXPECT_FALSE(CallMethod(doc, "ShowConfiguration2", "Nope").AsBool());
  auto light = Elements(CallMethod(doc, "GetComponents", false));
  ASSERT_EQ(light.size(), 5u);  // all levels
  ObjectRef suppressed = light[1].AsObject();
  EXPECT_EQ(CallMethod(suppressed, "GetSuppression").AsLong(), suppression::kSuppressed);
  EXPECT_TRUE(CallMethod(suppressed, "GetModelDoc2").IsNothing());
  EXPECT_EQ(GetProperty(suppressed, "Visible").AsLong(), 0);
  EXPECT_TRUE(
      CallMethod(CallMethod(doc, "GetActiveConfiguration").AsObject(), "IsDerived").AsBool());
  EXPECT_EQ(CStr(CallMethod(sw, "GetActiveConfigurationName", "C:\\Work\\Bracket.sldprt")),
            "Default");
  EXPECT_EQ(CallMethod(sw, "GetConfigurationCount", "C:\\Work\\Bracket.sldprt").AsLong(), 2);
}

TEST_F(SldWorksTest, DrawingSheetsViewsAndDerivedPartFeaturesAreWalkedByName) {
  ObjectRef drawing = Open("C:\\Work\\Frame.slddrw", kDrawing);
  ASSERT_TRUE(drawing);
  EXPECT_EQ(drawing->TypeName(), "DrawingDoc");
  EXPECT_TRUE(drawing->QueryInterface(iid::kDrawingDoc));
  EXPECT_EQ(CallMethod(drawing, "GetSheetCount").AsLong(), 2);

  ObjectRef sheet = CallMethod(drawing, "GetCurrentSheet").AsObject();
  EXPECT_TRUE(sheet->QueryInterface(iid::kSheet));
  EXPECT_EQ(CStr(CallMethod(sheet, "GetName")), "Sheet1");
  EXPECT_EQ(CStr(CallMethod(sheet, "GetTemplateName")), "C:\\Formats\\a3 - din.slddrt");
  std::vector<double> props;
  for (const Variant& v : Elements(CallMethod(sheet, "GetProperties")))
    props.push_back(v.AsDouble());
  EXPECT_EQ(props, (std::vector<double>{8, 12, 1, 5, 1, 0.42, 0.297}));

  // Sheet by sheet: the first view is the sheet itself, the drawing views follow; next and
  // previous stop at the last and the first sheet.
  std::vector<std::string> seen;
  for (int i = 0; i < 3; ++i) {
    std::string line;
    for (ObjectRef v = CallMethod(drawing, "GetFirstView").AsObject(); v;
         v = CallMethod(v, "GetNextView").AsObject())
      line += CStr(CallMethod(v, "GetName2")) + "(" +
              CStr(CallMethod(v, "GetReferencedModelName")) + "@" +
              CStr(GetProperty(v, "ReferencedConfiguration")) + ") ";
    seen.push_back(line);
    CallMethod(drawing, "SheetNext");
  }
  EXPECT_EQ(seen[0],
            "Sheet1(@) Drawing View1(C:\\Work\\Frame.sldasm@Default) Drawing "
            "View2(C:\\Work\\Frame.sldasm@Default) ");
  EXPECT_EQ(seen[1],
            "Sheet2(@) Drawing View3(C:\\Work\\Bracket.sldprt@Long) Drawing "
            "View4(C:\\Work\\SubFrame.sldasm@Default) ");
  EXPECT_EQ(seen[2], seen[1]);
  CallMethod(drawing, "SheetPrevious");
  CallMethod(drawing, "SheetPrevious");
  CallMethod(drawing, "SheetPrevious");
  EXPECT_EQ(CStr(CallMethod(CallMethod(drawing, "GetCurrentSheet").AsObject(), "GetName")),
            "Sheet1");
  EXPECT_TRUE(CallMethod(drawing, "ActivateSheet", "sheet2").AsBool());
  EXPECT_FALSE(CallMethod(drawing, "ActivateSheet", "Sheet9").AsBool());
  // The drawing's models came along with it.
  EXPECT_TRUE(app->GetOpenDocumentByName("C:\\Work\\Frame.sldasm"));

  // Features and sub-features of a derived part, renamed and saved.
  auto derived = Open("C:\\Work\\BracketDerived.sldprt", kPart);
  std::vector<std::string> features;
  for (ObjectRef f = CallMethod(derived, "FirstFeature").AsObject(); f;
       f = CallMethod(f, "GetNextFeature").AsObject()) {
    features.push_back(CStr(GetProperty(f, "Name")) + ":" + CStr(CallMethod(f, "GetTypeName2")));
    for (ObjectRef s = CallMethod(f, "GetFirstSubFeature").AsObject(); s;
         s = CallMethod(s, "GetNextSubFeature").AsObject()) {
      features.push_back(" " + CStr(GetProperty(s, "Name")) + ":" +
                         CStr(CallMethod(s, "GetTypeName2")));
      SetProperty(s, "Name", "4711-");
    }
  }
  EXPECT_EQ(features, (std::vector<std::string>{"Bracket:Stock", "Mirror1:Extrusion",
                                                " Bracket_Mirrored:MirrorStock"}));
  int errors = -1, warnings = -1;
  ASSERT_TRUE(derived->Save3(0, errors, warnings));
  app->CloseDoc("BracketDerived.sldprt");  // by title
  EXPECT_EQ(Open("C:\\Work\\BracketDerived.sldprt", kPart)->Model().features[1].subFeatures[0].name,
            "4711-");
}

TEST_F(SldWorksTest, CustomPropertiesOfDocumentAndConfiguration) {
  auto part = Open("C:\\Work\\Bracket.sldprt", kPart);
  // A missing property reads type 0 and empty texts; writing it does not create it.
  EXPECT_EQ(part->GetCustomInfoType3("", "Missing"), 0);
  EXPECT_EQ(part->CustomInfo2("", "Missing"), "");
  part->SetCustomInfo2("", "Missing", "x");
  EXPECT_EQ(part->GetCustomInfoType3("", "Missing"), 0);
  EXPECT_FALSE(part->GetSaveFlag());
  // Entered and evaluated values differ for an expression; a written value reads back in both.
  EXPECT_EQ(part->CustomInfo2("", "material"), "\"SW-Material@Bracket.SLDPRT\"");
  EXPECT_EQ(part->GetCustomInfoValue("", "Material"), "S235JR");
  part->SetCustomInfo2("", "Material", "S355");
  EXPECT_EQ(part->CustomInfo2("", "Material"), "S355");
  EXPECT_EQ(part->GetCustomInfoValue("", "Material"), "S355");
  // The document's and each configuration's properties are separate.
  EXPECT_EQ(part->GetCustomInfoValue("Long", "PART_NO"), "4711-001-B");
  EXPECT_EQ(part->GetCustomInfoValue("", "PART_NO"), "");
  EXPECT_TRUE(part->AddCustomInfo3("Long", "Color", 30, "blau"));
  EXPECT_FALSE(part->AddCustomInfo3("Long", "color", 30, "rot"));  // exists
  EXPECT_FALSE(part->AddCustomInfo3("Nope", "Color", 30, "rot"));  // no such configuration
  EXPECT_FALSE(part->AddCustomInfo3("", "", 30, "rot"));           // no name
  EXPECT_EQ(Elements(part->GetCustomInfoNames2("Long")).size(), 2u);
  EXPECT_TRUE(part->DeleteCustomInfo2("Long", "PART_NO"));
  EXPECT_FALSE(part->DeleteCustomInfo2("Long", "PART_NO"));
  EXPECT_TRUE(part->DeleteCustomInfo2("Long", "Color"));
  EXPECT_TRUE(part->GetCustomInfoNames2("Long").IsEmpty());  // none left: Empty, not an empty array
  // Summary fields 5 to 9 belong to SolidWorks; a field outside 0 to 9 is an invalid call.
  part->SetSummaryInfo(5, "someone");
  EXPECT_EQ(part->SummaryInfo(5), "weber");
  try {
    part->SummaryInfo(10);
    ADD_FAILURE();
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), 5);
  }
}

TEST_F(SldWorksTest, OpenResultsAndLocks) {
  ws.WriteFile("C:\\Work\\Broken.sldprt", "{ not json");
  ws.WriteFile("C:\\Other\\Bracket.sldprt", ReadFixture("Bracket.sldprt"));
  struct Case {
    const char* path;
    int type;
    int errors;
  } failures[] = {
      {"C:\\Work\\Missing.sldprt", kPart, open_error::kFileNotFound},
      {"C:\\Work\\Bracket.sldprt", kAssembly, open_error::kInvalidFileType},
      {"C:\\Work\\Broken.sldprt", kPart, open_error::kGeneric},
      {"C:\\Work\\Bad|Name.sldprt", kPart, open_error::kFileNotFound},
  };
  for (const Case& c : failures) {
    int errors = 0, warnings = 0;
    EXPECT_FALSE(app->OpenDoc6(c.path, c.type, 0, "", errors, warnings)) << c.path;
    EXPECT_EQ(errors, c.errors) << c.path;
  }

  // Opened twice: the same document, with the already-open warning.
  auto part = Open("C:\\Work\\Bracket.sldprt", kPart);
  int errors = 0, warnings = 0;
  EXPECT_EQ(app->OpenDoc6("C:\\Work\\Bracket.sldprt", kPart, 0, "", errors, warnings), part);
  EXPECT_EQ(warnings, open_warning::kAlreadyOpen);
  // Another file of the same name cannot be opened beside it.
  EXPECT_FALSE(app->OpenDoc6("C:\\Other\\Bracket.sldprt", kPart, 0, "", errors, warnings));
  EXPECT_EQ(errors, open_error::kSameTitleAlreadyOpen);
  // Another party cannot write the open file; SolidWorks itself can.
  EXPECT_THROW(win::TheDisk().WriteBytes("C:\\Work\\Bracket.sldprt", "x"), RuntimeError);
  app->CloseDoc("C:\\Work\\Bracket.sldprt");

  // A file locked by another party, or marked read-only, opens read-only with a warning and
  // cannot be saved; a read-only open takes no lock.
  {
    auto lock = win::TheDisk().Lock("C:\\Work\\Bracket.sldprt", win::LockMode::DenyWrite);
    auto shared = app->OpenDoc6("C:\\Work\\Bracket.sldprt", kPart, 0, "", errors, warnings);
    ASSERT_TRUE(shared);
    EXPECT_EQ(warnings, open_warning::kSharingViolation);
    EXPECT_TRUE(shared->IsOpenedReadOnly());
    int saveErrors = 0, saveWarnings = 0;
    EXPECT_FALSE(shared->Save3(0, saveErrors, saveWarnings));
    EXPECT_EQ(saveErrors, save_error::kReadOnly);
    app->CloseDoc("Bracket.sldprt");
  }
  win::TheDisk().SetAttributes("C:\\Work\\SubFrame.sldasm", win::attr::kReadOnly);
  auto readOnly = app->OpenDoc6("C:\\Work\\SubFrame.sldasm", kAssembly, 0, "", errors, warnings);
  EXPECT_EQ(warnings, open_warning::kReadOnly);
  EXPECT_TRUE(readOnly->IsOpenedReadOnly());
  auto asked = app->OpenDoc6("C:\\Work\\Frame.slddrw", kDrawing, open_option::kReadOnly, "", errors,
                             warnings);
  EXPECT_TRUE(asked->IsOpenedReadOnly());
  EXPECT_FALSE(win::TheDisk().IsLockedByOther("C:\\Work\\Frame.slddrw"));
  EXPECT_NO_THROW(win::TheDisk().WriteBytes("C:\\Work\\Frame.slddrw", ReadFixture("Frame.slddrw")));
}

TEST_F(SldWorksTest, SaveAsMovesTheDocumentAndItsLockUnlessCopying) {
  auto part = Open("C:\\Work\\Bracket.sldprt", kPart);
  int errors = -1, warnings = -1;
  ASSERT_TRUE(part->SaveAs4("C:\\Work\\Copy.sldprt", 0, save_option::kCopy, errors, warnings));
  EXPECT_EQ(part->GetPathName(), "C:\\Work\\Bracket.sldprt");
  EXPECT_TRUE(win::TheDisk().Exists("C:\\Work\\Copy.sldprt"));
  EXPECT_FALSE(win::TheDisk().IsLockedByOther("C:\\Work\\Copy.sldprt"));

  part->SetSummaryInfo(0, "Bracket 4711");
  ASSERT_TRUE(part->SaveAs4("C:\\Work\\4711.sldprt", 0, 0, errors, warnings));
  EXPECT_EQ(errors, 0);
  EXPECT_EQ(part->GetPathName(), "C:\\Work\\4711.sldprt");
  EXPECT_EQ(part->GetTitle(), "4711.sldprt");
  EXPECT_FALSE(part->GetSaveFlag());
  EXPECT_TRUE(win::TheDisk().IsLockedByOther("C:\\Work\\4711.sldprt"));
  EXPECT_FALSE(win::TheDisk().IsLockedByOther("C:\\Work\\Bracket.sldprt"));
  EXPECT_EQ(app->GetOpenDocumentByName("4711.sldprt"), part);
  EXPECT_EQ(app->GetOpenDocumentByName("c:\\work\\4711.SLDPRT"), part);
  EXPECT_EQ(app->FindLoaded("C:\\Work\\4711.sldprt"), part);
  EXPECT_FALSE(app->GetOpenDocumentByName("C:\\Work\\Bracket.sldprt"));
  EXPECT_FALSE(app->GetOpenDocumentByName("bracket.SLDPRT"));  // nor by its old title
  EXPECT_FALSE(app->FindLoaded("C:\\Work\\Bracket.sldprt"));

  struct Case {
    const char* name;
    int errors;
  } refused[] = {
      {"", save_error::kFileNameEmpty},
      {"C:\\Work\\4711.sldasm", save_error::kInvalidFileExtension},
      {"C:\\Work\\4711.dxf", save_error::kFormatNotAvailable},  // a drawing format
  };
  for (const Case& c : refused) {
    EXPECT_FALSE(part->SaveAs4(c.name, 0, 0, errors, warnings)) << c.name;
    EXPECT_EQ(errors, c.errors) << c.name;
  }
  Open("C:\\Work\\Frame.sldasm", kAssembly);  // loads Bracket.sldprt again, as a component
  EXPECT_FALSE(part->SaveAs4("C:\\Work\\Bracket.sldprt", 0, 0, errors, warnings));
  EXPECT_EQ(errors, save_error::kGeneric);
}

TEST_F(SldWorksTest, ShowingADocumentLoadedAsAReferenceOpensItForTheUser) {
  Open("C:\\Work\\Frame.sldasm", kAssembly);
  auto sub = app->GetOpenDocumentByName("C:\\Work\\SubFrame.sldasm");
  ASSERT_TRUE(sub);
  EXPECT_FALSE(sub->Visible());
  SetProperty(ObjectRef(sub), "Visible", true);
  int errors = -1;
  EXPECT_EQ(app->ActivateDoc2("SubFrame.sldasm", true, errors), sub);
  // The user has it open now: closing the assembly keeps it.
  app->CloseDoc("C:\\Work\\Frame.sldasm");
  EXPECT_EQ(app->GetOpenDocumentByName("C:\\Work\\SubFrame.sldasm"), sub);
}

TEST_F(SldWorksTest, ActivationClosingAndSuppressionResults) {
  auto part = Open("C:\\Work\\Bracket.sldprt", kPart);
  auto frame = Open("C:\\Work\\Frame.sldasm", kAssembly);
  EXPECT_EQ(app->ActiveDoc(), frame);
  int errors = -1;
  EXPECT_EQ(app->ActivateDoc2("Bracket.sldprt", true, errors), part);
  EXPECT_EQ(errors, 0);
  EXPECT_FALSE(
      app->ActivateDoc2("SubFrame.sldasm", true, errors));  // loaded, but not open for the user
  EXPECT_EQ(errors, activate_error::kGeneric);
  EXPECT_FALSE(
      app->ActivateDoc2("C:\\Work\\Missing.sldprt", true, errors));  // not loaded: not found
  EXPECT_EQ(errors, 0);

  // Closing the assembly keeps the part the user opened, with its changes, and drops the rest.
  part->SetSummaryInfo(3, "changed");
  app->QuitDoc("Frame.sldasm");
  EXPECT_EQ(app->LoadedDocuments().size(), 1u);
  EXPECT_EQ(app->ActiveDoc(), part);
  EXPECT_EQ(part->SummaryInfo(3), "changed");
  app->CloseDoc("Bracket.sldprt");
  EXPECT_FALSE(app->ActiveDoc());
  EXPECT_EQ(Open("C:\\Work\\Bracket.sldprt", kPart)->SummaryInfo(3),
            "bracket, steel");  // unsaved changes are gone

  frame = Open("C:\\Work\\Frame.sldasm", kAssembly);
  auto components = Elements(static_cast<AssemblyDoc&>(*frame).GetComponents(true));
  auto& bracket = static_cast<Component2&>(*components[0].AsObject());
  EXPECT_EQ(bracket.SetSuppression2(7), suppression_result::kBadState);
  EXPECT_EQ(frame->GetActiveConfiguration()->GetRootComponent3(true)->SetSuppression2(0),
            suppression_result::kBadComponent);
  EXPECT_EQ(bracket.SetSuppression2(suppression::kSuppressed), suppression_result::kChangeOk);
  EXPECT_FALSE(bracket.GetModelDoc2());
  EXPECT_EQ(bracket.SetSuppression2(suppression::kFullyResolved), suppression_result::kChangeOk);
  EXPECT_TRUE(bracket.GetModelDoc2());
  // Resolving a component whose file is missing fails.
  ws.WriteFile("C:\\Work\\Ghosts.sldasm",
               R"({"type": "assembly", "configurations": [{"name": "Default", "components": [
                   {"name": "Ghost-1", "file": "C:\\Work\\Ghost.sldprt", "suppression": 0}]}]})");
  auto ghosts = Open("C:\\Work\\Ghosts.sldasm", kAssembly);
  auto ghost = Elements(static_cast<AssemblyDoc&>(*ghosts).GetComponents(true));
  EXPECT_EQ(
      static_cast<Component2&>(*ghost[0].AsObject()).SetSuppression2(suppression::kFullyResolved),
      suppression_result::kChangeFailed);
  EXPECT_EQ(static_cast<Component2&>(*ghost[0].AsObject()).GetSuppression(),
            suppression::kSuppressed);
}

TEST_F(SldWorksTest, InjectedFailuresReachTypedAndLateBoundCalls) {
  auto part = Open("C:\\Work\\Bracket.sldprt", kPart);
  ObjectRef doc = part;
  InjectFailure({nullptr, "PartDoc", "GetTitle", server_error::kRemoteServerUnavailable, 2});
  for (int i = 0; i < 2; ++i) {
    try {
      (i == 0) ? part->GetTitle() : CStr(CallMethod(doc, "gettitle"));
      ADD_FAILURE();
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.Number(), 462);
    }
  }
  EXPECT_EQ(part->GetTitle(), "Bracket.sldprt");  // used up after two calls

  // A lost server: every member of every object raises, until the failure is cleared.
  InjectFailure({nullptr, "", "", server_error::kDisconnected, -1});
  for (const ObjectRef& object : {ObjectRef(app), doc}) {
    try {
      CallMethod(object, object == doc ? "GetPathName" : "RevisionNumber");
      ADD_FAILURE();
    } catch (const RuntimeError& e) {
      EXPECT_EQ(static_cast<std::uint32_t>(e.Number()), 0x80010108u);
    }
  }
  ClearInjectedFailures();
  // One object alone.
  auto other = Open("C:\\Work\\Frame.sldasm", kAssembly);
  InjectFailure({other.get(), "", "GetPathName", server_error::kServerFault, -1});
  EXPECT_EQ(part->GetPathName(), "C:\\Work\\Bracket.sldprt");
  EXPECT_THROW(other->GetPathName(), RuntimeError);
  // A rule for the general document reaches every kind of document, and no other class.
  ClearInjectedFailures();
  InjectFailure({nullptr, "ModelDoc2", "", server_error::kServerFault, -1});
  EXPECT_THROW(part->GetType(), RuntimeError);
  EXPECT_THROW(other->GetType(), RuntimeError);
  EXPECT_EQ(app->RevisionNumber(), "17.0.0");
}

}  // namespace
