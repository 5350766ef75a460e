// The notifications that are only logged, each with its arguments in the keys it shows.
#include <gtest/gtest.h>

#include "onevents/on_events_fixture.h"

namespace nrvtest {
namespace {

using Names = std::vector<std::string>;

// Calls the logging handlers directly through the session's slots and compares the lines they
// write. The arguments are kept as named variables, and each handler runs once per test, so
// exactly one line, or one entry and exit pair, is expected for each.
class NoticesTest : public OnEventsTest {
 protected:
  nrvsw::SessionFunctionSeams& Slots() { return nrvsw::TheSessionFunctionSeams(); }
  ObjectRef model = part;
  // Differs on purpose from the 1 that the part itself answers to GetType, so DocType=2 in a line
  // proves that the argument was logged and not the document's own type.
  std::int32_t docType = 2;
};

TEST_F(NoticesTest, OneLineNoticesShowTheirArgumentsInOrder) {
  // The quotation marks inside some values show that they are not escaped: Welle "A" appears in
  // the log as "Welle "A"", with the outer pair added around it.
  std::string title = "Welle.sldprt", path = kPart, comp = "Welle-1", newComp = "Welle \"kurz\"-1",
              prop = "Benennung", config = "Standard", value = "Welle \"A\"", newValue = "Welle B";
  std::int32_t valueType = 30, openOrSave = 1, cause = 0;
  Slots().SW_OnDocumentLoad(title, path, model, docType);
  EXPECT_EQ(Slots().SW_OnComponentAdd(comp, model, docType), 0);
  EXPECT_EQ(Slots().SW_OnComponentRename(comp, newComp, model, docType), 0);
  EXPECT_EQ(Slots().SW_OnComponentDelete(comp, model, docType), 0);
  Slots().SW_OnAddCustomProperty(prop, config, value, valueType, model, docType);
  Slots().SW_OnChangeCustomProperty(prop, config, value, newValue, valueType, model, docType);
  Slots().SW_OnPromptForFilename(openOrSave, path, docType, cause);

  // The keys follow the order of the log line, not of the parameters: SW_OnDocumentLoad receives
  // the title before the path but shows DocPath first.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"SW_OnDocumentLoad",
       "DocPath=\"C:\\Work\\Welle.sldprt\"\r\nDocTitle=\"Welle.sldprt\"\r\nDocType=2"},
      {"SW_OnComponentAdd", "CompName=\"Welle-1\"\r\nDocType=2"},
      {"SW_OnComponentRename",
       "OldCompName=\"Welle-1\"\r\nNewCompName=\"Welle \"kurz\"-1\"\r\nDocType=2"},
      {"SW_OnComponentDelete", "CompName=\"Welle-1\"\r\nDocType=2"},
      {"SW_OnAddCustomProperty",
       "propName=\"Benennung\"\r\nConfig=\"Standard\"\r\nValue=\"Welle \"A\"\"\r\nvalueType=30\r\n"
       "DocType=2"},
      {"SW_OnChangeCustomProperty",
       "propName=\"Benennung\"\r\nConfig=\"Standard\"\r\noldValue=\"Welle \"A\"\"\r\n"
       "newValue=\"Welle B\"\r\nvalueType=30\r\nDocType=2"},
      {"SW_OnPromptForFilename",
       "OpenOrSave=1\r\nSuggestedFileName=\"C:\\Work\\Welle.sldprt\"\r\nDocType=2\r\nCause=0"},
  };
  for (const auto& [proc, text] : expected) {
    // Lines looks for the combined begin and done mark, Entries for the begin mark alone. Checking
    // both shows that the notice is a single line and not a pair.
    EXPECT_EQ(Lines(proc), Names{text}) << proc;
    EXPECT_TRUE(Entries(proc).empty()) << proc;
  }
}

TEST_F(NoticesTest, TwoLineNoticesShowTheirArgumentsOnEntryAndExit) {
  std::string file = "C:\\Work\\Norm\\Schraube.sldprt", templateName = "C:\\Vorlagen\\Teil.prtdot";
  Slots().SW_OnFileDropInAssyBegin(file, model);
  EXPECT_EQ(Slots().SW_OnFileDropInAssy(file, model), 0);
  EXPECT_EQ(Slots().SW_OnReferenceNotFound(file), 0);
  std::int32_t partType = 1;
  // The type reaches only the exit line as DocType = 1; the entry line shows the template name
  // alone.
  Slots().SW_OnFileNew(model, partType, templateName);

  const std::string name = "FileName=\"C:\\Work\\Norm\\Schraube.sldprt\"";
  const std::vector<std::tuple<std::string, std::string, std::string>> expected = {
      {"SW_OnFileDropInAssyBegin", name, name},
      {"SW_OnFileDropInAssy", name + "\r\nStopDrop=False", name + "\r\nStopDrop=False"},
      {"SW_OnReferenceNotFound", name, name},
      {"SW_OnFileNew", "TemplateName = \"C:\\Vorlagen\\Teil.prtdot\"",
       "TemplateName = \"C:\\Vorlagen\\Teil.prtdot\"\r\nDocType = 1"},
  };
  // Entry and exit are compared separately because they may differ, as they do for SW_OnFileNew.
  for (const auto& [proc, entry, exit] : expected) {
    EXPECT_EQ(Entries(proc), Names{entry}) << proc;
    EXPECT_EQ(Exits(proc), Names{exit}) << proc;
  }
  EXPECT_TRUE(journal->empty());  // nothing is asked of the session or of Norvane
}

}  // namespace
}  // namespace nrvtest
