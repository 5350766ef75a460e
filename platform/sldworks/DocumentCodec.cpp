/*
 * Turns the JSON text of a document file into the model's Document and back. Each element has a
 * reader and a writer that mirror each other: ParseDocument runs ReadDocument, which descends
 * through configurations, features and sheets, and WriteDocument descends the same way. Readers
 * fill defaults for missing members, and writers leave out several members that equal those
 * defaults. Members a reader does not name travel along in `unknown` and are put back last. Bad
 * input surfaces as DocumentFormatError, and texts parsed recently are answered from a small cache
 * shared by all callers.
 */
#include "platform/sldworks/DocumentCodec.h"

#include <cstdio>
#include <initializer_list>
#include <limits>
#include <mutex>
#include <optional>
#include <type_traits>
#include <nlohmann/json.hpp>

#include "platform/automation/OleDate.h"

namespace platform::sldworks::model {

namespace {

// Ordered, so that a rewritten file keeps the order of its members and reads like the original.
using Json = nlohmann::ordered_json;

// Being [[noreturn]], it can end a function such as ParseType that has no value to return.
[[noreturn]] void Fail(const std::string& what) {
  throw DocumentFormatError("Not a document file: " + what);
}

// ---- unknown members -------------------------------------------------------------------------

// The members of `object` that `known` does not name, as a JSON object text (empty for none).
std::string UnknownOf(const Json& object, std::initializer_list<const char*> known) {
  // `known` has to name every member its reader takes. Were "solving" left out of a component's
  // list, a file with solving 2 would keep that 2 here too; after a change to 0 the writer omits
  // the member, and PutUnknown would bring the old 2 back.
  Json rest = Json::object();
  for (auto it = object.begin(); it != object.end(); ++it) {
    bool isKnown = false;
    for (const char* k : known) isKnown = isKnown || it.key() == k;
    if (!isKnown) rest[it.key()] = it.value();
  }
  return rest.empty() ? std::string() : rest.dump();
}

// Appends the kept unknown members behind the known ones.
void PutUnknown(Json& object, const std::string& unknown) {
  // Runs after the known members are set: a member already present wins, and the others are
  // appended in their kept order.
  if (unknown.empty()) return;
  Json rest = Json::parse(unknown);
  for (auto it = rest.begin(); it != rest.end(); ++it)
    if (!object.contains(it.key())) object[it.key()] = it.value();
}

// ---- member readers --------------------------------------------------------------------------

const Json& RequireObject(const Json& j, const char* what) {
  if (!j.is_object()) Fail(std::string(what) + " is not an object");
  return j;
}

// A whole number that fits the member; a fraction or a number out of range would be cut or wrapped.
template <typename T>
T Integer(const Json& value, const char* key) {
  // The unsigned case comes first because nlohmann stores non-negative numbers as unsigned and
  // is_number_integer() is true for those as well. For a 32-bit int, 2147483647 fits and
  // 2147483648 fails; -5 takes the signed branch. A number written as 3.0 is a floating-point
  // value and fails too.
  bool fits = false;
  if (value.is_number_unsigned()) {
    fits = value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<T>::max());
  } else if (value.is_number_integer()) {
    auto number = value.get<std::int64_t>();
    fits = number >= std::numeric_limits<T>::min() && number <= std::numeric_limits<T>::max();
  }
  if (!fits) Fail(std::string(key) + " is not a whole number in range");
  return static_cast<T>(value.get<std::int64_t>());
}

// A missing member and a null both give `fallback`. Whole numbers go through the range check of
// Integer; bool is kept out of it although it is an integral type. For the other types a value of
// the wrong kind makes nlohmann throw, which ParseDocument turns into a DocumentFormatError.
template <typename T>
T Get(const Json& object, const char* key, T fallback) {
  auto it = object.find(key);
  if (it == object.end() || it->is_null()) return fallback;
  if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) return Integer<T>(*it, key);
  return it->template get<T>();
}

