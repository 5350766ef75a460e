// The example drawing's sheet format reloaded through the host: the current sheet takes a new
// paper size with its own sheet-format file, the drawing is saved and closed again.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "e2e/example_host_setup.h"
#include "host/HostRun.h"
#include "platform/sldworks/DocumentCodec.h"
#include "support/pinned_runtime.h"

namespace {

TEST(HostReloadTemplateTest, TheCurrentSheetTakesANewPaperSizeAndTheDrawingIsSaved) {
  nrvtest::PinnedRuntime runtime;
  std::istringstream terminal;
  std::ostringstream out;
  std::ostringstream err;
  const nrvhost::HostSetup setup = nrvtest::ExampleHostSetup(terminal);
  ASSERT_EQ(nrvhost::RunHost({"--keep", "call", "RELOADDRAWINGTEMPLATE",
                              "C:\\Work\\Example\\Frame.slddrw", "0", "", "-1", "9"},
                             setup, out, err),
            nrvhost::kExitDone)
      << err.str() << out.str();
  const std::string text = out.str();
  // After its answer the call shows what it changed in the drawing, not just "answered 0".
  EXPECT_NE(text.find("RELOADDRAWINGTEMPLATE answered 0 (done)\n"
                      "document C:\\Work\\Example\\Frame.slddrw: sheet Blatt1: "
                      "paper 8, template 12 \"C:\\Formats\\a3 - din.slddrt\", 0.42 x 0.297 m -> "
                      "paper 9, template 12 \"C:\\Formats\\a3 - din.slddrt\", 0.594 x 0.42 m\n"),
            std::string::npos)
      << text;
  const std::filesystem::path folder = nrvtest::KeptRunFolder(text);
  ASSERT_FALSE(folder.empty());
  const auto drawing = platform::sldworks::model::ParseDocument(
      nrvtest::HostFileText(folder / "drives" / "C" / "Work" / "Example" / "Frame.slddrw"));
  ASSERT_EQ(drawing.sheets.size(), 3u);
  EXPECT_EQ(drawing.sheets[0].paperSize, 9);
  EXPECT_DOUBLE_EQ(drawing.sheets[0].width, 0.594);
  EXPECT_EQ(drawing.sheets[0].templateType, 12);
  EXPECT_EQ(drawing.sheets[0].templateName, "C:\\Formats\\a3 - din.slddrt");
  EXPECT_EQ(drawing.sheets[1].paperSize, 6) << "only the current sheet";
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
}

}  // namespace
