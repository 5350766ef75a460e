// Finding SolidWorks' document for a file name: open already, activated, found under its name in
// SolidWorks' other folders, or opened; with the state it was found in, for the caller to restore.
#include "app/mdlAppGlobals.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "foundation/mdlCommonHelperFuncs_files.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "session/DocOperationSeams.h"
#include "app/clsISldWorks4EDM.h"
#include "session/mdlswFileFuncs.h"
#include "session/mdlswFileFuncs_state.h"

namespace nrvsw {

using platform::automation::CallMethod;
using platform::automation::CBool;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::GetProperty;
using platform::automation::ObjectRef;
using platform::automation::Variant;

namespace {

// Looks a document up in widening steps, by open name, by activation, by a path resolved on disk
// and last by opening the file, and stops at the first step that yields one. GetOpenFileAnyway
// runs these steps and reports through its reference parameters. GetValidFilePath supplies the
// resolved path, while GetOpenDocumentOnly and GetOpenDocType go through the same function with
// flags that rule out opening a closed file. Errors end in the ProcScope report and not at the
// caller, except in GetOpenDocType, which has no handler of its own.
constexpr std::int32_t kDocumentSearchFolders = 0;

// SolidWorks' open options.
constexpr std::int32_t kOpenSilent = 1;
constexpr std::int32_t kOpenReadOnly = 2;
constexpr std::int32_t kOpenViewOnly = 4;
constexpr std::int32_t kOpenRapidDraft = 8;

// Each flag is its own bit, so they combine freely: ReadOnly with Silent gives 2 | 1 = 3, all four
// give 15, none gives 0.
std::int32_t OpenOptions(bool ReadOnly, bool ViewOnly, bool RapidDraft, bool Silent) {
  return (Silent ? kOpenSilent : 0) | (ReadOnly ? kOpenReadOnly : 0) |
         (ViewOnly ? kOpenViewOnly : 0) | (RapidDraft ? kOpenRapidDraft : 0);
}

// A lookup result that is no object becomes a null reference, which callers can test directly.
ObjectRef AsDocument(const Variant& value) { return value.IsObject() ? value.AsObject() : nullptr; }

// The document of the name among SolidWorks' open documents, else by activating it.
ObjectRef OpenOrActivated(const std::string& name) {
  ObjectRef doc = AsDocument(CallMethod(gSwApp, "GetOpenDocumentByName", name));
  if (doc) return doc;
  Long rebuildOptions = 0;
  return Seam(TheDocOperations().SW_ActivateDoc, "SW_ActivateDoc")(name, true, true,
                                                                   rebuildOptions);
}

// The file's name in the folder, when it exists there.
bool ExistsIn(const std::string& folder, const std::string& fileName, std::string& found) {
  // The backslash is set first, so a folder listed with or without one gives the same candidate.
  const std::string candidate = SetTrailingBackslash(folder, true) + fileName;
  if (!FileExists(candidate)) return false;
  found = candidate;
  return true;
}

}  // namespace

// FoundFileName is cleared in every case, but without gSwApp the four Was... references keep the
// values the caller passed in.
ObjectRef GetOpenFileAnyway(std::string DocName, const std::string& OpenDocConfig, bool ReadOnly,
                            bool ViewOnly, bool RapidDraft, bool Silent, bool Visible,
                            bool OpenClosedDocs, bool SearchOtherPaths, std::string& FoundFileName,
                            bool& WasOpen, bool& WasVisible, bool& WasOpenReadOnly,
                            bool& WasOpenViewOnly) {
  ProcScope scope(detail::kFileFuncsModule, "GetOpenFileAnyway",
                  {{"DocName", DocName},
                   {"OpenDocConfig", OpenDocConfig},
                   {"ReadOnly", ReadOnly},
                   {"ViewOnly", ViewOnly},
                   {"RapidDraft", RapidDraft},
                   {"Silent", Silent},
                   {"Visible", Visible},
                   {"OpenClosedDocs", OpenClosedDocs},
                   {"SearchOtherPaths", SearchOtherPaths}});
  ObjectRef doc;
  std::string checkFileName;
  bool success = false;
  FoundFileName.clear();
  try {
    if (gSwApp) {
      checkFileName = DocName;
      doc = OpenOrActivated(checkFileName);
      if (!doc && SearchOtherPaths) {
        // An empty result replaces the name on purpose: it skips the second lookup and also fails
        // the test before OpenDoc, so a file that was not found is not opened.
        checkFileName = GetValidFilePath(checkFileName);
        if (!checkFileName.empty()) {
          doc = Seam(TheDocOperations().SW_GetOpenDocumentByName,
                     "SW_GetOpenDocumentByName")(checkFileName);
        }
      }
      if (doc) {
        // A document found by activation counts as open too. The state has to be read here, before
        // the Visible property is set further down, or WasVisible would report this call's own
        // change.
        WasOpen = true;
        WasVisible = CBool(GetProperty(doc, "Visible"));
        WasOpenReadOnly = CBool(CallMethod(doc, "IsOpenedReadOnly"));
        WasOpenViewOnly = CBool(CallMethod(doc, "IsOpenedViewOnly"));
      } else {
        // The flags need a defined value even when OpenDoc is not reached.
        WasOpen = WasVisible = WasOpenReadOnly = WasOpenViewOnly = false;
        if (OpenClosedDocs && !checkFileName.empty() && FileExists(checkFileName)) {
          Variant docDependencies = Variant::Missing();
          Variant extReferences = Variant::Missing();
          doc = gSldWorks4EDM->OpenDoc(
              checkFileName, OpenDocConfig, OpenOptions(ReadOnly, ViewOnly, RapidDraft, Silent),
              Visible, true, false, false, WasOpen, WasVisible, false, true, false, false, false,
              false, docDependencies, extReferences, false, false, false, false, true);
        }
      }
      if (doc) {
        success = true;
        FoundFileName = CStr(CallMethod(doc, "GetPathName"));
        // A document that was never saved has no path, and then the working directory stays as it
        // is.
        if (!FoundFileName.empty()) {
          CallMethod(gSwApp, "SetCurrentWorkingDirectory", GetFilePath(FoundFileName, false));
        }
        // Visibility is only switched on here; Visible = false does not hide a document that is
        // already shown.
        if (Visible && !CBool(GetProperty(doc, "Visible"))) {
          platform::automation::SetProperty(doc, "Visible", true);
        }
      }
    }
  } catch (...) {
    // doc keeps its value, so an error after the lookup still returns the document that was found.
    scope.ReportError();
  }
  scope.Var("Success", success);
  scope.Var("FoundFileName", FoundFileName);
  scope.Var("CheckFileName", checkFileName);
  scope.Var("WasOpen", WasOpen);
  scope.Var("WasVisible", WasVisible);
  scope.Var("WasOpenReadOnly", WasOpenReadOnly);
  scope.Var("WasOpenViewOnly", WasOpenViewOnly);
  return doc;
}

// Tries the path as given, then the bare file name in the working directory, then in each search
// folder in list order; the first hit wins. With D:\Old\a.sldprt gone and C:\Work as working
// directory, an existing C:\Work\a.sldprt is returned. An empty text means no hit or an error.
std::string GetValidFilePath(const std::string& FilePath) {
  ProcScope scope(detail::kFileFuncsModule, "GetValidFilePath", {}, ScopeLines::None);
  try {
    if (FileExists(FilePath)) return FilePath;
    const std::string fileName = GetFileName(FilePath);
    std::string found;
    if (ExistsIn(CStr(CallMethod(gSwApp, "GetCurrentWorkingDirectory")), fileName, found)) {
      return found;
    }
    const std::string searchFolders =
        CStr(CallMethod(gSwApp, "GetSearchFolders", kDocumentSearchFolders));
    for (const auto& folder : detail::FolderListParts(searchFolders)) {
      if (ExistsIn(folder, fileName, found)) return found;
    }
  } catch (...) {
    scope.ReportError();
  }
  return {};
}

// OpenClosedDocs and SearchOtherPaths are false, so the read-only flag has no effect and nothing
// is opened from disk. The lookup may still activate the document.
ObjectRef GetOpenDocumentOnly(const std::string& DocName, bool& WasOpen) {
  std::string foundFileName;
  bool wasVisible = false, wasOpenReadOnly = false, wasOpenViewOnly = false;
  return GetOpenFileAnyway(DocName, "", true, false, false, false, false, false, false,
                           foundFileName, WasOpen, wasVisible, wasOpenReadOnly, wasOpenViewOnly);
}

// A Document passed in is used as it is, and WasOpen is then left untouched. Without a document
// the type is 0.
std::int32_t GetOpenDocType(const std::string& FileName, ObjectRef& Document, bool& WasOpen) {
  if (!Document) Document = GetOpenDocumentOnly(FileName, WasOpen);
  return Document ? CLng(CallMethod(Document, "GetType")) : 0;
}

}  // namespace nrvsw
