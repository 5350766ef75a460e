// The connection text table: its set-up from the caller's table or a default one, the built-in
// German connection texts, and Norvane's texts from its text file.
#include <iterator>
#include <string>

#include "foundation/ProcScope.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "nrv/mdlNrvConnect_calls.h"
#include "nrv/mdlNrvConnect_connect.h"
#include "nrv/mdlNrvConnect_detail.h"
#include "nrv/mdlNrvConnect_state.h"
#include "nrv/mdlNrvConnect_texttable.h"
#include "nrv/mdlNrvLogHandler.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Strings.h"

namespace nrvsw {

using detail::kNrvConnectModule;
using platform::automation::ArrayBound;
using platform::automation::SafeArray;
using platform::automation::Variant;
using platform::automation::VarType;

namespace {

// Texts 10 to 12 word the channel warning, so that its box is never blank.
constexpr const char* kBuiltInTexts[13] = {
    "NORVANE nicht gestartet!",
    "Verbindung zu NORVANE verloren!",
    "Kein NORVANE-DDE-Server verfügbar!",
    "Der NORVANE - DDE - Server",
    "ist nicht mehr verfügbar!",
    "ist noch nicht wieder verfügbar!",
    "Starten Sie jetzt NORVANE",
    "(erneut)",
    "und drücken Sie dann auf 'Wiederholen'.",
    "Wenn Sie auf \"Abbrechen\" drücken, können Sie ohne NORVANE-Funktionen weiterarbeiten.",
    "Keine DDE-Verbindung zu NORVANE!",
    "Kein Zugriff auf das DDE-Thema",
    "Die Verbindung zu diesem Thema ist verloren gegangen.",
};

// Outer blanks are trimmed so that they do not count in the four-character test of InitStrings.
std::string BaseNameOf(const std::string& fileName) {
  return platform::automation::Trim(GetFileBaseName(GetFileName(fileName)));
}

// The guard for all table access here: bounds and slots of dimension 1 are read only after it has
// found a one-dimensional array with at least one element.
bool HasElements(const Variant& v) {
  return v.IsArray() && v.AsArray().Dimensions() == 1 && v.AsArray().ElementCount() > 0;
}

// The number must match the slot: "Unused_Text(12)" marks slot 12 as unused, while the same text
// in slot 13 is an ordinary text.
bool IsUnusedSlot(const Variant& slot, std::int32_t index) {
  return slot.IsString() &&
         platform::automation::CStr(slot) == "Unused_Text(" + std::to_string(index) + ")";
}

}  // namespace

namespace detail {

// A missing table, an index outside it and a slot that holds no string all give an empty text, so
// OnConnectFailure can put its message together without checking each part.
std::string TxText(std::int32_t Index) {
  const Variant& table = NrvState().globals.TxTable;
  if (!HasElements(table)) return {};
  const SafeArray& list = table.AsArray();
  if (Index < list.LBound(1) || Index > list.UBound(1)) return {};
  const Variant& text = list.At(Index);
  return text.IsString() ? platform::automation::CStr(text) : std::string();
}

// With an offset of 200, text 9 is read from slot 209; with the default table, whose offset is 0,
// from slot 9.
std::string ConnText(std::int32_t i) { return TxText(NrvState().globals.TxNrvOffset + i); }

}  // namespace detail

std::string NrvGetText(const std::string& TxFileName, std::int32_t Index) {
  const std::string name = BaseNameOf(TxFileName);
  const std::string index = std::to_string(Index);
  // The name is "Tx", base name and index, so index 12 of file "abcd" is asked as "Txabcd12" in
  // version 5 and as "(Tx:#Txabcd12)" in version 4. With any other version, including 0 while none
  // is known, nothing is asked and the text is empty.
  switch (detail::NrvState().globals.NrvMainVersion) {
    case 5: return NrvPrep("Tx" + name + index, "#", NrvGlobal);
    case 4: return NrvPrep("(Tx:#Tx" + name + index + ")", "#", NrvGlobal);
    default: return {};
  }
}

Variant NrvGetTextArray(const std::string& TxFileName, const Variant& TxArray) {
  if (!HasElements(TxArray) || TxFileName.empty()) return Variant::Null();
  Variant result = TxArray;
  SafeArray& target = result.AsArray();
  const auto& s = detail::NrvState();
  const Variant& table = s.globals.TxTable;
  const std::int32_t lower = target.LBound(1);
  const std::int32_t upper = target.UBound(1);
  // The stored name is a bare base name, so a TxFileName with a folder or extension does not match
  // it. The texts are then requested from Norvane instead of taken from the table.
  if (TxFileName == s.locals.TxFileName && s.locals.TxNrvInit && HasElements(table)) {
    const SafeArray& cached = table.AsArray();
    if (cached.LBound(1) == lower && cached.UBound(1) == upper) return table;
    // A wider table serves a part of itself: with slots 0 to 299 held, a request for 200 to 249
    // copies 50 texts and asks Norvane nothing.
    if (cached.LBound(1) <= lower && cached.UBound(1) >= upper) {
      for (std::int32_t i = lower; i <= upper; ++i) target.Set(i, cached.At(i));
      return result;
    }
  }
  // Each slot is a request of its own, so an array of 100 slots means 100 requests.
  for (std::int32_t i = lower; i <= upper; ++i) target.Set(i, Variant(NrvGetText(TxFileName, i)));
  return result;
}

// Works in two stages: the caller's table is tried as long as none has been taken, and the default
// table is built only if there is still no table at all. A call with a fitting table can therefore
// still replace a default one, but not an earlier caller's table.
void InitStrings(const std::string& TexFileName, std::int32_t TexNrvOffset,
                 const Variant& TexArray) {
  ProcScope scope(kNrvConnectModule, "InitStrings", {}, ScopeLines::None, NrvLogChannel());
  try {
    auto& s = detail::NrvState();
    auto& locals = s.locals;
    if (!locals.TxNrvInit) {
      locals.TxFileName = BaseNameOf(TexFileName);
      // Only a base name of exactly four characters is accepted; with any other the caller's table
      // is not looked at.
      if (platform::automation::Len(locals.TxFileName) == 4) {
        s.globals.TxNrvOffset = TexNrvOffset;
        // The caller's table serves when the hundred slots from the offset on exist.
        if (HasElements(TexArray) && TexNrvOffset >= TexArray.AsArray().LBound(1) &&
            TexArray.AsArray().UBound(1) - TexNrvOffset >= 99) {
          const SafeArray& given = TexArray.AsArray();
          // With an offset of 200 the table must reach at least slot 299 (299 - 200 = 99), and the
          // DDE texts start at 270.
          locals.TxDdeOffset = TexNrvOffset + 70;
          SafeArray table(
              VarType::Variant,
              {ArrayBound{given.LBound(1), static_cast<std::int32_t>(given.ElementCount())}});
          for (std::int32_t i = given.LBound(1); i <= given.UBound(1); ++i) {
            const Variant& text = given.At(i);
            // Anything that is not a string becomes an empty text, so LoadStrings can test every
            // slot for emptiness and fill it.
            table.Set(i, text.IsString() ? text : Variant(std::string()));
          }
          s.globals.TxTable = Variant(std::move(table));
          locals.TxInit = true;
          // The order matters: with TxInit set and TxNrvInit not yet set, LoadStrings puts in the
          // built-in texts, so messages have words before a connection exists. From the next line
          // on, LoadStrings asks Norvane instead.
          LoadStrings();
          locals.TxNrvInit = true;
        }
      }
    }
    if (!locals.TxInit) {
      // The bound is a lower limit and a count, so the slots run from 0 to 99.
      SafeArray table(VarType::Variant, {ArrayBound{0, 100}});
      for (std::int32_t i = 0; i < 100; ++i) table.Set(i, Variant(std::string()));
      s.globals.TxTable = Variant(std::move(table));
      s.globals.TxNrvOffset = 0;
      locals.TxDdeOffset = 70;
      locals.TxInit = true;
      LoadStrings();
    }
  } catch (...) {
    scope.ReportError();
  }
}

void LoadStrings() {
  ProcScope scope(kNrvConnectModule, "LoadStrings", {}, ScopeLines::None, NrvLogChannel());
  try {
    auto& s = detail::NrvState();
    if (!HasElements(s.globals.TxTable)) return;
    if (s.locals.TxNrvInit) {
      // Without a connection the table stays as it is, with the built-in texts still in place.
      if (!detail::ConnectionStands()) return;
      const std::string fileName = s.locals.TxFileName;
      const std::int32_t lower = s.globals.TxTable.AsArray().LBound(1);
      const std::int32_t upper = s.globals.TxTable.AsArray().UBound(1);
      for (std::int32_t i = lower; i <= upper; ++i) {
        // Slots marked as unused keep their mark and cost no request.
        if (IsUnusedSlot(s.globals.TxTable.AsArray().At(i), i)) continue;
        const std::string text = NrvGetText(fileName, i);
        s.globals.TxTable.AsArray().Set(i, Variant(text));
      }
    } else if (s.locals.TxInit) {
      SafeArray& table = s.globals.TxTable.AsArray();
      // The 13 built-in texts go into consecutive slots from the offset on, for example 200 to
      // 212; those that would fall outside the table are left out.
      for (std::int32_t i = 0; i < static_cast<std::int32_t>(std::size(kBuiltInTexts)); ++i) {
        const std::int32_t index = s.globals.TxNrvOffset + i;
        if (index < table.LBound(1) || index > table.UBound(1)) continue;
        // A text the caller supplied wins over the built-in one.
        if (platform::automation::CStr(table.At(index)).empty()) {
          table.Set(index, Variant(kBuiltInTexts[i]));
        }
      }
    }
  } catch (...) {
    scope.ReportError();
  }
}

}  // namespace nrvsw
