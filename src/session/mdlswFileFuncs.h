#pragma once
// The file and folder procedures of the CAD session. Document types and file names: SolidWorks'
// extensions and the document type numbers (0 none or not a CAD document, 1 part, 2 assembly,
// 3 drawing, 4 SDM file), the type a template makes, a type's bit in a document-type mask,
// Norvane's selection view of a type, and the user who holds a document open. None needs a CAD
// session. The working and search folders, opening a file anyway, templates and sheet formats do.
#include <cstdint>
#include <string>

#include "app/AppSeamsTable.h"
#include "platform/automation/Variant.h"

namespace nrvsw {

// The type of an extension (without its point, any case); unknown and unsupported extensions
// give 0 (SDM gives 4) and a hidden log line.
AppSeams::GetDocTypeByExtensionSignature GetDocTypeByExtension;
// The type of the extension of a file name or path (the text after its last point).
std::int32_t GetDocTypeByFileName(const std::string& FileName);
// The long ("SLDPRT") or short ("PRT") extension of a type, upper case; empty for types without.
AppSeams::GetExtensionByDocTypeSignature GetExtensionByDocType;
// The type that a template (.prtdot, .asmdot, .drwdot) or sheet format (.drt, .slddrt) makes; 0
// for any other file.
std::int32_t GetDocTypeByTemplate(const std::string& TemplateFile);
// The type's bit in a document-type mask: 2 part, 4 assembly, 8 drawing, 1 any other type.
AppSeams::GetDocTypeFlagSignature GetDocTypeFlag;
// The view of Norvane's selection window for a type; empty for types without one.
AppSeams::GetSelectViewByDocTypeSignature GetSelectViewByDocType;
// The user who holds the document open: the first line of its lock file ("~$" + file name, in
// the document's folder); an empty string when there is none or it cannot be read.
platform::automation::Variant GetFileUser(const std::string& DocFile);

// ---------------------------------------------------------------- working and search folders
// These use the CAD session's application object; without a session the CAD calls fail.

// Makes the folder SolidWorks' working folder; true when it is the working folder afterwards.
bool SetCurWorkDir(std::string Folder);
// Adds the folder (and the folders of the referenced files of a dependency list) to SolidWorks'
// document search folders; PreviousList receives the list before. The list in force afterwards.
std::string AddToSearchFolders(const std::string& Folder,
                               const platform::automation::Variant& DependencyList,
                               bool ReadOnlyFlag, std::string& PreviousList);
// The search-folder list (trimmed in the caller's variable) with the folder and the folders of
// the dependency list's files added (groups of two elements, of three with ReadOnlyFlag; the
// second is the file). Every refused folder is explained to the user; a removable drive's asks.
std::string AddToSearchFoldersString(
    std::string& List, const std::string& Folder,
    const platform::automation::Variant& DependencyList = platform::automation::Variant::Missing(),
    bool ReadOnlyFlag = false);

// ---------------------------------------------------------------- opening a file anyway
// SolidWorks' document of that name: open already, activated, found under its name in the
// working folder and the search folders (SearchOtherPaths), or opened (OpenClosedDocs); Nothing
// otherwise. The Was* flags report the state it was found in, for the caller to restore.
platform::automation::ObjectRef GetOpenFileAnyway(std::string DocName,
                                                  const std::string& OpenDocConfig, bool ReadOnly,
                                                  bool ViewOnly, bool RapidDraft, bool Silent,
                                                  bool Visible, bool OpenClosedDocs,
                                                  bool SearchOtherPaths, std::string& FoundFileName,
                                                  bool& WasOpen, bool& WasVisible,
                                                  bool& WasOpenReadOnly, bool& WasOpenViewOnly);
// A path at which the file exists: the path itself, else its name in SolidWorks' working folder,
// else in the first search folder that holds it; empty when none does.
std::string GetValidFilePath(const std::string& FilePath);
// GetOpenFileAnyway read-only with every other option off: the document only when SolidWorks has
// it open (or activates it); nothing is opened and no other folder searched.
AppSeams::GetOpenFileAnywaySignature GetOpenDocumentOnly;
// The type of the open document (a given one, else the one open under the name: nothing is opened
// and WasOpen is set); 0 when there is none.
std::int32_t GetOpenDocType(const std::string& FileName, platform::automation::ObjectRef& Document,
                            bool& WasOpen);

// ---------------------------------------------------------------- templates and sheet formats
// Arrays of texts, or Empty when there is nothing to list.

// SolidWorks' template folders, those whose last name is "templates" (any case) first.
platform::automation::Variant GetDocTemplatePaths();
// The full paths of the templates of a type (1 to 3) in the folder, as the disk lists them.
platform::automation::Variant GetDocumentTemplates(const std::string& Folder, std::int32_t DocType);
// SolidWorks' sheet-format folders.
platform::automation::Variant GetSheetFormatPaths();
// The full paths of the sheet formats in the folders, .DRT before .SLDDRT in each folder; a
// missing or non-array Folders is filled with SolidWorks' sheet-format folders.
platform::automation::Variant GetSheetFormats(platform::automation::Variant& Folders);
platform::automation::Variant GetSheetFormats();

}  // namespace nrvsw
