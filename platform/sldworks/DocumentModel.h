#pragma once
// What a SolidWorks document file holds, as plain values: the ground that both the CAD stand-in
// and the Document Manager stand-in read and change. The file layout belongs to DocumentCodec
// alone. Members of a file that this version does not know travel in `unknown` (an opaque text
// that only the codec reads), so that a rewrite keeps them.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::sldworks::model {

// The document type numbers SolidWorks uses (swDocumentTypes_e).
enum class DocType : int { None = 0, Part = 1, Assembly = 2, Drawing = 3 };

// Custom property types (swCustomInfoType_e).
namespace custom_type {
inline constexpr int kUnknown = 0;
inline constexpr int kNumber = 3;
inline constexpr int kYesOrNo = 11;
inline constexpr int kText = 30;
inline constexpr int kDate = 64;
}  // namespace custom_type

// Component suppression states (swComponentSuppressionState_e).
namespace suppression {
inline constexpr int kSuppressed = 0;
inline constexpr int kLightweight = 1;
inline constexpr int kFullyResolved = 2;
inline constexpr int kResolved = 3;
inline constexpr int kFullyLightweight = 4;
}  // namespace suppression

struct CustomProperty {
  std::string name;
  int type = custom_type::kText;
  std::string value;      // as entered (may be an expression)
  std::string evaluated;  // as SolidWorks evaluated it
  std::string unknown;

  friend bool operator==(const CustomProperty&, const CustomProperty&) = default;
};

// The ten summary fields; the dates are OLE dates, absent when the file has none.
struct SummaryInfo {
  std::string title;
  std::string subject;
  std::string author;
  std::string keywords;
  std::string comment;
  std::string savedBy;
  std::optional<double> created;
  std::optional<double> saved;
  std::string unknown;

  friend bool operator==(const SummaryInfo&, const SummaryInfo&) = default;
};

// A component of an assembly configuration: a direct child of the assembly. Its own children
// come from its file, in the configuration it references.
struct Component {
  std::string name;           // with instance number: "Bolt-1"
  std::string file;           // Windows path of the component's model
  std::string configuration;  // referenced configuration; empty: the model's active one
  int suppression = suppression::kFullyResolved;
  bool visible = true;
  bool excludeFromBom = false;
  int solving = 0;  // swComponentSolvingOption_e: 0 rigid, 1 flexible
  // SolidWorks' math transform layout: 9 rotation values, 3 translation, scale, 3 unused.
  std::array<double, 16> transform{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
  std::string unknown;

  friend bool operator==(const Component&, const Component&) = default;
};

// Mass data of a configuration in SI units (kg/m^3, m^3, m^2); the mass is density x volume.
struct MassData {
  double density = 0;
  double volume = 0;
  double surfaceArea = 0;
  std::string unknown;

  friend bool operator==(const MassData&, const MassData&) = default;
};

// The material of a part configuration: its database and its name there.
struct Material {
  std::string database;
  std::string name;
  std::string unknown;

  friend bool operator==(const Material&, const Material&) = default;
};

struct Configuration {
  std::string name;
  std::string parent;  // parent of a derived configuration
  bool derived = false;
  std::string description;
  std::vector<std::uint8_t> persistentId;
  std::vector<CustomProperty> customProperties;
  std::vector<Component> components;     // assemblies only
  bool showChildComponentsInBom = true;  // assemblies: a BOM lists the children of sub-assemblies
  // Texts, mass data and material (mass and material absent in files without them).
  std::string comment;
  std::string alternateName;
  std::optional<MassData> mass;
  std::optional<Material> material;
  std::string unknown;

  friend bool operator==(const Configuration&, const Configuration&) = default;
};

struct Feature {
  std::string name;
  std::string typeName;     // as GetTypeName2 answers ("Stock", "MirrorStock", ...)
  std::string parentFile;   // the parent part of a derived or mirrored part
  int referenceStatus = 1;  // the parent reference's status in the newer reference lists
  std::vector<Feature> subFeatures;
  std::string unknown;

  friend bool operator==(const Feature&, const Feature&) = default;
};

enum class TableKind : int {
  BomTableAnnotation = 1,  // a table annotation of a BOM feature (table type 2)
  BomTable = 2,            // the older BOM table that embeds a worksheet
};

// A table placed on a drawing view. Row 0 holds the column titles.
struct Table {
  TableKind kind = TableKind::BomTableAnnotation;
  std::string name;
  std::string configuration;
  std::vector<std::vector<std::string>> cells;
  std::array<double, 6> box{};  // two corner points: x1, y1, z1, x2, y2, z2
  std::string unknown;

