// The retry of the saves that failed during a save-as run: each file of the failed-save list of
// the run's mode is saved once more; the save step drops the entry from the list on success.
#include "app/mdlAppGlobals.h"
#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "platform/automation/Convert.h"
#include "docops/SingleDocumentSave.h"
#include "saveas/mdlswSaveAs.h"
#include "saveas/mdlswSaveAs_identify.h"
#include "app/clsISldWorks4EDM.h"
#include "session/mdlswEnums.h"
#include "structure/mdlswTraversals_state.h"

namespace nrvsw {

using namespace detail;
using platform::automation::CStr;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace {

// Full name, folder without its trailing backslash and base name.
Variant RetryParts(const std::string& fullName) {
  const Variant all = AllFileNameParts(fullName, false);
  return Variant(
      SafeArray::Of({Variant(fullName), Variant(PartOf(all, 1)), Variant(PartOf(all, 3))}));
}

}  // namespace

void ResumeFailedSaveAs(bool DoSaveAsCopy) {
  ProcScope scope(kSaveAsModule, "ResumeFailedSaveAs", {{"DoSaveAsCopy", DoSaveAsCopy}});
  try {
    if (!gSwApp) return;
    const char* list = DoSaveAsCopy ? "SavedAsCopyFailedFiles" : "SavedAsFailedFiles";
    for (const Variant& entry : EnumItems(list)) {
      const std::string fileName = PartOf(entry, 2);
      // No document: the save step finds or opens the entry's own file.
      ObjectRef document;
      std::string key;
      bool wasOpen = false;
      ObjectRef copyDoc;
      bool copyDocWasOpen = false;
      Variant configKey = Variant::Missing();
      const std::string savedAs =
          Seam(TheDocOpsSeams().SaveAsSingleDocument, "SaveAsSingleDocument")(
              document, RetryParts(fileName), key, wasOpen, PartOf(entry, 3), "", DoSaveAsCopy,
              copyDoc, copyDocWasOpen, false, false, "", configKey);
      if (document && !wasOpen) {
        document = nullptr;
        Existing(gSldWorks4EDM).QuitDoc(savedAs);
      }
    }
  } catch (...) {
    scope.ReportError();
  }
}

}  // namespace nrvsw
