// The XML document model: reading what the writer writes, the reader's byte rules and errors,
// writing (escaped values, CDATA bodies) and a round trip through a file.
#include <gtest/gtest.h>

#include "foundation/XmlDocument.h"
#include "foundation/library_fixture.h"
#include "foundation/mdlCommonHelperFuncs_files.h"
#include "platform/win/MessageLoop.h"

namespace {

using namespace nrvsw;
using platform::automation::RuntimeError;
using platform::automation::Variant;

// Feeds small XML texts to the reader and compares the resulting tree, the raised error or the
// text written back. Reading goes through LoadData on a new document, which throws on bad input,
// so a returned document has been read to the end of its root. The model tests build elements and
// attributes by hand, and the writing tests serialize them and read the result again, so reader
// and writer are checked against each other. The file tests use the simulated workspace and also
// check the stored bytes.
std::shared_ptr<XmlDocument> Read(const std::string& text) {
  auto document = std::make_shared<XmlDocument>();
  document->LoadData(Variant(text));
  return document;
}

std::shared_ptr<XmlElement> Element(const std::string& name) {
  auto element = std::make_shared<XmlElement>();
  element->SetName(name);
  return element;
}

std::shared_ptr<XmlAttribute> Attribute(const std::string& keyWord, const std::string& value) {
  auto attribute = std::make_shared<XmlAttribute>();
  attribute->KeyWord = keyWord;
  attribute->Value = value;
  return attribute;
}

// The error that reading the text raises.
RuntimeError ReadError(const std::string& text) {
  // Only a RuntimeError is caught; another exception would end the calling test.
  try {
    Read(text);
  } catch (const RuntimeError& error) {
    return error;
  }
  ADD_FAILURE() << "no error for " << text;
  return RuntimeError(0);
}

class XmlTest : public ::testing::Test, protected nrvtest::world::LibraryWorld {};

TEST_F(XmlTest, ReadsElementsAndAttributesAndWritesEveryTagOnItsLine) {
  auto document = Read("<a x='1'><b y=\"2\"></b></a>");
  const auto& root = document->Root();
  EXPECT_EQ(root->Name(), "a");
  ASSERT_EQ(root->AttributeCount(), 1);
  // Attribute names are found regardless of case: "X" finds x.
  EXPECT_EQ(root->ElementAttribute(Variant("X"))->Value, "1");
  ASSERT_EQ(root->NewEnum().size(), 1u);
  EXPECT_EQ(root->Node(1)->Name(), "b");
  // A number in the Variant selects by position, counted from 1, and a text selects by name.
  EXPECT_EQ(root->Node(1)->ElementAttribute(Variant(1))->KeyWord, "y");
  // The writer picks its own quotes: x was read in single quotes and comes out in double ones.
  EXPECT_EQ(document->Serialize(), "<a x=\"1\">\r\n<b y=\"2\">\r\n</b>\r\n</a>\r\n");
}

TEST_F(XmlTest, TagKinds) {
  EXPECT_EQ(Read("<a x='1'/>")->Root()->Tag()->TagStyle(), XmlTag::kEmptyElementTag);
  // Without an attribute the name reading skips the "/": a start tag that needs its end tag.
  EXPECT_EQ(Read("<a/></a>")->Root()->Tag()->TagStyle(), XmlTag::kStartTag);
  EXPECT_EQ(Read("<a /></a>")->Root()->Tag()->TagStyle(), XmlTag::kStartTag);
  // The tag counts as a start tag, as above, so the reader looks for an end tag that never comes.
  EXPECT_EQ(ReadError("<a/>").Description(), "Missing closing tag </a>");
  // A declaration reads as a start tag; text before the root and after its end is ignored.
  EXPECT_EQ(Read("junk <?xml version='1.0'?></xml>")->Root()->Name(), "xml");
  // The stray end tag is skipped and the first start tag becomes the root. The unclosed <z> raises
  // no error because reading stops at the root's end.
  EXPECT_EQ(Read("  </x><r></r> tail <z>")->Root()->Name(), "r");
}

TEST_F(XmlTest, BodyTextAndEntityReferences) {
  // Blanks at the end of a text piece are dropped, those at its start stay. In " x <b></b> y" the
  // pieces " x" and " y" join to " x y". References heed case, and an unknown one such as &AMP;
  // vanishes from the body.
  struct Case {
    const char* text;
    const char* body;
  } cases[] = {
      {"<a>  x &amp; y  </a>", "  x & y"},
      {"<a>&AMP;</a>", ""},
      {"<a>&foo;</a>", ""},
      {"<a>&lt;&gt;&quot;&apos;</a>", "<>\"'"},
      {"<a>&#228;&#xFC;</a>", "äü"},
      {"<a> x <b></b> y\r\n</a>", " x y"},
      {"<a>Größe</a>", "Größe"},
  };
  for (const auto& c : cases) EXPECT_EQ(Read(c.text)->Root()->Body, c.body) << c.text;
}

TEST_F(XmlTest, QuotedValues) {
  // Either kind of quote may enclose a value, and the other kind may then stand inside it.
  auto root = Read("<a s='say \"hi\"' d=\"it's\" e='x &amp; y'></a>")->Root();
  EXPECT_EQ(root->ElementAttribute(Variant("s"))->Value, "say \"hi\"");
  EXPECT_EQ(root->ElementAttribute(Variant("d"))->Value, "it's");
  // Values keep their bytes: references stay as written.
  EXPECT_EQ(root->ElementAttribute(Variant("e"))->Value, "x &amp; y");
  // In a body "&B;" would be an unknown reference and disappear; in a value it stays.
  EXPECT_EQ(Read("<a v='A&B; &#228;'></a>")->Root()->ElementAttribute(Variant("v"))->Value,
            "A&B; &#228;");
}

TEST_F(XmlTest, ReaderErrors) {
  constexpr auto kParse = static_cast<std::int32_t>(0x80040009u);
  // The source names the reading step in which the data ran out: "<a x" ends within a name, "<a
  // x='1" within a value, and "<a x='1'" between the two, where Parse itself reports it.
  struct Case {
    const char* text;
    std::int32_t number;
    const char* source;
    const char* description;
  } cases[] = {
      {"<a><b></a>", kParse, "Parse", "Missing closing tag </a>"},
      {"<a x='1'", kParse, "Parse", "Unexpected end of data"},
      {"<a x", kParse, "ParseName", "Unexpected end of data"},
      {"<a x>", kParse, "Parse", "Unexpected end of data"},  // the value is sought past ">"
      {"<a x='1", kParse, "ParseValue", "Unexpected end of data"},
      {"<ab", kParse, "ParseName", "Unexpected end of data"},
      {"<a>&amp", kParse, "DecodeEscape", "Unexpected end of data"},
      {"<a><![CDATA[x</a>", kParse, "Parse", "Unexpected end of data"},
      {"<a id='1' ID='2'></a>", static_cast<std::int32_t>(0x800401C9u), "AppendAttribute",
       "Attempt to Append Duplicate Attribute"},
  };
  for (const auto& c : cases) {
    const RuntimeError error = ReadError(c.text);
    EXPECT_EQ(error.Number(), c.number) << c.text;
    EXPECT_EQ(error.Source(), c.source) << c.text;
    EXPECT_EQ(error.Description(), c.description) << c.text;
  }
  // Empty text has an error number of its own, apart from the parse errors above.
  EXPECT_EQ(ReadError("").Number(), static_cast<std::int32_t>(0x8004000Du));
  EXPECT_EQ(ReadError("").Description(), "Unable to Parse Empty Data");
  XmlDocument document;
  // Only text can be loaded; a number in the Variant is refused.
  EXPECT_THROW(document.LoadData(Variant(5)), RuntimeError);
  // Text without a tag has no root to read and raises error 5 instead of a parse error.
  EXPECT_EQ(ReadError("no tag at all").Number(), 5);
}

TEST_F(XmlTest, BuildingTheModel) {
  auto element = Element("x");
  element->AppendAtribute(Attribute("id", "1"));
  try {
    // Names that differ only in case count as duplicates, when building as well as when reading.
    element->AppendAtribute(Attribute("ID", "2"));
    ADD_FAILURE() << "duplicate accepted";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.Number(), static_cast<std::int32_t>(0x800401C9u));
  }
  EXPECT_THROW(element->AppendAtribute(nullptr), RuntimeError);
  EXPECT_THROW(element->ElementAttribute(Variant("none")), RuntimeError);
  // Position 2 lies just past the single attribute, as the refused duplicate was not kept.
  EXPECT_THROW(element->ElementAttribute(Variant(2)), RuntimeError);
  element->RemoveAttribute(Variant("Id"));
  EXPECT_EQ(element->AttributeCount(), 0);

