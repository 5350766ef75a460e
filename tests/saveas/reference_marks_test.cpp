// The replace question and its silent forms, the referencing documents of a saved-as entry, the
// save-as list an entry is filed in and the external references collected for later saves.
#include <gtest/gtest.h>

#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "saveas/mdlswSaveAs_identify.h"
#include "saveas/saveas_world.h"

namespace saveastest {
namespace {

using platform::automation::Args;
using platform::automation::CStr;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
namespace answer = platform::ui::answer;

// Checks how an original is tied to the file of a found record, so that the documents referring to
// it can be changed over. ReplaceOrigWithSavedAsFile asks the user or takes a silent answer, adds
// the referencing document to the entry and files it. MarkForReplaceReferences picks the list from
// its flags and can instead collect the external references that GetAllExtRefsInfo has read from a
// document. The lists are global; the fixture's destructor empties them so that no entry reaches
// the next test.
constexpr const char* kOrig = "C:\\Work\\Bolt.sldprt";
constexpr const char* kFound = "C:\\Vault\\Bolt.sldprt";
constexpr const char* kAssembly = "C:\\Work\\Machine.sldasm";

// The last name is no save-as list but the place where external references are collected. It
// stands here so that it is emptied too, and so that plain filing is shown to leave it alone.
constexpr const char* kLists[] = {"SavedAsFiles",           "SavedAsNewFiles",
                                  "SavedAsFailedFiles",     "SavedAsCopyFiles",
                                  "SavedAsCopyFailedFiles", "ExtRefsTempEnum"};

// A document that answers its external references by name.
class ExtRefsDocument : public platform::automation::Dispatch {
 public:
  // Results are written into the caller's args at 0, 1 and 4, so a call for the list needs at
  // least five arguments. models, components and status belong together by index and the count
  // comes from status; a test has to keep all three equally long.
  Variant Invoke(std::string_view name, platform::automation::InvokeKind, Args& args) override {
    if (name == "GetExternalReferenceName") return Variant(referenceName);
    if (name == "ListExternalFileReferencesCount") return Variant(static_cast<int>(status.size()));
    if (name == "ListExternalFileReferences") {
      args[0] = Variant(SafeArray::Of(models));
      args[1] = Variant(SafeArray::Of(components));
      std::vector<Variant> s;
      for (int v : status) s.push_back(Variant(v));
      args[4] = Variant(SafeArray::Of(s));
      return {};
    }
    // A member not foreseen here raises an error, so that a new call made by the tested code is
    // noticed instead of reading an empty value.
    platform::automation::RaiseNotSupported("ModelDoc2", std::string(name));
  }
  std::string referenceName;
  std::vector<Variant> models, components;
  std::vector<int> status;
};

// A value that is no array gives an empty list, so an unfilled slot can be compared like a filled
// one.
std::vector<std::string> Texts(const Variant& list) {
  std::vector<std::string> texts;
  if (list.IsArray())
    for (const auto& e : list.AsArray().Elements()) texts.push_back(CStr(e));
  return texts;
}

// The question form flags, in the order of the arguments.
struct Ask {
  // The defaults select the short form of the question, which names the original but not the
  // document referring to it.
  bool extRefd = false, component = false, document = true;
};

class ReferenceMarks : public SaveAsWorld {
 protected:
  ~ReferenceMarks() override {
    for (const char* list : kLists) nrvsw::ClearEnum(list, 0);
  }
  // The found record's 9-element entry for the original.
  static Variant Entry(const std::string& orig = kOrig) {
    // The referencing documents are not part of it yet: slot 9 is added when Replace files the
    // entry, which raises the count from 9 to 10.
    return nrvsw::detail::FoundRecordEntry(1, orig, kFound, "B-3001", "3001");
  }
  // kOrig is passed as the original whatever the entry holds. An entry made for another path is
  // still filed separately, since the original inside the entry decides. Both entry and refused
  // can be changed by the call.
  bool Replace(Variant& entry, const std::string& referencing, bool& refused, Ask ask = {},
               const ObjectRef& doc = nullptr, const std::string& found = kFound,
               bool copy = false) {
    return nrvsw::ReplaceOrigWithSavedAsFile(kOrig, found, entry, copy, false, ask.extRefd,
                                             ask.component, ask.document, true, doc, referencing,
                                             refused);
  }
  // Positions in a list count from 1. The count is asked first, and an empty list gives an empty
  // value.
  static Variant Filed(const char* list = "SavedAsFiles") {
    return nrvsw::EnumCount(list) ? nrvsw::EnumItem(list, 1) : Variant();
  }
};

TEST_F(ReferenceMarks, YesThenYesFilesTheEntryAndLaterCallsAnswerSilently) {
  ASSERT_TRUE(connected);
  // The first answer is for the replace question, the second for whether later calls should be
  // answered the same way. The second Yes is what keeps the further call below silent.
  user.Answer(answer::kYes);
  user.Answer(answer::kYes);
  Variant entry = Entry();
  bool refused = false;
  EXPECT_TRUE(Replace(entry, kAssembly, refused));
  EXPECT_FALSE(refused);

  ASSERT_EQ(user.Shown().size(), 2u);
  // Only the low sixteen bits are compared, so flags above them do not matter. The values 35 and
  // 292 tell the replace question from the one that follows it.
  EXPECT_EQ(user.Shown()[0].style & 0xFFFF, 35);
  EXPECT_EQ(user.Shown()[0].text, std::string("Text_472:\r\n\r\n\"") + kOrig +
                                      "\":\r\n\r\nText_475 Text_476\r\n\r\nText_478\r\n (\"" +
                                      kFound + "\")?\r\n\r\nText_625\r\n\r\nText_626\r\n");
  EXPECT_EQ(user.Shown()[1].style & 0xFFFF, 292);
  EXPECT_EQ(user.Shown()[1].text, "Text_472:\r\n\r\nText_688\r\n");

  ASSERT_EQ(entry.AsArray().ElementCount(), 10u);
  // The referencing document must be both in the caller's entry and in the filed one.
  EXPECT_EQ(Texts(entry.AsArray().At(9)), std::vector<std::string>{kAssembly});
  ASSERT_EQ(nrvsw::EnumCount("SavedAsFiles"), 1);
  EXPECT_EQ(Texts(Filed().AsArray().At(9)), std::vector<std::string>{kAssembly});

  // A different original gets an entry of its own, the second in the list, while the number of
  // boxes shown stays at 2.
  Variant again = Entry("C:\\Work\\Other\\Bolt.sldprt");
  EXPECT_TRUE(Replace(again, kAssembly, refused));
  EXPECT_EQ(user.Shown().size(), 2u);
  EXPECT_EQ(nrvsw::EnumCount("SavedAsFiles"), 2);
}

// Yes files the entry even if the second question is answered with No. No and Cancel both file
// nothing and return false; they differ only in refused, which No alone sets.
TEST_F(ReferenceMarks, TheAnswersDecide) {
  ASSERT_TRUE(connected);
  struct Case {
    std::int32_t first, second;
    bool result, refused, filed;
  } cases[] = {
      {answer::kYes, answer::kNo, true, false, true},
      {answer::kNo, 0, false, true, false},
      {answer::kCancel, 0, false, false, false},
  };
  for (const Case& c : cases) {
    platform::ui::ClearShownMessageBoxes();
    user.Answer(c.first);
    // 0 marks the rows in which the second question does not come, so no answer is prepared for
    // it.
    if (c.second) user.Answer(c.second);
    Variant entry = Entry();
    bool refused = false;
    EXPECT_EQ(Replace(entry, kAssembly, refused), c.result) << c.first;
    EXPECT_EQ(refused, c.refused) << c.first;
    EXPECT_EQ(nrvsw::EnumCount("SavedAsFiles") == 1, c.filed) << c.first;
    EXPECT_EQ(entry.AsArray().ElementCount(), c.filed ? 10u : 9u) << c.first;
    // The rows share one original. An entry left in the list would be counted again in the next
    // row, where No and Cancel expect none.
    nrvsw::ClearEnum("SavedAsFiles", 0);
  }
  // Yes then No left the variable unset: the next entry is asked again.
  Variant entry = Entry();
  bool refused = false;
  user.Answer(answer::kCancel);
  EXPECT_FALSE(Replace(entry, kAssembly, refused));
  EXPECT_EQ(user.Shown().back().style & 0xFFFF, 35);
}

TEST_F(ReferenceMarks, NothingIsAskedForACopyOrWithoutAnEntry) {
  ASSERT_TRUE(connected);
  // Starts as true to show that these ways out leave the flag untouched; from false, the check at
  // the end could not tell.
  bool refused = true;
  Variant entry = Entry();
  EXPECT_FALSE(Replace(entry, kAssembly, refused, {}, nullptr, kFound, true));
  Variant text("entry");
  EXPECT_FALSE(Replace(text, kAssembly, refused));
  Variant empty;
  EXPECT_FALSE(Replace(empty, kAssembly, refused));
  EXPECT_TRUE(user.Shown().empty());
  EXPECT_TRUE(refused);
  EXPECT_EQ(entry.AsArray().ElementCount(), 9u);
  EXPECT_EQ(nrvsw::EnumCount("SavedAsFiles"), 0);
}

TEST_F(ReferenceMarks, TheGlobalVariableAnswersSilently) {
  ASSERT_TRUE(connected);
  // Set to 1, the variable stands in for the Yes: no answer is prepared, no box is shown, and the
  // entry is filed with its referencing document.
  SetVariable("ImportChangeReferenceSilent", "1");
  Variant entry = Entry();
  bool refused = false;
  EXPECT_TRUE(Replace(entry, kAssembly, refused));
  EXPECT_TRUE(user.Shown().empty());
  EXPECT_EQ(Texts(Filed().AsArray().At(9)), std::vector<std::string>{kAssembly});
}

// Where the found file is named like the record, B-3001.sldprt, the question shows just B-3001.
// For Bolt.sldprt, which is not named like it, the whole path is shown.
TEST_F(ReferenceMarks, TheQuestionFormsAndTheShownName) {
  ASSERT_TRUE(connected);
  const std::string tail = "\r\n\r\nText_625\r\n\r\nText_626\r\n";
  // Both long forms name the referencing assembly and share this middle part. They differ before
  // it: Text_473 when extRefd is set, otherwise Text_474 behind an additional blank line.
  const std::string referenced =
      std::string("\t\"") + kAssembly + "\",\r\n\r\nText_476\r\n\r\nText_477\r\n";
  struct Case {
    Ask ask;
    std::string found, text;
  } cases[] = {
      {{true, true, true},
       kFound,
       std::string("\"") + kOrig + "\",\r\n\tText_473\r\n" + referenced + " (\"" + kFound + "\")?" +
           tail},
      {{false, true, true},
       "C:\\Vault\\B-3001.sldprt",
       std::string("\"") + kOrig + "\",\r\n\r\n\tText_474\r\n" + referenced + " (\"B-3001\")?" +
           tail},
  };
  for (const Case& c : cases) {
    platform::ui::ClearShownMessageBoxes();
    // Cancel files nothing and sets no silent answer, so the second row is asked as well.
    user.Answer(answer::kCancel);
    Variant entry = Entry();
    bool refused = false;
    Replace(entry, kAssembly, refused, c.ask, nullptr, c.found);
    ASSERT_EQ(user.Shown().size(), 1u);
    EXPECT_EQ(user.Shown()[0].text, "Text_472:\r\n\r\n" + c.text);
  }
}

// A second referencing document of an original already filed joins the filed entry, so that its
// references are replaced as well; the same document in another letter case is listed once.
TEST_F(ReferenceMarks, ReferencingDocumentsOfOneOriginalAreMerged) {
  ASSERT_TRUE(connected);
  SetVariable("ImportChangeReferenceSilent", "1");
  bool refused = false;
  Variant first = Entry();
  ASSERT_TRUE(Replace(first, kAssembly, refused));
  Variant second = Entry();
  ASSERT_TRUE(Replace(second, "C:\\Work\\Frame.sldasm", refused));
  Variant third = Entry();
  ASSERT_TRUE(Replace(third, "c:\\work\\FRAME.sldasm", refused));
  // An empty name for the referencing document is accepted, but it adds nothing to the filed
  // entry, and slot 9 of the caller's entry stays empty.
  Variant fourth = Entry();
  ASSERT_TRUE(Replace(fourth, "", refused));

  // Four calls leave one entry with two documents. The third call differs from the second only in
  // letter case, and the spelling filed first is kept.
  ASSERT_EQ(nrvsw::EnumCount("SavedAsFiles"), 1);
  EXPECT_EQ(Texts(Filed().AsArray().At(9)),
            (std::vector<std::string>{kAssembly, "C:\\Work\\Frame.sldasm"}));
  EXPECT_TRUE(fourth.AsArray().At(9).IsEmpty());
}

// The copy flag is weighed first, then failed, then isNew. A new document that failed goes to
// SavedAsFailedFiles, and a new one in copy mode to SavedAsCopyFiles, so isNew counts only when
// neither of the others is set.
TEST_F(ReferenceMarks, TheFlagsChooseTheList) {
  struct Case {
    bool copy, failed, isNew;
    const char* list;
  } cases[] = {
      {true, true, false, "SavedAsCopyFailedFiles"}, {true, false, true, "SavedAsCopyFiles"},
      {false, true, true, "SavedAsFailedFiles"},     {false, false, true, "SavedAsNewFiles"},
      {false, false, false, "SavedAsFiles"},
  };
  for (const Case& c : cases) {
    nrvsw::MarkForReplaceReferences(kOrig, kFound, Entry(), c.copy, c.failed, c.isNew, false, false,
                                    Variant(), nullptr);
    // All the lists are counted, not just the expected one, so an entry filed twice would show.
    for (const char* list : kLists)
      EXPECT_EQ(nrvsw::EnumCount(list), std::string(list) == c.list ? 1 : 0) << c.list << list;
    nrvsw::ClearEnum(c.list, 0);
  }
  // An entry filed for the same original stays unless replacing is asked for.
  nrvsw::MarkForReplaceReferences(kOrig, kFound, Entry(), false, false, false, false, false,
                                  Variant(), nullptr);
  // Same original, but another file in slot 5, which makes it possible to see which of the two
  // entries is in the list.
  Variant other = Entry();
  other.AsArray().Set(5, Variant("C:\\Vault\\Other.sldprt"));
  nrvsw::MarkForReplaceReferences(kOrig, kFound, other, false, false, false, false, false,
                                  Variant(), nullptr);
  EXPECT_EQ(CStr(Filed().AsArray().At(5)), kFound);
  // The last of the five flags asks for replacing. The one before it, used in the next test, asks
  // for collecting external references.
  nrvsw::MarkForReplaceReferences(kOrig, kFound, other, false, false, false, false, true, Variant(),
                                  nullptr);
  EXPECT_EQ(CStr(Filed().AsArray().At(5)), "C:\\Vault\\Other.sldprt");
}

TEST_F(ReferenceMarks, ExternalReferencesWithAStatusAreCollected) {
  auto doc = std::make_shared<ExtRefsDocument>();
  doc->referenceName = "C:\\Work\\Base.sldprt";
  doc->models = {Variant("C:\\Work\\Base.sldprt"), Variant("C:\\Work\\Gone.sldprt")};
  doc->components = {Variant("C:\\Work\\Rib.sldprt"), Variant("C:\\Work\\Plate.sldprt")};
  // The second reference has status 0, so Gone.sldprt and Plate.sldprt at the same index must drop
  // out together.
  doc->status = {1, 0};
  const Variant info = nrvsw::GetAllExtRefsInfo(doc);
  ASSERT_TRUE(info.IsArray());
  EXPECT_EQ(CStr(info.AsArray().At(0)), "C:\\Work\\Base.sldprt");
  EXPECT_EQ(Texts(info.AsArray().At(1)),
            (std::vector<std::string>{"C:\\Work\\Base.sldprt", "C:\\Work\\Rib.sldprt"}));

  // Only collecting: nothing is filed in a save-as list.
  nrvsw::MarkForReplaceReferences(kOrig, kFound, Variant(), false, false, false, true, false, info,
                                  doc);
  EXPECT_EQ(Texts(Variant(SafeArray::Of(nrvsw::EnumItems("ExtRefsTempEnum")))),
            (std::vector<std::string>{"C:\\Work\\Base.sldprt", "C:\\Work\\Rib.sldprt"}));
  EXPECT_EQ(nrvsw::EnumCount("SavedAsFiles"), 0);

  // Only references of status 0: the name alone.
  nrvsw::ClearEnum("ExtRefsTempEnum", 0);
  doc->status = {0, 0};
  const Variant nameOnly = nrvsw::GetAllExtRefsInfo(doc);
  EXPECT_TRUE(nameOnly.AsArray().At(1).IsEmpty());
  nrvsw::MarkForReplaceReferences(kOrig, kFound, Variant(), false, false, false, true, false,
                                  nameOnly, doc);
  EXPECT_EQ(nrvsw::EnumCount("ExtRefsTempEnum"), 1);

  // Without a document: no name, no list, nothing collected.
  nrvsw::ClearEnum("ExtRefsTempEnum", 0);
  const Variant none = nrvsw::GetAllExtRefsInfo(nullptr);
  EXPECT_EQ(CStr(none.AsArray().At(0)), "");
  EXPECT_TRUE(none.AsArray().At(1).IsEmpty());
  nrvsw::MarkForReplaceReferences(kOrig, kFound, Variant(), false, false, false, true, false, none,
                                  nullptr);
  // Stricter than a count of 0: with nothing to collect, the list itself must not exist.
  EXPECT_FALSE(nrvsw::EnumExists("ExtRefsTempEnum"));
}

}  // namespace
}  // namespace saveastest
