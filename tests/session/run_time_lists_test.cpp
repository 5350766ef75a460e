// The named run-time lists: keys by item kind, replace on and off, file names completed against a
// folder, the keyless list of replaced references, the queries and the requests a list refuses,
// absent and empty lists, and adding while a caller walks the same list.
#include <gtest/gtest.h>

#include "foundation/mdlCommonHelperFuncs_arrays.h"
#include "platform/automation/Convert.h"
#include "session/SessionAppSeams.h"
#include "session/mdlswEnums.h"
#include "session/mdlswEnums_state.h"
#include "session/session_lists_fixture.h"
#include "support/error_of.h"

namespace nrvtest {
namespace {

using namespace nrvsw;
using platform::automation::CStr;
using platform::automation::SafeArray;
using platform::automation::Variant;

// Packs the values into one automation array. Calls can be nested, which gives the arrays within
// arrays that several item kinds take.
Variant List(std::initializer_list<Variant> values) { return Variant(SafeArray::Of(values)); }

// A save-as record: element 2 the file before the save, 4 its reference information, 5 the file
// it was saved as.
Variant SaveAsRecord(const std::string& file, const std::string& savedAs = "",
                     const Variant& references = List({"", Variant()})) {
  // Nine elements, 0 to 8, is the length that kind 1 accepts; a list of eight is refused in a test
  // below. The R values are fillers that can still be queried, as "r0" is later.
  return List({"R0", "R1", file, "R3", references, savedAs, "R6", "R7", "R8"});
}

// Runs one query with defaults that suit a plain lookup by key. The result is seeded with
// "before", so a query that finds nothing has to empty it; otherwise the check of the return value
// against the result fails here, for whichever test made the call.
Variant Query(const std::string& list, const std::string& key, std::int32_t mode = 0,
              std::int32_t infoItem = 5, std::int32_t subItem = -1, std::int32_t index = 0,
              const Variant& compare = Variant::Missing()) {
  Variant result("before");
  const bool found = QueryEnum(list, key, compare, result, mode, infoItem, subItem, index);
  EXPECT_EQ(found, !result.IsEmpty()) << list << " " << key;
  return result;
}

bool Same(const Variant& a, const Variant& b) {
  return FullVarCompare(a, b, 0, false, false, false);
}

std::string Element(const Variant& entry, std::int32_t i) {
  return entry.IsArray() ? CStr(entry.AsArray().At(i)) : "<none>";
}

// Element `i` (or the entry itself, for file names) of every entry in order.
std::vector<std::string> Column(const std::string& list, std::int32_t i = -1,
                                std::int32_t index = 0) {
  std::vector<std::string> column;
  for (const Variant& entry : EnumItems(list, index)) {
    column.push_back(i < 0 ? CStr(entry) : Element(entry, i));
  }
  return column;
}

class RunTimeListsTest : public ::testing::Test, protected nrvtest::world::StartedWorld {};

TEST_F(RunTimeListsTest, EachItemKindKeysItsEntry) {
  // Each row pairs a list with the item kind that fills it. The index matters only for the lists
  // kept per document type, here PullDownMenus at 2 and PopUpMenus at 3.
  struct Case {
    const char* list;
    std::int32_t kind;
    Variant item;
    std::int32_t index;
    const char* key;  // found by this key, in another case
  } cases[] = {
      {"SavedAsFiles", 1, SaveAsRecord(" C:\\Work\\Welle.sldprt "), 0, "c:\\WORK\\welle.SLDPRT"},
      {"KnownDocuments", 8, List({"C:\\A.SLDPRT", "K1"}), 0, " c:\\a.sldprt "},
      {"KnownLibraryParts", 0, List({"C:\\Norm\\M8.sldprt"}), 0, "C:\\NORM\\M8.SLDPRT"},
      {"KnownConfigs", 9, List({" C:\\X.SLDASM ", " Default ", 1}), 0, "c:\\x.sldasm[default]"},
      {"PullDownMenus", 10, List({"Speichern", "a", "b"}), 2, "SPEICHERN"},
      {"PopUpMenus", 11, List({"Öffnen", "a"}), 3, "öffnen"},
      {"ToolBars", 12, List({"Leiste", 1, 2, 3, 4}), 0, "leiste"},
  };
  for (const Case& c : cases) {
    AddToEnum(c.list, c.kind, c.item, false, c.index);
    // Keys ignore case and outer blanks. A configuration's key joins two elements: " C:\X.SLDASM "
    // and " Default " are found under "c:\x.sldasm[default]".
    EXPECT_TRUE(Same(Query(c.list, c.key, 0, 5, -1, c.index), c.item)) << c.list;
  }
  // The per-type lists are one per document type.
  EXPECT_FALSE(EnumExists("PullDownMenus", 1));
  EXPECT_EQ(EnumCount("PullDownMenus", 2), 1);
}

TEST_F(RunTimeListsTest, AStructureIsKeyedByTheParentKeyOfNorvanesMainVersion) {
  // The first element describes the parent. Version 5 takes its element 1, KEY5, version 4 its
  // element 2, KEY4, and version 6 falls back to the file name in element 0.
  const Variant structure = List({List({"C:\\X.SLDASM", "KEY5", "KEY4"}), "rows"});
  for (const auto& [version, key] :
       std::vector<std::pair<int, const char*>>{{4, "key4"}, {5, "key5"}, {6, "c:\\x.sldasm"}}) {
    // Without this the entry keyed under the previous version would still be there, and each pass
    // would no longer show one key alone.
    ClearEnum("KnownDocStructures", 0);
    ThisApp->SetEDM_MainVersion(version);
    AddToEnum("KnownDocStructures", 7, structure, true, 0);
    EXPECT_TRUE(Same(Query("KnownDocStructures", key), structure)) << version;
  }
}

TEST_F(RunTimeListsTest, ItemsTooShortOrWithoutKeyAddNothing) {
  // The first six rows and the ReplacedReferences row are shorter than their kind needs, for
  // example two elements for a configuration where three are accepted above. The ExtRefsTempEnum
  // row is one element too long. The others have an empty or blank key, no item at all, or an
  // unknown kind.
  struct Case {
    const char* list;
    std::int32_t kind;
    Variant item;
  } cases[] = {
      {"SavedAsFiles", 1, List({0, 1, "C:\\a.sldprt", 3, 4, 5, 6, 7})},  // eight elements
      {"KnownConfigs", 9, List({"C:\\X.SLDASM", "Default"})},
      {"PullDownMenus", 10, List({"M", "a"})},
      {"PopUpMenus", 11, List({"M"})},
      {"ToolBars", 12, List({"T", 1, 2, 3})},
      {"KnownDocStructures", 7, List({List({"C:\\X.SLDASM", "K"})})},
      {"ExtRefsTempEnum", 4, List({"a.sldprt", Variant(), "C:\\", "more"})},
      {"ReplacedReferences", 6, List({false, "C:\\a.sldasm", "C:\\old.sldprt"})},
      {"KnownDocuments", 8, List({"", "K1"})},
      {"KnownDocuments", 8, List({"   ", "K1"})},
      {"KnownDocuments", 8, Variant()},
      {"KnownDocuments", 13, List({"C:\\a.sldprt"})},  // no such kind
  };
  for (const Case& c : cases) {
    AddToEnum(c.list, c.kind, c.item, true, 0);
    // A refused item must not even create its list, so the list is still absent and not merely
    // empty.
    EXPECT_FALSE(EnumExists(c.list)) << c.list;
  }
  // These refusals are silent: no error is reported for any of the rows.
  EXPECT_EQ(Errors("mdlswEnums.AddToEnum2"), 0u);
  // An item that is no array where its kind needs one is a failure, reported.
  AddToEnum("KnownDocuments", 8, Variant("C:\\a.sldprt"), true, 0);
  EXPECT_EQ(Errors("mdlswEnums.AddToEnum2"), 1u);
  EXPECT_FALSE(EnumExists("KnownDocuments"));
}

TEST_F(RunTimeListsTest, ReplaceKeepsTheFirstEntryOrMovesTheNewOneToTheEnd) {
  AddToEnum("KnownDocuments", 8, List({"C:\\A.SLDPRT", "K1"}), false, 0);
  AddToEnum("KnownDocuments", 8, List({"C:\\B.SLDPRT", "K2"}), false, 0);
  // Same key as the first entry in another case. With replace off the newcomer is dropped, so K1
  // stays and K3 does not appear.
  AddToEnum("KnownDocuments", 8, List({"c:\\a.sldprt", "K3"}), false, 0);
  EXPECT_EQ(Column("KnownDocuments", 1), (std::vector<std::string>{"K1", "K2"}));
  // With replace on the old entry is removed and the new one appended. K1, K2 therefore becomes
  // K2, K3, and code that relies on positions sees B.SLDPRT move from 2 to 1.
  AddToEnum("KnownDocuments", 8, List({"c:\\a.sldprt", "K3"}), true, 0);
  EXPECT_EQ(Column("KnownDocuments", 1), (std::vector<std::string>{"K2", "K3"}));
  EXPECT_EQ(Element(Query("KnownDocuments", "C:\\A.SLDPRT"), 1), "K3");
}

TEST_F(RunTimeListsTest, FileKindsAddTheirNamesCompletedAgainstTheFolder) {
  // Pairs: the second name of each, against the folder's drive.
  AddToEnum("ExtRefsTempEnum", 2,
            List({List({"x", " sub\\a.sldprt ", "y", "\\b.sldprt", "z"}), " D:\\Work\\ "}), true,
            0);
  // Of the five elements, numbers 1 and 3 are the names, and the trailing "z" has no partner and
  // adds nothing. Only "D:" is taken from the folder, so " sub\a.sldprt " becomes
  // "D:\sub\a.sldprt" without "Work".
  EXPECT_EQ(Column("ExtRefsTempEnum"),
            (std::vector<std::string>{"D:\\sub\\a.sldprt", "D:\\b.sldprt"}));
  // The list alone has no folder; a name already there is not added twice.
  AddToEnum("ExtRefsTempEnum", 2, List({"x", "C:\\c.sldprt", "y", "D:\\SUB\\A.SLDPRT"}), true, 0);
  // Replace is on, yet "D:\SUB\A.SLDPRT" neither moves the known name to the end nor changes its
  // spelling, unlike an entry of KnownDocuments.
  EXPECT_EQ(Column("ExtRefsTempEnum"),
            (std::vector<std::string>{"D:\\sub\\a.sldprt", "D:\\b.sldprt", "C:\\c.sldprt"}));
  // Each kind starts from an absent list, so the expected columns show only what that kind added.
  ClearEnum("ExtRefsTempEnum", 0);
  // Triples: the second of each three, stored as the name keyed by itself.
  AddToEnum("ExtRefsTempEnum", 3,
            List({List({"x", "a.sldprt", 1, "y", "\\\\srv\\b.sldprt", 2}), "E:\\"}), false, 0);
  // Elements 1 and 4 are the names. The first lacks a drive and takes "E:", while the network path
  // already has its server and stays as it is.
  EXPECT_EQ(Column("ExtRefsTempEnum"),
            (std::vector<std::string>{"E:\\a.sldprt", "\\\\srv\\b.sldprt"}));
  ClearEnum("ExtRefsTempEnum", 0);
  // A name, a list of names and a folder; an empty list adds the first name alone.
  AddToEnum("ExtRefsTempEnum", 4,
            List({"top.sldasm", List({"b.sldprt", " C:\\c.sldprt"}), "F:\\x"}), false, 0);
  AddToEnum("ExtRefsTempEnum", 5, List({"other.sldasm", Variant(), "G:\\"}), false, 0);
  // Again only the drive of "F:\x" is used. " C:\c.sldprt" loses its blank but keeps its own
  // drive, and the order is the first name followed by the list of names.
  EXPECT_EQ(Column("ExtRefsTempEnum"),
            (std::vector<std::string>{"F:\\top.sldasm", "F:\\b.sldprt", "C:\\c.sldprt",
                                      "G:\\other.sldasm"}));
  // Positions count from 1, so 2 is the second of the four names.
  EXPECT_EQ(CStr(EnumItem("ExtRefsTempEnum", 2)), "F:\\b.sldprt");
}

TEST_F(RunTimeListsTest, ReplacedReferencesHoldEachReferenceOnceWhateverItsDoneFlag) {
  // The first add decides the flag that is kept. The next one differs only in the flag, in case
  // and in blanks, so it counts as the same reference and is dropped, even with replace on.
  AddToEnum("ReplacedReferences", 6,
            List({false, "C:\\A.sldasm", "C:\\old.sldprt", "C:\\new.sldprt"}), false, 0);
  AddToEnum("ReplacedReferences", 6,
            List({true, " c:\\a.SLDASM", "C:\\OLD.sldprt ", "c:\\new.sldprt"}), true, 0);
  EXPECT_EQ(EnumCount("ReplacedReferences"), 1);
  AddToEnum("ReplacedReferences", 6,
            List({false, "C:\\A.sldasm", "C:\\old.sldprt", "C:\\newer.sldprt"}), false, 0);
  // Another target makes another reference: parent and old file are equal, but "C:\newer.sldprt"
  // gives a second entry.
  EXPECT_EQ(Column("ReplacedReferences", 3),
            (std::vector<std::string>{"C:\\new.sldprt", "C:\\newer.sldprt"}));
  // Found by its whole content, never by a key.
  const Variant found =
      Query("ReplacedReferences", "", 4, 5, -1, 0,
            List({Variant(), "C:\\a.sldasm", "c:\\old.sldprt", "C:\\NEW.sldprt"}));
  // Element 0 of the comparison entry was left empty and did not prevent the match, so the flag
  // takes no part in it. The value False shows that the entry added first was kept, not the later
  // one with True.
  EXPECT_EQ(Element(found, 0), "False");
}

// The repeat check of replaced references answers from an index: it must follow the list when
// the list is emptied and filled anew to the same count, and when an entry is put anew in its
// place (as the done flag is set).
TEST_F(RunTimeListsTest, ReplacedReferencesAreFoundAfterTheListIsRefilledOrAnEntryPutAnew) {
  // Builds references that differ only in flag and target, so whether two of them match depends on
  // the target alone.
  const auto reference = [](bool done, const char* target) {
    return List({done, "C:\\A.sldasm", "C:\\old.sldprt", target});
  };
  // Mode 4 compares the whole content, which is why the key is empty and the reference is passed
  // as the comparison entry.
  const auto found = [&](const char* target) {
    return !Query("ReplacedReferences", "", 4, 5, -1, 0, reference(false, target)).IsEmpty();
  };
  AddToEnum("ReplacedReferences", 6, reference(false, "C:\\one.sldprt"), false, 0);
  AddToEnum("ReplacedReferences", 6, reference(false, "C:\\two.sldprt"), false, 0);
  // Asked before the clear on purpose. An index made for these two entries would look current
  // again after the refill, because the count is two once more.
  EXPECT_TRUE(found("C:\\two.sldprt"));
  ClearEnum("ReplacedReferences", 0);
  AddToEnum("ReplacedReferences", 6, reference(false, "C:\\three.sldprt"), false, 0);
  AddToEnum("ReplacedReferences", 6, reference(false, "C:\\four.sldprt"), false, 0);
  // The old target must be gone and the new one found, still without regard to case and outer
  // blanks.
  EXPECT_FALSE(found("C:\\two.sldprt"));
  EXPECT_TRUE(found("c:\\FOUR.sldprt "));

  // Works on the collection itself, because AddToEnum would drop a reference that differs from a
  // known one only in its flag.
  auto& list = *detail::ResolveEnum("ReplacedReferences", 0);
  list->Remove(Variant(1));
  // The missing second argument leaves the entry without a key, and the last one puts it before
  // position 1, where the removed entry stood. The count is two again, so a count alone would not
  // reveal the change.
  list->Add(reference(true, "C:\\three.sldprt"), Variant::Missing(), Variant(1));
  const Variant entry =
      Query("ReplacedReferences", "", 4, 5, -1, 0, reference(false, "C:\\three.sldprt"));
  // True proves that the query returns the entry now in the list and not the one it replaced.
  EXPECT_EQ(Element(entry, 0), "True");
  AddToEnum("ReplacedReferences", 6, reference(false, "C:\\three.sldprt"), false, 0);
  // The last add repeats the content with the flag False, so it must be recognised and the count
  // stays at 2.
  EXPECT_EQ(EnumCount("ReplacedReferences"), 2);
}

TEST_F(RunTimeListsTest, SaveAsRecordsAreFoundByTheirFileInThreeFormsAndByInfoItems) {
  // This record comes first so that queries for part1 have to pass over it. It also shares "R0"
  // with the second record, which the last row below uses.
  AddToEnum("SavedAsFiles", 1, SaveAsRecord("C:\\Other\\gear.sldprt", "K:\\gear.sldprt"), true, 0);
  AddToEnum("SavedAsFiles", 1,
            SaveAsRecord("C:\\work\\part1.sldprt", "K:\\Part1.sldprt",
                         List({"C:\\work\\ref.sldprt", List({"C:\\a.sldprt", " C:\\b.sldprt "})})),
            true, 0);
  // Mode 1 ignores the drive: D:\work\part1.sldprt matches C:\work\part1.sldprt, but the folder
  // Other does not. Mode 2 compares the file name alone, and mode 3 also drops the extension, so
  // Part1.SLDDRW finds the part.
  struct Case {
    std::int32_t mode, infoItem, subItem;
    const char* key;
    const char* savedAs;  // element 5 of the entry found; "" for none
  } cases[] = {
      {1, 5, -1, "D:\\work\\part1.sldprt", "K:\\Part1.sldprt"},
      {1, 5, -1, "D:\\other\\part1.sldprt", ""},
      {2, 5, -1, "D:\\other\\Part1.SLDPRT", "K:\\Part1.sldprt"},
      {3, 5, -1, "D:\\x\\Part1.SLDDRW", "K:\\Part1.sldprt"},
      {3, 5, -1, "D:\\x\\Part2.SLDPRT", ""},
      {5, 5, -1, " k:\\part1.SLDPRT ", "K:\\Part1.sldprt"},
      {5, 4, 0, "c:\\WORK\\ref.sldprt", "K:\\Part1.sldprt"},
      {5, 4, 1, "c:\\b.sldprt", "K:\\Part1.sldprt"},
      {5, 4, 2, "c:\\b.sldprt", ""},
      {5, 0, -1, "r0", "K:\\gear.sldprt"},
  };
  // Mode 5 compares the element given by infoItem. For element 4, subItem 0 means its file and 1
  // its list of names, any of which may match; 2 finds nothing. Element 0 is "R0" in both records,
  // so "r0" returns the first, gear.
  for (const Case& c : cases) {
    const Variant found = Query("SavedAsFiles", c.key, c.mode, c.infoItem, c.subItem);
    EXPECT_EQ(found.IsEmpty() ? "" : Element(found, 5), c.savedAs) << c.mode << " " << c.key;
  }
  // A query that finds nothing is an ordinary answer and leaves no log line, not even for a
  // subItem beyond the two elements.
  EXPECT_TRUE(Logged("mdlswEnums.QueryEnum2").empty());
}

// A query by file name finds the first entry in the list's order as it stands, through appends,
// replacements, removals and a clear.
TEST_F(RunTimeListsTest, SaveAsRecordsByFileNameFollowTheListAsItChanges) {
  // Returns the file saved as, or an empty string when no record has the name. It asks the list
  // anew at each call, so the steps below alternate changes with queries.
  const auto savedAs = [](const char* name) {
    const Variant found = Query("SavedAsFiles", name, enum_query::kByFileName);
    return found.IsEmpty() ? std::string() : Element(found, 5);
  };
  AddToEnum("SavedAsFiles", 1, SaveAsRecord("C:\\one\\part.sldprt", "K:\\a.sldprt"), true, 0);
  // Same file name but another folder, so the key differs and both records stay in the list. The
  // lookup by name has to choose the earlier one.
  AddToEnum("SavedAsFiles", 1, SaveAsRecord("C:\\two\\PART.sldprt", "K:\\b.sldprt"), true, 0);
  EXPECT_EQ(savedAs("part.SLDPRT"), "K:\\a.sldprt");
  AddToEnum("SavedAsFiles", 1, SaveAsRecord("C:\\three\\gear.sldprt", "K:\\c.sldprt"), true, 0);
  // The list was already queried by name, so this record is found only if the lookup takes in
  // later additions.
  EXPECT_EQ(savedAs("gear.sldprt"), "K:\\c.sldprt");
  // Replaced: the entry moves to the end, behind the other one of that name.
  AddToEnum("SavedAsFiles", 1, SaveAsRecord("C:\\one\\part.sldprt", "K:\\a2.sldprt"), true, 0);
  EXPECT_EQ(savedAs("part.sldprt"), "K:\\b.sldprt");
  // Removal goes by the full path, not the file name, so only the record from C:\two goes and the
  // one from C:\one is left to be found.
  RemoveFromEnum("SavedAsFiles", "C:\\two\\PART.sldprt", 0);
  EXPECT_EQ(savedAs("part.sldprt"), "K:\\a2.sldprt");
  // The lookup without the drive must follow the same changes: the record of C:\one is now the
  // replaced one, saved as a2.
  EXPECT_EQ(
      Element(Query("SavedAsFiles", "X:\\one\\part.sldprt", enum_query::kByPathWithoutDrive), 5),
      "K:\\a2.sldprt");
  ClearEnum("SavedAsFiles", 0);
  AddToEnum("SavedAsFiles", 1, SaveAsRecord("C:\\four\\gear.sldprt", "K:\\d.sldprt"), true, 0);
  // After the clear, a name from before must not be found, although the new list holds a
  // gear.sldprt again.
  EXPECT_EQ(savedAs("part.sldprt"), "");
  EXPECT_EQ(savedAs("gear.sldprt"), "K:\\d.sldprt");
}

TEST_F(RunTimeListsTest, RequestsAListDoesNotServeAreLogged) {
  // Every list used below gets an entry first, so the empty results come from the refused request
  // and not from an absent list.
  AddToEnum("KnownDocuments", 8, List({"C:\\a.sldprt"}), false, 0);
  AddToEnum("SavedAsFiles", 1, SaveAsRecord("C:\\a.sldprt"), false, 0);
  AddToEnum("ExtRefsTempEnum", 4, List({"C:\\a.sldprt", Variant(), ""}), false, 0);
  AddToEnum("ReplacedReferences", 6, List({false, "a", "b", "c"}), false, 0);
  // A mode is refused per list: mode 1 works for SavedAsFiles but not for KnownDocuments, and mode
  // 4 works for ReplacedReferences but not for SavedAsFiles. Item 9 lies beyond a record's
  // elements 0 to 8, and ReplacedReferences, which has no keys, refuses the lookup by key, mode 0.
  struct Case {
    const char* list;
    std::int32_t mode, infoItem;
    const char* message;
  } cases[] = {
      {"KnownDocuments", 1, 5, "QueryMode (1) Text_292 \"KnownDocuments\"!"},
      {"SavedAsFiles", 4, 5, "\"FullInfoQuery\" Text_292 \"SavedAsFiles\"!"},
      {"ExtRefsTempEnum", 5, 5, "\"InfoItemQuery\" Text_291 \"ExtRefsTempEnum\"!"},
      {"SavedAsFiles", 5, 9, "QueryInfoItem (9) Text_292 \"SavedAsFiles\"!"},
      {"SavedAsFiles", 6, 5, "QueryMode (6) Text_292 \"SavedAsFiles\"!"},
      {"ReplacedReferences", 0, 5, "QueryMode (0) Text_293 \"ReplacedReferences\"!"},
  };
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    EXPECT_TRUE(Query(c.list, "C:\\a.sldprt", c.mode, c.infoItem).IsEmpty()) << c.message;
    expected.push_back(c.message);
  }
  // Comparing the whole log shows one line per request, in the order of the requests, and nothing
  // else.
  EXPECT_EQ(Logged("mdlswEnums.QueryEnum2"), expected);
}

TEST_F(RunTimeListsTest, UnknownNamesAreLoggedAndChangeNothing) {
  // List names are case-sensitive, unlike the keys within a list, so "savedasfiles" names no list.
  AddToEnum("savedasfiles", 1, SaveAsRecord("C:\\a.sldprt"), true, 0);
  EXPECT_FALSE(EnumExists("SavedAsFiles"));
  // An unknown name is logged under AddToEnum, while failures of the item itself are reported
  // under AddToEnum2. Counts in these tests depend on asking for the right one.
  EXPECT_EQ(Logged("mdlswEnums.AddToEnum"), (std::vector<std::string>{"Text_294 savedasfiles"}));
  EXPECT_TRUE(Query("Unknown", "x").IsEmpty());
  RemoveFromEnum("ReplacedReferences", "x", 0);  // takes no removal by key
  // The final "s" is missing, which makes it an unknown name. A known list that was never filled
  // is cleared without a log line, as a later test shows.
  ClearEnum("KnownDocument", 0);
  EXPECT_EQ(Logged("mdlswEnums.QueryEnum"), (std::vector<std::string>{"Text_294 Unknown"}));
  EXPECT_EQ(Logged("mdlswEnums.RemoveFromEnum"),
            (std::vector<std::string>{"Text_294 ReplacedReferences"}));
  EXPECT_EQ(Logged("mdlswEnums.ClearEnum"), (std::vector<std::string>{"Text_294 KnownDocument"}));
}

TEST_F(RunTimeListsTest, APerTypeIndexOutsideZeroToThreeIsAReportedFailure) {
  // The valid indexes are 0 to 3, so 4 here and -1 below test the first value beyond each end.
  EXPECT_TRUE(Query("ToolBars", "T", 0, 5, -1, 4).IsEmpty());
  EXPECT_EQ(Errors("mdlswEnums.QueryEnum"), 1u);
  AddToEnum("ToolBars", 12, List({"T", 1, 2, 3, 4}), true, -1);
  EXPECT_EQ(Errors("mdlswEnums.AddToEnum"), 1u);
  // The other lists ignore the index.
  AddToEnum("KnownDocuments", 8, List({"C:\\a.sldprt"}), true, 7);
  // Added with index 7 and found with index 9: both calls reach the same single list.
  EXPECT_FALSE(Query("KnownDocuments", "C:\\a.sldprt", 0, 5, -1, 9).IsEmpty());
}

TEST_F(RunTimeListsTest, ClearLeavesTheListAbsentRemovalOneByOneLeavesItEmpty) {
  ClearEnum("KnownDocuments", 0);  // never filled: nothing happens
  EXPECT_FALSE(EnumExists("KnownDocuments"));
  AddToEnum("KnownDocuments", 8, List({"C:\\a.sldprt"}), true, 0);
  AddToEnum("KnownDocuments", 8, List({"C:\\b.sldprt"}), true, 0);
  RemoveFromEnum("KnownDocuments", "C:\\A.SLDPRT", 0);
  // Neither a key without an entry nor an absent list counts as a failure. The two log checks
  // further down confirm that both calls stay silent.
  RemoveFromEnum("KnownDocuments", "C:\\missing.sldprt", 0);
  RemoveFromEnum("KnownLibraryParts", "C:\\a.sldprt", 0);  // absent list
  RemoveFromEnum("KnownDocuments", "c:\\b.sldprt", 0);
  // Removing the last entry leaves a list with a count of 0, whereas ClearEnum makes the list
  // itself go away. Callers that test EnumExists see the difference.
  EXPECT_TRUE(EnumExists("KnownDocuments"));
  EXPECT_EQ(EnumCount("KnownDocuments"), 0);
  EXPECT_TRUE(EnumItems("KnownDocuments").empty());
  ClearEnum("KnownDocuments", 0);
  EXPECT_FALSE(EnumExists("KnownDocuments"));
  // Asking an absent list for an item raises error 91 and does not return an empty item, so a
  // caller has to check EnumExists first.
  EXPECT_EQ(ErrorOf([] { EnumItem("KnownDocuments", 1); }), 91);
  EXPECT_EQ(Logged("mdlswEnums.RemoveFromEnum").size(), 0u);
  EXPECT_EQ(Errors("mdlswEnums.RemoveFromEnum"), 0u);
  // An empty key without comparison entry, and a key no entry has: False, no line.
  AddToEnum("KnownDocuments", 8, List({"C:\\a.sldprt"}), true, 0);
  // The key is blank and no comparison entry is given, so there is nothing to look for.
  EXPECT_TRUE(Query("KnownDocuments", " ").IsEmpty());
  EXPECT_TRUE(Query("KnownDocuments", "C:\\z.sldprt").IsEmpty());
  EXPECT_TRUE(Logged("mdlswEnums.QueryEnum2").empty());
}

TEST_F(RunTimeListsTest, AddingWhileACallerWalksTheSameListLeavesTheWalkValid) {
  for (const char* file : {"C:\\a.sldprt", "C:\\b.sldprt", "C:\\c.sldprt"}) {
    AddToEnum("ReplacedReferences", 6, List({false, "C:\\top.sldasm", file, "C:\\new.sldprt"}),
              false, 0);
  }
  // The reference repair marks each entry done by adding it again, and finds a new one.
  std::vector<std::string> walked;
  // The items are fetched once, before the first pass. Entries added inside the loop are therefore
  // not walked, and the loop ends after three passes.
  for (const Variant& entry : EnumItems("ReplacedReferences")) {
    walked.push_back(Element(entry, 2));
    // Differs from the walked entry only in its flag, so it is dropped as a repeat and the list
    // does not grow.
    AddToEnum("ReplacedReferences", 6,
              List({true, Element(entry, 1), Element(entry, 2), Element(entry, 3)}), false, 0);
    // Adds d.sldprt in the first pass; the second and third pass repeat it. The list holds four
    // entries afterwards.
    AddToEnum("ReplacedReferences", 6,
              List({false, "C:\\top.sldasm", "C:\\d.sldprt", "C:\\x.sldprt"}), false, 0);
  }
  EXPECT_EQ(walked, (std::vector<std::string>{"C:\\a.sldprt", "C:\\b.sldprt", "C:\\c.sldprt"}));
  // By position too: what was there keeps its place.
  walked.clear();
  // Read once before the loop. Each pass adds one entry, so a count read anew in the condition
  // would keep ahead of `i` and the loop would not end.
  const std::int32_t count = EnumCount("ReplacedReferences");
  for (std::int32_t i = 1; i <= count; ++i) {
    walked.push_back(Element(EnumItem("ReplacedReferences", i), 2));
    AddToEnum("ReplacedReferences", 6,
              List({false, "C:\\top.sldasm", "C:\\e" + std::to_string(i), "x"}), false, 0);
  }
  EXPECT_EQ(walked, (std::vector<std::string>{"C:\\a.sldprt", "C:\\b.sldprt", "C:\\c.sldprt",
                                              "C:\\d.sldprt"}));
  // Three entries from the start, d.sldprt from the first walk and e1 to e4 from the second make
  // eight.
  EXPECT_EQ(EnumCount("ReplacedReferences"), 8);
}

TEST_F(RunTimeListsTest, TheApplicationCoreKeepsItsKnownDocumentsInTheLists) {
  InstallSessionProcedures();
  ThisApp->SetEDM_MainVersion(5);
  // The connection knows the document under this one spelling. The second lookup below, in another
  // case, has to be answered from the list.
  Connection().knownDocuments["C:\\Work\\Welle.sldprt"] = "K1";
  Variant key, configKey = Variant::Missing();
  bool library = false, wasOpen = false;
  platform::automation::ObjectRef doc;
  std::string defBased;
  for (const char* name : {"C:\\Work\\Welle.sldprt", "c:\\work\\WELLE.sldprt"}) {
    EXPECT_TRUE(ThisApp->EDM_IsKnown(Variant(name), key, Variant::Missing(), configKey, library,
                                     doc, wasOpen, defBased));
    EXPECT_EQ(CStr(key), "K1");
  }
  // Two lookups but only one request to the connection: the first answer was kept in
  // KnownDocuments.
  EXPECT_EQ(JournalOf("IsDocumentKnown").size(), 1u);
  EXPECT_EQ(EnumCount("KnownDocuments"), 1);
  // Its stop clears every list.
  AddToEnum("PullDownMenus", 10, List({"M", 1, 2}), true, 3);
  ThisApp->Finish();
  EXPECT_FALSE(EnumExists("KnownDocuments"));
  EXPECT_FALSE(EnumExists("PullDownMenus", 3));
}

}  // namespace
}  // namespace nrvtest
