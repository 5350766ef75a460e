// An assembly's structure reaches Norvane: main version 5 as calls, main version 4 as a text
// file that Norvane reads; what Norvane heard and the Structure relations it keeps.
#include <gmock/gmock.h>

#include "nrv/mdlNrvConnect_state.h"
#include "nrvrecords/imports_world.h"
#include "nrvrecords/mdlNrvDocFuncs.h"

namespace nrvrecordstest {
namespace {

using namespace nrvsw;
using platform::automation::Args;
using platform::automation::CBool;
using platform::automation::InvokeKind;
using platform::automation::SafeArray;
using platform::automation::Variant;
using platform::norvane::StructureChild;
using ::testing::ElementsAre;

// One element of a structure: path, key, name, then for a child the quantity and, if it has one,
// the configuration. The position alone gives an entry its meaning.
Variant Element(std::initializer_list<Variant> entries) { return Variant(SafeArray::Of(entries)); }
// The outer array: the first element is the parent, and those after it are its children in the
// order they are sent.
Variant Structure(std::vector<Variant> elements) {
  return Variant(SafeArray::Of(std::move(elements)));
}
// The path is built from the name, so "Frame" gives C:\Work\Frame.sldasm. An empty key is allowed
// and serves the case where nothing may be sent.
Variant Parent(const char* key, const char* name) {
  return Element(
      {Variant("C:\\Work\\" + std::string(name) + ".sldasm"), Variant(key), Variant(name)});
}

// Main version 5 runs each structure call in relation to the parent's record. The key is fixed
// here, so InFrame suits only parent 1001.
constexpr const char* kInFrame = "Call ___ForRela|db=Folder_All_Document \"ORXKEY=1001\" ";
std::string InFrame(const std::string& call) { return kInFrame + call; }

class StructureByCalls : public ImportsWorld {
 protected:
  StructureByCalls() : ImportsWorld("v5") {}
};

TEST_F(StructureByCalls, ChildrenReplaceTheParentsStructure) {
  ASSERT_TRUE(connected);
  // Covers the accepted lengths: five entries with a configuration, four without. Six entries are
  // one too many.
  Args args{Structure({Parent("1001", "Frame"),
                       Element({Variant("C:\\Work\\Bracket.sldprt"), Variant("1003"),
                                Variant("Bracket"), Variant(4), Variant("Long")}),
                       Element({Variant("C:\\Work\\SubFrame.sldasm"), Variant("1002"),
                                Variant("SubFrame"), Variant(1)}),
                       // More than five entries: skipped.
                       Element({Variant("x"), Variant("1007"), Variant("x"), Variant(1),
                                Variant("c"), Variant("extra")})})};
  EXPECT_TRUE(CBool(connection->Invoke("ImportStructure", InvokeKind::Method, args)));
  // The start opens the structure, one call follows for each accepted child, and the end closes it
  // with 0 for success. The skipped element does not count as a failure, or the end would carry 1.
  // Without a configuration the last part of the call is left out.
  EXPECT_THAT(Heard(), ElementsAre(InFrame("DocumentStructureStart 1001"),
                                   InFrame("DocumentStructureElement 1001 1003 4 'Long'"),
                                   InFrame("DocumentStructureElement 1001 1002 1"),
                                   InFrame("DocumentStructureEnd 1001 0")));
  // A child sent without a configuration is kept with an empty one.
  EXPECT_THAT(Records().Structure("1001"),
              ElementsAre(StructureChild{"1003", "4", "Long"}, StructureChild{"1002", "1", ""}));
  EXPECT_TRUE(errors.empty());
}

TEST_F(StructureByCalls, AFailingChildDropsTheStructureButTheOthersAreSent) {
  ASSERT_TRUE(connected);
  // Taken before the import, because a failed one has to leave exactly these children in place.
  const std::vector<StructureChild> before = Records().Structure("1001");
  // Norvane lacks the first child; the second is still sent.
  EXPECT_FALSE(NrvImportStructure(Structure(
      {Parent("1001", "Frame"),
       Element({Variant("C:\\Work\\Gone.sldprt"), Variant("9999"), Variant("Gone"), Variant(1)}),
       Element({Variant("C:\\Work\\Bracket.sldprt"), Variant("1003"), Variant("Bracket"),
                Variant(2)})})));
  // The 1 in the end call reports the failure. Sending the remaining children does no harm, since
  // Norvane then keeps none of them and the old structure stays.
  EXPECT_THAT(Heard(), ElementsAre(InFrame("DocumentStructureStart 1001"),
                                   InFrame("DocumentStructureElement 1001 9999 1"),
                                   InFrame("DocumentStructureElement 1001 1003 2"),
                                   InFrame("DocumentStructureEnd 1001 1")));
  EXPECT_EQ(Records().Structure("1001"), before);
}

TEST_F(StructureByCalls, AnUnansweredChildIsTracedAndCountsAsTaken) {
  ASSERT_TRUE(connected);
  // Only the next element call is hit, so Bracket gets no usable answer while SubFrame is taken
  // normally.
  norvane->Interpreter().FailNextCalls("DocumentStructureElement", 1, NrvEmptyStringReturn);
  EXPECT_TRUE(
      NrvImportStructure(Structure({Parent("1001", "Frame"),
                                    Element({Variant("C:\\Work\\Bracket.sldprt"), Variant("1003"),
                                             Variant("Bracket"), Variant(2)}),
                                    Element({Variant("C:\\Work\\SubFrame.sldasm"), Variant("1002"),
                                             Variant("SubFrame"), Variant(1)})})));
  // A missing answer is not a refusal: the end still carries 0 and the import returns True,
  // although Bracket is absent from the stored children.
  EXPECT_EQ(Heard().back(), InFrame("DocumentStructureEnd 1001 0"));
  EXPECT_THAT(Records().Structure("1001"), ElementsAre(StructureChild{"1002", "1", ""}));
  const auto traced = Traced("DocumentStructure");
  ASSERT_EQ(traced.size(), 1u);
  EXPECT_EQ(traced[0].condition, NrvLogHiddenMsg);
  // The hidden line is the only sign of the lost child. "1/2" means the first of two children,
  // followed by its key.
  EXPECT_EQ(traced[0].text,
            "NORVANE-Funktion fehlgeschlagen\r\nAufruf:  Rückgabewert = $NrvErrorlevelReturn\r\n"
            "Datei = \"1001\"\r\nElement nicht angelegt(1/2) = \"1003\"\r\n");
}

TEST_F(StructureByCalls, ABrokenChildEndsTheStructureWithAFailedEnd) {
  ASSERT_TRUE(connected);
  // Three entries: no quantity.
  EXPECT_FALSE(NrvImportStructure(Structure(
      {Parent("1001", "Frame"), Element({Variant("x"), Variant("1003"), Variant("Bracket")})})));
  // The start had already gone out when the short element raised the error, so the end must follow
  // to close the structure, with 1 so that nothing is kept.
  EXPECT_THAT(Heard(), ElementsAre(InFrame("DocumentStructureStart 1001"),
                                   InFrame("DocumentStructureEnd 1001 1")));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].proc, "DocumentStructure");