// Null stands for "no list", which callers treat like an empty one; anything else that is not an
// array is refused.
const Json* Array(const Json& object, const char* key) {
  auto it = object.find(key);
  if (it == object.end() || it->is_null()) return nullptr;
  if (!it->is_array()) Fail(std::string(key) + " is not a list");
  return &*it;
}

// Without the member `out` keeps what the caller put there, so the model's initial values act as
// the defaults. A list of any other length than N is refused rather than filled in part.
template <std::size_t N>
void GetNumbers(const Json& object, const char* key, std::array<double, N>& out) {
  const Json* list = Array(object, key);
  if (!list) return;
  if (list->size() != N) Fail(std::string(key) + " needs " + std::to_string(N) + " numbers");
  for (std::size_t i = 0; i < N; ++i) out[i] = (*list)[i].get<double>();
}

template <std::size_t N>
Json Numbers(const std::array<double, N>& values) {
  Json list = Json::array();
  for (double v : values) list.push_back(v);
  return list;
}

// ---- dates: local time as "yyyy-mm-ddThh:mm:ss" ----------------------------------------------

std::optional<double> ParseDate(const std::string& text) {
  // An empty text means no date, which is also what a missing member gives through the "" fallback
  // of the callers.
  if (text.empty()) return std::nullopt;
  automation::DateParts p;
  char sep = 0;
  int n = std::sscanf(text.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d", &p.year, &p.month, &p.day, &sep,
                      &p.hour, &p.minute, &p.second);
  // Either a date alone (3 fields) or a full date and time (7 fields, the separator counting as
  // one) is accepted. "2024-05-01" gives 3 and passes; "2024-05-01T10:30" gives 6 and is refused.
  if (n != 3 && !(n == 7 && (sep == 'T' || sep == ' '))) Fail("date \"" + text + "\"");
  if (p.month < 1 || p.month > 12 || p.day < 1 || p.day > 31 || p.hour > 23 || p.minute > 59 ||
      p.second > 59)
    Fail("date \"" + text + "\"");
  return automation::OleDateFromParts(p);
}

// Writes the full form with a "T", so a date read without a time, or with a blank as separator, is
// rewritten in this form.
std::string DateText(double oleDate) {
  automation::DateParts p = automation::PartsFromOleDate(oleDate);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", p.year, p.month, p.day, p.hour,
                p.minute, p.second);
  return buf;
}

// ---- persistent ids: bytes as hex ------------------------------------------------------------

std::vector<std::uint8_t> ParseHex(const std::string& text) {
  // Two digits make one byte: "0aff" becomes 0x0a, 0xff. An empty text gives no bytes, the state
  // in which WriteConfiguration leaves the member out.
  if (text.size() % 2 != 0) Fail("persistent id of odd length");
  std::vector<std::uint8_t> bytes;
  for (std::size_t i = 0; i < text.size(); i += 2) {
    unsigned value = 0;
    if (std::sscanf(text.substr(i, 2).c_str(), "%2x", &value) != 1)
      Fail("persistent id \"" + text + "\"");
    bytes.push_back(static_cast<std::uint8_t>(value));
  }
  return bytes;
}

std::string HexText(const std::vector<std::uint8_t>& bytes) {
  std::string out;
  // Room for two digits and the terminating null. The width of 2 keeps leading zeros, so byte 10
  // is "0a" and the text length stays even, as ParseHex demands.
  char buf[3];
  for (std::uint8_t b : bytes) {
    std::snprintf(buf, sizeof buf, "%02x", b);
    out += buf;
  }
  return out;
}

// ---- document type ---------------------------------------------------------------------------

constexpr std::pair<DocType, const char*> kTypeNames[] = {
    {DocType::Part, "part"}, {DocType::Assembly, "assembly"}, {DocType::Drawing, "drawing"}};

// The match is exact, upper and lower case included. This table serves both directions, so a new
// type needs just one entry.
DocType ParseType(const std::string& text) {
  for (auto [type, name] : kTypeNames)
    if (text == name) return type;
  Fail("document type \"" + text + "\"");
}

