// The function title: a base title by key, then a qualifier by key and the call's flags; the
// finished title loses every "&" (the texts carry menu accelerators).
#include <vector>

#include "foundation/ProcScope.h"
#include "gui/frmSwFuncBusy_tables.h"
#include "gui/frmSwFuncBusy_wording.h"
#include "platform/automation/Strings.h"

namespace nrvsw {

using detail::AppText;
using detail::BracketForm;
using detail::ColonForm;
using detail::DashForm;
using detail::FindRow;
using detail::KeyIs;
using detail::TableKey;
using detail::Wording;
using platform::automation::Variant;

namespace {

// FindRow takes the first row whose keys contain the key, so a key listed in two rows would get
// the title of the upper one.
struct BaseTitleRow {
  std::vector<TableKey> keys;
  Wording title;
};

// Every key the title knows; "INSERTDOC" depends on its flag and is not here.
const std::vector<BaseTitleRow>& BaseTitles() {
  // Static, so the rows are built once, on the first call. FindRow returns a pointer into this
  // vector, which stays valid because the table never changes afterwards. The rows hold text
  // numbers, not texts.
  static const std::vector<BaseTitleRow> kRows = {
      {{2, 3, 4, 23, "NEWDOC"}, {{2}}},
      {{5, 6, 15, 16}, {{4}}},
      {{25, 26}, {{201}}},
      {{7, 8, "SAVEASTONORVANE"}, {{5}}},
      {{45, 46}, {{479}}},
      {{10, "HELP"}, {{8}}},
      {{11, "INFO"}, {{9}}},
      {{12, 13, 14, 24, "OPENDOC"}, {{3}}},
      {{17, 18, "DOCSTRUCTURETONORVANE", "DOAFTERSAVEASCLEANREFS"}, {{6}}},
      {{40, "BOMTONORVANE", "ORXDBOM"}, {{216}}},
      {{19, "DOCCONFIGSALLNEWTONORVANE", "DOCCONFIGSINGLECHANGETONORVANE"}, {{207}}},
      {{20, "CLEANREFSAFTERSAVEAS"}, {{18}}},
      {{21, 22, "PRINTSAVEASREPORT"}, {{17}}},
      {{9, 39, 49, 51, 66, 67, 68, "UPDATEPROPS", "UPDATEDOCINFOS", "UPDATESELECTEDCOMPONENT",
        "UPDATEDOCUMENT"},
       {{7, 208}}},
      {{50, "EXPORTDOCINFOSTONORVANE"}, {{7, 209}}},
      {{27, 28, 52, "EDITSELECTEDRECORD"}, {{480}}},
      {{47, 48, 53, "EDITSELECTEDLINK"}, {{481}}},
      {{30, 31, 32, 42, 43, 44, 71, "REPLACESELECTEDCOMPONENT"}, {{203}}},
      {{"ONEDMRECORDCHANGE"}, {{}, "Aktualisierungen nach Änderung der Dokumentinformationen"}},
      {{"UPDATECOMPNAMES"}, {{}, "Aktualisieren der Komponentennamen"}},
      {{"PRINTDOC"}, {{538}}},
      {{"SAVEASTIFF"}, {{}, "Als TIFF-Datei speichern"}},
      {{"SETNOTIFYSAVEASNAME"}, {{109}}},
      {{57, 58, 59, "OPENDRAWINGFROMMODEL", "OPENDRAWINGFROMSELECTEDCOMPONENT"}, {{603}}},
      {{60, 61, 62, 63, 64, 65, "SAVEASNRVDOCSEC", "SAVESELECTEDCOMPONENTASNRVDOCSEC"}, {{604}}},
      {{kGuiFuncOxaCall}, {{}, "NORVANE-Oxa_Call"}},
  };
  // A row with two numbers, such as {7, 208}, reads as text 7, a blank, then text 208.
  return kRows;
}

// The key "INSERTDOC" cannot be a table row because its title depends on InsertNewDoc: true gives
// text 201, as for numbers 25 and 26, and false gives text 4, as for 5, 6, 15 and 16. Other keys
// go through the table.
std::string BaseTitle(const Variant& Func, bool InsertNewDoc) {
  if (KeyIs(Func, {"INSERTDOC"})) return AppText(InsertNewDoc ? 201 : 4);
  const BaseTitleRow* row = FindRow(Func, BaseTitles());
  // A key without a row is no error: the base is empty, and AppendQualifier still runs on it.
  return row ? row->title.Read() : std::string();
}

// The qualifier of inserting into an active document of TargetDocType: partText for a part
// (none when 0), modelText for an assembly or a drawing, and for a drawing the bracket viewText.
// Appended part by part, so that a failing text keeps what was appended before it.
void AppendInsertQualifier(std::string& title, std::int32_t TargetDocType, std::int32_t partText,
                           std::int32_t modelText, std::int32_t viewText) {
  // Number 5 passes 211, 10, 13. In a part it adds ": " and text 211; in an assembly ": " and text
  // 10; in a drawing ": " and text 10, then text 13 in brackets. Number 6 passes 0 as partText, so
  // a part adds nothing. Types outside 1 to 3 add nothing either.
  if (TargetDocType == 1 && partText != 0) title += ColonForm(AppText(partText));
  if (TargetDocType == 2 || TargetDocType == 3) title += ColonForm(AppText(modelText));
  if (TargetDocType == 3) title += BracketForm(AppText(viewText));
}

// Appends the qualifier that the key and the flags select; a key without one leaves the title.
void AppendQualifier(std::string& title, const Variant& Func, bool InsertNewDoc, bool NamedView,
                     bool TraverseDown, bool AppendData, std::int32_t SelType,
                     std::int32_t TargetDocType, std::int32_t SelectDocType, bool CreateDataSheet) {
  // The helpers capture the title by reference and append to it at once. "return colon(...)" is a
  // return from a void function: it appends and ends the chain, so the first matching branch is
  // the last one to run.
  const auto is = [&Func](const std::vector<TableKey>& keys) { return KeyIs(Func, keys); };
  const auto colon = [&title](std::int32_t id) { title += ColonForm(AppText(id)); };
  const auto bracket = [&title](std::int32_t id) { title += BracketForm(AppText(id)); };
  const auto dash = [&title](std::int32_t id) { title += DashForm(AppText(id)); };

  if (is({2})) return colon(10);
  if (is({3})) return colon(11);
  if (is({4})) return colon(12);
  if (is({23})) return colon(210);
  if (is({5})) return AppendInsertQualifier(title, TargetDocType, 211, 10, 13);
  if (is({6})) return AppendInsertQualifier(title, TargetDocType, 0, 11, 13);
  if (is({15})) return AppendInsertQualifier(title, TargetDocType, 211, 10, 14);
  if (is({16})) return AppendInsertQualifier(title, TargetDocType, 211, 11, 14);
  // Several of these conditions can apply to one call, and their order gives the order in the
  // title. With SelectDocType 1, TargetDocType 3 and NamedView set, the title gets ": " and text
  // 10, then text 13 in brackets, which is what number 5 gets in a drawing.
  if (is({"INSERTDOC"})) {
    if (SelectDocType == 0) colon(210);
    // A new document inserted into a part gets no qualifier here; the base title, text 201, stands
    // alone.
    if (SelectDocType == 1 && TargetDocType == 1 && !InsertNewDoc) colon(211);
    if (SelectDocType == 1 && (TargetDocType == 2 || TargetDocType == 3)) colon(10);
    if (SelectDocType == 2) colon(11);
    if (TargetDocType == 3) bracket(NamedView ? 13 : 14);
    return;
  }
  if (is({7, 27, 39, 45, 47})) return bracket(15);
  if (is({8, 46})) return bracket(16);
  if (is({9})) return bracket(482);
  if (is({49, 50})) return bracket(484);
  if (is({30, 42, 43, 44})) return dash(212);
  if (is({31})) return dash(213);
  // The named call takes its qualifier from SelType: 0 reads like number 8 and 20 like number 7.
  // Another selection type keeps the plain base title.
  if (is({"SAVEASTONORVANE"})) {
    if (SelType == 0) bracket(16);
    if (SelType == 20) bracket(15);
    return;
  }
  if (is({17})) return bracket(19);
  if (is({18})) return bracket(20);
  if (is({"DOCSTRUCTURETONORVANE", "DOAFTERSAVEASCLEANREFS"})) {
    // One name covers two numbers: TraverseDown set reads like number 18, not set like number 17.
    return bracket(TraverseDown ? 20 : 19);
  }
  if (is({21})) return bracket(21);
  if (is({22})) return bracket(22);
  // AppendData set matches number 22, not set number 21.
  if (is({"PRINTSAVEASREPORT"})) return bracket(AppendData ? 22 : 21);
  // These keys have no row in BaseTitles, so the title arrives empty and is assigned as a whole
  // instead of being extended.
  if (is({54, 55, "NEWDRAWINGFROMMODEL"})) {
    // The title names the model's type; another type leaves it empty.
    if (SelectDocType == 0) title = AppText(610);
    if (SelectDocType == 1) title = AppText(600);
    if (SelectDocType == 2) title = AppText(601);
    return;
  }
  if (is({56, "NEWDRAWINGFROMSELECTEDCOMPONENT"})) {
    // Assigned for the same reason: number 56 and its name have no base title to extend.
    title = AppText(602);
    return;
  }
  if (is({57, 58, "OPENDRAWINGFROMMODEL"})) {
    // The base title, text 603, is extended for types 1 and 2 only; with another type it stays as
    // it is.
    if (SelectDocType == 1) bracket(10);
    if (SelectDocType == 2) bracket(11);
    return;
  }
  if (is({59, "OPENDRAWINGFROMSELECTEDCOMPONENT"})) return bracket(15);
  if (is({60, 61, 62})) return colon(605);
  if (is({63, 64, 65})) return colon(606);
  if (is({"SAVEASNRVDOCSEC", "SAVESELECTEDCOMPONENTASNRVDOCSEC"})) {
    // The flag separates what the numbers keep apart: 60 to 62 use text 605, and 63 to 65 use text
    // 606.
    return colon(CreateDataSheet ? 606 : 605);
  }
}

}  // namespace

// Func has to be in the form FuncKey produces, a number or an upper-case name, because the tables
// compare names exactly; a mixed-case name matches no row and gives an empty title.
std::string GetFuncTitle(const Variant& Func, bool InsertNewDoc, bool NamedView, bool TraverseDown,
                         bool AppendData, std::int32_t SelType, std::int32_t TargetDocType,
                         std::int32_t SelectDocType, bool AsByCopy, bool CreateDataSheet) {
  ProcScope scope(kFrmSwFuncBusyModule, "GetFuncTitle",
                  {{"Func", Func},
                   {"InsertNewDoc", InsertNewDoc},
                   {"NamedView", NamedView},
                   {"TraverseDown", TraverseDown},
                   {"AppendData", AppendData},
                   {"TargetDocType", TargetDocType},
                   {"SelectDocType", SelectDocType},
                   {"AsByCopy", AsByCopy},
                   {"CreateDataSheet", CreateDataSheet}});
  // Declared outside the try block, so that after a failure the part already built is still logged
  // and returned.
  std::string title;
  try {
    title = BaseTitle(Func, InsertNewDoc);
    AppendQualifier(title, Func, InsertNewDoc, NamedView, TraverseDown, AppendData, SelType,
                    TargetDocType, SelectDocType, CreateDataSheet);
    // Runs last, on the joined string, so that the accelerators of the base title and of the
    // qualifier go in one pass.
    title = platform::automation::Replace(title, "&", "");
  } catch (...) {
    scope.ReportError();
  }
  scope.Var("FuncTitle", title);
  return title;
}

}  // namespace nrvsw