  friend bool operator==(const Table&, const Table&) = default;
};

struct View {
  std::string name;
  int type = 7;               // swDrawingViewTypes_e; 7 is a named (model) view
  std::string model;          // Windows path of the referenced model; empty for none
  std::string configuration;  // referenced configuration
  std::array<double, 2> position{};
  std::vector<Table> tables;
  int displayMode = 0;  // swDisplayMode_e, as the view shows its model
  std::string unknown;

  friend bool operator==(const View&, const View&) = default;
};

// A page set-up: of the application (not in files), of a document or of a drawing sheet. Values
// are kept as given; lengths and widths as the caller gives them (tenths of a millimetre here).
struct PageSetup {
  bool scaleToFit = true;
  double scale = 100;   // percent
  int orientation = 1;  // 1 portrait, 2 landscape
  std::string leftHeader, centerHeader, rightHeader;
  std::string leftFooter, centerFooter, rightFooter;
  int paperSize = 9;  // Windows paper number
  double paperLength = 2970;
  double paperWidth = 2100;
  int paperSource = 15;  // Windows bin number
  int resolution = 300;  // dots per inch
  std::string unknown;

  friend bool operator==(const PageSetup&, const PageSetup&) = default;
};

struct Sheet {
  std::string name;
  int paperSize = 0;         // swDwgPaperSizes_e
  int templateType = 0;      // swDwgTemplates_e
  std::string templateName;  // sheet format file (.slddrt)
  double scaleNumerator = 1;
  double scaleDenominator = 1;
  bool firstAngle = false;
  double width = 0;   // metres
  double height = 0;  // metres
  std::vector<View> views;
  std::optional<PageSetup> pageSetup;  // absent: the defaults, until one is set
  std::string unknown;

  friend bool operator==(const Sheet&, const Sheet&) = default;
};

// Toolbox part states (swToolboxPartType_e).
namespace toolbox {
inline constexpr int kNotToolbox = 0;
inline constexpr int kToolboxPart = 1;
inline constexpr int kCopiedPart = 2;
}  // namespace toolbox

struct Document {
  DocType type = DocType::None;
  int fileVersion = 0;
  int toolboxPart = toolbox::kNotToolbox;
  SummaryInfo summary;
  std::vector<CustomProperty> customProperties;  // the document's own, of no configuration
  std::vector<Configuration> configurations;     // parts and assemblies
  std::string activeConfiguration;
  std::vector<Feature> features;
  std::vector<std::string> modelViews;  // the named views kept in a part or assembly
  std::vector<Sheet> sheets;            // drawings
  std::string activeSheet;
  std::string printer;  // device name; empty for the machine's default printer
  std::optional<PageSetup> pageSetup;
  std::string unknown;

  friend bool operator==(const Document&, const Document&) = default;
};

// Finds by name without regard to case, as SolidWorks does; null when absent.
CustomProperty* FindProperty(std::vector<CustomProperty>& properties, std::string_view name);
const CustomProperty* FindProperty(const std::vector<CustomProperty>& properties,
                                   std::string_view name);
Configuration* FindConfiguration(Document& doc, std::string_view name);
const Configuration* FindConfiguration(const Document& doc, std::string_view name);
Sheet* FindSheet(Document& doc, std::string_view name);

// One referenced file of a document, derived from its components, features and views (never
// stored on its own).
struct Reference {
  std::string file;
  std::string configuration;  // the referenced configuration where the reference has one
  std::string via;            // the component, feature or view that holds the reference
};
// All references in file order: components of every configuration, then features (with their
// sub-features), then views of every sheet. Duplicates are kept; callers that want distinct files
// use DistinctFiles.
std::vector<Reference> ReferencesOf(const Document& doc);
// Whether `test` holds for the file of any reference, visited in the order of ReferencesOf without
// making the list.
bool AnyReferencedFile(const Document& doc, const std::function<bool(const std::string&)>& test);
// The distinct files of the references, first occurrence first, compared without regard to case.
std::vector<std::string> DistinctFiles(const std::vector<Reference>& references);

// The document type that a file extension stands for (templates and sheet formats included:
// .prtdot is a part, .asmdot an assembly, .drwdot and .slddrt a drawing); None for others.
DocType DocTypeOfPath(std::string_view path);
// The file name of a path without its extension: "Bracket" of "C:\Work\Bracket.sldprt".
std::string FileStemOf(std::string_view path);

}  // namespace platform::sldworks::model
