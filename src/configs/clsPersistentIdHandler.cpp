/*
 * Turns the CAD system's persistent references into digit strings and back, and keeps those of
 * configurations in an XML file. Init binds the handler to a model and loads the file,
 * WriteConfigsID adds identifiers to the document in memory, and Finish saves it and lets go of
 * the model. The public getters wrap two private steps, IdStringOf from object to string and
 * ObjectOf from string to object, with logging and type checks. Both need the model's extension,
 * so outside Init and Finish they give an empty string or Nothing.
 */
#include "configs/clsPersistentIdHandler.h"

#include "foundation/ProcScope.h"
#include "foundation/XmlAttribute.h"
#include "foundation/XmlDocument.h"
#include "foundation/mdlAppLogHandler.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "foundation/mdlCommonHelperFuncs_files.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"
#include "platform/automation/Format.h"
#include "platform/automation/Members.h"
#include "platform/automation/Strings.h"
#include "platform/sldworks/SwObject.h"

namespace nrvsw {

using platform::automation::CallMethod;
using platform::automation::CStr;
using platform::automation::GetProperty;
using platform::automation::ObjectIn;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace {

constexpr char kModule[] = "clsPersistentIdHandler";
constexpr const char* kRootName = "ModelDoc2";
constexpr const char* kConfigsName = "Configurations";
constexpr const char* kConfigName = "Configuration";

bool IsConfiguration(const ObjectRef& object) {
  return object && object->QueryInterface(platform::sldworks::iid::kConfiguration) != nullptr;
}
bool IsModelDocument(const ObjectRef& object) {
  return object && object->QueryInterface(platform::sldworks::iid::kModelDoc2) != nullptr;
}
// A configuration can also come back as its node in the feature tree, which is a Feature object;
// its type name tells it from other features.
bool IsConfigurationFeature(const ObjectRef& object) {
  if (!object || object->TypeName() != "Feature") return false;
  const std::string typeName = CStr(CallMethod(object, "GetTypeName2"));
  return typeName == "PartConfiguration" || typeName == "Configuration";
}
// The object as the interface a typed variable holds: Nothing stays Nothing, another object
// raises 13.
ObjectRef As(const ObjectRef& object, bool (*is)(const ObjectRef&)) {
  if (object && !is(object)) platform::automation::Raise(platform::automation::err::kTypeMismatch);
  return object;
}

std::shared_ptr<XmlAttribute> Attribute(const std::string& keyWord, const std::string& value) {
  auto attribute = std::make_shared<XmlAttribute>();
  attribute->KeyWord = keyWord;
  attribute->Value = value;
  return attribute;
}

std::shared_ptr<XmlElement> Element(const std::string& name) {
  auto element = std::make_shared<XmlElement>();
  element->SetName(name);
  return element;
}

// Looks at direct children only and takes the first match; Nothing when there is none.
std::shared_ptr<XmlElement> FirstChildNamed(const XmlElement& parent, const std::string& name) {
  for (const auto& child : parent.NewEnum()) {
    if (child->Name() == name) return child;
  }
  return nullptr;
}

// The look-up fails for an attribute that is not there; that only means it is missing.
bool HasAttribute(const XmlElement& element, const std::string& keyWord) {
  try {
    return element.ElementAttribute(Variant(keyWord)) != nullptr;
  } catch (const platform::automation::RuntimeError&) {
    return false;
  }
}

// A type name that serves the exit line alone is read only when that line is written.
std::string TypeNameForExitLine(const ObjectRef& object) {
  // With exit logging off the text is empty and the object is not asked at all.
  if (!App_NeedLog(NrvLogProcExit)) return {};
  return object ? object->TypeName() : "Nothing";
}

}  // namespace

namespace detail {

// Writes each byte as three decimal digits without separators, so 7, 42 and 255 become
// "007042255". The fixed width is what lets PersistentIdBytes split the text again. A value that
// is not an array gives an empty string, and elements that are not bytes are left out.
std::string PersistentIdString(const Variant& IdArray) {
  if (!IdArray.IsArray()) return {};
  std::string text;
  for (const Variant& element : IdArray.AsArray().Elements()) {
    if (element.Kind() != platform::automation::VarType::Byte) continue;
    text += platform::automation::Format(element, "###000");
  }
  return text;
}

Variant PersistentIdBytes(const std::string& IdString) {
  // Whole groups of three only: eight characters give two bytes and the last two characters are
  // dropped. An empty string gives an empty array.
  const std::int32_t count = platform::automation::Len(IdString) / 3;
  std::vector<Variant> bytes;
  for (std::int32_t k = 0; k < count; ++k) {
    bytes.push_back(Variant::Byte(
        platform::automation::CByte(Variant(platform::automation::Mid(IdString, 3 * k + 1, 3)))));
  }
  return Variant(SafeArray::Of(std::move(bytes)));
}

}  // namespace detail

// The former model's state is cleared first, so nothing of it carries over when no model is given.
// The file name is kept even then, because Finish looks at it.
void clsPersistentIdHandler::Init(const ObjectRef& Model, const std::string& XmlFileName) {
  xmlFileName_ = XmlFileName;
  swModel_ = Model;
  swModelExt_ = nullptr;
  modelPathName_.clear();
  xmlDoc_ = nullptr;
  if (!swModel_) return;
  modelPathName_ = CStr(CallMethod(swModel_, "GetPathName"));
  swModelExt_ = GetProperty(swModel_, "Extension").AsObject();
  xmlDoc_ = LoadXmlFromFile(xmlFileName_);
}

void clsPersistentIdHandler::Finish() {
  // With no model bound, an existing file is left as it is. This also holds for a second Finish,
  // as the first one drops the model.
  if (swModel_ || !FileExists(xmlFileName_)) SaveXmlToFile(xmlDoc_, xmlFileName_);
  swModelExt_ = nullptr;
  swModel_ = nullptr;
}

// Answers the identifier even when it was not stored for want of a name. The storing happens in
// memory; the file changes only with Finish.
std::string clsPersistentIdHandler::WriteConfigsID(const ObjectRef& Config) {
  ProcScope scope(kModule, "WriteConfigsID", {{"ModelPathName", modelPathName_}});
  const std::string name = Config ? CStr(GetProperty(Config, "Name")) : std::string();
  const std::string idString = GetIDStringFromConfig(Config);
  if (!idString.empty() && !name.empty()) AddConfigAttribute(name, idString);
  scope.Var("ConfigName", name);
  scope.Var("PersistentReferenceID", idString);
  return idString;
}

// All configurations share one Configuration element, in which each is an attribute: its name is
// the key word and its identifier the value. A configuration "Default" with the identifier
// "007042" becomes Default="007042".
void clsPersistentIdHandler::AddConfigAttribute(const std::string& name,
                                                const std::string& idString) {
  // No document was loaded or built yet, so the whole tree is made here, with the model's path on
  // the root.
  if (!xmlDoc_) {
    xmlDoc_ = std::make_shared<XmlDocument>();
    const auto& root = xmlDoc_->Root();
    root->SetName(kRootName);
    root->AppendAtribute(Attribute("FullFileName", modelPathName_));
    auto configs = Element(kConfigsName);
    root->AppendNode(configs);
    auto config = Element(kConfigName);
    configs->AppendNode(config);
    config->AppendAtribute(Attribute(name, idString));
    return;
  }
  const auto& root = xmlDoc_->Root();
  // A loaded document without a named root is left unchanged, and the identifier is then not
  // stored.
  if (!root || root->Name().empty()) return;
  auto configs = FirstChildNamed(*root, kConfigsName);
  // Levels absent from a loaded document are added, so identifiers already in it are kept.
  if (!configs) {
    configs = Element(kConfigsName);
    root->AppendNode(configs);
  }
  auto config = FirstChildNamed(*configs, kConfigName);
  if (!config) {
    config = Element(kConfigName);
    configs->AppendNode(config);
  }
  // An identifier stored for the name stays: the record was made for it.
  if (!HasAttribute(*config, name)) config->AppendAtribute(Attribute(name, idString));
}

std::string clsPersistentIdHandler::WriteObjectsIDToFile(const ObjectRef& Object,
                                                         const std::string& FileName) {
  ProcScope scope(kModule, "WriteObjectsIDToFile",
                  {{"FileName", FileName}, {"ObjectTypeName", TypeNameForExitLine(Object)}});
  const std::string idString = GetIDStringFromObject(Object);
  // The file holds the bare digits, the form GetObjectFromFileID and GetConfigFromFileID read
  // back. An empty identifier is written as well.
  WriteTextFile(idString, FileName);
  scope.Var("PersistReferenceID", idString);
  return idString;
}

// Accepts an identifier made from the configuration or from its feature in the tree, and answers
// the configuration in both cases.
ObjectRef clsPersistentIdHandler::GetConfigFromFileID(const std::string& FileName) {
  ProcScope scope(kModule, "GetConfigFromFileID", {{"FileName", FileName}});
  const std::string idString = GetStringFromFileID(FileName);
  const ObjectRef found = GetObjectFromString(idString);
  ObjectRef config;
  if (IsConfiguration(found)) {
    config = found;
  } else if (IsConfigurationFeature(found)) {
    const Variant specific = CallMethod(found, "GetSpecificFeature2");
    const ObjectRef object = ObjectIn(specific);
    // If the feature yields something else, the result stays Nothing instead of raising an error.
    if (IsConfiguration(object)) config = object;
  } else {
    // Two cases arrive here: Nothing, which is passed through, and an object of another kind,
    // which raises a type mismatch.
    config = As(found, IsConfiguration);
  }
  scope.Var("PersistReferenceID", idString);
  // The name costs a call into the CAD system, so it is read only if the exit line is written.
  if (App_NeedLog(NrvLogProcExit)) {
    scope.Var("ConfigName", config ? CStr(GetProperty(config, "Name")) : std::string());
  }
  return config;
}

ObjectRef clsPersistentIdHandler::GetObjectFromFileID(const std::string& FileName) {
  ProcScope scope(kModule, "GetObjectFromFileID", {{"FileName", FileName}});
  const std::string idString = GetStringFromFileID(FileName);
  const ObjectRef found = GetObjectFromString(idString);
  scope.Var("PersistReferenceID", idString);
  scope.Var("ObjectTypeName", TypeNameForExitLine(found));
  return found;
}

std::string clsPersistentIdHandler::GetIDStringFromModel() {
  ProcScope scope(kModule, "GetIDStringFromModel", {{"ModelPathName", modelPathName_}});
  const std::string idString = IdStringOf(swModel_);
  scope.Var("PersistReferenceID", idString);
  return idString;
}

std::string clsPersistentIdHandler::GetIDStringFromConfig(const ObjectRef& Config) {
  ProcScope scope(kModule, "GetIDStringFromConfig", {{"ModelPathName", modelPathName_}});
  const std::string idString = IdStringOf(Config);
  scope.Var("PersistReferenceID", idString);
  return idString;
}

std::string clsPersistentIdHandler::GetIDStringFromObject(const ObjectRef& Object) {
  ProcScope scope(kModule, "GetIDStringFromObject", {{"ModelPathName", modelPathName_}});
  const std::string idString = IdStringOf(Object);
  scope.Var("PersistReferenceID", idString);
  return idString;
}

ObjectRef clsPersistentIdHandler::GetModelFromString(const std::string& IdString) {
  ProcScope scope(kModule, "GetModelFromString", {{"PersistReferenceID", IdString}});
  // An identifier that resolves to another kind of object raises a type mismatch; one that
  // resolves to nothing gives Nothing.
  const ObjectRef model = As(ObjectOf(IdString), IsModelDocument);
  scope.Var("ObjectTypeName", TypeNameForExitLine(model));
  return model;
}

ObjectRef clsPersistentIdHandler::GetConfigFromString(const std::string& IdString) {
  ProcScope scope(kModule, "GetConfigFromString", {{"PersistReferenceID", IdString}});
  // Unlike GetConfigFromFileID, this does not look inside a configuration's feature: an identifier
  // of the feature raises a type mismatch.
  const ObjectRef config = As(ObjectOf(IdString), IsConfiguration);
  scope.Var("ObjectTypeName", TypeNameForExitLine(config));
  return config;
}

ObjectRef clsPersistentIdHandler::GetObjectFromString(const std::string& IdString) {
  ProcScope scope(kModule, "GetObjectFromString", {{"PersistReferenceID", IdString}});
  const ObjectRef object = ObjectOf(IdString);
  scope.Var("ObjectTypeName", TypeNameForExitLine(object));
  return object;
}

std::string clsPersistentIdHandler::GetStringFromFileID(const std::string& FileName) {
  ProcScope scope(kModule, "GetStringFromFileID", {{"FileName", FileName}});
  const std::string text = ReadTextFile(FileName);
  // Only the first line counts. "007042" followed by a line break gives "007042"; without a break
  // the search finds no position and the whole text is taken.
  const std::string line = text.substr(0, text.find_first_of("\r\n"));
  scope.Var("PersistReferenceID", line);
  return line;
}

std::string clsPersistentIdHandler::GetStringFromIDArray(const Variant& IdArray) {
  ProcScope scope(kModule, "GetStringFromIDArray");
  const std::string idString = detail::PersistentIdString(IdArray);
  scope.Var("PersistReferenceID", idString);
  return idString;
}

// Empty in three cases: no model is bound, the CAD system returns nothing for the object, or what
// it returns is not an array.
std::string clsPersistentIdHandler::IdStringOf(const ObjectRef& object) {
  if (!swModelExt_) return {};
  const Variant bytes = CallMethod(swModelExt_, "GetPersistReference3", object);
  if (bytes.IsEmpty()) return {};
  return GetStringFromIDArray(bytes);
}

ObjectRef clsPersistentIdHandler::ObjectOf(const std::string& IdString) {
  if (!swModelExt_) return nullptr;
  Variant errorCode(0);
  // The method takes a second argument for its error code, so the call goes through an argument
  // list. The result is judged by the returned object alone, and an answer that is no object
  // becomes Nothing.
  platform::automation::Args args{detail::PersistentIdBytes(IdString), errorCode};
  const Variant found =
      platform::automation::CallByName(swModelExt_, "GetObjectFromPersistReference3",
                                       platform::automation::InvokeKind::Method, args);
  return ObjectIn(found);
}

}  // namespace nrvsw
