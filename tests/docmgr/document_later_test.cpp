// The document wrapper's later members: which interface generation each needs by CAD revision,
// their out-arguments and log lines (the argument lines by log mode), the Document Manager's own
// search option, previews, views and sheets handed out as the Document Manager gives them.
#include "docmgr/ISwDMSearchOption.h"
#include "docmgr/SwDMApplication.h"
#include "docmgr/SwDMDocument.h"
#include "docmgr/wrapper_fixture.h"
#include "platform/sldworks/Arrays.h"
#include "app/clsISldWorks4EDM.h"
#include "support/dm_object_double.h"
#include "support/revision_session_double.h"

namespace dmtest {
namespace {

using nrvsw::ISwDMDocument;
using nrvsw::SwDMDocument;
using platform::automation::Guid;
using Lines = std::vector<std::string>;

// The doubles answer all four interfaces, so a member that is not called was left out by the
// wrapper's choice and not by a refusal.
const std::vector<Guid> kAllGenerations{dm::iid::kDocument1, dm::iid::kDocument2,
                                        dm::iid::kDocument3, dm::iid::kDocument4};

// Wrapper() sets a prepared object directly and Open() goes through the application wrapper to a
// fixture file. The CAD session is a global that Revision() replaces, so a test has to set it
// before it creates the wrapper whose interfaces depend on it.
class DocumentLaterTest : public WrapperTest {
 protected:
  DocumentLaterTest() {
    workspace_.WriteFile("C:\\Work\\Frame.slddrw", ReadFixture("Frame.slddrw"));
  }
  // The session would otherwise outlive the test and its revision would decide the interfaces in
  // the next one, where Open() counts on having no session.
  ~DocumentLaterTest() override { nrvsw::gSldWorks4EDM.reset(); }
  static void Revision(const std::string& revision) {
    nrvsw::gSldWorks4EDM = std::make_shared<nrvtest::RevisionSessionDouble>(revision);
  }
  // The application is set before the held object because, without a CAD revision, the choice of
  // interfaces asks the application for the file version. The log is cleared last, so the lines of
  // that choice do not appear in the tests.
  std::shared_ptr<SwDMDocument> Wrapper(const ObjectRef& held) {
    auto doc = SwDMDocument::New();
    doc->SetApplication(app);
    doc->SetHeldObject(held);
    ClearLog();
    return doc;
  }
  // A fixture file opened through the application wrapper (no CAD session: every generation).
  std::shared_ptr<ISwDMDocument> Open(const std::string& file, std::int32_t type) {
    // Starts at -1, so the 0 expected below must come from the call.
    std::int32_t result = -1;
    auto doc = app->GetDocument("C:\\Work\\" + file, type, false, result);
    EXPECT_EQ(result, 0) << file;
    ClearLog();
    return doc;
  }

