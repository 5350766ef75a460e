// KVX publication: the keystrokes that type a target, the direct way through the publisher, the
// hand-over of each procedure to the other library, and the document type rules.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/restore_on_exit.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "platform/kvx/KvxPublisher.h"
#include "print/mdlswSaveAs_kvx.h"
#include "print/mdlswSaveAs_senders.h"
#include "print/print_document_fixture.h"
#include "session/DocOperationSeams.h"

namespace nrvtest {
namespace {

using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::ObjectRef;
using platform::automation::Variant;

// A publisher that notes its calls.
class NotingPublisher : public platform::automation::AutomationObject,
                        public platform::kvx::IKvxPublisher {
 public:
  // Kept in call order, since tests read it by position: in a direct publication entry 0 is
  // "Enabled" and entry 1 the "SetUp" line.
  std::vector<std::string> calls;
  std::int32_t enabled = 1;
  void Run() override { calls.push_back("Run"); }
  std::int32_t Enabled() override {
    calls.push_back("Enabled");
    return enabled;
  }
  // Notes the path asked from the document itself, so a test sees which document arrived and not
  // just which name was passed. An empty target leaves the line ending in a blank, which one test
  // expects.
  void SetUp(const ObjectRef&, const ObjectRef& doc, const std::string& target) override {
    calls.push_back("SetUp " + CStr(platform::automation::CallMethod(doc, "GetPathName")) + " " +
                    target);
  }
  // The class has two bases, and the void pointer must point at the IKvxPublisher part, because
  // the caller casts it back to that interface. The static_cast makes this adjustment; returning
  // plain this could give the address of the other base. Other interface ids go to the base class.
  void* QueryInterface(const platform::automation::Guid& iid) override {
    return iid == kIid ? static_cast<IKvxPublisher*>(this) : AutomationObject::QueryInterface(iid);
  }
  const platform::automation::MemberTable& Members() const override {
    // Built once on first use and shared by all instances. It names no members, as the publisher
    // is reached through its interface and not by member name.
    static const platform::automation::MemberList<NotingPublisher> table("NotingPublisher");
    return table;
  }
};

// The session's members hand the procedures copies of their arguments, as the library's session
// does.
class KvxSessionDouble : public PrintSessionDouble {
 public:
  // The base class and notes_ share one journal, so notes from both stand in the order in which
  // they happened.
  explicit KvxSessionDouble(Journal journal) : PrintSessionDouble(journal), notes_(journal) {}
  // This and the next three overrides lead back into the real procedures. A procedure that goes
  // through the session therefore runs the next real step, and a test can follow it down to the
  // publisher or the journal.
  bool PublishKVX(const ObjectRef& d, const std::string& n, std::int32_t o, const std::string& c,
                  const std::string& t, std::int32_t s, std::int32_t f, std::int32_t k,
                  bool w) override {
    ObjectRef doc = d;
    std::string name = n, config = c, target = t;
    return nrvsw::SW_PublishKVX(doc, name, o, config, target, s, f, k, w);
  }
  bool StartPublishKVXDialog(const ObjectRef& d, const std::string& n, std::int32_t o,
                             const std::string& c, std::int32_t s, std::int32_t k,
                             bool m) override {
    ObjectRef doc = d;
    std::string name = n, config = c;
    return nrvsw::SW_StartPublishKVXDialog(doc, name, o, config, s, k, m);
  }
  bool PublishKVXNoDialog(const ObjectRef& d, const std::string& n, std::int32_t o,
                          const std::string& c, const std::string& t) override {
    ObjectRef doc = d;
    std::string name = n, config = c, target = t;
    return nrvsw::SW_PublishKVXNoDialog(doc, name, o, config, target);
  }
  bool PrintOutKVX(const ObjectRef& d, const std::string& n, std::int32_t o, const std::string& c,
                   const std::string& t) override {
    ObjectRef doc = d;
    std::string name = n, config = c, target = t;
    return nrvsw::SW_PrintOutKVX(doc, name, o, config, target);
  }
  // Notes the call and answers True without printing. A False result for a drawing must therefore
  // come from a check before this call.
  bool PrintDocByIniDefs(const ObjectRef&, const std::string& n, const std::string& ini,
                         const std::string& toFile) override {
    notes_->push_back("PrintDocByIniDefs " + n + " " + ini + " " + toFile);
    return true;
  }
  void Front() override { notes_->push_back("Front"); }
  // Only noted: the document stays usable, so a test can publish it a second time.
  void CloseDoc(const std::string& n, const ObjectRef&) override {
    notes_->push_back("CloseDoc " + n);
  }

