// The rows of the names that create documents, load, close and update files,
// and of the references and the save bookkeeping.
#include <gtest/gtest.h>

#include "foundation/mdlCommonHelperFuncs.h"
#include "foundation/mdlCommonHelperFuncs_files.h"
#include "platform/ui/MessageBox.h"
#include "platform/win/FileAttributes.h"
#include "session/func_filerows_fixture.h"
#include "support/error_of.h"
#include "support/restore_on_exit.h"

namespace nrvtest {
namespace {

using Calls = std::vector<std::string>;

// The template text alone decides the type here, since the file name ends in .sldprt in every row.
// A .prtdot gives type 1 and stays the template; a .slddrt gives type 3, moves to the
// custom-format argument and leaves the template empty. A plain number becomes the type itself,
// and other text is handed on as template with type 0.
TEST_F(FileRowsTest, NewDocTemplateRule) {
  struct Case {
    std::string templ;
    std::int32_t result;
    Calls calls;
  };
  const std::vector<Case> cases = {
      {"", 0, {"NewDoc2 C:\\n.sldprt|0|0||0||0|0.000000|0.000000"}},
      {"C:\\T\\part.prtdot",
       0,
       {"NewDoc2 C:\\n.sldprt|1|0|C:\\T\\part.prtdot|0||0|0.000000|0.000000"}},
      {"C:\\T\\a3.slddrt",
       0,
       {"NewDoc2 C:\\n.sldprt|3|0||12|C:\\T\\a3.slddrt|0|0.000000|0.000000"}},
      {"2", 0, {"NewDoc2 C:\\n.sldprt|2|0||0||0|0.000000|0.000000"}},
      {"Standard", 0, {"NewDoc2 C:\\n.sldprt|0|0|Standard|0||0|0.000000|0.000000"}},
      // A recognised template in capitals creates nothing.
      {"C:\\T\\PART.PRTDOT", -1, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.templ);
    // The blanks around the file name must be gone in the recorded call.
    EXPECT_EQ(Run("NewDoc", List({" C:\\n.sldprt ", c.templ})), c.result);
    EXPECT_EQ(Made(), c.calls);
  }
  // No document returned: failure.
  files_->newDocument = nullptr;
  // The empty template still leads to NewDoc2, so the failure comes from the null document and not
  // from a refused template.
  EXPECT_EQ(Run("NEWDOC", List({"C:\\n.sldprt", ""})), -1);
}

TEST_F(FileRowsTest, SelectSheetFormatPassesItsFiveValuesAndAnswersItsResult) {
  // Texts and numbers are both accepted: "12" and "8" arrive as integers, 0.42 as a double that
  // the journal shows as 0.420000.
  EXPECT_EQ(Run("SELECTSHEETFORMAT", List({" C:\\a3.slddrt ", "12", "8", 0.42, 0.297})), 0);
  EXPECT_EQ(Made(), Calls{"SelectSheetFormat [C:\\a3.slddrt]|12|8|0.420000|0.297000"});
  files_->answer = false;
  // Elements left out are no error; the -1 comes from the answer of the member.
  EXPECT_EQ(Run("SELECTSHEETFORMAT", List({"C:\\a3.slddrt"})), -1);
  // An element that does not convert is an error of the function.
  EXPECT_EQ(Run("SELECTSHEETFORMAT", List({"C:\\a3.slddrt", "big"})), -1);
  // Refers to the run with "big" alone, because Run cleared the entry of the one before. The
  // conversion fails before the session is reached.
  EXPECT_TRUE(Made().empty());
}

TEST_F(FileRowsTest, DrawingFromModelPassesTheCallersDocumentAsModel) {
  ObjectRef model = std::make_shared<platform::automation::Dispatch>();
  // The fourth element sets library and the missing fifth leaves silent off, hence the closing
  // "10". The key loses its blanks on the way.
  EXPECT_EQ(Run("NEWDRAWINGFROMMODEL", List({"C:\\m.sldprt", "Default", " K-1 ", true}), model), 0);
  EXPECT_EQ(Made(), Calls{"NewDrawingFromModel model|C:\\m.sldprt|Default|K-1|10"});
  files_->answer = false;
  // With a false answer the double returns a null document, which the row turns into -1. No model
  // is passed here.
  EXPECT_EQ(Run("NEWDRAWINGFROMMODEL", List({"C:\\m.sldprt"})), -1);
  // Left without a call.
  EXPECT_EQ(Run("NEWDRAWINGDATASHEETFROMMODEL", List({"C:\\m.sldprt"}), model), -1);
  EXPECT_TRUE(Made().empty());
}

// The fourth digit of the switch block, compNames, follows the connection's setting when the
// caller leaves it out: 1 gives "1111000010", 2 gives "1110000010".
TEST_F(FileRowsTest, UpdateDocumentTakesTheBrowserNameSettingOfTheFileType) {
  connection_->browserNameUpdate = 1;
  EXPECT_EQ(Run("UPDATEDOCUMENT", List({"C:\\a.sldasm"})), 0);
  // The extension reaches the type lookup without its dot, and the setting is asked with an empty
  // default, -1 and an empty key.
  EXPECT_EQ(connection_->browserNameAsked, "NRV_sldasm000||-1|");
  EXPECT_EQ(Made(), Calls{"UpdateDocument C:\\a.sldasm|0|0|1111000010|"});

  connection_->browserNameUpdate = 2;
  EXPECT_EQ(Run("UPDATEDOCUMENT", List({"C:\\a.sldasm"})), 0);
  EXPECT_EQ(Made(), Calls{"UpdateDocument C:\\a.sldasm|0|0|1110000010|"});

  // Every element given; a text where a number may stand keeps the default.
  EXPECT_EQ(Run("UPDATEDOCUMENT", List({"C:\\a.sldasm", "x", "4", false, false, false, true, true,
                                        true, true, true, false, true, "C:\\u.log"})),
            0);
  EXPECT_EQ(Made(), Calls{"UpdateDocument C:\\a.sldasm|0|4|0001111101|C:\\u.log"});

  // As job server: silent, and the documents rebuilt.
  connection_->jobserver = true;
  // Both option numbers come out one higher than given, 2 as 3 and 4 as 5, and the eighth digit,
  // rebuild, turns to 1. The other switches match the earlier run with setting 2.
  EXPECT_EQ(Run("UPDATEDOCUMENT", List({"C:\\a.sldasm", "2", "4"})), 0);
  EXPECT_EQ(Made(), Calls{"UpdateDocument C:\\a.sldasm|3|5|1110000110|"});
}

TEST_F(FileRowsTest, UpdateDocumentFailsWhileNorvaneCannotNameTheFileType) {
  // The base fixture's own restore runs when the whole fixture goes; this one puts the stub back
  // as soon as the test body ends.
  nrvtest::RestoreOnExit restore{nrvsw::TheNrvRecordFuncs().NrvGetFileTypeByExtension};
  nrvsw::TheNrvRecordFuncs().NrvGetFileTypeByExtension = nullptr;
  EXPECT_EQ(Run("UPDATEDOCUMENT", List({"C:\\a.sldasm"})), -1);
  EXPECT_TRUE(Made().empty());
}

// The border lies between 14.0 and 14.1: "14.0.2" uses LoadFile3, "14.1" uses LoadFile4. The first
// reports a Boolean, the second a document whose absence counts as failure. A missing options
// element is passed as empty text.
TEST_F(FileRowsTest, LoadFileByRevision) {
  files_->revision = "14.0.2";
  EXPECT_EQ(Run("LOADFILE", List({"C:\\a.igs", "opts"})), 0);
  EXPECT_EQ(Made(), Calls{"LoadFile3 C:\\a.igs|opts"});
  files_->revision = "14.1";
  EXPECT_EQ(Run("LOADFILE", List({"C:\\a.igs"})), 0);
  EXPECT_EQ(Made(), Calls{"LoadFile4 C:\\a.igs|"});
  files_->answer = false;
  EXPECT_EQ(Run("LOADFILE", List({"C:\\a.igs"})), -1);
}

// CloseDoc and QuitDoc return nothing, and the row keeps its failure value even though the call
// was made. A caller cannot tell from -1 that the document is still open.
TEST_F(FileRowsTest, CloseAndQuitAlwaysAnswerFailure) {
  ObjectRef doc = std::make_shared<platform::automation::Dispatch>();
  EXPECT_EQ(Run("CLOSEDOC", List({"C:\\a.sldprt"}), doc), -1);
  EXPECT_EQ(Made(), Calls{"CloseDoc C:\\a.sldprt|doc"});
  EXPECT_EQ(Run("QUITDOC", List({"C:\\a.sldprt"})), -1);
  EXPECT_EQ(Made(), Calls{"QuitDoc C:\\a.sldprt|none"});
}

// These members return no result, so coming back without an error counts as success. With a single
// element the row fills in append: clearing with copy true records "10", printing with copy false
// records "01". The document shows as "none" because Run passes a null one by default.
TEST_F(FileRowsTest, SaveBookkeepingAnswersSuccessOnceTheMemberReturned) {
  struct Case {
    std::string name;
    Variant args;
    std::string call;
  };
  const std::vector<Case> cases = {
      {"CLEANREFSAFTERSAVEAS", List({true}), "CleanRefsAfterSaveAs 10"},
      {"CLEANREFSAFTERSAVEAS", List({false, true}), "CleanRefsAfterSaveAs 01"},
      {"PRINTSAVEASREPORT", List({false}), "PrintSaveAsReport 01"},
      {"SAVEASNRVDOCSEC", List({"C:\\m.sldprt", "Default", "K-1", false, true}),
       "SaveAsNrvDocSec none|C:\\m.sldprt|Default|K-1|01"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Run(c.name, c.args), 0);
    EXPECT_EQ(Made(), Calls{c.call});
  }
}

// The CAD application's open documents by name, each read-only or not.
class OpenDocsDouble : public platform::automation::Dispatch {
 public:
  // With both flags at their defaults the document counts as open for writing, which is the state
  // that blocks a replacement.
  class Doc : public platform::automation::Dispatch {
   public:
    bool readOnly = false, viewOnly = false;
    Variant Invoke(std::string_view name, platform::automation::InvokeKind,
                   platform::automation::Args&) override {
      if (name == "IsOpenedReadOnly") return Variant(readOnly);
      if (name == "IsOpenedViewOnly") return Variant(viewOnly);
      return {};
    }
  };
  std::map<std::string, std::shared_ptr<Doc>> open;
  Variant Invoke(std::string_view name, platform::automation::InvokeKind,
                 platform::automation::Args& args) override {
    if (name != "GetOpenDocumentByName") return {};
    // The lookup is by exact text, so the key in the map must be spelled as the row passes the
    // name.
    const auto found = open.find(platform::automation::CStr(args.at(0)));
    // A file that is not open answers with a null object inside the Variant, not with an error.
    return found == open.end() ? Variant(nullptr) : Variant(ObjectRef(found->second));
  }
};

class ReplaceReference2Test : public FileRowsTest {
 protected:
  // cad_ is built by its member initialiser before this body runs. Session and global both get it,
  // so the open-document check meets this double whichever way it reaches the application.
  ReplaceReference2Test() {
    files_->cadApp = cad_;
    nrvsw::gSwApp = cad_;
  }
  // The same call serves all the tests of this class; what differs is the state of the file and
  // the job-server flag.
  std::int32_t Replace() {
    return Run("REPLACEREFERENCE2", List({kFile, "C:\\old.sldprt", "C:\\new.sldprt", true}));
  }
  static constexpr const char* kFile = "C:\\a.sldasm";
  const std::string kReplaced = "ReplaceReference2 C:\\a.sldasm|C:\\old.sldprt|C:\\new.sldprt|1";
  std::shared_ptr<OpenDocsDouble> cad_ = std::make_shared<OpenDocsDouble>();
  platform::ui::MessageBoxScript user_;
};

TEST_F(ReplaceReference2Test, RunsOnAFileNotOpenOrOpenReadOnly) {
  EXPECT_EQ(Replace(), 0);
  EXPECT_EQ(Made(), Calls{kReplaced});
  // Each pass sets exactly one of the two flags, which shows that either of them alone is enough
  // to let the replacement run.
  for (bool viewOnly : {false, true}) {
    auto doc = std::make_shared<OpenDocsDouble::Doc>();
    doc->readOnly = !viewOnly;
    doc->viewOnly = viewOnly;
    cad_->open[kFile] = doc;
    EXPECT_EQ(Replace(), 0);
    EXPECT_EQ(Made(), Calls{kReplaced});
  }
  EXPECT_TRUE(platform::ui::ShownMessageBoxes().empty());
}

// The refusal happens before ReplaceReference2 is called, so the journal stays empty. The box is
// checked with find, as its text may hold more than the two messages.
TEST_F(ReplaceReference2Test, AFileOpenForWritingIsToldToTheUser) {
  cad_->open[kFile] = std::make_shared<OpenDocsDouble::Doc>();
  EXPECT_EQ(Replace(), -1);
  EXPECT_TRUE(Made().empty());
  ASSERT_EQ(platform::ui::ShownMessageBoxes().size(), 1u);
  const auto& box = platform::ui::ShownMessageBoxes()[0];
  EXPECT_NE(box.text.find(nrvsw::AppGetText(125)), std::string::npos);
  EXPECT_NE(box.text.find(nrvsw::AppGetText(418)), std::string::npos);
}

TEST_F(ReplaceReference2Test, AsJobServerTheFileIsClosedFirst) {
  connection_->jobserver = true;
  cad_->open[kFile] = std::make_shared<OpenDocsDouble::Doc>();
  // Emptying the map plays the part of the CAD system letting go of the file. The row looks for
  // the document again after CloseDoc and finds nothing, so it goes on to the replacement.
  files_->onCloseDoc = [this] { cad_->open.clear(); };
  EXPECT_EQ(Replace(), 0);
  EXPECT_EQ(Made(), (Calls{"CloseDoc C:\\a.sldasm|doc", kReplaced}));

  // The file stays open: nothing is replaced.
  cad_->open[kFile] = std::make_shared<OpenDocsDouble::Doc>();
  // Without the hook CloseDoc is recorded but the document stays in the map. The second look finds
  // it still writable, and the row gives up with -1 and without a message box.
  files_->onCloseDoc = nullptr;
  EXPECT_EQ(Replace(), -1);
  EXPECT_EQ(Made(), Calls{"CloseDoc C:\\a.sldasm|doc"});
  EXPECT_TRUE(platform::ui::ShownMessageBoxes().empty());
}

class UpdateReferencesTest : public FileRowsTest {
 protected:
  static constexpr const char* kFile = "C:\\Work\\a.sldasm";
  // The file has to exist before its attributes can be set. The hook reads them in the middle of
  // the update, as the state afterwards would not show whether they had been changed in between.
  UpdateReferencesTest() {
    workspace_.WriteFile(kFile, "x");
    nrvsw::SetWinFileAttributes(kFile, kReadOnlyFile);
    files_->onUpdateReferences = [this] {
      attributesDuringUpdate = nrvsw::GetWinFileAttributes(kFile);
    };
  }
  // Two bits are set so that the tests can tell removing the read-only bit from clearing all
  // attributes.
  static constexpr std::int32_t kReadOnlyFile =
      platform::win::attr::kReadOnly | platform::win::attr::kArchive;
  std::int32_t attributesDuringUpdate = 0;
};

// Read-only plus archive becomes archive alone while the update runs, and both are back after it.
TEST_F(UpdateReferencesTest, OrxdMakesAReadOnlyFileWritableForTheUpdateOnly) {
  EXPECT_EQ(Run("ORXDUPDATEREFERENCES", List({kFile, "C:\\Lib", "1"})), 0);
  EXPECT_EQ(Made(), Calls{"UpDateReferences C:\\Work\\a.sldasm|C:\\Lib|1"});
  EXPECT_EQ(attributesDuringUpdate, platform::win::attr::kArchive);
  EXPECT_EQ(nrvsw::GetWinFileAttributes(kFile), kReadOnlyFile);
}

TEST_F(UpdateReferencesTest, OrxdRestoresReadOnlyAlsoWhenTheUpdateFails) {
  // Replaces the attribute probe with an error raised inside the member, after the file was made
  // writable. The row must pass through its restoring step on this path too, or the file would
  // stay writable.
  files_->onUpdateReferences = [] { platform::automation::Raise(5); };
  EXPECT_EQ(Run("ORXDUPDATEREFERENCES", List({kFile})), -1);
  EXPECT_EQ(nrvsw::GetWinFileAttributes(kFile), kReadOnlyFile);
}

// The plain row differs from the ORXD one in leaving the read-only bit set during the update. The
// check switch accepts a number as well as a word: "0" gives 0 and "True" gives 1.
TEST_F(UpdateReferencesTest, UpdateReferencesLeavesTheAttributesAlone) {
  EXPECT_EQ(Run("UPDATEREFERENCES", List({kFile, "", "0"})), 0);
  EXPECT_EQ(Made(), Calls{"UpDateReferences C:\\Work\\a.sldasm||0"});
  EXPECT_EQ(attributesDuringUpdate, kReadOnlyFile);
  EXPECT_EQ(Run("UPDATEREFERENCES", List({kFile, "", "True"})), 0);
  EXPECT_EQ(Made(), Calls{"UpDateReferences C:\\Work\\a.sldasm||1"});
}

// A missing file does not stop the update call, whose answer still decides the result. The
// attributes read as invalid afterwards, so no file was created along the way.
TEST_F(UpdateReferencesTest, OrxdOnAMissingFileTouchesNoAttributes) {
  EXPECT_EQ(Run("ORXDUPDATEREFERENCES", List({"C:\\Work\\none.sldasm"})), 0);
  EXPECT_EQ(nrvsw::GetWinFileAttributes("C:\\Work\\none.sldasm"), platform::win::attr::kInvalid);
}

// An empty slot ends in the log under its own name and gives -1. Once filled, the slot receives
// the trimmed file name, and its true becomes 0.
TEST_F(FileRowsTest, OrigFileFieldRunsThroughItsSlot) {
  EXPECT_EQ(Run("UPDATEFILE_ORIG_NAME", List({"C:\\a.sldprt"})), -1);
  EXPECT_NE(Log().find("SW_UpDateOrigFileField"), std::string::npos);
  std::string asked;
  // The lambda refers to a local of this test; the fixture's restore_ takes it out of the slots
  // when the test is over.
  nrvsw::TheFileRowSeams().SW_UpDateOrigFileField = [&asked](const std::string& file) {
    asked = file;
    return Variant(true);
  };
  EXPECT_EQ(Run("UPDATEFILE_ORIG_NAME", List({" C:\\a.sldprt "})), 0);
  EXPECT_EQ(asked, "C:\\a.sldprt");
}

}  // namespace
}  // namespace nrvtest
