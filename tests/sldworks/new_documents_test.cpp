// New documents by SolidWorks' templates: default templates, sheet-format files, drawings without
// template, the template choice with and without a user, and the set-up of a sheet.
#include <gtest/gtest.h>

#include <optional>

#include "platform/automation/Convert.h"
#include "platform/automation/Events.h"
#include "platform/automation/Members.h"
#include "platform/sldworks/DocumentCodec.h"
#include "platform/sldworks/ModelDoc2.h"
#include "platform/sldworks/SldWorksApp.h"
#include "platform/sldworks/SwEvents.h"
#include "platform/ui/FileNameDialog.h"
#include "support/pinned_runtime.h"
#include "support/temp_workspace.h"

namespace {

using namespace platform::sldworks;
using platform::automation::CallMethod;
using platform::automation::CDbl;
using platform::automation::CStr;
using platform::automation::ObjectRef;
using platform::automation::Variant;

constexpr const char* kPartTemplate = "C:\\Vorlagen\\Teil.prtdot";
constexpr const char* kFormat = "C:\\Vorlagen\\Firma.slddrt";

class NewDocumentsTest : public ::testing::Test {
 protected:
  NewDocumentsTest() {
    model::Document part;
    part.type = model::DocType::Part;
    ws.WriteFile(kPartTemplate, model::WriteDocument(part));
    model::Document format;
    format.type = model::DocType::Drawing;
    model::Sheet sheet;
    sheet.name = "Format";
    sheet.paperSize = 9;
    sheet.width = 0.594;
    sheet.height = 0.42;
    format.sheets.push_back(sheet);
    ws.WriteFile(kFormat, model::WriteDocument(format));
    app->SetUserPreferenceStringValue(8, kPartTemplate);
  }
  // Paper size, template type, scale, projection, width and height of the current sheet, and its
  // sheet-format file.
  static std::string SheetOf(const ObjectRef& drawing) {
    const ObjectRef sheet = CallMethod(drawing, "GetCurrentSheet").AsObject();
    const Variant values = CallMethod(sheet, "GetProperties");
    std::string text;
    for (std::int32_t i = 0; i <= 6; ++i) text += CStr(Variant(CDbl(values.AsArray().At(i)))) + " ";
    return text + CStr(CallMethod(sheet, "GetTemplateName"));
  }

