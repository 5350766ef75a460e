// The configuration transfer with Norvane's record functions and the event sink as doubles: the
// registration of all configurations (no family, a derived active configuration, a save-as name),
// the queue of single changes (what is refused, what an entry holds) and its replay.
#include <gtest/gtest.h>

#include <map>

#include "app/ISwEventSink.h"
#include "configs/configs_fixture.h"
#include "nrv/NrvLayerSeams.h"
#include "session/PropertyAndComponentSeams.h"
#include "support/named_args_double.h"
#include "support/property_and_component_args.h"
#include "support/restore_on_exit.h"

namespace nrvtest {
namespace {

using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;

// A Norvane that names no persistent-identifier file.
class TransferConnection : public AppConnectionDouble {
 public:
  using AppConnectionDouble::AppConnectionDouble;
  // Notes each call as "function @key", the form the expectations compare. The empty string it
  // returns stands for a missing file name.
  std::string PrepFunc(const std::string& func, const Variant&, const std::string&, std::int32_t,
                       bool, const std::string&, const std::string& key, std::int32_t,
                       const std::string&, const std::string&) override {
    prepFuncs.push_back(func + " @" + key);
    return {};
  }
  std::vector<std::string> prepFuncs;
};

// One queue per registered document.
class QueueSink : public nrvsw::ISwEventSink {
 public:
  void SetSession(const ObjectRef&) override {}
  void RegisterDocs() override {}
  void UnRegisterDocs() override {}
  // Locks the weak self-reference, so the result is null once the last outside owner has let go of
  // the sink.
  std::shared_ptr<nrvsw::ISwEventSink> MySelf() override { return self.lock(); }
  void SetMySelf(const std::shared_ptr<nrvsw::ISwEventSink>& sink) override { self = sink; }
  bool Busy() override { return false; }
  // Appends, in spite of its name: a second change does not replace the first. A document without
  // an entry in the map is passed over silently, so a test has to open it through OpenRegistered
  // before it can expect a queue.
  void SetStoredConfigChanges(const ObjectRef& doc, const Variant& entry) override {
    if (auto it = queues.find(doc.get()); it != queues.end()) it->second.push_back(entry);
  }
  // An unregistered document and an empty queue both give an Empty value instead of an array of
  // length zero, so the result has to be checked with IsArray before its elements are read, as
  // Queue does.
  Variant StoredConfigChanges(const ObjectRef& doc) override {
    auto it = queues.find(doc.get());
    if (it == queues.end() || it->second.empty()) return Variant();
    return Variant(SafeArray::Of(it->second));
  }
  // Clears the vector but leaves the map entry, so the document stays registered and can queue
  // again.
  void ClearStoredConfigChanges(const ObjectRef& doc) override {
    if (auto it = queues.find(doc.get()); it != queues.end()) it->second.clear();
  }
  // Weak on purpose: an owning reference from the sink to itself would keep it alive after the
  // fixture has gone.
  std::weak_ptr<nrvsw::ISwEventSink> self;
  // The key is the address of the document object, so an entry is found only while the same object
  // is passed in.
  std::map<const void*, std::vector<Variant>> queues;
};

class TransferTest : public ConfigsTest {
 protected:
  // Puts back the entries this fixture replaces, once its other members are gone.
  nrvtest::RestoreOnExit restore_{nrvsw::ThePropertyAndComponentSeams()};
  // Members are initialised before this body runs, so restore_ is constructed while the seams
  // still hold their previous entries. SW_UpDateDocInfos must therefore be replaced in the body
  // and not earlier.
  TransferTest() {
    nrvsw::gSldWorks4EDM->SetIsAddInSession(true);
    nrvsw::ThisApp->SetEDM_MainVersion(5);
    auto connection = std::make_shared<TransferConnection>(journal);
    // Settings made on the previous connection are copied before the new one is added to the list
    // and installed, so they carry over.
    connection->config = Connection().config;
    connections.push_back(connection);
    nrvsw::gNRV4CAD3D = connection;
    // A plain pointer for reading prepFuncs later; the shared pointers in connections and
    // gNRV4CAD3D do the owning.
    norvane = connection.get();
    PutSessionDefinitions(
        "Execute_DOCCONFIGSINGLECHANGETONORVANE_InSwAddIn = 1\r\n"
        "Execute_DOCCONFIGSALLNEWTONORVANE_InSwAddIn = 1\r\n");
    auto& config = Connection().config;
    // The count and the numbered entries belong together: the numbering starts at 1, so one more
    // excluded name needs count 2 and an entry (2).
    config["SOLIDWORKS_COMMON|NumConfigurationHandlingExcludeNames"] = Variant("1");
    config["SOLIDWORKS_COMMON|ConfigurationHandlingExcludeName(1)"] = Variant("Template");
    config["K1|AutomaticConfigUpDate"] = Variant("1");
    // The key K1 has to agree in three places: here, in the "K1|" prefix of the setting above and
    // in the answer of NrvGetORXKEY below.
    Connection().knownDocuments[kFlange] = "K1";
    sink = std::make_shared<QueueSink>();
    nrvsw::gSldWorks4EDM->SetEvents(sink);

    auto& records = nrvsw::TheNrvRecordFuncs();
    // Records each name asked for, then answers with a key for the two flange names alone. An
    // empty key marks a document without a record.
    records.NrvGetORXKEY = [this](std::string& name, bool) {
      keyQuestions.push_back(name);
      return name == kFlange || name == kSavedAs ? std::string("K1") : std::string();
    };
    // Norvane answers each element with a key of its own, and fails on the name "Phantom".
    records.NrvImportConfigurations = [this](Variant& family, bool newOnly) {
      // Each call leaves one text in imports: "new" or "change", the header's key and file name,
      // then [old>new] for each configuration. A family sent in one call is thereby told apart
      // from changes sent one by one.
      std::string seen = newOnly ? "new" : "change";
      const auto& header = family.AsArray().At(0).AsArray();
      seen += " " + platform::automation::CStr(header.At(0)) + " " +
              platform::automation::CStr(header.At(1));
      bool ok = true;
      // Element 0 is the header, so the configurations start at 1.
      for (std::int32_t i = 1; i < static_cast<std::int32_t>(family.AsArray().ElementCount());
           ++i) {
        // Ref reaches the element inside the caller's array, so the key set below arrives back in
        // the code under test.
        auto& element = family.AsArray().Ref(i).AsArray();
        const std::string oldName = platform::automation::CStr(element.At(1));
        const std::string newName = platform::automation::CStr(element.At(2));
        seen += " [" + oldName + ">" + newName + "]";
        if (oldName == "Phantom") {
          // A failed element does not end the loop: the ones after it still get keys, while the
          // call as a whole reports False.
          ok = false;
        } else {
          // The counter is raised first, so the keys run 901, 902 and so on. "Phantom" uses up
          // none.
          element.Set(0, Variant(std::to_string(900 + ++keys)));
        }
      }
      imports.push_back(seen);
      return ok;
    };
    nrvsw::ThePropertyAndComponentSeams().SW_UpDateDocInfos =
        nrvtest::NamedArgsDouble<nrvtest::DocInfosUpdateArgs>(
            [this](nrvtest::DocInfosUpdateArgs& a) {
              // The text "configuration@key" shows which record's values were written into which
              // configuration.
              updates.push_back(a.Config + "@" + platform::automation::CStr(a.DocORXKEY));
              return true;
            });
  }

