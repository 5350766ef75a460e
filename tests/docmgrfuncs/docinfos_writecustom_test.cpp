// The custom properties of a Document Manager document or configuration brought to update
// entries: overwrites, additions, renames and removals judged against one reading, typed values,
// the warnings, and the answer that counts only changes made.
#include "docmgrfuncs/docinfos_write_fixture.h"

namespace dmtest {
namespace {

using nrvtest::List;

// Feeds update entries to SW_DocMgr_WriteCustomInfos and checks the answer, the properties the
// open document then holds and the message boxes shown. A table of cases covers single rules and
// how entries affect each other; each case starts from the file read anew, as writes stay unsaved.
// The later tests cover configurations, calls with nothing to do, entries that end the whole call,
// and the list primitives called directly. The answer tells whether something was changed, so
// false may mean that all values already matched, that an entry was refused or that the call
// failed; the boxes and reports tell these apart.
struct Case {
  const char* what;
  Variant infos;
  bool written;
  std::string properties;
  std::vector<std::string> boxes;
};

class WriteCustomTest : public DocInfosWriteTest {
 protected:
  // Writes to the fixture's open document; an empty config means the document's own properties,
  // otherwise those of the named configuration.
  bool Write(const Variant& infos, const std::string& config = "") {
    return nrvsw::SW_DocMgr_WriteCustomInfos(doc, infos, config);
  }
};

TEST_F(WriteCustomTest, EntriesAgainstTheDocumentsProperties) {
  // Stueck is a number (3) and an entry without Type counts as text (30), which gives this
  // warning. The leading 48 is the box style that Boxes puts before the text.
  const std::string typeConflict = "48 Text_168:\r\n\r\n\"Stueck\":\r\nText_374";
  // An overwritten property keeps its place, while an addition or a renamed property goes to the
  // end. Keys such as VALUE match in any case, type names and property names do not. As all
  // entries are judged against one reading, Material set to Eisen and then to Stahl ends as Eisen:
  // the second entry equals the value read at the start and writes nothing. Likewise Neu counts as
  // missing for both of its entries, so both are additions; the second finds the name taken, and
  // "a" stays. "2,5" becomes 2, as a half goes to the even neighbour.
  const std::vector<Case> cases = {
      {"same value and type",
       List({Custom("Material", {{"Type", "swCustomInfoText"}, {"Value", "Stahl"}})}),
       false,
       kBaseline,
       {}},
      {"another value, keys in any case",
       List({Custom("Material", {{"type", "30"}, {"VALUE", "Eisen"}, {"Other", "x"}})}),
       true,
       "Material:30=Eisen; Stueck:3=4; Geprueft:11=True; Datum:64=05.01.2026; Bemerkung:30=alt",
       {}},
      {"no Type is text: a number property keeps its value",
       List({Custom("Stueck", {{"Value", "5"}})}),
       false,
       kBaseline,
       {typeConflict}},
      {"a type name in another case skips the entry",
       List({Custom("Neu", {{"Type", "swcustominfotext"}, {"Value", "x"}})}),
       false,
       kBaseline,
       {}},
      {"a name in another case is no listed name, and the Document Manager refuses its addition",
       List({Custom("material", {{"Value", "Eisen"}})}),
       false,
       kBaseline,
       {}},
      {"numbers in whole form, halves to even",
       List({Custom("Stueck", {{"Type", "swCustomInfoNumber"}, {"Value", "007"}}),
             Custom("Menge", {{"Type", "3"}, {"Value", "2,5"}})}),
       true,
       "Material:30=Stahl; Stueck:3=7; Geprueft:11=True; Datum:64=05.01.2026; Bemerkung:30=alt; "
       "Menge:3=2",
       {}},
      {"yes-or-no values as words",
       List({Custom("Geprueft", {{"Type", "swCustomInfoYesOrNo"}, {"Value", "0"}}),
             Custom("Fertig", {{"Type", "11"}, {"Value", "1"}})}),
       true,
       "Material:30=Stahl; Stueck:3=4; Geprueft:11=False; Datum:64=05.01.2026; Bemerkung:30=alt; "
       "Fertig:11=True",
       {}},
      {"a date as the date's text",
       List({Custom("Datum", {{"Type", "swCustomInfoDate"}, {"Value", "1.2.2026"}})}),
       true,
       "Material:30=Stahl; Stueck:3=4; Geprueft:11=True; Datum:64=01.02.2026; Bemerkung:30=alt",
       {}},
      {"an invalid value is refused with its warning and the property kept",
       List({Custom("Stueck", {{"Type", "swCustomInfoNumber"}, {"Value", "abc"}}),
             Custom("Geprueft", {{"Type", "swCustomInfoYesOrNo"}, {"Value", "yes"}}),
             Custom("Datum", {{"Type", "swCustomInfoDate"}, {"Value", "gestern"}})}),
       false,
       kBaseline,
       {"48 \"abc\" Text_386 \"Text_388\"!", "48 \"yes\" Text_386 \"Text_389\"!",
        "48 \"gestern\" Text_386 \"Text_387\"!"}},
      {"an empty typed value takes the type's default after its warning",
       List({Custom("Stueck", {{"Type", "swCustomInfoNumber"}}),
             Custom("Geprueft", {{"Type", "swCustomInfoYesOrNo"}, {"Value", ""}}),
             Custom("Datum", {{"Type", "64"}})}),
       true,
       "Material:30=Stahl; Stueck:3=0; Geprueft:11=False; Datum:64=00:00:00; Bemerkung:30=alt",
       {"48 Text_383 \"Text_388\" Text_384 \"Stueck\" Text_385",
        "48 Text_383 \"Text_389\" Text_384 \"Geprueft\" Text_385",
        "48 Text_383 \"Text_387\" Text_384 \"Datum\" Text_385"}},
      {"a rename carries an unknown type and the value; an empty Rename is ignored",
       List({Custom("Stueck", {{"Type", "swCustomInfoUnknown"}, {"Rename", "Anzahl"}}),
             Custom("Material", {{"Rename", ""}, {"Value", "Stahl"}})}),
       true,
       "Material:30=Stahl; Geprueft:11=True; Datum:64=05.01.2026; Bemerkung:30=alt; Anzahl:3=4",
       {}},
      {"a rename without Type makes text",
       List({Custom("Stueck", {{"Rename", "Anzahl"}})}),
       true,
       "Material:30=Stahl; Geprueft:11=True; Datum:64=05.01.2026; Bemerkung:30=alt; Anzahl:30=4",
       {}},
      {"a rename with a value of its own",
       List({Custom("Bemerkung", {{"Rename", "Hinweis"}, {"Value", "neu"}})}),
       true,
       "Material:30=Stahl; Stueck:3=4; Geprueft:11=True; Datum:64=05.01.2026; Hinweis:30=neu",
       {}},
      {"a rename onto a name of the same type overwrites it and the old one goes",
       List({Custom("Material", {{"Rename", "Bemerkung"}})}),
       true,
       "Stueck:3=4; Geprueft:11=True; Datum:64=05.01.2026; Bemerkung:30=Stahl",
       {}},
      {"a rename onto a name of another type keeps the old property",
       List({Custom("Material", {{"Rename", "Stueck"}})}),
       false,
       kBaseline,
       {typeConflict}},
      {"a rename onto its own name is an overwrite",
       List({Custom("Material", {{"Rename", "Material"}, {"Value", "Eisen"}})}),
       true,
       "Material:30=Eisen; Stueck:3=4; Geprueft:11=True; Datum:64=05.01.2026; Bemerkung:30=alt",
       {}},
      {"a rename of a property the document lacks adds it under its old name",
       List({Custom("Fehlt", {{"Rename", "Neu"}, {"Value", "1"}})}),
       true,
       std::string(kBaseline) + "; Fehlt:30=1",
       {}},
      {"a removal is no overwrite as well; removing what is missing changes nothing",
       List({Custom("Material", {{"Delete", "1"}, {"Value", "Eisen"}}),
             Custom("Bemerkung", {{"delete", "True"}}),
             Custom("Fehlt", {{"Delete", "-1"}, {"Value", "x"}})}),
       true,
       "Stueck:3=4; Geprueft:11=True; Datum:64=05.01.2026",
       {}},
      {"only a missing property to remove",
       List({Custom("Fehlt", {{"Delete", "True"}})}),
       false,
       kBaseline,
       {}},
      {"a removal of a property of another type warns and removes",
       List({Custom("Stueck", {{"Delete", "1"}, {"Value", "x"}})}),
       true,
       "Material:30=Stahl; Geprueft:11=True; Datum:64=05.01.2026; Bemerkung:30=alt",
       {typeConflict}},
      {"Delete 0 or empty removes nothing",
       List({Custom("Bemerkung", {{"Delete", "0"}, {"Value", "alt"}}),
             Custom("Material", {{"Delete", ""}, {"Value", "Stahl"}})}),
       false,
       kBaseline,
       {}},
      {"every entry is judged against the reading before the first",
       List({Custom("Material", {{"Value", "Eisen"}}), Custom("Material", {{"Value", "Stahl"}}),
             Custom("Neu", {{"Value", "a"}}), Custom("Neu", {{"Value", "b"}})}),
       true,
       "Material:30=Eisen; Stueck:3=4; Geprueft:11=True; Datum:64=05.01.2026; Bemerkung:30=alt; "
       "Neu:30=a",
       {}},
      {"malformed entries are passed over",
       List({Variant("CustomInfo"), List({List({"CustomInfo", "Material"})}),
             List({Variant("x"), List({"Value", "1"})}),
             List({List({"SummaryInfo", "Material"}), List({"Value", "1"})}),
             Custom("", {{"Value", "1"}})}),
       false,
       kBaseline,
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Closing without saving drops the writes of the case before, so each case can be read on its
    // own and starts from kBaseline.
    Reread();
    // The list of boxes grows over the whole loop; remembering its length lets the case compare
    // just the boxes it caused itself.
    const std::size_t shown = user_.Shown().size();
    EXPECT_EQ(Write(c.infos), c.written);
    EXPECT_EQ(Properties(), c.properties);
    EXPECT_EQ(Boxes(shown), c.boxes);
  }
  // Refused values, type conflicts and malformed entries in the table are handled without a
  // run-time error, so the error log stays empty over all cases.
  EXPECT_EQ(Reports(), Lines{});
}

TEST_F(WriteCustomTest, AConfigurationsPropertiesAreItsOwn) {
  EXPECT_TRUE(
      Write(List({Custom("Laenge", {{"Value", "200"}}), Custom("Neu", {{"Value", "1"}})}), "Lang"));
  // Laenge was there with 100 and is overwritten in place; Neu was missing and follows it.
  EXPECT_EQ(Properties("Lang"), "Laenge:30=200; Neu:30=1");
  EXPECT_EQ(Properties(), kBaseline);
  // A configuration the document lacks: every addition fails, and nothing was changed.
  EXPECT_FALSE(
      Write(List({Custom("Laenge", {{"Value", "300"}}), Custom("X", {{"Delete", "1"}})}), "Kurz"));
  // For the missing configuration the reading holds no properties, so Laenge counts as an addition
  // there and X as already gone. Neither reaches Lang, and the failed addition raises no error
  // report.
  EXPECT_EQ(Properties("Lang"), "Laenge:30=200; Neu:30=1");
  EXPECT_EQ(Reports(), Lines{});
}

TEST_F(WriteCustomTest, NothingToDoWithoutEntriesOrDocument) {
  // An empty Variant is not an array at all, while List({}) is an array without elements; both
  // have to be answered with false.
  EXPECT_FALSE(Write(Variant()));
  EXPECT_FALSE(Write(List({})));
  EXPECT_FALSE(
      nrvsw::SW_DocMgr_WriteCustomInfos(nullptr, List({Custom("Neu", {{"Value", "1"}})}), ""));
  EXPECT_TRUE(user_.Shown().empty());
}

TEST_F(WriteCustomTest, ABadEntryEndsTheCallBeforeAnythingIsWritten) {
  // Each entry fails in a conversion or an access: "vielleicht" is no yes-or-no value, 9999999999
  // exceeds the 32-bit maximum of 2147483647, and the last heading has a keyword but no name
  // element. This differs from the malformed entries in the table, which are skipped by their
  // shape.
  for (const Variant& bad :
       {Custom("Stueck", {{"Delete", "vielleicht"}}), Custom("Stueck", {{"Type", "9999999999"}}),
        List({List({"CustomInfo"}), List({"Value", "1"})})}) {
    // Each round expects exactly one report, so the one from the round before has to go first.
    ClearLog();
    // The valid Material entry stands before the bad one and still isn't written: all entries are
    // sorted into additions, overwrites and removals before the first change is made.
    EXPECT_FALSE(Write(List({Custom("Material", {{"Value", "Eisen"}}), bad})));
    EXPECT_EQ(Properties(), kBaseline);
    EXPECT_EQ(Reports(), Lines{"mdlswDocMgrDocInfos.SW_DocMgr_WriteCustomInfos"});
  }
}

TEST_F(WriteCustomTest, ListPrimitivesTakeOnlyElementsOfTheirShape) {
  namespace m = nrvsw::mdlswDocMgrDocInfos;
  // An addition needs name, type and value, so A is added while the pair for B and the plain text
  // C are passed over.
  EXPECT_TRUE(
      m::AddNewCustomInfos(doc, List({List({"A", "3", "1"}), List({"B", "x"}), Variant("C")}), ""));
  // An empty name and a triple lacking its value are both passed over, which leaves nothing to
  // overwrite and gives false.
  EXPECT_FALSE(m::OverWriteCustomInfos(doc, List({List({"", "30", "1"}), List({"A", "3"})}), ""));
  // A removal takes the name from the first element and ignores the rest, so A goes. That one
  // removal makes the answer true, although Fehlt is missing and B is no list.
  EXPECT_TRUE(
      m::RemoveCustomInfos(doc, List({List({"Fehlt"}), List({"A", "ignored"}), Variant("B")}), ""));
  // Back at the baseline because A was added and removed again; B and C would show here had they
  // been accepted.
  EXPECT_EQ(Properties(), kBaseline);
  // An element that fails mid-list: the answer is what was changed before.
  EXPECT_TRUE(m::AddNewCustomInfos(
      doc, List({List({"A", "3", "1"}), List({"B", "no number", "1"}), List({"C", "3", "1"})}),
      ""));
  // A was written before B failed on its value and is not taken back; C comes after the failure
  // and is never tried. A caller thus can't read true as a complete list.
  EXPECT_EQ(Properties(), std::string(kBaseline) + "; A:3=1");
  // The primitive catches the error itself and reports it under its own name, so the caller gets
  // an answer rather than an exception.
  EXPECT_EQ(Reports(), Lines{"mdlswDocMgrDocInfos.AddNewCustomInfos"});
}

}  // namespace
}  // namespace dmtest