  // Without the parent's key nothing is sent.
  norvane->ClearHeard();
  EXPECT_FALSE(NrvImportStructure(Structure({Parent("", "Frame")})));
  // The calls of the first import were cleared, so this list speaks for the second one alone.
  EXPECT_THAT(Heard(), testing::IsEmpty());
}

// Norvane keeps the children only when it takes the end: a refused end is a failed import.
TEST_F(StructureByCalls, ARefusedEndFailsTheImport) {
  ASSERT_TRUE(connected);
  const std::vector<StructureChild> before = Records().Structure("1001");
  // Refuses just one end call, with return value 1; the start and the child are answered as usual.
  norvane->Interpreter().FailNextCalls("DocumentStructureEnd", 1, 1);
  EXPECT_FALSE(NrvImportStructure(Structure(
      {Parent("1001", "Frame"), Element({Variant("C:\\Work\\Bracket.sldprt"), Variant("1003"),
                                         Variant("Bracket"), Variant(2)})})));
  // The end was sent with 0 because each child was taken. The failure comes from Norvane's answer
  // to the end, and the old children stay.
  EXPECT_EQ(Heard().back(), InFrame("DocumentStructureEnd 1001 0"));
  EXPECT_EQ(Records().Structure("1001"), before);
}

TEST_F(StructureByCalls, OnlyTheParentLeavesNoChildren) {
  ASSERT_TRUE(connected);
  // A parent without children is a valid import: start and end are still sent, and the stored
  // structure becomes empty.
  EXPECT_TRUE(NrvImportStructure(Structure({Parent("1001", "Frame")})));
  EXPECT_THAT(Heard(), ElementsAre(InFrame("DocumentStructureStart 1001"),
                                   InFrame("DocumentStructureEnd 1001 0")));
  EXPECT_THAT(Records().Structure("1001"), testing::IsEmpty());
}

