// The table of GUI function numbers: each number's call and arguments, read from the active
// document.
#include <gtest/gtest.h>

#include "gui/gui_callback_fixture.h"
#include "platform/automation/Dispatch.h"
#include "platform/automation/Error.h"

namespace nrvtest {
namespace {

using Names = std::vector<std::string>;

struct Row {
  std::int32_t number;
  Names calls;
};

// An assembly whose full name carries a blank at its end: the start name is trimmed, "the name"
// of a row is not.
constexpr const char* kAssembly = "C:\\Work\\Box.SLDASM ";
const std::string T = "\"C:\\Work\\Box.SLDASM\"";
const std::string N = "\"C:\\Work\\Box.SLDASM \"";

const std::string kOpenTail = ", \"\", 0, True, True, False, False, False, False, True, True, True, False, -, -, False, False, True, False, True)";
const std::string kMax = "2147483647";

const Row kAssemblyRows[] = {
    {1, {"Front"}},
    {2, {"NewDoc2(\"\", 1, False, \"\", 0, \"\", 0, 0, 0)"}},
    {3, {"NewDoc2(\"\", 2, False, \"\", 0, \"\", 0, 0, 0)"}},
    {4, {"NewDoc2(\"\", 3, False, \"\", 0, \"\", 0, 0, 0)"}},
    {23, {"NewDoc2(\"\", 0, False, \"\", 0, \"\", 0, 0, 0)"}},
    {5, {"InsertDoc(\"*.SLDPRT\", \"\", Nothing, Nothing, True, True, False, False)"}},
    {6, {"InsertDoc(\"*.SLDASM\", \"\", Nothing, Nothing, True, True, False, False)"}},
    {15, {}},
    {16, {}},
    {25, {"InsertDoc(\"*.SLDPRT\", \"\", Nothing, Nothing, False, True, True, False)"}},
    {26, {"InsertDoc(\"*.SLDASM\", \"\", Nothing, Nothing, False, True, True, False)"}},
    {35, {"InsertDoc(\"*.SLDPRT|*.SLDASM\", \"\", Nothing, Nothing, True, True, False, False)"}},
    {36, {"InsertDoc(\"*.SLDPRT|*.SLDASM\", \"\", Nothing, Nothing, False, True, False, False)"}},
    {37, {"InsertDoc(\"*.SLDPRT|*.SLDASM\", \"\", Nothing, Nothing, False, True, True, False)"}},
    {38, {"InsertDoc(\"*.SLDPRT|*.SLDASM\", \"\", Nothing, Nothing, True, True, True, False)"}},
    {7, {"SaveAsToNorvane(doc, " + T + ", 20, False, False, False, False, True, True, -, " + kMax + ")"}},
    {8, {"SaveAsToNorvane(doc, " + T + ", 0, False, False, False, False, True, True, -, " + kMax + ")"}},
    {29, {"SaveAsToNorvane(doc, " + T + ", 20, True, False, False, False, False, False, -, " + kMax + ")"}},
    {33, {"SaveAsToNorvane(doc, " + T + ", 0, True, False, False, False, True, True, True, " + kMax + ")"}},
    {34, {"SaveAsToNorvane(doc, " + T + ", 0, True, False, False, False, True, True, True, 1)"}},
    {45, {"SaveAsToNorvane(doc, " + T + ", 20, False, False, True, False, False, True, -, " + kMax + ")"}},
    {46, {"SaveAsToNorvane(doc, " + T + ", 0, False, False, True, False, False, True, -, " + kMax + ")"}},
    {69, {"SaveAsToNorvane(doc, " + N + ", 0, False, False, True, False, False, True, True, 1)"}},
    {9, {"UpdateDocument(" + N + ", 0, 0, False, True, True, False, True, False, True, False, False, False, \"\")"}},
    {49, {"UpdateDocument(" + N + ", 0, 0, False, True, True, False, False, False, True, False, False, False, \"\")"}},
    {66, {"UpdateDocument(" + N + ", 0, 0, False, True, True, True, True, True, False, False, False, False, \"\")"}},
    {12, {"OpenDoc(\"*.SLDPRT\"" + kOpenTail}},
    {13, {"OpenDoc(\"*.SLDASM\"" + kOpenTail}},
    {14, {"OpenDoc(\"*.SLDDRW\"" + kOpenTail}},
    {24, {"OpenDoc(\"*.SLDPRT|*.SLDASM|*.SLDDRW\"" + kOpenTail}},
    {17, {"DocStructureToNorvane(doc, " + N + ", False)"}},
    {18, {"DocStructureToNorvane(doc, " + N + ", True)"}},
    {20, {"CleanRefsAfterSaveAs(False, True)", "CleanRefsAfterSaveAs(True, True)"}},
    {21, {"PrintSaveAsReport(False, False)"}},
    {22, {"PrintSaveAsReport(False, True)"}},
    {28, {"EditSelCompEDMRecord(doc, " + N + ", 0)"}},
    {27, {"EditSelCompEDMRecord(doc, " + N + ", 20)"}},
    {52, {"EditSelCompEDMRecord(doc, " + N + ", 47)"}},
    {48, {"EditSelCompEDMLink(doc, " + N + ", 0)"}},
    {47, {"EditSelCompEDMLink(doc, " + N + ", 20)"}},
    {53, {"EditSelCompEDMLink(doc, " + N + ", 47)"}},
    {54, {"NewDrawingFromSelectedComponent(doc, " + N + ", 0, False)"}},
    {56, {"NewDrawingFromSelectedComponent(doc, " + N + ", 20, False)"}},
    {55, {"NewDrawingFromSelectedComponent(doc, " + N + ", 47, False)"}},
    {57, {"OpenDrawingFromSelectedComponent(doc, " + N + ", 0, False)"}},
    {59, {"OpenDrawingFromSelectedComponent(doc, " + N + ", 20, False)"}},
    {58, {"OpenDrawingFromSelectedComponent(doc, " + N + ", 47, False)"}},
    {60, {"SaveSelectedComponentAsNrvDocSec(doc, " + N + ", 0, False, False)"}},
    {62, {"SaveSelectedComponentAsNrvDocSec(doc, " + N + ", 20, False, False)"}},
    {61, {"SaveSelectedComponentAsNrvDocSec(doc, " + N + ", 47, False, False)"}},
    {63, {"SaveSelectedComponentAsNrvDocSec(doc, " + N + ", 0, False, True)"}},
    {65, {"SaveSelectedComponentAsNrvDocSec(doc, " + N + ", 20, False, True)"}},
    {64, {"SaveSelectedComponentAsNrvDocSec(doc, " + N + ", 47, False, True)"}},
    {39, {"UpDateSelectedComponent(doc, " + N + ", 20, False, True, True)"}},
    {51, {"UpDateSelectedComponent(doc, " + N + ", 47, False, True, True)"}},
    {67, {"UpDateSelectedComponent(doc, " + N + ", 20, True, False, True)"}},
    {68, {"UpDateSelectedComponent(doc, " + N + ", 47, True, False, True)"}},
    {30, {"ReplaceSelectedComponent(doc, " + N + ", True, False, False, False, -, -, 0)"}},
    {31, {"ReplaceSelectedComponent(doc, " + N + ", True, False, True, False, -, -, 0)"}},
    {32, {"ReplaceSelectedComponent(doc, " + N + ", True, False, True, True, -, -, 0)"}},
    {42, {"ReplaceSelectedComponent(doc, " + N + ", True, False, False, False, -, -, 2)"}},
    {43, {"ReplaceSelectedComponent(doc, " + N + ", True, False, False, False, -, -, 4)"}},
    {44, {"ReplaceSelectedComponent(doc, " + N + ", True, False, False, False, -, -, 6)"}},
    {71, {"ReplaceSelectedComponent(doc, " + N + ", True, True, False, False, -, -, 0)"}},
    {40, {}},
    {41, {}},
    {50, {"ExportDocInfosToNORVANE(doc, " + N + ", \"\", 1, -1, -1, -, False, False, False)"}},
    {70, {"RectifyReferences(" + N + ", True)"}},
    {72, {}},
    {93, {}},
};

TEST_F(GuiCallbackTest, EachNumberCallsItsMemberWithTheArgumentsOfItsRow) {
  for (const Row& row : kAssemblyRows) {
    OpenDocument(2, kAssembly);
    journal->clear();
    RunRow(row.number);
    EXPECT_EQ(Calls(), row.calls) << row.number;
  }
}

TEST_F(GuiCallbackTest, DrawingRowsRunOnlyOnADrawing) {
  const std::string name = "\"C:\\Work\\Plan.SLDDRW\"";
  const Row drawingRows[] = {
      {15, {"InsertDoc(\"*.SLDPRT\", \"\", Nothing, Nothing, False, True, False, False)"}},
      {16, {"InsertDoc(\"*.SLDASM\", \"\", Nothing, Nothing, False, True, False, False)"}},
      {40, {"BOMtoNORVANE(doc)"}},
      {41, {"PrepFunc(ManBomPos, -, Errorlevel, 3, False, C:\\Work\\Plan.SLDDRW, , 1, , )",
            "InsertObjectFromFileOverBOM(\"C:\\Work\\Plan.xls\", doc, \"\", \"\")"}},
      {39, {}},
  };
  for (const Row& row : drawingRows) {
    OpenDocument(3, "C:\\Work\\Plan.SLDDRW");
    journal->clear();
    RunRow(row.number);
    EXPECT_EQ(Calls(), row.calls) << row.number;
  }
}

TEST_F(GuiCallbackTest, WithNoDocumentTheTypedRowsRunNothing) {
  for (std::int32_t number : {5, 6, 15, 16, 35, 36, 37, 38, 39, 40, 41, 51, 67, 68, 8, 33}) {
    journal->clear();
    RunRow(number);
    EXPECT_TRUE(Calls().empty()) << number;
  }
  RunRow(2);
  EXPECT_EQ(Calls(), Names{"NewDoc2(\"\", 1, False, \"\", 0, \"\", 0, 0, 0)"});
}

TEST_F(GuiCallbackTest, ANewDocumentIsNamedByItsTitleButRowSixtyNineKeepsTheEmptyName) {
  OpenDocument(1, "", "  Teil1  ");
  RunRow(7);
  RunRow(69);
  EXPECT_EQ(Calls(),
            (Names{"SaveAsToNorvane(doc, \"Teil1\", 20, False, False, False, False, True, True, -, " + kMax + ")",
                   "SaveAsToNorvane(doc, \"\", 0, False, False, True, False, False, True, True, 1)"}));
}

TEST_F(GuiCallbackTest, UpdateOptionsThreeUpdateReferencesAndSave) {
  config["UpDatePropsOptions"] = platform::automation::Variant("3");
  Norvane().config = config;
  OpenDocument(2, kAssembly);
  RunRow(9);
  RunRow(49);
  EXPECT_EQ(Calls(),
            (Names{"UpdateDocument(" + N + ", 0, 0, True, True, True, False, True, False, False, False, True, False, \"\")",
                   "UpdateDocument(" + N + ", 0, 0, True, True, True, False, False, False, False, False, True, False, \"\")"}));
  EXPECT_EQ(Entries({"ConfigValue UpDatePropsOptions 1 SLDASM"}).size(), 2u);
}

TEST_F(GuiCallbackTest, TheObjectFileIsInsertedOnlyWhenManBomPosAnswersZero) {
  for (const char* answer : {"", "1", "00", " 0"}) {
    OpenDocument(3, "C:\\Work\\Plan.SLDDRW");
    Norvane().prepFuncAnswer = answer;
    journal->clear();
    RunRow(41);
    EXPECT_EQ(Calls().size(), 1u) << '"' << answer << '"';
  }
}

// The active document's configuration changes are cleared by the event sink, by name.
class ConfigChangesSinkDouble : public platform::automation::Dispatch, public EventSinkDouble {
 public:
  using EventSinkDouble::EventSinkDouble;
  int clears = 0;
  platform::automation::Variant Invoke(std::string_view name, platform::automation::InvokeKind,
                                       platform::automation::Args& args) override {
    if (name == "ClearStoredConfigChanges" && args.size() == 1) ++clears;
    return {};
  }
};

TEST_F(GuiCallbackTest, ConfigurationChangesAreClearedOnlyAfterTheConfigurationsWereSent) {
  auto sink = std::make_shared<ConfigChangesSinkDouble>(journal);
  session->events = sink;
  OpenDocument(2, kAssembly);
  session->configsAllNewResult = false;
  RunRow(19);
  EXPECT_EQ(sink->clears, 0);
  session->configsAllNewResult = true;
  RunRow(19);
  EXPECT_EQ(sink->clears, 1);
  EXPECT_EQ(Calls(), Names(2, "DocConfigsAllNewToNorvane(doc, \"\")"));
}

TEST_F(GuiCallbackTest, ASinkWithoutTheMemberFailsRowNineteenWithoutHarm) {
  session->events = std::make_shared<EventSinkDouble>(journal);
  OpenDocument(2, kAssembly);
  RunRow(19);
  Pick(21);
  EXPECT_EQ(Calls().back(), "PrintSaveAsReport(False, False)");
}

// The info's name ends in a blank, which the definitions store trims from its keys: the info is
// never found there, so the save stays alone.
TEST_F(GuiCallbackTest, SavesIntoNorvaneReadTheInfoWithItsTrailingBlank) {
  PutSessionDefinitions("[Part]\r\nSuppressOpenDocsOnFuncInfoDialogShown = 1\r\n");
  OpenDocument(1, "C:\\Work\\Teil.SLDPRT");
  RunRow(8);
  EXPECT_EQ(Calls().size(), 1u);
  EXPECT_FALSE(nrvsw::FuncBusyWindow().SuppressForm);
}

TEST_F(GuiCallbackTest, ClosingAWindowThatIsNotLoadedChangesNothing) {
  nrvsw::FuncBusyWindow().SuppressForm = true;
  nrvsw::FuncBusyWindow().Canceled = true;
  nrvsw::UnloadFuncBusyWindow();
  EXPECT_TRUE(nrvsw::FuncBusyWindow().SuppressForm);
  EXPECT_TRUE(nrvsw::FuncBusyWindow().Canceled);
  EXPECT_FALSE(nrvsw::FuncBusyWindow().Loaded);
}

}  // namespace
}  // namespace nrvtest