// A type missing from the table stops the write here, before any text is produced.
const char* TypeText(DocType type) {
  for (auto [t, name] : kTypeNames)
    if (t == type) return name;
  throw DocumentFormatError("A document without a type cannot be written");
}

// ---- elements --------------------------------------------------------------------------------

CustomProperty ReadProperty(const Json& j) {
  RequireObject(j, "custom property");
  CustomProperty p;
  p.name = Get<std::string>(j, "name", "");
  p.type = Get<int>(j, "type", custom_type::kText);
  p.value = Get<std::string>(j, "value", "");
  // Has to follow the read of `value`, its fallback. The writer stores "evaluated" only when it
  // differs: value "10" evaluated as "10" is saved without it and reads back the same.
  p.evaluated = Get<std::string>(j, "evaluated", p.value);
  p.unknown = UnknownOf(j, {"name", "type", "value", "evaluated"});
  return p;
}

Json WriteProperty(const CustomProperty& p) {
  Json j = {{"name", p.name}, {"type", p.type}, {"value", p.value}};
  if (p.evaluated != p.value) j["evaluated"] = p.evaluated;
  PutUnknown(j, p.unknown);
  return j;
}

std::vector<CustomProperty> ReadProperties(const Json& owner) {
  std::vector<CustomProperty> out;
  if (const Json* list = Array(owner, "customProperties"))
    for (const Json& item : *list) out.push_back(ReadProperty(item));
  return out;
}

// The list is written even when empty, unlike many optional members.
void WriteProperties(Json& owner, const std::vector<CustomProperty>& properties) {
  Json list = Json::array();
  for (const CustomProperty& p : properties) list.push_back(WriteProperty(p));
  owner["customProperties"] = std::move(list);
}

SummaryInfo ReadSummary(const Json& j) {
  RequireObject(j, "summary");
  SummaryInfo s;
  s.title = Get<std::string>(j, "title", "");
  s.subject = Get<std::string>(j, "subject", "");
  s.author = Get<std::string>(j, "author", "");
  s.keywords = Get<std::string>(j, "keywords", "");
  s.comment = Get<std::string>(j, "comment", "");
  s.savedBy = Get<std::string>(j, "savedBy", "");
  s.created = ParseDate(Get<std::string>(j, "created", ""));
  s.saved = ParseDate(Get<std::string>(j, "saved", ""));
  s.unknown = UnknownOf(
      j, {"title", "subject", "author", "keywords", "comment", "savedBy", "created", "saved"});
  return s;
}

// The texts are written even when empty, but a date that is not set is left out and reads back as
// not set.
Json WriteSummary(const SummaryInfo& s) {
  Json j = {{"title", s.title},       {"subject", s.subject}, {"author", s.author},
            {"keywords", s.keywords}, {"comment", s.comment}, {"savedBy", s.savedBy}};
  if (s.created) j["created"] = DateText(*s.created);
  if (s.saved) j["saved"] = DateText(*s.saved);
  PutUnknown(j, s.unknown);
  return j;
}

Component ReadComponent(const Json& j) {
  RequireObject(j, "component");
  Component c;
  c.name = Get<std::string>(j, "name", "");
  c.file = Get<std::string>(j, "file", "");
  c.configuration = Get<std::string>(j, "configuration", "");
  // A component without this member counts as fully resolved.
  c.suppression = Get<int>(j, "suppression", suppression::kFullyResolved);
  c.visible = Get<bool>(j, "visible", true);
  c.excludeFromBom = Get<bool>(j, "excludeFromBom", false);
  c.solving = Get<int>(j, "solving", 0);
  // Stays at Component's initial transform when the file has none; WriteComponent compares with
  // that same value to decide whether to store it.
  GetNumbers(j, "transform", c.transform);
  c.unknown = UnknownOf(j, {"name", "file", "configuration", "suppression", "visible",
                            "excludeFromBom", "solving", "transform"});
  return c;
}

