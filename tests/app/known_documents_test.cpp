// Known documents, configurations and structures (answers kept for the process), the
// configuration-handling rules, and the file-type list of Norvane's selection window.
#include <gtest/gtest.h>

#include "app/app_core2_fixture.h"
#include "platform/automation/Convert.h"

namespace nrvtest {
namespace {

using namespace nrvsw;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;

// Puts questions about documents, configurations and structures to ThisApp and checks both the
// answer and which calls reached the connection object. The connection is scripted through its
// maps, and the journal records the calls, so an unchanged journal count shows that an answer came
// from the kept lists. Some tests write those lists directly to start from a given entry. Settings
// are kept once read over a connection, so they have to be scripted before the first question that
// uses them.
Variant List(std::initializer_list<Variant> values) { return Variant(SafeArray::Of(values)); }

// The one library folder, C:\Norm, splits the test paths: names below it are library parts, names
// below C:\Work are ordinary documents. Main version 5 is the default because version 4 treats
// entries without a key differently.
class KnownDocumentsTest : public ::testing::Test, protected nrvtest::world::AppCoreWorld {
 protected:
  KnownDocumentsTest() {
    StartLibrary();
    ThisApp->SetEDM_MainVersion(5);
    Connection().config["NumStdPartDefs"] = Variant("1");
    Connection().config["StdPartDef(1)"] = Variant("C:\\Norm");
  }
  struct Answer {
    bool known = false;
    Variant key;
    Variant configKey;
    bool libraryPart = false;
  };
  // Uses fresh out-parameters, so nothing carries over between calls except what the application
  // keeps. The configKey argument goes in as well as out: Empty is to be filled, Missing is to be
  // left alone.
  Answer Ask(const Variant& name, const Variant& config = Variant::Missing(),
             Variant configKey = Variant()) {
    Answer answer;
    answer.configKey = configKey;
    ObjectRef doc;
    bool wasOpen = false;
    std::string defBased;
    answer.known = ThisApp->EDM_IsKnown(name, answer.key, config, answer.configKey,
                                        answer.libraryPart, doc, wasOpen, defBased);
    return answer;
  }
  std::size_t Asked(const std::string& prefix) { return JournalOf(prefix).size(); }
};

TEST_F(KnownDocumentsTest, AKnownDocumentIsAskedOnceWhateverTheCaseOfItsName) {
  Connection().knownDocuments["C:\\Work\\Welle.sldprt"] = "K1";
  const Answer first = Ask(Variant("C:\\Work\\Welle.sldprt"));
  EXPECT_TRUE(first.known);
  EXPECT_EQ(platform::automation::CStr(first.key), "K1");
  const Answer second = Ask(Variant("C:\\WORK\\WELLE.SLDPRT"));
  EXPECT_TRUE(second.known);
  EXPECT_EQ(platform::automation::CStr(second.key), "K1");
  EXPECT_EQ(Asked("IsDocumentKnown"), 1u);
  // An unknown document is asked every time (in each of its forms); an empty name never.
  EXPECT_FALSE(Ask(Variant("C:\\Work\\Neu.sldprt")).known);
  // The prefix stops before the extension to catch each form of the name; how many forms there are
  // is left open.
  const std::size_t perQuestion = Asked("IsDocumentKnown C:\\Work\\Neu");
  EXPECT_GE(perQuestion, 1u);
  EXPECT_FALSE(Ask(Variant("C:\\Work\\Neu.sldprt")).known);
  const std::size_t asked = Asked("IsDocumentKnown");
  // One call for Welle plus two full rounds for Neu: with two forms per question this is 1 + 2 * 2
  // = 5. A kept negative answer would leave it at 3.
  EXPECT_EQ(asked, 1u + 2 * perQuestion);
  const Answer empty = Ask(Variant(""));
  EXPECT_FALSE(empty.known);
  EXPECT_TRUE(empty.key.IsEmpty());
  EXPECT_EQ(Asked("IsDocumentKnown"), asked);
}

TEST_F(KnownDocumentsTest, AnEntryWithoutKeyIsAskedAgainWithMainVersion5) {
  // The list is keyed by the upper-case name, while the entry holds the name as written. A single
  // element means that no key is stored with it.
  lists.lists["KnownDocuments"]["C:\\WORK\\ALT.SLDPRT"] = List({Variant("C:\\Work\\Alt.sldprt")});
  Connection().knownDocuments["C:\\Work\\Alt.sldprt"] = "K9";
  const Answer answer = Ask(Variant("C:\\Work\\Alt.sldprt"));
  EXPECT_TRUE(answer.known);
  EXPECT_EQ(platform::automation::CStr(answer.key), "K9");
  EXPECT_EQ(Asked("IsDocumentKnown"), 1u);
  // Main version 4 takes such an entry as known, without a key and without configurations.
  ThisApp->SetEDM_MainVersion(4);
  // B is not in knownDocuments, so being known can only come from this entry.
  lists.lists["KnownDocuments"]["C:\\WORK\\B.SLDPRT"] = List({Variant("C:\\Work\\B.sldprt")});
  const std::size_t configQuestions = Asked("IsConfigKnown");
  const Answer v4 = Ask(Variant("C:\\Work\\B.sldprt"), Variant("Default"));
  EXPECT_TRUE(v4.known);
  EXPECT_TRUE(v4.key.IsEmpty());
  EXPECT_EQ(Asked("IsConfigKnown"), configQuestions);
}

TEST_F(KnownDocumentsTest, LibraryPartsAreAskedByTheirDefinitionBasedName) {
  Connection().knownLibraryParts["C:\\Norm\\M8.sldprt"] = "S1";
  const Answer answer = Ask(Variant("C:\\Norm\\M8.sldprt"));
  EXPECT_TRUE(answer.known);
  EXPECT_TRUE(answer.libraryPart);
  EXPECT_EQ(platform::automation::CStr(answer.key), "S1");
  // The call carries both names. Definition 1 is C:\Norm, so that folder is replaced by the marker
  // for StdPartDef(1) and the rest, \M8.sldprt, is kept.
  EXPECT_EQ(JournalOf("IsLibraryPartKnown"),
            (std::vector<std::string>{"IsLibraryPartKnown C:\\Norm\\M8.sldprt "
                                      "@(#)(DTYID:SOLIDWORKS:StdPartDef(1))\\M8.sldprt"}));
  EXPECT_TRUE(Ask(Variant("c:\\norm\\m8.SLDPRT")).known);
  EXPECT_EQ(Asked("IsLibraryPartKnown"), 1u);
  EXPECT_EQ(Asked("IsDocumentKnown"), 0u);
}

TEST_F(KnownDocumentsTest, ConfigurationKeysByTheHandlingRules) {
  auto& connection = Connection();
  connection.knownDocuments["C:\\Work\\Welle.sldprt"] = "K1";
  connection.knownDocuments["C:\\Work\\Blatt.slddrw"] = "D1";
  connection.knownConfigs["K1|Lang"] = "C1";
  connection.knownConfigs["K1|/@(@)/_This_is_a_virtual_ConfigName_for_test_purposes_"] = "V1";
  connection.config["SLDPRT|ConfigurationHandlingOptions"] = Variant("0");

  const Answer handled = Ask(Variant("C:\\Work\\Welle.sldprt"), Variant("Lang"));
  EXPECT_EQ(platform::automation::CStr(handled.configKey), "C1");
  EXPECT_TRUE(lists.Entry("KnownConfigs", "K1[Lang]").IsArray());
  EXPECT_EQ(
      platform::automation::CStr(Ask(Variant("C:\\Work\\Welle.sldprt"), Variant("Lang")).configKey),
      "C1");
  EXPECT_EQ(Asked("IsConfigKnown K1 Lang"), 1u);
  // A derived configuration that is not handled (option 0) takes its parent's key.
  const Answer derived =
      Ask(Variant("C:\\Work\\Welle.sldprt"), List({Variant("Kurz"), Variant("Lang")}));
  // Kurz has no scripted answer, so C1 can only stem from Lang, the second element of the list.
  EXPECT_EQ(platform::automation::CStr(derived.configKey), "C1");
  // No configuration name: a drawing has its own key, a part asks for the virtual one.
  EXPECT_EQ(
      platform::automation::CStr(Ask(Variant("C:\\Work\\Blatt.slddrw"), Variant("")).configKey),
      "D1");
  EXPECT_EQ(
      platform::automation::CStr(Ask(Variant("C:\\Work\\Welle.sldprt"), Variant("")).configKey),
      "V1");
  // A cached entry stored as Lang does not answer for lang, and Norvane is not asked.
  EXPECT_TRUE(Ask(Variant("C:\\Work\\Welle.sldprt"), Variant("lang")).configKey.IsEmpty());
  EXPECT_EQ(Asked("IsConfigKnown K1 lang"), 0u);
  // Null asks nothing and gives Null; a Missing key is left alone.
  EXPECT_TRUE(Ask(Variant("C:\\Work\\Welle.sldprt"), Variant::Null()).configKey.IsNull());
  EXPECT_TRUE(Ask(Variant("C:\\Work\\Welle.sldprt"), Variant("Lang"), Variant::Missing())
                  .configKey.IsMissing());
}

TEST_F(KnownDocumentsTest, TheOptionIsReadByItsBitsAndExcludedNamesAreNotHandled) {
  auto& config = Connection().config;
  // Must come out as 6 = 4 + 2, so the sign is dropped, not masked: the low three bits of -6 are
  // 010, and a mask would give 2.
  config["SLDPRT|ConfigurationHandlingOptions"] = Variant("-6");
  config["SLDASM|ConfigurationHandlingOptions"] = Variant("1");
  config["SLDPRT|NumConfigurationHandlingExcludeNames"] = Variant("2");
  config["SLDPRT|ConfigurationHandlingExcludeName(1)"] = Variant("Default");
  // Both spellings are listed, yet DEFAULT stays handled below: excluded names are compared with
  // their exact case.
  config["SLDPRT|ConfigurationHandlingExcludeName(2)"] = Variant("default");
  config["R7|ConfigurationHandlingOptions"] = Variant("2");
  EXPECT_EQ(ThisApp->EDM_ConfigurationHandling(1, ""), 6);
  EXPECT_EQ(ThisApp->EDM_ConfigurationHandling(1, "R7"), 2);
  EXPECT_EQ(ThisApp->EDM_ConfigurationHandling(5, ""), 0);
  // An empty parent stands for a configuration that is not derived. For type 2 the option is 1,
  // which has neither bit of 6, so Kurz below Lang is not handled there but Kurz alone is.
  struct Case {
    const char* config;
    const char* parent;
    std::int32_t docType;
    bool handled;
  } cases[] = {
      {"Kurz", "Lang", 1, true},  // option 6 holds the derived-configuration bits
      {"Kurz", "Lang", 2, false}, {"Kurz", "", 2, true},         {"DEFAULT", "", 1, true},
      {"Default", "", 1, false},  {"Kurz", "Default", 1, false},  // the parent is excluded
      {"", "", 1, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ThisApp->EDM_MustHandleConfiguration(c.config, c.parent, c.docType, ""), c.handled)
        << c.config << " / " << c.parent << " / " << c.docType;
  }
  // The cases ask for type 1 several times, but the option and the two excluded names are read
  // once each.
  EXPECT_EQ(JournalOf("ConfigValue ConfigurationHandlingOptions 1 SLDPRT").size(), 1u);
  EXPECT_EQ(JournalOf("ConfigValue ConfigurationHandlingExcludeName(").size(), 2u);
}

TEST_F(KnownDocumentsTest, AnswersWithoutConnectionAreNotKept) {
  auto& connection = Connection();
  connection.config["SLDPRT|ConfigurationHandlingOptions"] = Variant("2");
  connection.connectType = 0;
  EXPECT_EQ(ThisApp->EDM_ConfigurationHandling(1, ""), 2);
  EXPECT_EQ(ThisApp->EDM_ConfigurationHandling(1, ""), 2);
  // Without a connection the value is still passed on, but each call asks again: two calls, two
  // reads. A value kept now would hide what a later connection has to say.
  EXPECT_EQ(JournalOf("ConfigValue ConfigurationHandlingOptions").size(), 2u);
  connection.connectType = 1;
  ThisApp->EDM_ConfigurationHandling(1, "");
  ThisApp->EDM_ConfigurationHandling(1, "");
  // The first connected call makes the third read and its answer is kept, so the fourth call adds
  // none.
  EXPECT_EQ(JournalOf("ConfigValue ConfigurationHandlingOptions").size(), 3u);
}

TEST_F(KnownDocumentsTest, ConfigurationChangesKeepTheListsInStep) {
  // The third and fourth arguments are the old and the new name: an empty old name adds an entry,
  // two names rename it, an empty new name removes it.
  ThisApp->EDM_OnDocConfigChange("K1", "C2", "", "Neu", Variant(), Variant());
  EXPECT_EQ(platform::automation::CStr(lists.Entry("KnownConfigs", "K1[Neu]").AsArray().At(2)),
            "C2");
  ThisApp->EDM_OnDocConfigChange("K1", "C2", "Neu", "Umbenannt", Variant(), Variant());
  EXPECT_TRUE(lists.Entry("KnownConfigs", "K1[Neu]").IsEmpty());
  EXPECT_TRUE(lists.Entry("KnownConfigs", "K1[Umbenannt]").IsArray());
  lists.lists["KnownDocStructures"]["C2"] = List({Variant("x")});
  ThisApp->EDM_OnDocConfigChange("K1", "C2", "Umbenannt", "", Variant(), Variant());
  EXPECT_TRUE(lists.Entry("KnownConfigs", "K1[Umbenannt]").IsEmpty());
  EXPECT_TRUE(lists.Entry("KnownDocStructures", "C2").IsEmpty());
  // Equal keys change nothing.
  ThisApp->EDM_OnDocConfigChange("K1", "K1", "", "Neu", Variant(), Variant());
  // The rename above already took Neu out, so an entry here could only come from the last call.
  EXPECT_TRUE(lists.Entry("KnownConfigs", "K1[Neu]").IsEmpty());
}

TEST_F(KnownDocumentsTest, StructuresAreKnownOnlyWhenEqualInEveryRow) {
  // The first row describes the parent, with its key in second place. Only the first value of the
  // last row varies, so two structures can differ in a single cell.
  const auto structure = [](const char* rowValue) {
    return List({List({Variant("C:\\Work\\Baugruppe.sldasm"), Variant("P1"), Variant(""),
                       Variant("Default")}),
                 List({Variant("C:\\Work\\Welle.sldprt"), Variant(std::int32_t{2})}),
                 List({Variant(rowValue), Variant(std::int32_t{1})})});
  };
  lists.lists["KnownDocStructures"]["P1"] = structure("C:\\Work\\Scheibe.sldprt");
  EXPECT_TRUE(ThisApp->EDM_DocStructureIsKnown(structure("C:\\Work\\Scheibe.sldprt")));
  // P1 is found, but the comparison of the rows minds upper and lower case, unlike the lookup of
  // document names.
  EXPECT_FALSE(ThisApp->EDM_DocStructureIsKnown(structure("C:\\Work\\SCHEIBE.sldprt")));
  const Variant moved = ThisApp->EDM_DocStructureChangeParentKey(structure("x"), "P2");
  EXPECT_EQ(platform::automation::CStr(moved.AsArray().At(0).AsArray().At(1)), "P2");
  EXPECT_FALSE(ThisApp->EDM_DocStructureIsKnown(moved));
}

TEST_F(KnownDocumentsTest, TheSelectionWindowGetsTheFileTypesOfTheMask) {
  auto& connection = Connection();
  connection.selectAnswer = "C:\\Work\\Welle.sldprt";
  connection.selectedConfigAnswer = "Lang";
  // Goes in and comes out: 0 leaves the choice to the filter, and the types used are written back.
  // An empty filter gives 14 = 2 + 4 + 8, parts, assemblies and drawings.
  std::int32_t mask = 0;
  std::string config;
  EXPECT_EQ(
      ThisApp->EDM_SelectDocument(0, "", mask, true, true, 0, "Öffnen", "", Variant(), config),
      "C:\\Work\\Welle.sldprt");
  EXPECT_EQ(mask, 14);
  EXPECT_EQ(config, "Lang");
  EXPECT_EQ(
      JournalOf("SelectDocument").back(),
      "SelectDocument 1 [SLDPRT|SLDPRTFAM|SLDPRTCONFIG|STDSLDPRT|STDSLDPRTFAM|STDSLDPRTCONFIG|"
      "SLDASM|SLDASMFAM|SLDASMCONFIG|STDSLDASM|STDSLDASMFAM|STDSLDASMCONFIG|"
      "SLDDRW|SLDDRWFAM|SLDDRWCONFIG] 0 Öffnen   5  ");
  mask = 0;
  ThisApp->EDM_SelectDocument(0, "*.sldasm", mask, false, false, 1, "", "", Variant(), config);
  EXPECT_EQ(mask, 4);
  EXPECT_EQ(JournalOf("SelectDocument").back(), "SelectDocument 1 [SLDASM] 1    5  ");
  mask = 0;
  // Patterns are separated by a bar and may stand in quotes. Neither names one of the three CAD
  // types, so the mask becomes 1 and the type list stays empty.
  ThisApp->EDM_SelectDocument(0, "*.dxf|\"*.dwg\"", mask, false, false, 1, "", "", Variant(),
                              config);
  EXPECT_EQ(mask, 1);
  EXPECT_EQ(JournalOf("SelectDocument").back(), "SelectDocument 1 [] 1    5  ");

  // Versions 400 to 521: the modeless window with the custom function; nothing comes back.
  connection.xVersion = 521;
  mask = 2;
  // selectAnswer is still set from above, so the empty result belongs to this way of calling. The
  // function name opendoc is passed on in upper case with sw in front.
  EXPECT_EQ(
      ThisApp->EDM_SelectDocument(0, "", mask, true, true, 0, "", "opendoc", Variant("a"), config),
      "");
  EXPECT_EQ(JournalOf("SelectDocument").back(),
            "SelectDocument 0 [SLDPRT] 0  swOPENDOC a 5 Folder_FolderStructure_Solid Auswahl_Part");
  // 6 = 2 + 4 are two types: the type list and the last name in the call, both filled for the
  // single type above, stay empty.
  mask = 6;
  ThisApp->EDM_SelectDocument(0, "", mask, false, false, 0, "", "X", Variant("a"), config);
  EXPECT_EQ(JournalOf("SelectDocument").back(),
            "SelectDocument 0 [] 0  swX a 5 Folder_FolderStructure_Solid ");
  // Before a connection (version 0) nothing is called.
  connection.xVersion = 0;
  const auto calls = JournalOf("SelectDocument").size();
  EXPECT_EQ(ThisApp->EDM_SelectDocument(0, "", mask, false, false, 0, "", "", Variant(), config),
            "");
  EXPECT_EQ(JournalOf("SelectDocument").size(), calls);
}

}  // namespace
}  // namespace nrvtest
