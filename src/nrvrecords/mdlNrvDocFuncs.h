#pragma once
// The document functions of the record layer: Norvane file types and the user's choice of a
// document in Norvane.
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

}  // namespace nrvsw
