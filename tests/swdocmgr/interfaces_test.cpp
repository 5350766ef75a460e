// The class factory by its class id, the application's two interfaces, and the document interface
// generations that a file's version offers under the library's latest supported version.
#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"
#include "platform/sldworks/DocumentCodec.h"
#include "platform/swdocmgr/Application.h"
#include "platform/swdocmgr/Document.h"
#include "swdocmgr/docmgr_fixture.h"
#include "support/error_of.h"

namespace dmtest {
namespace {

using platform::automation::Guid;
using platform::automation::RuntimeError;

using nrvtest::ErrorOf;

TEST_F(DocMgrTest, ClassFactoryIsCreatedByItsClassIdAndCanFail) {
  // The hex digits are in lower case here and in upper case in the failing id below. That id
  // differs from this one in its last digit alone (F for E), which is enough for error 429, so a
  // near match never yields a factory.
  auto factory = dm::CreateClassFactory(Guid::Literal("{00ab5d8d-2b8f-416b-9761-92facc8872be}"));
  ASSERT_TRUE(factory);
  EXPECT_EQ(factory->TypeName(), "SwDMClassFactory");
  EXPECT_TRUE(factory->QueryInterface(Guid::Literal("{BDF10361-1191-42F8-80D7-55B86EBC9EDD}")));
  ObjectRef app = CallMethod(factory, "GetApplication").AsObject();
  ASSERT_TRUE(app);
  EXPECT_EQ(app->TypeName(), "SwDMApplication");
  EXPECT_EQ(CallMethod(app, "GetLatestSupportedFileVersion").AsLong(), 4100);

  EXPECT_EQ(ErrorOf([] {
              dm::CreateClassFactory(Guid::Literal("{00AB5D8D-2B8F-416B-9761-92FACC8872BF}"));
            }),
            429);
  // The switch makes creation fail even for the right class id. It has to be off again before
  // Application() is used below, because that helper creates a new factory on each call.
  dm::TheSettings().factoryCreationFails = true;
  EXPECT_EQ(ErrorOf([] { dm::CreateClassFactory(dm::clsid::kClassFactory); }), 429);

  // Giving the application can fail too (a member failing with any error).
  dm::TheSettings().factoryCreationFails = false;
  // The last number is how often the rule fires. With 1, the first Application() raises 462 and
  // the second succeeds. The rule goes by type and member name, since the factory it hits does not
  // exist yet when the rule is laid.
  platform::sldworks::InjectFailure({nullptr, "SwDMClassFactory", "GetApplication", 462, 1});
  EXPECT_EQ(ErrorOf([] { Application(); }), 462);
  EXPECT_TRUE(Application());  // the rule was used up
}

TEST_F(DocMgrTest, SecondApplicationInterfaceCanBeRefused) {
  ObjectRef app = Application();
  EXPECT_TRUE(app->QueryInterface(dm::iid::kApplication));
  ASSERT_TRUE(app->QueryInterface(dm::iid::kApplication2));
  // The second argument is passed by reference for the result code. It starts at -1, so kFail can
  // only be there because the call wrote it.
  Args args{Variant::Nothing(), Variant(-1)};
  EXPECT_TRUE(CallByName(app, "GetDocument2", InvokeKind::Method, args).IsNothing());
  EXPECT_EQ(args[1].AsLong(), dm::open_error::kFail);

  // The refusal reaches an application object that was handed out before the switch was set; the
  // object is not fetched again.
  dm::TheSettings().secondApplicationInterfaceRefused = true;
  EXPECT_TRUE(app->QueryInterface(dm::iid::kApplication));
  EXPECT_FALSE(app->QueryInterface(dm::iid::kApplication2));
  Args again{Variant::Nothing(), Variant(-1)};
  EXPECT_EQ(ErrorOf([&] { CallByName(app, "GetDocument2", InvokeKind::Method, again); }), 438);
  // The -1 is still in place: the call by name ended with 438 without writing a result, so a
  // caller must not read the code after an error.
  EXPECT_EQ(again[1].AsLong(), -1);
  EXPECT_TRUE(Open(app, "C:\\Work\\Bracket.sldprt", 1, true));  // the first interface still works
}

// Writes the bracket with another file version.
void WriteVersion(nrvtest::TempWorkspace& ws, const std::string& path, int version) {
  // The fixture is parsed anew for each file, so the written copy differs from it in the version
  // alone and one case cannot leak into the next.
  auto model = platform::sldworks::model::ParseDocument(ReadFixture("Bracket.sldprt"));
  model.fileVersion = version;
  ws.WriteFile(path, platform::sldworks::model::WriteDocument(model));
}

TEST_F(DocMgrTest, DocumentOffersTheGenerationsOfItsFileVersion) {
  struct Case {
    int fileVersion;
    int latest;
    int generation;  // the highest offered; 0 is the base interface alone
  };
  // The versions stand on both sides of each threshold: 3099 and 3100, 3399 and 3400, 3799 and
  // 3800. Generations 3 and 4 arrive together at 3800, so no row expects 3. The row with 3400
  // twice shows that a file exactly at the library's latest version still opens.
  const Case cases[] = {
      {3099, 4100, 0}, {3100, 4100, 1}, {3399, 4100, 1}, {3400, 4100, 2},
      {3799, 4100, 2}, {3800, 4100, 4}, {4100, 4100, 4}, {3400, 3400, 2},
      {0, 3800, 4},    {0, 3100, 1},    {0, 3099, 0},  // no version stamp: read as the library's
                                                       // own
  };
  // The position in this array and in the member list below is the generation number. The inner
  // loop uses g for both, so the two must keep the same order.
  const Guid generations[] = {dm::iid::kDocument, dm::iid::kDocument1, dm::iid::kDocument2,
                              dm::iid::kDocument3, dm::iid::kDocument4};
  // One member of each generation, called by name; 438 where the generation is not offered.
  const char* members[] = {"GetVersion", "GetSheetCount", "GetComponentCount", "GetCutListItems",
                           "GetPreviewBitmapBytes"};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "file version " << c.fileVersion << ", latest " << c.latest);
    // The latest version is set before the document is opened, and for every row, because a file
    // with version 0 takes its generation from it: with latest 3100 the document offers
    // generations 0 and 1.
    dm::TheSettings().latestSupportedFileVersion = c.latest;
    WriteVersion(ws, "C:\\Work\\Versioned.sldprt", c.fileVersion);
    ObjectRef doc = Open(Application(), "C:\\Work\\Versioned.sldprt", 1, true);
    ASSERT_TRUE(doc);
    for (int g = 0; g <= 4; ++g) {
      bool offered = g <= c.generation;
      EXPECT_EQ(doc->QueryInterface(generations[g]) != nullptr, offered) << "generation " << g;
      // The fifth member takes a by-reference result and the other four take nothing, so the list
      // is emptied for those.
      Args args{Variant(0)};
      if (g < 4) args.clear();
      // Access by name must agree with access by interface. For file version 3400 the first three
      // members give 0, and GetCutListItems and GetPreviewBitmapBytes give 438.
      EXPECT_EQ(ErrorOf([&] { CallByName(doc, members[g], InvokeKind::Method, args); }),
                offered ? 0 : 438)
          << members[g];
    }
  }
}