  nrvtest::PinnedRuntime runtime;
  nrvtest::TempWorkspace ws{"[Machine]\nUserName=mueller\n"};
  std::shared_ptr<SldWorksApp> app = SldWorksApp::Create();
};

TEST_F(NewDocumentsTest, DefaultTemplatesSheetFormatsAndDrawingsWithoutTemplate) {
  const ObjectRef part = CallMethod(app, "NewPart").AsObject();
  ASSERT_TRUE(part);
  EXPECT_EQ(CStr(CallMethod(part, "GetTitle")), "Part1");
  EXPECT_FALSE(CallMethod(app, "NewAssembly").AsObject());  // no default assembly template

  const ObjectRef fromFormat = CallMethod(app, "NewDocument", kFormat, 0, 0.0, 0.0).AsObject();
  ASSERT_TRUE(fromFormat);
  EXPECT_EQ(SheetOf(fromFormat), std::string("9 12 1 1 0 0,594 0,42 ") + kFormat);
  EXPECT_FALSE(
      CallMethod(app, "NewDocument", "C:\\Vorlagen\\Fehlt.slddrt", 0, 0.0, 0.0).AsObject());

  struct Case {
    int type;
    const char* format;
    int paperSize;
    const char* sheet;
  };
  const Case cases[] = {
      {8, "", 0, "8 8 1 1 0 0,42 0,297 "},  // standard A3
      {12, kFormat, 0, "9 12 1 1 0 0,594 0,42 C:\\Vorlagen\\Firma.slddrt"},
      {12, "C:\\Weg.slddrt", 6, "6 12 1 1 0 0,297 0,21 C:\\Weg.slddrt"},  // unread: the size given
      {13, "", 12, "12 13 1 1 0 0,5 0,25 "},                              // the user's size
  };
  for (const Case& c : cases) {
    const ObjectRef drawing =
        CallMethod(app, "NewDrawing2", c.type, c.format, c.paperSize, 0.5, 0.25).AsObject();
    ASSERT_TRUE(drawing) << c.type;
    EXPECT_EQ(SheetOf(drawing), c.sheet) << c.type;
  }
}

TEST_F(NewDocumentsTest, TheTemplateChoiceTakesTheUsersAnswerElseTheGivenOrDefaultTemplate) {
  EXPECT_EQ(CStr(CallMethod(app, "GetDocumentTemplate", 1, "C:\\Weg.prtdot", 0, 0.0, 0.0)),
            kPartTemplate);
  EXPECT_EQ(CStr(CallMethod(app, "GetDocumentTemplate", 2, kPartTemplate, 0, 0.0, 0.0)),
            kPartTemplate);
  EXPECT_EQ(CStr(CallMethod(app, "GetDocumentTemplate", 0, "", 0, 0.0, 0.0)), "");

  platform::ui::FileNameDialogScript user({std::nullopt, std::string("C:\\Eigen.asmdot")});
  EXPECT_EQ(CStr(CallMethod(app, "GetDocumentTemplate", 1, "", 0, 0.0, 0.0)), "");
  EXPECT_EQ(CStr(CallMethod(app, "GetDocumentTemplate", 2, "", 0, 0.0, 0.0)), "C:\\Eigen.asmdot");
  ASSERT_EQ(user.Shown().size(), 2u);
  EXPECT_EQ(user.Shown()[1].filter, "Assembly Templates (*.asmdot)|*.asmdot");
}

TEST_F(NewDocumentsTest, SetupSheet4ChangesTheNamedSheetOrRefusesWhatItCannotSetUp) {
  const ObjectRef drawing = CallMethod(app, "NewDrawing2", 8, "", 0, 0.0, 0.0).AsObject();
  ASSERT_TRUE(drawing);
  struct Case {
    const char* sheet;
    int paperSize;
    int type;
    const char* format;
    double width;
    bool done;
    const char* after;
  };
  const Case cases[] = {
      {"Sheet2", 6, 6, "", 0, false, "8 8 1 1 0 0,42 0,297 "},
      {"Sheet1", 9, 12, "C:\\Weg.slddrt", 0, false, "8 8 1 1 0 0,42 0,297 "},
      {"Sheet1", 12, 13, "", 0, false, "8 8 1 1 0 0,42 0,297 "},  // a size of its own needs one
      {"sheet1", 12, 13, "", 0.42, true, "12 13 1 5 1 0,42 0,297 "},
      {"Sheet1", 9, 12, kFormat, 0, true, ""},  // below
  };
  for (const Case& c : cases) {
    const bool done = CallMethod(drawing, "SetupSheet4", c.sheet, c.paperSize, c.type, 1.0, 5.0,
                                 true, c.format, c.width, 0.297, "")
                          .AsBool();
    EXPECT_EQ(done, c.done) << c.sheet << c.type;
    if (c.type != 12 || !c.done) {
      EXPECT_EQ(SheetOf(drawing), c.after) << c.sheet << c.type;
    }
  }
  EXPECT_EQ(SheetOf(drawing), std::string("9 12 1 5 1 0,594 0,42 ") + kFormat);
}

// A new document's save-as is announced before the file exists: while the notification runs,
// SolidWorks finds the document under the name it is being saved as (so an add-in recognises its
// own save-as), and only then.
TEST_F(NewDocumentsTest, ADocumentAnswersToItsSaveAsNameWhileTheSaveAsIsAnnounced) {
  namespace automation = platform::automation;
  // What SolidWorks finds under the target name while the save-as of a document is announced.
  const auto foundWhileAnnounced = [this](const ObjectRef& doc, const char* target) {
    ObjectRef found;
    automation::EventBinding watcher;
    watcher.Bind(doc, event_iid::kPartDocEvents, [&](std::int32_t dispId, automation::Args& args) {
      if (dispId == kPartDocEventIds.fileSaveAsNotify2)
        found = CallMethod(app, "GetOpenDocumentByName", CStr(args[0])).AsObject();
      return Variant(0);
    });
    automation::Args saveAs{Variant(target), Variant(0), Variant(1), Variant(0), Variant(0)};
    EXPECT_TRUE(
        automation::CallByName(doc, "SaveAs4", automation::InvokeKind::Method, saveAs).AsBool());
    return found;
  };
  const ObjectRef part = CallMethod(app, "NewPart").AsObject();
  ASSERT_TRUE(part);
  constexpr const char* kTarget = "C:\\Vorlagen\\1011.sldprt";
  EXPECT_TRUE(CallMethod(app, "GetOpenDocumentByName", kTarget).IsNothing());
  EXPECT_EQ(foundWhileAnnounced(part, kTarget), part);
  // Saved, it is that file; another name finds nothing.
  EXPECT_EQ(CallMethod(app, "GetOpenDocumentByName", kTarget).AsObject(), part);
  EXPECT_TRUE(CallMethod(app, "GetOpenDocumentByName", "C:\\Vorlagen\\1012.sldprt").IsNothing());

  // A model without a window of its own (a component's) is not found under its new name.
  const ObjectRef hidden = CallMethod(app, "NewPart").AsObject();
  std::dynamic_pointer_cast<ModelDoc2>(hidden)->SetOpenState(false, false, false);
  EXPECT_FALSE(foundWhileAnnounced(hidden, "C:\\Vorlagen\\1013.sldprt"));
}

}  // namespace
