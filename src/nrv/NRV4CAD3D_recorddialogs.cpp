// The connection object's members for Norvane's record and link dialogs, further and parent
// documents and the user-date-and-name notice: each hands its arguments unchanged to the record
// function of the same role.
#include "nrv/NRV4CAD3D.h"
#include "nrv/NrvLayerSeams.h"
#include "nrv/NrvRecordProcs.h"

namespace nrvsw {

// ORXKEY is a changeable reference and may hold another key after the call, so read it again
// afterwards. This member calls its procedure directly, while the dialog members below go through
// the function table.
bool NRV4CAD3D::UpdateUserDateAndName(std::string& ORXKEY, const std::string& DocFullName,
                                      const std::string& ConfigName, bool IsLibraryPart,
                                      const std::string& DefBasedFullName) {
  return nrvsw::NrvUpdateUserDateAndName(ORXKEY, DocFullName, ConfigName, IsLibraryPart,
                                         DefBasedFullName);
}

// Has the same parameter list as EditDocInfo; only the slot and its name tell the two apart.
// Change both together, because a slot paired with the other member's name could still compile.
void NRV4CAD3D::EditLinkInfo(std::int32_t DlgStyle, const std::string& EditLinkDocFullName,
                             std::string& ORXKEY, const std::string& SuperDocName,
                             bool IsLibraryPart) {
  Seam(TheNrvRecordFuncs().NrvEditLinkInfo, "NrvEditLinkInfo")(DlgStyle, EditLinkDocFullName,
                                                               ORXKEY, SuperDocName, IsLibraryPart);
}

// ORXKEY can be changed by the call even though nothing is returned, so a key that the caller
// holds elsewhere may differ from it afterwards.
void NRV4CAD3D::EditDocInfo(std::int32_t DlgStyle, const std::string& EditDocFullName,
                            std::string& ORXKEY, const std::string& SuperDocName,
                            bool IsLibraryPart) {
  Seam(TheNrvRecordFuncs().NrvEditDocInfo, "NrvEditDocInfo")(DlgStyle, EditDocFullName, ORXKEY,
                                                             SuperDocName, IsLibraryPart);
}

// IsLibraryPart and CreateDataSheet are neighbouring flags of the same type, so exchanging them
// compiles without a warning. MainDocORXKEY is the only argument that can come back changed.
void NRV4CAD3D::SaveAsDocSec(const std::string& MainDocFullName, const std::string& MainDocConfig,
                             std::string& MainDocORXKEY, bool IsLibraryPart, bool CreateDataSheet,
                             const std::string& DefBasedFullName) {
  Seam(TheNrvRecordFuncs().NrvSaveAsDocSec, "NrvSaveAsDocSec")(MainDocFullName, MainDocConfig,
                                                               MainDocORXKEY, IsLibraryPart,
                                                               CreateDataSheet, DefBasedFullName);
}

// Apart from the flag, all arguments describe their document as text, so their order is the only
// thing that keeps name, configuration, key and extension apart. Only ChildDocORXKEY can be
// changed by the call.
void NRV4CAD3D::OpenDocParent(const std::string& ChildDocFullName,
                              const std::string& ChildDocConfig, std::string& ChildDocORXKEY,
                              bool ChildIsLibraryPart, const std::string& ParentDocExtension,
                              const std::string& DefBasedFullName) {
  Seam(TheNrvRecordFuncs().NrvOpenDocParent, "NrvOpenDocParent")(
      ChildDocFullName, ChildDocConfig, ChildDocORXKEY, ChildIsLibraryPart, ParentDocExtension,
      DefBasedFullName);
}

}  // namespace nrvsw
