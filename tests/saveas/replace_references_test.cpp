// The references to originals replaced after a save-as run: the pending replacements worked out
// from the saved-as list, the replacement in the closed file through the CAD system or through
// the Document Manager, open documents closed and reopened, and ReplacedReferences.txt.
#include <gtest/gtest.h>

#include <algorithm>

#include "docmgr/DocMgrClasses.h"
#include "platform/automation/Convert.h"
#include "platform/sldworks/FailureInjection.h"
#include "platform/sldworks/DocumentCodec.h"
#include "platform/ui/MessageBox.h"
#include "saveas/mdlswSaveAs.h"
#include "saveas/mdlswSaveAs_identify.h"
#include "structure/save_walk_fixture.h"
#include "support/open_doc_double.h"

namespace nrvtest {
namespace {

using platform::automation::SafeArray;
using platform::automation::Variant;
namespace answer = platform::ui::answer;

constexpr const char* kCart = "C:\\Work\\Cart.sldasm";
constexpr const char* kNewBracket = "C:\\Vault\\B-9.sldprt";
constexpr std::int32_t kUnspecifiedError = -2147467259;  // E_FAIL
constexpr const char* kLists[] = {"SavedAsFiles", "SavedAsCopyFiles", "ReplacedReferences",
                                  "ExtRefsTempEnum"};

class ReplaceReferences : public SaveWalkTest {
 protected:
  ReplaceReferences() {
    Connection().workPath = "C:\\Work\\";
    workspace_.MakeFolders("C:\\Vault");
    workspace_.MakeFolders("C:\\Moved");
    WriteAssembly(kCart, {{"Bracket-1", kBracket}});
    workspace_.WriteFile(kNewBracket, workspace_.ReadFile(kBracket));
    nrvsw::InstallDocMgrClasses();
    nrvsw::InstallReferenceCleanUp();
    nrvsw::TheDocOperations().SW_CloseDoc = [this](const std::string& name, const ObjectRef&) {
      closed.push_back(name);
      app->CloseDoc(name);
    };
    nrvsw::TheDocOperations().SW_OpenDoc = nrvtest::OpenDocDouble([this](nrvtest::OpenArgs& a) {
      reopened.push_back(a.FullFileName);
      a.WasOpenBefore = false;
      return ObjectRef(Open(a.FullFileName));
    });
  }
  ~ReplaceReferences() override {
    for (const char* list : kLists) nrvsw::ClearEnum(list, 0);
  }
  // A saved-as entry of a part and the documents that reference it.
  static void Saved(const std::string& oldName, const std::string& newName,
                    const std::vector<std::string>& referencing) {
    std::vector<Variant> names;
    for (const std::string& n : referencing) names.emplace_back(n);
    nrvsw::AddToEnum(
        "SavedAsFiles", nrvsw::enum_item::kSaveAsRecord,
        Variant(SafeArray::Of({Variant(1), Variant(false), Variant(oldName),
                               Variant(std::string("Bracket")), Variant(), Variant(newName),
                               Variant(), Variant(), Variant(),
                               names.empty() ? Variant() : Variant(SafeArray::Of(names))})),
        false, 0);
  }
  // The pending replacements as "done|referencing|old|new".
  static Strings Pending() {
    Strings lines;
    for (const Variant& e : nrvsw::EnumItems("ReplacedReferences")) {
      const SafeArray& a = e.AsArray();
      lines.push_back(CStr(a.At(0)) + "|" + CStr(a.At(1)) + "|" + CStr(a.At(2)) + "|" +
                      CStr(a.At(3)));
    }
    return lines;
  }
  // The component files the assembly file names.
  std::string ComponentFile(const std::string& assembly) const {
    const auto doc = platform::sldworks::model::ParseDocument(workspace_.ReadFile(assembly));
    return doc.configurations.front().components.front().file;
  }
  std::string Report() const { return FileText("C:\\Work\\ReplacedReferences.txt"); }
  static std::string Block(const std::string& referencing, const std::string& oldRef,
                           const std::string& arrow, const std::string& newRef) {
    const std::string i8(8, ' ');
    return "[" + referencing + "]\r\n" + i8 + oldRef + "\r\n" + i8 + arrow + newRef + "\r\n\r\n";
  }
  static std::string Tail(const std::string& summary = "") {
    const std::string stars = "//" + std::string(50, '*');
    return "\r\n" + stars + "\r\n" + summary + "\r\n" + stars + "\r\n\r\nEnde\r\n\r\n\r\n";
  }
  static constexpr const char* kHead =
      "05.01.2026 09:00:00;  SW_CleanRefsAfterSaveAs;  Text_126:\r\n\r\n";

