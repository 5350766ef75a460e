#pragma once
// What the file, reference and Document Manager rows of the function-name table
// reach of later subsystems: the save and reference procedures and the Document
// Manager document functions. Each subsystem fills its slots when the library
// loads; tests put doubles here. An empty slot raises 438 naming the procedure.
// Parameters passed as T& are the caller's, written back where the procedure
// writes them.
#include <cstdint>
#include <functional>
#include <string>

#include "foundation/Seam.h"
#include "foundation/SharedNames.h"
#include "platform/automation/Variant.h"

namespace nrvsw {

struct FileRowSeams {
  static constexpr const char* kErrorSource = "mdlswFuncCalls";
  using ObjectRef = platform::automation::ObjectRef;
  using Variant = platform::automation::Variant;
  using Long = nrvsw::Long;
#define NRV_SEAM(Name, ...) NRV_SEAM_MEMBER(FileRowSeams, Name, __VA_ARGS__)
#include "session/FileRowSeams.def"
#undef NRV_SEAM
};

FileRowSeams& TheFileRowSeams();

// Saves the start document (or the components selected in it, SelType 20) with everything it
// references into Norvane: a check pass lists what Norvane does not know and asks, a save pass
// creates the records, references are pointed at the new files and the start document is
// reopened under its new name. Several arguments are written back. Defined by the save
// (saveas/mdlswSaveAs_run.cpp), resolved when the library links.
bool SW_SaveAsToNorvane(platform::automation::ObjectRef& StartDocument, std::string& StartDocName,
                        Long& SelType, bool CopyKnownDocs, bool SaveAsAnyDocs, bool CheckKnownOnly,
                        bool SuppressAllOKMsg, bool ReplaceRefsToSavedAsDocs,
                        bool HandleExtRefdFiles, const platform::automation::Variant& TraverseDown,
                        Long& TraverseStopLevel);

}  // namespace nrvsw
