// The text table: every user-visible text by number, with built-in German texts for the entries
// that the log, the error handler and the connection need before Norvane's texts arrive. Taking a
// whole array of texts (AppSetTextRessource) has one version per library.
#include <utility>
#include <vector>

#include "app/mdlAppGlobals.h"
#include "app/mdlAppGlobals_state.h"

namespace nrvsw {

using detail::AppGlobals;
using platform::automation::SafeArray;
using platform::automation::Variant;
using platform::automation::VarType;

namespace {
// Valid indexes are 0 to 699; the highest built-in text is 569.
constexpr std::int32_t kTableSize = 700;

const std::vector<std::pair<std::int32_t, const char*>>& BuiltInTexts() {
  static const std::vector<std::pair<std::int32_t, const char*>> kTexts = {
      {81, "Protokoll -Mitteilung:"},
      {82, "Das Schreiben in die Protokoll-Datei ist zur Zeit nicht möglich"},
      {83, "Benutzer -Entscheidung:"},
      {84, "OK"},
      {85, "Ja"},
      {86, "Nein"},
      {87, "Abbrechen"},
      {88, "Wiederholen"},
      {89, "Ignorieren"},
      {500, "NORVANE nicht gestartet!"},
      {501, "Verbindung zu NORVANE verloren!"},
      {502, "Kein NORVANE-DDE-Server verfügbar!"},
      {503, "Der NORVANE - DDE - Server"},
      {504, "ist nicht mehr verfügbar!"},
      {505, "ist noch nicht wieder verfügbar!"},
      {506, "Starten Sie jetzt NORVANE"},
      {507, "(erneut)"},
      {508, "und drücken Sie dann auf \"Wiederholen\"."},
      {509,
       "Wenn Sie auf \"Abbrechen\" drücken, können Sie ohne NORVANE-Funktionen weiterarbeiten."},
      {559, "Fehler beim Versuch, auf eine Datei zuzugreifen."},
      {560, "Weitere Informationen in der Fehler-Protokolldatei."},
      {561,
       "Der Ausdruck der näheren Einzelheiten in die Fehler-Protokolldatei ist nicht möglich."},
      {562, "Fehlerdatei -Pfad"},
      {563, "Keine Vebindung zum Server vorhanden."},
      {564, "Laufzeitfehler Nr."},
      {565, "Last DDL - Error:"},
      {566, "Quelle:"},
      {567, "Ein unbekannter Fehler ist aufgetreten."},
      {568, "Protokoll -Mitteilung:"},
      {569, "Das Schreiben in die Protokoll-Datei ist zur Zeit nicht möglich"},
  };
  return kTexts;
}

// The bound is the table's actual size, not kTableSize: before the first AppInitTexts the table is
// empty and no index passes, so reads and writes are harmless then.
bool InTable(std::int32_t index) {
  return index >= 0 && index < static_cast<std::int32_t>(AppGlobals().AppTextTable.size());
}

}  // namespace

// Discards every text held so far, so it has to run before SetEmergencyStrings and before texts
// are set. Entries 300 to 349 get a visible placeholder, such as "Unused_Text(300)"; the rest
// start empty.
void AppInitTexts() {
  auto& table = AppGlobals().AppTextTable;
  table.assign(kTableSize, std::string());
  for (std::int32_t i = 300; i <= 349; ++i) {
    table[static_cast<std::size_t>(i)] = "Unused_Text(" + std::to_string(i) + ")";
  }
}

// Fills gaps only: an entry that already has a text keeps it, so a repeated call overwrites
// nothing. On a table that has not been sized yet it has no effect.
void SetEmergencyStrings() {
  auto& table = AppGlobals().AppTextTable;
  for (const auto& [index, text] : BuiltInTexts()) {
    if (InTable(index) && table[static_cast<std::size_t>(index)].empty()) {
      table[static_cast<std::size_t>(index)] = text;
    }
  }
}

// An index outside the table is ignored without an error; the table does not grow.
void AppSetText(std::int32_t Index, const std::string& text) {
  if (InTable(Index)) AppGlobals().AppTextTable[static_cast<std::size_t>(Index)] = text;
}

std::string AppGetText(std::int32_t Index) {
  const std::string text =
      InTable(Index) ? AppGlobals().AppTextTable[static_cast<std::size_t>(Index)] : std::string();
  // A missing text stays recognisable by its number: index 700 is outside the table and gives
  // "Text_700". An entry that exists but is empty gives the same kind of placeholder.
  return text.empty() ? "Text_" + std::to_string(Index) : text;
}

// Builds a string array of the whole table, with array index equal to text number; an unsized
// table gives an Empty Variant. Entries are copied raw, so an unset text arrives as an empty
// string and not as the "Text_" placeholder of AppGetText.
Variant AppGetTextRessource() {
  const auto& table = AppGlobals().AppTextTable;
  if (table.empty()) return Variant();
  SafeArray copy(VarType::String, {{0, static_cast<std::int32_t>(table.size())}});
  for (std::size_t i = 0; i < table.size(); ++i) {
    copy.Set(static_cast<std::int32_t>(i), Variant(table[i]));
  }
  return Variant(std::move(copy));
}

}  // namespace nrvsw
