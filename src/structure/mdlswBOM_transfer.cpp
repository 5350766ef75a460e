// The selected BOMs of a drawing, each read by a reader of its kind: sent to Norvane, or an
// object from a file placed over it.
#include <functional>
#include <memory>

#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "platform/sldworks/BomTables.h"
#include "platform/sldworks/SwObject.h"
#include "session/SessionFunctionSeams.h"
#include "app/clsISldWorks4EDM.h"
#include "session/mdlswFuncCalls.h"
#include "session/mdlswSession.h"
#include "session/swSelectionQueries.h"
#include "structure/clsSwBOM.h"
#include "structure/clsSwBOMxls.h"
#include "structure/mdlswBOM.h"

namespace nrvsw {

using platform::automation::CallMethod;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::GetProperty;
using platform::automation::ObjectIn;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;
namespace sw = platform::sldworks;

namespace {

constexpr char kModule[] = "mdlswBOM";
// Used both to ask where the function runs and to call it there, so the two must keep the same
// name.
constexpr const char* kFnName = "BOMtoNORVANE";
constexpr std::int32_t kBomTableType = 2;
constexpr std::int32_t kNrvContext = 5;

// Tests for an interface, not a class; an empty reference answers False.
bool Is(const ObjectRef& object, const platform::automation::Guid& iid) {
  return object && object->QueryInterface(iid) != nullptr;
}

bool IsModelDocument(const ObjectRef& object) { return Is(object, sw::iid::kModelDoc2); }

// The reader operation with one BOM's values.
using ReaderCall =
    std::function<bool(clsIBOM& reader, ObjectRef& BOM, ObjectRef& BOMSheet, ObjectRef& BOMView)>;

// The BOM's view: as the selection reports it, else searched (which sets the sheet).
ObjectRef ViewOf(const swSelectionQueries& selection, std::int32_t i, std::int32_t T,
                 const ObjectRef& drawing, const ObjectRef& BOM, ObjectRef& BOMSheet) {
  // The selection's own answer comes first because the searches move the drawing to the sheet
  // where they stop.
  ObjectRef view = selection.DrawingView(i);
  if (!view) {
    switch (T) {
      case sw::sel_type::kBomTables: return GetBOMsViewByBomTable(drawing, BOM, BOMSheet);
      case sw::sel_type::kBomFeatures: return GetBOMsViewByBomFeature(drawing, BOM, BOMSheet);
      // Covers table annotations, since the caller lets only three selection types through.
      default: return GetBOMsViewByBomTableAnnotation(drawing, BOM, BOMSheet);
    }
  }
  // A BOM feature whose view the selection reports leaves BOMSheet as the caller holds it: empty,
  // or set by a BOM handled earlier.
  if (T != sw::sel_type::kBomFeatures) BOMSheet = ObjectIn(CallMethod(drawing, "GetCurrentSheet"));
  return view;
}

bool IsBomTableAnnotation(const ObjectRef& BOM) {
  if (Is(BOM, sw::iid::kBomTableAnnotation)) return true;
  // A general table annotation counts only when its Type is 2. The interface is tested first, so
  // Type is not asked of other objects.
  return Is(BOM, sw::iid::kTableAnnotation) && CLng(GetProperty(BOM, "Type")) == kBomTableType;
}

// Each selected BOM whose view is known, once, by a new reader of its kind; a BOM feature by
// each of its BOM tables, and it ends the selection. The last reader's answer.
bool ForEachSelectedBom(const ObjectRef& drawing, const ReaderCall& call) {
  bool Success = false;
  const ObjectRef manager = ObjectIn(GetProperty(drawing, "SelectionManager"));
  if (!manager) return false;
  const swSelectionQueries selection(manager);
  // Declared outside the loop, so a sheet found for one BOM is still held when the next one is
  // handled.
  ObjectRef BOMSheet;
  const std::int32_t N = selection.Count();
  // The selection is numbered from 1: with three objects selected, i runs 1, 2, 3.
  for (std::int32_t i = 1; i <= N; ++i) {
    const std::int32_t T = selection.Type(i);
    if (T != sw::sel_type::kBomTables && T != sw::sel_type::kBomFeatures &&
        T != sw::sel_type::kTableAnnotations)
      continue;
    ObjectRef BOM = selection.Object(i);
    if (!BOM) continue;
    ObjectRef BOMView = ViewOf(selection, i, T, drawing, BOM, BOMSheet);
    // Skipping an entry leaves Success untouched, so the answer of an earlier BOM stands.
    if (!BOMView) continue;
    // Decided by the object's interface, not by T, which served to filter and to find the view.
    if (Is(BOM, sw::iid::kBomFeature)) {
      const Variant tables = CallMethod(BOM, "GetTableAnnotations");
      const std::int32_t count = CLng(CallMethod(BOM, "GetTableAnnotationCount"));
      for (std::int32_t t = 0; t < count; ++t) {
        // Table positions start at 0, unlike the selection's. The array is opened only inside the
        // loop, so a count of 0 never touches it.
        ObjectRef table = ObjectIn(tables.AsArray().At(t));
        if (CLng(GetProperty(table, "Type")) != kBomTableType) continue;
        clsSwBOM reader;
        // Each table overwrites the answer: True followed by False returns False, although the
        // first table was handled.
        Success = call(reader, table, BOMSheet, BOMView);
      }
      break;
    }
    std::unique_ptr<clsIBOM> reader;
    // The annotation kinds are tested first; an object that is neither kind gets no reader and is
    // passed over.
    if (IsBomTableAnnotation(BOM)) {
      reader = std::make_unique<clsSwBOM>();
    } else if (Is(BOM, sw::iid::kBomTable)) {
      reader = std::make_unique<clsSwBOMxls>();
    }
    if (reader) Success = call(*reader, BOM, BOMSheet, BOMView);
  }
  return Success;
}

// The other library's run of the function, for the drawing's file.
bool HandOver(const ObjectRef& BOMDrawing) {
  const std::string path = CStr(CallMethod(BOMDrawing, "GetPathName"));
  // The other library is given the drawing by its path, so a drawing without one, such as a
  // document not yet saved, cannot be handed over.
  if (path.empty()) return false;
  Variant FnArgs(SafeArray::Of({Variant(path), Variant("0"), Variant("")}));
  // An answer of 0 counts as success; other values become False.
  return Existing(gSldWorks4EDM)
             .CallFunc(kFnName, FnArgs, BOMDrawing, kNrvContext, false, "", "", 0) == 0;
}

}  // namespace

bool SW_BOM_InfosToNORVANE(ObjectRef& BOMDrawing) {
  ProcScope scope(kModule, "SW_BOM_InfosToNORVANE");
  bool Success = false;
  try {
    if (IsModelDocument(BOMDrawing)) {
      // Exactly one of the two ways runs. When the function is handed over, the selection is not
      // read here.
      if (RunsInOtherLibrary(kFnName)) {
        Success = HandOver(BOMDrawing);
      } else {
        // The lambda adds the drawing, which the loop does not pass to it. Capturing by reference
        // holds because each call is made before ForEachSelectedBom returns.
        Success = ForEachSelectedBom(BOMDrawing, [&](clsIBOM& reader, ObjectRef& BOM,
                                                     ObjectRef& BOMSheet, ObjectRef& BOMView) {
          return reader.InfosToNORVANE(BOM, BOMDrawing, BOMSheet, BOMView);
        });
      }
    }
  } catch (...) {
    // An error that gets this far leaves Success False even if earlier BOMs were imported, because
    // the loop's own result is lost with it.
    scope.ReportError();
  }
  scope.Var("Success", Success);
  return Success;
}

// The sheet and view names are ignored; both are taken from the selection. Unlike the import, this
// never goes to the other library.
bool SW_InsertObjectFromFileOverBOM(std::string& ObjectFile, ObjectRef& TargetDrawing,
                                    std::string& /*SheetName*/, std::string& /*ViewName*/) {
  ProcScope scope(kModule, "SW_InsertObjectFromFileOverBOM");
  bool Success = false;
  try {
    if (IsModelDocument(TargetDrawing)) {
      // The same file is placed over each BOM that gets a reader, so one call can insert several
      // objects while the answer tells only of the last.
      Success = ForEachSelectedBom(TargetDrawing, [&](clsIBOM& reader, ObjectRef& BOM,
                                                      ObjectRef& BOMSheet, ObjectRef& BOMView) {
        return reader.InsertObjectFromFileOverBOM(ObjectFile, BOM, TargetDrawing, BOMSheet,
                                                  BOMView);
      });
    }
  } catch (...) {
    scope.ReportError();
  }
  scope.Var("Success", Success);
  return Success;
}

}  // namespace nrvsw
