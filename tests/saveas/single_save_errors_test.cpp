// A run-time error that ends the single-document save after Norvane made the record: the entry
// goes to the failed list of its mode, as a save-as that answered failure does, so that the
// record is reported and the next attempt saves the file under the name Norvane gave. A record
// whose file name Norvane does not answer is named by the step's error line.
#include <gtest/gtest.h>

#include "nrv/mdlNrvConnect_calls.h"
#include "nrvrecords/mdlNrvDocFuncs_newmodal.h"
#include "platform/automation/Error.h"
#include "platform/norvane/NorvaneInterpreter.h"
#include "platform/sldworks/FailureInjection.h"
#include "platform/win/Disk.h"
#include "platform/win/FileAttributes.h"
#include "saveas/mdlswSaveAs_unnamedrecords.h"
#include "saveas/single_save_fixture.h"
#include "support/named_args_double.h"
#include "support/record_call_args.h"

namespace saveastest {
namespace {

constexpr std::int32_t kUnspecifiedError = -2147467259;  // E_FAIL

class SingleSaveError : public SingleSaveTest {
 protected:
  SingleSaveError() { nrvsw::detail::ForgetFilesWithUnnamedRecord(); }
  ~SingleSaveError() override {
    platform::sldworks::ClearInjectedFailures();
    nrvsw::detail::ForgetFilesWithUnnamedRecord();
  }

  SaveArgs ArgsFor(const ObjectRef& doc, bool copy) {
    SaveArgs a;
    a.Document = doc;
    a.FileNameParts = Parts(kPart);
    a.SaveAsCopy = copy;
    return a;
  }
  std::string ExitLine() const {
    const auto exits = Logged("mdlswSaveAs.SaveAsSingleDocument[done <--]");
    return exits.empty() ? "<none>" : exits.back();
  }
};

TEST_F(SingleSaveError,
       ASaveAsRaisingAfterTheRecordFilesTheEntryAsFailedAndTheNextAttemptTakesItUp) {
  struct Case {
    bool copy;
    const char* newFile;
    const char* failedList;
    const char* savedList;
  };
  for (const Case c :
       {Case{false, "C:\\Vault\\P-7.sldprt", "SavedAsFailedFiles", "SavedAsFiles"},
        Case{true, "C:\\Vault\\P-9.sldprt", "SavedAsCopyFailedFiles", "SavedAsCopyFiles"}}) {
    SCOPED_TRACE(c.failedList);
    for (const char* list : {c.failedList, c.savedList}) nrvsw::ClearEnum(list, 0);
    recordCalls.clear();
    nextFile = c.newFile;
    platform::sldworks::InjectFailure({nullptr, "", "SaveAs4", kUnspecifiedError, 1});
    ObjectRef doc = OpenPart();
    SaveArgs first = ArgsFor(doc, c.copy);

    EXPECT_EQ(Save(first), kPart);
    EXPECT_EQ(recordCalls.size(), 1u);
    EXPECT_FALSE(FileExists(c.newFile));
    EXPECT_EQ(Filed(c.failedList, 2), kPart);
    EXPECT_EQ(Filed(c.failedList, 5), c.newFile);
    EXPECT_EQ(Filed(c.failedList, 8), "K7");
    EXPECT_EQ(nrvsw::EnumCount(c.savedList), 0);
    EXPECT_NE(ExitLine().find("SavedAsFailed=True"), std::string::npos) << ExitLine();

    SaveArgs again = ArgsFor(doc, c.copy);
    EXPECT_EQ(Save(again), c.newFile);
    EXPECT_EQ(recordCalls.size(), 1u);  // no second record
    EXPECT_TRUE(FileExists(c.newFile));
    EXPECT_EQ(nrvsw::EnumCount(c.failedList), 0);
    EXPECT_EQ(Filed(c.savedList, 5), c.newFile);
    if (!c.copy) {
      EXPECT_EQ(PathOf(doc), c.newFile);
    }
  }
}

TEST_F(SingleSaveError, EveryFailedSaveUnderTheNewNameIsLogged) {
  // A save-as that answers failure with its error bits: the save-error text, logged since the
  // bits are exactly 1.
  workspace_.MakeFolders("C:\\Vault");
  workspace_.WriteFile(kNewFile, "held");
  platform::win::TheDisk().SetAttributes(kNewFile, platform::win::attr::kReadOnly);
  SaveArgs refused = ArgsFor(OpenPart(), false);
  EXPECT_EQ(Save(refused), kPart);
  EXPECT_EQ(
      Logged("mdlswDocErrors.FileSaveErrorHandler (SaveAsSingleDocument-->)[Error -X-]"),
      std::vector<std::string>{"Text_270\r\nText_274 Text_271\r\n\"C:\\Work\\Welle.sldprt\"\r\n"
                               "Text_272\r\n\"P-7.sldprt\"\r\nText_273\r\n"});

  // A save-as that raises: the central error handler's report with the error's number.
  platform::sldworks::InjectFailure({nullptr, "", "SaveAs4", kUnspecifiedError, 1});
  nextFile = "C:\\Vault\\P-8.sldprt";
  SaveArgs raised = ArgsFor(OpenPart("C:\\Work\\Nabe.sldprt"), false);
  raised.FileNameParts = Parts("C:\\Work\\Nabe.sldprt");
  EXPECT_EQ(Save(raised), "C:\\Work\\Nabe.sldprt");
  const auto reports = Logged("mdlswSaveAs.SaveAsSingleDocument[Error -X-]");
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].rfind("Laufzeitfehler Nr. -2147467259:\r\n", 0), 0u) << reports[0];
}

