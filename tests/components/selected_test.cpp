/*
 * Checks how the selection of a document is gathered into a collection and how such a collection
 * is let go. Each test opens a document, puts items into its selection with Select, calls
 * SW_GetSelectedObjects and compares the names found, the owners handed back through the last
 * argument and the message boxes shown. Items that cannot be collected are told by their place in
 * the selection, while the walk goes on with the next one.
 */
#include <gtest/gtest.h>

#include "components/components_fixture.h"
#include "platform/sldworks/FailureInjection.h"

namespace nrvtest {
namespace {

using nrvsw::SW_GetSelectedObjects;
using nrvsw::SW_UnGetObjects;
using platform::automation::Collection;
using platform::sldworks::Select;
using platform::sldworks::SelectedItem;
namespace sel_type = platform::sldworks::sel_type;

constexpr int kComponents = 20;
constexpr int kConfigurations = 47;

class SelectedObjectsTest : public ComponentsTest {
 protected:
  // A null list gives no names, just as an empty one does, so callers that must tell the two apart
  // test the pointer itself. Configurations are read by "Name", other objects by "Name2", and a
  // null entry becomes "Nothing" so that positions stay comparable.
  static Lines Names(const std::shared_ptr<Collection>& list) {
    Lines names;
    if (!list) return names;
    for (const Variant& item : list->Items()) {
      const ObjectRef object = item.AsObject();
      names.push_back(object
                          ? platform::automation::CStr(platform::automation::GetProperty(
                                object, object->TypeName() == "Configuration" ? "Name" : "Name2"))
                          : "Nothing");
    }
    return names;
  }
};

// The queries of the revision's generation, and no other, read the selection.
TEST_F(SelectedObjectsTest, CollectsSelectedComponentsInOrderAndTellsOfForeignItems) {
  struct Generation {
    const char* revision;
    const char* unusedQuery;
  };
  for (const Generation& g : {Generation{"14.0.0", "GetSelectedObjectCount"},
                              Generation{"13.2.0", "GetSelectedObjectCount2"}}) {
    SCOPED_TRACE(g.revision);
    SetRevision(g.revision);
    // Makes the other generation's count query fail, so that a call to it would surface in the
    // error count checked below.
    platform::sldworks::InjectFailure({nullptr, "", g.unusedQuery, 5, -1});
    const ModelDocPtr frame = Open(kFrame);
    // Each round starts from an empty selection, so that the item numbers in the messages count
    // from 1 again.
    frame->UserState().selection.items.clear();
    Select(*frame, SelectedItem{kComponents, {}, "SubFrame-1/Bracket-1"});
    Select(*frame, SelectedItem{sel_type::kFaces, {0, 0, 0}, ""});
    Select(*frame, SelectedItem{kComponents, {}, "Bracket-2"});
    // The boxes pile up over both rounds, so each round checks only the growth by one.
    const std::size_t boxesBefore = user_.Shown().size();
    std::shared_ptr<Collection> owners;
    std::shared_ptr<Collection> found =
        SW_GetSelectedObjects(ObjectRef(frame), kComponents, owners);
    EXPECT_EQ(Names(found), (Lines{"SubFrame-1/Bracket-1", "Bracket-2"}));
    EXPECT_FALSE(owners);
    ASSERT_EQ(user_.Shown().size(), boxesBefore + 1);
    // The number is the place in the whole selection: the face is item 2 of three, although only
    // one component was collected before it.
    EXPECT_EQ(Boxes().back(), "Selection ListItem 2:\r\n\r\nText_413");
    // The mask keeps bits 4 to 7 of the style, and 48 is 0x30; the low four bits may differ.
    EXPECT_EQ(user_.Shown().back().style & 0xF0, 48);
    EXPECT_EQ(Errors("mdlswCompFuncs.SW_GetSelectedObjects"), 0u);
    platform::sldworks::ClearInjectedFailures();
  }
}

TEST_F(SelectedObjectsTest, ConfigurationsComeWithTheirOwningComponents) {
  const ModelDocPtr frame = Open(kFrame);
  Select(*frame, SelectedItem{kConfigurations, {}, "Bracket-2", "Long"});
  Select(*frame, SelectedItem{kConfigurations, {}, "", "Light"});
  Select(*frame, SelectedItem{kComponents, {}, "Bracket-1"});
  std::shared_ptr<Collection> owners;
  std::shared_ptr<Collection> found =
      SW_GetSelectedObjects(ObjectRef(frame), kConfigurations, owners);
  EXPECT_EQ(Names(found), (Lines{"Long", "Light"}));
  // Owners run parallel to the found objects: entry 2 is the document's own configuration, which
  // has no owning component, yet it keeps its place as "Nothing".
  EXPECT_EQ(Names(owners), (Lines{"Bracket-2", "Nothing"}));
  EXPECT_EQ(Boxes(), Lines{"Selection ListItem 3:\r\n\r\nText_413"});
}

TEST_F(SelectedObjectsTest, ComponentsOfAPartAreSkippedSilently) {
  const ModelDocPtr part = Open(kBracket, 1);
  Select(*part, SelectedItem{kComponents, {}, "Bracket-1"});
  std::shared_ptr<Collection> owners;
  EXPECT_FALSE(SW_GetSelectedObjects(ObjectRef(part), kComponents, owners));
  EXPECT_TRUE(user_.Shown().empty());
}

TEST_F(SelectedObjectsTest, AnotherObjectTypeTellsOfEveryItem) {
  const ModelDocPtr frame = Open(kFrame);
  Select(*frame, SelectedItem{sel_type::kFaces, {}, ""});
  Select(*frame, SelectedItem{sel_type::kFaces, {}, ""});
  std::shared_ptr<Collection> owners;
  // The items match the requested type here and are still refused, since faces are not a type this
  // function collects; the result is then null, not an empty collection.
  EXPECT_FALSE(SW_GetSelectedObjects(ObjectRef(frame), sel_type::kFaces, owners));
  EXPECT_EQ(Boxes(), (Lines{"Selection ListItem 1:\r\n\r\nText_413",
                            "Selection ListItem 2:\r\n\r\nText_413"}));
}

TEST_F(SelectedObjectsTest, NoSelectionOrNoDocumentCollectsNothing) {
  const ModelDocPtr frame = Open(kFrame);
  std::shared_ptr<Collection> owners;
  EXPECT_FALSE(SW_GetSelectedObjects(ObjectRef(frame), kComponents, owners));
  EXPECT_FALSE(SW_GetSelectedObjects(nullptr, kComponents, owners));
  EXPECT_TRUE(user_.Shown().empty());
}

TEST_F(SelectedObjectsTest, UnGetObjectsEmptiesAndReleases) {
  auto list = std::make_shared<Collection>();
  list->Add(Variant(1));
  list->Add(Variant(2));
  // A second reference outlives the reset of list and shows that the collection itself was
  // emptied, not just the caller's pointer dropped.
  const auto held = list;
  EXPECT_TRUE(SW_UnGetObjects(list));
  EXPECT_FALSE(list);
  EXPECT_EQ(held->Count(), 0);
  // The log keeps the count from before the removal, 2, and an index that has run down to 0.
  EXPECT_EQ(Logged("mdlswCompFuncs.SW_UnGetObjects[done <--]").back(), "Count=2\r\nIndex=0");
  std::shared_ptr<Collection> none;
  // A null pointer counts as released already and gives true.
  EXPECT_TRUE(SW_UnGetObjects(none));
  EXPECT_FALSE(none);
}

}  // namespace
}  // namespace nrvtest
