/*
 * Adds the table calls to the member lists of the drawing view and the selection manager, as short
 * lambdas that convert the arguments and pass them to the lookups shared with the table objects.
 */
#include "platform/automation/Convert.h"
#include "platform/sldworks/BomTables.h"
#include "platform/sldworks/Selection.h"
#include "platform/sldworks/Sheet.h"

namespace platform::sldworks {

using automation::Args;
using automation::CLng;
using automation::ObjectRef;
using automation::Variant;

void AddViewTableMembers(automation::MemberList<View>& m) {
  m.Method("GetTableAnnotations",
           [](View& v, Args&) {
             return TableAnnotationsOfView(v.Drawing(), v.SheetIndex(), v.ViewIndex());
           })
      .Method("GetTableAnnotationCount",
              [](View& v, Args&) {
                const Variant tables =
                    TableAnnotationsOfView(v.Drawing(), v.SheetIndex(), v.ViewIndex());
                // UBound gives the highest index, so three tables give 2 + 1 = 3. Without tables
                // the Variant is Empty and has no bound to ask for.
                return Variant(tables.IsArray() ? tables.AsArray().UBound(1) + 1 : 0);
              })
      .Method("GetBomTable", [](View& v, Args&) {
        return Variant(BomTableOfView(v.Drawing(), v.SheetIndex(), v.ViewIndex()));
      });
}

namespace {
// A table picked on the sheet (with a point) reports its view; one picked in the tree none.
Variant DrawingViewOf(SelectionManager& s, int index, int mark) {
  // The point is asked for first, so a tree pick ends here and its object is not looked up.
  if (s.GetSelectionPoint2(index, mark).IsEmpty()) return Variant::Nothing();
  return Variant(ViewOfTable(s.GetSelectedObject6(index, mark)));
}
}  // namespace

void AddSelectedDrawingViewMembers(automation::MemberList<SelectionManager>& m) {
  using S = SelectionManager;
  m.Method("GetSelectedObjectsDrawingView2", {2, 0}, [](S& s, Args& a) {
     return DrawingViewOf(s, CLng(a[0]), CLng(a[1]));
   }).Method("GetSelectedObjectsDrawingView", {1, 0}, [](S& s, Args& a) {
    // This form takes no mark, so it passes -1 in its place.
    return DrawingViewOf(s, CLng(a[0]), -1);
  });
}

}  // namespace platform::sldworks
