#pragma once
// The document functions of the record layer: Norvane file types, the user's choice of a
// document in Norvane, and the imports of bills of materials, structures and configurations.
#include <cstdint>
#include <string>

#include "nrv/NrvEnums.h"
#include "platform/automation/Variant.h"

namespace nrvsw {

// The Norvane file type (FILE_TYPE) of a CAD extension (without the point, any letter case):
// SLDPRT, SLDASM or SLDDRW, "FAM" (wins) or "CONFIG" behind, "STD" in front for a library part;
// empty, with an error line in the tracer, for any other extension.
std::string NrvGetFileTypeByExtension(const std::string& Extension, bool IsFamily,
                                      bool IsConfiguration, bool IsLibraryPart);

// Lets the user choose a document: Norvane's modal selection (returns the full name,
// SelectedConfig the configuration), its record window over the file types (modeless), or the
// caller's own Norvane function. The modeless and custom ways answer nothing.
std::string NrvSelectDocument(
    std::int32_t WndStyle, const std::string& FileTypes, std::int32_t ModalWndType = NrvOpenWnd,
    const std::string& ModalWndCustomTitle = {}, const std::string& ModelessWndCustomFunc = {},
    const platform::automation::Variant& ModelessWndCustFnArgs =
        platform::automation::Variant::Missing(),
    std::int32_t ModelessWndCustFnContext = NrvEngDoc,
    const std::string& ModelessWndFolderName = {},
    const std::string& ModelessWndGUIViewConfigId = {}, std::string* SelectedConfig = nullptr);

// --- imports of bills of materials, structures and configurations
// Sends a drawing's bill of materials (rows and columns from 0, row 0 the column titles, every
// cell a string) to the drawing's record, mapped by the definition file's section "BOM_Import";
// true when every call succeeded.
bool NrvImportBOM(const platform::automation::Variant& CAD_BOM, const std::string& DrawingName,
                  const std::string& DrawingPartNo, const std::string& AssemblyName,
                  const std::string& AssemblyPartNo);
// Hands the structure of one document (element 0 the parent, then one element per child) to
// Norvane: main version 4 by text file, 5 by calls; false for any other version.
bool NrvImportStructure(const platform::automation::Variant& Document);
// Matches a family's configurations with their records; writes the start's answer into the
// header and each configuration's record key into its element.
bool NrvImportConfigurations(platform::automation::Variant& Family,
                             bool NewFamilyOnlyAllowed = false);

}  // namespace nrvsw
