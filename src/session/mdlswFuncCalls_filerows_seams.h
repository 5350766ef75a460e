#pragma once
// What the file, reference and Document Manager rows of the function-name table
// reach of later subsystems: the save and reference procedures and the Document
// Manager document functions. Each subsystem fills its slots when the library
// loads; tests put doubles here. An empty slot raises 438 naming the procedure.
// Parameters passed as T& are the caller's, written back where the procedure
// writes them. The procedures no test replaces are declared below the table.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "foundation/Seam.h"
#include "foundation/SharedNames.h"
#include "platform/automation/Variant.h"

namespace nrvsw {

// A document opened through the Document Manager (docmgr/ISwDMDocument.h): the rows hand it from
// the opening to the procedure without looking into it.
class ISwDMDocument;
using DmDocumentRef = std::shared_ptr<ISwDMDocument>;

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

// Writes SavedAsFiles.txt (CopiedFiles.txt for a copy run) into Norvane's work path: the saved,
// failed and (not for copies) new documents of the run, appended or replacing the file.
void SW_PrintSaveAsReport(bool SaveAsCopy, bool AppendData);
// The repair of one document (chosen by the user when the name is empty): reports, the repair
// dialog and the replacements. True when replacements were chosen and all succeeded.
bool SW_RectifyReferences(std::string& RectifyDocFullName, bool& TraverseDown);
// Points the references of one file at the files its referenced originals were saved as, through
// the Document Manager; saves the file only when every replacement succeeded.
bool SW_UpDateReferences(std::string& FullFileName, std::string& ReferenceSearchPath,
                         bool& CheckReplaceSuccess);
// Replaces one reference of a closed file through the CAD system (an open file is closed first
// unless it has unsaved changes); true when replaced.
bool SW_ReplaceReference(const std::string& FullFileName, const std::string& OldReference,
                         const std::string& NewReference);
// Replaces one reference of a file through the Document Manager and saves the file; true when
// both succeeded.
bool SW_ReplaceReference2(const std::string& FullFileName, const std::string& OldReference,
                          const std::string& NewReference, bool CheckReplaceSuccess);
// Asks Norvane for a further document (a data sheet with CreateDataSheet) of the main document's
// record, here or through the Norvane-side library. An empty MainDocFullName is completed from
// MainDoc and written back; without a name nothing is asked. No error reaches the caller.
void SW_SaveAsNrvDocSec(const platform::automation::ObjectRef& MainDoc,
                        std::string& MainDocFullName, const std::string& MainDocConfig,
                        std::string& MainDocORXKEY, bool IsLibraryPart, bool CreateDataSheet);

}  // namespace nrvsw
