// The member table of call strings over Document Manager objects: 88 members under 14 type names,
// two type names that only lead on, and where each type name leads when its lookup is done. A
// member that the table does not list for an object is never called.
#include <array>
#include <initializer_list>

#include "docmgrfuncs/mdlswDocMgrDocInfos_state.h"
#include "platform/automation/Strings.h"

namespace nrvsw::detail {

using platform::automation::UCase;

// One row of the member table. Other files handle rows only by pointer or reference and read them
// through the functions below. The initializer lists do not own their names: the backing arrays
// last as long as kDmTypes because the rows are written inside its initializer, so a row put
// together from braces inside a function would lose its names when that function returns.
struct DmCallStringType {
  std::string_view name;
  std::initializer_list<std::string_view> methods;
  std::initializer_list<std::string_view> properties;
  // FirstPass in GetCallType turns this into the name for the second lookup. That lookup runs only
  // when the first gave 0, so Always and OnMiss find the same members; Always merely shows the
  // name in the exit line after a hit too.
  DmFallbackRule fallback;
  // Empty for None, and for ByDocumentType, where SpecificDocumentType supplies the name from the
  // object itself.
  std::string_view fallbackName;
};

namespace {

using enum DmFallbackRule;

// The array size must equal the number of rows: with too few, the rest become rows with an empty
// name, which an empty type name would match. Example: GetTitle on a PartDoc is not in its row, so
// the search moves to ModelDoc2 and finds it among the methods.
const std::array<DmCallStringType, 16> kDmTypes{{
    {"ModelDoc2",
     {"GetActiveConfiguration", "GetExternalReferenceName", "GetPathName", "GetTitle", "GetType"},
     {"Extension", "PageSetup", "FeatureManagerSplitterPosition", "LargeAssemblyMode",
      "LightSourceUserName", "MaterialIdName", "MaterialUserName", "Printer",
      "SceneBkgImageFileName", "SceneName", "SceneUserName", "Visible"},
     ByDocumentType,
     ""},
    {"PartDoc",
     {"GetTessTriangleCount", "GetTessTriStripSize", "GetNamedEntitiesCount"},
     {"MaterialIdName", "MaterialUserName"},
     Always,
     "ModelDoc2"},
    {"AssemblyDoc",
     {"GetLightWeightComponentCount", "IsComponentTreeValid"},
     {"EnablePresentation"},
     Always,
     "ModelDoc2"},
    {"DrawingDoc",
     {"GetCurrentSheet", "GetBlockDefinitionCount", "GetLineFontCount2", "GetPenCount",
      "GetSheetCount"},
     {"AutomaticViewUpdate", "HiddenViewsVisible"},
     Always,
     "ModelDoc2"},
    {"ModelDocExtension",
     {"CreateMassProperty"},
     {"AppPageSetup", "Document", "UsePageSetup"},
     None,
     ""},
    {"MassProperty", {}, {"Density", "Mass", "SurfaceArea", "UseSystemUnits", "Volume"}, None, ""},
    {"Configuration", {}, {"AlternateName", "Comment", "Description", "Name"}, None, ""},
    {"Component2", {"GetPathName"}, {"Name2", "ReferencedConfiguration"}, None, ""},
    {"Sheet", {"GetTemplateName", "GetProperties"}, {}, None, ""},
    {"SwDMApplication", {"GetDocument", "GetLatestSupportedFileVersion"}, {}, None, ""},
    {"SwDMDocument",
     {"CloseDoc", "GetLastUpdateStamp", "GetVersion", "IsDetachedDrawing", "AddCustomProperty",
      "DeleteCustomProperty", "GetCustomProperty", "GetCustomPropertyCount",
      "GetCustomPropertyNames", "GetAllExternalReferences"},
     {"ConfigurationManager", "ToolboxPart", "FullName", "Title", "Subject", "Comments", "Keywords",
      "Author", "CreationDate", "LastSavedDate", "LastSavedBy"},
     OnMiss,
     "SwDMDocument2"},
    {"SwDMDocument2", {}, {}, Always, "SwDMDocument3"},
    {"SwDMDocument3", {}, {"GetAllCustomPropertyNamesAndValues"}, OnMiss, "SwDMDocument4"},
    {"SwDMDocument4", {}, {}, Always, "SwDMDocument5"},
    {"SwDMConfigurationMgr",
     {"GetConfigurationCount", "GetConfigurationNames", "GetActiveConfigurationName",
      "GetConfigurationByName"},
     {},
     None,
     ""},
    {"SwDMConfiguration",
     {"GetCustomProperty", "GetCustomPropertyCount", "GetCustomPropertyNames",
      "GetParentConfigurationName", "GetLastUpdateStamp", "GetMassProperties"},
     {"Name", "Description", "StreamName", "PreviewStreamName"},
     None,
     ""},
}};

// The caller passes upperName already in upper case; only the table's side is converted here.
bool Listed(std::initializer_list<std::string_view> names, const std::string& upperName) {
  for (std::string_view name : names)
    if (UCase(name) == upperName) return true;
  return false;
}

}  // namespace

// Case is ignored. Null means no row, as for SwDMDocument5, to which SwDMDocument4 leads;
// SecondPass then leaves the call type at 0.
const DmCallStringType* FindDmCallStringType(std::string_view name) {
  const std::string upper = UCase(name);
  for (const DmCallStringType& type : kDmTypes)
    if (UCase(type.name) == upper) return &type;
  return nullptr;
}

// Methods are searched first, so a name in both lists would count as a method.
std::int32_t DmMemberCallType(const DmCallStringType& type, std::string_view member) {
  const std::string upper = UCase(member);
  if (Listed(type.methods, upper)) return kDmMethod;
  if (Listed(type.properties, upper)) return kDmProperty;
  return 0;
}

DmFallbackRule FallbackRuleOf(const DmCallStringType& type) { return type.fallback; }
std::string_view FallbackNameOf(const DmCallStringType& type) { return type.fallbackName; }

}  // namespace nrvsw::detail
