// The record dialogs, notices and the system-field test routine against the simulated Norvane 5
// of the example workspace, connected by callback object.
#include <gmock/gmock.h>

#include "nrv/NrvLayerSeams.h"
#include "nrvrecords/records_world.h"
#include "platform/com/ClassRegistry.h"
#include "platform/norvane/IOxaCall.h"
#include "platform/norvane/NorvaneDocumentNotices.h"
#include "platform/norvane/NorvaneRecordDialogs.h"
#include "platform/norvane/NorvaneRecords.h"
#include "platform/ui/InputBox.h"

namespace nrvrecordstest {
namespace {

using platform::automation::CBool;
using platform::automation::CStr;
using platform::norvane::OpenRecordDialogs;
using platform::norvane::RecordOperation;
using platform::norvane::RecordOperations;
using ::testing::ElementsAre;

// The add-in's class as Norvane runs it: keeps the arguments of each run.
class AddInCall : public platform::automation::AutomationObject,
                  public platform::norvane::IOXA_Call {
 public:
  std::string TypeName() const override { return "AddInCall"; }
  // The cast matters because the class has two bases: the IOXA_Call part can lie at another
  // address than the object itself, and a void pointer no longer carries the type needed to adjust
  // it. Other interface ids go to the base class.
  void* QueryInterface(const platform::automation::Guid& iid) override {
    if (iid == IOXA_Call::kIid) return static_cast<IOXA_Call*>(this);
    return AutomationObject::QueryInterface(iid);
  }
  const platform::automation::MemberTable& Members() const override {
    // Built on the first call and shared by later ones, so the returned reference stays valid.
    static const platform::automation::MemberTable table =
        platform::automation::MemberList<AddInCall>("AddInCall");
    return table;
  }
  std::string Documentation() override { return {}; }
  Variant FuncNames() override { return {}; }
  std::string GetMenuText(const platform::automation::ObjectRef&, const std::string&) override {
    return {};
  }
  // Appends one entry per run and fills it with the arguments as text, in the order passed. The
  // arguments must arrive as an array. One run with three arguments leaves runs holding a single
  // list of three strings.
  Variant Run(const platform::automation::ObjectRef&, const Variant& args) override {
    runs.emplace_back();
    for (const auto& arg : args.AsArray().Elements()) runs.back().push_back(CStr(arg));
    return Variant(1);
  }
  std::vector<std::vector<std::string>> runs;
};

class RecordDialogsWorld : public RecordsWorld {
 protected:
  // The recorded operations live outside the fixture, so they are cleared here; otherwise entries
  // of an earlier test would show up in the exact comparison below.
  RecordDialogsWorld() : RecordsWorld("v5", nrvsw::NrvCbConnection) {
    platform::norvane::ClearRecordOperations();
  }
  // Reads the simulated record directly and not through the functions under test, so a wrong read
  // there cannot hide a wrong write.
  std::string Field(const std::string& key, const std::string& name) {
    return norvane->Interpreter().Records()->Field(key, name);
  }
};

TEST_F(RecordDialogsWorld, AModelessSaveWritesTheFieldsAndTellsTheAddIn) {
  ASSERT_TRUE(connected);
  auto addIn = std::make_shared<AddInCall>();
  const auto clsid = platform::automation::Guid::Literal("{3C4D5E6F-7081-4923-A4B5-C6D7E8F90A1B}");
  // The class entry and the starter are tied together by the executable path, which must be the
  // same text in both. The starter hands out addIn, so the test can look at its runs afterwards.
  platform::com::RegisterClass({clsid, kProgID, "", "", "C:\\Test\\AddInHost.exe"});
  platform::com::RegisterLocalServerStarter("C:\\Test\\AddInHost.exe", [&](const auto&) {
    return platform::automation::ObjectRef(addIn);
  });

  // Style, document name, key and parent document. The name is left empty on purpose of the
  // callback check below, where the record's own file SubFrame.sldasm has to appear in its place.
  Args args{Variant(nrvsw::NrvModeless), Variant(""), Variant("1002"),
            Variant("C:\\Work\\Frame.sldasm")};
  Call("EditDocInfo", args);
  // The call returns with the dialog still open. Nothing is saved yet, so the add-in must not have
  // run.
  ASSERT_EQ(OpenRecordDialogs().size(), 1u);
  EXPECT_EQ(OpenRecordDialogs()[0].kind, "m_Change");
  EXPECT_EQ(OpenRecordDialogs()[0].record, "1002");
  EXPECT_TRUE(addIn->runs.empty());

  // Saving plays the user's part: it writes the field, closes the dialog and sets off the
  // callback. The index 0 is the only open dialog, as asserted above.
  EXPECT_EQ(platform::norvane::SaveOpenRecordDialog(0, {{"SHORT_DESC", "Neu"}}), 1);
  EXPECT_EQ(Field("1002", "SHORT_DESC"), "Neu");
  EXPECT_THAT(OpenRecordDialogs(), testing::IsEmpty());
  // The document is named by Norvane's expression, evaluated in the record.
  EXPECT_THAT(addIn->runs, ElementsAre(std::vector<std::string>{"ORXDFOLDERMODIFYFINISH",
                                                                "C:\\Work\\SubFrame.sldasm",
                                                                "C:\\Work\\Frame.sldasm"}));
}

TEST_F(RecordDialogsWorld, AModalDialogSavesTheUsersLinesAndUnattendedCancels) {
  ASSERT_TRUE(connected);
  // No input is scripted, so the modal dialog ends as cancelled and SHORT_DESC keeps its value.
  // The key is looked up before that and comes back through the third argument all the same.
  Args unattended{Variant(nrvsw::NrvModal), Variant("C:\\Work\\SubFrame.sldasm"), Variant("")};
  connection->Invoke("EditLinkInfo", InvokeKind::Method, unattended);
  EXPECT_EQ(CStr(unattended[2]), "1002");  // the key found is written back
  EXPECT_EQ(Field("1002", "SHORT_DESC"), "Unterrahmen");

  // Answers the modal dialog with one NAME=value line per field, separated by \r\n. It has to
  // exist before the call that opens the dialog.
  platform::ui::InputBoxScript user({std::string("SHORT_DESC=Geändert\r\nLONG_DESC=lang")});
  Args answered{Variant(nrvsw::NrvModal), Variant("C:\\Work\\SubFrame.sldasm"), Variant("")};
  Call("EditDocInfo", answered);
  EXPECT_EQ(Field("1002", "SHORT_DESC"), "Geändert");
  EXPECT_EQ(Field("1002", "LONG_DESC"), "lang");
}

TEST_F(RecordDialogsWorld, NoticesAndDocumentOperationsReachNorvaneInTheRecord) {
  ASSERT_TRUE(connected);
  // The empty first argument is filled with the key found by the path, 1002.
  Args saved{Variant(""), Variant("C:\\Work\\SubFrame.sldasm")};
  EXPECT_TRUE(CBool(connection->Invoke("OnAppSaveFile", InvokeKind::Method, saved)));
  EXPECT_EQ(CStr(saved[0]), "1002");
  Args update{Variant("1002")};
  EXPECT_TRUE(CBool(Call("UpdateUserDateAndName", update)));
  EXPECT_EQ(Field("1002", "CHANGE_USER"), "mueller");
  Args stdPart{Variant("1101")};
  EXPECT_TRUE(CBool(Call("OnNewStdPart", stdPart)));
  // A document without a record gives False and leaves no operation, so the list below has four
  // entries for five calls.
  Args unknown{Variant(""), Variant("C:\\Work\\Unknown.sldprt")};
  EXPECT_FALSE(CBool(Call("OnAppCloseFile", unknown)));
  // The key in the third argument is empty; the operation still lands in record 1002, found by the
  // path.
  Args secondary{Variant("C:\\Work\\SubFrame.sldasm"), Variant(""), Variant(""), Variant(false),
                 Variant(true)};
  Call("SaveAsDocSec", secondary);
  EXPECT_THAT(
      RecordOperations(),
      ElementsAre(RecordOperation{"OnAppSaveFile", "1002", "", ""},
                  RecordOperation{"UpdateUserDateAndName", "1002", "", ""},
                  RecordOperation{"RegisterStdPart", "1101", "\"C:\\Norm\\Neue Teile\" DIN912", ""},
                  RecordOperation{"SaveAsDocSec", "1002", "", ""}));

  // A drawing without a record opens visible by its file type; a part by its record's type.
  Args drawing{Variant("C:\\Work\\New.slddrw")};
  EXPECT_TRUE(CBool(Call("ForceVisibleDocOnOpening", drawing)));
  Args part{Variant("C:\\Work\\Bracket.sldprt"), Variant("")};
  EXPECT_FALSE(CBool(Call("ForceVisibleDocOnOpening", part)));
}

TEST_F(RecordDialogsWorld, TheTestRoutineFillsTheRecordByFieldClass) {
  ASSERT_TRUE(connected);
  // The value written depends on the kind of field: a date gets 11.11.1980, a weight 9, a user a
  // name, plain texts TEST. ORXKEY must not be among the filled ones; it still equals the key the
  // record is read by.
  nrvsw::TheNrvRecordFuncs().NrvSetSysCopyTestFields("C:\\Work\\SubFrame.sldasm");
  EXPECT_EQ(Field("1002", "IDENT"), "4711-200");
  EXPECT_EQ(Field("1002", "ORXKEY"), "1002");
  EXPECT_EQ(Field("1002", "CREATE_DATE"), "11.11.1980");
  EXPECT_EQ(Field("1002", "CHANGE_USER"), "Erika Mustermann");
  EXPECT_EQ(Field("1002", "WEIGHT"), "9");
  EXPECT_EQ(Field("1002", "COPY_OF_ORXKEY"), "9999,9999");
  EXPECT_EQ(Field("1002", "SHORT_DESC"), "TEST");
  EXPECT_EQ(Field("1002", "MATERIAL"), "TEST");
}

}  // namespace
}  // namespace nrvrecordstest
