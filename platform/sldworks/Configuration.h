#pragma once
// A configuration of a part or assembly, and the document's configuration manager.
#include <memory>
#include <string>

#include "platform/sldworks/DocumentModel.h"
#include "platform/sldworks/SwObject.h"

namespace platform::sldworks {

class ModelDoc2;
class Component2;
class Configuration : public SwObject {
 public:
  static constexpr automation::Guid kIid = iid::kConfiguration;

  Configuration(std::shared_ptr<ModelDoc2> doc, std::string name);

  std::string Name() const;
  void SetName(const std::string& name);  // renames it in the document
  bool IsDerived() const;
  // The parent of a derived configuration; null for others.
  std::shared_ptr<Configuration> GetParent();
  // The root of the configuration's component tree (assemblies; null for parts).
  std::shared_ptr<Component2> GetRootComponent3(bool resolve);
  // The configuration's texts (ConfigurationTexts.cpp).
  std::string Description() const;
  void SetDescription(const std::string& text);
  std::string Comment() const;
  void SetComment(const std::string& text);
  std::string AlternateName() const;
  void SetAlternateName(const std::string& text);
  // Assemblies: whether a bill of materials lists the children of sub-assemblies.
  bool ShowChildComponentsInBOM() const;
  // The document the configuration belongs to.
  const std::shared_ptr<ModelDoc2>& Document() const { return doc_; }

  void* QueryInterface(const automation::Guid& iid) override;
  const automation::MemberTable& Members() const override;

 private:
  const model::Configuration* Data() const;
  // Changes one text of the configuration's data and marks the document changed.
  void SetText(std::string_view member, std::string model::Configuration::*text,
               const std::string& value);
  std::shared_ptr<ModelDoc2> doc_;
  std::string name_;
};

class ConfigurationManager : public SwObject {
 public:
  explicit ConfigurationManager(std::shared_ptr<ModelDoc2> doc) : doc_(std::move(doc)) {}
  std::shared_ptr<Configuration> ActiveConfiguration();
  const automation::MemberTable& Members() const override;

 private:
  std::shared_ptr<ModelDoc2> doc_;
};

}  // namespace platform::sldworks