  Strings closed, reopened;
};

TEST_F(ReplaceReferences, TheReferencingDocumentIsPointedAtTheSavedFileOnce) {
  // Two names of one referencing document: the replacement is stored once.
  Saved(kBracket, kNewBracket, {kCart, "c:\\work\\CART.SLDASM"});
  nrvsw::SW_CleanRefsAfterSaveAs(false, false);
  EXPECT_EQ(Pending(),
            (Strings{std::string("True|") + kCart + "|" + kBracket + "|" + kNewBracket}));
  EXPECT_EQ(ComponentFile(kCart), kNewBracket);
  EXPECT_EQ(Report(), std::string(kHead) + Block(kCart, kBracket, "---> ", kNewBracket) + Tail());
  EXPECT_FALSE(nrvsw::EnumExists("ExtRefsTempEnum"));

  // Done entries are not tried again; appending adds a header and a block.
  nrvsw::SW_CleanRefsAfterSaveAs(false, true);
  EXPECT_EQ(Report(), std::string(kHead) + Block(kCart, kBracket, "---> ", kNewBracket) + Tail() +
                          kHead + Tail());
}

TEST_F(ReplaceReferences, AnOpenDocumentIsClosedAndReopenedADirtyOneStaysAndIsTriedAgain) {
  Saved(kBracket, kNewBracket, {kCart});
  auto cart = Open(kCart);
  cart->MarkDirty();
  nrvsw::SW_CleanRefsAfterSaveAs(false, false);
  EXPECT_TRUE(closed.empty());
  EXPECT_TRUE(IsOpen(kCart));
  EXPECT_EQ(ComponentFile(kCart), kBracket);
  EXPECT_EQ(Pending(),
            (Strings{std::string("False|") + kCart + "|" + kBracket + "|" + kNewBracket}));
  EXPECT_EQ(Report(), std::string(kHead) + Block(kCart, kBracket, "-X-> ", kNewBracket) + Tail());

  // Saved by the user, the document is closed, changed and reopened by the next run.
  app->CloseDoc(kCart);
  Open(kCart);
  nrvsw::SW_CleanRefsAfterSaveAs(false, false);
  EXPECT_EQ(closed, Strings{kCart});
  EXPECT_EQ(reopened, Strings{kCart});
  EXPECT_EQ(ComponentFile(kCart), kNewBracket);
  EXPECT_EQ(Pending().front().substr(0, 5), "True|");
}

TEST_F(ReplaceReferences, AFileFoundOnlyByNameInAnotherFolderIsAskedAbout) {
  // The assembly saved as A-1 still names the bracket in its old folder; the bracket moved.
  const std::string moved = "C:\\Moved\\Bracket.sldprt";
  const std::string oldBracket = "C:\\Old\\Bracket.sldprt";
  workspace_.WriteFile(moved, workspace_.ReadFile(kBracket));
  WriteAssembly("C:\\Vault\\A-1.sldasm", {{"Bracket-1", kBracket}});
  Saved(oldBracket, moved, {});
  Saved(kCart, "C:\\Vault\\A-1.sldasm", {});
  user_.Answer(answer::kNo);
  std::string summary;
  nrvsw::GetReferencesToReplace("SavedAsFiles", summary);
  EXPECT_TRUE(Pending().empty());
  const std::string q =
      "Text_132://\r\n//\r\nText_127//\r\n\t\t\"C:\\Vault\\A-1.sldasm\"//\r\nText_128//\r\n\t\t\"" +
      std::string(kBracket) + "\"//\r\nText_129//\r\n\t\t\"" + moved +
      "\"//\r\n(\"Text_130//\r\n\t\t\"" + oldBracket + "\") //\r\nText_131//\r\n//\r\n" +
      nrvsw::detail::SaveAsText(83) + " " + nrvsw::detail::SaveAsText(86);
  EXPECT_EQ(summary, "//" + q);

  // Saved under another base name, the file is taken without a question.
  nrvsw::ClearEnum("SavedAsFiles", 0);
  Saved(oldBracket, kNewBracket, {});
  Saved(kCart, "C:\\Vault\\A-1.sldasm", {});
  summary.clear();
  nrvsw::GetReferencesToReplace("SavedAsFiles", summary);
  EXPECT_EQ(Pending(),
            (Strings{std::string("False|C:\\Vault\\A-1.sldasm|") + kBracket + "|" + kNewBracket}));
  EXPECT_EQ(summary, "");
}

TEST_F(ReplaceReferences, NamesThatDifferOnlyInCaseAreOneFile) {
  // The same replacement, met again by a later run with every name in another case and padded:
  // it is pending once.
  platform::ui::ClearShownMessageBoxes();
  Saved(kBracket, kNewBracket, {kCart});
  std::string summary;
  nrvsw::GetReferencesToReplace("SavedAsFiles", summary);
  nrvsw::ClearEnum("SavedAsFiles", 0);
  Saved("C:\\WORK\\BRACKET.SLDPRT", "c:\\vault\\b-9.sldprt", {" C:\\WORK\\CART.SLDASM "});
  nrvsw::GetReferencesToReplace("SavedAsFiles", summary);
  EXPECT_EQ(Pending(),
            (Strings{std::string("False|") + kCart + "|" + kBracket + "|" + kNewBracket}));

  // A saved assembly that names the saved bracket in another case already points to it: no
  // replacement and no question, though the bracket is found by its name alone.
  nrvsw::ClearEnum("SavedAsFiles", 0);
  nrvsw::ClearEnum("ReplacedReferences", 0);
  WriteAssembly("C:\\Vault\\A-1.sldasm", {{"Bracket-1", "c:\\vault\\b-9.SLDPRT"}});
  Saved("C:\\Old\\B-9.sldprt", kNewBracket, {});
  Saved(kCart, "C:\\Vault\\A-1.sldasm", {});
  summary.clear();
  nrvsw::GetReferencesToReplace("SavedAsFiles", summary);
  EXPECT_TRUE(Pending().empty());
  EXPECT_EQ(summary, "");
  EXPECT_TRUE(platform::ui::ShownMessageBoxes().empty());
}

TEST_F(ReplaceReferences, EveryFailedReplacementIsLogged) {
  // Refused (the referencing document has unsaved changes): the failure text with the three names.
  auto cart = Open(kCart);
  cart->MarkDirty();
  EXPECT_FALSE(nrvsw::SW_ReplaceReference(kCart, kBracket, kNewBracket));
  const auto lines = Logged("mdlswSaveAs.SW_ReplaceReference");
  const std::string text = "Text_418:\r\n\r\nText_419\r\n\t\"" + std::string(kBracket) +
                           "\"\r\nText_420\r\n\t\"" + kCart + "\"\r\nText_421\r\n\t\"" +
                           kNewBracket + "\"\r\nText_422\r\n";
  EXPECT_NE(std::find(lines.begin(), lines.end(), text), lines.end());

  // An error of the CAD system on the way: the central error handler's report with its number.
  app->CloseDoc(kCart);
  platform::sldworks::InjectFailure({nullptr, "", "GetOpenDocumentByName", kUnspecifiedError, 1});
  EXPECT_FALSE(nrvsw::SW_ReplaceReference(kCart, kBracket, kNewBracket));
  platform::sldworks::ClearInjectedFailures();
  const auto reports = Logged("mdlswSaveAs.SW_ReplaceReference[Error -X-]");
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].rfind("Laufzeitfehler Nr. -2147467259:\r\n", 0), 0u) << reports[0];
  EXPECT_EQ(ComponentFile(kCart), kBracket);
}

TEST_F(ReplaceReferences, TheDocumentManagerReplacesAndSavesWithoutTheCadSystem) {
  std::string file = kCart, oldRef = kBracket, newRef = kNewBracket;
  bool check = false;
  EXPECT_TRUE(nrvsw::gSldWorks4EDM->ReplaceReference2(file, oldRef, newRef, check));
  EXPECT_EQ(ComponentFile(kCart), kNewBracket);

  // No new reference, or the same one apart from case: nothing is saved.
  EXPECT_FALSE(nrvsw::SW_ReplaceReference2(kCart, kNewBracket, "", false));
  EXPECT_FALSE(nrvsw::SW_ReplaceReference2(kCart, kNewBracket, "c:\\vault\\b-9.SLDPRT", false));
  EXPECT_EQ(ComponentFile(kCart), kNewBracket);
}

}  // namespace
}  // namespace nrvtest
