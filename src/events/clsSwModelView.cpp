#include "events/clsSwModelView.h"

#include "foundation/ErrorSteps.h"
#include "foundation/mdlAppLogHandler.h"
#include "platform/sldworks/ModelView.h"

namespace nrvsw {

using platform::automation::ObjectRef;
using platform::automation::Variant;

namespace {
// Creation and end each write one line with the entry and exit bits together.
constexpr std::int32_t kLifeLineLevel = NrvLogProcEntry | NrvLogProcExit;
}  // namespace

void clsSwModelView::LogLine(const char* proc) {
  App_LogMsg(kLifeLineLevel, "", kClsSwModelView_Module, proc);
}

std::shared_ptr<clsSwModelView> clsSwModelView::New() {
  std::shared_ptr<clsSwModelView> receiver(new clsSwModelView(), [](clsSwModelView* self) {
    // The log reports its own failures; a release goes on without its line.
    DropError([] { LogLine("Class_Terminate"); });
    delete self;
  });
  LogLine("Class_Initialize");
  return receiver;
}

void clsSwModelView::SetModelView(const ObjectRef& ModelView) {
  modelView_.Bind(ModelView, platform::sldworks::event_iid::kModelViewEvents,
                  [this](std::int32_t dispId, platform::automation::Args&) {
                    if (dispId != platform::sldworks::model_view_event::kDestroyNotify)
                      return Variant();
                    return Variant(ModelViewEvents_DestroyNotify());
                  });
}

void clsSwModelView::SetParent(const std::shared_ptr<ISwModelViewParent>& Parent) {
  parent_ = Parent;
}

std::int32_t clsSwModelView::ModelViewEvents_DestroyNotify() {
  const auto keepAlive = shared_from_this();  // the parent drops its reference to this receiver
  if (const auto parent = parent_.lock()) parent->RemoveModelViewFromEnum(*this);
  return 0;
}

const platform::automation::MemberTable& clsSwModelView::Members() const {
  static const platform::automation::MemberTable table(kClsSwModelView_Module);
  return table;
}

}  // namespace nrvsw
