// The function's picture in the window's image list (1 to 27).
#include <vector>

#include "foundation/ProcScope.h"
#include "gui/frmSwFuncBusy_tables.h"
#include "gui/frmSwFuncBusy_wording.h"

namespace nrvsw {

using detail::FindRow;
using detail::KeyIs;
using detail::TableKey;
using platform::automation::Variant;

namespace {

// A real index, since the list counts from 1: the caller can use it without a check.
constexpr std::int32_t kNoPicture = 1;

// One picture for several keys. FindRow compares the function's key, a number or an upper-case
// name, with the keys listed here.
struct PictureRow {
  std::vector<TableKey> keys;
  std::int32_t picture;
};

// The keys whose picture does not depend on the call's flags.
const std::vector<PictureRow>& FixedPictures() {
  // The numbers are positions in the list that BuildLayout fills, so both places must change
  // together. SAVEASTONORVANE, for example, is 15 here and the key of picture 15 there.
  static const std::vector<PictureRow> kRows = {
      {{2}, 2},
      {{3}, 3},
      {{4}, 4},
      {{7, 8, 45, 46, "SAVEASTONORVANE", "SETNOTIFYSAVEASNAME"}, 15},
      {{9, 39, 49, 50, 51, "UPDATEPROPS", "UPDATEDOCINFOS", "UPDATESELECTEDCOMPONENT",
        "UPDATEDOCUMENT", "EXPORTDOCINFOSTONORVANE"},
       19},
      {{10, "HELP"}, 22},
      {{11, "INFO"}, 23},
      {{12}, 11},
      {{13}, 12},
      {{14}, 13},
      {{17, 18, 19, 40, "DOCSTRUCTURETONORVANE", "DOAFTERSAVEASCLEANREFS", "BOMTONORVANE",
        "ORXDBOM", "DOCCONFIGSALLNEWTONORVANE", "DOCCONFIGSINGLECHANGETONORVANE"},
       18},
      {{20, "CLEANREFSAFTERSAVEAS"}, 16},
      {{21, 22, "PRINTSAVEASREPORT"}, 17},
      {{23}, 26},
      {{24}, 27},
      {{27, 28, 52, "EDITSELECTEDRECORD"}, 20},
      {{30}, 24},
      {{31}, 25},
      {{47, 48, 53, "EDITSELECTEDLINK"}, 21},
      {{"PRINTDOC"}, 14},
  };
  return kRows;
}

// A new document (first is the part's picture) or an opened one of SelectDocType; anyType for a
// document whose type is not known yet.
std::int32_t ByFileType(std::int32_t SelectDocType, std::int32_t anyType, std::int32_t first) {
  // Type 0 means that the call named no file, so the general picture is used: 26 for NEWDOC, 27
  // for OPENDOC.
  if (SelectDocType == 0) return anyType;
  // The pictures for part, assembly and drawing follow one another. OPENDOC starts at 11, so an
  // assembly (type 2) gives 11 + 2 - 1 = 12.
  if (SelectDocType >= 1 && SelectDocType <= 3) return first + SelectDocType - 1;
  return kNoPicture;
}

// A part (SelectDocType 1) or an assembly (2) inserted into the active document.
std::int32_t InsertedDocPicture(bool NamedView, std::int32_t TargetDocType,
                                std::int32_t SelectDocType) {
  // A part can go into a part or an assembly (5), or into a drawing as a named view (7) or
  // otherwise (8). NamedView matters for drawings alone.
  if (SelectDocType == 1) {
    if (TargetDocType == 1 || TargetDocType == 2) return 5;
    if (TargetDocType == 3) return NamedView ? 7 : 8;
  }
  // An assembly fits into an assembly (6) or a drawing (9 or 10). With a part as the target, it
  // falls through to kNoPicture.
  if (SelectDocType == 2) {
    if (TargetDocType == 2) return 6;
    if (TargetDocType == 3) return NamedView ? 9 : 10;
  }
  return kNoPicture;
}

// Handles the keys whose picture depends on flags or document types first and leaves the rest to
// the fixed table. A key handled here must not rely on a row in that table, because the row would
// not be reached.
std::int32_t Picture(const Variant& Func, bool InsertNewDoc, bool NamedView,
                     std::int32_t TargetDocType, std::int32_t SelectDocType, bool AsByCopy) {
  // GUI numbers 5 and 6 insert a part and an assembly into a drawing's named view.
  if (KeyIs(Func, {5})) return InsertedDocPicture(true, TargetDocType, 1);
  // With a drawing active this gives 9, with an assembly 6, otherwise kNoPicture.
  if (KeyIs(Func, {6})) return InsertedDocPicture(true, TargetDocType, 2);
  // Drawings alone count here: an active part or assembly gives kNoPicture, whereas number 5 would
  // give 5. The 8 is the picture for a part inserted without a named view.
  if (KeyIs(Func, {15})) return TargetDocType == 3 ? 8 : kNoPicture;
  if (KeyIs(Func, {16})) return TargetDocType == 3 ? 10 : kNoPicture;
  if (KeyIs(Func, {"NEWDOC"})) return ByFileType(SelectDocType, 26, 2);
  if (KeyIs(Func, {"OPENDOC"})) return ByFileType(SelectDocType, 27, 11);
  if (KeyIs(Func, {"INSERTDOC"})) {
    // InsertNewDoc is tested first, so neither document type matters when it is set.
    return InsertNewDoc ? kNoPicture : InsertedDocPicture(NamedView, TargetDocType, SelectDocType);
  }
  // 25 is the picture with the key REPLACEBYCOPY, 24 the one with REPLACESELECTEDCOMPONENT.
  if (KeyIs(Func, {"REPLACESELECTEDCOMPONENT"})) return AsByCopy ? 25 : 24;
  const PictureRow* row = FindRow(Func, FixedPictures());
  return row ? row->picture : kNoPicture;
}

}  // namespace

// Forms the key from number and name, so a non-empty name wins over the number. The choice runs
// inside the try block, and a failure there still gives a valid index.
std::int32_t GetFuncImgIndex(std::int32_t FuncNumber, const std::string& FuncName,
                             bool InsertNewDoc, bool NamedView, std::int32_t TargetDocType,
                             std::int32_t SelectDocType, bool AsByCopy) {
  ProcScope scope(kFrmSwFuncBusyModule, "GetFuncImgIndex",
                  {{"FuncNumber", FuncNumber},
                   {"FuncName", FuncName},
                   {"InsertNewDoc", InsertNewDoc},
                   {"NamedView", NamedView},
                   {"TargetDocType", TargetDocType},
                   {"SelectDocType", SelectDocType},
                   {"AsByCopy", AsByCopy}});
  std::int32_t picture = kNoPicture;
  try {
    picture = Picture(FuncKey(FuncNumber, FuncName), InsertNewDoc, NamedView, TargetDocType,
                      SelectDocType, AsByCopy);
  } catch (...) {
    scope.ReportError();
    // The window then shows picture 1, as it does for a function without one of its own.
    picture = kNoPicture;
  }
  scope.Var("FuncImgIndex", picture);
  return picture;
}

}  // namespace nrvsw
