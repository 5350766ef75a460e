#pragma once
// The reader of the older BOM table, whose cells live in an embedded worksheet: the table is
// attached to its worksheet while it is read and detached afterwards.
#include <string>

#include "platform/automation/Variant.h"
#include "structure/clsIBOM.h"

namespace nrvsw {

class clsSwBOMxls : public clsIBOM {
 public:
  bool InfosToNORVANE(ObjectRef& BOM, ObjectRef& BOMDrawing, ObjectRef& BOMSheet,
                      ObjectRef& BOMView) override;
  // Uses BOMSheet as passed; without a BOM, or one that does not attach, at (0, 0, 0).
  bool InsertObjectFromFileOverBOM(std::string& ObjectFile, ObjectRef& BOM,
                                   ObjectRef& TargetDrawing, ObjectRef& BOMSheet,
                                   ObjectRef& BOMView) override;

  // BOM_Infos: rows 0 to the reported row count, columns 0 to the reported column count (the
  // table reports its highest indexes); Empty without a table or when it does not attach.
  static platform::automation::Variant SW_GetBOM_Infos(const ObjectRef& BOM);
};

}  // namespace nrvsw
