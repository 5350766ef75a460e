// The walk after a save into Norvane that renames the features of derived parts after their
// saved parents.
#include "structure/mdlswCompFuncs_recordnames.h"
#include "structure/mdlswCompFuncs_recordnames_detail.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "app/clsISldWorks4EDM.h"
#include "structure/mdlswTraversals.h"

namespace nrvsw {

using platform::automation::CallMethod;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::ObjectRef;
using platform::automation::Variant;

// Chooses the walk by document type: parts (1) and drawings (3) go through TraverseDocument,
// assemblies (2) through TraverseAssembly. Any other type leaves the result false without a walk
// or a message.
bool SW_UpDateCompsFeatureNames(ObjectRef& Document, Variant& FileNameData,
                                ObjectRef& Configuration, bool& DocWasOpen, bool& IsLibraryPart,
                                bool TraverseDown) {
  constexpr const char* kProc = "SW_UpDateCompsFeatureNames";
  ProcScope scope(detail::kCompFuncsModule, kProc, {}, ScopeLines::None);
  bool result = false;
  try {
    if (!Document) Document = Existing(gSldWorks4EDM).ActiveDocument();
    if (!Document) {
      DocWasOpen = false;
      detail::ShowNoDocument(kProc);
      return result;
    }
    DocWasOpen = true;
    const std::int32_t docType = CLng(CallMethod(Document, "GetType"));
    // FileNameData must hold an array; otherwise the error is caught below and the answer is
    // false. The text is a copy, because the assembly walk takes a string and not the array.
    std::string fullFileName = CStr(FileNameData.AsArray().At(0));
    TraverseWalk walk;
    walk.TraversePurpose = kTraverseUpDateFeatureNames;
    TraverseLevel step{1, TraverseDown, DocWasOpen, ""};
    Variant key = Variant::Missing();
    if (docType == 1 || docType == 3) {
      result = TraverseDocument(Document, FileNameData, key, Variant::Missing(), IsLibraryPart, "",
                                step, walk, "");
    } else if (docType == 2) {
      // Only an assembly sets Configuration; for parts and drawings the caller's object stays as
      // it was.
      Configuration = detail::ObjectIn(CallMethod(Document, "GetActiveConfiguration"));
      std::string traverseConfig;
      result = TraverseAssembly(Document, fullFileName, key, Variant::Missing(), IsLibraryPart,
                                Configuration, traverseConfig, step, walk);
      // Carries a file name changed by the walk back to the caller, which sees only the array.
      FileNameData.AsArray().Set(0, Variant(fullFileName));
    }
    // Skipped when a walk throws, so DocWasOpen then stays true.
    DocWasOpen = step.DocWasOpen;
  } catch (...) {
    scope.ReportError();
  }
  return result;
}

}  // namespace nrvsw
