#pragma once
// The one receiver of the CAD application's events in the add-in and the registry of the open
// documents: one clsSwDocument per registered part, assembly or drawing, in registration order,
// at most one per document (object identity). Make it with New(): its creation and its release
// write the listening lines.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "events/clsSwDocument.h"
#include "session/ISwEventSink.h"

namespace nrvsw {

class clsSwEvents : public ISwEventSink {
 public:
  using ObjectRef = platform::automation::ObjectRef;
  using Variant = platform::automation::Variant;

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
  void SetStoredConfigChanges(const ObjectRef& document, const Variant& value);
  Variant StoredConfigChanges(const ObjectRef& document);
  void ClearStoredConfigChanges(const ObjectRef& document);

  // The registered entries, in order (empty while the registry is absent).
  std::vector<std::shared_ptr<clsSwDocument>> Entries() const;

 private:
  clsSwEvents() = default;
  void Class_Initialize();
  void Class_Terminate();
  void AddDocumentToEnum(const ObjectRef& document);
  void RemoveDocumentFromEnum(std::int16_t position);
  // 1-based position of the first entry holding the document, 0 when none.
  std::int16_t PositionOf(const ObjectRef& document) const;

  ObjectRef Application;
  std::optional<std::vector<std::shared_ptr<clsSwDocument>>> Registry;
};

void InstallSwEvents();

}  // namespace nrvsw
