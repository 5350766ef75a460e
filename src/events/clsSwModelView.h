#pragma once
// Receives the events of one SolidWorks model view (a window of a document) for the document
// object that keeps it in its ModelViews: when the window closes, the receiver leaves that list.
#include <cstdint>
#include <memory>

#include "events/ISwModelViewParent.h"
#include "platform/automation/Events.h"
#include "platform/automation/Members.h"

namespace nrvsw {

inline constexpr char kClsSwModelView_Module[] = "clsSwModelView";

class clsSwModelView : public platform::automation::AutomationObject {
 public:
  // A new receiver; its end runs as an explicit step of a deleter that never throws.
  static std::shared_ptr<clsSwModelView> New();

  // Keeps the view and receives its events.
  void SetModelView(const platform::automation::ObjectRef& ModelView);
  // Keeps the owning document object (weakly: the document holds the receiver).
  void SetParent(const std::shared_ptr<ISwModelViewParent>& Parent);

  // The view's destroy event.
  std::int32_t ModelViewEvents_DestroyNotify();

  const platform::automation::MemberTable& Members() const override;

 private:
  clsSwModelView() = default;
  static void LogLine(const char* proc);

  platform::automation::EventBinding modelView_;
  std::weak_ptr<ISwModelViewParent> parent_;
};

}  // namespace nrvsw
