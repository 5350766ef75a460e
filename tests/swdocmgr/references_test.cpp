// External references in the form the file stores them without the drive, their replacement and
// its record, broken references found through search folders, where a file is used, and the search
// option itself.
#include "platform/automation/Error.h"
#include "swdocmgr/docmgr_fixture.h"

namespace dmtest {
namespace {

using Names = std::vector<std::string>;

// Reads the references at the moment of the call, so using it before and after a replacement shows
// the change. A result that is no array comes back as an empty list.
Names References(const ObjectRef& doc, const ObjectRef& option = nullptr) {
  Args args{Variant(option)};
  return Strings(CallByName(doc, "GetAllExternalReferences", InvokeKind::Method, args));
}

// The counterpart of Strings for flag arrays. Anything but an array gives an empty vector, so an
// output argument that was not filled fails the comparison.
std::vector<bool> Booleans(const Variant& array) {
  std::vector<bool> out;
  if (array.IsArray())
    for (const Variant& v : array.AsArray().Elements()) out.push_back(v.AsBool());
  return out;
}

TEST_F(DocMgrTest, ReplacementMatchesTheStoredReferenceByItsDriveRule) {
  ObjectRef doc = Open(Application(), "C:\\Work\\Frame.slddrw", 3);
  EXPECT_EQ(References(doc),
            (Names{"\\Work\\Frame.sldasm", "\\Work\\Bracket.sldprt", "\\Work\\SubFrame.sldasm"}));
  struct Case {
    const char* original;
    const char* replacement;
    bool replaces;
  };
  const Case cases[] = {
      {"\\WORK\\bracket.SLDPRT", "C:\\Work\\B1.sldprt", true},  // without drive, any case
      {"D:\\Work\\Frame.sldasm", "C:\\Work\\F1.sldasm",
       false},                                                  // a drive must match the stored one
      {"c:\\work\\frame.sldasm", "C:\\Work\\F2.sldasm", true},  // with the stored drive, any case
      {"\\Work\\Sub", "C:\\Work\\S1.sldasm", false},            // whole names only
      {"Bracket.sldprt", "C:\\Work\\B2.sldprt", false},
  };
  // The rows run one after another on the same document, so each sees what the earlier ones left.
  // Had D:\Work\Frame.sldasm matched, the reference would now be F1 and the next row would find
  // nothing to replace; F2 in the list below therefore settles both rows. SubFrame stays, although
  // \Work\Sub is the start of its name.
  for (const Case& c : cases) CallMethod(doc, "ReplaceReference", c.original, c.replacement);
  EXPECT_EQ(References(doc),
            (Names{"\\Work\\F2.sldasm", "\\Work\\B1.sldprt", "\\Work\\SubFrame.sldasm"}));

  // The replacements made since opening are on record, in their order.
  Args changed{Variant(), Variant()};
  // The two arguments are filled with arrays that belong together by position. The originals are
  // recorded as the caller spelled them, not as the file stored them, and refused replacements
  // leave no entry.
  CallByName(doc, "GetChangedReferences", InvokeKind::Method, changed);
  EXPECT_EQ(Strings(changed[0]), (Names{"\\WORK\\bracket.SLDPRT", "c:\\work\\frame.sldasm"}));
  EXPECT_EQ(Strings(changed[1]), (Names{"C:\\Work\\B1.sldprt", "C:\\Work\\F2.sldasm"}));
}

TEST_F(DocMgrTest, BrokenReferencesAreFoundThroughSearchFolders) {
  ws.WriteFile("C:\\Library\\Bracket.sldprt", ReadFixture("Bracket.sldprt"));
  ObjectRef app = Application();
  ObjectRef doc = Open(app, "C:\\Work\\SubFrame.sldasm", 2);
  // The new target does not exist, which breaks the reference. Its file name is the one that was
  // put into C:\Library, and that is what lets the search folder mend it further down.
  CallMethod(doc, "ReplaceReference", "\\Work\\Bracket.sldprt", "C:\\Gone\\Bracket.sldprt");

  ObjectRef option = CallMethod(app, "GetSearchOptionObject").AsObject();
  EXPECT_EQ(option->TypeName(), "SwDMSearchOption");
  // The second argument receives one flag for each returned name, in the same order, true where
  // the reference is broken.
  Args args{Variant(option), Variant()};
  EXPECT_EQ(Strings(CallByName(doc, "GetAllExternalReferences2", InvokeKind::Method, args)),
            (Names{"\\Gone\\Bracket.sldprt", "\\Work\\BracketDerived.sldprt"}));
  EXPECT_EQ(Booleans(args[1]), (std::vector<bool>{true, false}));

  // The option object keeps its folders between calls, so the same object now leads the search to
  // C:\Library. Bracket.sldprt is found there and its flag goes from true to false.
  CallMethod(option, "AddSearchPath", "C:\\Library");
  Args again{Variant(option), Variant(), Variant()};
  CallByName(doc, "GetAllExternalReferences3", InvokeKind::Method, again);
  EXPECT_EQ(Booleans(again[1]), (std::vector<bool>{false, false}));
  EXPECT_EQ(Booleans(again[2]), (std::vector<bool>{false, false}));  // no virtual components

  // Only a search option object will do as the option.
  Args wrong{Variant(doc), Variant()};
  EXPECT_THROW(CallByName(doc, "GetAllExternalReferences2", InvokeKind::Method, wrong),
               platform::automation::RuntimeError);
}

TEST_F(DocMgrTest, WhereUsedListsTheDocumentsInTheSearchFoldersThatReferToTheFile) {
  ws.WriteFile("C:\\Other\\Bracket.sldprt", ReadFixture("Bracket.sldprt"));
  ws.WriteFile("C:\\Other\\Frame.sldasm",
               ReadFixture("Frame.sldasm"));  // refers to C:\Work\Bracket
  ObjectRef app = Application();
  ObjectRef bracket = Open(app, "C:\\Work\\Bracket.sldprt", 1, true);
  // Without an option the search covers the folder of the document itself. C:\Other\Frame.sldasm
  // also refers to this bracket but is not in the list.
  Args none{Variant::Nothing()};
  EXPECT_EQ(Strings(CallByName(bracket, "WhereUsed", InvokeKind::Method, none)),
            (Names{"C:\\Work\\BracketDerived.sldprt", "C:\\Work\\Frame.sldasm",
                   "C:\\Work\\Frame.slddrw", "C:\\Work\\SubFrame.sldasm"}));

  ObjectRef option = CallMethod(app, "GetSearchOptionObject").AsObject();
  // The folder is given in another case and with a closing backslash, yet the result carries the
  // spelling on disk. Once an option names folders, the document's own folder is no longer
  // searched.
  CallMethod(option, "AddSearchPath", "c:\\other\\");
  Args inOther{Variant(option)};
  EXPECT_EQ(Strings(CallByName(bracket, "WhereUsed", InvokeKind::Method, inOther)),
            (Names{"C:\\Other\\Frame.sldasm"}));
  ObjectRef otherBracket = Open(app, "C:\\Other\\Bracket.sldprt", 1, true);
  // An equal file name is not enough. The frame in C:\Other refers to the bracket in C:\Work, so
  // this one has no users, and the answer is an Empty value, not an array without elements.
  EXPECT_TRUE(CallByName(otherBracket, "WhereUsed", InvokeKind::Method, inOther).IsEmpty());
}

TEST_F(DocMgrTest, SearchOptionKeepsFoldersAndFilters) {
  ObjectRef app = Application();
  ObjectRef option = CallMethod(app, "GetSearchOptionObject").AsObject();
  EXPECT_TRUE(option->QueryInterface(dm::iid::kSearchOption));
  // No folders means an Empty value, so a caller must test for an array before walking the result.
  EXPECT_TRUE(CallMethod(option, "GetAllSearchPaths").IsEmpty());
  EXPECT_EQ(GetProperty(option, "SearchFilters").AsLong(), 0);
  SetProperty(option, "SearchFilters", 48);
  EXPECT_EQ(GetProperty(option, "SearchFilters").AsLong(), 48);
  CallMethod(option, "AddSearchPath", "C:\\Library");
  CallMethod(option, "AddSearchPath", "C:\\Work");
  CallMethod(option, "AddSearchPath", "c:\\library");  // listed already
  CallMethod(option, "AddSearchPath", "");
  // Folders come back in the order they were added and in their first spelling; the repeated
  // c:\library neither adds an entry nor changes the old one.
  EXPECT_EQ(Strings(CallMethod(option, "GetAllSearchPaths")),
            (Names{"C:\\Library", "C:\\Work", ""}));
  // Removal ignores case as well, and removing a folder that is not listed raises nothing.
  CallMethod(option, "RemoveSearchPath", "C:\\LIBRARY");
  CallMethod(option, "RemoveSearchPath", "C:\\Nowhere");
  EXPECT_EQ(Strings(CallMethod(option, "GetAllSearchPaths")), (Names{"C:\\Work", ""}));
  CallMethod(option, "ClearAllSearchPaths");
  EXPECT_TRUE(CallMethod(option, "GetAllSearchPaths").IsEmpty());
  // Every call gives a fresh option.
  ObjectRef other = CallMethod(app, "GetSearchOptionObject").AsObject();
  // A new object with its filter back at 0 shows that the settings belong to the option, not to
  // the application.
  EXPECT_NE(other, option);
  EXPECT_EQ(GetProperty(other, "SearchFilters").AsLong(), 0);
}

}  // namespace
}  // namespace dmtest
