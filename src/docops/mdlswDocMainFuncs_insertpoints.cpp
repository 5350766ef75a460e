// Where inserted documents are placed, and editing an inserted part in the context of its
// assembly.
#include "app/clsApp.h"
#include "docops/mdlswDocMainFuncs_inserting.h"
#include "docops/mdlswDocMainFuncs_state.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlAppLogHandler.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "foundation/mdlCommonHelperFuncs_arrays.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"

namespace nrvsw::detail {

using platform::automation::Args;
using platform::automation::CallByName;
using platform::automation::CallMethod;
using platform::automation::CBool;
using platform::automation::CDbl;
using platform::automation::CLng;
using platform::automation::GetProperty;
using platform::automation::InvokeKind;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace {

constexpr std::int32_t swSelCOMPONENTS = 20;
constexpr std::int32_t swSelEXTSKETCHPOINTS = 25;
// The same mark goes to each selection call below, so index i means the same item in all of them.
constexpr std::int32_t kAllMarks = -1;

Variant Point(double x, double y, double z) {
  return Variant(SafeArray::Of({Variant(x), Variant(y), Variant(z)}));
}

// The point of the values from `first` on.
Variant PointOf(const Variant& values, std::int32_t first) {
  // Reads three consecutive values without a check of its own; PointsOfSelection tests the last
  // index first, at least 2 for first = 0 and at least 11 for first = 9.
  const SafeArray& a = values.AsArray();
  return Point(CDbl(a.At(first)), CDbl(a.At(first + 1)), CDbl(a.At(first + 2)));
}

Variant DefaultPoint() { return Point(0, 0, 0); }

// One point per selected item that gives one; n receives the number of items.
Variant PointsOfSelection(const ObjectRef& TargetDoc, std::int32_t& n) {
  // Stays empty until the first AddItemToArray, so a selection that yields no point returns an
  // empty value, which CountOf turns into 0.
  Variant points;
  const ObjectRef manager = GetProperty(TargetDoc, "SelectionManager").AsObject();
  // Set before any point is gathered, so the caller can compare items with points and fill up the
  // difference.
  n = CLng(CallMethod(manager, "GetSelectedObjectCount2", kAllMarks));
  // Selection indexes start at 1, unlike the lists of points.
  for (std::int32_t i = 1; i <= n; ++i) {
    const Variant point = CallMethod(manager, "GetSelectionPoint2", i, kAllMarks);
    // A selection point takes precedence over the item's type. A list with fewer than three values
    // adds nothing, and the item is still finished.
    if (!IsEmptyOrUnDim(point)) {
      if (LastIndexOf(point) >= 2) AddItemToArray(points, PointOf(point, 0));
      continue;
    }
    switch (CLng(CallMethod(manager, "GetSelectedObjectType3", i, kAllMarks))) {
      case swSelCOMPONENTS: {
        const Variant component = CallMethod(manager, "GetSelectedObjectsComponent3", i, kAllMarks);
        // A component that can't be had still gets a point, so it does not count as missing in the
        // caller.
        if (!component.IsObject() || component.IsNothing()) {
          AddItemToArray(points, DefaultPoint());
          break;
        }
        // The component's origin is taken from the values 9, 10 and 11 of its transform.
        const Variant transform = CallMethod(component.AsObject(), "GetXform");
        if (!IsEmptyOrUnDim(transform) && LastIndexOf(transform) >= 11)
          AddItemToArray(points, PointOf(transform, 9));
        break;
      }
      case swSelEXTSKETCHPOINTS: AddItemToArray(points, DefaultPoint()); break;
      // Other items add no point. The list can therefore be shorter than n, and its indexes need
      // not match those of the selection.
      default: break;
    }
  }
  return points;
}

// LastIndexOf gives -1 for a value without elements, so an empty list counts 0.
std::int32_t CountOf(const Variant& points) { return LastIndexOf(points) + 1; }

// "<364> <defaults> <365> <items> <366>", the sentence that counts the default points.
std::string DefaultsSentence(clsApp& app, std::int32_t defaults, std::int32_t items) {
  return app.Text(364) + " " + std::to_string(defaults) + " " + app.Text(365) + " " +
         std::to_string(items) + " " + app.Text(366);
}

}  // namespace

Variant GetInsertionPointsByAll(const ObjectRef& TargetDoc, std::int32_t DocType,
                                bool UseAlwaysDefaultInsertionPoint) {
  constexpr auto kProc = "GetInsertionPointsByAll";
  ProcScope scope(kDocMainFuncsModule, kProc, {}, ScopeLines::None);
  Variant points;
  try {
    // Other document types leave with an empty value, before any call to the document.
    if (DocType < 1 || DocType > 3) return points;
    // Stays 0 for a drawing, which has no selection to count; a drawing without an insertion point
    // thus takes the n == 0 path below.
    std::int32_t n = 0;
    if (DocType == 3) {
      const Variant point = CallMethod(TargetDoc, "GetInsertionPoint");
      if (!IsEmptyOrUnDim(point)) AddItemToArray(points, PointOf(point, 0));
    } else {
      points = PointsOfSelection(TargetDoc, n);
    }

    clsApp& app = Existing(ThisApp);
    const std::int32_t k = CountOf(points);
    std::string note;
    // A part gets a single default point, however many items are selected, and no note.
    if (k == 0 && DocType == 1) {
      points = Variant();
      AddItemToArray(points, DefaultPoint());
    } else if (k == 0) {
      points = Variant();
      // At least one point is made: n = 0 gives one, n = 3 gives three.
      for (std::int32_t i = 0; i < std::max<std::int32_t>(n, 1); ++i)
        AddItemToArray(points, DefaultPoint());
      if (n == 0) {
        note = app.Text(367) + "\r\n" + app.Text(379);
      } else if (n == 1) {
        note = app.Text(368) + "\r\n" + app.Text(379);
      } else {
        note = app.Text(368) + "\r\n" + DefaultsSentence(app, n, n) + "\r\n\r\n" + app.Text(379);
      }
    } else if (k < n) {
      // The missing points go to the end of the list, not to the places of the items that gave
      // none. With n = 5 and k = 3 the loop adds two, and the note names 2 and 5.
      for (std::int32_t i = k; i < n; ++i) AddItemToArray(points, DefaultPoint());
      note = app.Text(368) + "\r\n" + DefaultsSentence(app, n - k, n) + "\r\n\r\n" + app.Text(379);
    }
    // The flag only silences the note here; the points are the same either way.
    if (!note.empty() && !UseAlwaysDefaultInsertionPoint)
      app.LogMsg(NrvLogHiddenMsg, note, kDocMainFuncsModule, kProc);
  } catch (...) {
    scope.ReportError();
    // Drops points gathered before the error, so that the caller gets an empty value and not a
    // partial list.
    UnInit(points);
  }
  return points;
}

void EditInsertedComponent(const ObjectRef& Assembly, const std::string& AssemblyName,
                           const std::string& ComponentName, std::int32_t InsertDocType, double x,
                           double y, double z, bool EditSilent, bool AllowEditReadOnlyParts,
                           bool UpdateEditRebuild) {
  // Captures by reference and is called twice, at entry and at exit, so the second call shows x, y
  // and z as the selection used them.
  const auto entryLines = [&] {
    return NameValues{{"AssemblyName", QuotedName(AssemblyName)},
                      {"ComponentName", QuotedName(ComponentName)},
                      {"InsertDocType", InsertDocType},
                      {"x", x},
                      {"y", y},
                      {"z", z},
                      {"EditSilent", EditSilent},
                      {"AllowEditReadOnlyParts", AllowEditReadOnlyParts},
                      {"UpdateEditRebuild", UpdateEditRebuild}};
  };
  ProcScope scope(kDocMainFuncsModule, "EditInsertedComponent", entryLines(),
                  ScopeLines::EntryAndExit, AppLogChannel(), ValueQuotes::Bare);
  // These four are declared outside the try block because the exit lines report them even after an
  // error; a step that was not reached shows its initial value.
  std::string selectionName;
  bool selectSuccess = false;
  std::int32_t editReturn = 0;
  std::int32_t editInfo = 0;
  try {
    if (Assembly) {
      if (InsertDocType == 1 && !ComponentName.empty() && !AssemblyName.empty()) {
        // A component is addressed by its name within the assembly: "bolt-1" in an assembly with
        // base name "frame" gives "bolt-1@frame".
        selectionName = ComponentName + "@" + GetFileBaseName(AssemblyName);
        // The name identifies the component, so the coordinates are zeroed. If a name is missing
        // for a part, both steps are skipped and the given coordinates go into the selection call.
        x = y = z = 0;
      } else if (InsertDocType == 2) {
        selectionName = AssemblyName;
        x = y = z = 0;
      }
      selectSuccess =
          CBool(CallMethod(Assembly, "SelectByID", selectionName, "COMPONENT", x, y, z));
      if (selectSuccess) {
        if (InsertDocType == 1) {
          // The arguments are kept in a list of their own because EditPart2 hands information back
          // through the third one, read from args[2] after the call.
          Args args{Variant(EditSilent), Variant(AllowEditReadOnlyParts), Variant(editInfo)};
          editReturn = CLng(CallByName(Assembly, "EditPart2", InvokeKind::Method, args));
          editInfo = CLng(args[2]);
          // The part stays edited in the assembly's context: rebuild there, no return to the
          // assembly.
          if (UpdateEditRebuild) CallMethod(Assembly, "EditRebuild3");
        } else if (InsertDocType == 2) {
          CallMethod(Assembly, "EditAssembly");
        }
        // Runs only after a successful selection, and after editing was opened, since the edit
        // calls act on the selected component.
        CallMethod(Assembly, "ClearSelection2", true);
      }
    }
  } catch (...) {
    scope.ReportError();
  }
  // The entry's labels as they are now, then what the run found.
  NameValues exitLines = entryLines();
  // Appended behind the entry's values, so the exit lines list the arguments first and then the
  // results.
  exitLines.insert(exitLines.end(), {{"SelectionObjectName", QuotedName(selectionName)},
                                     {"SelectSuccess", selectSuccess},
                                     {"EditReturn", editReturn},
                                     {"EditInfo", editInfo}});
  for (const auto& [name, value] : exitLines) scope.Var(name, value);
}

}  // namespace nrvsw::detail
