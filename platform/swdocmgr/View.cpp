/*
 * Answers three strings that the view received when it was built. They are the view's own copies
 * with no way to set them, so a later change to the drawing does not show in a view already handed
 * out.
 */
#include "platform/swdocmgr/View.h"

#include "platform/automation/Variant.h"

namespace platform::swdocmgr {

using automation::Args;
using automation::Variant;

std::string SwDMView::Name() const {
  Enter("Name");
  return name_;
}

std::string SwDMView::ReferencedDocument() const {
  Enter("ReferencedDocument");
  return model_;
}

std::string SwDMView::ReferencedConfiguration() const {
  Enter("ReferencedConfiguration");
  return configuration_;
}

const automation::MemberTable& SwDMView::Members() const {
  // Built on the first call and shared by all views, which works because the entries capture
  // nothing and get the view as an argument.
  static const automation::MemberList<SwDMView> table = [] {
    automation::MemberList<SwDMView> m("SwDMView");
    m.Get("Name", [](SwDMView& v, Args&) { return Variant(v.Name()); })
        .Get("ReferencedDocument",
             [](SwDMView& v, Args&) { return Variant(v.ReferencedDocument()); })
        .Get("ReferencedConfiguration",
             [](SwDMView& v, Args&) { return Variant(v.ReferencedConfiguration()); });
    return m;
  }();
  return table;
}

}  // namespace platform::swdocmgr
