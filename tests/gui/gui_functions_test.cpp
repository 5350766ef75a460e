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

const std::string kMax = "2147483647";

// A recorded call: the member and its arguments as the session double writes them.
struct Call {
  std::string member;
  Names args;
};

Call Parse(const std::string& text) {
  Call call{text.substr(0, text.find('(')), {}};
  const auto open = text.find('(');
  if (open == std::string::npos) return call;
  const std::string inner = text.substr(open + 1, text.size() - open - 2);
  for (std::size_t start = 0; start <= inner.size();) {
    const auto comma = inner.find(", ", start);
    call.args.push_back(inner.substr(start, comma - start));
    if (comma == std::string::npos) break;
    start = comma + 2;
  }
  return call;
}

class GuiRowsTest : public GuiCallbackTest {
 protected:
  // The calls of one row run with the assembly active.
  std::vector<Call> RowCalls(std::int32_t number) {
    OpenDocument(2, kAssembly);
    journal->clear();
    RunRow(number);
    std::vector<Call> calls;
    for (const auto& text : Calls()) calls.push_back(Parse(text));
    return calls;
  }
  // The one call of a row; a failure names the row when it makes another number of calls.
  Call RowCall(std::int32_t number) {
    const auto calls = RowCalls(number);
    EXPECT_EQ(calls.size(), 1u) << "row " << number;
    return calls.empty() ? Call{} : calls.front();
  }
};

// Each menu item's number reaches the session member the item stands for; the rows of a drawing's
// items and the reload rows make no call of the session while an assembly is active.
TEST_F(GuiRowsTest, EachNumberReachesTheMemberOfItsMenuItem) {
  const std::vector<std::pair<std::string, std::vector<std::int32_t>>> members = {
      {"Front", {1}},
      {"NewDoc2", {2, 3, 4, 23}},
      {"OpenDoc", {12, 13, 14, 24}},
      {"InsertDoc", {5, 6, 25, 26, 35, 36, 37, 38}},
      {"SaveAsToNorvane", {7, 8, 29, 33, 34, 45, 46, 69}},
      {"UpdateDocument", {9, 49, 66}},
      {"DocStructureToNorvane", {17, 18}},
      {"PrintSaveAsReport", {21, 22}},
      {"EditSelCompEDMRecord", {27, 28, 52}},
      {"EditSelCompEDMLink", {47, 48, 53}},
      {"NewDrawingFromSelectedComponent", {54, 55, 56}},
      {"OpenDrawingFromSelectedComponent", {57, 58, 59}},
      {"SaveSelectedComponentAsNrvDocSec", {60, 61, 62, 63, 64, 65}},
      {"UpDateSelectedComponent", {39, 51, 67, 68}},
      {"ReplaceSelectedComponent", {30, 31, 32, 42, 43, 44, 71}},
      {"ExportDocInfosToNORVANE", {50}},
      {"RectifyReferences", {70}},
  };
  for (const auto& [member, numbers] : members) {
    for (std::int32_t number : numbers) EXPECT_EQ(RowCall(number).member, member) << number;
  }
  for (std::int32_t number : {15, 16, 40, 41, 72, 93})
    EXPECT_TRUE(RowCalls(number).empty()) << number;
}

TEST_F(GuiRowsTest, NewAndOpenRowsAskForTheTypesOfTheirMenuItem) {
  const std::pair<std::int32_t, const char*> newRows[] = {{2, "1"}, {3, "2"}, {4, "3"}, {23, "0"}};
  for (const auto& [number, type] : newRows) {
    EXPECT_EQ(RowCall(number).args,
              (Names{"\"\"", type, "False", "\"\"", "0", "\"\"", "0", "0", "0"}))
        << number;
  }
  const std::pair<std::int32_t, const char*> openRows[] = {{12, "\"*.SLDPRT\""},
                                                           {13, "\"*.SLDASM\""},
                                                           {14, "\"*.SLDDRW\""},
                                                           {24, "\"*.SLDPRT|*.SLDASM|*.SLDDRW\""}};
  const Names options = RowCall(12).args;
  for (const auto& [number, mask] : openRows) {
    Names args = RowCall(number).args;
    EXPECT_EQ(args.front(), mask) << number;
    // Apart from the mask, the open rows open alike: visible, activated, with the updates.
    args.front() = options.front();
    EXPECT_EQ(args, options) << number;
  }
  EXPECT_EQ(options,
            (Names{"\"*.SLDPRT\"", "\"\"", "0",     "True", "True",  "False", "False", "False",
                   "False",        "True", "True",  "True", "False", "-",     "-",     "False",
                   "False",        "True", "False", "True"}));
}

