// The application's replacement of a referenced document in a closed file: components of every
// configuration, parent files of features and models of drawing views are pointed at the new file
// and the file is written back. An open file is refused, as the application refuses it.
#include "platform/sldworks/ReferenceReplacement.h"

#include <mutex>
#include <utility>

#include "platform/automation/Error.h"
#include "platform/sldworks/DocumentCodec.h"
#include "platform/sldworks/SldWorks.h"
#include "platform/swdocmgr/References.h"
#include "platform/win/Disk.h"

namespace platform::sldworks {

namespace md = model;

namespace {

// The text this replacement wrote last and the document it was written from. A save-as run
// replaces the references of one file one after the other, so the next replacement mostly reads
// back that very text: the kept document answers it without parsing the file again. It is used
// only while the file's text is byte for byte the one written, so a change by anyone else reads
// the file afresh.
class LastWritten {
 public:
  md::Document Parse(const std::string& text) {
    {
      std::lock_guard lock(mutex_);
      if (text == text_) return doc_;
    }
    return md::ParseDocument(text);
  }
  void Keep(std::string text, md::Document doc) {
    std::lock_guard lock(mutex_);
    text_ = std::move(text);
    doc_ = std::move(doc);
  }

 private:
  std::mutex mutex_;
  std::string text_;
  md::Document doc_;
};

LastWritten& TheLastWritten() {
  static auto* kept = new LastWritten;
  return *kept;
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
    LastWritten& last = TheLastWritten();
    md::Document doc = last.Parse(disk.ReadBytes(referencingDocument));
    if (!swdocmgr::refs::Replace(doc, referencedDocument, newReference)) return false;
    std::string text = md::WriteDocument(doc);
    disk.WriteBytes(referencingDocument, text);
    last.Keep(std::move(text), std::move(doc));
    return true;
  } catch (const automation::RuntimeError&) {
    return false;
  } catch (const md::DocumentFormatError&) {
    return false;
  }
}

}  // namespace platform::sldworks
