// The connection object's import members: each hands its arguments unchanged to the record
// function of the same role and returns its answer.
#include "nrv/NRV4CAD3D.h"
#include "nrv/NrvLayerSeams.h"
#include "nrv/NrvRecordProcs.h"

namespace nrvsw {

bool NRV4CAD3D::ImportBOM(const Variant& CAD_BOM, const std::string& DrawingName,
                          const std::string& DrawingPartNo, const std::string& AssemblyName,
                          const std::string& AssemblyPartNo) {
  return Seam(TheNrvRecordFuncs().NrvImportBOM, "NrvImportBOM")(CAD_BOM, DrawingName, DrawingPartNo,
                                                                AssemblyName, AssemblyPartNo);
}

bool NRV4CAD3D::ImportStructure(const Variant& Document) {
  return nrvsw::NrvImportStructure(Document);
}

bool NRV4CAD3D::ImportConfigurations(Variant& Family, bool NewFamilyOnlyAllowed) {
  return Seam(TheNrvRecordFuncs().NrvImportConfigurations, "NrvImportConfigurations")(
      Family, NewFamilyOnlyAllowed);
}

}  // namespace nrvsw
