// The save-as report in Norvane's work path: its layout, the lists of a copy run and of a normal
// run, short entries, the references of a saved file, and appending or replacing the file.
#include <gtest/gtest.h>

#include "platform/automation/Convert.h"
#include "platform/win/Disk.h"
#include "saveas/mdlswSaveAs.h"
#include "structure/save_walk_fixture.h"

namespace nrvtest {
namespace {

using platform::automation::SafeArray;
using platform::automation::Variant;

// The lists live outside the fixture object, and its destructor empties just the names given here.
// A test that fills a further list must add it, or its entries remain for the next test.
constexpr const char* kLists[] = {"SavedAsFiles", "SavedAsFailedFiles", "SavedAsNewFiles",
                                  "SavedAsCopyFiles", "SavedAsCopyFailedFiles"};

// Wraps each text in a Variant of its own and the whole array in one more, so that a list of names
// can itself be one element of an entry.
Variant StringList(const std::vector<std::string>& texts) {
  std::vector<Variant> values;
  for (const std::string& text : texts) values.emplace_back(text);
  return Variant(SafeArray::Of(values));
}

class SaveAsReport : public SaveWalkTest {
 protected:
  // Report() reads from this same folder, so the two must change together.
  SaveAsReport() { Connection().workPath = "C:\\Work\\"; }
  ~SaveAsReport() override {
    for (const char* list : kLists) nrvsw::ClearEnum(list, 0);
  }
  // A full entry: type, external-reference flag, old name, short name, external-reference info,
  // saved-as name, description, ident, record key, referencing documents.
  static void File(const char* list, const std::string& oldName, const std::string& savedAs,
                   const Variant& extRefs = Variant()) {
    // The flag in element 1 is derived from extRefs: the default empty Variant gives False, an
    // array gives True. A test that passes references must therefore hand "True" to Block().
    nrvsw::AddToEnum(
        list, nrvsw::enum_item::kSaveAsRecord,
        Variant(SafeArray::Of({Variant(1), Variant(extRefs.IsArray()), Variant(oldName),
                               Variant(std::string("Short")), extRefs, Variant(savedAs),
                               Variant(std::string("Bolt M8")), Variant(std::string("B-9")),
                               Variant(std::string("K9")), Variant()})),
        false, 0);
  }
  std::string Report(const char* name) { return FileText(std::string("C:\\Work\\") + name); }
  // Builds the text expected for one entry made by File(), so the fixed values here (1, Short,
  // Bolt M8, B-9, K9) must match those filed there. An empty savedAs still leaves the arrow and
  // its blank. The tail follows the Text_138 line and takes the reference lines, which must bring
  // their own indents and line ends.
  static std::string Block(const std::string& oldName, const std::string& savedAs,
                           const std::string& tail = "", const std::string& extRefsFlag = "False") {
    const std::string i8(8, ' ');
    return oldName + "\r\n---> " + savedAs + "\r\n" + i8 + "Text_133=1\r\n" + i8 +
           "Text_134=" + extRefsFlag + "\r\n" + i8 + "Text_135=Short\r\n" + i8 +
           "Text_136=Bolt M8\r\n" + i8 + "Text_137=B-9\r\n" + i8 + "Text_138=K9\r\n" + tail;
  }
  // The tests compare the whole file, so the reported time must be exactly this one.
  static constexpr const char* kHead = "05.01.2026 09:00:00;  Text_142\r\nText_120\r\n\r\n";
  static constexpr const char* kEnd = "\r\nEnde\r\n\r\n\r\n";
};

// The entries are filed in the order new, failed, saved, the reverse of the expected report, so
// the order of the sections cannot come from the order of filing.
TEST_F(SaveAsReport, ANormalRunListsSavedFailedAndNewFilesInThatOrder) {
  File("SavedAsNewFiles", "C:\\Work\\New.sldprt", "C:\\Vault\\N-1.sldprt");
  File("SavedAsFailedFiles", "C:\\Work\\Failed.sldprt", "");
  // The blanks around the saved-as name are deliberate: the expected block has the name without
  // them.
  File("SavedAsFiles", "C:\\Work\\Old.sldprt", " C:\\Vault\\O-1.sldprt ");
  nrvsw::gSldWorks4EDM->PrintSaveAsReport(false, false);
  EXPECT_EQ(Report("SavedAsFiles.txt"),
            std::string(kHead) + "\r\nText_121\r\n\r\n" +
                Block("C:\\Work\\Old.sldprt", "C:\\Vault\\O-1.sldprt") +
                "\r\nText_122\r\nText_123\r\n\r\n" + Block("C:\\Work\\Failed.sldprt", "") +
                "\r\nText_124\r\n" + Block("C:\\Work\\New.sldprt", "C:\\Vault\\N-1.sldprt") + kEnd);
}

TEST_F(SaveAsReport, ACopyRunListsItsOwnListsAndTheReferencesOfTheSavedFile) {
  File("SavedAsNewFiles", "C:\\Work\\New.sldprt", "C:\\Vault\\N-1.sldprt");
  // The reference info is a pair. Its first element becomes the Text_140 line; its second, an
  // array, becomes one line per file under Text_141, indented by twelve blanks instead of eight.
  File("SavedAsCopyFiles", "C:\\Work\\Old.sldprt", kBracket,
       Variant(SafeArray::Of({Variant(std::string("Ref")),
                              StringList({"C:\\A.sldprt", "C:\\B.sldprt", "C:\\C.sldprt"})})));
  nrvsw::SW_PrintSaveAsReport(true, false);
  const std::string i8(8, ' '), i12(12, ' ');
  EXPECT_EQ(Report("CopiedFiles.txt"),
            std::string(kHead) + "\r\nText_121\r\n\r\n" +
                Block("C:\\Work\\Old.sldprt", kBracket,
                      i8 + "Text_140=Ref\r\n" + i8 + "Text_141:\r\n" + i12 + "C:\\A.sldprt\r\n" +
                          i12 + "C:\\B.sldprt\r\n" + i12 + "C:\\C.sldprt\r\n",
                      "True") +
                kEnd);
  // The new-file entry filed above belongs to a normal run: it must not show in the copy report,
  // nor cause a normal report to be written.
  EXPECT_FALSE(platform::win::TheDisk().Exists("C:\\Work\\SavedAsFiles.txt"));
}

// The entry ends after element 2, the old name. The arrow line is still written, with nothing
// behind it, while the lines from Text_135 on are left out rather than written empty. The flag is
// True, yet without reference info no Text_140 or Text_141 line appears.
TEST_F(SaveAsReport, AShortEntryGivesOnlyTheLinesOfItsElements) {
  nrvsw::AddToEnum("SavedAsFiles", nrvsw::enum_item::kByElement0,
                   Variant(SafeArray::Of({Variant(2), Variant(true),
                                          Variant(std::string("C:\\Work\\Short.sldasm"))})),
                   false, 0);
  nrvsw::SW_PrintSaveAsReport(false, false);
  EXPECT_EQ(Report("SavedAsFiles.txt"),
            std::string(kHead) + "\r\nText_121\r\n\r\nC:\\Work\\Short.sldasm\r\n---> \r\n" +
                std::string(8, ' ') + "Text_133=2\r\n" + std::string(8, ' ') + "Text_134=True\r\n" +
                kEnd);
}

// The second argument chooses appending. The calls with false, true and false leave one report,
// then two, then one again.
TEST_F(SaveAsReport, AppendingAddsAReportReplacingStartsAnew) {
  nrvsw::SW_PrintSaveAsReport(false, false);
  nrvsw::SW_PrintSaveAsReport(false, true);
  // No entry is filed, so the section headings are missing too and a report is just head and end.
  const std::string one = std::string(kHead) + kEnd;
  EXPECT_EQ(Report("SavedAsFiles.txt"), one + one);
  nrvsw::SW_PrintSaveAsReport(false, false);
  EXPECT_EQ(Report("SavedAsFiles.txt"), one);
}

}  // namespace
}  // namespace nrvtest
