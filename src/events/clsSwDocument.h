#pragma once
// One registered CAD document as the event registry keeps it: the document itself (only a valid
// part, assembly or drawing is kept), its path and type as last read, and the per-document state
// the event handlers need: the Saved flag, the mark that makes the registry ignore the document's
// next unregistration, and the queue of configuration changes waiting for Norvane.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/automation/Variant.h"

namespace nrvsw {

class clsSwDocument {
 public:
  using ObjectRef = platform::automation::ObjectRef;
  using Variant = platform::automation::Variant;

  // Keeps the document when it is valid, else clears it; also checks the stored one.
  void SetDocument(ObjectRef NewDocument);
  const ObjectRef& Document() const { return Document_; }
  std::int32_t DocType() const { return DocType_; }
  const std::string& DocPath() const { return DocPath_; }

  void SetIgnoreNextUnRegisterDoc(bool value);
  bool IgnoreNextUnRegisterDoc();
  void SetSaved(bool value);
  bool Saved();

  // Appends a copy of the value to the queue.
  void SetStoredConfigChanges(const Variant& value);
  // The queue, oldest first, as a zero-based array; Empty when nothing is queued.
  Variant StoredConfigChanges() const;
  void ClearStoredConfigChanges();

 private:
  ObjectRef Document_;
  std::string DocPath_;
  std::int32_t DocType_ = 0;
  bool IgnoreNextUnRegisterDoc_ = false;
  bool Saved_ = false;
  std::vector<Variant> StoredConfigChanges_;
};

// True for a part, assembly or drawing while the session is valid; any error counts as invalid.
bool IsValidDocument(const platform::automation::ObjectRef& document);

}  // namespace nrvsw
