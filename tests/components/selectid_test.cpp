/*
 * Checks how a component's select ID is built and used. Each part of the full name is joined by
 * "@" to the document that holds it, and the parts are joined by "/". The ID is built from a given
 * list of names or from the component's own parents, and SW_SelectComponentByID then selects by it
 * and hands it back through its last argument. The last test selects through the component's own
 * methods instead.
 */
#include <gtest/gtest.h>

#include "components/components_fixture.h"

namespace nrvtest {
namespace {

using nrvsw::GetComponentSelectID;
using nrvsw::GetComponentSelectIDByNames;
using nrvsw::SW_SelectComponentByID;
using platform::automation::SafeArray;

class SelectIdTest : public ComponentsTest {
 protected:
  static Variant List(std::initializer_list<Variant> names) {
    return Variant(SafeArray::Of(names));
  }
};

TEST_F(SelectIdTest, IdsFromANamesList) {
  struct Case {
    const char* full;
    Variant names;
    const char* id;
  };
  // The names run from the innermost document outwards, against the order of the path. For
  // "A-1/B-1/C-1" with Bsub, Asub, Top, the last name goes to A-1 and the first to C-1. Three
  // parts with two names, or no list at all, give an empty ID.
  for (const Case& c :
       {Case{"Bolt-3", List({"Machine"}), "Bolt-3@Machine"},
        Case{"A-1/B-1/C-1", List({"Bsub", "Asub", "Top"}), "A-1@Top/B-1@Asub/C-1@Bsub"},
        Case{"Frame-12/Bolt-3", List({"X", "Frame", "Machine"}), "Frame-12@Machine/Bolt-3@Frame"},
        Case{"A-1/B-1/C-1", List({"Asub", "Top"}), ""}, Case{"Bolt-3", Variant(), ""}}) {
    EXPECT_EQ(GetComponentSelectIDByNames(c.full, c.names), c.id) << c.full;
  }
}

TEST_F(SelectIdTest, IdOfAThreeLevelComponentFromItsParents) {
  const ModelDocPtr machine = Open(kMachine);
  const ObjectRef bracket = ComponentOf(machine, "Frame-1/SubFrame-1/Bracket-1");
  ASSERT_TRUE(bracket);
  std::string fullName;  // read from the component and handed back
  EXPECT_EQ(GetComponentSelectID(bracket, kMachine, fullName),
            "Frame-1@Machine/SubFrame-1@Frame/Bracket-1@SubFrame");
  EXPECT_EQ(fullName, "Frame-1/SubFrame-1/Bracket-1");
  std::string unused;
  // Without the top document's name the outermost part has no owner to name, so there is no ID and
  // the full name stays empty too.
  EXPECT_EQ(GetComponentSelectID(bracket, "", unused), "");
  EXPECT_EQ(unused, "");
}

TEST_F(SelectIdTest, SelectsByIdClearingOrAppending) {
  const ModelDocPtr machine = Open(kMachine);
  const Variant names = List({"SubFrame", "Frame", "Machine"});
  std::string id;
  // The flag after the three zeros is the append flag: false replaces the selection, true adds to
  // it.
  EXPECT_TRUE(SW_SelectComponentByID(ObjectRef(machine), "Frame-1/SubFrame-1/Bracket-1", names, 0,
                                     0, 0, false, 0, nullptr, id));
  EXPECT_EQ(id, "Frame-1@Machine/SubFrame-1@Frame/Bracket-1@SubFrame");
  EXPECT_TRUE(SW_SelectComponentByID(ObjectRef(machine), "Frame-1/SubFrame-1",
                                     List({"Frame", "Machine"}), 0, 0, 0, true, 0, nullptr, id));
  EXPECT_EQ(SelectedNames(machine), (Lines{"Frame-1/SubFrame-1/Bracket-1", "Frame-1/SubFrame-1"}));
  // Replaces the two entries selected so far, which leaves Frame-1 alone.
  EXPECT_TRUE(SW_SelectComponentByID(ObjectRef(machine), "Frame-1", List({"Machine"}), 0, 0, 0,
                                     false, 0, nullptr, id));
  EXPECT_EQ(SelectedNames(machine), Lines{"Frame-1"});
  // A level whose document does not hold it selects nothing, yet the selection was cleared.
  EXPECT_FALSE(SW_SelectComponentByID(ObjectRef(machine), "Frame-1/SubFrame-1",
                                      List({"Machine", "Frame"}), 0, 0, 0, false, 0, nullptr, id));
  // The ID is built from the names alone and handed back even though the selection by it failed.
  EXPECT_EQ(id, "Frame-1@Frame/SubFrame-1@Machine");
  EXPECT_TRUE(SelectedNames(machine).empty());
}

TEST_F(SelectIdTest, AnEmptyNameSelectsNothing) {
  const ModelDocPtr machine = Open(kMachine);
  // This entry must survive the call below, which shows that an empty name is turned down before
  // the selection is cleared.
  platform::sldworks::Select(*machine, platform::sldworks::SelectedItem{20, {}, "Frame-1"});
  // Starts with a leftover text to show that the ID is emptied, not left as it was.
  std::string id = "stale";
  EXPECT_FALSE(SW_SelectComponentByID(ObjectRef(machine), "", List({"Machine"}), 0, 0, 0, false, 0,
                                      nullptr, id));
  EXPECT_EQ(id, "");
  EXPECT_EQ(SelectedNames(machine), Lines{"Frame-1"});
}

TEST_F(SelectIdTest, AComponentSelectsItselfInItsTopAssembly) {
  const ModelDocPtr machine = Open(kMachine);
  const ObjectRef bracket = ComponentOf(machine, "Frame-1/SubFrame-1/Bracket-1");
  using platform::automation::CallMethod;
  EXPECT_EQ(NameOf(CallMethod(bracket, "GetParent")), "Frame-1/SubFrame-1");
  // A component at the top level has no parent component; the assembly itself is not returned as
  // one.
  EXPECT_FALSE(CallMethod(ComponentOf(machine, "Frame-1"), "GetParent").AsObject());
  // Select4 with false starts a new selection, and Select2 with true appends to it, so the order
  // of these two calls decides the result.
  CallMethod(ComponentOf(machine, "Frame-1"), "Select4", false, Variant(), Variant());
  CallMethod(bracket, "Select2", true, 0);
  // The bracket sits two levels down, yet it lands in the machine's selection under its full path
  // from there.
  EXPECT_EQ(SelectedNames(machine), (Lines{"Frame-1", "Frame-1/SubFrame-1/Bracket-1"}));
}

}  // namespace
}  // namespace nrvtest
