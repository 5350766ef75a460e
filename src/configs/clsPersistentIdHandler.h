#pragma once
// The persistent identifiers of one model document's objects: turned into text (three digits a
// byte) and back, collected per configuration in the XML file that Norvane names, and written to
// or found again from a plain text file. It handles no errors itself: they reach the caller.
#include <memory>
#include <string>

#include "platform/automation/Variant.h"

namespace nrvsw {

class XmlDocument;

class clsPersistentIdHandler {
 public:
  using ObjectRef = platform::automation::ObjectRef;
  using Variant = platform::automation::Variant;

  // Takes the model (its path name and extension object) and loads the XML file when it has a
  // text. Nothing reaches the file before Finish.
  void Init(const ObjectRef& Model, const std::string& XmlFileName);
  // Writes the XML file and lets the model go. Without a model an existing file stays as it is,
  // so that the identifiers stored in it are not lost.
  void Finish();
  // Adds the configuration's identifier under its name to the XML document, unless an identifier
  // of that name (in any letter case) is there already; the identifier string either way.
  std::string WriteConfigsID(const ObjectRef& Config);
  // Writes the object's identifier string as the file's only line, and returns it.
  std::string WriteObjectsIDToFile(const ObjectRef& Object, const std::string& FileName);
  // The configuration whose identifier is the file's first line (also through its configuration
  // feature); null when nothing is found. Another kind of object raises 13.
  ObjectRef GetConfigFromFileID(const std::string& FileName);
  ObjectRef GetObjectFromFileID(const std::string& FileName);

 private:
  std::string GetIDStringFromModel();
  std::string GetIDStringFromConfig(const ObjectRef& Config);
  std::string GetIDStringFromObject(const ObjectRef& Object);
  ObjectRef GetModelFromString(const std::string& IdString);
  ObjectRef GetConfigFromString(const std::string& IdString);
  ObjectRef GetObjectFromString(const std::string& IdString);
  std::string GetStringFromFileID(const std::string& FileName);
  std::string GetStringFromIDArray(const Variant& IdArray);

  // The extension's identifier of an object as a string; empty without extension.
  std::string IdStringOf(const ObjectRef& object);
  // The object the extension finds for the string; null without extension.
  ObjectRef ObjectOf(const std::string& IdString);
  void AddConfigAttribute(const std::string& name, const std::string& idString);

  ObjectRef swModel_;
  ObjectRef swModelExt_;
  std::string modelPathName_;
  std::string xmlFileName_;
  std::shared_ptr<XmlDocument> xmlDoc_;
};

namespace detail {
// The identifier's bytes, each as exactly three digits; elements of another type are skipped.
std::string PersistentIdString(const platform::automation::Variant& IdArray);
// The bytes written by a string of three-digit groups, as a zero-based variant array of Byte.
platform::automation::Variant PersistentIdBytes(const std::string& IdString);
}  // namespace detail

}  // namespace nrvsw
