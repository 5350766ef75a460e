#pragma once
// The bill-of-materials reader: reads one BOM of a drawing into Norvane's BOM import, and places
// an object from a file over it. clsSwBOM reads table annotations, clsSwBOMxls the older table that
// embeds a worksheet; mdlswBOM makes one per selected BOM and calls it only through this interface.
// Readers keep nothing between calls. The interface's own bodies do nothing and answer False.
#include <string>

#include "platform/automation/Variant.h"

namespace nrvsw {

class clsIBOM {
 public:
  using ObjectRef = platform::automation::ObjectRef;

  virtual ~clsIBOM() = default;

  // Sends the BOM with the header values of the drawing, sheet, view and model to Norvane;
  // the import's answer, False when nothing was imported.
  virtual bool InfosToNORVANE(ObjectRef& BOM, ObjectRef& BOMDrawing, ObjectRef& BOMSheet,
                              ObjectRef& BOMView) {
    (void)BOM, (void)BOMDrawing, (void)BOMSheet, (void)BOMView;
    return false;
  }
  // Inserts the object of the file at a point over the BOM; True when the CAD system placed it.
  virtual bool InsertObjectFromFileOverBOM(std::string& ObjectFile, ObjectRef& BOM,
                                           ObjectRef& TargetDrawing, ObjectRef& BOMSheet,
                                           ObjectRef& BOMView) {
    (void)ObjectFile, (void)BOM, (void)TargetDrawing, (void)BOMSheet, (void)BOMView;
    return false;
  }
};

}  // namespace nrvsw