  element->AppendNode(Element("c"));
  // The second argument is the position the new node takes, and later nodes move back: c, then a
  // c, then a b c.
  element->AppendNode(Element("a"), 1);
  element->AppendNode(Element("b"), 2);
  std::string names;
  for (const auto& child : element->NewEnum()) names += child->Name();
  EXPECT_EQ(names, "abc");
  element->RemoveNode(2);
  // With b removed c moves up to position 2, which leaves 3 out of range.
  EXPECT_EQ(element->Node(2)->Name(), "c");
  EXPECT_THROW(element->Node(3), RuntimeError);

  XmlElement unnamed;
  // On this element, which has no attributes yet, the lookup gives null, whereas above an unknown
  // name threw.
  EXPECT_EQ(unnamed.ElementAttribute(Variant("x")), nullptr);
  unnamed.AppendNode(Element("child"));
  // An element without a name writes nothing, and its named child is lost from the output with it.
  EXPECT_EQ(unnamed.Serialize(), "");
}

TEST_F(XmlTest, ValuesAreWrittenAsTheyStandAndReadBackEqual) {
  struct Case {
    const char* value;
    const char* written;
  };
  // Nothing is escaped, so the quotes have to fit the value: double ones as a rule, single ones
  // once the value holds a double quote.
  const Case cases[] = {
      {"a<b>&amp;c'd", "<r v=\"a<b>&amp;c'd\">\r\n</r>\r\n"},
      {"say \"hi\" & go", "<r v='say \"hi\" & go'>\r\n</r>\r\n"},  // single quotes
  };
  for (const auto& c : cases) {
    XmlDocument document;
    document.Root()->SetName("r");
    document.Root()->AppendAtribute(Attribute("v", c.value));
    const std::string text = document.Serialize();
    EXPECT_EQ(text, c.written);
    // Equal only because the reader leaves references in values alone; decoding would turn
    // "&amp;c" into "&c".
    EXPECT_EQ(Read(text)->Root()->ElementAttribute(Variant("v"))->Value, c.value);
  }
}

