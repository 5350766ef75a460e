// The connection object's record members: each hands its arguments unchanged to the record
// function of the same role and returns its answer.
#include "nrv/NRV4CAD3D.h"
#include "nrv/NrvLayerSeams.h"
#include "nrv/NrvRecordProcs.h"

namespace nrvsw {

// The key comes first and is changeable, so the caller's variable may hold another key afterwards.
// OnAppCloseFile and OnNewStdPart take the same arguments in the same order; only the procedure
// called differs.
bool NRV4CAD3D::OnAppSaveFile(std::string& ORXKEY, const std::string& DocFullName,
                              const std::string& ConfigName, bool IsLibraryPart,
                              const std::string& DefBasedFullName) {
  return nrvsw::NrvOnAppSaveFile(ORXKEY, DocFullName, ConfigName, IsLibraryPart, DefBasedFullName);
}

bool NRV4CAD3D::OnAppCloseFile(std::string& ORXKEY, const std::string& DocFullName,
                               const std::string& ConfigName, bool IsLibraryPart,
                               const std::string& DefBasedFullName) {
  return nrvsw::NrvOnAppCloseFile(ORXKEY, DocFullName, ConfigName, IsLibraryPart, DefBasedFullName);
}

bool NRV4CAD3D::OnNewStdPart(std::string& ORXKEY, const std::string& DocFullName,
                             const std::string& ConfigName, bool IsLibraryPart,
                             const std::string& DefBasedFullName) {
  return nrvsw::NrvOnNewStdPart(ORXKEY, DocFullName, ConfigName, IsLibraryPart, DefBasedFullName);
}

// Here the file name comes first and the key second, the reverse of OnAppSaveFile.
bool NRV4CAD3D::ForceVisibleDocOnOpening(const std::string& DocFullName, std::string& ORXKEY) {
  return nrvsw::NrvForceVisibleDocOnOpening(DocFullName, ORXKEY);
}

// The answer has two parts: the returned flag and the key in ORXKEY. The key is a Variant, so it
// need not hold text; look at the flag before using it.
bool NRV4CAD3D::IsDocumentKnown(const std::string& DocFullName, Variant& ORXKEY) {
  return nrvsw::NrvIsDocKnown(DocFullName, ORXKEY);
}

bool NRV4CAD3D::IsLibraryPartKnown(const std::string& LibPartFullName, Variant& ORXKEY,
                                   const std::string& DefBasedFullName) {
  return nrvsw::NrvIsLibPartKnown(LibPartFullName, ORXKEY, DefBasedFullName);
}

// FamilyORXKEY is only read; the configuration's key has a Variant of its own, so the family's key
// survives the call.
bool NRV4CAD3D::IsConfigKnown(const std::string& FamilyORXKEY, const std::string& ConfigName,
                              Variant& ConfigORXKEY) {
  return nrvsw::NrvIsConfigKnown(FamilyORXKEY, ConfigName, ConfigORXKEY);
}

// The returned text and SelectedConfig together make up the answer. The procedure takes the latter
// as a pointer, which is never null here because it is made from a reference.
std::string NRV4CAD3D::SelectDocument(
    std::int32_t WndStyle, const std::string& FileTypes, std::int32_t ModalWndType,
    const std::string& ModalWndCustomTitle, const std::string& ModelessWndCustomFunc,
    const Variant& ModelessWndCustFnArgs, std::int32_t ModelessWndCustFnContext,
    const std::string& ModelessWndFolderName, const std::string& ModelessWndGUIViewConfigId,
    std::string& SelectedConfig) {
  return nrvsw::NrvSelectDocument(WndStyle, FileTypes, ModalWndType, ModalWndCustomTitle,
                                  ModelessWndCustomFunc, ModelessWndCustFnArgs,
                                  ModelessWndCustFnContext, ModelessWndFolderName,
                                  ModelessWndGUIViewConfigId, &SelectedConfig);
}

bool NRV4CAD3D::IsFileInUse(const std::string& FullFileName) {
  return NrvIsFileInUse(FullFileName);
}

// Unlike GetLibraryPartORXKEY, this member does not pass the caller's name itself to the record
// function.
std::string NRV4CAD3D::GetORXKEY(const std::string& FullFileName, bool IsInContext) {
  // The parameter is const and cannot be bound to a changeable reference, whereas this local copy
  // can. Whatever the call does to the name ends with the copy, and the caller's text stays as it
  // was.
  std::string fileName = FullFileName;
  return Seam(TheNrvRecordFuncs().NrvGetORXKEY, "NrvGetORXKEY")(fileName, IsInContext);
}

std::string NRV4CAD3D::GetLibraryPartORXKEY(const std::string& FullFileName) {
  return Seam(TheNrvRecordFuncs().NrvGetLibPartORXKEY, "NrvGetLibPartORXKEY")(FullFileName);
}

// Takes the document's key, not its file name, so a caller that has only the name needs GetORXKEY
// first.
std::string NRV4CAD3D::GetConfigORXKEY(const std::string& ORXKEY, const std::string& Config,
                                       bool IsInContext) {
  return nrvsw::NrvGetConfigORXKEY(ORXKEY, Config, IsInContext);
}

}  // namespace nrvsw
