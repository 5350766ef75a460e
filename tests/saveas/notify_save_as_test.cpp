// SolidWorks' own save-as taken over by Norvane: the name handed to the pending save-as, the
// record made or copied, the saved-as lists, the marker of the add-in's own save-as, and the
// ways out that leave SolidWorks' save-as as the user started it.
#include <gtest/gtest.h>

#include "events/mdlSwOnEvents.h"
#include "platform/automation/Events.h"
#include "platform/sldworks/SwEvents.h"
#include "saveas/single_save_fixture.h"
#include "support/forwarding_session_double.h"

namespace saveastest {
namespace {

namespace answer = platform::ui::answer;
using platform::automation::Args;

// Drives the save-as handler in two ways: through the event raised by a document's SaveAs4, to see
// which file is finally written, and directly through SW_SetNotifySaveAsName, to try its
// conditions. The outcome is read from the record calls, from the session's marker and from the
// saved-as lists. The marker works in both directions: set beforehand, it makes the handler see
// the add-in's own save-as, and after a user's save-as it holds the name that was handed over.
constexpr const char* kSavedAsLists[] = {"SavedAsFiles", "SavedAsNewFiles", "SavedAsFailedFiles"};

class NotifySaveAs : public SingleSaveTest {
 protected:
  NotifySaveAs() {
    nrvsw::InstallSaveAsNotification();
    // The lists are global, so they are emptied before and after each test. Entries left over
    // would change the counts, and one in SavedAsFailedFiles could even supply the name for a
    // later save-as.
    for (const char* list : kSavedAsLists) nrvsw::ClearEnum(list, 0);
  }
  ~NotifySaveAs() override {
    for (const char* list : kSavedAsLists) nrvsw::ClearEnum(list, 0);
  }

