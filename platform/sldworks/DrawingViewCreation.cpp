/*
 * Places views of a part or assembly on the current sheet of a drawing. Both creating functions
 * find the sheet, load the model and then let AddView append plain view data to the drawing's
 * model; a View object refers to that data by sheet and view index. The insertion point lives in
 * the user state instead, so setting it does not mark the drawing dirty.
 */
#include "platform/sldworks/DrawingViewCreation.h"

#include <algorithm>

#include "platform/automation/Unicode.h"
#include "platform/sldworks/Arrays.h"
#include "platform/sldworks/DocumentUserState.h"
#include "platform/sldworks/ModelDoc2.h"
#include "platform/sldworks/Sheet.h"
#include "platform/sldworks/SldWorks.h"

namespace platform::sldworks {

using automation::EqualsNoCase;
using automation::Variant;
namespace md = model;

namespace {

// The model of a new view: a part or assembly loaded as a reference of the drawing.
std::shared_ptr<ModelDoc2> ViewModel(ModelDoc2& drawing, const std::string& file) {
  const md::DocType type = md::DocTypeOfPath(file);
  auto app = drawing.App();
  if (!app || (type != md::DocType::Part && type != md::DocType::Assembly)) return nullptr;
  return app->LoadReference(file);
}

// "Drawing View<n>", n one above the highest of the drawing.
std::string NextViewName(const md::Document& drawing) {
  const std::string prefix = "Drawing View";
  // Views of all sheets count, and gaps are not refilled: "Drawing View2" and "Drawing View10"
  // lead to "Drawing View11". A name such as "Drawing View2a" is passed over. At most eight digits
  // are accepted, which keeps std::stoi and the increment within int.
  int highest = 0;
  for (const md::Sheet& sheet : drawing.sheets)
    for (const md::View& view : sheet.views)
      if (view.name.size() > prefix.size() && view.name.compare(0, prefix.size(), prefix) == 0 &&
          std::all_of(view.name.begin() + static_cast<long>(prefix.size()), view.name.end(),
                      [](unsigned char c) { return c >= '0' && c <= '9'; }) &&
          view.name.size() - prefix.size() < 9)
        highest = std::max(highest, std::stoi(view.name.substr(prefix.size())));
  return prefix + std::to_string(highest + 1);
}

// Adds a view of `model` to the current sheet; its index there.
int AddView(ModelDoc2& drawing, int sheet, const ModelDoc2& model, int type, double x, double y) {
  md::View view;
  // The name is chosen before the view is appended, so successive calls get successive numbers.
  view.name = NextViewName(drawing.Model());
  view.type = type;
  view.model = model.Path();
  view.configuration = model.Model().activeConfiguration;
  view.position = {x, y};
  auto& views = drawing.Model().sheets[static_cast<std::size_t>(sheet)].views;
  views.push_back(view);
  drawing.MarkDirty();
  return static_cast<int>(views.size()) - 1;
}

// Gives -1 for a document that is not a drawing; callers take any negative index as having no
// sheet.
int CurrentSheet(ModelDoc2& drawing) {
  auto* dwg = dynamic_cast<DrawingDoc*>(&drawing);
  return dwg ? dwg->CurrentSheetIndex() : -1;
}

}  // namespace

Variant GetInsertionPoint(ModelDoc2& drawing) { return drawing.UserState().insertionPoint; }

void SetInsertionPoint(ModelDoc2& drawing, const Variant& point) {
  drawing.UserState().insertionPoint = point;
}

Variant GetModelViewNames(const ModelDoc2& model) {
  const auto& names = model.Model().modelViews;
  return names.empty() ? Variant() : detail::StringArray(names);
}

std::shared_ptr<View> CreateDrawViewFromModelView(ModelDoc2& drawing, const std::string& file,
                                                  const std::string& viewName, double x, double y,
                                                  double /*z*/) {
  const int sheet = CurrentSheet(drawing);
  if (sheet < 0) return nullptr;
  const auto model = ViewModel(drawing, file);
  if (!model) return nullptr;
  const auto& names = model->Model().modelViews;
  // An unknown view name is refused before AddView, so no view is added, though the model may have
  // been loaded by then.
  if (std::none_of(names.begin(), names.end(),
                   [&](const std::string& n) { return EqualsNoCase(n, viewName); }))
    return nullptr;
  const int index = AddView(drawing, sheet, *model, view_type::kNamed, x, y);
  return std::make_shared<View>(drawing.SharedSelf(), static_cast<std::size_t>(sheet), index);
}

bool CreateStandardViews(ModelDoc2& drawing, const std::string& file, bool firstAngle) {
  const int sheet = CurrentSheet(drawing);
  if (sheet < 0) return false;
  const auto model = ViewModel(drawing, file);
  if (!model) return false;
  // First angle puts the top view below the front view and the left view to its right; third
  // angle the top view above it and the right view to its right.
  const double frontY = firstAngle ? 0.2 : 0.1;
  // The front view goes first and so gets the lowest number. First angle puts front, top and side
  // at (0.1, 0.2), (0.1, 0.1) and (0.2, 0.2); third angle at (0.1, 0.1), (0.1, 0.2) and (0.2,
  // 0.1).
  AddView(drawing, sheet, *model, view_type::kStandard, 0.1, frontY);
  AddView(drawing, sheet, *model, view_type::kProjected, 0.1, firstAngle ? 0.1 : 0.2);
  AddView(drawing, sheet, *model, view_type::kProjected, 0.2, frontY);
  return true;
}

void View::SetReferencedConfiguration(const std::string& configuration) {
  Enter("ReferencedConfiguration");
  // Without view data there is nothing to index, so the call does nothing. The name is stored
  // without checking that the model has such a configuration.
  if (!Data()) return;
  drawing_->Model().sheets[sheet_].views[static_cast<std::size_t>(view_)].configuration =
      configuration;
  drawing_->MarkDirty();
}

}  // namespace platform::sldworks
