/*
 * Stands in for the session while GUI functions run and turns their calls into lines of text that
 * a test can compare. A test sets the public fields first; the getters hand them out as they are,
 * and the setters of the GUI state write back into them. The members that do work carry nothing
 * out: they format their arguments with the one-letter helpers, pass them to Rec and return a
 * fixed or preset result. Hooks let a test act or look at the state in the middle of such a call.
 */
#pragma once
// The session object as the GUI callback entry and the GUI function numbers use it (header only):
// the application core's session double with the GUI state held as the session holds it, an
// active document to read, and every member a GUI function calls written into the journal as
// "Member(arg, arg, ...)": objects as "doc" or "Nothing", Booleans as True/False, an argument not
// given as "-".
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "platform/automation/Convert.h"
#include "support/app_session_double.h"

namespace nrvtest {

class GuiRecordingSession : public AppSessionDouble {
 public:
  using Long = std::int32_t;
  // The base is initialised before rec_, so it copies the journal pointer before the move empties
  // the parameter.
  explicit GuiRecordingSession(Journal journal)
      : AppSessionDouble(journal), rec_(std::move(journal)) {}

  // The active document.
  ObjectRef activeDoc;
  // Name, title and type are set apart from activeDoc; setting the object alone leaves them empty
  // and 0.
  std::string activeFullName;
  std::string activeTitle;
  Long activeType = 0;
  // Results and side effects of the members that the rows read.
  bool configsAllNewResult = true;
  // Handed out by CurrentSaveAsFile; no recorded member changes it, so a test that needs a change
  // during a call makes it in a hook.
  std::string currentSaveAsFile;
  std::function<void()> whileDoAfterSaveAsCleanRefs;
  std::function<void()> whileMember;  // runs inside every recorded member
  std::function<void()> whileSetActiveDoc;
  ObjectRef messageHandler;
  std::shared_ptr<nrvsw::ISwEventSink> events;

  // GUI state.
  bool guiCallbackBusy = false;
  bool customEventHandling = true;
  // The one display status that is kept, for type 9 and number 98; other pairs read as 3.
  Long status98 = 3;

  void SetActiveDoc() override {
    AppSessionDouble::SetActiveDoc();
    // Runs after the base's own SetActiveDoc, so the hook can change what the following reads of
    // the active document return. The check is needed because calling an empty std::function
    // throws.
    if (whileSetActiveDoc) whileSetActiveDoc();
  }
  ObjectRef MessageHandler() override { return messageHandler; }
  std::shared_ptr<nrvsw::ISwEventSink> Events() override { return events; }
  void SetGUICallbackBusy(bool busy) override { guiCallbackBusy = busy; }
  bool GUICallbackBusy() override { return guiCallbackBusy; }
  void SetCustomEventHandlingEnabled(bool on) override { customEventHandling = on; }
  bool CustomEventHandlingEnabled() override { return customEventHandling; }
  Long GUIDisplayStatus(Long type, Long number) override {
    // After status 1 is set for (9, 98), that pair reads 1 while (9, 97) still reads 3.
    return type == 9 && number == 98 ? status98 : 3;
  }
  void SetGUIDisplayStatus(Long type, Long number, Long& status) override {
    // A status for another pair is dropped without a trace, in the fields as well as in the
    // journal. The caller's variable is only read.
    if (type == 9 && number == 98) status98 = status;
  }

  ObjectRef ActiveDocument() override { return activeDoc; }
  std::string ActiveDocFullName() override { return activeFullName; }
  std::string ActiveDocTitle() override { return activeTitle; }
  Long ActiveDocType() override { return activeType; }
  std::string CurrentSaveAsFile() override { return currentSaveAsFile; }

