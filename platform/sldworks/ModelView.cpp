// The windows of a document: the views a document keeps, new windows, and the destroy
// notification when a window or its document closes.
#include "platform/sldworks/ModelView.h"

#include <algorithm>

#include "platform/sldworks/ModelDoc2.h"

namespace platform::sldworks {

ModelView::ModelView(std::weak_ptr<ModelDoc2> doc) : doc_(std::move(doc)) {}

void ModelView::Close() {
  if (!open_) return;
  const auto keepAlive = shared_from_this();  // the document may hold the last other reference
  if (auto doc = doc_.lock()) doc->ForgetView(*this);
  Destroyed();
}

void ModelView::Destroyed() {
  if (!open_) return;
  open_ = false;
  doc_.reset();
  automation::Args none;
  events_.Raise(event_iid::kModelViewEvents, model_view_event::kDestroyNotify, none);
  events_.DisconnectAll();
}

void* ModelView::QueryInterface(const automation::Guid& iid) {
  if (iid == kIid) return static_cast<ModelView*>(this);
  if (iid == automation::ConnectionPoints::kIid) return &events_;
  return SwObject::QueryInterface(iid);
}

const automation::MemberTable& ModelView::Members() const {
  static const automation::MemberTable table("ModelView");
  return table;
}

// ---- the document's side -----------------------------------------------------------------------

std::shared_ptr<ModelView> ModelDoc2::CreateNewWindow() {
  Enter("CreateNewWindow");
  auto view = std::make_shared<ModelView>(SharedSelf());
  views_.push_back(view);
  return view;
}

std::shared_ptr<ModelView> ModelDoc2::GetFirstModelView() {
  Enter("GetFirstModelView");
  return views_.empty() ? nullptr : views_.front();
}

void ModelDoc2::ForgetView(const ModelView& view) {
  std::erase_if(views_, [&](const std::shared_ptr<ModelView>& v) { return v.get() == &view; });
}

void ModelDoc2::CloseViews() {
  std::vector<std::shared_ptr<ModelView>> closing;
  closing.swap(views_);
  for (const auto& view : closing) view->Destroyed();
}

}  // namespace platform::sldworks
