// New documents from templates: one creation for every way the user or an add-in makes one.
#include "platform/automation/Error.h"
#include "platform/automation/Unicode.h"
#include "platform/sldworks/DocumentCodec.h"
#include "platform/sldworks/ModelDoc2.h"
#include "platform/sldworks/SldWorks.h"
#include "platform/win/Disk.h"

namespace platform::sldworks {

namespace md = model;

namespace {

const char* TitleStem(md::DocType type) {
  switch (type) {
    case md::DocType::Assembly: return "Assem";
    case md::DocType::Drawing: return "Draw";
    default: return "Part";
  }
}

// The type a template makes; None for a file that is no template (a document, a sheet format).
md::DocType TemplateType(const std::string& templateName) {
  auto dot = templateName.rfind('.');
  std::string_view ext = dot == std::string::npos ? std::string_view()
                                                  : std::string_view(templateName).substr(dot + 1);
  for (const char* known : {"prtdot", "asmdot", "drwdot"})
    if (automation::EqualsNoCase(ext, known)) return md::DocTypeOfPath(templateName);
  return md::DocType::None;
}

}  // namespace

std::shared_ptr<ModelDoc2> SldWorks::NewDocumentFromTemplate(const std::string& templateName) {
  md::DocType type = TemplateType(templateName);
  if (type == md::DocType::None) return nullptr;
  std::string full;
  md::Document model;
  try {
    win::PartyScope party(party_);
    full = win::TheDisk().FullPath(templateName);
    model = md::ParseDocument(win::TheDisk().ReadBytes(full));
  } catch (const automation::RuntimeError&) {
    return nullptr;
  } catch (const md::DocumentFormatError&) {
    return nullptr;
  }
  if (model.type != type) return nullptr;
  return AddNewDocument(std::move(model), full);
}

std::shared_ptr<ModelDoc2> SldWorks::AddNewDocument(md::Document model,
                                                    const std::string& templateName) {
  // A new document has never been saved: it starts without the template's save history.
  model.summary.created.reset();
  model.summary.saved.reset();
  model.summary.savedBy.clear();

  const md::DocType type = model.type;
  auto self = std::static_pointer_cast<SldWorks>(shared_from_this());
  auto doc = ModelDoc2::Make(self, "", std::move(model));
  int& count = newDocumentCounts_[static_cast<int>(type)];
  doc->SetUnsavedTitle(TitleStem(type) + std::to_string(++count));
  doc->SetOpenState(true, false, false);
  docs_.push_back(doc);
  LoadReferencesOf(doc);
  doc->Show(true);
  active_ = doc;
  OnFileNew(doc, templateName);
  OnActiveDocMaybeChanged();
  return doc;
}

}  // namespace platform::sldworks
