// SW_OpenDoc inside events and nested calls, the configuration choice, open errors, a file that
// another user holds, the record update and the open-time updates, and the lists on request.
#include <gtest/gtest.h>

#include "app/clsApp.h"
#include "docops/open_fixture.h"
#include "docops/swExternalFileReferences.h"
#include "platform/automation/Members.h"
#include "platform/sldworks/SwConstants.h"
#include "app/clsISldWorks4EDM.h"
#include "support/session_double.h"

namespace nrvtest {
namespace {

using platform::automation::CallMethod;
using platform::automation::CBool;
using platform::automation::CStr;
using platform::automation::GetProperty;
using platform::automation::Variant;

// Covers what SW_OpenDoc does around the opening itself: behaviour inside events and nested calls,
// the configuration choice, message boxes, updates of the record and the lists of dependencies and
// references. The surroundings are scripted first through the event sink, the connection's known
// keys and settings, the answer to the configuration choice and the user's answers. After the call
// the tests read the side effects from the journal, the updates list, the shown boxes and the exit
// text. Tests that expect open-time updates register the part with KnownPart and list its key in
// propertyUpdateKeys before they open it.
constexpr const char* kPart = "C:\\Work\\Welle.sldprt";
constexpr const char* kAssembly = "C:\\Work\\Antrieb.sldasm";

// Walks from LBound to UBound, so an array need not start at 0. Anything that is not an array
// gives an empty list, and a list that was not filled then fails the comparison instead of
// stopping the test.
std::vector<std::string> Texts(const Variant& array) {
  std::vector<std::string> out;
  if (!array.IsArray()) return out;
  const auto& a = array.AsArray();
  for (std::int32_t i = a.LBound(); i <= a.UBound(); ++i) out.push_back(CStr(a.At(i)));
  return out;
}

class OpenUpdatesTest : public OpenDocTest {
 protected:
  // Norvane knows the part as K1 and handles its configurations; a configuration key of its own
  // when one is given.
  void KnownPart(const std::string& configKey) {
    nrvsw::ThisApp->SetEDM_MainVersion(5);
    Connection().knownDocuments[kPart] = "K1";
    // Configuration keys are stored under the document's key and the configuration name,
    // "K1|Default". With an empty configKey nothing is stored, which is how a test gets a known
    // document whose configuration has no key.
    if (!configKey.empty()) Connection().knownConfigs["K1|Default"] = configKey;
  }
  // rfind with position 0 matches at the start of an entry only, so entries that merely contain
  // the prefix are left out. The journal's order is kept.
  std::vector<std::string> JournalWith(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& entry : *journal)
      if (entry.rfind(prefix, 0) == 0) out.push_back(entry);
    return out;
  }
};

TEST_F(OpenUpdatesTest, InsideAnEventNothingClosedIsOpenedNoDialogShownAndReadOnlyDocumentsStay) {
  auto sink = std::make_shared<EventSinkDouble>(journal);
  // A busy sink is what makes the call take itself for one made from within an event.
  sink->busy = true;
  nrvsw::gSldWorks4EDM->SetEvents(sink);
  // Two configurations give the dialog something to choose from, so the empty configChoices below
  // is due to the event.
  Write(kPart, PartWith({"Default", "Blau"}));
  OpenArgs closed(kPart);
  closed.SelectConfig = true;
  EXPECT_FALSE(OpenDoc(closed));
  EXPECT_TRUE(app->GetDocuments().empty());
  EXPECT_TRUE(configChoices.empty());
  EXPECT_EQ(ExitValue("CalledByEvent"), "True");

  Open(kPart, PartWith({"Default", "Blau"}), platform::sldworks::open_option::kReadOnly);
  OpenArgs readOnly(kPart);
  const ObjectRef doc = OpenDoc(readOnly);
  ASSERT_TRUE(doc);
  // Outside an event a request without the read-only bit would reopen this document writable. Here
  // it is handed back as it is.
  EXPECT_TRUE(CBool(CallMethod(doc, "IsOpenedReadOnly")));
  EXPECT_EQ(ExitValue("IsReOpenDoc"), "False");
  // The session is reached through a global, so the busy sink is taken off it again at the end.
  nrvsw::gSldWorks4EDM->SetEvents(nullptr);
}

TEST_F(OpenUpdatesTest, TheConfigurationIsChosenUnlessNorvaneSaysNoDialogAndACancelEndsTheCall) {
  Write(kPart, PartWith({"Default", "Blau"}));
  // This is the answer the scripted dialog gives. It has to arrive both in the Config field and as
  // the document's active configuration.
  configAnswer = Variant("Blau");
  OpenArgs chosen(kPart);
  chosen.SelectConfig = true;
  const ObjectRef doc = OpenDoc(chosen);
  ASSERT_TRUE(doc);
  EXPECT_EQ(configChoices, std::vector<std::string>{kPart});
  EXPECT_EQ(chosen.Config, "Blau");
  EXPECT_EQ(ExitValue("ActiveConfig"), "\"Blau\"");
  app->CloseDoc(kPart);

  // The setting is looked up by file type, here SLDPRT. The count below stays at 1, the choice
  // from the first call, so no second dialog came up.
  Connection().config["SLDPRT|ConfigSelectNoDialog"] = Variant("1");
  OpenArgs noDialog(kPart);
  noDialog.SelectConfig = true;
  EXPECT_TRUE(OpenDoc(noDialog));
  EXPECT_EQ(configChoices.size(), 1u);
  app->CloseDoc(kPart);

  Connection().config.clear();
  // Null stands for a cancelled dialog. The settings were cleared just before, as the dialog would
  // otherwise not be reached.
  configAnswer = Variant::Null();
  OpenArgs cancelled(kPart);
  cancelled.SelectConfig = true;
  EXPECT_FALSE(OpenDoc(cancelled));
  EXPECT_TRUE(app->GetDocuments().empty());
  EXPECT_EQ(ExitValue("OpenSuccess"), "False");
}

TEST_F(OpenUpdatesTest, OpenErrorsAreShownUnlessSilent) {
  OpenArgs shown("C:\\Work\\Fehlt.sldprt");
  // This file is never written to the workspace, so the opening has to fail.
  EXPECT_FALSE(OpenDoc(shown));
  ASSERT_EQ(Boxes().size(), 1u);
  // Just the leading number of the box is compared, which leaves the wording of the message free.
  EXPECT_EQ(Boxes()[0].substr(0, 3), "16 ");
  OpenArgs silent("C:\\Work\\Fehlt.sldprt");
  // Bit 1 makes the opening silent. The call fails as before, but the number of boxes stays at the
  // one from the first call.
  silent.Options = 1;
  EXPECT_FALSE(OpenDoc(silent));
  EXPECT_EQ(Boxes().size(), 1u);
}

TEST_F(OpenUpdatesTest, TheRecordIsUpdatedInTheContextOfTheConfigurationsOwnRecord) {
  Write(kPart, PartWith({"Default"}));
  // The configuration's key C7 differs from the document's K1, so the record to update is the
  // configuration's own. C7 and the name Default must both show up in the journal and in the
  // updates.
  KnownPart("C7");
  Connection().propertyUpdateKeys = {"C7"};
  OpenArgs a(kPart);
  a.UpDateInfos = true;
  ASSERT_TRUE(OpenDoc(a));
  EXPECT_EQ(
      JournalWith("UpdateUserDateAndName"),
      std::vector<std::string>{
          "UpdateUserDateAndName C7|C:\\Work\\Welle.sldprt|Default|False|C:\\Work\\Welle.sldprt"});
  EXPECT_EQ(updates, std::vector<std::string>{"infos C:\\Work\\Welle.sldprt|Default|C7"});
  EXPECT_EQ(ExitValue("ContextORXKEY"), "C7");
  EXPECT_EQ(ExitValue("IsNrvConfigType"), "True");
}

TEST_F(OpenUpdatesTest, AConfigurationKeyEqualToTheDocumentsAddressesTheDocumentsRecord) {
  Write(kPart, PartWith({"Default"}));
  // With the same key for document and configuration there is one record, the document's. The
  // configuration name is then passed on empty, seen as the two adjacent bars in the journal entry
  // and as an empty UpDateConfig.
  KnownPart("K1");
  OpenArgs a(kPart);
  ASSERT_TRUE(OpenDoc(a));
  EXPECT_EQ(JournalWith("UpdateUserDateAndName"),
            std::vector<std::string>{
                "UpdateUserDateAndName K1|C:\\Work\\Welle.sldprt||False|C:\\Work\\Welle.sldprt"});
  EXPECT_EQ(ExitValue("UpDateConfig"), "\"\"");
}

TEST_F(OpenUpdatesTest, AMissingConfigurationKeyIsLoggedAndNothingIsUpdated) {
  Write(kPart, PartWith({"Default"}));
  KnownPart("");
  // Both K1 and the empty key are listed, so the list cannot be the reason why no update runs.
  // What stops it is the configuration without a key.
  Connection().propertyUpdateKeys = {"K1", ""};
  OpenArgs a(kPart);
  a.UpDateInfos = true;
  // The missing key costs the updates but not the document: the opening still succeeds and the
  // problem goes to the log.
  ASSERT_TRUE(OpenDoc(a));
  EXPECT_TRUE(JournalWith("UpdateUserDateAndName").empty());
  EXPECT_TRUE(updates.empty());
  EXPECT_EQ(
      Logged("mdlswDocMainFuncs.SW_OpenDoc[Error -X-]"),
      std::vector<std::string>{"Text_498\r\n\"Default\"\r\nText_499!\r\nText_149\r\nText_145\r\n"
                               "\"Welle.sldprt\""});
}

TEST_F(OpenUpdatesTest, UpdatesSkipReadOnlyAsksAndANestedCallDoesNothing) {
  Write(kPart, PartWith({"Default"}));
  KnownPart("K1");
  Connection().propertyUpdateKeys = {"K1"};
  OpenArgs readOnly(kPart);
  // 0x2003 is the infos flag 0x2000 plus the open bits 1 and 2, so 3 remains. Bit 2 asks for
  // read-only, and that skips the updates although the flag is on and K1 is listed.
  readOnly.Options = 0x2003;
  ASSERT_TRUE(OpenDoc(readOnly));
  EXPECT_EQ(readOnly.Options, 3);
  EXPECT_TRUE(updates.empty());
  app->CloseDoc(kPart);

  // Starts out as a real object, so that finding it empty later proves the inner call ran and
  // returned nothing.
  ObjectRef nested = std::make_shared<platform::automation::Dispatch>();
  // Runs in the middle of the outer call's update, which makes the inner OpenDoc a nested one.
  whileUpdating = [&] {
    OpenArgs inner(kPart);
    nested = OpenDoc(inner);
  };
  // Makes the scripted update report a change, which the outer call passes on as AnyInfoUpDated.
  infosChanged = true;
  OpenArgs a(kPart);
  a.UpDateInfos = true;
  ASSERT_TRUE(OpenDoc(a));
  EXPECT_EQ(updates.size(), 1u);
  EXPECT_FALSE(nested);
  EXPECT_EQ(ExitValue("AnyInfoUpDated"), "True");
  // The counter is back at rest: the next call runs.
  OpenArgs after(kPart);
  EXPECT_TRUE(OpenDoc(after));
}

TEST_F(OpenUpdatesTest, AFileInUseIsOpenedReadOnlyOnYesAndNotOnNo) {
  Write(kPart, PartWith({"Default"}));
  // The owner file that lies beside an open document, named with ~$ in front. The message quotes
  // the name from it without the line break.
  workspace_.WriteFile("C:\\Work\\~$Welle.sldprt", "Meier\r\n");
  Connection().filesInUse = {kPart};
  KnownPart("K1");
  Connection().propertyUpdateKeys = {"K1"};
  // 7 is the answer No of a Windows message box and 6 is Yes.
  user_.Answer(7);
  OpenArgs no(kPart);
  no.CheckOpenByOtherUser = true;
  EXPECT_FALSE(OpenDoc(no));
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(user_.Shown()[0].text, "\"C:\\Work\\Welle.sldprt\"Text_635MeierText_636\r\nText_637");

  user_.Answer(6);
  OpenArgs yes(kPart);
  // 0xFFFF8000 sets bits 15 to 31, which together switch on the check for other users, and 0x2000
  // asks for the infos update. Decoding removes them all and leaves 0. The Yes then adds the
  // read-only bit, hence the 2 below.
  yes.Options = static_cast<std::int32_t>(0xFFFF8000u) | 0x2000;
  const ObjectRef doc = OpenDoc(yes);
  ASSERT_TRUE(doc);
  EXPECT_TRUE(CBool(CallMethod(doc, "IsOpenedReadOnly")));
  EXPECT_EQ(yes.Options, 2);
  // The answer's read-only bit does not stop the updates.
  EXPECT_EQ(updates.size(), 1u);
}

TEST_F(OpenUpdatesTest, DependenciesAndExternalReferencesAreListedWhenAsked) {
  Document part = PartWith({"Default"});
  Write(kPart, part);
  Document derived = PartWith({"Default"});
  platform::sldworks::model::Feature base;
  base.name = "Basis";
  base.typeName = "Stock";
  // Makes the derived part refer to kPart. The assembly holds only the derived part, so kPart can
  // be reached from it only by traversing.
  base.parentFile = kPart;
  derived.features.push_back(base);
  Write("C:\\Work\\Rohteil.sldprt", derived);
  Document assembly = Model(DocType::Assembly);
  platform::sldworks::model::Configuration config;
  config.name = "Default";
  platform::sldworks::model::Component component;
  component.name = "Rohteil-1";
  component.file = "C:\\Work\\Rohteil.sldprt";
  config.components.push_back(component);
  assembly.configurations.push_back(config);
  assembly.activeConfiguration = "Default";
  Write(kAssembly, assembly);

  OpenArgs top(kAssembly);
  // An empty Variant asks for the list. Left as missing, as in the last call of this test, the
  // argument stays untouched.
  top.DocDependencies = Variant();
  ASSERT_TRUE(OpenDoc(top));
  // Without traversal the list holds the direct component only, as a pair of file name and full
  // path.
  EXPECT_EQ(Texts(top.DocDependencies),
            (std::vector<std::string>{"Rohteil.sldprt", "C:\\Work\\Rohteil.sldprt"}));

  OpenArgs all(kAssembly);
  all.DocDependencies = Variant();
  all.TraverseDependencies = true;
  // Adds a third element to each document, so the list now runs in steps of three: name, path and
  // read-only state.
  all.GetReadOnlyInfo = true;
  ASSERT_TRUE(OpenDoc(all));
  EXPECT_EQ(Texts(all.DocDependencies),
            (std::vector<std::string>{"Rohteil.sldprt", "C:\\Work\\Rohteil.sldprt", "False",
                                      "Welle.sldprt", "C:\\Work\\Welle.sldprt", "False"}));

  app->CloseDoc(kAssembly);
  OpenArgs refs("C:\\Work\\Rohteil.sldprt");
  refs.ExtReferences = Variant();
  ASSERT_TRUE(OpenDoc(refs));
  ASSERT_TRUE(refs.ExtReferences.IsObject());
  EXPECT_EQ(CStr(GetProperty(refs.ExtReferences.AsObject(), "ExternalReferenceName")), kPart);
  // Model and Feature are parallel arrays: the same index gives the referenced file and the
  // feature that refers to it.
  EXPECT_EQ(Texts(GetProperty(refs.ExtReferences.AsObject(), "Model")),
            std::vector<std::string>{kPart});
  EXPECT_EQ(Texts(GetProperty(refs.ExtReferences.AsObject(), "Feature")),
            std::vector<std::string>{"Basis"});
  EXPECT_TRUE(GetProperty(refs.ExtReferences.AsObject(), "Auxiliary").IsEmpty());
  EXPECT_TRUE(refs.DocDependencies.IsMissing());
}

}  // namespace
}  // namespace nrvtest
