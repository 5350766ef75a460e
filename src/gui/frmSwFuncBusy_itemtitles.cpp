// The titles of the window's two item lists. One algorithm over two tables: a base wording and an
// optional bracket qualifier, each read as a step of its own, so that a failing text leaves only
// its own part empty.
#include <functional>
#include <vector>

#include "foundation/ProcScope.h"
#include "gui/frmSwFuncBusy_tables.h"
#include "gui/frmSwFuncBusy_wording.h"

namespace nrvsw {

using detail::AppText;
using detail::BracketForm;
using detail::FindRow;
using detail::TableKey;
using detail::Wording;
using platform::automation::Variant;

namespace {

struct ItemsTitleRow {
  std::vector<TableKey> keys;
  Wording base;
  std::int32_t bracketText = 0;  // 0: no qualifier
};

// The titles that both sides share.
const std::vector<ItemsTitleRow>& BothSidesItemsTitles() {
  static const std::vector<ItemsTitleRow> kRows = {
      {{2, 3, 4, 23}, {{2}}},
      {{5, 6}, {{4}}, 13},
      {{15, 16}, {{4}}, 14},
      {{40}, {{216}}},
      {{9, 49, 51}, {{7, 208}}},
      {{30}, {{203}}},
      {{48, 53}, {{481}}},
      {{50}, {{7, 209}}},
      {{"DOCSTRUCTURETONORVANE"}, {{}, "Datei, deren Struktur an NORVANE übergeben wurde"}},
      {{"BOMTONORVANE", "ORXDBOM"}, {{}, "Datei, deren Stückliste an NORVANE übergeben wurde"}},
      {{"UPDATEPROPS", "UPDATEDOCINFOS", "UPDATESELECTEDCOMPONENT", "UPDATEDOCUMENT"},
       {{}, "Datei, deren Eigenschaften aktualisiert wurden"}},
      {{"EDITSELECTEDRECORD"}, {{}, "Datei, deren Datenblatt bearbeitet wurde"}},
      {{"EDITSELECTEDLINK"}, {{}, "Datei, deren Verknüpfungen bearbeitet wurden"}},
      {{"EXPORTDOCINFOSTONORVANE"}, {{}, "Datei, deren Eigenschaften übergeben wurden"}},
      {{"HELP", "INFO"}, {{}, ""}},
  };
  return kRows;
}

const std::vector<ItemsTitleRow>& SwItemsTitles() {
  static const std::vector<ItemsTitleRow> kRows = {
      {{25, 26}, {{201}}},
      {{7}, {{5}}, 15},
      {{8}, {{5}}, 16},
      {{45}, {{479}}, 15},
      {{46}, {{479}}, 16},
      {{10}, {{8}}},
      {{11}, {{9}}},
      {{12, 13, 14, 24}, {{3}}},
      {{17}, {{6}}, 19},
      {{18}, {{6}}, 20},
      {{19}, {{207}}},
      {{20}, {{18}}},
      {{21}, {{17}}, 21},
      {{22}, {{17}}, 22},
      {{39}, {{7, 208}}, 15},
      {{27}, {{480}}, 15},
      {{28, 52}, {{480}}},
      {{47}, {{481}}, 15},
      {{kGuiFuncOxaCall}, {{}, "Bitte warten!"}},
      {{"NEWDOC"}, {{}, "Bisheriger SW-Komponenten-/Dateiname"}},
      {{"INSERTDOC"}, {{}, "Einfüge-Ziel-Dokument"}},
      {{"OPENDOC"}, {{}, "Geöffnetes Dokument"}},
      {{"PRINTDOC"}, {{}, "Gedrucktes Dokument"}},
      {{"SAVEASTONORVANE", "SETNOTIFYSAVEASNAME"}, {{}, "SW-Dokument vor Übergabe an NORVANE"}},
      {{"CLEANREFSAFTERSAVEAS"}, {{}, "Bereinigte Referenzen"}},
      {{"PRINTSAVEASREPORT"}, {{}, "Protokollierte  Dateien"}},
      {{"DOCCONFIGSALLNEWTONORVANE"},
       {{}, "Datei, deren Konfigurationen an NORVANE übergeben wurden"}},
      {{"DOCCONFIGSINGLECHANGETONORVANE"},
       {{}, "Konfiguration, die mit NORVANE abgeglichen wurde"}},
  };
  return kRows;
}

// The configuration functions are not listed: their titles are the names as the caller spelled
// them, as for every name no table lists.
const std::vector<ItemsTitleRow>& NrvItemsTitles() {
  static const std::vector<ItemsTitleRow> kRows = {
      {{7, 8, 17, 18, 21, 22, 27}, {{4}}, 13},
      {{10, 11, 12, 13, 14, 19, 20, 24, 25, 26, 28, 52}, {{4}}},
      {{45, 46}, {}, 13},
      {{39}, {{7, 208}}, 13},
      {{47}, {{481}}, 13},
      {{kGuiFuncOxaCall}, {{}, "Bin beschäftigt ..."}},
      {{"NEWDOC", "SAVEASTONORVANE", "SETNOTIFYSAVEASNAME", "PRINTSAVEASREPORT"},
       {{}, "Neuer NORVANE-Dateiname"}},
      {{"INSERTDOC"}, {{}, "Einzufügendes Dokument"}},
      {{"OPENDOC"}, {{}, "Zu öffnendes Dokument"}},
      {{"PRINTDOC"}, {{}, "Zu druckende Datei"}},
      {{"CLEANREFSAFTERSAVEAS"}, {{}, "Neue Referenz"}},
  };
  return kRows;
}

// One part of a title; a failure is reported and leaves the part empty.
std::string TitlePart(ProcScope& scope, const std::function<std::string()>& read) {
  try {
    return read();
  } catch (...) {
    scope.ReportError();
    return {};
  }
}

std::string ItemsTitle(const char* proc, const char* label, const std::vector<ItemsTitleRow>& rows,
                       std::int32_t FuncNumber, const std::string& FuncName) {
  ProcScope scope(kFrmSwFuncBusyModule, proc, {{"FuncNumber", FuncNumber}, {"FuncName", FuncName}});
  // An unlisted number has no title; an unlisted name is its own title.
  std::string title = FuncName;
  const Variant Func = FuncKey(FuncNumber, FuncName);
  const ItemsTitleRow* row = FindRow(Func, rows);
  if (!row) row = FindRow(Func, BothSidesItemsTitles());
  if (row) {
    title = TitlePart(scope, [row] { return row->base.Read(); });
    if (row->bracketText != 0) {
      title += TitlePart(scope, [row] { return BracketForm(AppText(row->bracketText)); });
    }
  }
  scope.Var(label, title);
  return title;
}

}  // namespace

std::string GetSwItemsTitle(std::int32_t FuncNumber, const std::string& FuncName) {
  return ItemsTitle("GetSwItemsTitle", "SwItemsTitle", SwItemsTitles(), FuncNumber, FuncName);
}

std::string GetNrvItemsTitle(std::int32_t FuncNumber, const std::string& FuncName) {
  return ItemsTitle("GetNrvItemsTitle", "NrvItemsTitle", NrvItemsTitles(), FuncNumber, FuncName);
}

}  // namespace nrvsw
