#pragma once
// A window of a SolidWorks document (ModelView): each document the user has open shows one, and
// every new window of it adds one. A view raises DestroyNotify on its event interface when its
// window closes, by itself or with its document.
#include <cstdint>
#include <memory>

#include "platform/automation/Events.h"
#include "platform/sldworks/SwObject.h"

namespace platform::sldworks {

class ModelDoc2;

namespace iid {
inline constexpr automation::Guid kModelView =
    automation::Guid::Literal("{83A33D90-27C5-11CE-BFD4-00400513BB57}");
}  // namespace iid
namespace event_iid {
inline constexpr automation::Guid kModelViewEvents =
    automation::Guid::Literal("{D2E6D4C1-8A3B-4E7F-9C05-61B7A2F83D94}");
}  // namespace event_iid
namespace model_view_event {
inline constexpr std::int32_t kDestroyNotify = 1;  // ()
}  // namespace model_view_event

class ModelView : public SwObject {
 public:
  static constexpr automation::Guid kIid = iid::kModelView;

  explicit ModelView(std::weak_ptr<ModelDoc2> doc);

  // The document the window shows; null once the window is closed.
  std::shared_ptr<ModelDoc2> Document() const { return doc_.lock(); }
  bool IsOpen() const { return open_; }
  // The user closes the window: it leaves its document's views and raises DestroyNotify.
  void Close();
  // The window goes with its document: DestroyNotify only.
  void Destroyed();

  automation::ConnectionPoints& EventPoints() { return events_; }
  void* QueryInterface(const automation::Guid& iid) override;
  const automation::MemberTable& Members() const override;

 private:
  std::weak_ptr<ModelDoc2> doc_;
  bool open_ = true;
  automation::ConnectionPoints events_{event_iid::kModelViewEvents};
};

}  // namespace platform::sldworks
