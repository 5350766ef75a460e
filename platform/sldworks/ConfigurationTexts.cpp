// The texts of a configuration: description, comment and alternate name, kept in the file.
#include "platform/sldworks/Configuration.h"
#include "platform/sldworks/ModelDoc2.h"

namespace platform::sldworks {

namespace md = model;

// Shared by the three setters below: `text` is a pointer to the field to change, `member` the name
// handed to Enter.
void Configuration::SetText(std::string_view member, std::string md::Configuration::*text,
                            const std::string& value) {
  Enter(member);
  Data();  // a configuration that is gone raises here
  // Dereferenced without a null test, because Data() above has already raised for a missing
  // configuration.
  md::Configuration* config = md::FindConfiguration(doc_->Model(), name_);
  // Setting the text it already has returns before MarkDirty, so it does not mark the document
  // changed.
  if (config->*text == value) return;
  config->*text = value;
  doc_->MarkDirty();
}

// The getters go through Data() too, so reading from a configuration that is gone raises as well.
std::string Configuration::Description() const {
  Enter("Description");
  return Data()->description;
}

void Configuration::SetDescription(const std::string& text) {
  SetText("Description", &md::Configuration::description, text);
}

std::string Configuration::Comment() const {
  Enter("Comment");
  return Data()->comment;
}

void Configuration::SetComment(const std::string& text) {
  SetText("Comment", &md::Configuration::comment, text);
}

std::string Configuration::AlternateName() const {
  Enter("AlternateName");
  return Data()->alternateName;
}

void Configuration::SetAlternateName(const std::string& text) {
  SetText("AlternateName", &md::Configuration::alternateName, text);
}

}  // namespace platform::sldworks
