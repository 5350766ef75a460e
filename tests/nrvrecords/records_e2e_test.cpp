// The record functions against the simulated Norvane of a workspace, in both main versions:
// keys from its database, fields written and read back, files in use, the known-check of
// Norvane 4, and the user's choice in Norvane's dialogs. Callers reach them through the
// connection object, by name as Norvane's add-ins do.
#include <gmock/gmock.h>

#include "nrvrecords/records_world.h"
#include "nrv/NrvEnums.h"
#include "nrvrecords/mdlNrvDocFuncs.h"
#include "nrvrecords/mdlNrvRecords_install.h"
#include "nrvrecords/mdlNrvUseFuncs.h"
#include "platform/norvane/NorvaneDialogs.h"
#include "platform/win/Disk.h"
#include "platform/win/Processes.h"

namespace nrvrecordstest {
namespace {

using namespace nrvsw;
using platform::automation::Args;
using platform::automation::ArrayBound;
using platform::automation::CStr;
using platform::automation::InvokeKind;
using platform::automation::SafeArray;
using platform::automation::Variant;
using platform::automation::VarType;
using platform::norvane::ShownNorvaneDialogs;
using ::testing::ElementsAre;
namespace answer = platform::ui::answer;

// Runs against the "v5" fixture, linked by a callback object. The base constructor already makes
// the connection, and since a constructor cannot hold a fatal assertion, it keeps the result in
// connected and each test asserts that first.
class Version5 : public RecordsWorld {
 protected:
  Version5() : RecordsWorld("v5", NrvCbConnection) {}
};

TEST_F(Version5, KeysOfDocumentsLibraryPartsAndConfigurations) {
  ASSERT_TRUE(connected);
  // The newest record of the file that is no configuration record.
  EXPECT_EQ(CStr(Call("GetORXKEY", {Variant(" C:\\work\\bracket.SLDPRT ")})), "1007");
  // Found by its link name in another case; its configuration record is left out.
  EXPECT_EQ(CStr(Call("GetLibraryPartORXKEY", {Variant("o'brien clamp.SLDPRT")})), "1101");
  // Here the caller names the family by its key and the configuration by its name: "Long" in
  // family 1003 has its own record, 1005.
  EXPECT_EQ(CStr(Call("GetConfigORXKEY", {Variant("1003"), Variant("Long")})), "1005");

  // The arguments sit in a named variable because the call writes the key back into the second
  // one, which starts empty.
  Args known{Variant("C:\\Work\\Frame.sldasm"), Variant()};
  EXPECT_TRUE(CBool(connection->Invoke("IsDocumentKnown", InvokeKind::Method, known)));
  EXPECT_EQ(CStr(known[1]), "1001");
  // Starting with "x" shows that an unknown document empties the key argument instead of leaving
  // it as it was.
  Args unknown{Variant("C:\\Work\\Nothing.sldprt"), Variant("x")};
  EXPECT_FALSE(CBool(connection->Invoke("IsDocumentKnown", InvokeKind::Method, unknown)));
  EXPECT_TRUE(unknown[1].IsEmpty());

  // A configuration without a record of its own answers the family's key.
  Args config{Variant("1003"), Variant("Missing"), Variant()};
  // False together with a filled key is a valid answer: callers must look at the result, not at
  // whether a key came back.
  EXPECT_FALSE(CBool(connection->Invoke("IsConfigKnown", InvokeKind::Method, config)));
  EXPECT_EQ(CStr(config[2]), "1003");
  // No record is expected under this path; the link name in the third argument leads to 1101, the
  // key that GetLibraryPartORXKEY found above.
  Args library{Variant("C:\\Norm\\Teile\\x.sldprt"), Variant(), Variant("O'Brien Clamp.sldprt")};
  EXPECT_TRUE(CBool(connection->Invoke("IsLibraryPartKnown", InvokeKind::Method, library)));
  EXPECT_EQ(CStr(library[1]), "1101");
  EXPECT_TRUE(errors.empty());
}

TEST_F(Version5, FieldsAndVariablesAreWrittenAndReadBack) {
  ASSERT_TRUE(connected);
  // The quotes inside the text must survive both ways, as the value travels to Norvane and back
  // within an expression. The record is named by its key, so the file argument stays empty.
  NrvSetRecordField("SHORT_DESC", "Halter \"neu\"", "1003", NrvFolderEngDoc, "", "");
  EXPECT_EQ(CStr(NrvGetRecordField("SHORT_DESC", "ORXKEY=1003", "Folder_EngineeringDocument")),
            "Halter \"neu\"");
  // By file: the call layer finds the key.
  NrvSetRecordField("WEIGHT", "13", "", NrvFolderEngDoc, "C:\\Work\\Frame.sldasm", "");
  // Read straight from the simulated records, so a fault in the reading function cannot hide one
  // in the writing function. Frame.sldasm stands for key 1001.
  EXPECT_EQ(norvane->Interpreter().Records()->Field("1001", "WEIGHT"), "13");

  NrvSetEnvVar("ImportDocumentSilent", "1");
  // The variable is checked twice: in the interpreter itself, then through an expression that
  // Norvane evaluates.
  EXPECT_EQ(norvane->Interpreter().Variable("ImportDocumentSilent"), "1");
  EXPECT_EQ(NrvPrepExpression("$ImportDocumentSilent"), "1");
  EXPECT_TRUE(errors.empty());
}

TEST_F(Version5, AFileHeldByAnotherPartyIsInUse) {
  ASSERT_TRUE(connected);
  workspace.WriteFile("C:\\Work\\Held.sldprt", "{}");
  // The file exists but nobody holds it, so the answer below can only come from the lock.
  EXPECT_FALSE(CBool(Call("IsFileInUse", {Variant("C:\\Work\\Held.sldprt")})));
  // Another party (the CAD system) opens it.
  platform::win::FileLock lock;
  {
    // The scope makes party 4711 the owner of the lock. It ends with the block while the lock,
    // declared outside, lives on, so the question is asked by a different party than the holder.
    platform::win::PartyScope cad(4711);
    lock =
        platform::win::TheDisk().Lock("C:\\Work\\Held.sldprt", platform::win::LockMode::DenyWrite);
  }
  EXPECT_TRUE(CBool(Call("IsFileInUse", {Variant("C:\\Work\\Held.sldprt")})));
}

TEST_F(Version5, TheUserPicksAConfigurationInTheSelectionDialog) {
  ASSERT_TRUE(connected);
  // The answers are used in order: No turns down the first record offered, Yes takes the second.
  // That is why the result is configuration record 1004 and two messages are shown.
  user.Answer(answer::kNo);
  user.Answer(answer::kYes);
  // The last argument, index 9, is an output: it brings back the name of the chosen configuration.
  Args args{Variant(NrvModal),   Variant("SLDPRTFAM|SLDPRTCONFIG"),
            Variant(NrvOpenWnd), Variant(""),
            Variant(""),         Variant::Missing(),
            Variant(NrvEngDoc),  Variant(""),
            Variant(""),         Variant("")};
  EXPECT_EQ(CStr(connection->Invoke("SelectDocument", InvokeKind::Method, args)),
            "C:\\Work\\Bracket.sldprt");
  EXPECT_EQ(CStr(args[9]), "Default");
  // The choice also moves Norvane's current record, so later expressions refer to 1004.
  EXPECT_EQ(norvane->Interpreter().Records()->CurrentRecord(), "1004");
  ASSERT_EQ(ShownNorvaneDialogs().size(), 1u);
  const auto& dialog = ShownNorvaneDialogs()[0];
  EXPECT_EQ(dialog.kind, "SelectDocument");
  EXPECT_EQ(dialog.title, "Dokument öffnen");
  EXPECT_THAT(dialog.fileTypes, ElementsAre("SLDPRTFAM", "SLDPRTCONFIG"));
  EXPECT_EQ(dialog.record, "1004");
  ASSERT_EQ(user.Shown().size(), 2u);
  EXPECT_EQ(user.Shown()[0].text, "Dokument \"C:\\Work\\Bracket.sldprt\" auswählen?");

  // Unattended, the dialog is cancelled: nothing chosen.
  std::string config = "old";
  EXPECT_EQ(NrvSelectDocument(NrvModal, "SLDDRW", NrvInsertWnd, "", "", Variant::Missing(),
                              NrvEngDoc, "", "", &config),
            "");
  // It held "old" before the call, so the empty string proves that a cancelled dialog clears the
  // output.
  EXPECT_EQ(config, "");
  EXPECT_EQ(ShownNorvaneDialogs().back().record, "");
  EXPECT_TRUE(errors.empty());
}

TEST_F(Version5, TheRecordWindowShowsTheRecordsOfTheFileTypes) {
  ASSERT_TRUE(connected);
  // Record 1006 gets a text with SLDDRW in it before the window opens, since the window is asked
  // for that file type and is expected to stand on 1006.
  NrvSetRecordField("ELEMENT_TEXT", "Zeichnung SLDDRW", "1006", NrvFolderEngDoc, "", "");
  // With NrvModeless a record window opens instead of the selection dialog. It asks the user
  // nothing, so no answer is queued, and its title is the view name.
  NrvSelectDocument(NrvModeless, "SLDDRW|STD'SLDDRW", NrvOpenWnd, "", "", Variant::Missing(),
                    NrvEngDoc, "Folder_All_Document", "View7");
  ASSERT_EQ(ShownNorvaneDialogs().size(), 1u);
  EXPECT_EQ(ShownNorvaneDialogs()[0].kind, "RecordBuffer");
  EXPECT_EQ(ShownNorvaneDialogs()[0].title, "View7");
  EXPECT_EQ(ShownNorvaneDialogs()[0].record, "1006");
  EXPECT_EQ(platform::win::GetForegroundWindow(), norvane->MainWindow());
  EXPECT_TRUE(errors.empty());
}

// Same fixture as Version5, but over DDE: the base constructor then passes an empty callback
// reference.
class Version5ByDde : public RecordsWorld {
 protected:
  Version5ByDde() : RecordsWorld("v5", NrvDdeConnection) {}
};

TEST_F(Version5ByDde, KeysOverTheRecordConversation) {
  ASSERT_TRUE(connected);
  std::string name = "C:\\Work\\Frame.sldasm";
  EXPECT_EQ(NrvGetORXKEY(name, false), "1001");
  EXPECT_EQ(NrvGetConfigORXKEY("1003", "Default", false), "1004");
  // The family's key stands in for a configuration without a record, just as over the callback
  // object.
  EXPECT_EQ(NrvGetConfigORXKEY("1003", "Missing", false), "1003");
  EXPECT_TRUE(errors.empty());
}

class Version4 : public RecordsWorld {
 protected:
  Version4() : RecordsWorld("v4", NrvCbConnection) {}
};

TEST_F(Version4, DocumentsAreKnownByFolderAndBaseName) {
  ASSERT_TRUE(connected);
  // The starting text reveals whether the key argument is touched: in main version 4 a known
  // document answers True and leaves it alone.
  Variant key("kept");
  EXPECT_TRUE(NrvIsDocKnown("C:\\Work\\Frame.sldasm", key));
  EXPECT_EQ(CStr(key), "kept");
  EXPECT_FALSE(NrvIsDocKnown("C:\\Work\\Nothing.sldprt", key));
  // Neither a known nor a wholly unknown name brings up a message, so the one counted below
  // belongs to the third question.
  EXPECT_TRUE(user.Shown().empty());

  // Known in another folder only: the user is warned.
  EXPECT_FALSE(NrvIsDocKnown("C:\\Other\\Frame.sldasm", key));
  ASSERT_EQ(user.Shown().size(), 1u);
  EXPECT_EQ(user.Shown()[0].text,
            "Achtung: \r\nDer Dateiname \"Frame\"\r\nist in NORVANE unter einem anderen "
            "Verzeichnis bekannt\r\nDatei:\r\n\"C:\\Other\\Frame.sldasm\" !");

  // Keys need main version 5.
  std::string name = "C:\\Work\\Frame.sldasm";
  EXPECT_EQ(NrvGetORXKEY(name, false), "");
  // A refusal for the version is quiet: empty key or False, with no error raised, as the last line
  // checks.
  EXPECT_FALSE(NrvIsLibPartKnown(name, key, ""));
  EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace nrvrecordstest