// A request that Norvane refuses, as the call layer counts it.
void RefuseOneRequest() {
  try {
    platform::automation::Raise(platform::norvane::kNorvaneRefused, "Norvane", "Norvane refused");
  } catch (...) {
    nrvsw::detail::CountFailedRequest();
  }
}

// Norvane failing to answer while it makes the record may leave a record that no file is saved
// for, its file name unread: the step's error line names the file. A record Norvane refused, or
// a dialog the user cancelled, leaves no record, and no error line.
TEST_F(SingleSaveError, ARecordWhoseFileNameCannotBeReadIsNamedByTheStepsErrorLine) {
  struct Case {
    const char* what;
    bool requestFails;
    bool creationRefused;
  };
  for (const Case c : {Case{"the file name unread", true, false},
                       Case{"the record refused", true, true}, Case{"cancelled", false, false}}) {
    SCOPED_TRACE(c.what);
    const std::size_t linesBefore = Logged("mdlswSaveAs.SaveAsSingleDocument[Error -X-]").size();
    nrvsw::TheNrvRecordFuncs().NrvNewDocument =
        nrvtest::NamedArgsDouble<nrvtest::NewDocumentArgs>([&c](nrvtest::NewDocumentArgs&) {
          if (c.requestFails) RefuseOneRequest();
          if (c.creationRefused) nrvsw::detail::CountCreationRefused();
          return std::string();
        });
    SaveArgs a = ArgsFor(OpenPart(), false);

    EXPECT_EQ(Save(a), kPart);
    EXPECT_EQ(nrvsw::EnumCount("SavedAsFailedFiles"), 0);
    const auto lines = Logged("mdlswSaveAs.SaveAsSingleDocument[Error -X-]");
    ASSERT_EQ(lines.size() - linesBefore, c.requestFails && !c.creationRefused ? 1u : 0u);
    if (lines.size() == linesBefore) continue;
    EXPECT_NE(lines.back().find("Norvane refused"), std::string::npos) << lines.back();
    EXPECT_NE(lines.back().find("OldFileName=\"C:\\Work\\Welle.sldprt\""), std::string::npos)
        << lines.back();
  }
}

// Such a file stays out of the failed list, whose resumption would make a second record, and
// the report lists it with the files that could not be saved, without a saved-as name.
TEST_F(SingleSaveError, AFileWhoseRecordHasNoNameReadIsReportedAmongTheFilesNotSaved) {
  int records = 0;
  nrvsw::TheNrvRecordFuncs().NrvNewDocument =
      nrvtest::NamedArgsDouble<nrvtest::NewDocumentArgs>([&records](nrvtest::NewDocumentArgs&) {
        ++records;
        RefuseOneRequest();
        return std::string();
      });
  SaveArgs a = ArgsFor(OpenPart(), false);
  EXPECT_EQ(Save(a), kPart);
  nrvsw::ResumeFailedSaveAs(false);
  EXPECT_EQ(records, 1);

  Connection().workPath = "C:\\Work\\";
  nrvsw::SW_PrintSaveAsReport(false, false);
  const std::string i8(8, ' ');
  EXPECT_EQ(FileText("C:\\Work\\SavedAsFiles.txt"),
            "05.01.2026 09:00:00;  Text_142\r\nText_120\r\n\r\n"
            "\r\nText_122\r\nText_123\r\n\r\n"
            "C:\\Work\\Welle.sldprt\r\n---> \r\n" +
                i8 + "Text_133=1\r\n" + i8 + "Text_134=True\r\n" + i8 + "Text_135=Welle\r\n" + i8 +
                "Text_136=Welle\r\n" + i8 + "Text_137=\r\n" + i8 + "Text_138=\r\n" +
                "\r\nEnde\r\n\r\n\r\n");
}

}  // namespace
}  // namespace saveastest
