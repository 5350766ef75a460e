// A component's selection id (each level of its full name with the base name of the document that
// holds that level) and its selection by that id.
#include <vector>

#include "components/mdlswCompFuncs.h"
#include "components/mdlswCompFuncs_detail.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "platform/automation/Strings.h"

namespace nrvsw {

using detail::kCompFuncsModule;
using detail::ObjectIn;
using platform::automation::CallMethod;
using platform::automation::CStr;
using platform::automation::GetProperty;
using platform::automation::InStr;
using platform::automation::Left;
using platform::automation::Mid;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace {

// Both bounds are inclusive, so 0 to 2 gives 3 names. The dimension test comes first because an
// array without dimensions has no bounds to read; it counts as 0, as does a value that is no
// array.
std::int32_t NameCount(const Variant& DocNames) {
  if (!DocNames.IsArray() || !DocNames.AsArray().IsDimensioned()) return 0;
  const auto& names = DocNames.AsArray();
  return names.UBound(1) - names.LBound(1) + 1;
}

// The base names of the documents from the one that holds the component up to TopDocument; Empty
// when one of them has no name.
Variant DocumentNamesOf(const ObjectRef& Component, const std::string& TopDocument) {
  std::vector<Variant> names;
  ObjectRef component = Component;
  while (true) {
    const ObjectRef parent = ObjectIn(CallMethod(component, "GetParent"));
    const std::string base =
        GetFileBaseName(parent ? CStr(CallMethod(parent, "GetPathName")) : TopDocument);
    // One missing name voids the whole list, since leaving it out would pair the later names with
    // the wrong levels.
    if (base.empty()) return Variant();
    names.emplace_back(base);
    // A component without a parent sits directly in the top document, whose name has just been
    // added. For a bolt in Sub within Top the list is "Sub", "Top".
    if (!parent) break;
    component = parent;
  }
  return Variant(SafeArray::Of(std::move(names)));
}

}  // namespace

// The full name runs from the top level down, the document names from the bottom up, so the names
// are used from the last to the first. "Sub-1/Bolt-2" with "Sub", "Top" gives
// "Sub-1@Top/Bolt-2@Sub".
std::string GetComponentSelectIDByNames(const std::string& FullComponentName,
                                        const Variant& DocNames) {
  ProcScope scope(kCompFuncsModule, "GetComponentSelectIDByNames",
                  {{"FullComponentName", FullComponentName}});
  std::string ComponentSelectID;
  try {
    // Index of the last name in an array that starts at 0, as DocumentNamesOf builds it; two names
    // give 1.
    std::int32_t docIndex = NameCount(DocNames) - 1;
    std::string rest = FullComponentName;
    const SafeArray names = DocNames.IsArray() ? DocNames.AsArray() : SafeArray();
    while (!rest.empty()) {
      // Positions count from 1: in "Sub-1/Bolt-2" the slash is at 6, so the level is the first 5
      // characters and the rest begins at 7.
      const std::int32_t slash = InStr(rest, "/");
      const std::string level = slash > 0 ? Left(rest, slash - 1) : rest;
      rest = slash > 0 ? Mid(rest, slash + 1) : std::string();
      // With more levels than names the id is emptied, not cut short, because a partial id would
      // point to a higher component. Surplus names are left unused.
      if (docIndex < 0 || !names.IsDimensioned() || docIndex < names.LBound(1) ||
          docIndex > names.UBound(1)) {
        ComponentSelectID.clear();
        break;
      }
      if (!ComponentSelectID.empty()) ComponentSelectID += "/";
      ComponentSelectID += level + "@" + CStr(names.At(docIndex));
      --docIndex;
    }
  } catch (...) {
    scope.ReportError();
  }
  scope.Var("ComponentSelectID", ComponentSelectID);
  return ComponentSelectID;
}

// An empty FullComponentName is filled from the component and handed back to the caller; a given
// one is used as it is and has to belong to the same component. An empty result means that no id
// could be formed.
std::string GetComponentSelectID(const ObjectRef& Component, const std::string& TopDocument,
                                 std::string& FullComponentName) {
  ProcScope scope(kCompFuncsModule, "GetComponentSelectID", {}, ScopeLines::None);
  try {
    if (TopDocument.empty()) return {};
    const Variant names = DocumentNamesOf(Component, TopDocument);
    if (FullComponentName.empty()) FullComponentName = CStr(GetProperty(Component, "Name2"));
    if (FullComponentName.empty() || names.IsEmpty()) return {};
    return GetComponentSelectIDByNames(FullComponentName, names);
  } catch (...) {
    scope.ReportError();
    return {};
  }
}

bool SW_SelectComponentByID(const ObjectRef& SuperDoc, const std::string& ComponentFullName,
                            const Variant& DocNames, double X, double Y, double Z, bool Append,
                            std::int32_t Mark, const ObjectRef& Callout,
                            std::string& ComponentSelectID) {
  ProcScope scope(kCompFuncsModule, "SW_SelectComponentByID",
                  {{"ComponentFullName", ComponentFullName}});
  bool SelectSuccess = false;
  std::string id;
  try {
    if (SuperDoc && !ComponentFullName.empty()) {
      id = GetComponentSelectIDByNames(ComponentFullName, DocNames);
      // Without Append the whole selection is cleared first, whatever marks its entries carry.
      if (!Append) CallMethod(SuperDoc, "ClearSelection2", true);
      const ObjectRef extension = ObjectIn(GetProperty(SuperDoc, "Extension"));
      SelectSuccess = platform::automation::CBool(
          CallMethod(extension, "SelectByID2", id, "COMPONENT", X, Y, Z, Append, Mark, Callout, 0));
    }
  } catch (...) {
    scope.ReportError();
  }
  // Set after the try block, so the caller gets the id even when the selection failed; it is empty
  // when the document or the component name was lacking.
  ComponentSelectID = id;
  scope.Var("SelectSuccess", SelectSuccess);
  scope.Var("ComponentSelectID", ComponentSelectID);
  return SelectSuccess;
}

}  // namespace nrvsw