// InsertDoc(mask, "", Nothing, Nothing, NamedView, True, InsertNewDoc, False).
TEST_F(GuiRowsTest, InsertRowsOfferTheirTypesAsANamedViewOrAsANewDocument) {
  struct Row {
    std::int32_t number;
    const char* mask;
    bool namedView, newDocument;
  };
  const Row rows[] = {
      {5, "\"*.SLDPRT\"", true, false},           {6, "\"*.SLDASM\"", true, false},
      {25, "\"*.SLDPRT\"", false, true},          {26, "\"*.SLDASM\"", false, true},
      {35, "\"*.SLDPRT|*.SLDASM\"", true, false}, {36, "\"*.SLDPRT|*.SLDASM\"", false, false},
      {37, "\"*.SLDPRT|*.SLDASM\"", false, true}, {38, "\"*.SLDPRT|*.SLDASM\"", true, true},
  };
  const auto flag = [](bool on) { return std::string(on ? "True" : "False"); };
  for (const Row& row : rows) {
    EXPECT_EQ(RowCall(row.number).args,
              (Names{row.mask, "\"\"", "Nothing", "Nothing", flag(row.namedView), "True",
                     flag(row.newDocument), "False"}))
        << row.number;
  }
}

// SaveAsToNorvane(doc, name, SelType, CopyKnown, False, CheckKnownOnly, False, ReplaceRefs,
// HandleExtRefs, Traverse, StopLevel): the rows of the selected components pass selection type
// 20; the copies copy known documents; the checks only check what Norvane knows and leave the
// references alone; the copies of a document traverse it, the "first level" rows stop at 1. The
// name is the trimmed name the call started with, but row 69 passes the active document's full
// name as it stands.
TEST_F(GuiRowsTest, SaveRowsSaveTheSelectionOrTheDocumentAsACopyOrOnlyCheckIt) {
  struct Row {
    std::int32_t number;
    const std::string name;
    const char* selection;
    bool copy, checkOnly, replaceReferences, handleExternal;
    const char* traverse;
    const std::string stopLevel;
  };
  const Row rows[] = {
      {7, T, "20", false, false, true, true, "-", kMax},
      {8, T, "0", false, false, true, true, "-", kMax},
      {29, T, "20", true, false, false, false, "-", kMax},
      {33, T, "0", true, false, true, true, "True", kMax},
      {34, T, "0", true, false, true, true, "True", "1"},
      {45, T, "20", false, true, false, true, "-", kMax},
      {46, T, "0", false, true, false, true, "-", kMax},
      {69, N, "0", false, true, false, true, "True", "1"},
  };
  const auto flag = [](bool on) { return std::string(on ? "True" : "False"); };
  for (const Row& row : rows) {
    EXPECT_EQ(RowCall(row.number).args,
              (Names{"doc", row.name, row.selection, flag(row.copy), "False", flag(row.checkOnly),
                     "False", flag(row.replaceReferences), flag(row.handleExternal), row.traverse,
                     row.stopLevel}))
        << row.number;
  }
}

// The rows of a selection come in threes: nothing selected (0), components (20), configurations
// (47); a family's rows differ in that alone, but for the secondary documents saved as new.
TEST_F(GuiRowsTest, SelectionRowsPassWhatTheUserSelected) {
  struct Family {
    std::int32_t nothing, components, configurations;
  };
  const Family families[] = {{28, 27, 52}, {48, 47, 53}, {54, 56, 55},
                             {57, 59, 58}, {60, 62, 61}, {63, 65, 64}};
  for (const Family& family : families) {
    Names nothing = RowCall(family.nothing).args;
    ASSERT_GE(nothing.size(), 3u) << family.nothing;
    EXPECT_EQ(nothing[0], "doc");
    EXPECT_EQ(nothing[1], N) << family.nothing;
    EXPECT_EQ(nothing[2], "0") << family.nothing;
    for (const auto& [number, selection] :
         {std::pair{family.components, "20"}, std::pair{family.configurations, "47"}}) {
      Names args = RowCall(number).args;
      ASSERT_EQ(args.size(), nothing.size()) << number;
      EXPECT_EQ(args[2], selection) << number;
      args[2] = "0";
      EXPECT_EQ(args, nothing) << number;
    }
  }
  EXPECT_EQ(RowCall(28).args.size(), 3u);
  EXPECT_EQ(RowCall(48).args.size(), 3u);
  EXPECT_EQ(RowCall(54).args.back(), "False");
  EXPECT_EQ(RowCall(57).args.back(), "False");
  EXPECT_EQ(RowCall(60).args, (Names{"doc", N, "0", "False", "False"}));
  EXPECT_EQ(RowCall(63).args, (Names{"doc", N, "0", "False", "True"}));
}

// UpDateSelectedComponent(doc, name, SelType, Names, Props, AllDocs): the property rows update the
// properties, the name rows the names, each of the selected components or configurations, in all
// documents.
TEST_F(GuiRowsTest, ComponentUpdateRowsUpdateNamesOrPropertiesOfTheSelection) {
  const std::pair<std::int32_t, Names> rows[] = {
      {39, {"doc", N, "20", "False", "True", "True"}},
      {51, {"doc", N, "47", "False", "True", "True"}},
      {67, {"doc", N, "20", "True", "False", "True"}},
      {68, {"doc", N, "47", "True", "False", "True"}},
  };
  for (const auto& [number, args] : rows) EXPECT_EQ(RowCall(number).args, args) << number;
}