TEST_F(DocMgrTest, GenerationInterfacesReachTheirMembersTyped) {
  ObjectRef doc = Open(Application(), "C:\\Work\\Frame.slddrw", 3, true);
  auto third = platform::automation::Query<dm::DmDocument3>(doc);
  ASSERT_TRUE(third);
  EXPECT_EQ(third->FullName(), "C:\\Work\\Frame.slddrw");  // a generation extends the ones before
  Variant sheets = third->GetSheets();
  ASSERT_TRUE(sheets.IsArray());
  ASSERT_EQ(sheets.AsArray().ElementCount(), 2u);
  // Array positions count from 0, so At(1) is the second sheet, and At(2) below is the third view.
  const ObjectRef& sheet = sheets.AsArray().At(1).AsObject();
  EXPECT_EQ(sheet->TypeName(), "SwDMSheet");
  EXPECT_EQ(platform::automation::CStr(GetProperty(sheet, "Name")), "Sheet2");
  const Variant views = third->GetViews();
  ASSERT_EQ(views.AsArray().ElementCount(), 4u);
  // Views of every sheet in order, each naming the model and configuration it shows.
  const ObjectRef& view = views.AsArray().At(2).AsObject();
  EXPECT_EQ(view->TypeName(), "SwDMView");
  EXPECT_EQ(platform::automation::CStr(GetProperty(view, "Name")), "Drawing View3");
  EXPECT_EQ(platform::automation::CStr(GetProperty(view, "ReferencedDocument")),
            "C:\\Work\\Bracket.sldprt");
  EXPECT_EQ(platform::automation::CStr(GetProperty(view, "ReferencedConfiguration")), "Long");
  EXPECT_EQ(Strings(third->GetTableNames(dm::table_type::kBillOfMaterials)),
            (std::vector<std::string>{"Bill of Materials1", "BomTable1"}));
  // A table is found by its name in any case; an unknown name gives a null object and no error.
  EXPECT_EQ(third->GetTable("bomtable1")->TypeName(), "SwDMTable");
  EXPECT_FALSE(third->GetTable("Nope"));
  std::int32_t result = -1;
  ObjectRef preview = third->GetPreviewBitmap(result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(preview->TypeName(), "Picture");
  auto fourth = platform::automation::Query<dm::DmDocument4>(doc);
  Variant bytes = fourth->GetPreviewBitmapBytes(result);
  EXPECT_EQ(bytes.AsArray().ElementType(), platform::automation::VarType::Byte);
  EXPECT_GT(bytes.AsArray().ElementCount(), 0u);
}

TEST_F(DocMgrTest, FileNewerThanTheLibraryDoesNotOpen) {
  // Lowering the limit to 4000 makes the unchanged fixture too new. The form of Open that hands
  // back the result code is needed, as the shorter one expects success.
  dm::TheSettings().latestSupportedFileVersion = 4000;
  int result = -1;
  EXPECT_FALSE(Open(Application(), "C:\\Work\\Bracket.sldprt", 1, true, result));
  EXPECT_EQ(result, dm::open_error::kFutureVersion);
}

}  // namespace
}  // namespace dmtest
