/*
 * Gives automation clients access to a drawing's sheets and their views. Sheet and View hold no
 * drawing data, only the document and positions in its lists, and fetch the data anew at each call
 * through Data or SheetData. A position past the end of its list leads to Gone. A negative view
 * position means the sheet's own view, for which Data returns null and each query supplies its own
 * default. GetNextView walks from there through the sheet's views, and SetDisplayMode3 writes to
 * the model and marks the drawing as changed.
 */
#include "platform/sldworks/Sheet.h"

#include "platform/automation/Convert.h"
#include "platform/sldworks/Arrays.h"
#include "platform/sldworks/BomTables.h"
#include "platform/sldworks/ModelDoc2.h"
#include "platform/sldworks/PageSetup.h"

namespace platform::sldworks {

using automation::Args;
using automation::Variant;
namespace md = model;

namespace {
// swDrawingViewTypes_e of the sheet's own view.
constexpr int kSheetViewType = 1;
}  // namespace

// ---- Sheet -----------------------------------------------------------------------------------

Sheet::Sheet(std::shared_ptr<ModelDoc2> drawing, std::size_t index)
    : drawing_(std::move(drawing)), index_(index) {}

// The pointer is returned as void*, so the caller must cast it back to exactly Sheet*. Other
// interface ids are left to the base class.
void* Sheet::QueryInterface(const automation::Guid& iid) {
  if (iid == kIid) return static_cast<Sheet*>(this);
  return SwObject::QueryInterface(iid);
}

const md::Sheet& Sheet::Data() const {
  const auto& sheets = drawing_->Model().sheets;
  // Gone must not return, since the next line would otherwise read past the end. The sheet is
  // known by position alone: if an earlier one is removed, this object reads whichever sheet moved
  // into its place.
  if (index_ >= sheets.size()) Gone();
  return sheets[index_];
}

std::string Sheet::GetName() const {
  Enter("GetName");
  return Data().name;
}

Variant Sheet::GetProperties() const {
  Enter("GetProperties");
  const md::Sheet& s = Data();
  // Clients read these values by position, so the order is fixed, and codes and the flag become
  // doubles to share one array. An A3 sheet at 1:2 in first angle with a format file gives 8, 12,
  // 1, 2, 1, 0.42, 0.297.
  return detail::DoubleArray({static_cast<double>(s.paperSize), static_cast<double>(s.templateType),
                              s.scaleNumerator, s.scaleDenominator, s.firstAngle ? 1.0 : 0.0,
                              s.width, s.height});
}

std::string Sheet::GetTemplateName() const {
  Enter("GetTemplateName");
  return Data().templateName;
}

const automation::MemberTable& Sheet::Members() const {
  static const automation::MemberList<Sheet> table = [] {
    automation::MemberList<Sheet> m("Sheet");
    m.Method("GetName", [](Sheet& s, Args&) { return Variant(s.GetName()); })
        .Method("GetProperties", [](Sheet& s, Args&) { return s.GetProperties(); })
        .Method("GetTemplateName", [](Sheet& s, Args&) { return Variant(s.GetTemplateName()); })
        .Get("PageSetup",
             [](Sheet& s, Args&) { return Variant(automation::ObjectRef(s.GetPageSetup())); });
    return m;
  }();
  return table;
}

// ---- View ------------------------------------------------------------------------------------

View::View(std::shared_ptr<ModelDoc2> drawing, std::size_t sheet, int view)
    : drawing_(std::move(drawing)), sheet_(sheet), view_(view) {}

// Works for the sheet's own view too, since it checks the sheet position and not the view
// position.
const md::Sheet& View::SheetData() const {
  const auto& sheets = drawing_->Model().sheets;
  if (sheet_ >= sheets.size()) Gone();
  return sheets[sheet_];
}

const md::View* View::Data() const {
  // Returns before the sheet is checked, so for the sheet's own view a null result does not show
  // that the sheet still exists.
  if (view_ < 0) return nullptr;
  const md::Sheet& sheet = SheetData();
  if (static_cast<std::size_t>(view_) >= sheet.views.size()) Gone();
  return &sheet.views[static_cast<std::size_t>(view_)];
}

std::string View::GetName2() const {
  Enter("GetName2");
  const md::View* view = Data();
  // The sheet's own view bears the name of the sheet.
  return view ? view->name : SheetData().name;
}

std::shared_ptr<View> View::GetNextView() {
  Enter("GetNextView");
  Data();  // this view must still exist
  // The sheet's own view, at -1, leads to view 0. On a sheet with two views the walk is -1, 0, 1
  // and then null.
  std::size_t next = static_cast<std::size_t>(view_ + 1);
  if (next >= SheetData().views.size()) return nullptr;
  return std::make_shared<View>(drawing_, sheet_, static_cast<int>(next));
}

std::string View::GetReferencedModelName() const {
  Enter("GetReferencedModelName");
  const md::View* view = Data();
  return view ? view->model : std::string();
}

std::string View::ReferencedConfiguration() const {
  Enter("ReferencedConfiguration");
  const md::View* view = Data();
  return view ? view->configuration : std::string();
}

Variant View::Position() const {
  Enter("Position");
  const md::View* view = Data();
  // The sheet's own view sits at the origin, so clients get two numbers for either kind of view.
  return view ? detail::DoubleArray({view->position[0], view->position[1]})
              : detail::DoubleArray({0.0, 0.0});
}

int View::Type() const {
  Enter("Type");
  const md::View* view = Data();
  return view ? view->type : kSheetViewType;
}

int View::GetDisplayMode2() const {
  Enter("GetDisplayMode2");
  const md::View* view = Data();
  return view ? view->displayMode : 0;
}

bool View::SetDisplayMode3(bool /*useParent*/, int mode, bool /*facetted*/, bool /*edges*/) {
  Enter("SetDisplayMode3");
  // Besides refusing the sheet's own view, this call checks both positions, which the unchecked
  // indexing on the next line relies on.
  if (!Data()) return false;
  // Data gives only const access, so the view is reached again through the document. The mode is
  // stored as given, without a range check.
  drawing_->Model().sheets[sheet_].views[static_cast<std::size_t>(view_)].displayMode = mode;
  // The drawing is marked as changed even when the mode was already the same.
  drawing_->MarkDirty();
  return true;
}

const automation::MemberTable& View::Members() const {
  static const automation::MemberList<View> table = [] {
    automation::MemberList<View> m("View");
    m.Method("GetName2", [](View& v, Args&) { return Variant(v.GetName2()); })
        .Get("Name", [](View& v, Args&) { return Variant(v.GetName2()); })
        .Method("GetNextView",
                [](View& v, Args&) { return Variant(automation::ObjectRef(v.GetNextView())); })
        .Method("GetReferencedModelName",
                [](View& v, Args&) { return Variant(v.GetReferencedModelName()); })
        .Get("ReferencedConfiguration",
             [](View& v, Args&) { return Variant(v.ReferencedConfiguration()); })
        .Let("ReferencedConfiguration",
             [](View& v, Args& a) { v.SetReferencedConfiguration(automation::CStr(a[0])); })
        .Get("Position", [](View& v, Args&) { return v.Position(); })
        .Get("Type", [](View& v, Args&) { return Variant(v.Type()); })
        .Method("GetDisplayMode2", [](View& v, Args&) { return Variant(v.GetDisplayMode2()); })
        .Method("SetDisplayMode3", {4, 0}, [](View& v, Args& a) {
          // All four arguments are converted although only the mode is used, so a value that
          // cannot be converted still matters in the ignored ones.
          return Variant(v.SetDisplayMode3(automation::CBool(a[0]), automation::CLng(a[1]),
                                           automation::CBool(a[2]), automation::CBool(a[3])));
        });
    AddViewTableMembers(m);
    return m;
  }();
  return table;
}

}  // namespace platform::sldworks