  // ------------------------------------------------------------ the members the rows call
  ObjectRef NewDoc2(const std::string& a, Long b, bool c, const std::string& d, Long e,
                    const std::string& f, Long g, double h, double i) override {
    // The two doubles are cut to whole numbers for the journal: 0.42 is written as 0 and 2.9 as 2,
    // so expected lines must use the cut values.
    Rec("NewDoc2", {S(a), N(b), B(c), S(d), N(e), S(f), N(g), N(Long(h)), N(Long(i))});
    // No document is made, so the caller goes on with Nothing, as after the other members here
    // that return an object.
    return nullptr;
  }
  ObjectRef OpenDoc(const std::string& a, const std::string& b, Long c, bool d, bool e, bool f,
                    bool g, bool&, bool&, bool h, bool i, bool j, bool k, bool l, bool m,
                    Variant& deps, Variant& refs, bool n, bool o, bool p, bool q, bool r) override {
    // Holds 20 of the 22 arguments: the two unnamed bool references are neither written down nor
    // changed, so the caller's variables keep their values.
    Rec("OpenDoc", {S(a), S(b), N(c), B(d),    B(e),    B(f), B(g), B(h), B(i), B(j),
                    B(k), B(l), B(m), V(deps), V(refs), B(n), B(o), B(p), B(q), B(r)});
    return nullptr;
  }
  bool InsertDoc(const std::string& a, const std::string& b, const ObjectRef& c, const ObjectRef& d,
                 bool e, bool f, bool g, bool h) override {
    Rec("InsertDoc", {S(a), S(b), O(c), O(d), B(e), B(f), B(g), B(h)});
    return true;
  }
  bool SaveAsToNorvane(const ObjectRef& a, const std::string& b, Long c, bool d, bool e, bool f,
                       bool g, bool h, bool i, const Variant& j, Long k) override {
    Rec("SaveAsToNorvane", {O(a), S(b), N(c), B(d), B(e), B(f), B(g), B(h), B(i), V(j), N(k)});
    return true;
  }
  bool DoAfterSaveAsCleanRefs(const ObjectRef& a, const std::string& b, const ObjectRef& c, bool d,
                              bool e, bool f, bool g, bool h, bool i) override {
    Rec("DoAfterSaveAsCleanRefs", {O(a), S(b), O(c), B(d), B(e), B(f), B(g), B(h), B(i)});
    // Runs after Rec, thus after the journal line and after whileMember, and before the caller
    // gets its result. A test can change here what the caller reads once this step is done.
    if (whileDoAfterSaveAsCleanRefs) whileDoAfterSaveAsCleanRefs();
    return true;
  }
  bool UpdateDocument(const std::string& a, Long b, Long c, bool d, bool e, bool f, bool g, bool h,
                      bool i, bool j, bool k, bool l, bool m, const std::string& n) override {
    Rec("UpdateDocument",
        {S(a), N(b), N(c), B(d), B(e), B(f), B(g), B(h), B(i), B(j), B(k), B(l), B(m), S(n)});
    return true;
  }
  bool DocStructureToNorvane(const ObjectRef& a, const std::string& b, bool c) override {
    Rec("DocStructureToNorvane", {O(a), S(b), B(c)});
    return true;
  }
  bool DocConfigsAllNewToNorvane(const ObjectRef& a, const std::string& b) override {
    Rec("DocConfigsAllNewToNorvane", {O(a), S(b)});
    // The result is preset by the test, unlike the fixed true of the other recorded Boolean
    // members; false lets a test follow the caller's other path.
    return configsAllNewResult;
  }
  void CleanRefsAfterSaveAs(bool a, bool b) override { Rec("CleanRefsAfterSaveAs", {B(a), B(b)}); }
  void PrintSaveAsReport(bool a, bool b) override { Rec("PrintSaveAsReport", {B(a), B(b)}); }
  bool BOMtoNORVANE(const ObjectRef& a) override {
    Rec("BOMtoNORVANE", {O(a)});
    return true;
  }
  bool InsertObjectFromFileOverBOM(const std::string& a, const ObjectRef& b, const std::string& c,
                                   const std::string& d) override {
    Rec("InsertObjectFromFileOverBOM", {S(a), O(b), S(c), S(d)});
    return true;
  }
  bool ExportDocInfosToNORVANE(const ObjectRef& a, const std::string& b, const std::string& c,
                               Long d, Long e, Long f, const Variant& g, bool h, bool i,
                               bool j) override {
    Rec("ExportDocInfosToNORVANE", {O(a), S(b), S(c), N(d), N(e), N(f), V(g), B(h), B(i), B(j)});
    return true;
  }
  bool RectifyReferences(const std::string& a, bool b) override {
    Rec("RectifyReferences", {S(a), B(b)});
    return true;
  }
  void EditSelCompEDMRecord(const ObjectRef& a, const std::string& b, Long c) override {
    Rec("EditSelCompEDMRecord", {O(a), S(b), N(c)});
  }
  void EditSelCompEDMLink(const ObjectRef& a, const std::string& b, Long c) override {
    Rec("EditSelCompEDMLink", {O(a), S(b), N(c)});
  }
  ObjectRef NewDrawingFromSelectedComponent(const ObjectRef& a, const std::string& b, Long c,
                                            bool d) override {
    Rec("NewDrawingFromSelectedComponent", {O(a), S(b), N(c), B(d)});
    return nullptr;
  }
  ObjectRef OpenDrawingFromSelectedComponent(const ObjectRef& a, const std::string& b, Long c,
                                             bool d) override {
    Rec("OpenDrawingFromSelectedComponent", {O(a), S(b), N(c), B(d)});
    return nullptr;
  }
  ObjectRef SaveSelectedComponentAsNrvDocSec(const ObjectRef& a, const std::string& b, Long c,
                                             bool d, bool e) override {
    Rec("SaveSelectedComponentAsNrvDocSec", {O(a), S(b), N(c), B(d), B(e)});
    return nullptr;
  }
  bool UpDateSelectedComponent(const ObjectRef& a, const std::string& b, Long c, bool d, bool e,
                               bool f) override {
    Rec("UpDateSelectedComponent", {O(a), S(b), N(c), B(d), B(e), B(f)});
    return true;
  }
  void ReplaceSelectedComponent(const ObjectRef& a, const std::string& b, bool c, bool d, bool e,
                                bool f, const Variant& g, const Variant& h, Long i) override {
    Rec("ReplaceSelectedComponent", {O(a), S(b), B(c), B(d), B(e), B(f), V(g), V(h), N(i)});
  }

