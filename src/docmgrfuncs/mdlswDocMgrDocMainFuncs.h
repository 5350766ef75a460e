#pragma once
// Opening SolidWorks files that SolidWorks has not opened, through the Document Manager: by name
// or by the user's choice in Norvane, with the stamp and property update of the Norvane record
// the opening concerns. The caller owns and closes the document it gets.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "docmgr/ISwDMDocument.h"
#include "foundation/Seam.h"
#include "platform/automation/Variant.h"
#include "session/mdlswFuncCalls_filerows_seams.h"

namespace nrvsw {

// Options: 1 silent, 2 read only; 0x1000, 0x2000 and 0x4000 force ForceNoUpDates, UpDateInfos and
// UpDateComps, after which Options keeps its bits 0x3F. References, when given, receives the
// file's external references (nullptr: none wanted). Nothing for a nested call, no file chosen or a
// file not opened.
FileRowSeams::SW_DocMgr_OpenDocSignature SW_DocMgr_OpenDoc;

// Document type of a file name or full path by its extension: 1 part, 2 assembly, 3 drawing,
// 0 none or not supported.
std::int32_t SW_DocMgr_GetDocumentType(const std::string& FileName);
std::int32_t SW_DocMgr_GetDocTypeByExtension(const std::string& Extension);

// The property update of a document opened here from its Norvane record; error 438 until the
// property update is installed.
struct DocMgrOpenSeams {
  static constexpr const char* kErrorSource = "mdlswDocMgrDocMainFuncs";
#define NRV_SEAM(Name, ...) NRV_SEAM_MEMBER(DocMgrOpenSeams, Name, __VA_ARGS__)
#include "docmgrfuncs/DocMgrOpenSeams.def"
#undef NRV_SEAM
};
DocMgrOpenSeams& TheDocMgrOpenSeams();

// The document of an automation object that holds a Document Manager document; none otherwise.
DmDocumentRef DmDocumentOf(const platform::automation::ObjectRef& object);
platform::automation::ObjectRef DmDocumentObject(const DmDocumentRef& document);

// Fills the session's slots through which the function table opens files and exports their
// properties.
void InstallDocMgrDocFuncs();

}  // namespace nrvsw
