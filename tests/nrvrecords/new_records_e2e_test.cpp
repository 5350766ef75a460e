// New records, copies, data sheets and versions, the newest version, a record's fields and its
// linked part against the simulated Norvane of the v5 workspace, reached by name through the
// connection object. New records get the keys after the seed's last one, 2001.
#include <gmock/gmock.h>

#include "nrvrecords/records_world.h"
#include "nrvrecords/traced_lines.h"
#include "platform/norvane/NorvaneDialogs.h"
#include "platform/ui/InputBox.h"

namespace nrvrecordstest {
namespace {

using namespace nrvsw;
using platform::automation::CStr;
using platform::norvane::ShownNorvaneDialogs;
using ::testing::ElementsAre;

// Builds the shape in which the record functions take extra fields: an outer array whose elements
// are two-element arrays of name and value. Pairs({{"MATERIAL", "S235"}}) has one element, with
// "MATERIAL" at 0 and "S235" at 1.
Variant Pairs(std::initializer_list<std::pair<const char*, const char*>> pairs) {
  std::vector<Variant> list;
  for (const auto& [name, value] : pairs) {
    list.push_back(Variant(SafeArray::Of({Variant(name), Variant(value)})));
  }
  return Variant(SafeArray::Of(std::move(list)));
}

// The records world of Norvane v5, connected by callback object or by DDE.
template <std::int32_t ConnectType>
class NewRecordsWorldOf : public RecordsWorld {
 protected:
  NewRecordsWorldOf() : RecordsWorld("v5", ConnectType) {}
  // Reads the simulated Norvane's record store directly, not through the connection, so a check
  // does not depend on the getters under test.
  std::string Field(const std::string& key, const std::string& name) {
    return norvane->Interpreter().Records()->Field(key, name);
  }
  // A call whose by-reference arguments come back in args.
  Variant CallWithResults(const char* member, Args& args) {
    // Invoke writes results into the caller's own args, which is why they come in as a non-const
    // reference and the tests index them afterwards.
    return connection->Invoke(member, InvokeKind::Method, args);
  }
  // The positions matter, as the tests read results by index: 4 is the short description, 6 the
  // ident, 7 the new record's key and 8 the pairs. Index 3, the chosen file type, is empty, so the
  // first of fileTypes is taken. The path holds an apostrophe to exercise the quoting.
  Args NewDocumentArgs(std::int32_t style, const char* fileTypes) {
    return {Variant(style),
            Variant("C:\\Work\\O'Brien.sldprt"),
            Variant(fileTypes),
            Variant(""),
            Variant("Neuteil"),
            Variant(""),
            Variant("4711-900"),
            Variant(""),
            Pairs({{"MATERIAL", "S235"}})};
  }