  // The user's save-as in SolidWorks; its notification goes to the add-in's save-as handler,
  // which answers -1 when Norvane took the save-as over.
  bool UserSaveAs(const ObjectRef& doc, const std::string& target, bool& handled) {
    // The handler below refers to doc and handled of this call, so it may run only while the call
    // lasts; the binding is therefore a local. handled is written only when the save-as
    // notification arrives, which is why the caller sets it to false first.
    platform::automation::EventBinding watcher;
    watcher.Bind(
        doc, platform::sldworks::event_iid::kPartDocEvents, [&](std::int32_t dispId, Args& args) {
          // Other events of the part are answered with 0 and leave handled alone.
          if (dispId != platform::sldworks::kPartDocEventIds.fileSaveAsNotify2) return Variant(0);
          std::string notifyName = CStr(args[0]);
          ObjectRef notified = doc;
          std::int32_t docType = 1;
          const std::int32_t answer = nrvsw::SW_OnFileSaveAs(notifyName, notified, docType);
          handled = answer == -1;
          return Variant(answer);
        });
    Args saveAs{Variant(target), Variant(0), Variant(1), Variant(0), Variant(0)};
    return platform::automation::CallByName(doc, "SaveAs4",
                                            platform::automation::InvokeKind::Method, saveAs)
        .AsBool();
  }
  bool Notify(const std::string& name, ObjectRef doc, std::int32_t type = 1) {
    return nrvsw::SW_SetNotifySaveAsName(name, doc, type);
  }
  // Goes through the global pointer, so after a test has exchanged the session it would give the
  // marker of the new one.
  std::string Marker() { return nrvsw::gSldWorks4EDM->CurrentSaveAsFile(); }
};

TEST_F(NotifySaveAs, ADocumentWithoutRecordIsSavedUnderItsNewRecordAndFiled) {
  Document part = Model(DocType::Part);
  // Counted in days from 30.12.1899: 45721 is the date, and the fraction times 86400 is 50829
  // seconds, which is 14 h 7 min 9 s.
  part.summary.created = 45721.58829861111;  // 05.03.2025 14:07:09
  ObjectRef doc(Open(kPart, part));
  bool handled = false;
  ASSERT_TRUE(UserSaveAs(doc, "C:\\Work\\Copy.sldprt", handled));
  EXPECT_TRUE(handled);
  // The creation date set above follows the path behind an underscore, in the day-first form of
  // the date numbers.
  EXPECT_EQ(recordCalls,
            std::vector<std::string>{"new 1|C:\\Work\\Welle.sldprt_05032025140709|SLDPRT||Welle"});
  // SolidWorks wrote the file under Norvane's name, not the user's.
  EXPECT_EQ(PathOf(doc), kNewFile);
  EXPECT_TRUE(FileExists(kNewFile));
  EXPECT_FALSE(FileExists("C:\\Work\\Copy.sldprt"));
  // Outside the notification SolidWorks takes no name.
  EXPECT_FALSE(
      platform::automation::CallMethod(doc, "SetSaveAsFileName", "C:\\Work\\X.sldprt").AsBool());
  EXPECT_EQ(Marker(), kNewFile);
  // In a filed entry, slot 2 holds the original's path, slot 5 the file written and slot 8 the key
  // of the new record.
  EXPECT_EQ(Filed("SavedAsFiles", 2), kPart);
  EXPECT_EQ(Filed("SavedAsFiles", 3), "Welle");
  EXPECT_EQ(Filed("SavedAsFiles", 5), kNewFile);
  EXPECT_EQ(Filed("SavedAsFiles", 6), "Welle");
  EXPECT_EQ(Filed("SavedAsFiles", 8), "K7");
  // The part already had a file of its own, so it does not belong among the documents saved for
  // the first time.
  EXPECT_EQ(nrvsw::EnumCount("SavedAsNewFiles"), 0);
}

TEST_F(NotifySaveAs, AKnownDocumentIsCopiedModalAndFiledNowhere) {
  Connection().knownDocuments[kPart] = "K1";
  // With this version a new record would be refused, as MainVersion4MakesNoRecordAndLogsText110
  // shows. A document that already has a record is copied all the same.
  Connection().mainVersion = 4;
  ObjectRef doc = OpenPart();
  EXPECT_TRUE(Notify("C:\\Work\\Other.sldprt", doc));
  EXPECT_EQ(recordCalls, std::vector<std::string>{"copy 1|C:\\Work\\Welle.sldprt|"});
  EXPECT_EQ(Marker(), kNewFile);
  for (const char* list : kSavedAsLists) EXPECT_EQ(nrvsw::EnumCount(list), 0) << list;
}

TEST_F(NotifySaveAs, TheAddInsOwnSaveAsIsPassedOverAndTheMarkerEmptied) {
  ObjectRef doc = OpenPart();
  // The marker names the open part, and the replaced SW_ActivateDoc returns that very part. This
  // is enough to see the save-as as the add-in's own, although the name being written,
  // Other.sldprt, is a different one.
  nrvsw::gSldWorks4EDM->SetCurrentSaveAsFile(kPart);
  nrvsw::TheDocOperations().SW_ActivateDoc = [doc](const std::string&, bool, bool, std::int32_t) {
    return doc;
  };
  EXPECT_FALSE(Notify("C:\\Work\\Other.sldprt", doc));
  EXPECT_TRUE(recordCalls.empty());
  EXPECT_EQ(Marker(), "");
}

// The notification of the add-in's own save-as also carries the marked name: a component's model
// has no window that could be activated to compare.
TEST_F(NotifySaveAs, TheOwnSaveAsIsKnownByTheNameBeingWritten) {
  ObjectRef doc = OpenPart();
  nrvsw::gSldWorks4EDM->SetCurrentSaveAsFile(kNewFile);
  // No document comes back from activation, so the name being written is all that can be compared.
  nrvsw::TheDocOperations().SW_ActivateDoc = [](const std::string&, bool, bool, std::int32_t) {
    return ObjectRef();
  };
  // Blanks at the ends and letter case must not matter when this name is compared with the marker.
  EXPECT_FALSE(Notify(" C:\\VAULT\\p-7.sldprt ", doc));
  EXPECT_TRUE(recordCalls.empty());
  EXPECT_EQ(Marker(), "");
  for (const char* list : kSavedAsLists) EXPECT_EQ(nrvsw::EnumCount(list), 0) << list;
}

// A session whose definitions place the notification in the other library, with its own marker.
class ElsewhereSession : public nrvtest::ForwardingSession {
 public:
  // The marker is a plain member, so a test can preset it and still read it once the global
  // session has been put back.
  void SetCurrentSaveAsFile(const std::string& fileName) override { marker = fileName; }
  std::string CurrentSaveAsFile() override { return marker; }
  std::string marker;
};

// The other library knows nothing of this one's save-as and, without the document, would take
// over whatever document is active: the own save-as stays here, a user's save-as goes over.
TEST_F(NotifySaveAs, OnlyAUsersSaveAsIsHandedToTheOtherLibrary) {
  ObjectRef doc = OpenPart();
  auto elsewhere = std::make_shared<ElsewhereSession>();
  const auto own = nrvsw::gSldWorks4EDM;
  // The global session is exchanged only for the two calls and restored before the first check. A
  // failing ASSERT leaves the test at once and would otherwise leave this double in place for
  // later tests.
  nrvsw::gSldWorks4EDM = elsewhere;
  elsewhere->marker = kNewFile;
  const bool ownHandled = Notify(kNewFile, doc);
  // Taken between the two calls, because calls keeps growing and the second save-as adds an entry
  // of its own.
  const auto ownCalls = elsewhere->calls.size();
  const std::string ownMarker = elsewhere->marker;
  const bool userHandled = Notify("C:\\Work\\Other.sldprt", doc);
  nrvsw::gSldWorks4EDM = own;
  EXPECT_FALSE(ownHandled);
  EXPECT_EQ(ownCalls, 0u);
  EXPECT_EQ(ownMarker, "");
  EXPECT_TRUE(userHandled);
  ASSERT_EQ(elsewhere->calls.size(), 1u);
  EXPECT_EQ(elsewhere->calls[0].name, "SetNotifySaveAsName");
  EXPECT_EQ(CStr(elsewhere->calls[0].args.AsArray().At(0)), "C:\\Work\\Other.sldprt");
  EXPECT_TRUE(recordCalls.empty()) << "nothing runs here";
}

TEST_F(NotifySaveAs, NoNameOrAnotherTypeIsNotHandled) {
  ObjectRef doc = OpenPart();
  EXPECT_FALSE(Notify("", doc));
  // The same open part, announced as type 2 instead of the default 1, is left to SolidWorks just
  // as an empty name is.
  EXPECT_FALSE(Notify("C:\\Work\\Other.sldprt", doc, 2));
  EXPECT_TRUE(recordCalls.empty());
  EXPECT_EQ(Marker(), "");
}

TEST_F(NotifySaveAs, AFailedAttemptsNameIsUsedUp) {
  ObjectRef doc = OpenPart();
  platform::automation::SafeArray entry(platform::automation::VarType::Variant, {{0, 9}});
  // Only the original in slot 2 and the name of the failed attempt in slot 5 are filled. The
  // blanks around that name must be gone both in the marker and in the new entry.
  entry.Set(2, Variant(kPart));
  entry.Set(5, Variant(" C:\\Vault\\P-3.sldprt "));
  nrvsw::AddToEnum("SavedAsFailedFiles", nrvsw::enum_item::kSaveAsRecord, Variant(entry), true, 0);
  EXPECT_TRUE(Notify("C:\\Work\\Other.sldprt", doc));
  EXPECT_TRUE(recordCalls.empty());
  EXPECT_EQ(Marker(), "C:\\Vault\\P-3.sldprt");
  // The entry leaves the failed list and one for the same name appears in SavedAsFiles, so a
  // second save-as cannot take the name again. Slot 8 is empty there, as no record was made that
  // could supply a key.
  EXPECT_EQ(nrvsw::EnumCount("SavedAsFailedFiles"), 0);
  EXPECT_EQ(Filed("SavedAsFiles", 5), "C:\\Vault\\P-3.sldprt");
  EXPECT_EQ(Filed("SavedAsFiles", 8), "");
}

TEST_F(NotifySaveAs, MainVersion4MakesNoRecordAndLogsText110) {
  // Unlike the known document above, this part has no record, so a new one would be needed. The
  // save-as is left to SolidWorks, with a logged text and without an entry in the lists.
  Connection().mainVersion = 4;
  ObjectRef doc = OpenPart();
  EXPECT_FALSE(Notify("C:\\Work\\Other.sldprt", doc));
  EXPECT_TRUE(recordCalls.empty());
  EXPECT_EQ(Marker(), "");
  EXPECT_EQ(Logged("mdlswSaveAs.SW_SetNotifySaveAsName"), std::vector<std::string>{"Text_110"});
  for (const char* list : kSavedAsLists) EXPECT_EQ(nrvsw::EnumCount(list), 0) << list;
}

TEST_F(NotifySaveAs, ANeverSavedDocumentGetsARecordWithoutOriginalAndIsFiledAsNew) {
  workspace_.MakeFolders("C:\\Vorlagen");
  Write("C:\\Vorlagen\\Teil.prtdot", Model(DocType::Part));
  // The template is written and set before NewPart is called. A document made from it has no path
  // yet, which is the case tested here.
  app->SetUserPreferenceStringValue(8, "C:\\Vorlagen\\Teil.prtdot");
  ObjectRef doc(app->NewPart());
  ASSERT_TRUE(doc);
  EXPECT_TRUE(Notify(" Teil1 ", doc));
  // With no original, the field for its path is empty and the title, freed of its blanks, serves
  // as the name. In the list the title also takes slot 2, where a document saved before has its
  // path.
  EXPECT_EQ(recordCalls, std::vector<std::string>{"new 1||SLDPRT||Teil1"});
  EXPECT_EQ(nrvsw::EnumCount("SavedAsFiles"), 0);
  EXPECT_EQ(Filed("SavedAsNewFiles", 2), "Teil1");
  EXPECT_EQ(Filed("SavedAsNewFiles", 3), "Teil1");
  EXPECT_EQ(Filed("SavedAsNewFiles", 5), kNewFile);
}

TEST_F(NotifySaveAs, ADrawingWithoutDataSheetGetsANewRecord) {
  ObjectRef drawing(Open("C:\\Work\\Welle.slddrw", Model(DocType::Drawing)));
  ASSERT_TRUE(drawing);
  nextFile = "C:\\Vault\\D-7.slddrw";
  EXPECT_TRUE(Notify("C:\\Work\\Other.slddrw", drawing, 3));
  // The path stands without a date number here; this test sets no creation date on the drawing.
  EXPECT_EQ(recordCalls, std::vector<std::string>{"new 1|C:\\Work\\Welle.slddrw|SLDDRW||Welle"});
  EXPECT_EQ(Filed("SavedAsFiles", 0), "3");
  EXPECT_EQ(Filed("SavedAsFiles", 8), "K7");
}

}  // namespace
}  // namespace saveastest
