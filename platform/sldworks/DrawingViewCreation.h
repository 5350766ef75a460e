#pragma once
// Views of a model placed on the current sheet of a drawing, and what a drawing and a model offer
// for them: the drawing's insertion point and the model's named views. The model is loaded as a
// reference of the drawing when it is not loaded yet.
#include <memory>
#include <string>

#include "platform/automation/Variant.h"

namespace platform::sldworks {

class ModelDoc2;
class View;

// Drawing view types (swDrawingViewTypes_e) that the views made here have.
namespace view_type {
inline constexpr int kProjected = 4;
inline constexpr int kStandard = 6;
inline constexpr int kNamed = 7;
}  // namespace view_type

// DrawingDoc.GetInsertionPoint: x, y, z, or Empty while none is set (the default).
automation::Variant GetInsertionPoint(ModelDoc2& drawing);
// Sets the drawing's insertion point (x, y, z); Empty removes it. For tests and the host.
void SetInsertionPoint(ModelDoc2& drawing, const automation::Variant& point);

// ModelDoc2.GetModelViewNames: the named views kept in the model, or Empty when it has none.
automation::Variant GetModelViewNames(const ModelDoc2& model);

// A named view of the model (one of its model views, without regard to case) at x, y on the
// current sheet; null when the drawing has no sheet or the model or the view is not there.
std::shared_ptr<View> CreateDrawViewFromModelView(ModelDoc2& drawing, const std::string& file,
                                                  const std::string& viewName, double x, double y,
                                                  double z);
// The three standard views (front, top and a side view) in first- or third-angle arrangement;
// false when the drawing has no sheet or the model is not there.
bool CreateStandardViews(ModelDoc2& drawing, const std::string& file, bool firstAngle);

}  // namespace platform::sldworks
