#pragma once
// One call of SW_OpenDoc: its arguments (written back when it returns) and its working values,
// and the phases that the call runs one after the other. Each phase returns false when the call
// ends there.
#include <cstdint>
#include <string>

#include "docops/mdlswDocMainFuncs_openoptions.h"
#include "platform/automation/Variant.h"

namespace nrvsw::detail {

inline constexpr auto kOpenDocProc = "SW_OpenDoc";

struct DocOpening {
  // --- the arguments
  std::string FullFileName;
  std::string Config;
  std::int32_t Options = 0;
  OpenFlags flags;
  bool TraverseDependencies = false;
  bool ForceUseFolderSearchRules = false;
  bool WasOpenBefore = false;
  bool WasVisibleBefore = false;
  bool GetReadOnlyInfo = false;
  platform::automation::Variant* DocDependencies = nullptr;  // null or Missing: not asked for
  platform::automation::Variant* ExtReferences = nullptr;
  bool RebuildDoc = false;
  bool ForceLocalExecute = false;
  bool GraphicsRedraw = false;

  // --- the working values
  platform::automation::ObjectRef doc;
  bool CalledByEvent = false;
  bool IsReOpenDoc = false;
  std::int32_t askedOptions = 0;  // the open-option bits the caller passed
  std::string FileName;
  std::string Folder;  // without its trailing backslash
  std::int32_t DocType = 0;
  std::string DocTitle;
  std::string OpenConfig;
  std::string ActiveConfig;
  std::string UpDateConfig;
  std::string ReturnDocORXKEY;
  std::string ReturnConfigORXKEY;
  std::string DefBasedFullName;
  std::string ContextORXKEY;
  bool IsNrvConfigType = false;
  bool IsLibraryPart = false;
  bool AnyInfoUpDated = false;
  bool CompNamesUpDateSuccess = false;
  bool AddDocPathsToSearchRules = false;
  bool openedHere = false;         // this call opened the document
  bool searchRulesInOpen = false;  // SolidWorks' use of folder search rules during that open

  bool Silent() const { return (askedOptions & kOpenSilentBit) != 0; }
  bool AskedReadOnlyOrViewOnly() const {
    return (askedOptions & (kOpenReadOnlyBit | kOpenViewOnlyBit)) != 0;
  }
  // The file name and folder of FullFileName (the text after and before its last backslash).
  void TakeNameAndFolder();
};

// Finding the document: Norvane's selection, the open documents, a new document by its title.
bool FindDocument(DocOpening& o);
// Closes a document that is open read-only or view-only, for the open to reopen it writable.
void CloseForWriteAccess(DocOpening& o);
// The configuration to open; false when the user cancelled the choice.
bool ChooseConfiguration(DocOpening& o);
// Opens a closed document when the call may; false when the call ends without a document.
bool OpenClosedDocument(DocOpening& o);
// The document's type and configuration as asked; false when the call ends before the updates.
bool CheckDocument(DocOpening& o);
// The record update and the property and component-name updates from Norvane.
void UpdateFromNorvane(DocOpening& o);
// Redraw, rebuild, visibility, activation, dependencies and external references.
void FinishOpening(DocOpening& o);

}  // namespace nrvsw::detail
