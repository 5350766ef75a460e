// The save of the externally referenced files collected during a save-as run: each file is
// walked as a start document of its own in the pass over externally referenced files, and
// closed again without saving when the walk had to open it.
#include "app/clsApp.h"
#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "foundation/ScopeGuards.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "platform/automation/Strings.h"
#include "saveas/mdlswSaveAs.h"
#include "saveas/mdlswSaveAs_identify.h"
#include "app/clsISldWorks4EDM.h"
#include "session/mdlswEnums.h"
#include "structure/mdlswTraversals_state.h"

namespace nrvsw {

using namespace detail;
using platform::automation::CallMethod;
using platform::automation::CStr;
using platform::automation::ObjectRef;
using platform::automation::Trim;
using platform::automation::Variant;

namespace {

constexpr const char* kProc = "SaveAsExtRefdFiles";

std::string CollectedFileName(const Variant& entry) {
  if (entry.IsArray()) {
    const auto& elements = entry.AsArray().Elements();
    return elements.empty() ? std::string() : Trim(CStr(elements.front()));
  }
  return Trim(CStr(entry));
}

// With a start document name the files are not saved; the user learns which ones were skipped.
void ShowNotSaved(const std::string& fileName, const std::string& StartDocName) {
  const std::string br = kCrLf;
  const std::string tail = br + SaveAsText(663) + br + SaveAsText(664);
  const std::string text = fileName == StartDocName
                               ? SaveAsText(662) + " \"" + StartDocName + "\"." + tail
                               : SaveAsText(665) + br + "\"" + fileName + "\"" + tail;
  Existing(ThisApp).MsgToUser(Variant(text), kSaveAsModule, kProc, 0);
}

// Walks the file in the save-as purpose, at level 1 without descending.
bool SaveCollectedFile(const std::string& fileName, TraverseWalk& walk) {
  Variant parts = AllFileNameParts(fileName, true);
  ObjectRef document;
  Variant key;
  bool libraryPart = false;
  TraverseLevel step{1, false, false, ""};
  bool result = false;
  {
    ValueInScope purpose(walk.TraversePurpose, kTraverseSaveAs);
    ValueInScope stopLevel(walk.TraverseStopLevel, 2147483647);
    ValueInScope options(walk.TraverseOptions, 0);
    ValueInScope mode(walk.SaveAsMode, walk.SaveAsMode | kSaveAsExternalRefs);
    result =
        TraverseDocument(document, parts, key, Variant::Missing(), libraryPart, "", step, walk, "");
  }
  if (document && !step.DocWasOpen && CStr(CallMethod(document, "GetPathName")) == fileName) {
    LogHiddenMessage("\"" + fileName + "\" was originally not open." + kCrLf +
                         "Changes have not been performed." + kCrLf +
                         "Therefore it will be closed now whithout saving!",
                     kProc);
    document = nullptr;
    Existing(gSldWorks4EDM).QuitDoc(fileName);
  }
  return result;
}

}  // namespace

bool SaveAsExtRefdFiles(TraverseWalk& walk, const std::string& StartDocName) {
  ProcScope scope(kSaveAsModule, kProc,
                  {{"IdentifyByFileSaveDateMode", walk.IdentifyByFileSaveDateMode},
                   {"SaveAsMode", walk.SaveAsMode},
                   {"ComponentLoadMode", walk.ComponentLoadMode},
                   {"StartDocName", StartDocName}});
  bool result = true;
  try {
    for (const Variant& entry : EnumItems("ExtRefsTempEnum")) {
      const std::string fileName = CollectedFileName(entry);
      if (fileName.empty()) continue;
      if (!StartDocName.empty()) {
        ShowNotSaved(fileName, StartDocName);
        continue;
      }
      result = SaveCollectedFile(fileName, walk);
    }
  } catch (...) {
    scope.ReportError();
    result = false;
  }
  scope.Var("Success", result);
  return result;
}

}  // namespace nrvsw
