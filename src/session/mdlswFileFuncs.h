#pragma once
// The file and folder procedures of the CAD session. Document types and file names: SolidWorks'
// extensions and the document type numbers (0 none or not a CAD document, 1 part, 2 assembly,
// 3 drawing, 4 SDM file), the type a template makes, a type's bit in a document-type mask, Norvane's
// selection view of a type, and the user who holds a document open. None needs a CAD session.
#include <cstdint>
#include <string>

#include "platform/automation/Variant.h"

namespace nrvsw {

// The type of an extension (without its point, any case); unknown and unsupported extensions
// give 0 (SDM gives 4) and a hidden log line.
std::int32_t GetDocTypeByExtension(const std::string& Extension);
// The type of the extension of a file name or path (the text after its last point).
std::int32_t GetDocTypeByFileName(const std::string& FileName);
// The long ("SLDPRT") or short ("PRT") extension of a type, upper case; empty for types without.
std::string GetExtensionByDocType(std::int32_t DocType, bool ShortForm);
// The type that a template (.prtdot, .asmdot, .drwdot) or sheet format (.drt, .slddrt) makes; 0
// for any other file.
std::int32_t GetDocTypeByTemplate(const std::string& TemplateFile);
// The type's bit in a document-type mask: 2 part, 4 assembly, 8 drawing, 1 any other type.
std::int32_t GetDocTypeFlag(std::int32_t DocType);
// The view of Norvane's selection window for a type; empty for types without one.
std::string GetSelectViewByDocType(std::int32_t DocType);
// The user who holds the document open: the first line of its lock file ("~$" + file name, in
// the document's folder); an empty string when there is none or it cannot be read.
platform::automation::Variant GetFileUser(const std::string& DocFile);

}  // namespace nrvsw
