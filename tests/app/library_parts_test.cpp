// Library parts by Norvane's definitions: folders matched at path boundaries, the
// definition-based full name, LIBRARYPATH folders, property rules, the switches of the CAD event
// handling, and a table that is read only once Norvane answers.
#include <gtest/gtest.h>

#include "app/app_core2_fixture.h"
#include "platform/automation/Members.h"

namespace nrvtest {
namespace {

using namespace nrvsw;
using platform::automation::ObjectRef;
using platform::automation::Variant;

// An open CAD document with document-level custom properties.
class PropertyDocument : public platform::automation::Dispatch {
 public:
  std::map<std::string, std::string> properties;
  Variant Invoke(std::string_view name, platform::automation::InvokeKind,
                 platform::automation::Args& args) override {
    if (name == "GetCustomInfoNames2") {
      std::vector<Variant> names;
      for (const auto& [key, value] : properties) names.emplace_back(key);
      return Variant(platform::automation::SafeArray::Of(std::move(names)));
    }
    if (name == "CustomInfo2") return Variant(properties[platform::automation::CStr(args[1])]);
    return Variant();
  }
};

class LibraryPartsTest : public ::testing::Test, protected nrvtest::world::AppCoreWorld {
 protected:
  LibraryPartsTest() {
    StartLibrary();
    Definitions({"C:\\Norm", "K:\\Lib", "LIBRARYPATH = \"C:\\Zukauf\"", "C:\\Norm",
                 "LIBRARYPATH=", "Normteil = Ja"});
  }
  void Definitions(std::initializer_list<const char*> texts) {
    auto& config = Connection().config;
    std::int32_t i = 0;
    for (const char* text : texts) {
      config["StdPartDef(" + std::to_string(++i) + ")"] = Variant(text);
    }
    config["NumStdPartDefs"] = Variant(std::to_string(i));
  }
  struct Answer {
    bool isLibraryPart;
    std::string defBased;
    std::int32_t index;
  };
  Answer Ask(const std::string& name) {
    ObjectRef doc;
    bool wasOpen = false;
    Answer answer{};
    answer.isLibraryPart =
        ThisApp->IsLibraryPart(Variant(name), doc, wasOpen, answer.defBased, answer.index);
    return answer;
  }
};

TEST_F(LibraryPartsTest, FoldersMatchAtPathBoundariesAndGiveTheDefinitionBasedName) {
  struct Case {
    const char* name;
    bool isLibraryPart;
    const char* defBased;
    std::int32_t index;
  } cases[] = {
      {"C:\\Norm\\Schrauben\\M8.sldprt", true,
       "@(#)(DTYID:SOLIDWORKS:StdPartDef(1))\\Schrauben\\M8.sldprt", 1},
      {"k:\\lib\\parts\\Welle.SLDASM", true,
       "@(#)(DTYID:SOLIDWORKS:StdPartDef(2))\\parts\\Welle.SLDASM", 2},
      // K:\Lib is no library folder of K:\Library, and the empty LIBRARYPATH matches nothing.
      {"K:\\Library\\parts\\Welle.sldprt", false, "K:\\Library\\parts\\Welle.sldprt", 0},
      {"C:\\Zukauf\\Motor.sldprt", true, "C:\\Zukauf\\Motor.sldprt", 3},
      {"C:\\Work\\Norm\\Welle.sldprt", false, "C:\\Work\\Norm\\Welle.sldprt", 0},
      // A drawing is never a library part.
      {"C:\\Norm\\Blatt.slddrw", false, "C:\\Norm\\Blatt.slddrw", 0},
  };
  for (const auto& c : cases) {
    const Answer answer = Ask(c.name);
    EXPECT_EQ(answer.isLibraryPart, c.isLibraryPart) << c.name;
    EXPECT_EQ(answer.defBased, c.defBased) << c.name;
    EXPECT_EQ(answer.index, c.index) << c.name;
  }
  // The definitions were read once: 1 + 6 values.
  EXPECT_EQ(JournalOf("ConfigValue NumStdPartDefs").size(), 1u);
  EXPECT_EQ(JournalOf("ConfigValue StdPartDef(").size(), 6u);
}

TEST_F(LibraryPartsTest, APropertyRuleMatchesAnOpenDocumentOnly) {
  auto doc = std::make_shared<PropertyDocument>();
  doc->properties["NORMTEIL"] = "ja";
  lists.openDocuments["C:\\Work\\Scheibe.sldprt"] = doc;
  const Answer open = Ask("C:\\Work\\Scheibe.sldprt");
  EXPECT_TRUE(open.isLibraryPart);
  EXPECT_EQ(open.index, 0);
  EXPECT_EQ(open.defBased, "C:\\Work\\Scheibe.sldprt");
  EXPECT_FALSE(Ask("C:\\Work\\Closed.sldprt").isLibraryPart);
}

TEST_F(LibraryPartsTest, DefinitionsAreReadOnlyOnceNorvaneIsConnected) {
  Connection().connectType = 0;
  EXPECT_FALSE(Ask("C:\\Norm\\M8.sldprt").isLibraryPart);
  EXPECT_FALSE(detail::AppMainFuncs().libParts.loaded);
  Connection().connectType = 1;
  EXPECT_TRUE(Ask("C:\\Norm\\M8.sldprt").isLibraryPart);
  // An empty name and no document: nothing is loaded again or asked.
  ObjectRef none;
  bool wasOpen = false;
  std::string defBased = "x";
  std::int32_t index = 5;
  EXPECT_FALSE(ThisApp->IsLibraryPart(Variant(), none, wasOpen, defBased, index));
  EXPECT_EQ(defBased, "");
  EXPECT_EQ(index, 0);
}

TEST_F(LibraryPartsTest, SwitchesBelongToTheirDefinitionInsideTheCadSystem) {
  detail::AppGlobals().CAD_IsAddInSession = true;
  auto& config = Connection().config;
  config["StdPartDefIgnoreDestroyEventAfterComponentAdd(1)"] = Variant("-1");
  config["StdPartDefIgnoreDestroyEventAfterComponentAdd(4)"] = Variant("True");
  config["StdPartDefIgnoreDestroyEventAfterConfigurationAdd(2)"] = Variant("0");
  EXPECT_FALSE(ThisApp->LibPartIgnoreDestroyEventAfterComponentAdd(1));  // nothing loaded yet
  Ask("C:\\Norm\\M8.sldprt");
  EXPECT_TRUE(ThisApp->LibPartIgnoreDestroyEventAfterComponentAdd(1));
  EXPECT_FALSE(ThisApp->LibPartIgnoreDestroyEventAfterComponentAdd(2));
  // The fourth definition repeats the first folder but owns its own switch.
  EXPECT_TRUE(ThisApp->LibPartIgnoreDestroyEventAfterComponentAdd(4));
  EXPECT_FALSE(ThisApp->LibPartIgnoreDestroyEventAfterConfigurationAdd(2));
  EXPECT_FALSE(ThisApp->LibPartIgnoreDestroyEventAfterComponentAdd(0));
  EXPECT_FALSE(ThisApp->LibPartIgnoreDestroyEventAfterComponentAdd(7));  // beyond: reported
}

}  // namespace
}  // namespace nrvtest
