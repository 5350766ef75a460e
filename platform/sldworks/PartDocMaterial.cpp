// The material of a part, kept per configuration: its database and its name there. The id name
// joins both with "|".
#include "platform/automation/Error.h"
#include "platform/sldworks/ModelDoc2.h"

namespace platform::sldworks {

namespace md = model;

namespace {
// The setter splits at the first of these, so a material name may contain the character but a
// database name may not.
constexpr char kIdSeparator = '|';

// Gives the configuration (empty: the active one) that material; false when nothing changed or
// the document has no such configuration.
bool AssignMaterial(md::Document& model, const std::string& config, const std::string& database,
                    const std::string& name) {
  // This is a view and not a copy: it points into model.activeConfiguration or config, which both
  // outlive its use here.
  const std::string_view wanted =
      config.empty() ? std::string_view(model.activeConfiguration) : config;
  md::Configuration* c = md::FindConfiguration(model, wanted);
  // A configuration without a material does not count as equal, so even an empty database and an
  // empty name create a material there.
  if (!c || (c->material && c->material->database == database && c->material->name == name))
    return false;
  if (!c->material) c->material.emplace();
  c->material->database = database;
  c->material->name = name;
  return true;
}

// The pointer leads into the configuration's own data, so use it before that material is changed.
// It is null when the active configuration is not found or has no material.
const md::Material* ActiveMaterial(const md::Document& model) {
  const md::Configuration* c = md::FindConfiguration(model, model.activeConfiguration);
  return c && c->material ? &*c->material : nullptr;
}
}  // namespace

std::string PartDoc::MaterialIdName() const {
  Enter("MaterialIdName");
  const md::Material* material = ActiveMaterial(Model());
  // No material gives an empty string, while a material whose two parts are empty gives "|".
  return material ? material->database + kIdSeparator + material->name : std::string();
}

void PartDoc::SetMaterialIdName(const std::string& idName) {
  Enter("MaterialIdName");
  const auto at = idName.find(kIdSeparator);
  // Raised before anything is assigned, so a text without the separator leaves the material as it
  // was.
  if (at == std::string::npos) automation::Raise(automation::err::kInvalidProcedureCall);
  if (AssignMaterial(Model(), "", idName.substr(0, at), idName.substr(at + 1))) MarkDirty();
}

std::string PartDoc::MaterialUserName() const {
  Enter("MaterialUserName");
  const md::Material* material = ActiveMaterial(Model());
  return material ? material->name : std::string();
}

void PartDoc::SetMaterialUserName(const std::string& name) {
  Enter("MaterialUserName");
  const md::Material* material = ActiveMaterial(Model());
  // The database is kept and only the name changes. It is passed as a copy, since `material`
  // points into the configuration that AssignMaterial writes to.
  if (AssignMaterial(Model(), "", material ? material->database : std::string(), name)) MarkDirty();
}

void PartDoc::SetMaterialPropertyName2(const std::string& config, const std::string& database,
                                       const std::string& name) {
  Enter("SetMaterialPropertyName2");
  if (AssignMaterial(Model(), config, database, name)) MarkDirty();
}

}  // namespace platform::sldworks
