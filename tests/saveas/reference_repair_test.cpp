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
#include "saveas/mdlswSaveAs.h"
#include "session/mdlswFuncCalls.h"
#include "session/mdlswFuncCalls_rows.h"
#include "structure/save_walk_fixture.h"

namespace nrvtest {
namespace {

using platform::automation::SafeArray;
using platform::automation::Variant;

constexpr const char* kCart = "C:\\Work\\Cart.sldasm";
constexpr const char* kGone = "C:\\Old\\Bracket.sldprt";

class ReferenceRepair : public SaveWalkTest {
 protected:
  ReferenceRepair() {
    Connection().workPath = "C:\\Work";
    nrvsw::InstallDocMgrClasses();
    nrvsw::InstallReferenceReplacement();
    nrvsw::InstallReferenceRepair();
    nrvsw::InstallFileFuncRows();
    platform::ui::RegisterChooseFileClass();
  }
  std::string ComponentFile(const std::string& assembly) const {
    const auto doc = platform::sldworks::model::ParseDocument(workspace_.ReadFile(assembly));
    return doc.configurations.front().components.front().file;
  }
};

TEST_F(ReferenceRepair, TheDoorRepairsTheMovedPartWithTheFileTheUserPicks) {
  WriteAssembly(kCart, {{"Bracket-1", kGone}});
  platform::ui::FileNameDialogScript files({std::string(kBracket)});
  platform::ui::FormScript user("frmSwReferences",
                                {std::string("item LstVwObsoleteReferences ") + kGone,
                                 "mouseup LstVwObsoleteReferences 1 0 500 300", "dblclick LstVwObsoleteReferences",
                                 "click CmdOK"});
  Variant args(SafeArray::Of({Variant(kCart), Variant("True")}));
  platform::automation::ObjectRef doc;
  EXPECT_EQ(nrvsw::SW_CallFuncByStringArgs("RECTIFYREFERENCES", args, doc), 0);

  EXPECT_EQ(ComponentFile(kCart), kBracket);
  const std::string head = std::string("Saved file references of \"") + kCart + "\"";
  EXPECT_EQ(FileText("C:\\Work\\Cart_sldasm_References.log"),
            head + ":\r\n\"" + kGone + "\" [1](1/1) [NotFound]\r\n");
  EXPECT_EQ(FileText("C:\\Work\\Cart_sldasm_MissingReferences.log"),
            head + ", if not found on the referenced location:\r\n\"" + kGone + "\" [1](1/1)\r\n");
  EXPECT_EQ(FileText("C:\\Work\\Cart_sldasm_FoundReferences.log"), head + ", if found on the referenced location:\r\n");
  const std::string log = FileText("C:\\Work\\ReplacedReferences.txt");
  EXPECT_NE(log.find(std::string("    SW_ReplaceReferences    [") + kCart + "]    \"" + kGone + "\" ---> \"" + kBracket +
                     "\"\r\n\r\n"),
            std::string::npos)
      << log;
}

}  // namespace
}  // namespace nrvtest
