// Rebuilding and redrawing a document, and the rebuild state that activation and saving report.
#include "platform/sldworks/ModelDoc2.h"

#include <utility>

#include "platform/automation/Unicode.h"
#include "platform/sldworks/DocumentModel.h"
#include "platform/sldworks/SldWorks.h"
#include "platform/sldworks/SwConstants.h"
#include "platform/win/WindowsPath.h"

namespace platform::sldworks {

void ModelDoc2::Rebuild(int options) {
  Enter("Rebuild");
  ++rebuilds_.rebuilds;
  rebuilds_.lastOptions = options;
  rebuilds_.needsRebuild = false;
  rebuilds_.calls.push_back("Rebuild(" + std::to_string(options) + ")");
}

bool ModelDoc2::ForceRebuild3(bool topOnly) {
  Enter("ForceRebuild3");
  ++rebuilds_.forcedRebuilds;
  rebuilds_.lastTopOnly = topOnly;
  rebuilds_.needsRebuild = false;
  rebuilds_.calls.push_back(topOnly ? "ForceRebuild3(True)" : "ForceRebuild3(False)");
  return !rebuilds_.rebuildErrors;
}

bool ModelDoc2::EditRebuild3() {
  Enter("EditRebuild3");
  rebuilds_.needsRebuild = false;
  rebuilds_.calls.push_back("EditRebuild3");
  return !rebuilds_.rebuildErrors;
}

void ModelDoc2::GraphicsRedraw2() {
  Enter("GraphicsRedraw2");
  rebuilds_.calls.push_back("GraphicsRedraw2");
}

void ModelDoc2::MarkReferrersOutOfDate() const {
  auto app = App();
  if (!app || path_.empty()) return;
  // Only a reference with this document's file name can name it; comparing names first keeps the
  // disk out of every other reference, so a save does not cost the square of the loaded documents.
  const std::string ownName = win::FileNameOf(path_);
  const auto namesThis = [&](const std::string& file) {
    const std::string_view name = std::string_view(file).substr(file.find_last_of('\\') + 1);
    return automation::EqualsNoCase(name, ownName) && app->FindLoaded(file).get() == this;
  };
  // Each document keeps the file names it references, so only those that may name one of this name
  // are looked at closely.
  const std::size_t ownHash = std::hash<std::string>{}(automation::UpperCase(ownName));
  for (const auto& doc : app->LoadedDocuments())
    if (doc.get() != this && doc->MayReferenceFileNamed(ownHash) &&
        model::AnyReferencedFile(std::as_const(*doc).Model(), namesThis))
      doc->Rebuilds().needsRebuild = true;
}

bool ModelDoc2::MayReferenceFileNamed(std::size_t upperFileNameHash) const {
  if (namesAtEdit_ != modelEdits_) {
    referencedNameHashes_.clear();
    model::AnyReferencedFile(model_, [&](const std::string& file) {
      referencedNameHashes_.insert(std::hash<std::string>{}(
          automation::UpperCase(std::string_view(file).substr(file.find_last_of('\\') + 1))));
      return false;
    });
    namesAtEdit_ = modelEdits_;
  }
  return referencedNameHashes_.count(upperFileNameHash) != 0;
}

int ModelDoc2::SaveWarnings() const {
  int warnings = 0;
  if (rebuilds_.rebuildErrors) warnings |= save_warning::kRebuildError;
  if (rebuilds_.needsRebuild) warnings |= save_warning::kNeedsRebuild;
  return warnings;
}

}  // namespace platform::sldworks