TEST_F(XmlTest, AValueHoldingBothQuotesIsRefusedBeforeAnythingIsWritten) {
  workspace_.MakeFolders("C:\\Work");
  // Old content that must survive the failed save below.
  workspace_.WriteFile("C:\\Work\\ids.xml", "before");
  auto document = std::make_shared<XmlDocument>();
  document->Root()->SetName("r");
  // With both kinds of quote in the value, neither can enclose it.
  document->Root()->AppendAtribute(Attribute("Name", "it's \"x\""));
  try {
    document->Serialize();
    ADD_FAILURE() << "written";
  } catch (const platform::automation::RuntimeError& error) {
    EXPECT_EQ(error.Number(), 5);
    EXPECT_NE(error.Description().find("attribute Name"), std::string::npos) << error.Description();
  }
  EXPECT_THROW(SaveXmlToFile(document, "C:\\Work\\ids.xml"), platform::automation::RuntimeError);
  // The error comes before the file is opened for writing, so a failed save does not cost the user
  // the earlier file.
  EXPECT_EQ(workspace_.ReadFile("C:\\Work\\ids.xml"), "before");
}

TEST_F(XmlTest, BodiesAreCDataSectionsThatReadBackEqual) {
  auto element = Element("x");
  element->Body = "1]]>2";
  // "]]>" would end the section early, so it is split: the first section holds "1]]", the second
  // ">2", and the reader joins them again.
  EXPECT_EQ(element->Serialize(), "<x>\r\n<![CDATA[1]]]]><![CDATA[>2]]></x>\r\n");
  // Writing must not change the element's own body.
  EXPECT_EQ(element->Body, "1]]>2");

  // Unlike plain text, a CDATA section keeps the blanks and line ends at its end.
  for (const char* body : {"1]]>2", "  blanks around  ", "a <b> & ]]>]]>", "]]>", "Maß\r\n"}) {
    XmlDocument document;
    document.Root()->SetName("r");
    auto child = Element("c");
    child->Body = body;
    document.AppendNode(child);
    // The root has both a child and a body of its own, which checks that the two texts are not
    // mixed up when read back.
    document.Root()->Body = body;
    auto reread = Read(document.Serialize());
    EXPECT_EQ(reread->Root()->Body, body);
    EXPECT_EQ(reread->Node(1)->Body, body);
  }
}