 private:
  Journal notes_;
};

class KvxPublicationTest : public PrintDocumentTest {
 protected:
  // Replaces the session in use with one that holds a publisher under its class id. docOperations_
  // is initialised before this body runs, so it has the earlier entries in hand when
  // InstallKvxPublication changes them.
  KvxPublicationTest() {
    auto made = std::make_shared<KvxSessionDouble>(journal);
    made->cadApp = cad;
    made->addInSession = false;
    kvx = made.get();
    sessions.push_back(made);
    nrvsw::gSldWorks4EDM = made;
    publisher = std::make_shared<NotingPublisher>();
    kvx->addInObjectsByClassId[platform::kvx::kKvxPublisherClsid.ToString()] = publisher;
    nrvsw::InstallKvxPublication();
  }
  // The pending senders are global. Left armed, they would break a later test that expects null
  // pointers.
  ~KvxPublicationTest() override { nrvsw::detail::ResetPendingSenders(); }

  // The name is left empty, so the procedure has to take it from the document. Start and fill are
  // the two times that tell the direct way from the dialog way: 2000 and 0 publish directly, 1000
  // and 3000 arm the senders.
  bool Publish(ObjectRef doc, std::string target, std::int32_t start, std::int32_t fill,
               bool wasOpen = true) {
    std::string name;
    std::int32_t options = 0, close = 0;
    std::string config;
    return nrvsw::SW_PublishKVX(doc, name, options, config, target, start, fill, close, wasOpen);
  }
  // Every element becomes text, so numbers and truth values compare as "-1000" or "True".
  std::vector<std::string> HandedOverArgs() const {
    std::vector<std::string> out;
    for (const Variant& v : kvx->lastFuncArgs.AsArray().Elements()) out.push_back(CStr(v));
    return out;
  }
  // Compares whole lines; a note that merely contains the text does not count.
  bool Noted(const std::string& line) const {
    return std::find(journal->begin(), journal->end(), line) != journal->end();
  }