// ReplaceSelectedComponent(doc, name, True, Newest, Copy, NewVersion, -, -, TemplateTypes).
TEST_F(GuiRowsTest, ReplaceRowsReplaceByTheNewestACopyANewVersionOrATemplate) {
  struct Row {
    std::int32_t number;
    const char *newest, *copy, *newVersion, *templates;
  };
  const Row rows[] = {
      {30, "False", "False", "False", "0"}, {31, "False", "True", "False", "0"},
      {32, "False", "True", "True", "0"},   {42, "False", "False", "False", "2"},
      {43, "False", "False", "False", "4"}, {44, "False", "False", "False", "6"},
      {71, "True", "False", "False", "0"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(RowCall(row.number).args, (Names{"doc", N, "True", row.newest, row.copy,
                                               row.newVersion, "-", "-", row.templates}))
        << row.number;
  }
}

// UpdateDocument(name, 0, 0, Referenced, True, True, CompNames, ActiveConfigOnly, InAllOpenDocs,
// WriteableOnly, False, Save, False, ""): without update options row 9 updates the active
// configuration, row 49 every configuration, each only where it may write; row 66 updates the
// component names of the active configuration in all open documents.
TEST_F(GuiRowsTest, UpdateRowsUpdateTheActiveOrEveryConfigurationOrTheComponentNames) {
  // Referenced, CompNames, ActiveConfigOnly, InAllOpenDocs, WriteableOnly, Save.
  const std::pair<std::int32_t, Names> rows[] = {
      {9, {"False", "False", "True", "False", "True", "False"}},
      {49, {"False", "False", "False", "False", "True", "False"}},
      {66, {"False", "True", "True", "True", "False", "False"}},
  };
  for (const auto& [number, flags] : rows) {
    const Names& f = flags;
    EXPECT_EQ(RowCall(number).args, (Names{N, "0", "0", f[0], "True", "True", f[1], f[2], f[3],
                                           f[4], "False", f[5], "False", "\"\""}))
        << number;
  }
}

// The rows of the active document's structure, export and references; the save's report (row 22
// appends to it) and its clean-up (of the saves, then of the copies, each appending).
TEST_F(GuiRowsTest, DocumentRowsWorkOnTheActiveDocumentByItsFullName) {
  EXPECT_EQ(RowCall(17).args, (Names{"doc", N, "False"}));
  EXPECT_EQ(RowCall(18).args, (Names{"doc", N, "True"}));
  EXPECT_EQ(RowCall(21).args, (Names{"False", "False"}));
  EXPECT_EQ(RowCall(22).args, (Names{"False", "True"}));
  EXPECT_EQ(RowCall(50).args,
            (Names{"doc", N, "\"\"", "1", "-1", "-1", "-", "False", "False", "False"}));
  EXPECT_EQ(RowCall(70).args, (Names{N, "True"}));
  const auto clean = RowCalls(20);
  ASSERT_EQ(clean.size(), 2u);
  EXPECT_EQ(clean[0].member, "CleanRefsAfterSaveAs");
  EXPECT_EQ(clean[0].args, (Names{"False", "True"}));
  EXPECT_EQ(clean[1].args, (Names{"True", "True"}));
}

TEST_F(GuiCallbackTest, DrawingRowsRunOnlyOnADrawing) {
  const std::string name = "\"C:\\Work\\Plan.SLDDRW\"";
  const Row drawingRows[] = {
      {15, {"InsertDoc(\"*.SLDPRT\", \"\", Nothing, Nothing, False, True, False, False)"}},
      {16, {"InsertDoc(\"*.SLDASM\", \"\", Nothing, Nothing, False, True, False, False)"}},
      {40, {"BOMtoNORVANE(doc)"}},
      {41,
       {"PrepFunc(ManBomPos, -, Errorlevel, 3, False, C:\\Work\\Plan.SLDDRW, , 1, , )",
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
  EXPECT_EQ(
      Calls(),
      (Names{"SaveAsToNorvane(doc, \"Teil1\", 20, False, False, False, False, True, True, -, " +
                 kMax + ")",
             "SaveAsToNorvane(doc, \"\", 0, False, False, True, False, False, True, True, 1)"}));
}

TEST_F(GuiCallbackTest, UpdateOptionsThreeUpdateReferencesAndSave) {
  config["UpDatePropsOptions"] = platform::automation::Variant("3");
  Norvane().config = config;
  OpenDocument(2, kAssembly);
  RunRow(9);
  RunRow(49);
  EXPECT_EQ(
      Calls(),
      (Names{
          "UpdateDocument(" + N +
              ", 0, 0, True, True, True, False, True, False, False, False, True, False, \"\")",
          "UpdateDocument(" + N +
              ", 0, 0, True, True, True, False, False, False, False, False, True, False, \"\")"}));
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