Json WriteComponent(const Component& c) {
  Json j = {{"name", c.name},
            {"file", c.file},
            {"configuration", c.configuration},
            {"suppression", c.suppression},
            {"visible", c.visible},
            {"excludeFromBom", c.excludeFromBom}};
  // Left out at 0, the reader's fallback, so rewriting a file that lacks the member does not add
  // it. The two defaults must change together, or a saved 0 would read back as something else.
  if (c.solving != 0) j["solving"] = c.solving;
  if (c.transform != Component{}.transform) j["transform"] = Numbers(c.transform);
  PutUnknown(j, c.unknown);
  return j;
}

// Mass data and material of a configuration: small objects of their own, absent when not kept.
std::optional<MassData> ReadMass(const Json& owner) {
  auto it = owner.find("mass");
  if (it == owner.end() || it->is_null()) return std::nullopt;
  const Json& j = RequireObject(*it, "mass");
  MassData m;
  m.density = Get<double>(j, "density", 0);
  m.volume = Get<double>(j, "volume", 0);
  m.surfaceArea = Get<double>(j, "surfaceArea", 0);
  m.unknown = UnknownOf(j, {"density", "volume", "surfaceArea"});
  return m;
}

std::optional<Material> ReadMaterial(const Json& owner) {
  auto it = owner.find("material");
  if (it == owner.end() || it->is_null()) return std::nullopt;
  const Json& j = RequireObject(*it, "material");
  Material m;
  m.database = Get<std::string>(j, "database", "");
  m.name = Get<std::string>(j, "name", "");
  m.unknown = UnknownOf(j, {"database", "name"});
  return m;
}

// Only what is present is written, so an absent mass or material stays absent after a round trip.
void WriteMassAndMaterial(Json& owner, const Configuration& c) {
  if (c.mass) {
    Json j = {{"density", c.mass->density},
              {"volume", c.mass->volume},
              {"surfaceArea", c.mass->surfaceArea}};
    PutUnknown(j, c.mass->unknown);
    owner["mass"] = std::move(j);
  }
  if (c.material) {
    Json j = {{"database", c.material->database}, {"name", c.material->name}};
    PutUnknown(j, c.material->unknown);
    owner["material"] = std::move(j);
  }
}

Configuration ReadConfiguration(const Json& j) {
  RequireObject(j, "configuration");
  Configuration c;
  c.name = Get<std::string>(j, "name", "");
  c.parent = Get<std::string>(j, "parent", "");
  // A configuration with a parent is taken as derived unless the file says otherwise, so `parent`
  // must be read first.
  c.derived = Get<bool>(j, "derived", !c.parent.empty());
  c.description = Get<std::string>(j, "description", "");
  c.persistentId = ParseHex(Get<std::string>(j, "persistentId", ""));
  c.customProperties = ReadProperties(j);
  // Components are read for any document type; the type matters only when writing.
  if (const Json* list = Array(j, "components"))
    for (const Json& item : *list) c.components.push_back(ReadComponent(item));
  c.comment = Get<std::string>(j, "comment", "");
  c.alternateName = Get<std::string>(j, "alternateName", "");
  c.mass = ReadMass(j);
  c.material = ReadMaterial(j);
  c.showChildComponentsInBom = Get<bool>(j, "showChildComponentsInBom", true);
  c.unknown = UnknownOf(j, {"name", "parent", "derived", "description", "persistentId",
                            "customProperties", "components", "comment", "alternateName", "mass",
                            "material", "showChildComponentsInBom"});
  return c;
}

