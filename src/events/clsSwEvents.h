#pragma once
// The one receiver of the CAD application's events in the add-in and the registry of the open
// documents: one clsSwDocument per registered part, assembly or drawing, in registration order,
// at most one per document (object identity). Make it with New(): its creation and its release
// write the listening lines. Attached to an application (SetSession), it hands each of the
// application's events to the event dispatcher. Other parts reach it by member name.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "events/clsSwDocument.h"
#include "platform/automation/Events.h"
#include "platform/automation/Members.h"
#include "app/ISwEventSink.h"

namespace nrvsw {

class clsSwEvents : public platform::automation::AutomationObject, public ISwEventSink {
 public:
  using ObjectRef = platform::automation::ObjectRef;
  using Variant = platform::automation::Variant;
  using Args = platform::automation::Args;

  static std::shared_ptr<clsSwEvents> New();

  void SetSession(const ObjectRef& cadApp) override;
  const ObjectRef& Session() const { return Application; }
  void RegisterDocs() override;
  void UnRegisterDocs() override;
  std::shared_ptr<ISwEventSink> MySelf() override;
  void SetMySelf(const std::shared_ptr<ISwEventSink>& self) override;
  bool Busy() override;

  void RegisterDoc(const ObjectRef& document);
  void UnRegisterDoc(const ObjectRef& document);
  // Marks the document's entry to survive its next unregistration; without a document it is
  // looked up by FileName among the open documents, and returned in `document`.
  void IgnoreNextUnRegisterDoc(ObjectRef& document, std::string& FileName);
  void SetStoredConfigChanges(const ObjectRef& document, const Variant& value) override;
  Variant StoredConfigChanges(const ObjectRef& document) override;
  void ClearStoredConfigChanges(const ObjectRef& document) override;

  // The registered entries, in order (empty while the registry is absent).
  std::vector<std::shared_ptr<clsSwDocument>> Entries() const;

  std::string TypeName() const override { return "clsSwEvents"; }
  const platform::automation::MemberTable& Members() const override;

 private:
  clsSwEvents() = default;
  void Class_Initialize();
  void Class_Terminate();
  void AddDocumentToEnum(const ObjectRef& document);
  void RemoveDocumentFromEnum(std::int16_t position);
  // 1-based position of the first entry holding the document, 0 when none.
  std::int16_t PositionOf(const ObjectRef& document) const;
  // The application event handlers, found by the event's dispatch id.
  Variant OnApplicationEvent(std::int32_t dispId, Args& args);

  ObjectRef Application;
  platform::automation::EventBinding ApplicationEvents;
  std::optional<std::vector<std::shared_ptr<clsSwDocument>>> Registry;
};

void InstallSwEvents();

}  // namespace nrvsw
