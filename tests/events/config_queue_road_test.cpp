// A configuration the user adds to a part with a Norvane record, through the whole road: SolidWorks
// raises the notification, the add-in's dispatcher calls the real configuration handler, which
// queues the change on the part's document sink; the next save hands the sink's queue to Norvane.
// Behind the session, doubles keep the queue on the sink and take what the save sends.
#include <gtest/gtest.h>

#include "configs/mdlswConfigFuncs.h"
#include "events/event_road_fixture.h"
#include "events/mdlSwOnEvents.h"

namespace {

using Lines = std::vector<std::string>;

class ConfigQueueRoadTest : public nrvtest::EventRoadTest {
 protected:
  static constexpr const char* kShaft = "C:\\Work\\Welle.sldprt";

  ConfigQueueRoadTest() {
    workspace_.WriteFile(kShaft, R"({"type": "part", "activeConfiguration": "Default",
        "configurations": [{"name": "Default"}]})");
    ConnectAddIn();
    Connection().connectType = 1;
    Connection().mainVersion = 5;
    Connection().knownDocuments[kShaft] = "K1";
    Connection().config["ConfigurationHandlingOptions"] = Variant("1");
    Connection().config["AutomaticConfigUpDate"] = Variant("1");
    nrvsw::InstallOnEvents();
    nrvsw::InstallConfigFuncs();
    auto& slots = nrvsw::TheSessionFunctionSeams();
    slots.SW_DocConfigStoreSingleChange = [this](const std::string& oldName,
                                                 const std::string& newName,
                                                 const std::string& parent, const ObjectRef& doc) {
      const auto sink = SinkOf(doc);
      if (sink) sink->SetStoredConfigChanges(Variant(oldName + "|" + newName + "|" + parent));
      return sink != nullptr;
    };
    slots.SW_DocConfigsStoredChangesToNORVANE = [this](const ObjectRef& doc) {
      const auto sink = SinkOf(doc);
      if (!sink) return false;
      sent.push_back(Queued(*sink));
      sink->ClearStoredConfigChanges();
      return true;
    };
  }

  std::shared_ptr<nrvsw::clsSwDocument> SinkOf(const ObjectRef& doc) const {
    for (const auto& entry : Events()->Entries())
      if (entry->Document() == doc) return entry;
    return nullptr;
  }
  static Lines Queued(const nrvsw::clsSwDocument& sink) {
    Lines lines;
    const Variant queue = sink.StoredConfigChanges();
    if (queue.IsArray())
      for (const auto& change : queue.AsArray().Elements())
        lines.push_back(platform::automation::CStr(change));
    return lines;
  }

  std::vector<Lines> sent;  // what each save handed to Norvane
};

TEST_F(ConfigQueueRoadTest, ASecondConfigurationIsQueuedWithTheFirstAndTheNextSaveSendsThem) {
  auto shaft = User().Open(kShaft);
  ASSERT_TRUE(shaft);
  ASSERT_TRUE(User().AddConfiguration(*shaft, "Lang"));
  EXPECT_EQ(CLng(LastAnswer()), -1);  // queued
  ASSERT_TRUE(SinkOf(shaft));
  EXPECT_EQ(Queued(*SinkOf(shaft)), (Lines{"|Default|", "|Lang|"}));

  ASSERT_TRUE(User().Save(*shaft));
  EXPECT_EQ(sent, (std::vector<Lines>{{"|Default|", "|Lang|"}}));
  EXPECT_TRUE(Queued(*SinkOf(shaft)).empty());

  // A third one is queued alone; a derived one is left to the derived handlers.
  ASSERT_TRUE(User().AddConfiguration(*shaft, "Kurz"));
  ASSERT_TRUE(User().AddConfiguration(*shaft, "Kurz-leicht", "Kurz"));
  EXPECT_EQ(Queued(*SinkOf(shaft)), (Lines{"|Kurz|"}));
}

}  // namespace