Json WriteConfiguration(const Configuration& c, DocType type) {
  Json j = {{"name", c.name}};
  // Both members are written together, because the reader's guess from `parent` alone would be
  // wrong in two cases: derived with an empty parent would read back as false, and a parent with
  // derived false would read back as true.
  if (c.derived || !c.parent.empty()) {
    j["parent"] = c.parent;
    j["derived"] = c.derived;
  }
  if (!c.description.empty()) j["description"] = c.description;
  if (!c.persistentId.empty()) j["persistentId"] = HexText(c.persistentId);
  WriteProperties(j, c.customProperties);
  // An assembly gets its list even when empty; other types get one only if they hold components,
  // so that none are lost.
  if (type == DocType::Assembly || !c.components.empty()) {
    Json list = Json::array();
    for (const Component& comp : c.components) list.push_back(WriteComponent(comp));
    j["components"] = std::move(list);
  }
  if (!c.comment.empty()) j["comment"] = c.comment;
  if (!c.alternateName.empty()) j["alternateName"] = c.alternateName;
  // Only false is stored, since the reader takes a missing member as true.
  if (!c.showChildComponentsInBom) j["showChildComponentsInBom"] = false;
  WriteMassAndMaterial(j, c);
  PutUnknown(j, c.unknown);
  return j;
}

// Calls itself for sub-features, so the tree is read to whatever depth the file nests it.
// WriteFeature follows the same shape.
Feature ReadFeature(const Json& j) {
  RequireObject(j, "feature");
  Feature f;
  f.name = Get<std::string>(j, "name", "");
  f.typeName = Get<std::string>(j, "type", "");
  f.parentFile = Get<std::string>(j, "parentFile", "");
  f.referenceStatus = Get<int>(j, "referenceStatus", 1);
  if (const Json* list = Array(j, "subFeatures"))
    for (const Json& item : *list) f.subFeatures.push_back(ReadFeature(item));
  f.unknown = UnknownOf(j, {"name", "type", "parentFile", "referenceStatus", "subFeatures"});
  return f;
}

Json WriteFeature(const Feature& f) {
  Json j = {{"name", f.name}, {"type", f.typeName}};
  if (!f.parentFile.empty()) j["parentFile"] = f.parentFile;
  // 1 is the reader's fallback and is therefore not stored; 0 is stored like any other value.
  if (f.referenceStatus != 1) j["referenceStatus"] = f.referenceStatus;
  if (!f.subFeatures.empty()) {
    Json list = Json::array();
    for (const Feature& sub : f.subFeatures) list.push_back(WriteFeature(sub));
    j["subFeatures"] = std::move(list);
  }
  PutUnknown(j, f.unknown);
  return j;
}

constexpr std::pair<TableKind, const char*> kTableKinds[] = {
    {TableKind::BomTableAnnotation, "bomTableAnnotation"}, {TableKind::BomTable, "bomTable"}};

// A table without a kind is read as a "bomTableAnnotation", but a kind with an unlisted name fails
// the whole document.
Table ReadTable(const Json& j) {
  RequireObject(j, "table");
  Table t;
  std::string kind = Get<std::string>(j, "kind", "bomTableAnnotation");
  bool known = false;
  for (auto [k, name] : kTableKinds)
    if (kind == name) t.kind = k, known = true;
  if (!known) Fail("table kind \"" + kind + "\"");
  t.name = Get<std::string>(j, "name", "");
  t.configuration = Get<std::string>(j, "configuration", "");
  // Each row must be a list of strings: a number in a cell makes the conversion throw and the
  // document is refused. Rows may differ in length.
  if (const Json* rows = Array(j, "cells"))
    for (const Json& row : *rows) t.cells.push_back(row.get<std::vector<std::string>>());
  GetNumbers(j, "box", t.box);
  t.unknown = UnknownOf(j, {"kind", "name", "configuration", "cells", "box"});
  return t;
}

Json WriteTable(const Table& t) {
  Json j = Json::object();
  for (auto [k, name] : kTableKinds)
    if (k == t.kind) j["kind"] = name;
  j["name"] = t.name;
  j["configuration"] = t.configuration;
  j["cells"] = t.cells;
  j["box"] = Numbers(t.box);
  PutUnknown(j, t.unknown);
  return j;
}

