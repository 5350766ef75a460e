/*
 * Carries out user operations by passing them to the application, the document or the shared edit
 * functions. Each operation first takes the scope that EnterProcess returns and holds it in
 * `context` until it returns, so the notifications it causes are raised inside that scope.
 * Detailed error and warning numbers stay local: callers get only a bool or a pointer. Where an
 * edit reports refusal by raising a RuntimeError, as the two renames do, the error is turned into
 * false here.
 */
#include "platform/sldworks/UserActions.h"

#include "platform/automation/Error.h"
#include "platform/sldworks/Component2.h"
#include "platform/sldworks/ComponentEdits.h"
#include "platform/sldworks/Configuration.h"
#include "platform/sldworks/ConfigurationEdits.h"
#include "platform/sldworks/ModelDoc2.h"
#include "platform/sldworks/SldWorksApp.h"
#include "platform/sldworks/SwConstants.h"
#include "platform/sldworks/SwEvents.h"
#include "platform/ui/FileNameDialog.h"

namespace platform::sldworks {

namespace md = model;

namespace {

// Both pointers refer to string literals, so a SaveFormat can be returned by value and kept
// without owning anything.
struct SaveFormat {
  const char* extension;
  const char* filter;
};

// Any type other than assembly or drawing falls to the part format, so the result always has an
// extension and a filter.
SaveFormat FormatOf(md::DocType type) {
  switch (type) {
    case md::DocType::Assembly: return {".sldasm", "Assembly (*.sldasm)|*.sldasm"};
    case md::DocType::Drawing: return {".slddrw", "Drawing (*.slddrw)|*.slddrw"};
    default: return {".sldprt", "Part (*.sldprt)|*.sldprt"};
  }
}

}  // namespace

UserActions::UserActions(std::shared_ptr<SldWorksApp> app) : app_(std::move(app)) {}

std::shared_ptr<ModelDoc2> UserActions::Open(const std::string& fileName) {
  auto context = app_->EnterProcess();
  int errors = 0, warnings = 0;
  // The extension alone decides the type passed on. Options are 0 and the configuration name is
  // empty, and the two numbers OpenDoc6 fills in are dropped, leaving null as the only sign of
  // failure.
  return app_->OpenDoc6(fileName, static_cast<int>(md::DocTypeOfPath(fileName)), 0, "", errors,
                        warnings);
}

std::shared_ptr<ModelDoc2> UserActions::New(const std::string& templateName) {
  auto context = app_->EnterProcess();
  return app_->NewDocumentFromTemplate(templateName);
}

bool UserActions::Activate(const std::string& name) {
  auto context = app_->EnterProcess();
  int errors = 0;
  return app_->ActivateDoc2(name, true, errors) != nullptr;
}

void UserActions::Close(const std::string& name) {
  auto context = app_->EnterProcess();
  app_->CloseDoc(name);
}

bool UserActions::Save(ModelDoc2& doc) {
  auto context = app_->EnterProcess();
  int errors = 0, warnings = 0;
  // An empty path marks a document that has no file yet; one with a path is saved in place without
  // a prompt.
  if (!doc.Path().empty()) return doc.Save3(save_option::kSilent, errors, warnings);
  // A document without a file: SolidWorks announces its prompt, then asks the user.
  SaveFormat format = FormatOf(doc.Model().type);
  // A new part titled "Part1" is suggested as "Part1.sldprt".
  std::string suggested = doc.Title() + format.extension;
  // Listeners must hear of the prompt before the dialog shows. Nothing they answer is read here,
  // so the dialog follows in any case.
  app_->OnPromptForFilename(prompt_for_filename::kSave, suggested,
                            static_cast<int>(doc.Model().type),
                            prompt_for_filename::kCauseUserSave);
  auto chosen = ui::ShowSaveFileNameDialog("Save As", suggested, format.filter);
  if (!chosen) return false;
  return doc.SaveAs4(*chosen, 0, save_option::kSilent, errors, warnings);
}

bool UserActions::SaveAs(ModelDoc2& doc, const std::string& fileName) {
  auto context = app_->EnterProcess();
  int errors = 0, warnings = 0;
  return doc.SaveAs4(fileName, 0, save_option::kSilent, errors, warnings);
}

void UserActions::Exit() {
  auto context = app_->EnterProcess();
  app_->Exit();
}

bool UserActions::AddConfiguration(ModelDoc2& doc, const std::string& name,
                                   const std::string& parent) {
  auto context = app_->EnterProcess();
  return AddConfigurationToDocument(doc, name, parent);
}

bool UserActions::RenameConfiguration(ModelDoc2& doc, const std::string& name,
                                      const std::string& newName) {
  auto context = app_->EnterProcess();
  auto config = doc.GetConfigurationByName(name);
  if (!config) return false;
  try {
    // SetName reports a refusal by raising, so reaching the next line means the new name was
    // accepted.
    config->SetName(newName);
    return true;
  } catch (const automation::RuntimeError&) {
    return false;  // an empty or taken name
  }
}

bool UserActions::DeleteConfiguration(ModelDoc2& doc, const std::string& name) {
  auto context = app_->EnterProcess();
  return DeleteConfigurationFromDocument(doc, name);
}

std::shared_ptr<Component2> UserActions::DropFile(ModelDoc2& assembly,
                                                  const std::string& fileName) {
  auto context = app_->EnterProcess();
  // The type is checked before anything is announced, so a drop on a part or drawing raises no
  // drop notification.
  if (assembly.Model().type != md::DocType::Assembly) return nullptr;
  // The first notification goes out before the component exists and even if adding it then fails;
  // the second follows only once there is a component.
  app_->OnFileDropping(assembly, fileName);
  auto component = AddComponentToAssembly(assembly, fileName, "", 0, 0, 0);
  if (component) app_->OnFileDropped(assembly, fileName);
  return component;
}

bool UserActions::RenameComponent(ModelDoc2& assembly, const std::string& name,
                                  const std::string& newName) {
  auto context = app_->EnterProcess();
  // The component is addressed through the active configuration. If the stored name matches no
  // configuration, the rename is refused before any object is made.
  const md::Configuration* active =
      md::FindConfiguration(assembly.Model(), assembly.Model().activeConfiguration);
  if (!active) return false;
  try {
    // A temporary Component2 built from configuration and component name does the rename. Making
    // it does not prove that the component exists; a missing one shows up as the RuntimeError
    // caught below.
    std::make_shared<Component2>(assembly.SharedSelf(), active->name, name, "")->SetName2(newName);
    return true;
  } catch (const automation::RuntimeError&) {
    return false;  // no such component, or an empty or taken name
  }
}

bool UserActions::DeleteComponent(ModelDoc2& assembly, const std::string& name) {
  auto context = app_->EnterProcess();
  return DeleteComponentFromAssembly(assembly, name);
}

bool UserActions::EditProperty(ModelDoc2& doc, const std::string& configuration,
                               const std::string& name, const std::string& value, int type) {
  auto context = app_->EnterProcess();
  // An unknown type means the property does not exist yet, so it is added with `type`. For an
  // existing property `type` is ignored and only the value is set, and that path reports true
  // unless the call raises.
  if (doc.GetCustomInfoType3(configuration, name) == md::custom_type::kUnknown)
    return doc.AddCustomInfo3(configuration, name, type, value);
  doc.SetCustomInfo2(configuration, name, value);
  return true;
}

bool UserActions::DeleteProperty(ModelDoc2& doc, const std::string& configuration,
                                 const std::string& name) {
  auto context = app_->EnterProcess();
  return doc.DeleteCustomInfo2(configuration, name);
}

}  // namespace platform::sldworks
