#pragma once
// What a user does in SolidWorks, for tests and the command-line host: each operation runs in
// SolidWorks' process, as the user's clicks do, and raises the notifications SolidWorks raises
// for it. Operations go on whatever the listeners answer.
#include <memory>
#include <string>

#include "platform/sldworks/DocumentModel.h"

namespace platform::sldworks {

class SldWorksApp;
class ModelDoc2;
class Component2;

class UserActions {
 public:
  explicit UserActions(std::shared_ptr<SldWorksApp> app);

  // --- documents
  // Opens a file (its type from its extension); null when it cannot be opened.
  std::shared_ptr<ModelDoc2> Open(const std::string& fileName);
  // File, New with a template; null when the template cannot be read.
  std::shared_ptr<ModelDoc2> New(const std::string& templateName);
  bool Activate(const std::string& name);
  void Close(const std::string& name);
  // Save: a document without a file asks for a file name first (cancelled: nothing is saved).
  bool Save(ModelDoc2& doc);
  bool SaveAs(ModelDoc2& doc, const std::string& fileName);
  void Exit();

  // --- configurations
  // With a `parent`, a derived configuration.
  bool AddConfiguration(ModelDoc2& doc, const std::string& name, const std::string& parent = "");
  bool RenameConfiguration(ModelDoc2& doc, const std::string& name, const std::string& newName);
  bool DeleteConfiguration(ModelDoc2& doc, const std::string& name);

  // --- components of an assembly
  // Drops a file onto an assembly: it becomes a component at the origin; null when refused.
  std::shared_ptr<Component2> DropFile(ModelDoc2& assembly, const std::string& fileName);
  bool RenameComponent(ModelDoc2& assembly, const std::string& name, const std::string& newName);
  bool DeleteComponent(ModelDoc2& assembly, const std::string& name);

  // --- the file-properties dialog: `configuration` is empty for the file's own properties
  // Adds the property, or gives it the new value.
  bool EditProperty(ModelDoc2& doc, const std::string& configuration, const std::string& name,
                    const std::string& value, int type = model::custom_type::kText);
  bool DeleteProperty(ModelDoc2& doc, const std::string& configuration, const std::string& name);

 private:
  std::shared_ptr<SldWorksApp> app_;
};

}  // namespace platform::sldworks
