#pragma once
// One registered CAD document as the event registry keeps it: the document itself (only a valid
// part, assembly or drawing is kept), its path and type as last read, the binding of its part,
// assembly or drawing events (each handed to the event dispatcher), and the per-document state the
// event handlers need: the Saved flag, the mark that makes the registry ignore the document's next
// unregistration, and the queue of configuration changes waiting for Norvane. Make it with New():
// its creation and its release write the class's life lines.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "events/ISwModelViewParent.h"
#include "platform/automation/Collection.h"
#include "platform/automation/Events.h"
#include "platform/automation/Members.h"

namespace nrvsw {

inline constexpr char kClsSwDocument_Module[] = "clsSwDocument";

class clsSwDocument : public platform::automation::AutomationObject, public ISwModelViewParent {
 public:
  using ObjectRef = platform::automation::ObjectRef;
  using Variant = platform::automation::Variant;
  using Args = platform::automation::Args;

  // The dispatch interface the class publishes, _clsSwDocument.
  static constexpr platform::automation::Guid kIid =
      platform::automation::Guid::Literal("{5C0E7A3D-2B84-4F61-9E17-D48A6C2F0B93}");

  static std::shared_ptr<clsSwDocument> New();

  // Keeps the document when it is valid, else clears it; also checks the stored one. Binds the
  // events of the document's kind (a null document releases the binding).
  void SetDocument(ObjectRef NewDocument);
  const ObjectRef& Document() const { return Document_; }
  std::int32_t DocType() const { return DocType_; }
  const std::string& DocPath() const { return DocPath_; }
  // The receivers of the document's model views (clsSwModelView).
  const std::shared_ptr<platform::automation::Collection>& ModelViews() const {
    return ModelViews_;
  }

  void SetIgnoreNextUnRegisterDoc(bool value);
  bool IgnoreNextUnRegisterDoc();
  void SetSaved(bool value);
  bool Saved();

  // Appends a copy of the value to the queue.
  void SetStoredConfigChanges(const Variant& value);
  // The queue, oldest first, as a zero-based array; Empty when nothing is queued.
  Variant StoredConfigChanges() const;
  void ClearStoredConfigChanges();

  void AddModelViewToEnum(const ObjectRef& AddModelView);
  void RemoveModelViewFromEnum(const clsSwModelView& ModelViewToRemove) override;
  // The first entry that is this object leaves the model views; none: nothing changes.
  void RemoveModelViewFromEnum(const platform::automation::Dispatch* ModelViewToRemove);

  std::string TypeName() const override { return "clsSwDocument"; }
  void* QueryInterface(const platform::automation::Guid& iid) override;
  const platform::automation::MemberTable& Members() const override;

 private:
  clsSwDocument();
  void Class_Initialize();
  void Class_Terminate();
  // Binds the events of the document's kind or releases them; the exit line's text.
  std::string BindDocumentEvents();
  // One of the 32 document event handlers, found by the event's dispatch id.
  Variant OnDocumentEvent(std::int32_t base, std::int32_t dispId, Args& args);

  ObjectRef Document_;
  std::string DocPath_;
  std::int32_t DocType_ = 0;
  bool IgnoreNextUnRegisterDoc_ = false;
  bool Saved_ = false;
  std::shared_ptr<platform::automation::Collection> ModelViews_;
  std::vector<Variant> StoredConfigChanges_;
  platform::automation::EventBinding Part;
  platform::automation::EventBinding Assembly;
  platform::automation::EventBinding Drawing;
};

// True for a part, assembly or drawing while the session is valid; any error counts as invalid.
bool IsValidDocument(const platform::automation::ObjectRef& document);

}  // namespace nrvsw