View ReadView(const Json& j) {
  RequireObject(j, "view");
  View v;
  v.name = Get<std::string>(j, "name", "");
  // The fallback serves files that lack the member; WriteView stores the type whatever its value,
  // so it need not match anything there.
  v.type = Get<int>(j, "type", 7);
  v.model = Get<std::string>(j, "model", "");
  v.configuration = Get<std::string>(j, "configuration", "");
  GetNumbers(j, "position", v.position);
  if (const Json* list = Array(j, "tables"))
    for (const Json& item : *list) v.tables.push_back(ReadTable(item));
  v.displayMode = Get<int>(j, "displayMode", 0);
  v.unknown =
      UnknownOf(j, {"name", "type", "model", "configuration", "position", "tables", "displayMode"});
  return v;
}

Json WriteView(const View& v) {
  Json j = {
      {"name", v.name}, {"type", v.type}, {"model", v.model}, {"configuration", v.configuration}};
  j["position"] = Numbers(v.position);
  // Tables and the display mode are left out when empty or 0, while the position is stored in each
  // case.
  if (!v.tables.empty()) {
    Json list = Json::array();
    for (const Table& t : v.tables) list.push_back(WriteTable(t));
    j["tables"] = std::move(list);
  }
  if (v.displayMode != 0) j["displayMode"] = v.displayMode;
  PutUnknown(j, v.unknown);
  return j;
}

// The fresh PageSetup supplies the fallbacks for its numbers and flags, so those defaults live in
// the model and not here.
PageSetup ReadPageSetup(const Json& j) {
  RequireObject(j, "page set-up");
  PageSetup p;
  p.scaleToFit = Get<bool>(j, "scaleToFit", p.scaleToFit);
  p.scale = Get<double>(j, "scale", p.scale);
  p.orientation = Get<int>(j, "orientation", p.orientation);
  p.leftHeader = Get<std::string>(j, "leftHeader", "");
  p.centerHeader = Get<std::string>(j, "centerHeader", "");
  p.rightHeader = Get<std::string>(j, "rightHeader", "");
  p.leftFooter = Get<std::string>(j, "leftFooter", "");
  p.centerFooter = Get<std::string>(j, "centerFooter", "");
  p.rightFooter = Get<std::string>(j, "rightFooter", "");
  p.paperSize = Get<int>(j, "paperSize", p.paperSize);
  p.paperLength = Get<double>(j, "paperLength", p.paperLength);
  p.paperWidth = Get<double>(j, "paperWidth", p.paperWidth);
  p.paperSource = Get<int>(j, "paperSource", p.paperSource);
  p.resolution = Get<int>(j, "resolution", p.resolution);
  p.unknown = UnknownOf(j, {"scaleToFit", "scale", "orientation", "leftHeader", "centerHeader",
                            "rightHeader", "leftFooter", "centerFooter", "rightFooter", "paperSize",
                            "paperLength", "paperWidth", "paperSource", "resolution"});
  return p;
}

// Every known member is stored, defaults included: a saved set-up keeps its values even if the
// model's defaults change later.
Json WritePageSetup(const PageSetup& p) {
  Json j = {{"scaleToFit", p.scaleToFit},     {"scale", p.scale},
            {"orientation", p.orientation},   {"leftHeader", p.leftHeader},
            {"centerHeader", p.centerHeader}, {"rightHeader", p.rightHeader},
            {"leftFooter", p.leftFooter},     {"centerFooter", p.centerFooter},
            {"rightFooter", p.rightFooter},   {"paperSize", p.paperSize},
            {"paperLength", p.paperLength},   {"paperWidth", p.paperWidth},
            {"paperSource", p.paperSource},   {"resolution", p.resolution}};
  PutUnknown(j, p.unknown);
  return j;
}

// Only a missing member means no page set-up. A null is passed on and refused by RequireObject,
// unlike the null of a mass or material.
std::optional<PageSetup> ReadOptionalPageSetup(const Json& j) {
  if (auto it = j.find("pageSetup"); it != j.end()) return ReadPageSetup(*it);
  return std::nullopt;
}

