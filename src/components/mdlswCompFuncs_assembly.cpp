// A first-level component of an assembly, found by name or by its model's file.
#include "app/mdlAppGlobals.h"
#include "components/mdlswCompFuncs.h"
#include "components/mdlswCompFuncs_detail.h"
#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlCommonHelperFuncs_files.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "platform/automation/Strings.h"
#include "app/clsISldWorks4EDM.h"
#include "session/mdlswFileFuncs.h"

namespace nrvsw {

using detail::kCompFuncsModule;
using detail::ObjectIn;
using platform::automation::CallMethod;
using platform::automation::CBool;
using platform::automation::CStr;
using platform::automation::GetProperty;
using platform::automation::ObjectRef;
using platform::automation::Trim;
using platform::automation::Variant;

namespace {

// The first-level components of the assembly's active configuration (Empty without a root);
// TreeValid receives the assembly's answer, which is only logged.
Variant FirstLevelChildren(const ObjectRef& assembly, bool& TreeValid) {
  // Stored before the steps that can fail, so the log line of the caller shows it even when the
  // configuration or root cannot be read. A false answer does not stop the search.
  TreeValid = CBool(CallMethod(assembly, "IsComponentTreeValid"));
  const ObjectRef config = ObjectIn(CallMethod(assembly, "GetActiveConfiguration"));
  const ObjectRef root = ObjectIn(CallMethod(config, "GetRootComponent3", true));
  return root ? CallMethod(root, "GetChildren") : Variant();
}

// Calls `visit` for each child that is there, by index, until it answers true.
template <typename Visit>
void ForEachChild(const Variant& children, std::int32_t& index, Visit visit) {
  // Without a root component the value is Empty and holds no array to read; the index then keeps
  // the caller's 0.
  if (children.IsEmpty()) return;
  const auto& array = children.AsArray();
  // The upper bound is inclusive. The index belongs to the caller, which logs it: a match leaves
  // it at the matching child, an error at the child that failed, and a full pass one beyond the
  // last (children 0 to 2 leave 3).
  for (index = 0; index <= array.UBound(1); ++index) {
    const ObjectRef child = ObjectIn(array.At(index));
    if (child && visit(child)) return;
  }
}

// Whether the name is the child's name without instance number, or its model's full file name,
// file name or base name.
bool NamesChild(const std::string& name, const std::string& childName,
                const std::string& childFile) {
  std::string instance;
  // A child "Bolt-3" is compared as "Bolt", so the name "Bolt" fits each of its instances, while
  // "Bolt-3" does not match here.
  if (CutInstanceNumber(childName, false, instance) == name) return true;
  bool folder = false, file = true, base = true, extension = false, all = false;
  const auto parts = SplitFileName(childFile, folder, file, base, extension, all, false);
  for (const Variant& part : parts.AsArray().Elements())
    if (CStr(part) == name) return true;
  return false;
}

}  // namespace

// Opens the assembly if necessary, walks its first-level children and takes the model file of the
// first one that fits. With "Bolt-1" and "Bolt-2" both present, "Bolt" gives the file of whichever
// comes first in the array.
std::string GetComponentsPathNameFromAssembly(const std::string& AssemblyFileName,
                                              const std::string& ComponentName) {
  ProcScope scope(kCompFuncsModule, "GetComponentsPathNameFromAssembly",
                  {{"AssemblyFileName", AssemblyFileName}, {"ComponentName", ComponentName}});
  std::string ComponentPathName;
  bool IsComponentTreeValid = false;
  std::string ChildComponentName;
  std::int32_t ChildComponentIndex = 0;
  ObjectRef assembly;
  // Counts as open until the open call reports otherwise, so the cleanup closes only a document
  // that this call is known to have opened.
  bool wasOpen = true;
  // The search leaves SolidWorks with the documents it had, also after an error.
  auto closeOpened = [&] {
    if (!assembly || wasOpen) return;
    // Cleared before the close, so that a second run from the error handler does nothing when the
    // close itself has failed.
    assembly = nullptr;
    Existing(gSldWorks4EDM).QuitDoc(AssemblyFileName);
  };
  try {
    if (gSwApp) {
      std::string found;
      bool wasVisible = false, wasReadOnly = false, wasViewOnly = false;
      // The eighth argument is true here, which allows opening the file; GetAssemblysComponent
      // passes false there and is otherwise the same call.
      assembly = GetOpenFileAnyway(AssemblyFileName, "", true, false, false, false, false, true,
                                   false, found, wasOpen, wasVisible, wasReadOnly, wasViewOnly);
      if (assembly) {
        const Variant children = FirstLevelChildren(assembly, IsComponentTreeValid);
        ForEachChild(children, ChildComponentIndex, [&](const ObjectRef& child) {
          const std::string file = Trim(CStr(CallMethod(child, "GetPathName")));
          ChildComponentName = Trim(CStr(GetProperty(child, "Name2")));
          if (!NamesChild(ComponentName, ChildComponentName, file)) return false;
          ComponentPathName = file;
          return true;
        });
      }
      // Runs inside the try block: a failing close is reported, and the path already found is
      // still returned.
      closeOpened();
    }
  } catch (...) {
    scope.ReportError();
    // An error during the search skips the close above, so it is made up for here, after the
    // report.
    ResumeNext(closeOpened);
  }
  scope.Var("AssemblyFileName", AssemblyFileName);
  scope.Var("IsComponentTreeValid", IsComponentTreeValid);
  scope.Var("ComponentPathName", ComponentPathName);
  scope.Var("ComponentName", ComponentName);
  scope.Var("ChildComponentName", ChildComponentName);
  scope.Var("ChildComponentIndex", ChildComponentIndex);
  return ComponentPathName;
}

// Unlike the search above, this one hands the assembly to the caller and has nothing to close.
ObjectRef GetAssemblysComponent(const std::string& AssemblyFileName,
                                const std::string& ComponentName,
                                const std::string& ComponentFileName, ObjectRef& AssemblyDoc) {
  ProcScope scope(kCompFuncsModule, "GetAssemblysComponent",
                  {{"AssemblyFileName", AssemblyFileName},
                   {"ComponentFileName", ComponentFileName},
                   {"ComponentName", ComponentName}});
  ObjectRef component;
  bool IsComponentTreeValid = false;
  std::string ChildName;
  std::int32_t ChildComponentIndex = 0;
  try {
    if (gSwApp) {
      std::string found;
      bool wasOpen = false, wasVisible = false, wasReadOnly = false, wasViewOnly = false;
      AssemblyDoc = GetOpenFileAnyway(AssemblyFileName, "", true, false, false, false, false, false,
                                      false, found, wasOpen, wasVisible, wasReadOnly, wasViewOnly);
      if (AssemblyDoc) {
        const Variant children = FirstLevelChildren(AssemblyDoc, IsComponentTreeValid);
        ForEachChild(children, ChildComponentIndex, [&](const ObjectRef& child) {
          ChildName = Trim(CStr(GetProperty(child, "Name2")));
          // The file name counts only when ComponentName is empty; if both are given, it is
          // ignored. The name is compared with its instance number, so "Bolt" does not find
          // "Bolt-3".
          const bool match = ComponentName.empty()
                                 ? Trim(CStr(CallMethod(child, "GetPathName"))) == ComponentFileName
                                 : ChildName == ComponentName;
          if (match) component = child;
          return match;
        });
      }
    }
  } catch (...) {
    // After an error the result is Nothing, yet AssemblyDoc may already hold the assembly.
    scope.ReportError();
  }
  scope.Var("AssemblyFileName", AssemblyFileName);
  scope.Var("IsComponentTreeValid", IsComponentTreeValid);
  scope.Var("ComponentName", ComponentName);
  scope.Var("ChildName", ChildName);
  scope.Var("ChildComponentIndex", ChildComponentIndex);
  return component;
}

}  // namespace nrvsw
