// The names that work on a file through the Document Manager without a CAD
// session.
#include <gtest/gtest.h>

#include "docmgr/ISwDMDocument.h"
#include "session/func_filerows_fixture.h"
#include "support/file_row_args.h"
#include "support/named_args_double.h"
#include "support/restore_on_exit.h"

namespace nrvtest {
namespace {

using Calls = std::vector<std::string>;

// Runs functions by name through Run and checks which Document Manager procedures they reach, in
// which order and with which arguments. The constructor fills the procedure slots with doubles:
// the open double hands out a fresh document, and the others note whether they received one and
// return answer. Made() is compared with the journal lines of the latest run, and opened shows
// whether the document was released afterwards. Tests provoke failures by clearing opens, answer,
// the access object or a slot.
class DocMgrRowsTest : public FileRowsTest {
 protected:
  DocMgrRowsTest() {
    // An empty object is enough, since the slots below do the work; one test removes it to check
    // the failure.
    files_->documentManager = std::make_shared<platform::automation::Dispatch>();
    auto& slots = nrvsw::TheFileRowSeams();
    slots.SW_DocMgr_OpenDoc =
        NamedArgsDouble<DocMgrOpenDocArgs>([this](DocMgrOpenDocArgs& a) -> nrvsw::DmDocumentRef {
          // Path, configuration and options are followed by the three update flags and by 1 if no
          // References were passed. "C:\a.sldprt||2|100|1" thus means no configuration, options 2,
          // ForceNoUpDates alone set, and no references.
          journal->push_back("OpenDoc " + a.FullFileName + "|" + a.Config + "|" +
                             std::to_string(a.Options) + "|" + Flag(a.ForceNoUpDates) +
                             Flag(a.UpDateInfos) + Flag(a.UpDateComps) + "|" +
                             Flag(a.References == nullptr));
          // Comes after the journal entry, so a failed open still shows as an attempt.
          if (!opens) return nullptr;
          auto document = std::make_shared<nrvsw::ISwDMDocument>();
          // Held weakly, so the test does not keep the document alive; expired() turns true only
          // when the code under test has dropped its last reference.
          opened = document;
          return document;
        });
    slots.SW_DocMgr_ExportDocInfosToNORVANE =
        NamedArgsDouble<DocMgrExportDocInfosArgs>([this](DocMgrExportDocInfosArgs& a) {
          // The last two flags are a missing DefaultValues and Silent, so the ending "10" means no
          // default values were given and the export is not silent.
          journal->push_back(
              "ExportDocInfos " + std::string(a.Document ? "doc" : "none") + "|" + a.DocFullName +
              "|" + a.Config + "|" + std::to_string(a.ImportActionType) + "|" +
              std::to_string(a.ImportObjectType) + "|" + std::to_string(a.ImportTargetType) + "|" +
              Flag(a.DefaultValues.IsMissing()) + Flag(a.Silent));
          return answer;
        });
    slots.SW_DocMgr_DocConfigsAllNewToNorvane = [this](nrvsw::DmDocumentRef& doc,
                                                       std::string& setName) {
      journal->push_back("DocConfigsAllNew " + std::string(doc ? "doc" : "none") + "|" + setName);
      return answer;
    };
    slots.SW_DocMgr_DocStructureToNorvane = [this](nrvsw::DmDocumentRef& doc, std::string& name,
                                                   bool traverse) {
      journal->push_back("DocStructure " + std::string(doc ? "doc" : "none") + "|" + name + "|" +
                         Flag(traverse));
      return answer;
    };
  }
  bool opens = true;
  bool answer = true;
  std::weak_ptr<nrvsw::ISwDMDocument> opened;
};

TEST_F(DocMgrRowsTest, EachNameOpensItsFileAndHandsTheDocumentOn) {
  struct Case {
    std::string name;
    Variant args;
    Calls calls;
  };
  // In the first case the arguments are file, options, configuration and three import numbers, all
  // given as text: "4" arrives as options 4, and "1", "2", "3" as the import types.
  // ORXDIMPORTPROPS takes only file and options; its "x" is no number and becomes 0, and its
  // import types are fixed at 0, -1 and -1.
  const std::vector<Case> cases = {
      {"EXPORTDOCMGRDOCINFOSTONORVANE",
       List({"C:\\a.sldprt", "4", "Default", "1", "2", "3"}),
       {"OpenDoc C:\\a.sldprt|Default|4|100|1",
        "ExportDocInfos doc|C:\\a.sldprt|Default|1|2|3|10"}},
      {"ORXDIMPORTPROPS",
       List({"C:\\a.sldprt", "x"}),
       {"OpenDoc C:\\a.sldprt||0|100|1", "ExportDocInfos doc|C:\\a.sldprt||0|-1|-1|10"}},
      {"DOCMGRDOCCONFIGSALLNEWTONORVANE",
       List({"C:\\a.sldprt", "C:\\set.txt"}),
       {"OpenDoc C:\\a.sldprt||2|100|1", "DocConfigsAllNew doc|C:\\set.txt"}},
      {"ORXDIMPORTCONFIGS",
       List({"C:\\a.sldprt"}),
       {"OpenDoc C:\\a.sldprt||2|100|1", "DocConfigsAllNew doc|"}},
      // Read-only, whatever configuration follows.
      {"DOCMGRDOCSTRUCTURETONORVANE",
       List({"C:\\a.sldasm", true, "Other"}),
       {"OpenDoc C:\\a.sldasm||2|100|1", "DocStructure doc|C:\\a.sldasm|1"}},
      {"DOCMGRDOCSTRUCTURETONORVANE",
       List({"C:\\a.sldasm"}),
       {"OpenDoc C:\\a.sldasm||2|100|1", "DocStructure doc|C:\\a.sldasm|0"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Run(c.name, c.args), 0);
    EXPECT_EQ(Made(), c.calls);
    // Released by the end steps.
    EXPECT_TRUE(opened.expired());
  }
  // No CAD session is needed.
  EXPECT_FALSE(nrvsw::gSwApp);
}

TEST_F(DocMgrRowsTest, AsJobServerPropertiesAreOpenedAndExportedSilently) {
  connection_->jobserver = true;
  EXPECT_EQ(Run("ORXDIMPORTPROPS", List({"C:\\a.sldprt", "2"})), 0);
  // The requested options 2 arrive as 3, and the last flag turns from 0 to 1 because Silent is
  // set.
  EXPECT_EQ(Made(), (Calls{"OpenDoc C:\\a.sldprt||3|100|1",
                           "ExportDocInfos doc|C:\\a.sldprt||0|-1|-1|11"}));
}

TEST_F(DocMgrRowsTest, FailureWithoutAccessObjectUnopenedFileOrFailedProcedure) {
  opens = false;
  EXPECT_EQ(Run("DOCMGRDOCSTRUCTURETONORVANE", List({"C:\\a.sldasm"})), -1);
  // After a failed open the structure procedure is not called at all; the attempt is the only
  // entry.
  EXPECT_EQ(Made(), Calls{"OpenDoc C:\\a.sldasm||2|100|1"});

  opens = true;
  answer = false;
  EXPECT_EQ(Run("ORXDIMPORTCONFIGS", List({"C:\\a.sldprt"})), -1);
  // A failed procedure must not skip the release: the document was opened here and has to be gone
  // although the function returned -1.
  EXPECT_TRUE(opened.expired());

  files_->documentManager = nullptr;
  EXPECT_EQ(Run("ORXDIMPORTPROPS", List({"C:\\a.sldprt"})), -1);
  // Without the access object the function fails before it tries to open the file.
  EXPECT_TRUE(Made().empty());
}

TEST_F(DocMgrRowsTest, AnEmptyProcedureSlotEndsTheFunctionNamingIt) {
  // Takes the slot's value before the next line empties it, so the order of the two lines matters.
  nrvtest::RestoreOnExit restore{nrvsw::TheFileRowSeams().SW_DocMgr_DocStructureToNorvane};
  nrvsw::TheFileRowSeams().SW_DocMgr_DocStructureToNorvane = nullptr;
  EXPECT_EQ(Run("DOCMGRDOCSTRUCTURETONORVANE", List({"C:\\a.sldasm"})), -1);
  // The log has to name the empty slot, since the result -1 alone looks like any other failure.
  EXPECT_NE(Log().find("SW_DocMgr_DocStructureToNorvane"), std::string::npos);
  EXPECT_TRUE(opened.expired());
}

}  // namespace
}  // namespace nrvtest
