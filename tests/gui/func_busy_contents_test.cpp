// What the function progress window shows for a function (read from its argument array) and its
// two item lists; the window's object in the session's slots and at the application's stop.
#include <gtest/gtest.h>

#include "gui/frmSwFuncBusy_tables.h"
#include "gui/func_busy_fixture.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ImageCombo.h"
#include "platform/ui/Pictures.h"

namespace nrvtest {
namespace {

using platform::automation::SafeArray;
using platform::automation::Variant;
using platform::ui::ImageCombo;
using platform::ui::PictureBox;

// The position of an element decides its meaning: the file stands at 0, and what follows depends
// on the function, such as a selection type or flags given as text.
Variant TextArgs(std::initializer_list<const char*> elements) {
  std::vector<Variant> values;
  for (const char* element : elements) values.emplace_back(element);
  return Variant(SafeArray::Of(std::move(values)));
}

// What the window shows while its call runs.
struct Contents {
  std::string title;
  std::string picture;
  std::string pictureTip;
  std::string file;
  std::string filePicture;
  std::string fileTip;
  // The defaults double as the sign that nothing was captured: both arrows off and every text
  // empty.
  bool arrow0 = false;
  bool arrow1 = false;
  std::string swTip;
  std::string nrvTip;
  std::string swListTip;
  std::string nrvListTip;
};

class FuncBusyContentsTest : public FuncBusyTest {
 protected:
  // The window is unloaded when its call ends, so its contents have to be read while the call
  // runs. The same capture hangs on both ways out: the calls into Norvane's library and the
  // members of the SolidWorks session. With several calls in one run, the last one made while the
  // window is visible counts.
  FuncBusyContentsTest() {
    const auto capture = [this] {
      if (!Window().Visible()) return;
      Contents c;
      c.title = Control("LblSwFunc").Caption();
      c.picture = Control<PictureBox>("PicFunc").picture;
      c.pictureTip = Control("PicFunc").toolTipText;
      c.file = Control("LblActiveFile").Caption();
      c.filePicture = Control<PictureBox>("PicActiveFile").picture;
      c.fileTip = Control("PicActiveFile").toolTipText;
      c.arrow0 = Control("ImgArrow", 0).visible;
      c.arrow1 = Control("ImgArrow", 1).visible;
      c.swTip = Control("PicSW").toolTipText;
      c.nrvTip = Control("PicNrv").toolTipText;
      c.swListTip = Control("ImgCmbSW").toolTipText;
      c.nrvListTip = Control("ImgCmbNrv").toolTipText;
      shown = c;
    };
    Norvane().whileOxaCall = [capture](const std::string&) { capture(); };
    session->whileMember = capture;
  }

  Contents Show(const std::string& name, const Variant& args) {
    // Cleared first, so that a run which shows no window returns empty contents and not those of
    // the run before.
    shown = Contents();
    Run(name, args);
    return shown;
  }