  platform::ui::InputBoxScript dialogs;  // Norvane's new-record dialog
};
using NewRecordsWorld = NewRecordsWorldOf<NrvCbConnection>;

TEST_F(NewRecordsWorld, ANewDocumentConfirmedWithAChangeInNorvanesDialog) {
  ASSERT_TRUE(connected);
  // The answer names only two fields; those it leaves out keep the values the dialog offered, as
  // the field table below shows for FILE_TYPE and IMPORT_USER.
  dialogs.Answer(std::string("SHORT_DESC=Neuteil geändert\r\nMATERIAL=S355"));
  Args args = NewDocumentArgs(NrvModal, "SLDPRT|STDSLDPRT");
  EXPECT_EQ(CStr(CallWithResults("NewDocument", args)), "C:\\Norvane\\doc\\2002.sldprt");
  EXPECT_EQ(CStr(args[7]), "2002");
  // The description is read back from the saved record, so the user's change replaces the
  // "Neuteil" that was passed in.
  EXPECT_EQ(CStr(args[4]), "Neuteil geändert");
  EXPECT_EQ(CStr(args[6]), "4711-900");

  // An assertion that ends the test, because the next lines index the first dialog.
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(dialogs.Shown()[0].title, "Neues Dokument");
  EXPECT_EQ(dialogs.Shown()[0].prompt, "Dateitypen: SLDPRT STDSLDPRT");
  // The default text shows the sending order: the caller's pairs, then origin name, date and user,
  // then the standard fields. The long description is empty and therefore has no line.
  EXPECT_EQ(dialogs.Shown()[0].defaultText,
            "MATERIAL=S235\r\nFILE_ORIG_NAME=C:\\Work\\O'Brien.sldprt\r\nIMPORT_DATE=05.01.2026"
            "\r\nIMPORT_USER=mueller\r\nFILE_TYPE=SLDPRT\r\nSHORT_DESC=Neuteil\r\nIDENT=4711-900");
  ASSERT_EQ(ShownNorvaneDialogs().size(), 1u);
  EXPECT_EQ(ShownNorvaneDialogs()[0].kind, "NewRecord");
  EXPECT_THAT(ShownNorvaneDialogs()[0].fileTypes, ElementsAre("SLDPRT", "STDSLDPRT"));
  EXPECT_EQ(ShownNorvaneDialogs()[0].record, "2002");

  // MATERIAL has the dialog's S355, not the S235 of the pair. FILE_LINKNAME stays empty for an
  // ordinary part; the standard part below gets one.
  const std::vector<std::pair<const char*, const char*>> expected = {
      {"FILE_TYPE", "SLDPRT"},
      {"ENTITY_TYPE", "ORX.DOC.ENG"},
      {"MATERIAL", "S355"},
      {"FILE_ORIG_NAME", "C:\\Work\\O'Brien.sldprt"},
      {"IMPORT_DATE", "05.01.2026"},
      {"IMPORT_USER", "mueller"},
      {"DOCNAME0", "C:\\Norvane\\doc\\2002.sldprt"},
      {"FILE_NAME", "2002"},
      {"FILE_EXT", "sldprt"},
      {"FILE_LINKNAME", ""}};
  for (const auto& [name, value] : expected) EXPECT_EQ(Field("2002", name), value) << name;
  EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(NewRecordsWorld, ACancelledDialogMakesNoRecordAndTracesWhy) {
  ASSERT_TRUE(connected);
  // An empty optional stands for the cancel button; an empty string would be a text answer.
  dialogs.Answer(std::nullopt);
  Args args = NewDocumentArgs(NrvModal, "SLDPRT");
  EXPECT_EQ(CStr(CallWithResults("NewDocument", args)), "");
  EXPECT_EQ(CStr(args[7]), "");
  EXPECT_FALSE(norvane->Interpreter().Records()->Exists("2002"));
  // The dialog is still listed as shown, but with no record key.
  EXPECT_EQ(ShownNorvaneDialogs().back().record, "");
  EXPECT_THAT(
      HiddenMessages("NrvNewDocument"),
      ElementsAre("NORVANE-Funktion fehlgeschlagen\r\nAufruf: \r\nRückgabewert = "
                  "$NewDocFullName\r\nUrsache : Dialog abgebrochen oder Datensatz nicht "
                  "gespeichert\r\nDateityp = SLDPRT\r\nKurzbeschreibung = \"Neuteil\"\r\n"));
  // A cancel is traced as a hidden message only and must not be reported as an error.
  EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(NewRecordsWorld, AStandardPartIsMadeWithoutDialogInTheStandardPartFolder) {
  ASSERT_TRUE(connected);
  Args args = NewDocumentArgs(NrvNoDialog, "STDSLDPRT");
  args[8] = Variant();  // standard parts have no MATERIAL
  EXPECT_EQ(CStr(CallWithResults("NewDocument", args)), "C:\\Norvane\\doc\\2002.sldprt");
  EXPECT_TRUE(dialogs.Shown().empty());
  // A standard part carries its bare file name as link name, the field by which library parts are
  // looked up.
  EXPECT_EQ(Field("2002", "FILE_LINKNAME"), "2002.sldprt");
  EXPECT_EQ(Field("2002", "ENTITY_TYPE"), "ORX.DOC.STD");
  EXPECT_EQ(norvane->Interpreter().Records()->Select("Folder_StandardPart", "ORXKEY=2002").size(),
            1u);
}

TEST_F(NewRecordsWorld, ACopyTakesOverTheFieldsOfTheNewestRecordOfTheFile) {
  ASSERT_TRUE(connected);
  // The origin key at index 3 is empty, so it is looked up from the path and handed back there;
  // the copy's key comes back at index 8.
  Args args{Variant(NrvNoDialog), Variant("C:\\Work\\Bracket.sldprt"),
            Variant(""),          Variant(""),
            Variant(false),       Variant(""),
            Variant(""),          Variant(""),
            Variant("")};
  EXPECT_EQ(CStr(CallWithResults("CopyDocument", args)), "C:\\Norvane\\doc\\2002.sldprt");
  EXPECT_EQ(CStr(args[3]), "1007");  // the origin
  EXPECT_EQ(CStr(args[8]), "2002");
  EXPECT_EQ(CStr(args[5]), "Halter für Rahmen");
  EXPECT_EQ(CStr(args[7]), "4711-001");
  // The origin is 1007, not the older 1003 of the same file, so revision B and the weight come
  // from 1007.
  EXPECT_EQ(Field("2002", "COPY_OF_ORXKEY"), "1007");
  EXPECT_EQ(Field("2002", "REVISION"), "B");
  EXPECT_EQ(Field("2002", "WEIGHT"), "11.5");
  // A copy has no predecessor, whereas a new version names its own in this field.
  EXPECT_EQ(Field("2002", "OLD_DOC_ORXKEY"), "");
  EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(NewRecordsWorld, ADataSheetOfAModelIsADrawingInADataSheetRelation) {
  ASSERT_TRUE(connected);
  // The model is given by its key at index 5, so the path may stay empty. The new drawing's key
  // comes back at index 10.
  Args args{Variant(NrvModal), Variant(""),          Variant("SLDDRW|STDSLDDRW"),
            Variant(""),       Variant(""),          Variant("1003"),
            Variant(false),    Variant("Zeichnung"), Variant(""),
            Variant(""),       Variant("")};
  EXPECT_EQ(CStr(CallWithResults("CopyDatasheet", args)), "C:\\Norvane\\doc\\2002.slddrw");
  EXPECT_EQ(CStr(args[10]), "2002");
  EXPECT_EQ(ShownNorvaneDialogs().back().title, "Datenblatt");
  EXPECT_EQ(Field("2002", "FILE_TYPE"), "SLDDRW");
  EXPECT_EQ(Field("2002", "SHORT_DESC"), "Zeichnung");
  // The call's ident argument is empty, so this value was not supplied by the caller.
  EXPECT_EQ(Field("2002", "IDENT"), "4711-001");
  EXPECT_THAT(norvane->Interpreter().Records()->RelatedRecords("DataSheet", "1003"),
              ElementsAre("2002"));
  EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(NewRecordsWorld, ANewVersionBecomesTheNewestVersionOfItsFile) {
  ASSERT_TRUE(connected);
  // Only the origin's key comes back, at index 2; the new record is checked under its expected
  // key, 2002.
  Args version{Variant(NrvNoDialog), Variant("C:\\Work\\Frame.sldasm"), Variant("")};
  EXPECT_EQ(CStr(CallWithResults("NewDocumentVersion", version)), "C:\\Norvane\\doc\\2002.sldasm");
  EXPECT_EQ(CStr(version[2]), "1001");
  EXPECT_EQ(Field("2002", "REVISION"), "B");
  EXPECT_EQ(Field("2002", "IDENT"), "4711-100");
  EXPECT_EQ(Field("2002", "OLD_DOC_ORXKEY"), "1001");

  struct Case {
    const char* file;
    const char* key;
    const char* newest;
    const char* currentKey;
  };
  // The first case depends on the version made above. A given key takes precedence over the file
  // name: 1003 leads to the file of 1007. Where nothing newer is found, as for 1007 and 999, name
  // and key come back as given.
  for (const Case& c : {Case{"C:\\Work\\Frame.sldasm", "", "C:\\Norvane\\doc\\2002.sldasm", "2002"},
                        Case{"given.sldprt", "1003", "C:\\Work\\Bracket.sldprt", "1007"},
                        Case{"given.sldprt", "1007", "given.sldprt", "1007"},
                        Case{"given.sldprt", "999", "given.sldprt", "999"}}) {
    Args args{Variant(c.file), Variant(""), Variant(c.key), Variant(false), Variant("")};
    EXPECT_EQ(CStr(CallWithResults("NewestVersion", args)), c.newest) << c.key;
    EXPECT_EQ(CStr(args[4]), c.currentKey) << c.key;
  }
  EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(NewRecordsWorld, TheRecordFieldsByName) {
  ASSERT_TRUE(connected);
  auto get = [&](const char* member, Args args) {
    return CStr(connection->Invoke(member, InvokeKind::PropertyGet, args));
  };
  // A property put takes the new value as its last argument, after the same index arguments as the
  // get.
  auto let = [&](const char* member, Args args) {
    connection->Invoke(member, InvokeKind::PropertyPut, args);
  };
  EXPECT_EQ(get("ShortDescription", {Variant(false), Variant(""), Variant("1003")}),
            "Halter für Rahmen");
  // The comma belongs to the text and must not split the value on its way to Norvane.
  let("ShortDescription", {Variant(false), Variant(""), Variant("1003"), Variant("Halter, neu")});
  let("DocIdent", {Variant(false), Variant(""), Variant("1003"), Variant("4711-002")});
  let("fileName", {Variant(false), Variant("1003"), Variant("Bracket2")});
  EXPECT_EQ(Field("1003", "SHORT_DESC"), "Halter, neu");
  EXPECT_EQ(get("DocIdent", {Variant(false), Variant(""), Variant("1003")}), "4711-002");
  EXPECT_EQ(get("fileName", {Variant(false), Variant("1003")}), "Bracket2");
  EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(NewRecordsWorld, FieldsOfTheLinkedPartRecord) {
  ASSERT_TRUE(connected);
  Args number{Variant("1003"), Variant(NrvFolderEngDoc), Variant("")};
  EXPECT_EQ(CStr(CallWithResults("GetLinkedPartNumber", number)), "4711-001");
  EXPECT_EQ(CStr(number[2]), "A");
  Call("SetLinkedPartFields", {Pairs({{"MATERIAL", "S355"}}), Variant("1003")});
  // The call names document 1003, but the field changes in its linked part record, 2001.
  EXPECT_EQ(Field("2001", "MATERIAL"), "S355");

  // An ident that holds an apostrophe.
  norvane->Interpreter().Records()->SetField({"2001"}, "IDENT", "O'Brien-1");
  Call("SetLinkedPartFields", {Pairs({{"SHORT_DESC", "Klemme"}}), Variant("1003")});
  EXPECT_EQ(Field("2001", "SHORT_DESC"), "Klemme");

  // A record without a linked part.
  Args none{Variant("1002"), Variant(NrvFolderEngDoc), Variant("kept")};
  EXPECT_EQ(CStr(CallWithResults("GetLinkedPartNumber", none)), "");
  // Without a linked part the by-reference argument is left untouched, so only the empty return
  // value tells a caller that nothing was found.
  EXPECT_EQ(CStr(none[2]), "kept");
  EXPECT_THAT(errors, testing::IsEmpty());
}

using NewRecordsByDde = NewRecordsWorldOf<NrvDdeConnection>;

TEST_F(NewRecordsByDde, ANewDocumentWithoutDialogOverDde) {
  ASSERT_TRUE(connected);
  // Only a callback connection reads the extended version; here one did before.
  nrvsw::detail::NrvState().globals.NrvXVersion = 560;
  Args args = NewDocumentArgs(NrvNoDialog, "SLDPRT");
  // Creation needs an extended version of at least 522; with 521 the call would return an empty
  // name and send nothing, while 560 lets it go ahead.
  EXPECT_EQ(CStr(CallWithResults("NewDocument", args)), "C:\\Norvane\\doc\\2002.sldprt");
  EXPECT_EQ(CStr(args[7]), "2002");
  EXPECT_EQ(CStr(args[4]), "Neuteil");
  EXPECT_EQ(Field("2002", "MATERIAL"), "S235");
  EXPECT_THAT(errors, testing::IsEmpty());
}

}  // namespace
}  // namespace nrvrecordstest