  // The document operations the publication installs, put back after the test.
  RestoreOnExit docOperations_{nrvsw::TheDocOperations()};
  // Not an owner: the session list and the global pointer keep the object alive.
  KvxSessionDouble* kvx = nullptr;
  std::shared_ptr<NotingPublisher> publisher;
};

TEST(KvxKeystrokes, SpecialCharactersOfTheTargetAreTypedLiterally) {
  // In keystroke text, characters such as + ^ % ~ and the brackets have a meaning of their own, so
  // each is wrapped in braces: "(1)" becomes "{(}1{)}". A brace is wrapped the same way, "{" to
  // "{{}". This has to happen in one pass, or the braces just added would be wrapped again.
  EXPECT_EQ(nrvsw::KeystrokesTyping("C:\\Out\\A~B+(1)%^{x}[y].kvx"),
            "C:\\Out\\A{~}B{+}{(}1{)}{%}{^}{{}x{}}{[}y{]}.kvx");
  EXPECT_EQ(nrvsw::KeystrokesTyping("C:\\Out\\plain.kvx"), "C:\\Out\\plain.kvx");
}

TEST_F(KvxPublicationTest, APartIsPublishedDirectlyWhenTheDialogIsNotWanted) {
  EXPECT_TRUE(Publish(part, "C:\\Out\\Sub\\Bracket.kvx", 2000, 0));
  EXPECT_EQ(
      publisher->calls,
      (std::vector<std::string>{
          "Enabled", std::string("SetUp ") + kPartFile + " C:\\Out\\Sub\\Bracket.kvx", "Run"}));
  // The test never creates this folder; the publication makes it for the target.
  EXPECT_TRUE(nrvsw::FileExists("C:\\Out\\Sub"));
  EXPECT_EQ(nrvsw::detail::PendingDialogSender, nullptr);
}

TEST_F(KvxPublicationTest, ADisabledOrMissingPublisherPublishesNothing) {
  publisher->enabled = 0;
  EXPECT_FALSE(Publish(part, "C:\\Out\\Bracket.kvx", 0, 0));
  // The publisher is asked whether it is enabled before anything else, and a 0 stops SetUp and
  // Run.
  EXPECT_EQ(publisher->calls, std::vector<std::string>{"Enabled"});
  // With no object under the class id the result is False as well, and the log tells this case
  // from a disabled publisher.
  kvx->addInObjectsByClassId.clear();
  EXPECT_FALSE(Publish(part, "C:\\Out\\Bracket.kvx", 0, 0));
  EXPECT_NE(Log().find("SwKVXPublisher=\"[Is Nothing]\""), std::string::npos);
}

TEST_F(KvxPublicationTest, TheDialogWayArmsBothSendersWithTheEscapedTarget) {
  kvx->window = 4711;
  workspace_.MakeFolders("C:\\Out");
  workspace_.WriteFile("C:\\Out\\A~B.kvx", "old");
  // True means here that the senders are armed, not that a file was written: the publisher has
  // received no call by then. The logged text is the escaped target followed by the keys Enter,
  // Left and Enter.
  EXPECT_TRUE(Publish(part, "C:\\Out\\A~B.kvx", 1000, 3000, false));
  ASSERT_NE(nrvsw::detail::PendingDialogSender, nullptr);
  ASSERT_NE(nrvsw::detail::PendingKeystrokeSender, nullptr);
  EXPECT_NE(Log().find("KVXFileNameMessage=\"C:\\Out\\A{~}B.kvx{ENTER}{LEFT}{ENTER}\""),
            std::string::npos);
  EXPECT_TRUE(publisher->calls.empty());
}

TEST_F(KvxPublicationTest, ADrawingIsNeverPublishedThroughTheDialogAndOtherTypesFail) {
  // Window and times match those of the dialog test, so the document type alone keeps the senders
  // unset.
  kvx->window = 4711;
  // Without OXAPATH there is no print definition: nothing is printed.
  EXPECT_FALSE(Publish(drawing, "C:\\Out\\Frame.kvx", 1000, 3000));
  EXPECT_EQ(nrvsw::detail::PendingDialogSender, nullptr);
  EXPECT_EQ(nrvsw::detail::PendingKeystrokeSender, nullptr);
  EXPECT_FALSE(Publish(nullptr, "C:\\Out\\None.kvx", 0, 0));
  EXPECT_TRUE(publisher->calls.empty());
}

TEST_F(KvxPublicationTest, EachProcedureHandsOverWithItsArray) {
  // The constructor sets this value too; what turns the hand-over on is the list of procedure
  // names in addInFuncs.
  kvx->addInSession = false;
  kvx->addInFuncs = {"PublishKVX", "StartPublishKVXDialog", "PublishKVXNoDialog", "PrintOutKVX"};
  // 0 from the other library counts as success; -1 further down makes the procedure return False.
  kvx->callFuncResult = 0;

  EXPECT_TRUE(Publish(part, "C:\\Out\\Bracket.kvx", 1000, 3000));
  // The start time of 1000 is handed over negated, the fill time of 3000 as it is. The path comes
  // from the document, as the name was empty, and wasOpen is not part of the array.
  EXPECT_EQ(HandedOverArgs(), (std::vector<std::string>{kPartFile, "0", "", "C:\\Out\\Bracket.kvx",
                                                        "-1000", "3000", "0"}));

  ObjectRef none;
  std::string name, config;
  std::int32_t options = 0, start = 500, retard = 200;
  bool mustClose = true;
  // No document and no name: the array still goes over, with an empty first element. The start
  // time keeps its sign here, unlike in PublishKVX.
  EXPECT_TRUE(
      nrvsw::SW_StartPublishKVXDialog(none, name, options, config, start, retard, mustClose));
  EXPECT_EQ(HandedOverArgs(), (std::vector<std::string>{"", "0", "", "500", "200", "True"}));

  Connection().knownDocuments[kPartFile] = "K1";
  Connection().config["K1|ContainerAutoKVX"] = Variant(std::string("C:\\Out\\Auto.kvx"));
  ObjectRef doc = part;
  bool wasOpen = true;
  EXPECT_TRUE(nrvsw::SW_AutoPublishKVX(doc, name, wasOpen));
  // The target was read under the record key, "K1|ContainerAutoKVX". This array holds no times,
  // and its second element is "2" where the others have "0".
  EXPECT_EQ(HandedOverArgs(), (std::vector<std::string>{kPartFile, "2", "", "C:\\Out\\Auto.kvx"}));
  EXPECT_NE(journal->back().find("CallFunc ORXDPublishKVX 5 False"), std::string::npos);

  kvx->callFuncResult = -1;
  std::string target = "C:\\Out\\X.kvx";
  // The variable has been through the call above. Cleared, it makes the procedure take the path
  // from the document again.
  name.clear();
  EXPECT_FALSE(nrvsw::SW_PrintOutKVX(doc, name, options, config, target));
  EXPECT_EQ(HandedOverArgs(), (std::vector<std::string>{kPartFile, "0", "", "C:\\Out\\X.kvx"}));
}

TEST_F(KvxPublicationTest, TheAutomaticPublicationUsesNorvanesTargetAndClosesWhatItOpened) {
  Connection().knownDocuments[kPartFile] = "K1";
  Connection().config["K1|ContainerAutoKVX"] = Variant(std::string("C:\\Out\\Auto\\Bracket.kvx"));
  ObjectRef doc = part;
  std::string name;
  bool wasOpen = true;
  EXPECT_TRUE(nrvsw::SW_AutoPublishKVX(doc, name, wasOpen));
  // Entry 0 is the "Enabled" question, so the target from Norvane's configuration shows in entry
  // 1.
  EXPECT_EQ(publisher->calls[1], std::string("SetUp ") + kPartFile + " C:\\Out\\Auto\\Bracket.kvx");
  EXPECT_TRUE(nrvsw::FileExists("C:\\Out\\Auto"));
}

TEST_F(KvxPublicationTest, AnUnknownDocumentIsPublishedWithoutTargetAndClosedWhenTheCallOpenedIt) {
  ObjectRef doc = part;
  std::string name;
  bool wasOpen = false;
  EXPECT_TRUE(nrvsw::SW_AutoPublishKVX(doc, name, wasOpen));
  // No record means no target, yet the publication goes on with an empty one and succeeds.
  EXPECT_EQ(publisher->calls[1], std::string("SetUp ") + kPartFile + " ");
  EXPECT_TRUE(Noted(std::string("CloseDoc ") + kPartFile));
  // Removes the first CloseDoc note, which would otherwise be found again after the second call.
  journal->clear();
  wasOpen = true;
  EXPECT_TRUE(nrvsw::SW_AutoPublishKVX(doc, name, wasOpen));
  EXPECT_FALSE(Noted(std::string("CloseDoc ") + kPartFile));
}

TEST_F(KvxPublicationTest, ADrawingIsPrintedByPrintKvxIniWithOrWithoutATrailingBackslash) {
  workspace_.WriteFile("C:\\Oxa\\PrintKVX.ini", "[Drawing]\n");
  // Blanks around the folder are dropped and a backslash is added only where one is lacking, so
  // both spellings lead to the same ini path.
  for (const char* folder : {"  C:\\Oxa  ", "C:\\Oxa\\"}) {
    Connection().config["OXAPATH"] = Variant(std::string(folder));
    journal->clear();
    EXPECT_TRUE(Publish(drawing, "C:\\Out\\Frame.kvx", 1000, 3000)) << folder;
    EXPECT_TRUE(Noted(std::string("PrintDocByIniDefs ") + kDrawingFile +
                      " C:\\Oxa\\PrintKVX.ini C:\\Out\\Frame.kvx"));
  }
  // There is no ini file in this folder. As the session double answers True to each print, the
  // False shows that the file is checked first.
  Connection().config["OXAPATH"] = Variant(std::string("C:\\Missing"));
  EXPECT_FALSE(Publish(drawing, "C:\\Out\\Frame.kvx", 0, 0));
}

}  // namespace
}  // namespace nrvtest
