// The late-bound members of the application side, ahead of the document handling's members (a
// name declared here, ExitApp, takes precedence).
#include "platform/automation/Convert.h"
#include "platform/sldworks/ModelDoc2.h"
#include "platform/sldworks/SldWorksApp.h"

namespace platform::sldworks {

namespace {

using automation::Args;
using automation::CBool;
using automation::CDbl;
using automation::CLng;
using automation::CStr;
using automation::ObjectRef;
using automation::Params;
using automation::Variant;

// The application's frame window, as add-ins ask for it before they build menus.
class AppFrame : public SwObject {
 public:
  explicit AppFrame(win::Hwnd window) : window_(window) {}
  // One table serves all frames: it is built on the first call, and its handlers get the frame
  // they work on as a parameter.
  const automation::MemberTable& Members() const override {
    static const automation::MemberList<AppFrame> table = [] {
      automation::MemberList<AppFrame> m("Frame");
      m.Method("GetHWnd",
               [](AppFrame& f, Args&) { return Variant(static_cast<std::int32_t>(f.window_)); });
      return m;
    }();
    return table;
  }

 private:
  // Copied when the frame object is made, so an object already handed out keeps its handle even if
  // the application's mainWindow_ changes later.
  win::Hwnd window_;
};

// Adding and removing a popup item both build it here, so the same arguments describe the same
// item in both calls. Positions 0 to 2 are numbers, 3 to 6 strings; the braces fill the fields in
// the order AppPopupItem declares them.
AppPopupItem PopupOf(Args& a) {
  return AppPopupItem{CLng(a[0]), CLng(a[1]), CLng(a[2]), CStr(a[3]),
                      CStr(a[4]), CStr(a[5]), CStr(a[6])};
}

}  // namespace

// The table is built once, on the first call, and the reference stays valid until the program
// ends. Handlers must use their parameter s and not capture this, because the same table answers
// for whichever application object asks later.
const automation::MemberTable& SldWorksApp::Members() const {
  using A = SldWorksApp;
  // The initializer captures this only to reach the base class's members while the table is being
  // built; no handler keeps it.
  static const automation::MemberList<A> table = [this] {
    automation::MemberList<A> m("SldWorks");
    // --- identity and lifetime
    m.Method("DateCode", [](A& s, Args&) { return Variant(s.DateCode()); })
        .Method("GetProcessID", [](A& s, Args&) { return Variant(s.GetProcessID()); })
        .Method("GetExecutablePath", [](A& s, Args&) { return Variant(s.GetExecutablePath()); })
        .Method("GetCurrentLanguage",
                [](A& s, Args&) {
                  // Handlers that do their work here, on gui_, mainWindow_ or a fixed answer, call
                  // EnterApp themselves, before anything else and with the member's own name.
                  // Where a handler forwards to a method such as NewPart, that method makes the
                  // call, and a second one here would enter twice.
                  s.EnterApp("GetCurrentLanguage");
                  return Variant("english");
                })
        .Get("UserControl", [](A& s, Args&) { return Variant(s.UserControl()); })
        .Let("UserControl", [](A& s, Args& a) { s.SetUserControl(CBool(a[0])); })
        .Method("ExitApp", [](A& s, Args&) { s.Exit(); })
        .Method("Frame",
                [](A& s, Args&) {
                  s.EnterApp("Frame");
                  // Each call makes a new frame object, owned by the reference returned. Two calls
                  // give two objects, so callers should compare window handles rather than frames.
                  return Variant(ObjectRef(std::make_shared<AppFrame>(s.mainWindow_)));
                })
        .Method("GetFirstDocument",
                [](A& s, Args&) { return Variant(ObjectRef(s.GetFirstDocument())); })
        // --- add-ins
        .Method("LoadAddIn", Params{1, 0},
                [](A& s, Args& a) { return Variant(s.LoadAddIn(CStr(a[0]))); })
        .Method("UnloadAddIn", Params{1, 0},
                [](A& s, Args& a) { return Variant(s.UnloadAddIn(CStr(a[0]))); })
        .Method("GetAddInObject", Params{1, 0},
                [](A& s, Args& a) { return Variant(s.GetAddInObject(CStr(a[0]))); })
        .Method("SetAddinCallbackInfo", Params{3, 0},
                [](A& s, Args& a) {
                  // An argument that is not an object becomes a null callback and is passed on as
                  // such, instead of failing in AsObject.
                  ObjectRef callback = a[1].IsObject() ? a[1].AsObject() : nullptr;
                  // Going through a double lets the first argument exceed 32 bits: 4294967296
                  // arrives unchanged, as a double holds whole numbers exactly up to 2^53. A
                  // fraction would be cut off by the cast.
                  return Variant(s.SetAddinCallbackInfo(static_cast<std::int64_t>(CDbl(a[0])),
                                                        callback, CLng(a[2])));
                })
        // --- menus
        .Method("GetLocalizedMenuName", Params{1, 0},
                [](A& s, Args& a) {
                  s.EnterApp("GetLocalizedMenuName");
                  // The name depends on the menu number alone; no state of the application enters
                  // into it.
                  return Variant(LocalizedMenuName(CLng(a[0])));
                })
        .Method("AddMenu", Params{3, 0},
                [](A& s, Args& a) {
                  s.EnterApp("AddMenu");
                  return Variant(s.gui_.AddMenu(CLng(a[0]), CStr(a[1]), CLng(a[2])));
                })
        .Method("RemoveMenu", Params{3, 0},
                [](A& s, Args& a) {
                  s.EnterApp("RemoveMenu");
                  return Variant(s.gui_.RemoveMenu(CLng(a[0]), CStr(a[1]), CStr(a[2])));
                })
        .Method("AddMenuItem2", Params{7, 0},
                [](A& s, Args& a) {
                  s.EnterApp("AddMenuItem2");
                  // The fields are filled by position, so this list must follow the order in
                  // AppMenuItem. The third and fourth are left blank because the menu text is not
                  // part of the item here; the last is the one that AddMenuItem3 fills from its
                  // eighth argument.
                  AppMenuItem item{CLng(a[0]), CLng(a[1]), "",         "", CLng(a[3]),
                                   CStr(a[4]), CStr(a[5]), CStr(a[6]), ""};
                  // The text in a[2] travels beside the item, not inside it, and AddMenuItem
                  // receives both. The item is given away by the move and must not be used after
                  // this call.
                  return Variant(s.gui_.AddMenuItem(std::move(item), CStr(a[2])));
                })
        .Method("AddMenuItem3", Params{8, 0},
                [](A& s, Args& a) {
                  s.EnterApp("AddMenuItem3");
                  // Same layout as in AddMenuItem2, with a[7] added as the last field; a change to
                  // AppMenuItem has to be carried through both lists.
                  AppMenuItem item{CLng(a[0]), CLng(a[1]), "",         "",        CLng(a[3]),
                                   CStr(a[4]), CStr(a[5]), CStr(a[6]), CStr(a[7])};
                  return Variant(s.gui_.AddMenuItem(std::move(item), CStr(a[2])));
                })
        .Method("AddMenuPopupItem2", Params{8, 0},
                [](A& s, Args& a) {
                  s.EnterApp("AddMenuPopupItem2");
                  return Variant(s.gui_.AddPopupItem(PopupOf(a)));
                })
        .Method("RemoveMenuPopupItem2", Params{8, 0},
                [](A& s, Args& a) {
                  s.EnterApp("RemoveMenuPopupItem2");
                  // Removal takes the full description of the item, not just an id, so a caller
                  // repeats the arguments it used for adding.
                  return Variant(s.gui_.RemovePopupItem(PopupOf(a)));
                })
        // --- toolbars: generation 2 takes bitmap resource ids, generation 4 bitmap files
        .Method("AddToolbar2", Params{6, 0},
                [](A& s, Args& a) {
                  s.EnterApp("AddToolbar2");
                  // Filled by position like the menu items: a field added to AppToolbar anywhere
                  // but at its end would shift the values here and in AddToolbar4.
                  return Variant(s.gui_.AddToolbar(AppToolbar{
                      0, CLng(a[0]), CStr(a[1]), CStr(a[2]), CStr(a[3]), CLng(a[5]), true, {}}));
                })
        .Method("AddToolbar4", Params{6, 0},
                [](A& s, Args& a) {
                  s.EnterApp("AddToolbar4");
                  return Variant(s.gui_.AddToolbar(AppToolbar{
                      0, CLng(a[0]), CStr(a[1]), CStr(a[2]), CStr(a[3]), CLng(a[5]), true, {}}));
                })
        .Method(
            "AddToolbarCommand2", Params{7, 0},
            [](A& s, Args& a) {
              s.EnterApp("AddToolbarCommand2");
              // The first two arguments address the toolbar and go to AddToolbarCommand
              // separately; the command itself starts at a[2], with one number followed by four
              // strings.
              AppToolbarCommand command{CLng(a[2]), CStr(a[3]), CStr(a[4]), CStr(a[5]), CStr(a[6])};
              return Variant(s.gui_.AddToolbarCommand(CLng(a[0]), CLng(a[1]), std::move(command)));
            })
        .Method("RemoveToolbar2", Params{2, 0},
                [](A& s, Args& a) {
                  s.EnterApp("RemoveToolbar2");
                  return Variant(s.gui_.RemoveToolbar(CLng(a[0]), CLng(a[1])));
                })
        .Method("ShowToolbar2", Params{2, 0},
                [](A& s, Args& a) {
                  s.EnterApp("ShowToolbar2");
                  // Showing and hiding share SetToolbarVisible and differ only in the last flag,
                  // so a rule for finding the toolbar belongs there and not in the handlers.
                  return Variant(s.gui_.SetToolbarVisible(CLng(a[0]), CLng(a[1]), true));
                })
        .Method("HideToolbar2", Params{2, 0},
                [](A& s, Args& a) {
                  s.EnterApp("HideToolbar2");
                  return Variant(s.gui_.SetToolbarVisible(CLng(a[0]), CLng(a[1]), false));
                })
        .Method("GetToolbarState2", Params{3, 0},
                [](A& s, Args& a) {
                  // State 0 asks whether the toolbar is shown.
                  s.EnterApp("GetToolbarState2");
                  // Null when no toolbar matches the two numbers. The pointer refers to a toolbar
                  // held elsewhere, so it is used within this handler and not kept.
                  const AppToolbar* toolbar = s.gui_.FindToolbar(CLng(a[0]), CLng(a[1]));
                  // The null test must stay first, since it guards the access to visible. An
                  // unknown toolbar gives False rather than an error, and so does any state other
                  // than 0: for a shown toolbar, state 0 answers True and state 1 answers False.
                  return Variant(toolbar != nullptr && CLng(a[2]) == 0 && toolbar->visible);
                })
        .Method("ArrangeIcons",
                [](A& s, Args&) {
                  s.EnterApp("ArrangeIcons");
                  s.gui_.ArrangeIcons();
                })
        // --- preferences, folders, printer, macros, messages
        .Method("GetUserPreferenceToggle", Params{1, 0},
                [](A& s, Args& a) { return Variant(s.GetUserPreferenceToggle(CLng(a[0]))); })
        .Method("SetUserPreferenceToggle", Params{2, 0},
                [](A& s, Args& a) { s.SetUserPreferenceToggle(CLng(a[0]), CBool(a[1])); })
        .Method("GetUserPreferenceIntegerValue", Params{1, 0},
                [](A& s, Args& a) { return Variant(s.GetUserPreferenceIntegerValue(CLng(a[0]))); })
        .Method("SetUserPreferenceIntegerValue", Params{2, 0},
                [](A& s, Args& a) {
                  // The integer, double and string setters return the result of the call to the
                  // caller, whereas the toggle setter above returns nothing.
                  return Variant(s.SetUserPreferenceIntegerValue(CLng(a[0]), CLng(a[1])));
                })
        .Method("GetUserPreferenceDoubleValue", Params{1, 0},
                [](A& s, Args& a) { return Variant(s.GetUserPreferenceDoubleValue(CLng(a[0]))); })
        .Method("SetUserPreferenceDoubleValue", Params{2, 0},
                [](A& s, Args& a) {
                  return Variant(s.SetUserPreferenceDoubleValue(CLng(a[0]), CDbl(a[1])));
                })
        .Method("GetUserPreferenceStringValue", Params{1, 0},
                [](A& s, Args& a) { return Variant(s.GetUserPreferenceStringValue(CLng(a[0]))); })
        .Method("SetUserPreferenceStringValue", Params{2, 0},
                [](A& s, Args& a) {
                  return Variant(s.SetUserPreferenceStringValue(CLng(a[0]), CStr(a[1])));
                })
        .Method("GetCurrentWorkingDirectory",
                [](A& s, Args&) { return Variant(s.GetCurrentWorkingDirectory()); })
        .Method("SetCurrentWorkingDirectory", Params{1, 0},
                [](A& s, Args& a) { return Variant(s.SetCurrentWorkingDirectory(CStr(a[0]))); })
        .Method("GetSearchFolders", Params{1, 0},
                [](A& s, Args& a) { return Variant(s.GetSearchFolders(CLng(a[0]))); })
        .Method("SetSearchFolders", Params{2, 0},
                [](A& s, Args& a) { return Variant(s.SetSearchFolders(CLng(a[0]), CStr(a[1]))); })
        .Get("ActivePrinter", [](A& s, Args&) { return Variant(s.ActivePrinter()); })
        .Let("ActivePrinter", [](A& s, Args& a) { s.SetActivePrinter(CStr(a[0])); })
        .Method(
            "RunMacro", Params{3, 0},
            [](A& s, Args& a) { return Variant(s.RunMacro(CStr(a[0]), CStr(a[1]), CStr(a[2]))); })
        .Method("RunMacro2", Params{5, 0},
                [](A& s, Args& a) {
                  // The three strings are read before a[4] is overwritten below, so the result
                  // cannot disturb the input.
                  bool ran = s.RunMacro(CStr(a[0]), CStr(a[1]), CStr(a[2]));
                  // Args is taken by reference, so the code replaces whatever was passed in the
                  // fifth position. It is derived from the same flag as the return value: True
                  // goes with 0, False with 1.
                  a[4] = Variant(ran ? 0 : 1);  // swRunMacroError_e: 0 none, 1 invalid argument
                  return Variant(ran);
                })
        .Method("SendMsgToUser2", Params{3, 0}, [](A& s, Args& a) {
          return Variant(s.SendMsgToUser2(CStr(a[0]), CLng(a[1]), CLng(a[2])));
        });
    // Adds the members for new documents to this same list, still within the one-time construction
    // and ahead of the base class's members.
    AddNewDocumentMembers(m);
    // The qualified name calls the base version directly. A plain Members() would be dispatched
    // back to this function and enter the initialization of the static table while it is still
    // running. Coming last, the base members are added when the application's own names are
    // already in the list.
    for (const automation::Member& member : SldWorks::Members().Entries()) m.Add(member);
    return m;
  }();
  return table;
}

}  // namespace platform::sldworks
