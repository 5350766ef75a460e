#pragma once
// The application's replacement of a referenced document in a closed file.
#include <string>

namespace platform::sldworks {

class SldWorks;

// Points the components of every configuration, the parent files of features and the models of
// drawing views that name referencedDocument at newReference and writes the file; false for an
// open, missing or unreadable file, or when nothing referenced the old document.
bool ReplaceReferencedDocument(const SldWorks& app, const std::string& referencingDocument,
                               const std::string& referencedDocument,
                               const std::string& newReference);

}  // namespace platform::sldworks