  Contents shown;
};

// With no argument array to read, the file shown is the active document, and the title is the one
// GetFuncTitle gives for the number and the document type 2. Number 7 shares its picture with the
// named function SAVEASTONORVANE.
TEST_F(FuncBusyContentsTest, AGuiNumberReadsNoArguments) {
  OpenDocument(2, "C:\\Work\\Welle.sldasm");
  Window().OnGUICallback(7);
  EXPECT_EQ(shown.title,
            nrvsw::GetFuncTitle(Variant(7), false, false, false, false, 0, 2, 0, false, false));
  EXPECT_EQ(shown.picture, "ImgLstNrvSWFuncs(SAVEASTONORVANE)");
  EXPECT_EQ(shown.pictureTip, shown.title);
  EXPECT_EQ(shown.file, "Welle.sldasm");
  EXPECT_EQ(shown.filePicture, "ImgLstNrvSWItems(SLDASM)");
  EXPECT_EQ(shown.fileTip, "C:\\Work\\Welle.sldasm");
}

TEST_F(FuncBusyContentsTest, TheFlagsOfInsertDocComeFromTheirElementsOrTheirDefaults) {
  OpenDocument(3, "C:\\Work\\Blatt.slddrw");
  const Variant func("INSERTDOC");
  const std::string namedView =
      nrvsw::GetFuncTitle(func, false, true, false, false, 0, 3, 1, false, false);
  const std::string newDocument =
      nrvsw::GetFuncTitle(func, true, false, false, false, 0, 3, 1, false, false);
  // The two expected titles differ just in the second and third argument. Were they equal, the
  // checks below would pass whatever flags the window read.
  ASSERT_NE(namedView, newDocument);
  // The file alone leaves the defaults, which give the title of the named view. The longer array
  // turns both flags round, and the spaces around False and True do not disturb the reading.
  EXPECT_EQ(Show("InsertDoc", TextArgs({"C:\\Work\\Welle.sldprt"})).title, namedView);
  EXPECT_EQ(Show("InsertDoc", TextArgs({"C:\\Work\\Welle.sldprt", " False ", "", " True"})).title,
            newDocument);
}

// The type " 20 " changes the bracketed part of the title from Text_16 to Text_15. An array
// without a usable second element and a plain text in place of an array both fall back to Text_16
// and raise nothing to the caller.
TEST_F(FuncBusyContentsTest, ASelectionTypeIsReadTrimmedAndAnEmptyArrayKeepsTheDefaults) {
  OpenDocument(2, "C:\\Work\\Welle.sldasm");
  EXPECT_EQ(Show("SAVEASTONORVANE", TextArgs({"C:\\Work\\Welle.sldasm", " 20 "})).title,
            "Text_5 [Text_15]");
  EXPECT_EQ(
      Show("SAVEASTONORVANE", Variant(SafeArray(platform::automation::VarType::Variant, {{0, 0}})))
          .title,
      "Text_5 [Text_16]");
  EXPECT_EQ(Show("SAVEASTONORVANE", Variant("no array")).title, "Text_5 [Text_16]");
}

TEST_F(FuncBusyContentsTest, TheFileIsShownByNameWithThePictureOfItsType) {
  struct Case {
    const char* file;
    const char* label;
    const char* picture;
    const char* tip;
  };
  // The picture and the tip come together or not at all: a text without an extension and a file of
  // a foreign type get neither, but still get their label. The extension is matched without regard
  // to letter case.
  for (const Case& c : std::vector<Case>{
           {"C:\\Work\\Baugruppe 1.SLDASM", "Baugruppe 1.SLDASM", "ImgLstNrvSWItems(SLDASM)",
            "C:\\Work\\Baugruppe 1.SLDASM"},
           {"Bitte warten", "Bitte warten", "", ""},
           {"Welle.sldprt", "Welle.sldprt", "ImgLstNrvSWItems(SLDPRT)", "Welle.sldprt"},
           {"C:\\Work\\Liste.xls", "Liste.xls", "", ""}}) {
    const Contents shownFor = Show("NEWDOC", TextArgs({c.file}));
    EXPECT_EQ(shownFor.file, c.label) << c.file;
    EXPECT_EQ(shownFor.filePicture, c.picture) << c.file;
    EXPECT_EQ(shownFor.fileTip, c.tip) << c.file;
    // The list tips are set late in the fill, so a text here shows that the fill ran to its end,
    // unlike with the short extension in the next test.
    EXPECT_FALSE(shownFor.swListTip.empty()) << c.file;
  }
}

// Unlike .xls, which is passed over, .prt leads to a picture lookup that fails. The label is
// already set by then; the picture and the tips of both lists are not, and the window is shown all
// the same.
TEST_F(FuncBusyContentsTest, AShortExtensionStopsTheFillAfterTheFileName) {
  const Contents c = Show("NEWDOC", TextArgs({"C:\\Work\\Welle.prt"}));
  EXPECT_EQ(c.file, "Welle.prt");
  EXPECT_EQ(c.filePicture, "");
  EXPECT_EQ(c.swListTip, "");
  EXPECT_EQ(c.nrvListTip, "");
  EXPECT_TRUE(Logged("frmSwFuncBusy.InitForm[Error -X-]"));
}

TEST_F(FuncBusyContentsTest, AFlagThatIsNoBooleanLeavesTheLayoutAndTheDelayBefore) {
  std::int64_t start = runtime_.Clock().TickMillis();
  std::int64_t delay = -1;
  // The hook holds one function, so the fixture's capture is kept and called from the new one;
  // otherwise Show would return empty contents.
  const auto capture = Norvane().whileOxaCall;
  Norvane().whileOxaCall = [&](const std::string& func) {
    delay = runtime_.Clock().TickMillis() - start;
    capture(func);
  };
  // A first fill that fails: no delay set yet, so the shortest wait.
  const Contents failed = Show("INSERTDOC", TextArgs({"C:\\Work\\Welle.sldprt", "vielleicht"}));
  // Both texts are those the window has before any fill, because the flag could not be read as a
  // boolean and the fill stopped before it set them. With the delay still at 0, TriggerStepsFor
  // gives one interval of 20 ms.
  EXPECT_EQ(failed.title, "SolidWorks-Funktion");
  EXPECT_EQ(failed.file, "Aktuelle Datei");
  EXPECT_EQ(delay, 20);
  EXPECT_TRUE(Logged("frmSwFuncBusy.InitForm[Error -X-]"));
  // A fill that succeeds sets the delay to 10 ms. The failing fill after it leaves that value
  // alone, so the last call waits 10 and not 20.
  Show("NEWDOC", TextArgs({}));
  // The clock has moved on during the two runs, so the delay has to be measured from a new start.
  start = runtime_.Clock().TickMillis();
  Show("INSERTDOC", TextArgs({"C:\\Work\\Welle.sldprt", "vielleicht"}));
  EXPECT_EQ(delay, 10);
}

TEST_F(FuncBusyContentsTest, TheArrowAndTheTwoPicturesShowTheDirection) {
  const Contents toNorvane = Show("SAVEASTONORVANE", TextArgs({}));
  EXPECT_TRUE(toNorvane.arrow0);
  EXPECT_FALSE(toNorvane.arrow1);
  EXPECT_EQ(toNorvane.swTip, "Source Application");
  EXPECT_EQ(toNorvane.nrvTip, "Target Application");
  // Makes sure that the second function really points the other way; with index 0 the checks below
  // would fail for a reason that has nothing to do with the window.
  ASSERT_EQ(nrvsw::GetFuncArrowIndex(Variant("OPENDRAWINGFROMMODEL")), 1);
  const Contents fromNorvane = Show("OpenDrawingFromModel", TextArgs({}));
  EXPECT_FALSE(fromNorvane.arrow0);
  EXPECT_TRUE(fromNorvane.arrow1);
  EXPECT_EQ(fromNorvane.swTip, "Target Application");
  EXPECT_EQ(fromNorvane.nrvTip, "Source Application");
}

TEST_F(FuncBusyContentsTest, ItemsOfFilesShowTheirTypeAndTextsStandAsGiven) {
  // The flag says whether the text is to be treated as a file. With true, a known type gives the
  // bare name, a picture and the full path as tag; with false the same path stands unchanged and
  // without a picture. Adding an item also loads the window, without showing it.
  Window().AddSwItem("C:\\Work\\Welle.sldasm", true);
  Window().AddSwItem("C:\\Work\\Welle.sldasm", false);
  Window().AddNrvItem("C:\\Work\\Liste.xls", true);
  Window().AddNrvItem("C:\\Work\\Welle.prt", true);
  const auto& sw = Control<ImageCombo>("ImgCmbSW");
  const auto& nrv = Control<ImageCombo>("ImgCmbNrv");
  EXPECT_FALSE(sw.visible);
  EXPECT_FALSE(nrv.visible);
  EXPECT_EQ(sw.imageList, "ImgLstNrvSWApps");
  ASSERT_EQ(sw.Items().size(), 2u);
  EXPECT_EQ(sw.Items()[0].text, "Welle.sldasm");
  EXPECT_EQ(sw.Items()[0].image, "ImgLstNrvSWItems(SLDASM)");
  EXPECT_EQ(sw.Items()[0].tag, "C:\\Work\\Welle.sldasm");
  EXPECT_EQ(sw.Items()[1].text, "C:\\Work\\Welle.sldasm");
  EXPECT_EQ(sw.Items()[1].image, "");
  // The count is 2 although the second call failed: the item is added first and its text is set
  // after the picture lookup, which raises the error for .prt.
  ASSERT_EQ(nrv.Items().size(), 2u);
  EXPECT_EQ(nrv.Items()[0].text, "C:\\Work\\Liste.xls");
  EXPECT_EQ(nrv.Items()[1].text, "");  // no picture for the short extension: the item stays empty
  EXPECT_TRUE(Logged("frmSwFuncBusy.AddNrvItem[Error -X-]"));
}

TEST_F(FuncBusyContentsTest, TheLayoutPlacesEveryControlInTwips) {
  Window().AddSwItem("x", false);  // loads the window
  struct Place {
    const char* name;
    std::int32_t index, left, top, width, height;
  };
  // An index of -1 stands for a control outside any control array. A twip is 1/1440 inch, so at 96
  // dpi 15 twips make a pixel and the 360 of PicFunc are 24 pixels. The two arrows share one place
  // because just one of them is visible at a time.
  for (const Place& p : std::vector<Place>{{"PicFunc", -1, 120, 240, 360, 360},
                                           {"LblSwFunc", -1, 600, 240, 4575, 300},
                                           {"PicActiveFile", -1, 480, 720, 375, 375},
                                           {"LblActiveFile", -1, 960, 780, 4215, 255},
                                           {"PicSW", -1, 600, 1440, 510, 510},
                                           {"ImgArrow", 0, 1800, 1440, 1800, 465},
                                           {"ImgArrow", 1, 1800, 1440, 1800, 465},
                                           {"PicNrv", -1, 4200, 1440, 510, 510},
                                           {"ImgCmbSW", -1, 240, 2400, 1575, 330},
                                           {"ImgCmbNrv", -1, 3600, 2400, 1455, 330}}) {
    const platform::ui::Control& c = Control(p.name, p.index);
    EXPECT_EQ((std::vector<std::int32_t>{c.left, c.top, c.width, c.height}),
              (std::vector<std::int32_t>{p.left, p.top, p.width, p.height}))
        << p.name;
  }
  EXPECT_EQ(Control("LblSwFunc").font.size, 13.5);
  EXPECT_EQ(Control("LblActiveFile").font.size, 9.75);
  EXPECT_EQ(Control("LblSwFunc").font.name, "MS Sans Serif");
  EXPECT_EQ((std::vector<std::int32_t>{Window().width, Window().height}),
            (std::vector<std::int32_t>{5370, 3090}));
  EXPECT_EQ(Window().borderStyle, platform::ui::BorderStyle::FixedDialog);
  EXPECT_FALSE(Window().showInTaskbar);
  const auto& functions = Control<platform::ui::ImageList>("ImgLstNrvSWFuncs");
  EXPECT_EQ(functions.Count(), 27);
  // Positions in an image list count from 1: OPENDOC at 27 is the last of the 27 pictures.
  EXPECT_EQ(functions.IndexOf("PRINTDOC"), 14);
  EXPECT_EQ(functions.IndexOf("OPENDOC"), 27);
  EXPECT_EQ(Control<platform::ui::ImageList>("ImgLstNrvSWItems").IndexOf("SLDDRW"), 3);
  EXPECT_EQ(Control<platform::ui::ImageList>("ImgLstNrvSWApps").IndexOf("SW"), 2);
}

TEST_F(FuncBusyContentsTest, TheSessionReachesTheWindowAndTheStopDropsIt) {
  nrvsw::SessionFunctionSeams& slots = nrvsw::TheSessionFunctionSeams();
  // The slot takes its arguments by reference, so each one needs a variable, even those without
  // content.
  std::string name = "SAVEASTONORVANE", contextFile, contextKey;
  Variant noArgs;
  platform::automation::ObjectRef noDoc;
  std::int32_t context = 5, returnType = 0;
  bool inContext = false;
  EXPECT_EQ(slots.BusyForm_CallFunc(name, noArgs, noDoc, context, inContext, contextFile,
                                    contextKey, returnType),
            1);
  EXPECT_EQ(platform::ui::ShownForms().size(), 1u);
  std::int32_t oxaCall = 96;
  // Number 96 loads the window but leaves it unshown until the message loop runs, so there is a
  // loaded window for the stop to drop. The flag set next shows that the shared state is reset
  // with it and does not reach the next session.
  slots.BusyForm_OnGUICallback(oxaCall);
  nrvsw::FuncBusyWindow().SuppressForm = true;
  EXPECT_TRUE(Window().Loaded());
  nrvsw::UnloadDialog("frmSwFuncBusy");
  EXPECT_FALSE(nrvsw::FuncBusyWindow().Loaded);
  EXPECT_FALSE(nrvsw::FuncBusyWindow().SuppressForm);
  EXPECT_FALSE(Window().Loaded());
}

}  // namespace
}  // namespace nrvtest
