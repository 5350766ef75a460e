// What SolidWorks tells of a file without opening it: a sheet format's paper size, the preview
// picture, and the preview drawn into a window.
#include <gtest/gtest.h>

#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "platform/sldworks/DocumentCodec.h"
#include "platform/sldworks/SldWorks.h"
#include "support/pinned_runtime.h"
#include "support/temp_workspace.h"
#include "platform/win/WindowTable.h"

namespace {

using platform::automation::CallMethod;
using platform::automation::CDbl;
using platform::automation::CStr;
using platform::automation::ObjectRef;
using platform::automation::Variant;
namespace md = platform::sldworks::model;

// Good and bad files are put into a temporary workspace, and the application is then asked about
// them by method name. The answers come back as variants, so success shows in what the variant
// holds: an array or none, a picture or a null object, true or false. For PreviewDoc the test also
// reads back what a simulated window shows. WriteFormat makes a drawing with one sheet, whose
// three values are those GetTemplateSizes reports.
class FilePreviewsTest : public ::testing::Test {
 protected:
  void WriteFormat(const std::string& path, int paperSize, double width, double height) {
    md::Document format;
    format.type = md::DocType::Drawing;
    md::Sheet sheet;
    sheet.paperSize = paperSize;
    sheet.width = width;
    sheet.height = height;
    format.sheets.push_back(sheet);
    ws.WriteFile(path, md::WriteDocument(format));
  }

  nrvtest::PinnedRuntime runtime;
  nrvtest::TempWorkspace ws;
  ObjectRef app = platform::sldworks::SldWorks::Create();
};

TEST_F(FilePreviewsTest, SizesOfBothExtensionsAndNothingForAnUnreadableFile) {
  WriteFormat("C:\\Formate\\a3 - portrait.slddrt", 12, 0.297, 0.42);
  WriteFormat("C:\\Formate\\A4 - LANDSCAPE.DRT", 6, 0.297, 0.21);
  ws.WriteFile("C:\\Formate\\kaputt.slddrt", "kein Blattformat");
  md::Document sheetless;
  sheetless.type = md::DocType::Drawing;
  // This file is a well-formed drawing, but with no sheet there is no size to take, so it belongs
  // with the failures below.
  ws.WriteFile("C:\\Formate\\leer.slddrt", md::WriteDocument(sheetless));

  // The path differs from the written one in letter case only, so the lookup has to ignore case as
  // Windows does.
  const Variant portrait = CallMethod(app, "GetTemplateSizes", "c:\\formate\\A3 - Portrait.SLDDRT");
  ASSERT_TRUE(portrait.IsArray());
  // The elements are paper size, width and height, counted from 0: 12, 0.297 and 0.42 as given to
  // WriteFormat.
  EXPECT_EQ(CDbl(portrait.AsArray().At(0)), 12);
  EXPECT_DOUBLE_EQ(CDbl(portrait.AsArray().At(1)), 0.297);
  EXPECT_DOUBLE_EQ(CDbl(portrait.AsArray().At(2)), 0.42);
  const Variant landscape = CallMethod(app, "GetTemplateSizes", "C:\\Formate\\A4 - LANDSCAPE.DRT");
  ASSERT_TRUE(landscape.IsArray());
  EXPECT_EQ(CDbl(landscape.AsArray().At(0)), 6);

  for (const char* file :
       {"C:\\Formate\\kaputt.slddrt", "C:\\Formate\\leer.slddrt", "C:\\Formate\\fehlt.slddrt"})
    EXPECT_FALSE(CallMethod(app, "GetTemplateSizes", file).IsArray()) << file;
}

TEST_F(FilePreviewsTest, PreviewIsAPictureNamedByTheFileAndNothingForAMissingFile) {
  // The content is no document on purpose: a picture still comes back, so GetPreviewBitmap depends
  // on the file being there, not on its being readable.
  ws.WriteFile("C:\\Formate\\kaputt.slddrt", "kein Blattformat");
  const Variant picture = CallMethod(app, "GetPreviewBitmap", "C:\\Formate\\kaputt.slddrt", "");
  ASSERT_TRUE(picture.IsObject());
  EXPECT_EQ(picture.AsObject()->TypeName(), "Picture");
  EXPECT_EQ(CStr(picture), "Preview of C:\\Formate\\kaputt.slddrt");
  const Variant missing = CallMethod(app, "GetPreviewBitmap", "C:\\Formate\\fehlt.slddrt", "");
  // Nothing is still a variant of object kind, so IsObject holds while the reference inside is
  // null; a caller has to test the reference as well.
  EXPECT_TRUE(missing.IsObject());
  EXPECT_FALSE(missing.AsObject());
}

TEST_F(FilePreviewsTest, PreviewDocDrawsADocumentOrTemplateIntoTheWindow) {
  md::Document part;
  part.type = md::DocType::Part;
  ws.WriteFile("C:\\Vorlagen\\Teil.prtdot", md::WriteDocument(part));
  ws.WriteFile("C:\\Vorlagen\\kaputt.prtdot", "keine Vorlage");
  platform::win::WindowSpec frame;
  frame.className = "Frame";
  const platform::win::Hwnd window = platform::win::CreateSimulatedWindow(frame);

  EXPECT_TRUE(platform::automation::CBool(
      CallMethod(app, "PreviewDoc", window, "C:\\Vorlagen\\Teil.prtdot")));
  EXPECT_EQ(platform::win::DrawnInWindow(window), "Preview of C:\\Vorlagen\\Teil.prtdot");
  for (const char* file : {"C:\\Vorlagen\\kaputt.prtdot", "C:\\Vorlagen\\fehlt.prtdot"}) {
    EXPECT_FALSE(platform::automation::CBool(CallMethod(app, "PreviewDoc", window, file))) << file;
  }
  // The two refused calls neither clear nor replace what the window showed before.
  EXPECT_EQ(platform::win::DrawnInWindow(window), "Preview of C:\\Vorlagen\\Teil.prtdot");
}

}  // namespace
