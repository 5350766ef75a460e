// The member vocabulary of call strings: the members that each of the fourteen types lists, by
// kind. A member that is not listed for an object's type is never called.
#include <array>
#include <initializer_list>

#include "callstring/mdlswDocInfos_detail.h"
#include "platform/automation/Strings.h"

namespace nrvsw::detail {

using platform::automation::UCase;

// Decides whether a type name belongs to the call-string vocabulary and of which kind a given
// member of that type is. FindCallStringType turns the name into a pointer into a constant table,
// and FindMember and NameOf then work on the entry behind that pointer. Names match whole and
// without regard to case, because both sides pass through UCase before they are compared. The
// table is never changed, so a pointer once found stays good until the program ends.
struct CallStringType {
  std::string_view name;
  // An initializer_list only refers to its elements. Those of the table live as long as the table
  // because it is initialised in place; an entry filled from lists that end earlier would refer to
  // dead storage.
  std::initializer_list<std::string_view> methods;
  std::initializer_list<std::string_view> objectProperties;
  std::initializer_list<std::string_view> valueProperties;
};

namespace {

// The array size must match the number of entries. One entry too many does not compile, while one
// too few leaves an element with an empty name, which a lookup of "" would then find. No entry
// inherits from another: "GetPathName" is found under ModelDoc2 but not under PartDoc, so a member
// that several types share has to be repeated in each.
const std::array<CallStringType, 14> kTypes{{
    {"SldWorks",
     {"Callback",
      "Command",
      "DateCode",
      "GetActiveConfigurationName",
      "GetConfigurationCount",
      "GetConfigurationNames",
      "GetCurrentLanguage",
      "GetCurrentMacroPathName",
      "GetCurrentWorkingDirectory",
      "GetDataFolder",
      "GetDocumentDependencies2",
      "GetExecutablePath",
      "GetLatestSupportedFileVersion",
      "GetMassProperties2",
      "GetMaterialDatabaseCount",
      "GetMaterialDatabases",
      "GetMaterialSchemaPathName",
      "GetOpenDocument",
      "GetOpenDocumentByName",
      "GetOpenedFileInfo",
      "GetProcessID",
      "GetRecentFiles",
      "GetSearchFolders",
      "GetSelectionFilter",
      "GetTemplateSizes",
      "GetUserPreferenceDoubleValue",
      "GetUserPreferenceIntegerValue",
      "GetUserPreferenceStringListValue",
      "GetUserPreferenceStringValue",
      "GetUserPreferenceToggle",
      "IsRapidDraft",
      "RecordLine",
      "RevisionNumber",
      "RunMacro",
      "SendMsgToUser2",
      "VersionHistory"},
     {"ActiveDoc"},
     {"ActivePrinter", "UserControl", "UserControlBackground", "UserTypeLibReferences", "Visible"}},
    {"ModelDoc2",
     {"GetActiveConfiguration", "GetConfigurationCount", "GetCustomInfoCount", "GetCustomInfoValue",
      "GetExternalReferenceName", "GetPathName", "GetTitle", "GetType"},
     {"Extension", "PageSetup"},
     {"CustomInfo2", "FeatureManagerSplitterPosition", "LargeAssemblyMode", "LightSourceUserName",
      "MaterialIdName", "MaterialUserName", "Printer", "SceneBkgImageFileName", "SceneName",
      "SceneUserName", "Visible"}},
    {"PartDoc",
     {"GetTessTriangleCount", "GetTessTriStripSize", "GetNamedEntitiesCount",
      "SetMaterialPropertyName2"},
     {},
     {"MaterialIdName", "MaterialUserName"}},
    {"AssemblyDoc",
     {"GetLightWeightComponentCount", "IsComponentTreeValid"},
     {},
     {"EnablePresentation"}},
    {"DrawingDoc",
     {"GetCurrentSheet", "GetBlockDefinitionCount", "GetLineFontCount2", "GetPenCount",
      "GetSheetCount"},
     {},
     {"AutomaticViewUpdate", "HiddenViewsVisible"}},
    {"ModelDocExtension", {"CreateMassProperty"}, {"AppPageSetup", "Document"}, {"UsePageSetup"}},
    {"MassProperty", {}, {}, {"Density", "Mass", "SurfaceArea", "UseSystemUnits", "Volume"}},
    {"Configuration", {}, {}, {"AlternateName", "Comment", "Description", "Name"}},
    {"Component2", {"GetPathName"}, {}, {"Name2", "ReferencedConfiguration"}},
    {"Sheet", {"GetTemplateName", "GetProperties"}, {}, {}},
    {"SwDMApplication", {"GetDocument", "GetLatestSupportedFileVersion"}, {}, {}},
    {"SwDMDocument",
     {"GetLastUpdateStamp", "GetVersion", "IsDetachedDrawing", "GetCustomProperty",
      "GetCustomPropertyCount", "GetCustomPropertyNames", "GetAllExternalReferences"},
     {"ConfigurationManager"},
     {"ToolboxPart", "FullName", "Title", "Subject", "Comments", "Keywords", "Author",
      "CreationDate", "LastSavedDate", "LastSavedBy"}},
    {"SwDMConfigurationMgr",
     {"GetConfigurationCount", "GetConfigurationNames", "GetActiveConfigurationName",
      "GetConfigurationByName"},
     {},
     {}},
    {"SwDMConfiguration",
     {"GetCustomProperty", "GetCustomPropertyCount", "GetCustomPropertyNames",
      "GetParentConfigurationName", "GetLastUpdateStamp", "GetMassProperties"},
     {},
     {"Name", "Description", "StreamName", "PreviewStreamName"}},
}};

// Only the listed name is converted here, so upperName must already be in upper case; "GetTitle"
// passed as it stands would match nothing.
bool Listed(std::initializer_list<std::string_view> names, const std::string& upperName) {
  for (std::string_view name : names)
    if (UCase(name) == upperName) return true;
  return false;
}

}  // namespace

// "modeldoc2" finds the ModelDoc2 entry; an unknown name gives nullptr, which has to be ruled out
// before the result is dereferenced for FindMember or NameOf.
const CallStringType* FindCallStringType(std::string_view name) {
  const std::string upper = UCase(name);
  for (const CallStringType& type : kTypes)
    if (UCase(type.name) == upper) return &type;
  return nullptr;
}

// Gives the spelling of the table, whatever case the lookup was made with.
std::string_view NameOf(const CallStringType& type) { return type.name; }

// The kind follows from the list that holds the name, and the first hit wins in the order below. A
// name entered in two lists of one type would therefore count as the earlier kind, a method before
// a property.
std::optional<MemberKind> FindMember(const CallStringType& type, std::string_view member) {
  const std::string upper = UCase(member);
  if (Listed(type.methods, upper)) return MemberKind::Method;
  if (Listed(type.objectProperties, upper)) return MemberKind::ObjectProperty;
  if (Listed(type.valueProperties, upper)) return MemberKind::ValueProperty;
  return std::nullopt;
}

}  // namespace nrvsw::detail