  // Quotes set an empty text, written as a pair of quotes, apart from an argument not given.
  // Quotes inside the text are not escaped.
  static std::string S(const std::string& text) { return "\"" + text + "\""; }
  static std::string N(Long number) { return std::to_string(number); }
  static std::string B(bool flag) { return flag ? "True" : "False"; }
  // Every object that is not null reads as doc, so the journal cannot tell which object was
  // passed; a test that cares must compare the objects in another way.
  static std::string O(const ObjectRef& object) { return object ? "doc" : "Nothing"; }
  static std::string V(const Variant& value) {
    // Tested before the conversion, so that an argument not given gets its dash and never reaches
    // CStr.
    if (value.IsMissing()) return "-";
    // The converted text gets no quotes, unlike S, so a Variant with the text 5 and one with the
    // number 5 look the same in the journal.
    return platform::automation::CStr(value);
  }

 private:
  // Builds one journal line: member B with the arguments True and 3 becomes B(True, 3), and an
  // empty list gives B().
  void Rec(const std::string& member, std::initializer_list<std::string> args) {
    std::string call = member + "(";
    bool first = true;
    for (const auto& arg : args) {
      // The separator goes before each argument but the first, which leaves no trailing comma.
      call += (first ? "" : ", ") + arg;
      first = false;
    }
    rec_->push_back(call + ")");
    // Called once the line is in the journal, so lines that the hook causes follow it, and the
    // line stays even if the hook throws. A hook that calls a recorded member comes back here and
    // needs its own way to stop.
    if (whileMember) whileMember();
  }
  Journal rec_;
};

}  // namespace nrvtest
