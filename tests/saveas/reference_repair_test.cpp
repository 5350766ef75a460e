// The reference repair of a document: the saved references read from the CAD system and the
// Document Manager into three reports, the repair dialog scripted, and the chosen files written
// into the referencing documents with ReplacedReferences.txt.
#include <gtest/gtest.h>

#include "docmgr/DocMgrClasses.h"
#include "platform/automation/Convert.h"
#include "platform/sldworks/DocumentCodec.h"
#include "platform/ui/ChooseFileObject.h"
#include "platform/ui/FileNameDialog.h"
#include "platform/ui/FormUser.h"
#include "platform/ui/MessageBox.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "saveas/mdlswSaveAs.h"
#include "session/mdlswFuncCalls.h"
#include "session/mdlswFuncCalls_rows.h"
#include "structure/save_walk_fixture.h"

namespace nrvtest {
namespace {

using platform::automation::CStr;
using platform::automation::SafeArray;
using platform::automation::Variant;

constexpr const char* kCart = "C:\\Work\\Cart.sldasm";
// No test here writes a file at this path, so a reference to it counts as not found.
constexpr const char* kGone = "C:\\Old\\Bracket.sldprt";

// Each test writes its assemblies to the workspace, scripts the dialogs before the call that shows
// them, and then checks the files left on disk.
class ReferenceRepair : public SaveWalkTest {
 protected:
  ReferenceRepair() {
    Connection().workPath = "C:\\Work";
    nrvsw::InstallDocMgrClasses();
    nrvsw::InstallFileFuncRows();
    platform::ui::RegisterChooseFileClass();
  }
  // Parses the file as saved on disk, so it shows only what was really written. It looks at the
  // first component of the first configuration and nothing else: the assembly needs at least one,
  // and the reference under test must come first.
  std::string ComponentFile(const std::string& assembly) const {
    const auto doc = platform::sldworks::model::ParseDocument(workspace_.ReadFile(assembly));
    return doc.configurations.front().components.front().file;
  }
};

TEST_F(ReferenceRepair, TheDoorRepairsTheMovedPartWithTheFileTheUserPicks) {
  WriteAssembly(kCart, {{"Bracket-1", kGone}});
  platform::ui::FileNameDialogScript files({std::string(kBracket)});
  // The row is picked by the path of the missing file, so this text must match the reference
  // stored in the assembly.
  platform::ui::FormScript user("frmSwReferences",
                                {std::string("item LstVwObsoleteReferences ") + kGone,
                                 "mouseup LstVwObsoleteReferences 1 0 500 300",
                                 "dblclick LstVwObsoleteReferences", "click CmdOK"});
  // The arguments travel as one array, with the flag as the text "True" instead of a Boolean.
  Variant args(SafeArray::Of({Variant(kCart), Variant("True")}));
  platform::automation::ObjectRef doc;
  // Zero is the success answer here.
  EXPECT_EQ(nrvsw::SW_CallFuncByStringArgs("RECTIFYREFERENCES", args, doc), 0);

  EXPECT_EQ(ComponentFile(kCart), kBracket);
  const std::string head = std::string("Saved file references of \"") + kCart + "\"";
  // The report name is built from the document's, the dot turned into an underscore: Cart.sldasm
  // gives Cart_sldasm_References.log.
  EXPECT_EQ(FileText("C:\\Work\\Cart_sldasm_References.log"),
            head + ":\r\n\"" + kGone + "\" [1](1/1) [NotFound]\r\n");
  EXPECT_EQ(FileText("C:\\Work\\Cart_sldasm_MissingReferences.log"),
            head + ", if not found on the referenced location:\r\n\"" + kGone + "\" [1](1/1)\r\n");
  // The only reference is missing, yet this report is still written, with its heading alone.
  EXPECT_EQ(FileText("C:\\Work\\Cart_sldasm_FoundReferences.log"),
            head + ", if found on the referenced location:\r\n");
  const std::string log = FileText("C:\\Work\\ReplacedReferences.txt");
  EXPECT_NE(log.find(std::string("    SW_ReplaceReferences    [") + kCart + "]    \"" + kGone +
                     "\" ---> \"" + kBracket + "\"\r\n\r\n"),
            std::string::npos)
      << log;
}

TEST_F(ReferenceRepair, TwoAssembliesReferencingEachOtherAreReadOnceEachWithTheirOwnTotals) {
  const std::string sub = "C:\\Work\\Sub.sldasm";
  const std::string gone2 = "C:\\Old\\Plate.sldprt";
  WriteAssembly(kCart, {{"Sub-1", sub}, {"Bracket-1", kGone}});
  // Sub names Cart again, which closes a circle. Cart is listed below Sub at level 2 but its own
  // references are not followed a second time, so the reading ends.
  WriteAssembly(sub, {{"Cart-1", kCart}, {"Plate-1", gone2}});
  const auto read = [&](std::string& found, std::string& missing, std::string& all) {
    std::string doc = kCart;
    bool down = true;
    return nrvsw::SW_GetSavedReferences(doc, down, 1, Variant(), Variant(), found, missing, all);
  };
  std::string found, missing, all;
  const Variant list = read(found, missing, all);
  const std::string q = "\"";
  // The brackets hold the level, the parentheses the position and total among the references of
  // one parent, counted separately for each report. Sub is (1/1) here, since Cart's other
  // reference is missing, but (1/2) in the full list. Each level below the first adds a tab.
  EXPECT_EQ(found, "\r\n" + q + sub + q + " [1](1/1)\r\n\t" + q + kCart + q + " [2](1/1)");
  EXPECT_EQ(missing, "\r\n\t" + q + gone2 + q + " [2](1/1)\r\n" + q + kGone + q + " [1](1/1)");
  EXPECT_EQ(all, "\r\n" + q + sub + q + " [1](1/2)\r\n\t" + q + kCart + q + " [2](1/2)\r\n\t" + q +
                     gone2 + q + " [2](2/2) [NotFound]\r\n" + q + kGone + q +
                     " [1](2/2) [NotFound]");
  ASSERT_TRUE(list.IsArray());
  std::vector<std::string> entries;
  // An entry holds the referenced file, the referencing file, whether it was found, and the level.
  // Entries come depth first: Plate, below Sub, precedes Cart's second reference.
  for (const Variant& e : list.AsArray().Elements()) {
    const SafeArray& a = e.AsArray();
    entries.push_back(CStr(a.At(0)) + "|" + CStr(a.At(1)) + "|" + CStr(a.At(2)) + "|" +
                      CStr(a.At(3)));
  }
  EXPECT_EQ(entries,
            (std::vector<std::string>{
                sub + "|" + kCart + "|True|1", std::string(kCart) + "|" + sub + "|True|2",
                gone2 + "|" + sub + "|False|2", std::string(kGone) + "|" + kCart + "|False|1"}));

  // Left open in the CAD system at the user's word, the document is not read at all.
  Open(kCart, 2);
  platform::ui::MessageBoxScript boxes({7});
  std::string found2, missing2, all2;
  const Variant list2 = read(found2, missing2, all2);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  // Only the low 16 bits of the style are compared, so higher flags do not matter.
  EXPECT_EQ(boxes.Shown()[0].style & 0xFFFF, 36);
  EXPECT_EQ(all2, "");
  // The result is Empty, not an array without elements, so a caller must test it before calling
  // AsArray.
  EXPECT_TRUE(list2.IsEmpty());
}

TEST_F(ReferenceRepair, ACancelledDocumentChoiceWritesNoReport) {
  platform::ui::FileNameDialogScript files({std::nullopt});
  // With no document name given, the procedure has to ask for one, and the script's nullopt
  // cancels that dialog.
  std::string doc;
  bool down = true;
  EXPECT_FALSE(nrvsw::SW_RectifyReferences(doc, down));
  ASSERT_EQ(files.Shown().size(), 1u);
  EXPECT_EQ(files.Shown()[0].title, "Select File to check");
  EXPECT_EQ(files.Shown()[0].filter,
            "SolidWorks Assemblies (*.sldasm):*.sldasm|SolidWorks Drawings (*.slddrw):*.slddrw|"
            "SolidWorks Parts (*.sldprt):*.sldprt");
  EXPECT_FALSE(nrvsw::FileExists("C:\\Work\\ReplacedReferences.txt"));
}

TEST_F(ReferenceRepair, AFailedReplacementIsLoggedApartAndMakesTheWholeFail) {
  WriteAssembly(kCart, {{"Bracket-1", kGone}});
  // Each entry is a triple of referencing file, old reference and new reference. The first can be
  // carried out, the bare 3 is no triple, and the last names an old reference that Cart does not
  // hold.
  const Variant replacements(SafeArray::Of(
      {Variant(SafeArray::Of({Variant(kCart), Variant(kGone), Variant(kBracket)})), Variant(3),
       Variant(
           SafeArray::Of({Variant(kCart), Variant("C:\\Nowhere\\X.sldprt"), Variant(kBracket)}))}));
  EXPECT_FALSE(nrvsw::SW_ReplaceReferences(replacements));
  EXPECT_NE(
      FileText("C:\\Work\\ReplaceFailedReferences.txt").find("\"C:\\Nowhere\\X.sldprt\" -X-> "),
      std::string::npos);
  // The failure does not undo the earlier success: the first triple stays written although the
  // whole call answers False.
  EXPECT_EQ(ComponentFile(kCart), kBracket);
  // A list without a single usable triple is a failure too.
  EXPECT_FALSE(nrvsw::SW_ReplaceReferences(Variant(SafeArray::Of({Variant(1)}))));
}

}  // namespace
}  // namespace nrvtest
