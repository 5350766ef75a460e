#pragma once
// What both BOM readers do alike: the header values and the import of InfosToNORVANE, the sheet's
// rectangle, a BOM's box from its corner points, the point over the box, and the insertion of an
// object from a file at a point. Each reader passes its own module name and table reading.
#include <functional>
#include <string>

#include "foundation/ProcScope.h"
#include "platform/automation/Variant.h"

namespace nrvsw::detail {

struct swRect {
  double X = 0;
  double Y = 0;
  double Height = 0;
  double Width = 0;
};

struct swBox {
  double X = 0;
  double Y = 0;
  double Z = 0;
  double Height = 0;
  double Width = 0;
  double Depth = 0;
};

struct swPoint {
  double X = 0;
  double Y = 0;
  double Z = 0;
};

// Reads a reader's table into BOM_Infos (Empty when it has none).
using BomTableReading =
    std::function<platform::automation::Variant(const platform::automation::ObjectRef& BOM)>;

// InfosToNORVANE of a reader under its module name.
bool BomInfosToNorvane(const std::string& module, const platform::automation::ObjectRef& BOM,
                       const platform::automation::ObjectRef& BOMDrawing,
                       const platform::automation::ObjectRef& BOMSheet,
                       const platform::automation::ObjectRef& BOMView,
                       const BomTableReading& readTable);

// The height and width of a sheet from its property array; all 0 without a sheet or array.
swRect SheetPositionOf(const platform::automation::ObjectRef& sheet);
// The box of two corner points a(0..5); all 0 unless the value is such an array. Fills field by
// field, so that an error leaves the fields read so far.
void FillBox(const platform::automation::Variant& corners, swBox& box);
// Over the box: 2.1 box heights above its corner, no higher than the sheet.
swPoint PointOverBox(const swBox& box, const swRect& sheet);

// Inserts the object of an existing file at the point: through the document below revision 14,
// through its extension with style 1 from 14 on. False when the file does not exist.
bool InsertObjectAt(const std::string& ObjectFile,
                    const platform::automation::ObjectRef& TargetDrawing, const swPoint& point);

// The log lines of a table's reading: "BOM_RowCount=..." with "BOM_ColCount=...", and one cell's.
std::string CountLines(std::int32_t RowCount, std::int32_t ColCount);
std::string CellLine(std::int32_t row, std::int32_t column, const std::string& text);

// BOM_Infos dimensioned as rows 0..rowUpper by columns 0..columnUpper; error 9 for an upper
// bound below 0, as dimensioning raises it.
platform::automation::Variant NewBomInfos(std::int32_t rowUpper, std::int32_t columnUpper);

// A reader's table reading under its procedure: the entry line, "BOM Is Nothing" without a
// table, else what `read` fills and logs; an error is reported and leaves the array as far as it
// was filled. The message is the exit line.
using BomTableRead =
    std::function<void(const platform::automation::ObjectRef& BOM,
                       platform::automation::Variant& BOM_Infos, std::string& msg)>;
platform::automation::Variant ReadBomTable(const std::string& module, const std::string& proc,
                                           const platform::automation::ObjectRef& BOM,
                                           const BomTableRead& read);

// A reader's BOM position under its procedure: the box of the corner points that `corners`
// answers for a BOM; all 0 without one, as far as filled when an error is reported.
using BomCorners =
    std::function<platform::automation::Variant(const platform::automation::ObjectRef& BOM)>;
swBox BomPosition(const std::string& module, const std::string& proc,
                  const platform::automation::ObjectRef& BOM, const BomCorners& corners);

}  // namespace nrvsw::detail
