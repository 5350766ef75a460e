// The application's replacement of a referenced document in a closed file: components of every
// configuration, parent files of features and models of drawing views are pointed at the new file
// and the file is written back. An open file is refused, as the application refuses it.
#include "platform/sldworks/ReferenceReplacement.h"

#include <mutex>
#include <optional>
#include <utility>

#include "platform/automation/Error.h"
#include "platform/sldworks/DocumentCodec.h"
#include "platform/sldworks/SldWorks.h"
#include "platform/swdocmgr/References.h"
#include "platform/win/Disk.h"

namespace platform::sldworks {

namespace md = model;

namespace {

// The text this replacement wrote last. A save-as run replaces the references of one file one after
// the other, so the next replacement mostly reads back that very text: being the writer's own, its
// references are replaced in the text itself, at the places found when it was first written,
// without a parse and a rewrite of the whole document. It is used only while the file's text is
// byte for byte the one written, so a change by anyone else reads the file afresh.
class LastWritten {
 public:
  // The kept text when `text` is it, handed over; nullopt otherwise.
  std::optional<md::WrittenText> Take(const std::string& text) {
    std::lock_guard lock(mutex_);
    if (!kept_ || kept_->Text() != text) return std::nullopt;
    std::optional<md::WrittenText> taken = std::move(kept_);
    kept_.reset();
    return taken;
  }
  void Keep(md::WrittenText text) {
    std::lock_guard lock(mutex_);
    kept_ = std::move(text);
  }

 private:
  std::mutex mutex_;
  std::optional<md::WrittenText> kept_;
};

LastWritten& TheLastWritten() {
  static auto* kept = new LastWritten;
  return *kept;
}

// The file's text with the reference replaced; nullopt when nothing referenced the old document.
std::optional<md::WrittenText> Replaced(const std::string& text,
                                        const std::string& referencedDocument,
                                        const std::string& newReference) {
  if (std::optional<md::WrittenText> kept = TheLastWritten().Take(text)) {
    if (swdocmgr::refs::Replace(*kept, referencedDocument, newReference)) return kept;
    TheLastWritten().Keep(std::move(*kept));  // unchanged, and still the file's text
    return std::nullopt;
  }
  md::Document doc = md::ParseDocument(text);
  if (!swdocmgr::refs::Replace(doc, referencedDocument, newReference)) return std::nullopt;
  if (std::optional<md::WrittenText> read = md::WrittenText::Read(md::WriteDocument(doc)))
    return read;
  throw md::DocumentFormatError("The writer's own text cannot be read");
}

}  // namespace

bool ReplaceReferencedDocument(const SldWorks& app, const std::string& referencingDocument,
                               const std::string& referencedDocument,
                               const std::string& newReference) {
  if (referencingDocument.empty() || referencedDocument.empty() || newReference.empty())
    return false;
  if (app.GetOpenDocumentByName(referencingDocument)) return false;
  auto& disk = win::TheDisk();
  if (!disk.Exists(referencingDocument)) return false;
  try {
    std::optional<md::WrittenText> text =
        Replaced(disk.ReadBytes(referencingDocument), referencedDocument, newReference);
    if (!text) return false;
    disk.WriteBytes(referencingDocument, text->Text());
    TheLastWritten().Keep(std::move(*text));
    return true;
  } catch (const automation::RuntimeError&) {
    return false;
  } catch (const md::DocumentFormatError&) {
    return false;
  }
}

bool SldWorks::ReplaceReferencedDocument(const std::string& referencingDocument,
                                         const std::string& referencedDocument,
                                         const std::string& newReference) const {
  Enter("ReplaceReferencedDocument");
  return sldworks::ReplaceReferencedDocument(*this, referencingDocument, referencedDocument,
                                             newReference);
}

}  // namespace platform::sldworks