  std::shared_ptr<nrvsw::SwDMApplication> app = nrvsw::SwDMApplication::New();
};

// The double has the same answers ready for each revision. A default in the result therefore shows
// that the wrapper held no reference of that generation and did not ask.
TEST_F(DocumentLaterTest, EachGenerationCallsOnlyWhenItsRevisionHoldsIt) {
  // `called` lists the members expected to reach the held object, in the order in which the test
  // calls them.
  struct Case {
    const char* revision;
    Lines called;
  };
  const Lines first{"GetSheetCount", "GetSheetNames"};
  const Lines second{"GetComponentCount", "IsSmartComponentDocument"};
  const Lines third{"PreviewStreamName", "GetViews"};
  const Lines fourth{"GetPreviewBitmapBytes"};
  // Appends the groups in the order given, which matters because the recorded calls are compared
  // as a sequence.
  auto join = [](std::initializer_list<Lines> parts) {
    Lines all;
    for (const Lines& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
  };
  // The expected calls grow by generation: 2 at 14.0, 4 at 15.0 and 7 at 16.0, where the third and
  // fourth generation come in together.
  for (const Case& c : {Case{"14.0", first}, Case{"15.0", join({first, second})},
                        Case{"16.0", join({first, second, third, fourth})}}) {
    SCOPED_TRACE(c.revision);
    // Has to come before Wrapper(), since the interfaces are chosen when the held object is set
    // and not at each call.
    Revision(c.revision);
    auto held = std::make_shared<nrvtest::DmObjectDouble>("SwDMDocument", kAllGenerations);
    held->answers = {
        {"GetSheetCount", Variant(2)},
        {"GetSheetNames", Variant(platform::sldworks::detail::StringArray({"Sheet1", "Sheet2"}))},
        {"GetComponentCount", Variant(5)},
        {"IsSmartComponentDocument", Variant(true)},
        {"PreviewStreamName", Variant("Preview")},
        {"GetViews", Variant(platform::sldworks::detail::StringArray({"Front"}))},
        {"GetPreviewBitmapBytes", Variant(platform::sldworks::detail::StringArray({"x"}))}};
    auto doc = Wrapper(held);
    // Derived from the list lengths 2, 4 and 7: more than 2 holds from 15.0 on, more than 4 at
    // 16.0 alone. A change to the groups above has to keep these limits valid.
    const bool hasSecond = c.called.size() > 2, hasThird = c.called.size() > 4;
    EXPECT_EQ(doc->GetSheetCount(), 2);
    EXPECT_EQ(Strings(doc->GetSheetNames()).size(), 2u);
    EXPECT_EQ(doc->GetComponentCount(), hasSecond ? 5 : 0);
    EXPECT_EQ(doc->IsSmartComponentDocument(), hasSecond);
    EXPECT_EQ(doc->PreviewStreamName(), hasThird ? "Preview" : "");
    EXPECT_EQ(doc->GetViews().IsEmpty(), !hasThird);
    std::int32_t result = 7;
    // A member of the fourth generation checked with hasThird, which works because both
    // generations arrive at the same revision.
    EXPECT_EQ(doc->GetPreviewBitmapBytes(result).IsEmpty(), !hasThird);
    // Stays 7 at each revision: without the reference nothing is called, and with it the double
    // has no value for the out-argument.
    EXPECT_EQ(result, 7);
    // The seven members were all called on the wrapper; this shows which of them got through to
    // the Document Manager's object.
    EXPECT_EQ(held->calls, c.called);
    // The lines are written with or without the reference.
    EXPECT_EQ(
        Log().back(),
        std::string("16|SwDMDocument.GetPreviewBitmapBytes|ReturnArrayTypeName=Variant/") +
            (hasThird ? "String()\nReturnArrayItemsCount=1" : "Empty\nReturnArrayItemsCount=0") +
            "\nResult=7");
  }
}

TEST_F(DocumentLaterTest, WithoutTheReferenceOutArgumentsStayAsTheCallerGaveThem) {
  // At 14.0 none of the members called below has its interface, although the double would answer
  // it. The empty call list at the end confirms this.
  Revision("14.0");
  auto held = std::make_shared<nrvtest::DmObjectDouble>("SwDMDocument", kAllGenerations);
  auto doc = Wrapper(held);
  // The start values have different types, so a default written by mistake would show in the type
  // as well as in the value.
  Variant original("kept"), replaced(3), broken(true), isVirtual(false);
  doc->GetChangedReferences(original, replaced);
  EXPECT_TRUE(doc->GetAllExternalReferences3(nullptr, broken, isVirtual).IsEmpty());
  // A real object goes in as the stream, so that an argument set to Nothing would be noticed.
  ObjectRef stream = held;
  EXPECT_EQ(doc->GetKeyWordStream2(stream), 0);
  std::int32_t result = 9;
  EXPECT_FALSE(doc->GetPreviewPNGBitmap(result));
  EXPECT_EQ(original.AsString(), "kept");
  EXPECT_EQ(replaced.AsLong(), 3);
  EXPECT_TRUE(broken.AsBool());
  EXPECT_FALSE(isVirtual.AsBool());
  EXPECT_EQ(stream, held);
  EXPECT_EQ(result, 9);
  EXPECT_TRUE(held->calls.empty());
  // The entry line of GetChangedReferences describes the first argument and the exit line the
  // second. Values that are no arrays are logged with their type and a count of 0: "kept" as
  // Variant/String, 3 as Variant/Long.
  EXPECT_EQ(Log(),
            (Lines{"8|SwDMDocument.GetChangedReferences|originalreferencesType=Variant/String\n"
                   "originalreferencesCount=0",
                   "16|SwDMDocument.GetChangedReferences|newreferencesType=Variant/Long\n"
                   "newreferencesCount=0",
                   "8|SwDMDocument.GetAllExternalReferences3|",
                   "16|SwDMDocument.GetAllExternalReferences3|ReturnArrayTypeName=Variant/Empty\n"
                   "ReturnArrayItemsCount=0",
                   "8|SwDMDocument.GetKeyWordStream2|",
                   "16|SwDMDocument.GetKeyWordStream2|XmlDataError=0",
                   "8|SwDMDocument.GetPreviewPNGBitmap|",
                   "16|SwDMDocument.GetPreviewPNGBitmap|PreviewPNGBitmap=[Nothing]\nResult=9"}));
  // GetTable stays unconnected: no call, no line, no object.
  EXPECT_FALSE(doc->GetTable("BOM1"));
  // Four calls with two lines each make 8, so GetTable added none.
  EXPECT_EQ(Log().size(), 8u);
}

// The mode decides which lines are written and must not change the results, so the arrays are
// checked in the same way in all three modes.
TEST_F(DocumentLaterTest, CombinedPropertyQueryAndChangedReferencesLogTheirArraysByMode) {
  auto doc = Open("Frame.sldasm", 2);
  // Gives GetChangedReferences one pair to report. It is done once before the loop, as each turn
  // expects exactly this pair.
  doc->ReplaceReference("\\Work\\Bracket.sldprt", "C:\\Work\\B2.sldprt");
  struct Mode {
    std::int32_t levels;
    bool entry, exit;
  };
  for (const Mode& mode : {Mode{kAllLevels, true, true},
                           Mode{nrvsw::NrvLogProcExit | nrvsw::LogModeWriteFile, false, true},
                           Mode{nrvsw::NrvLogProcEntry | nrvsw::LogModeWriteFile, true, false}}) {
    SCOPED_TRACE(mode.levels);
    // The mode is set before the log is cleared, so the comparison covers just the two calls below
    // under this mode.
    nrvsw::App_SetLogMode(mode.levels);
    ClearLog();
    // Declared inside the loop on purpose: the entry lines describe the arguments as they come in,
    // and they have to be Empty again in each turn.
    Variant names, types, linkedTo, values;
    doc->GetAllCustomPropertyNamesAndValues(names, types, linkedTo, values);
    Variant original, replaced;
    doc->GetChangedReferences(original, replaced);
    // The count is taken from the names because it depends on the fixture. The exit line logs the
    // values, so both arrays must have the same length for the expected text to hold.
    const std::int32_t count = nrvsw::ArrayItemsCount(names);
    EXPECT_GT(count, 0);
    EXPECT_EQ(nrvsw::ArrayItemsCount(values), count);
    EXPECT_EQ(Strings(original), Lines{"\\Work\\Bracket.sldprt"});
    EXPECT_EQ(Strings(replaced), Lines{"C:\\Work\\B2.sldprt"});
    // Built in the order of the calls: four lines when both kinds are on, two otherwise. For the
    // combined query the entry line covers names, types and linked-to, the exit line the values
    // alone.
    Lines expected;
    if (mode.entry)
      expected.push_back(
          "8|SwDMDocument.GetAllCustomPropertyNamesAndValues|namesArrayItemsType=Variant/Empty\n"
          "namesArrayItemsCount=0\ntypesArrayItemsType=Variant/Empty\ntypesArrayItemsCount=0\n"
          "linkedToArrayItemsType=Variant/Empty\nlinkedToArrayItemsCount=0");
    if (mode.exit)
      expected.push_back(
          "16|SwDMDocument.GetAllCustomPropertyNamesAndValues|valuesArrayItemsType=Variant/"
          "String()\n"
          "valuesArrayItemsCount=" +
          std::to_string(count));
    if (mode.entry)
      expected.push_back(
          "8|SwDMDocument.GetChangedReferences|originalreferencesType=Variant/"
          "Empty\noriginalreferencesCount=0");
    if (mode.exit)
      expected.push_back(
          "16|SwDMDocument.GetChangedReferences|newreferencesType=Variant/"
          "String()\nnewreferencesCount=1");
    EXPECT_EQ(Log(), expected);
  }
}

TEST_F(DocumentLaterTest, ReferencesTakeTheDocumentManagersOwnSearchOptionOnly) {
  auto doc = Open("Frame.sldasm", 2);
  // Both start as text, so the arrays found afterwards must come from the call. They run parallel
  // to the references, with two entries each.
  Variant broken("old"), isVirtual("old");
  const Variant refs = doc->GetAllExternalReferences3(nullptr, broken, isVirtual);
  EXPECT_EQ(Strings(refs), (Lines{"\\Work\\Bracket.sldprt", "\\Work\\SubFrame.sldasm"}));
  EXPECT_EQ(nrvsw::ArrayItemsCount(broken), 2);
  EXPECT_EQ(nrvsw::ArrayItemsCount(isVirtual), 2);
  // The Document Manager's own option object is accepted and finds the same two references as a
  // null option.
  EXPECT_EQ(Strings(doc->GetAllExternalReferences2(DmSearchOption(), broken)).size(), 2u);

  // A search option wrapper of ours is refused before the Document Manager is asked.
  const ObjectRef wrapper =
      std::dynamic_pointer_cast<platform::automation::Dispatch>(app->GetSearchOptionObject());
  ASSERT_TRUE(wrapper);
  for (const char* member : {"GetAllExternalReferences2", "GetAllExternalReferences3"}) {
    SCOPED_TRACE(member);
    // Sets both arguments again for each member, since the turn before may have emptied them.
    broken = isVirtual = Variant("old");
    ClearLog();
    const std::string name = member;
    const Variant answer = name.ends_with("2")
                               ? doc->GetAllExternalReferences2(wrapper, broken)
                               : doc->GetAllExternalReferences3(wrapper, broken, isVirtual);
    EXPECT_TRUE(answer.IsEmpty());
    // Here the argument is emptied although the Document Manager was not asked. This differs from
    // a missing reference, where the arguments stay as they were.
    EXPECT_TRUE(broken.IsEmpty());
    // GetAllExternalReferences2 does not take this argument, so "old" survives there and is
    // emptied in the third variant alone.
    EXPECT_EQ(isVirtual.IsEmpty(), name.ends_with("3"));
    EXPECT_EQ(Log(), (Lines{"8|SwDMDocument." + name + "|", "0|SwDMDocument." + name + "|",
                            "16|SwDMDocument." + name +
                                "|ReturnArrayTypeName=Variant/Empty\nReturnArrayItemsCount=0"}));
  }
}

TEST_F(DocumentLaterTest, PreviewsViewsAndSheetsAreTheDocumentManagersOwn) {
  // The views need the third generation of the interface, which 16.0 provides.
  Revision("16.0");
  auto held = std::make_shared<nrvtest::DmObjectDouble>("SwDMDocument", kAllGenerations);
  held->answers["GetPreviewBitmap"] = Variant::Nothing();
  // The view answers no interface at all. It can come back just because the wrapper hands it out
  // as it is, without wrapping or querying it.
  auto view = std::make_shared<nrvtest::DmObjectDouble>("SwDMView", std::vector<Guid>{});
  platform::automation::SafeArray views(platform::automation::VarType::Variant, {{1, 1}});
  views.Set(1, Variant(ObjectRef(view)));
  held->answers["GetViews"] = Variant(views);
  auto doc = Wrapper(held);
  std::int32_t result = 4;
  EXPECT_FALSE(doc->GetPreviewBitmap(result));
  EXPECT_EQ(Log().back(), "16|SwDMDocument.GetPreviewBitmap|PreviewBitmap=[Nothing]\nResult=4");
  const Variant got = doc->GetViews();
  ASSERT_TRUE(got.IsArray());
  // The array starts at 1 as the Document Manager gave it; it is not moved to 0, so callers have
  // to use its bounds.
  EXPECT_EQ(got.AsArray().LBound(), 1);
  EXPECT_EQ(got.AsArray().At(1).AsObject(), ObjectRef(view));
  EXPECT_EQ(
      Log().back(),
      "16|SwDMDocument.GetViews|ReturnArrayTypeName=Variant/Variant()\nReturnArrayItemsCount=1");

  // The stand-in's drawing: its sheets, a picture by its type name, a stream property's two names.
  auto drawing = Open("Frame.slddrw", 3);
  EXPECT_EQ(nrvsw::ArrayItemsCount(drawing->GetSheets()), drawing->GetSheetCount());
  // `result` still holds 4 from the first preview, and the 0 in the exit line below shows that
  // this call has written it.
  const ObjectRef picture = drawing->GetPreviewPNGBitmap(result);
  ASSERT_TRUE(picture);
  EXPECT_EQ(Log().back(), "16|SwDMDocument.GetPreviewPNGBitmap|PreviewPNGBitmap=[" +
                              picture->TypeName() + "]\nResult=0");
  ClearLog();
  EXPECT_EQ(drawing->PreviewStreamName(), "Preview");
  // The entry line has the bare name while the exit line adds [Property Get]. Whoever pairs the
  // lines of a call by name has to allow for that.
  EXPECT_EQ(
      Log(),
      (Lines{"8|SwDMDocument.PreviewStreamName|",
             "16|SwDMDocument.PreviewStreamName[Property Get]|PreviewStreamName=\"Preview\""}));
}

TEST_F(DocumentLaterTest, ByNameOutArgumentsReachTheCaller) {
  auto doc = Open("Bracket.sldprt", 1);
  const ObjectRef byName = std::dynamic_pointer_cast<platform::automation::Dispatch>(doc);
  // The last two elements are the out-arguments: the type goes from 0 to 3, and "old" is replaced
  // by an empty string. The entry line logs the type before the call and leaves out the field
  // name.
  Args args{"Weight", Variant(0), Variant("old")};
  EXPECT_EQ(CallByName(byName, "GetCustomPropertyValues", InvokeKind::Method, args).AsString(),
            "12");
  EXPECT_EQ(args[1].AsLong(), 3);
  EXPECT_EQ(args[2].AsString(), "");
  EXPECT_EQ(Log().front(), "8|SwDMDocument.GetCustomPropertyValues|InfoType=0");
  // An object goes in so that the Nothing coming back is a visible change. With a reference
  // present the argument is overwritten even when there is no stream.
  Args stream{Variant(byName)};
  CallByName(byName, "GetKeyWordStream2", InvokeKind::Method, stream);
  EXPECT_TRUE(stream[0].IsNothing());  // the Document Manager filled no stream
  EXPECT_TRUE(CallMethod(byName, "GetTable", "BOM").IsNothing());
}

}  // namespace
}  // namespace dmtest