Sheet ReadSheet(const Json& j) {
  RequireObject(j, "sheet");
  Sheet s;
  s.name = Get<std::string>(j, "name", "");
  s.paperSize = Get<int>(j, "paperSize", 0);
  s.templateType = Get<int>(j, "templateType", 0);
  s.templateName = Get<std::string>(j, "templateName", "");
  // The file keeps the scale as a pair, numerator first: [1, 2] gives numerator 1 and denominator
  // 2. Without the member the scale is 1 to 1.
  std::array<double, 2> scale{1, 1};
  GetNumbers(j, "scale", scale);
  s.scaleNumerator = scale[0];
  s.scaleDenominator = scale[1];
  s.firstAngle = Get<bool>(j, "firstAngle", false);
  s.width = Get<double>(j, "width", 0);
  s.height = Get<double>(j, "height", 0);
  if (const Json* list = Array(j, "views"))
    for (const Json& item : *list) s.views.push_back(ReadView(item));
  s.pageSetup = ReadOptionalPageSetup(j);
  s.unknown = UnknownOf(j, {"name", "paperSize", "templateType", "templateName", "scale",
                            "firstAngle", "width", "height", "views", "pageSetup"});
  return s;
}

Json WriteSheet(const Sheet& s) {
  Json j = {{"name", s.name},
            {"paperSize", s.paperSize},
            {"templateType", s.templateType},
            {"templateName", s.templateName},
            {"scale", Json::array({s.scaleNumerator, s.scaleDenominator})},
            {"firstAngle", s.firstAngle},
            {"width", s.width},
            {"height", s.height}};
  // A sheet without views still gets an empty list.
  Json list = Json::array();
  for (const View& v : s.views) list.push_back(WriteView(v));
  j["views"] = std::move(list);
  if (s.pageSetup) j["pageSetup"] = WritePageSetup(*s.pageSetup);
  PutUnknown(j, s.unknown);
  return j;
}

Document ReadDocument(const Json& j) {
  RequireObject(j, "document");
  // The type is the one member a document must have; an empty object fails here with a clear
  // message instead of a library one.
  if (!j.contains("type")) Fail("no document type");
  Document d;
  d.type = ParseType(j.at("type").get<std::string>());
  d.fileVersion = Get<int>(j, "fileVersion", 0);
  d.toolboxPart = Get<int>(j, "toolboxPart", toolbox::kNotToolbox);
  // Without a summary the model keeps its initial, empty one; WriteDocumentJson then writes a
  // summary all the same.
  if (auto it = j.find("summary"); it != j.end()) d.summary = ReadSummary(*it);
  d.customProperties = ReadProperties(j);
  d.activeConfiguration = Get<std::string>(j, "activeConfiguration", "");
  if (const Json* list = Array(j, "configurations"))
    for (const Json& item : *list) d.configurations.push_back(ReadConfiguration(item));
  if (const Json* list = Array(j, "features"))
    for (const Json& item : *list) d.features.push_back(ReadFeature(item));
  if (const Json* list = Array(j, "modelViews"))
    for (const Json& item : *list) d.modelViews.push_back(item.get<std::string>());
  d.activeSheet = Get<std::string>(j, "activeSheet", "");
  if (const Json* list = Array(j, "sheets"))
    for (const Json& item : *list) d.sheets.push_back(ReadSheet(item));
  d.printer = Get<std::string>(j, "printer", "");
  d.pageSetup = ReadOptionalPageSetup(j);
  d.unknown = UnknownOf(j, {"type", "fileVersion", "toolboxPart", "summary", "customProperties",
                            "activeConfiguration", "configurations", "features", "modelViews",
                            "activeSheet", "sheets", "printer", "pageSetup"});
  return d;
}

