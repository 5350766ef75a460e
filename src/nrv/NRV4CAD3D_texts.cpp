// Members of the connection object that forward to the connection module's window, text and
// definition-file procedures.
#include "nrv/NRV4CAD3D.h"
#include "nrv/mdlNrvConnect_connect.h"
#include "nrv/mdlNrvConnect_texttable.h"

namespace nrvsw {

void NRV4CAD3D::Front() { NrvToFront(); }

std::string NRV4CAD3D::BOMDefinitionFile(const std::string& DrawingDocType) {
  return GetBOMDefinitionFile(DrawingDocType);
}

std::string NRV4CAD3D::DefineGuiFile(std::string& DocumentType) {
  return GetDefineGuiFile(DocumentType);
}

std::string NRV4CAD3D::TransferDataFile(std::string& DocumentType) {
  return GetTransferDataFile(DocumentType);
}

NRV4CAD3D::Variant NRV4CAD3D::Text(const std::string& TxFileName, std::int32_t Index,
                                   const Variant& TxArray) {
  if (TxArray.IsMissing()) return Variant(NrvGetText(TxFileName, Index));
  return NrvGetTextArray(TxFileName, TxArray);
}

}  // namespace nrvsw
