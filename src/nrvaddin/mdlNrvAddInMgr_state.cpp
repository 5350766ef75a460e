// The module state of the add-in manager and its text table.
#include "nrvaddin/OxaAddInMgr.h"
#include "nrvaddin/clsNrvOxaAddIn.h"
#include "nrvaddin/mdlNrvAddInMgr.h"
#include "nrvaddin/mdlNrvAddInMgr_state.h"
#include "nrv/NRV4CAD3D.h"
#include "platform/automation/Convert.h"

namespace nrvsw {

using detail::AddInMgr;
using platform::automation::ArrayBound;
using platform::automation::SafeArray;
using platform::automation::Variant;
using platform::automation::VarType;

namespace detail {
AddInMgrState& AddInMgr() {
  // Created at the first call and not deleted, so references to the state stay valid even while
  // other static objects are being destroyed at unload.
  static auto* state = new AddInMgrState;
  return *state;
}

// Assigns a fresh state into the same object, so references taken earlier stay valid. The manager
// and connection pointers are just released; Finish is not called on the connection here.
void ResetAddInManager() { AddInMgr() = AddInMgrState{}; }
}  // namespace detail

namespace {
// The texts that stand in for Norvane's until its text file fills the table.
constexpr struct {
  std::int32_t index;
  const char* text;
} kEmergencyTexts[] = {
    {500, "NORVANE nicht gestartet!"},
    {501, "Verbindung zu NORVANE verloren!"},
    {502, "Kein NORVANE-DDE-Server verfügbar!"},
    {503, "Der NORVANE - DDE - Server"},
    {504, "ist nicht mehr verfügbar!"},
    {505, "ist noch nicht wieder verfügbar!"},
    {506, "Starten Sie jetzt NORVANE"},
    {507, "(erneut)"},
    {508, "und drücken Sie dann auf 'Wiederholen'."},
    {509, "Wenn Sie auf \"Abbrechen\" drücken, können Sie ohne NORVANE-Funktionen weiterarbeiten."},
    {559, "Fehler beim Versuch, auf eine Datei zuzugreifen."},
    {560, "Weitere Informationen in der Fehler-Protokolldatei."},
    {561, "Der Ausdruck der näheren Einzelheiten in die Fehler-Protokolldatei ist nicht möglich."},
    {562, "Fehlerdatei-Pfad"},
    {563, "Keine Vebindung zum Server vorhanden."},
    {564, "VBA-Fehler Nr."},
    {565, "Last DDL-Error:"},
    {566, "Quelle:"},
    {567, "Ein unbekannter Fehler ist aufgetreten."},
};

// Both ends belong to the table. ORX_GetText and ORX_SetText ask this before they touch the array,
// so an index outside it does not raise there.
bool InTable(std::int32_t index) { return index >= kOrxFirstText && index <= kOrxLastText; }
}  // namespace

std::shared_ptr<OxaAddInMgr> ORX_Manager() { return AddInMgr().manager; }
void ORX_SetManager(std::shared_ptr<OxaAddInMgr> manager) {
  AddInMgr().manager = std::move(manager);
}
bool ORX_ManagerRegistered() { return AddInMgr().manager != nullptr; }
std::string ORX_ManagerProgID() { return AddInMgr().managerProgID; }
void ORX_SetManagerProgID(const std::string& progId) { AddInMgr().managerProgID = progId; }
std::shared_ptr<NRV4CAD3D> ORX_Connection() { return AddInMgr().connection; }
bool ORX_AppDebug() { return AddInMgr().debug; }

// The lower bound is the first text number, so a text is addressed by its own number without an
// offset: 500 to 599 gives 599 - 500 + 1 = 100 elements. A call replaces the whole table and drops
// the texts it held.
void ORX_InitTextTable() {
  AddInMgr().textTable = Variant(
      SafeArray(VarType::String, {ArrayBound{kOrxFirstText, kOrxLastText - kOrxFirstText + 1}}));
}

// Needs the array from ORX_InitTextTable. Only empty entries are filled, so a text that is already
// there wins over the fallback.
void ORX_SetEmergencyStrings() {
  auto& table = AddInMgr().textTable.AsArray();
  for (const auto& fallback : kEmergencyTexts) {
    if (platform::automation::CStr(table.At(fallback.index)).empty()) {
      table.Set(fallback.index, Variant(fallback.text));
    }
  }
}

// The result is never empty: an index outside the table, a missing table and an empty entry all
// give a placeholder. Text 510 has no fallback, so it reads "Text_510" until the table is filled,
// and index 700 reads "Text_700".
std::string ORX_GetText(std::int32_t Index) {
  const Variant& table = AddInMgr().textTable;
  std::string text;
  if (InTable(Index) && table.IsArray())
    text = platform::automation::CStr(table.AsArray().At(Index));
  return text.empty() ? "Text_" + std::to_string(Index) : text;
}

// An index outside the table, or a table not yet made, makes the call do nothing.
void ORX_SetText(std::int32_t Index, const std::string& Text) {
  Variant& table = AddInMgr().textTable;
  if (InTable(Index) && table.IsArray()) table.AsArray().Set(Index, Variant(Text));
}

Variant ORX_GetTextRessource() { return AddInMgr().textTable; }

// Copies text by text into the existing table. Anything but a filled array is ignored and keeps
// the old texts, while an empty string in the given array does overwrite a fallback.
void ORX_SetTextRessource(const Variant& Texts) {
  if (!Texts.IsArray() || Texts.AsArray().ElementCount() == 0) return;
  Variant& table = AddInMgr().textTable;
  if (!table.IsArray()) ORX_InitTextTable();
  const SafeArray& given = Texts.AsArray();
  for (std::int32_t i = kOrxFirstText; i <= kOrxLastText; ++i) {
    // Entries copied before the error stay changed: if index 550 is the first one lacking, texts
    // 500 to 549 are already the new ones. ORX_ConnectToNRV catches the error and answers false.
    const Variant& element = given.At(i);  // an index the texts lack ends the copy (error 9)
    // A nested array has no text form, so the table keeps its old entry for that number.
    if (element.IsArray()) continue;
    table.AsArray().Set(i, Variant(platform::automation::CStr(element)));
  }
}

}  // namespace nrvsw