TEST_F(XmlTest, PendingMessagesRunWhileReading) {
  auto document = std::make_shared<XmlDocument>();
  bool ranDuringRead = false;
  // Records whether the root still had no name when the posted work ran. Run after loading, it
  // would find "a" and leave the flag false, so code called during a read can meet an unfinished
  // document.
  platform::win::PostThreadWork(0, 0, [&] { ranDuringRead = document->Root()->Name().empty(); });
  document->LoadData(Variant("<a>body</a>"));
  EXPECT_TRUE(ranDuringRead);
}

TEST_F(XmlTest, FileRoundTrip) {
  workspace_.MakeFolders("C:\\Work");
  auto document = std::make_shared<XmlDocument>();
  document->Root()->SetName("ModelDoc2");
  document->Root()->AppendAtribute(Attribute("PathName", "C:\\Work\\Größe & Form.sldprt"));
  document->AppendNode(Element("Configurations"));
  SaveXmlToFile(document, "C:\\Work\\ids.xml");
  // The file holds one byte per character: \xF6 is ö and \xDF is ß. The literal is broken after
  // \xDF because the following e would be read as another hex digit. Saving adds one line end to
  // the one that already closes the serialized text.
  EXPECT_EQ(workspace_.ReadFile("C:\\Work\\ids.xml"),
            "<ModelDoc2 PathName=\"C:\\Work\\Gr\xF6\xDF"
            "e & Form.sldprt\">\r\n"
            "<Configurations>\r\n</Configurations>\r\n</ModelDoc2>\r\n\r\n");
  auto loaded = LoadXmlFromFile("C:\\Work\\ids.xml");
  ASSERT_NE(loaded, nullptr);
  // The extra line end in the file leaves no trace in the loaded document.
  EXPECT_EQ(loaded->Serialize(), document->Serialize());
  EXPECT_EQ(loaded->Root()->ElementAttribute(Variant("pathname"))->Value,
            "C:\\Work\\Größe & Form.sldprt");

  // A missing file and an empty path both give null instead of an error, so callers have to check
  // the result.
  EXPECT_EQ(LoadXmlFromFile("C:\\Work\\missing.xml"), nullptr);
  EXPECT_EQ(LoadXmlFromFile(""), nullptr);
  // An empty path makes saving return without an error.
  SaveXmlToFile(document, "");
  SaveXmlToFile(nullptr, "C:\\Work\\none.xml");
  // A missing document still creates the file, holding just the line end that saving adds.
  EXPECT_EQ(workspace_.ReadFile("C:\\Work\\none.xml"), "\r\n");
}

}  // namespace