  ObjectRef OpenRegistered(const std::string& path = kFlange) {
    ObjectRef doc = Open(path);
    // Indexing the map creates the empty queue, and this is what registers the document; the sink
    // drops changes for one opened with plain Open.
    sink->queues[doc.get()];
    return doc;
  }
  bool Store(const ObjectRef& doc, const std::string& oldName, const std::string& newName,
             const std::string& parent = "") {
    // The parent goes before the document here, whereas Store takes it last so that it can default
    // to empty.
    return nrvsw::SW_DocConfigStoreSingleChange(oldName, newName, parent, doc);
  }
  std::vector<std::string> Queue(const ObjectRef& doc) {
    std::vector<std::string> entries;
    const Variant queue = sink->StoredConfigChanges(doc);
    if (!queue.IsArray()) return entries;
    for (const Variant& entry : queue.AsArray().Elements()) {
      std::string text;
      // A separator follows every field, the empty ones too, so a missing name shows as two bars
      // in a row.
      for (const Variant& v : entry.AsArray().Elements())
        text += platform::automation::CStr(v) + "|";
      entries.push_back(text);
    }
    return entries;
  }

  static constexpr const char* kSavedAs = "C:\\Work\\Flange-2.sldprt";
  TransferConnection* norvane = nullptr;
  std::shared_ptr<QueueSink> sink;
  std::vector<std::string> keyQuestions;
  std::vector<std::string> imports;
  std::vector<std::string> updates;
  int keys = 0;
};

// A refused change still returns True; False comes back here for the missing document alone. The
// return value therefore cannot show whether something was queued, which is why the queue itself
// is checked.
TEST_F(TransferTest, QueuingIsRefusedQuietlyWhereNorvaneWantsNothing) {
  const ObjectRef flange = OpenRegistered();
  EXPECT_FALSE(Store(nullptr, "", "New"));
  // An excluded name decides as new name, and as old name of a rename.
  EXPECT_TRUE(Store(flange, "", "Template"));
  EXPECT_TRUE(Store(flange, "Template", "Vorlage"));
  Connection().config["K1|AutomaticConfigUpDate"] = Variant("0");
  EXPECT_TRUE(Store(flange, "", "New"));
  // A Null setting, as opposed to "0", must refuse the change as well.
  Connection().config["K1|AutomaticConfigUpDate"] = Variant::Null();
  EXPECT_TRUE(Store(flange, "", "New"));
  EXPECT_TRUE(Queue(flange).empty());
  // A document Norvane does not know.
  Connection().config["K1|AutomaticConfigUpDate"] = Variant("1");
  WritePartWith("C:\\Work\\Unknown.sldprt", {"A", "B"});
  // Registered with the sink on purpose, so the empty queue below cannot be put down to a missing
  // map entry.
  const ObjectRef unknown = OpenRegistered("C:\\Work\\Unknown.sldprt");
  EXPECT_TRUE(Store(unknown, "", "New"));
  EXPECT_TRUE(Queue(unknown).empty());
  EXPECT_TRUE(imports.empty());
}

// The empty names tell the kinds of change apart: no old name is an addition, both names are a
// rename, no new name is a deletion.
TEST_F(TransferTest, EntriesKeepTheirNamesInOrder) {
  const ObjectRef flange = OpenRegistered();
  // A derived configuration is handled under option 2 (queuing asks for document type 0).
  Connection().config["SOLIDWORKS_COMMON|ConfigurationHandlingOptions"] = Variant("2");
  EXPECT_TRUE(Store(flange, "", "Long-Red", "Long"));
  EXPECT_TRUE(Store(flange, "Long", "Lang"));
  EXPECT_TRUE(Store(flange, "Default", ""));
  // The fields of an entry are file name, old name, new name and parent, in this order.
  EXPECT_EQ(Queue(flange), (std::vector<std::string>{"C:\\Work\\Flange.sldprt||Long-Red|Long|",
                                                     "C:\\Work\\Flange.sldprt|Long|Lang||",
                                                     "C:\\Work\\Flange.sldprt|Default|||"}));
}

TEST_F(TransferTest, AReplaySendsEveryEntryAndEmptiesTheQueueAfterAFailure) {
  const ObjectRef flange = OpenRegistered();
  ASSERT_TRUE(Store(flange, "Long", "Lang"));
  ASSERT_TRUE(Store(flange, "Phantom", "Ghost"));
  ASSERT_TRUE(Store(flange, "Default", ""));
  EXPECT_FALSE(nrvsw::SW_DocConfigsStoredChangesToNORVANE(flange));
  // Three calls with one configuration each: the failure of the second does not keep the third
  // from being sent.
  EXPECT_EQ(imports, (std::vector<std::string>{"change K1 C:\\Work\\Flange.sldprt [Long>Lang]",
                                               "change K1 C:\\Work\\Flange.sldprt [Phantom>Ghost]",
                                               "change K1 C:\\Work\\Flange.sldprt [Default>]"}));
  // The rename's values come back into the renamed configuration; a deletion has none.
  EXPECT_EQ(updates, (std::vector<std::string>{"Lang@901"}));
  EXPECT_TRUE(Queue(flange).empty());
  // Long and Default succeed and Phantom fails, hence 2 of 3. The deletion counts as a success
  // although it writes no values back.
  const auto exits = Logged("mdlswConfigFuncs.SW_DocConfigsStoredChangesToNORVANE[done <--]");
  ASSERT_FALSE(exits.empty());
  EXPECT_NE(exits.back().find("SuccessConfigsCount=2\r\nChangedConfigsCount=3"), std::string::npos)
      << exits.back();

  // Nothing queued: nothing to do.
  EXPECT_TRUE(nrvsw::SW_DocConfigsStoredChangesToNORVANE(flange));
  // Still the three calls of the first replay, so the second one sent nothing.
  EXPECT_EQ(imports.size(), 3u);
}

TEST_F(TransferTest, ADocumentWithoutRecordKeepsItsQueue) {
  const ObjectRef flange = OpenRegistered();
  ASSERT_TRUE(Store(flange, "Long", "Lang"));
  // Replaced only after the change is stored, so that queuing still ran with the fixture's lookup.
  nrvsw::TheNrvRecordFuncs().NrvGetORXKEY = [](std::string&, bool) { return std::string(); };
  EXPECT_TRUE(nrvsw::SW_DocConfigsStoredChangesToNORVANE(flange));
  EXPECT_TRUE(imports.empty());
  // True does not mean sent: without a key the entry stays queued, unlike after a failed import,
  // which empties the queue.
  EXPECT_EQ(Queue(flange).size(), 1u);
}

TEST_F(TransferTest, AllConfigurationsNeedAFamilyNewToNorvane) {
  // One configuration is no family: nothing is sent.
  WritePartWith("C:\\Work\\Single.sldprt", {"Default"});
  Connection().knownDocuments["C:\\Work\\Single.sldprt"] = "K2";
  // Every name gets a key here, so a missing record cannot be the reason for the False below.
  nrvsw::TheNrvRecordFuncs().NrvGetORXKEY = [](std::string&, bool) { return std::string("K2"); };
  EXPECT_FALSE(nrvsw::SW_DocConfigsAllNewToNorvane(Open("C:\\Work\\Single.sldprt"), ""));
  EXPECT_TRUE(imports.empty());
}

TEST_F(TransferTest, ADerivedActiveConfigurationIsWalkedFromItsParentAndShownAgain) {
  const ObjectRef flange = Open();
  // The derived configuration is made active first, because the transfer has to move away from it
  // and come back.
  platform::automation::CallMethod(flange, "ShowConfiguration2", "Long-Light");
  ASSERT_TRUE(nrvsw::SW_DocConfigsAllNewToNorvane(flange, kSavedAs));
  // The save-as name is the one Norvane is asked for and the one the family carries.
  EXPECT_EQ(keyQuestions, (std::vector<std::string>{kSavedAs}));
  // One call carries the whole family, with empty old names because the records are new. The
  // excluded "Template" and the derived "Long-Light" are left out.
  EXPECT_EQ(imports,
            (std::vector<std::string>{"new K1 C:\\Work\\Flange-2.sldprt [>Default] [>Long]"}));
  // Each new record: its identifier file asked for and Norvane's values written back, the walk
  // starting at the parent.
  EXPECT_EQ(norvane->prepFuncs,
            (std::vector<std::string>{"GetXMLFileName @902", "GetXMLFileName @901"}));
  // Keys follow the order of the family, so Default gets 901 and Long 902; the write-back follows
  // the walk, which begins at Long.
  EXPECT_EQ(updates, (std::vector<std::string>{"Long@902", "Default@901"}));
  EXPECT_EQ(ActiveOf(flange), "Long-Light");
  EXPECT_TRUE(Logged("mdlswConfigFuncs.SW_DocConfigsAllNewToNorvane[Error -X-]").empty());
}

}  // namespace
}  // namespace nrvtest