class StructureByFile : public ImportsWorld {
 protected:
  // The structure file goes into the work path, so that folder has to exist before a test imports.
  StructureByFile() : ImportsWorld("v4") { workspace.MakeFolders("C:\\Work"); }
};

TEST_F(StructureByFile, TheTextFileIsWrittenAndReadByNorvane) {
  ASSERT_TRUE(connected);
  // Fatal on purpose: the file name below is this path plus the parent's name and ".txt", so
  // another path would make the later checks meaningless.
  ASSERT_EQ(detail::NrvState().globals.NrvWorkPath, "C:\\Work\\");
  // If the file were overwritten in place instead of emptied first, the tail of this longer text
  // would show after the new lines.
  workspace.WriteFile("C:\\Work\\Frame.txt", "an older structure that is longer than the new one");
  // The parent needs only its name here. The quantities come as a double and as text, and both
  // must be written as plain whole numbers.
  EXPECT_TRUE(NrvImportStructure(
      Structure({Element({Variant(), Variant(), Variant("Frame")}),
                 Element({Variant("C:\\Work\\Bracket.sldprt"), Variant("1003"), Variant("Bracket"),
                          Variant(2.0), Variant("Länge 2")}),
                 Element({Variant("C:\\Work\\SubFrame.sldasm"), Variant("1002"),
                          Variant("SubFrame"), Variant("1"), Variant("Default")})})));
  // Each line holds parent, child, quantity, configuration and path, ended by CR LF. The umlaut is
  // the single byte E4, so the text is written in the Windows code page, not in UTF-8.
  EXPECT_EQ(workspace.ReadFile("C:\\Work\\Frame.txt"),
            "Frame,Bracket,2,L\xE4nge 2,C:\\Work\\Bracket.sldprt\r\n"
            "Frame,SubFrame,1,Default,C:\\Work\\SubFrame.sldasm\r\n");
  // One call replaces the whole series of version 5. The lines carry no keys, so Norvane looks the
  // children up by path: Bracket becomes 1007 although the element said 1003.
  EXPECT_THAT(Heard(), ElementsAre("Call AssMgr2ReadStructure|Frame"));
  // Norvane takes the newest record of each file.
  EXPECT_THAT(Records().Structure("1001"), ElementsAre(StructureChild{"1007", "2", "Länge 2"},
                                                       StructureChild{"1002", "1", "Default"}));
}

TEST_F(StructureByFile, AChildWithoutConfigurationLeavesItsLinesAndCallsNothing) {
  ASSERT_TRUE(connected);
  // Four entries are enough for main version 5, but here the configuration is a column of the
  // line, so SubFrame raises an error after Bracket's line is written.
  EXPECT_FALSE(
      NrvImportStructure(Structure({Element({Variant(), Variant(), Variant("Frame")}),
                                    Element({Variant("C:\\Work\\Bracket.sldprt"), Variant("1003"),
                                             Variant("Bracket"), Variant(2), Variant("Default")}),
                                    Element({Variant("C:\\Work\\SubFrame.sldasm"), Variant("1002"),
                                             Variant("SubFrame"), Variant(1)})})));
  EXPECT_EQ(workspace.ReadFile("C:\\Work\\Frame.txt"),
            "Frame,Bracket,2,Default,C:\\Work\\Bracket.sldprt\r\n");
  // Norvane is not told to read, so the half-written file cannot replace the stored structure.
  EXPECT_THAT(Heard(), testing::IsEmpty());
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].proc, "ReadStructure");
  // The file was closed: it is written anew.
  EXPECT_TRUE(NrvImportStructure(Structure({Element({Variant(), Variant(), Variant("Frame")})})));
  // A parent without children gives an empty file, which Norvane reads as a structure with no
  // children.
  EXPECT_EQ(workspace.ReadFile("C:\\Work\\Frame.txt"), "");
  EXPECT_THAT(Records().Structure("1001"), testing::IsEmpty());
}

}  // namespace
}  // namespace nrvrecordstest
