// The import of a drawing's bill of materials into its Norvane record, line by line, mapped by
// the bill-of-materials definition file.
#include <optional>
#include <utility>
#include <vector>

#include "app/mdlAppMainFuncs.h"
#include "foundation/ProcScope.h"
#include "foundation/SharedNames.h"
#include "foundation/mdlCommonHelperFuncs_files.h"
#include "foundation/mdlCommonHelperFuncs_texts.h"
#include "nrv/mdlNrvConnect_calls.h"
#include "nrv/mdlNrvConnect_texttable.h"
#include "nrv/mdlNrvLogHandler.h"
#include "nrvrecords/mdlNrvDocFuncs.h"
#include "nrvrecords/mdlNrvUseFuncs.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Strings.h"

namespace nrvsw {

using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace {

constexpr char kModule[] = "mdlNrvDocFuncs";
constexpr const char* kSection = "BOM_Import";
// The import depends on this field: NrvImportBOM sends nothing when its column is missing, and
// ImportBOM sends that column first in every line.
constexpr const char* kPartIdent = "PART_IDENT";

// A Norvane field of a bill-of-materials line and the title of the CAD column that fills it.
struct BomFieldDef {
  std::string field;
  std::string column;
};
// Per CAD column (from the lower bound of the second dimension): the Norvane field it fills.
using ColumnMap = std::vector<std::optional<std::string>>;

void Trace(std::int32_t level, const std::string& text, const char* proc) {
  NRV_LogMsg(level, text, kModule, proc);
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

std::string BoolText(bool value) { return CStr(Variant(value)); }

// The mapping of the definition file's section, in the file's order; empty when the file, the
// section or its entries are missing.
std::vector<BomFieldDef> ReadBOM_Defs() {
  // The section is read in two passes: without a key ReadIniValue gives the names of the entries,
  // then each name is read for its value. An entry PART_IDENT=Nr becomes field PART_IDENT and
  // column Nr.
  ProcScope scope(kModule, "ReadBOM_Defs", {}, ScopeLines::None, NrvLogChannel());
  Trace(NrvLogProcEntry, "", "ReadBOM_Defs");
  std::vector<BomFieldDef> defs;
  try {
    const std::string iniFile = GetBOMDefinitionFile("SLDDRW");
    std::string keys = ReadIniValue(iniFile, kSection, std::nullopt);
    Trace(NrvLogHiddenMsg,
          "IniFile=" + iniFile + kCrLf + "Section=" + kSection + kCrLf + "key=" + kCrLf +
              "Keys=" + keys,
          "ReadBOM_Defs");
    // The names are separated by null characters. The separator is built with an explicit length
    // because the literal "\0" would turn into an empty string.
    const Variant names = GetEnumFromString(keys, std::string(1, '\0'), false, "", "", 8, 8, false);
    if (names.IsArray()) {
      const SafeArray& list = names.AsArray();
      for (std::int32_t i = list.LBound(1); i <= list.UBound(1); ++i) {
        const std::string name = CStr(list.At(i));
        defs.push_back({name, ReadIniValue(iniFile, kSection, name)});
      }
    }
  } catch (...) {
    scope.ReportError(ReportLists::Without);
  }
  std::string exitText;
  for (std::size_t i = 0; i < defs.size(); ++i) {
    if (i > 0) exitText += kCrLf;
    exitText += "BOM_Defs(" + std::to_string(i) + "): " + defs[i].field + "=" + defs[i].column;
  }
  if (defs.empty()) exitText = std::string(kCrLf) + "IsEmpty(varKeys)=True";
  Trace(NrvLogProcExit, exitText, "ReadBOM_Defs");
  return defs;
}

// Sends one BOMELEMENTINFO; true when Norvane answered 0.
bool ImportBOM_Value(const std::string& field, const std::string& value, std::string key) {
  // The key is a copy, so whatever the call writes through its address is lost on return and the
  // caller's key stays as it was. An exception from the call counts as a refusal, because ok is
  // still false then.
  ProcScope scope(kModule, "ImportBOM_Value", {}, ScopeLines::None, NrvLogChannel());
  Trace(NrvLogHiddenMsg + NrvLogProcEntry,
        "BOMELEMENTINFO Key=" + Quoted(field) + " Value=" + Quoted(value), "ImportBOM_Value");
  bool ok = false;
  try {
    const std::int32_t answer =
        NrvCallFunc("BOMELEMENTINFO", Variant(SafeArray::Of({Variant(field), Variant(value)})),
                    NrvRecord, false, {}, &key, NrvCbCallReturn, NrvFolderAllDoc);
    ok = answer == 0;
    Trace(NrvLogHiddenMsg + NrvLogProcExit,
          "BOMELEMENTINFO Return=" + Quoted(std::to_string(answer)), "ImportBOM_Value");
  } catch (...) {
    scope.ReportError(ReportLists::Without);
  }
  return ok;
}

// Sends the bill of materials in the drawing record's context; true when every call succeeded.
bool ImportBOM(const SafeArray& bom, const ColumnMap& columns, std::int32_t partIdentCol,
               const std::string& drawingKey, const std::string& drawingPartNo) {
  // The calls form a bracket: BOMSTART, then for each row BOMELEMENTSTART, the values and
  // BOMELEMENTEND, and BOMEND last. ok carries each result forward and the first failure ends the
  // sequence, without BOMEND. A record without a part gives false before anything is sent.
  ProcScope scope(kModule, "ImportBOM", {}, ScopeLines::None, NrvLogChannel());
  Trace(NrvLogProcEntry,
        NameValueLines({{"ContextORXKEY", Variant(drawingKey)},
                        {"PartIdentCol", Variant(partIdentCol)},
                        {"BOM_PartNo", Variant(drawingPartNo)}}),
        "ImportBOM");
  bool ok = false;
  try {
    std::string key = drawingKey;
    auto call = [&key](const char* function, const Variant& args = Variant::Missing()) {
      return NrvCallFunc(function, args, NrvRecord, false, {}, &key, NrvCbCallReturn,
                         NrvFolderAllDoc) == 0;
    };
    const Variant hasPart(NrvPrep("(HasPart)", "#", NrvRecord, false, {}, &key, NrvFolderAllDoc));
    // The numeric test comes first, so an answer that is no number counts as no part and does not
    // reach CLng.
    if (App_IsNumeric(hasPart) && CLng(hasPart) == 1) {
      ok = call("BOMSTART");
      const std::int32_t firstColumn = bom.LBound(2);
      // The lowest row holds the titles and is skipped: of rows 0 to 3, rows 1 to 3 are sent. A
      // bill with titles only still gets BOMSTART and BOMEND.
      for (std::int32_t row = bom.LBound(1) + 1; ok && row <= bom.UBound(1); ++row) {
        ok = call("BOMELEMENTSTART");
        if (!ok) break;
        // Needs a mapped column, since the optional is dereferenced unchecked: NrvImportBOM has
        // mapped partIdentCol, and the loop below skips unmapped columns. The map counts from 0,
        // so with a first column of 1, column 3 is entry 2.
        auto sendCell = [&](std::int32_t column) {
          const auto& field = columns[static_cast<std::size_t>(column - firstColumn)];
          return ImportBOM_Value(*field, CStr(bom.At(row, column)), key);
        };
        // This column goes ahead of the others wherever it stands in the drawing; the loop passes
        // over it so that it is not sent twice.
        bool lineOk = sendCell(partIdentCol);
        for (std::int32_t column = firstColumn; lineOk && column <= bom.UBound(2); ++column) {
          if (column == partIdentCol || !columns[static_cast<std::size_t>(column - firstColumn)]) {
            continue;
          }
          lineOk = sendCell(column);
        }
        // An opened line is closed even after a refused value, with "1" instead of "0". The call
        // must stand before lineOk, as && would otherwise skip it for a failed line.
        ok = call("BOMELEMENTEND", Variant(std::string(lineOk ? "0" : "1"))) && lineOk;
      }
      if (ok) ok = call("BOMEND", Variant(std::string("0")));
    }
  } catch (...) {
    scope.ReportError(ReportLists::Without);
    // A bill of materials cut short by an error was not imported.
    ok = false;
  }
  Trace(NrvLogProcExit, "OK=" + BoolText(ok), "ImportBOM");
  return ok;
}

}  // namespace

// ReadBOM_Defs gives pairs of field and title, the titles are looked up to build the map from
// column to field, and ImportBOM sends the rows under the drawing's key. Titles Pos, Nr, Qty with
// PART_IDENT=Nr and AMOUNT=Qty give the map (none, PART_IDENT, AMOUNT) and part column 1.
bool NrvImportBOM(const Variant& CAD_BOM, const std::string& DrawingName,
                  const std::string& DrawingPartNo, const std::string& AssemblyName,
                  const std::string& AssemblyPartNo) {
  ProcScope scope(kModule, "NrvImportBOM", {}, ScopeLines::None, NrvLogChannel());
  Trace(NrvLogProcEntry,
        NameValueLines({{"DrawingName", Variant(DrawingName)},
                        {"DrawingPartNo", Variant(DrawingPartNo)},
                        {"AssemblyName", Variant(AssemblyName)},
                        {"AssemblyPartNo", Variant(AssemblyPartNo)}}),
        "NrvImportBOM");
  bool success = false;
  std::string stopped;
  try {
    if (CAD_BOM.IsEmpty()) {
      stopped = "IsEmpty(CAD_BOM)= True";
    } else {
      const std::vector<BomFieldDef> defs = ReadBOM_Defs();
      if (defs.empty()) {
        stopped = "IsEmpty(BOM_ImportDefs)= True";
      } else {
        // Anything but a two-dimensional array fails here and ends in the error branch.
        const SafeArray& bom = CAD_BOM.AsArray();
        const std::int32_t firstColumn = bom.LBound(2);
        // ImportBOM starts at the lower bound plus one, so the two agree only for arrays whose
        // rows count from 0.
        const std::int32_t titleRow = 0;
        ColumnMap columns(static_cast<std::size_t>(bom.UBound(2) - firstColumn + 1));
        std::optional<std::int32_t> partIdentCol;
        for (const BomFieldDef& def : defs) {
          const bool isPartIdent = def.field == kPartIdent;
          std::optional<std::int32_t> found;
          for (std::int32_t column = firstColumn; column <= bom.UBound(2); ++column) {
            // The comparison is exact, so letter case and blanks count. Of two columns with the
            // same title the first is taken.
            if (CStr(bom.At(titleRow, column)) == def.column) {
              found = column;
              break;
            }
          }
          if (!found) {
            // A missing column costs only its own field; the import goes on unless it was the one
            // for PART_IDENT.
            Trace(NrvLogErrMsg,
                  "Die Spalte " + Quoted(def.column) + " existiert nicht in der CAD-Stückliste!",
                  "NrvImportBOM");
            continue;
          }
          // When two definitions name the same column, the later field replaces the earlier one.
          columns[static_cast<std::size_t>(*found - firstColumn)] = def.field;
          if (isPartIdent) partIdentCol = *found;
          Trace(NrvLogHiddenMsg,
                "SW-BOM-Column=" + Quoted(def.column) + " --> NORVANE-Field=" + Quoted(def.field),
                "NrvImportBOM");
        }
        // Without this column the result stays false, and no call goes to the drawing's record.
        if (partIdentCol) {
          std::string drawingName = DrawingName;
          const std::string key = NrvGetORXKEY(drawingName, false);
          success = ImportBOM(bom, columns, *partIdentCol, key, DrawingPartNo);
        }
      }
    }
  } catch (...) {
    scope.ReportError(ReportLists::Without);
  }
  std::string exitText = "Success=" + BoolText(success);
  if (!stopped.empty()) exitText += kCrLf + stopped;
  Trace(NrvLogProcExit, exitText, "NrvImportBOM");
  return success;
}

}  // namespace nrvsw