Json WriteDocumentJson(const Document& d) {
  Json j = {{"type", TypeText(d.type)}, {"fileVersion", d.fileVersion}};
  if (d.toolboxPart != toolbox::kNotToolbox) j["toolboxPart"] = d.toolboxPart;
  j["summary"] = WriteSummary(d.summary);
  WriteProperties(j, d.customProperties);
  // Parts and assemblies get these members even with no configurations. A drawing gets them only
  // if it holds some or names an active one, so data read from an unusual file is not dropped.
  if (d.type != DocType::Drawing || !d.configurations.empty() || !d.activeConfiguration.empty()) {
    j["activeConfiguration"] = d.activeConfiguration;
    Json list = Json::array();
    for (const Configuration& c : d.configurations) list.push_back(WriteConfiguration(c, d.type));
    j["configurations"] = std::move(list);
  }
  if (!d.features.empty()) {
    Json list = Json::array();
    for (const Feature& f : d.features) list.push_back(WriteFeature(f));
    j["features"] = std::move(list);
  }
  if (!d.modelViews.empty()) j["modelViews"] = d.modelViews;
  // The same rule turned round: sheets belong to drawings, and other types write them only when
  // they have any.
  if (d.type == DocType::Drawing || !d.sheets.empty() || !d.activeSheet.empty()) {
    j["activeSheet"] = d.activeSheet;
    Json list = Json::array();
    for (const Sheet& s : d.sheets) list.push_back(WriteSheet(s));
    j["sheets"] = std::move(list);
  }
  if (!d.printer.empty()) j["printer"] = d.printer;
  if (d.pageSetup) j["pageSetup"] = WritePageSetup(*d.pageSetup);
  // Must stay last, so that a kept member cannot take the place of a known one and follows them in
  // the text.
  PutUnknown(j, d.unknown);
  return j;
}

}  // namespace

namespace {

// The documents of the texts read last. The application and the Document Manager read a file
// several times while a run works on it (loading it, then its dates and references), and reading a
// text always gives the same document, so a text read a moment ago is answered from here.
class RecentReads {
 public:
  // Compares whole texts, so a hit is exact; the length is tested first to pass over most slots
  // cheaply. The document is returned as a copy made under the lock, so a caller may change it
  // without touching the slot.
  std::optional<Document> Find(std::string_view text) {
    std::lock_guard lock(mutex_);
    for (const Read& read : reads_)
      if (read.kept && read.text.size() == text.size() && read.text == text) return read.doc;
    return std::nullopt;
  }
  // Slots are filled in turn whatever their use: after slot 7 comes (7 + 1) % 8 = 0, so the ninth
  // text replaces the first. Find and Keep lock separately, so two threads that miss the same text
  // may both parse it and fill two slots with equal documents.
  void Keep(std::string_view text, const Document& doc) {
    std::lock_guard lock(mutex_);
    Read& slot = reads_[next_];
    slot.text.assign(text);
    slot.doc = doc;
    slot.kept = true;
    next_ = (next_ + 1) % reads_.size();
  }

 private:
  struct Read {
    std::string text;
    Document doc;
    bool kept = false;  // an empty slot answers no text, not even the empty one
  };
  // Guards the slots and `next_`; both methods hold it for their whole run.
  std::mutex mutex_;
  std::array<Read, 8> reads_;
  std::size_t next_ = 0;
};

// The static is initialised once even when several threads arrive together.
RecentReads& TheRecentReads() {
  static auto* reads = new RecentReads;  // never destroyed: the machine outlives its users
  return *reads;
}

}  // namespace

// Looks among the recent reads first and parses only on a miss. A text that fails is not kept, so
// it is parsed and refused again each time.
Document ParseDocument(std::string_view text) {
  RecentReads& recent = TheRecentReads();
  if (std::optional<Document> known = recent.Find(text)) return std::move(*known);
  Document doc;
  try {
    // Json::exception covers broken JSON as well as values of the wrong kind met inside the
    // readers. A DocumentFormatError raised by Fail is not one of these and passes through
    // unchanged.
    doc = ReadDocument(Json::parse(text));
  } catch (const Json::exception& e) {
    Fail(e.what());
  }
  recent.Keep(text, doc);
  return doc;
}

// Indents by two blanks and ends with a newline. WrittenText::RewriteReferences escapes its
// replaced strings with a plain dump(), so other escaping options here would break its promise to
// give the same text as this writer.
std::string WriteDocument(const Document& doc) { return WriteDocumentJson(doc).dump(2) + "\n"; }

}  // namespace platform::sldworks::model
