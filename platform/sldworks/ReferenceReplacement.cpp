// The application's replacement of a referenced document in a closed file: components of every
// configuration, parent files of features and models of drawing views are pointed at the new file
// and the file is written back. An open file is refused, as the application refuses it.
#include "platform/sldworks/ReferenceReplacement.h"

#include "platform/automation/Error.h"
#include "platform/sldworks/DocumentCodec.h"
#include "platform/sldworks/SldWorks.h"
#include "platform/swdocmgr/References.h"
#include "platform/win/Disk.h"

namespace platform::sldworks {

namespace md = model;

bool ReplaceReferencedDocument(const SldWorks& app, const std::string& referencingDocument,
                               const std::string& referencedDocument,
                               const std::string& newReference) {
  if (referencingDocument.empty() || referencedDocument.empty() || newReference.empty())
    return false;
  if (app.GetOpenDocumentByName(referencingDocument)) return false;
  auto& disk = win::TheDisk();
  if (!disk.Exists(referencingDocument)) return false;
  try {
    md::Document doc = md::ParseDocument(disk.ReadBytes(referencingDocument));
    if (!swdocmgr::refs::Replace(doc, referencedDocument, newReference)) return false;
    disk.WriteBytes(referencingDocument, md::WriteDocument(doc));
    return true;
  } catch (const automation::RuntimeError&) {
    return false;
  } catch (const md::DocumentFormatError&) {
    return false;
  }
}

}  // namespace platform::sldworks
