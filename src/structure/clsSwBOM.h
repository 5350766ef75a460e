#pragma once
// The reader of BOMs that are table annotations (a BOM table annotation, a table annotation of
// the BOM type, or one of a BOM feature's tables).
#include <string>

#include "platform/automation/Variant.h"
#include "structure/clsIBOM.h"

namespace nrvsw {

class clsSwBOM : public clsIBOM {
 public:
  bool InfosToNORVANE(ObjectRef& BOM, ObjectRef& BOMDrawing, ObjectRef& BOMSheet,
                      ObjectRef& BOMView) override;
  // Takes the drawing's current sheet into BOMSheet; inserts nothing without a BOM.
  bool InsertObjectFromFileOverBOM(std::string& ObjectFile, ObjectRef& BOM,
                                   ObjectRef& TargetDrawing, ObjectRef& BOMSheet,
                                   ObjectRef& BOMView) override;

  // BOM_Infos: row 0 the column titles, rows 1.. the table's rows; Empty without a table.
  static platform::automation::Variant GetBOM_Infos(const ObjectRef& BOM);
};

}  // namespace nrvsw
