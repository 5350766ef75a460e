// Reconciling the custom properties of a document or configuration with a wanted list: what is
// removed, added and overwritten, the warnings, and the update-log lines.
#include <gtest/gtest.h>

#include "docprops/property_writers_fixture.h"

namespace nrvtest {
namespace {

using namespace nrvsw;
using platform::automation::Variant;

// What follows the message in each log line: the quoted path and a tab. For a configuration its
// quoted name and another tab come next, before the property.
const std::string kPath = "\"C:\\Work\\Welle.sldprt\"\t";
// The starting properties as name:type=value, joined by "; ". The types pair with the keywords in
// the table: 30 is swCustomInfoText, 3 swCustomInfoNumber, 11 swCustomInfoYesOrNo and 64
// swCustomInfoDate.
const std::string kBaseline =
    "Material:30=Stahl; Stueck:3=4; Geprueft:11=True; Datum:64=05.01.2026; Bemerkung:30=alt";

// One call on the baseline properties, with everything it may leave behind: result, properties,
// log and message boxes. The four are checked separately because they can differ; an empty number,
// for example, is written and still warned about.
struct Case {
  const char* what;
  // The wanted entries. Their keys are found in any case ("VALUE"), but a type keyword must match
  // exactly: "swcustominfotext" changes nothing, without a warning. A type may also be given as a
  // number in text form, such as "3". An entry without a type adds a text, type 30.
  Variant infos;
  // The expected result: true once something was changed, even if another entry of the same list
  // was refused, and false if all stayed as it was.
  bool written;
  // The order counts here. An overwritten property keeps its place and an added one goes to the
  // end, so renaming Material to Werkstoff moves it from first to last. Values are stored
  // converted: "2,5" becomes 2 and "3,5" becomes 4, as halves go to the even neighbour, and the
  // date "1.2.2026" becomes 01.02.2026, day first.
  std::string properties;
  // Removals come first, then additions, then overwrites, whatever the order of the entries:
  // Stueck stands before Menge in the list, yet Menge is logged first. An entry that asks for both
  // removal and a value therefore logs an unsuccessful update, because its property is already
  // gone by then.
  std::vector<std::string> log;
  // Only the boxes this case has opened. An invalid value such as "abc" for a number keeps the old
  // property, while an empty one is replaced by the type's default, here 0. A clash of types stops
  // a rename but not a removal.
  std::vector<std::string> boxes;
};

class CustomInfosWriterTest : public PropertyWritersTest {
 protected:
  CustomInfosWriterTest() {
    // Added before the copy below is taken, so that it belongs to the baseline and stands last in
    // kBaseline.
    doc->Model().customProperties.push_back(Property("Bemerkung", 30, "alt"));
    baseline = doc->Model().customProperties;
  }
  static Variant Custom(const std::string& name,
                        std::initializer_list<std::pair<const char*, const char*>> pairs) {
    return Entry("CustomInfo", name, pairs);
  }
};

TEST_F(CustomInfosWriterTest, EntriesAgainstTheCurrentProperties) {
  const std::vector<Case> cases = {
      {"same value and type",
       List({Custom("Material", {{"Type", "swCustomInfoText"}, {"Value", "Stahl"}})}),
       false,
       kBaseline,
       {},
       {}},
      {"no Value pair empties a text",
       List({Custom("Material", {{"Type", "swCustomInfoText"}})}),
       true,
       "Material:30=; Stueck:3=4; Geprueft:11=True; Datum:64=05.01.2026; Bemerkung:30=alt",
       {"Document CustomInfo updated: " + kPath + "Material=\"\""},
       {}},
      {"type keyword in another case",
       List({Custom("Material", {{"Type", "swcustominfotext"}, {"Value", "Eisen"}})}),
       false,
       kBaseline,
       {},
       {}},
      {"keys in any case, a point and a quote kept",
       List({Custom("Material", {{"type", "swCustomInfoText"}, {"VALUE", "3.5 \"mm\""}})}),
       true,
       "Material:30=3.5 \"mm\"; Stueck:3=4; Geprueft:11=True; Datum:64=05.01.2026; "
       "Bemerkung:30=alt",
       {"Document CustomInfo updated: " + kPath + "Material=\"3.5 \"mm\"\""},
       {}},
      {"numbers round half to even",
       List({Custom("Stueck", {{"Type", "swCustomInfoNumber"}, {"Value", "2,5"}}),
             Custom("Menge", {{"Type", "3"}, {"Value", "3,5"}})}),
       true,
       "Material:30=Stahl; Stueck:3=2; Geprueft:11=True; Datum:64=05.01.2026; Bemerkung:30=alt; "
       "Menge:3=4",
       {"Document CustomInfo (Type=3) added: " + kPath + "Menge=\"4\"",
        "Document CustomInfo updated: " + kPath + "Stueck=\"2\""},
       {}},
      {"yes-or-no values as words",
       List({Custom("Geprueft", {{"Type", "swCustomInfoYesOrNo"}, {"Value", "0"}}),
             Custom("Fertig", {{"Type", "11"}, {"Value", "1"}})}),
       true,
       "Material:30=Stahl; Stueck:3=4; Geprueft:11=False; Datum:64=05.01.2026; Bemerkung:30=alt; "
       "Fertig:11=True",
       {"Document CustomInfo (Type=11) added: " + kPath + "Fertig=\"True\"",
        "Document CustomInfo updated: " + kPath + "Geprueft=\"False\""},
       {}},
      {"a date is written as the date's text",
       List({Custom("Datum", {{"Type", "swCustomInfoDate"}, {"Value", "1.2.2026"}})}),
       true,
       "Material:30=Stahl; Stueck:3=4; Geprueft:11=True; Datum:64=01.02.2026; Bemerkung:30=alt",
       {"Document CustomInfo updated: " + kPath + "Datum=\"01.02.2026\""},
       {}},
      {"an invalid value is refused and the property kept; the next entry has no warning",
       List({Custom("Stueck", {{"Type", "swCustomInfoNumber"}, {"Value", "abc"}}),
             Custom("Geprueft", {{"Type", "swCustomInfoYesOrNo"}, {"Value", "vielleicht"}}),
             Custom("Bemerkung", {{"Value", "neu"}})}),
       true,
       "Material:30=Stahl; Stueck:3=4; Geprueft:11=True; Datum:64=05.01.2026; Bemerkung:30=neu",
       {"Document CustomInfo updated: " + kPath + "Bemerkung=\"neu\""},
       {"48 \"abc\" Text_386 \"Text_388\"!", "48 \"vielleicht\" Text_386 \"Text_389\"!"}},
      {"an empty typed value takes the type's default",
       List({Custom("Stueck", {{"Type", "swCustomInfoNumber"}, {"Value", ""}})}),
       true,
       "Material:30=Stahl; Stueck:3=0; Geprueft:11=True; Datum:64=05.01.2026; Bemerkung:30=alt",
       {"Document CustomInfo updated: " + kPath + "Stueck=\"0\""},
       {"48 Text_383 \"Text_388\" Text_384 \"Stueck\" Text_385"}},
      {"rename to a new name carries type and value",
       List({Custom("Material", {{"Type", "swCustomInfoUnknown"}, {"Rename", "Werkstoff"}})}),
       true,
       "Stueck:3=4; Geprueft:11=True; Datum:64=05.01.2026; Bemerkung:30=alt; Werkstoff:30=Stahl",
       {"Document CustomInfo removed: " + kPath + "Material",
        "Document CustomInfo (Type=30) added: " + kPath + "Werkstoff=\"Stahl\""},
       {}},
      {"rename onto a name of the same type overwrites it",
       List({Custom("Material", {{"Rename", "Bemerkung"}})}),
       true,
       "Stueck:3=4; Geprueft:11=True; Datum:64=05.01.2026; Bemerkung:30=Stahl",
       {"Document CustomInfo removed: " + kPath + "Material",
        "Document CustomInfo updated: " + kPath + "Bemerkung=\"Stahl\""},
       {}},
      {"rename onto its own name overwrites the property",
       List({Custom("Material", {{"Rename", "Material"}, {"Value", "Eisen"}})}),
       true,
       "Material:30=Eisen; Stueck:3=4; Geprueft:11=True; Datum:64=05.01.2026; Bemerkung:30=alt",
       {"Document CustomInfo updated: " + kPath + "Material=\"Eisen\""},
       {}},
      {"rename onto a name of another type keeps the old property",
       List({Custom("Material", {{"Rename", "Stueck"}})}),
       false,
       kBaseline,
       {},
       {"48 Text_168:\r\n\r\n\"Stueck\":\r\nText_374"}},
      {"removal together with an overwrite; removing a missing one changes nothing",
       List({Custom("Material", {{"Delete", "1"}, {"Value", "Eisen"}}),
             Custom("Bemerkung", {{"delete", "True"}}), Custom("Fehlt", {{"Delete", "-1"}})}),
       true,
       "Stueck:3=4; Geprueft:11=True; Datum:64=05.01.2026",
       {"Document CustomInfo removed: " + kPath + "Material",
        "Document CustomInfo removed: " + kPath + "Bemerkung",
        "Document CustomInfo UpDate unsuccessful: " + kPath + "Material=\"Eisen\"",
        "Document CustomInfo UpDate unsuccessful: " + kPath + "Bemerkung=\"\""},
       {}},
      {"removal of a property of another type warns and still removes",
       List({Custom("Stueck", {{"Delete", "1"}, {"Value", "x"}})}),
       true,
       "Material:30=Stahl; Geprueft:11=True; Datum:64=05.01.2026; Bemerkung:30=alt",
       {"Document CustomInfo removed: " + kPath + "Stueck"},
       {"48 Text_168:\r\n\r\n\"Stueck\":\r\nText_374"}},
      {"two additions of one name: the CAD system refuses the second",
       List({Custom("Neu", {{"Value", "a"}}), Custom("Neu", {{"Value", "b"}, {"Execute", "x"}})}),
       true,
       kBaseline + "; Neu:30=a",
       {"Document CustomInfo (Type=30) added: " + kPath + "Neu=\"a\"",
        "Document CustomInfo (Type=30) Add unsuccessful: " + kPath + "Neu=\"b\""},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case changes the document, so it is put back first; the cases do not build on each
    // other.
    doc->Model().customProperties = baseline;
    // The boxes pile up over all the cases, so their number before the call marks where the new
    // ones begin.
    const std::size_t shown = user_.Shown().size();
    const std::int16_t nr = OpenUpdateLog();
    EXPECT_EQ(WriteCustomInfos(doc, c.infos, "", false, nr), c.written);
    EXPECT_EQ(Properties(), c.properties);
    EXPECT_EQ(UpdateLog(nr), c.log);
    std::vector<std::string> boxes = Boxes();
    // Drops the boxes of earlier cases. This relies on Boxes() giving one text per shown box, in
    // the order of showing. The cast is there because iterator offsets are signed.
    boxes.erase(boxes.begin(), boxes.begin() + static_cast<std::ptrdiff_t>(shown));
    EXPECT_EQ(boxes, c.boxes);
  }
}

TEST_F(CustomInfosWriterTest, ConfigurationLinesAndNoLinesWithoutLogFile) {
  // Laenge already exists in the configuration and Neu does not, so one list gives an overwrite
  // and an addition; the addition is logged first although it stands second.
  const Variant infos = List({Entry("CustomInfo", "Laenge", {{"Value", "200"}}),
                              Entry("CustomInfo", "Neu", {{"Value", "1"}})});
  std::int16_t nr = OpenUpdateLog();
  EXPECT_TRUE(WriteCustomInfos(doc, infos, "Lang", true, nr));
  EXPECT_EQ(UpdateLog(nr),
            (std::vector<std::string>{
                "Configuration CustomInfo (Type=30) added: " + kPath + "\"Lang\"\tNeu=\"1\"",
                "Configuration CustomInfo updated: " + kPath + "\"Lang\"\tLaenge=\"200\""}));
  EXPECT_EQ(Properties("Lang"), "Laenge:30=200; Neu:30=1");
  // Writing to the configuration "Lang" must not touch the properties of the document itself.
  EXPECT_EQ(Properties(), kBaseline);

  // A log is opened, but the call gets 0 as its file number: the property is written all the same
  // and the log stays empty.
  nr = OpenUpdateLog();
  EXPECT_TRUE(WriteCustomInfos(doc, List({Entry("CustomInfo", "Laenge", {{"Value", "300"}})}),
                               "Lang", false, 0));
  EXPECT_TRUE(UpdateLog(nr).empty());
  EXPECT_EQ(Properties("Lang"), "Laenge:30=300; Neu:30=1");
}

TEST_F(CustomInfosWriterTest, NothingToDoWithoutListOrDocument) {
  // No list at all and a list without entries are treated alike: nothing is written and the result
  // is False.
  EXPECT_FALSE(WriteCustomInfos(doc, Variant(), "", false, 0));
  EXPECT_FALSE(WriteCustomInfos(doc, List({}), "", false, 0));
  // Without a document the additions are queued and refused: nothing written.
  EXPECT_FALSE(WriteCustomInfos(nullptr, List({Entry("CustomInfo", "Neu", {{"Value", "1"}})}), "",
                                false, 0));
  // The session's setter writes for real.
  gSldWorks4EDM->SetCustomInfos(doc, "",
                                List({Entry("CustomInfo", "Material", {{"Value", "Eisen"}})}));
  // Index 0 is Material, the first property of the baseline.
  EXPECT_EQ(doc->Model().customProperties[0].value, "Eisen");
  EXPECT_TRUE(user_.Shown().empty());
}

TEST_F(CustomInfosWriterTest, ABadEntryLeavesTheWholeCallUnwritten) {
  // The first entry is valid and would be written on its own. The second cannot be read, as
  // "vielleicht" is no yes-or-no value for Delete. The first stays unwritten too, so the list is
  // evaluated as a whole before the document is touched. Unlike an invalid Value, which brings a
  // warning and lets the other entries through, this is a run-time error.
  const Variant infos = List({Entry("CustomInfo", "Material", {{"Value", "Eisen"}}),
                              Entry("CustomInfo", "Stueck", {{"Delete", "vielleicht"}})});
  EXPECT_FALSE(WriteCustomInfos(doc, infos, "", false, 0));
  EXPECT_EQ(Properties(), kBaseline);
  EXPECT_EQ(Errors("mdlswDocInfos.WriteCustomInfos"), 1u);
}

TEST_F(CustomInfosWriterTest, ACustomListBeyondSixteenBitsIsARunTimeError) {
  // The largest signed 16-bit number is 32767, so neither the count of 32769 nor a last index of
  // 32768 fits. Each entry asks for the removal of Material, so the unchanged baseline below shows
  // that the error comes before the first removal.
  std::vector<Variant> removals(32769, List({"Material"}));
  const Variant list(platform::automation::SafeArray::Of(std::move(removals)));
  EXPECT_FALSE(RemoveCustomInfos(doc, list, "", 0));
  EXPECT_EQ(Errors("mdlswDocInfos.RemoveCustomInfos"), 1u);
  EXPECT_EQ(Properties(), kBaseline);
}

}  // namespace
}  // namespace nrvtest
