// The members that the kinds of document add to the general one, and the member tables of all
// three (each kind answers the general document's members too).
#include "platform/automation/Convert.h"
#include "platform/sldworks/Arrays.h"
#include "platform/sldworks/Component2.h"
#include "platform/sldworks/ComponentReplace.h"
#include "platform/sldworks/ComponentSelection.h"
#include "platform/sldworks/Configuration.h"
#include "platform/sldworks/DocumentInsertionMembers.h"
#include "platform/sldworks/ExternalReferences2.h"
#include "platform/sldworks/FailureInjection.h"
#include "platform/sldworks/Feature.h"
#include "platform/sldworks/ModelDoc2.h"
#include "platform/sldworks/ModelDocExtension.h"
#include "platform/sldworks/ObjectInsertion.h"
#include "platform/sldworks/PageSetup.h"
#include "platform/sldworks/Sheet.h"

namespace platform::sldworks {

using automation::Args;
using automation::CBool;
using automation::CLng;
using automation::CStr;
using automation::MemberList;
using automation::MemberTable;
using automation::Params;
using automation::Variant;

// ---- AssemblyDoc -----------------------------------------------------------------------------

Variant AssemblyDoc::GetComponents(bool topLevelOnly) {
  Enter("GetComponents");
  std::vector<automation::ObjectRef> out;
  // Without configurations there is no root to walk from, so the list stays empty. Otherwise the
  // walk starts at the active configuration's root, and the flag is inverted because
  // AppendChildren is told whether to go deeper, not whether to stop at the top level.
  if (!Model().configurations.empty())
    Component2::Root(SharedSelf(), Model().activeConfiguration)->AppendChildren(out, !topLevelOnly);
  return detail::ObjectArray(out);
}

// ---- DrawingDoc ------------------------------------------------------------------------------

int DrawingDoc::CurrentSheetIndex() const {
  // The position is looked up by name on each call, because the model stores the active sheet as a
  // name. With sheets "A" and "B", active "B" gives 1.
  const auto& sheets = Model().sheets;
  for (std::size_t i = 0; i < sheets.size(); ++i)
    if (sheets[i].name == Model().activeSheet) return static_cast<int>(i);
  // An active name that matches no sheet falls back to the first one, so -1 means exactly that the
  // drawing has no sheets. The callers rely on this when they test for a negative index.
  return sheets.empty() ? -1 : 0;
}

std::shared_ptr<Sheet> DrawingDoc::GetCurrentSheet() {
  Enter("GetCurrentSheet");
  int index = CurrentSheetIndex();
  // The Sheet is built from the document and a position, not from a pointer into the model's list.
  // Each call makes a new object, and a drawing without sheets gives null.
  return index < 0 ? nullptr
                   : std::make_shared<Sheet>(SharedSelf(), static_cast<std::size_t>(index));
}

int DrawingDoc::GetSheetCount() const {
  Enter("GetSheetCount");
  return static_cast<int>(Model().sheets.size());
}

Variant DrawingDoc::GetSheetNames() const {
  Enter("GetSheetNames");
  std::vector<std::string> names;
  // Names keep the order of the model's list, the same order that SheetNext and SheetPrevious step
  // through.
  for (const model::Sheet& s : Model().sheets) names.push_back(s.name);
  return detail::StringArray(names);
}

bool DrawingDoc::ActivateSheet(const std::string& name) {
  Enter("ActivateSheet");
  const model::Sheet* sheet = model::FindSheet(Model(), name);
  // An unknown name leaves the active sheet as it was.
  if (!sheet) return false;
  // Stores the model's own spelling instead of the caller's, so that the exact comparison in
  // CurrentSheetIndex finds the sheet again.
  Model().activeSheet = sheet->name;
  return true;
}

void DrawingDoc::SheetNext() {
  Enter("SheetNext");
  int index = CurrentSheetIndex();
  // Stops at the last sheet without wrapping: with three sheets and index 2, 3 < 3 fails and
  // nothing changes. The size is cast to int so that the comparison stays signed, and the test for
  // -1 covers a drawing without sheets.
  if (index >= 0 && index + 1 < static_cast<int>(Model().sheets.size()))
    Model().activeSheet = Model().sheets[static_cast<std::size_t>(index + 1)].name;
}

void DrawingDoc::SheetPrevious() {
  Enter("SheetPrevious");
  int index = CurrentSheetIndex();
  // One test covers both ends: index 0 is already the first sheet and -1 means there is none, so
  // neither moves.
  if (index > 0) Model().activeSheet = Model().sheets[static_cast<std::size_t>(index - 1)].name;
}

std::shared_ptr<View> DrawingDoc::GetFirstView() {
  Enter("GetFirstView");
  int index = CurrentSheetIndex();
  // Null when the drawing has no sheets. Otherwise the view gets index -1, one before the first
  // list position; in the SolidWorks API, too, the first view of a drawing stands for the sheet
  // itself.
  return index < 0 ? nullptr
                   : std::make_shared<View>(SharedSelf(), static_cast<std::size_t>(index), -1);
}

// ---- member tables ---------------------------------------------------------------------------

namespace {

// Wraps a shared pointer to one of the object classes as an automation result. The pointer may be
// null, as GetCurrentSheet's is for a drawing without sheets, so members can pass on what they get
// without a check of their own.
template <typename T>
Variant Obj(const std::shared_ptr<T>& object) {
  return Variant(automation::ObjectRef(object));
}

// The general document's members, declared once for the three kinds.
template <typename Self>
MemberList<Self>& AddModelDocMembers(MemberList<Self>& m) {
  // Being a template, this gives each kind lambdas that take its own class, so the members need no
  // casts. For a Let, the assigned value follows the index arguments: Printer reads it from a[0],
  // SummaryInfo from a[1] and CustomInfo2 from a[2]. Members whose C++ method already returns a
  // Variant hand it on unwrapped.
  m.Method("GetPathName", [](Self& d, Args&) { return Variant(d.GetPathName()); })
      .Method("GetTitle", [](Self& d, Args&) { return Variant(d.GetTitle()); })
      .Method("SetTitle2", Params{1, 0},
              [](Self& d, Args& a) { return Variant(d.SetTitle2(CStr(a[0]))); })
      .Method("GetType", [](Self& d, Args&) { return Variant(d.GetType()); })
      .Method("GetNext", [](Self& d, Args&) { return Obj(d.GetNext()); })
      .Get("Extension", [](Self& d, Args&) { return Obj(d.Extension()); })
      .Get("Printer", [](Self& d, Args&) { return Variant(d.Printer()); })
      .Let("Printer", [](Self& d, Args& a) { d.SetPrinter(CStr(a[0])); })
      .Get("PageSetup", [](Self& d, Args&) { return Obj(d.GetPageSetup()); })
      .Method(
          "PrintOut2", Params{8, 0},
          [](Self& d, Args& a) {
            // The arguments are converted by position, so their order here must stay that of the
            // C++ method.
            return Variant(d.PrintOut2(CLng(a[0]), CLng(a[1]), CLng(a[2]), CBool(a[3]), CStr(a[4]),
                                       automation::CDbl(a[5]), CBool(a[6]), CStr(a[7])));
          })
      .Get("Visible", [](Self& d, Args&) { return Variant(d.Visible()); })
      .Let("Visible", [](Self& d, Args& a) { d.SetVisible(CBool(a[0])); })
      .Method("GetSaveFlag", [](Self& d, Args&) { return Variant(d.GetSaveFlag()); })
      .Method("IsOpenedReadOnly", [](Self& d, Args&) { return Variant(d.IsOpenedReadOnly()); })
      .Method("IsOpenedViewOnly", [](Self& d, Args&) { return Variant(d.IsOpenedViewOnly()); })
      .Method("GetConfigurationNames", [](Self& d, Args&) { return d.GetConfigurationNames(); })
      .Method("GetConfigurationCount",
              [](Self& d, Args&) { return Variant(d.GetConfigurationCount()); })
      .Method("GetActiveConfiguration",
              [](Self& d, Args&) { return Obj(d.GetActiveConfiguration()); })
      .Method("GetConfigurationByName", Params{1, 0},
              [](Self& d, Args& a) { return Obj(d.GetConfigurationByName(CStr(a[0]))); })
      .Method("ShowConfiguration2", Params{1, 0},
              [](Self& d, Args& a) { return Variant(d.ShowConfiguration2(CStr(a[0]))); })
      .Get("ConfigurationManager", [](Self& d, Args&) { return Obj(d.GetConfigurationManager()); })
      .Method("GetCustomInfoNames2", Params{1, 0},
              [](Self& d, Args& a) { return d.GetCustomInfoNames2(CStr(a[0])); })
      .Method("GetCustomInfoCount2", Params{1, 0},
              [](Self& d, Args& a) { return Variant(d.GetCustomInfoCount2(CStr(a[0]))); })
      .Method("GetCustomInfoCount",
              [](Self& d, Args&) { return Variant(d.GetCustomInfoCount2("")); })
      .Method(
          "GetCustomInfoType3", Params{2, 0},
          [](Self& d, Args& a) { return Variant(d.GetCustomInfoType3(CStr(a[0]), CStr(a[1]))); })
      .Get("CustomInfo2", Params{2, 0},
           [](Self& d, Args& a) { return Variant(d.CustomInfo2(CStr(a[0]), CStr(a[1]))); })
      .Let("CustomInfo2", Params{2, 0},
           [](Self& d, Args& a) { d.SetCustomInfo2(CStr(a[0]), CStr(a[1]), CStr(a[2])); })
      .Method(
          "GetCustomInfoValue", Params{2, 0},
          [](Self& d, Args& a) { return Variant(d.GetCustomInfoValue(CStr(a[0]), CStr(a[1]))); })
      .Method("AddCustomInfo3", Params{4, 0},
              [](Self& d, Args& a) {
                return Variant(d.AddCustomInfo3(CStr(a[0]), CStr(a[1]), CLng(a[2]), CStr(a[3])));
              })
      .Method("DeleteCustomInfo2", Params{2, 0},
              [](Self& d, Args& a) { return Variant(d.DeleteCustomInfo2(CStr(a[0]), CStr(a[1]))); })
      .Get("SummaryInfo", Params{1, 0},
           [](Self& d, Args& a) { return Variant(d.SummaryInfo(CLng(a[0]))); })
      .Let("SummaryInfo", Params{1, 0},
           [](Self& d, Args& a) { d.SetSummaryInfo(CLng(a[0]), CStr(a[1])); })
      .Method("Save3", Params{3, 0},
              [](Self& d, Args& a) {
                // The C++ method fills plain ints, while automation callers expect their own
                // arguments to change. The locals bridge the two and start at 0, so a method that
                // leaves them alone reports no bits.
                int errors = 0, warnings = 0;
                bool ok = d.Save3(CLng(a[0]), errors, warnings);
                // Written back whether or not the save succeeded, since a failed save is when the
                // caller needs the error bits.
                a[1] = Variant(errors);
                a[2] = Variant(warnings);
                return Variant(ok);
              })
      .Method("SaveAs4", Params{5, 0},
              [](Self& d, Args& a) {
                // Same pattern as Save3, but with three inputs first, so the outputs are the
                // fourth and fifth arguments.
                int errors = 0, warnings = 0;
                bool ok = d.SaveAs4(CStr(a[0]), CLng(a[1]), CLng(a[2]), errors, warnings);
                a[3] = Variant(errors);
                a[4] = Variant(warnings);
                // A non-zero SaveAsSuccessAnswer replaces the Boolean with that number as a Long,
                // on success only. A failed save still answers Boolean False, and a setting of 0
                // keeps the plain Boolean for both outcomes.
                if (ok && SaveAsSuccessAnswer() != 0) return Variant::Long(SaveAsSuccessAnswer());
                return Variant(ok);
              })
      .Method("SetSaveAsFileName", Params{1, 0},
              [](Self& d, Args& a) { return Variant(d.SetSaveAsFileName(CStr(a[0]))); })
      .Method("FirstFeature", [](Self& d, Args&) { return Obj(d.FirstFeature()); })
      .Method("Rebuild", Params{1, 0}, [](Self& d, Args& a) { d.Rebuild(CLng(a[0])); })
      .Method("ForceRebuild3", Params{1, 0},
              [](Self& d, Args& a) { return Variant(d.ForceRebuild3(CBool(a[0]))); })
      .Method("EditRebuild3", [](Self& d, Args&) { return Variant(d.EditRebuild3()); })
      .Method("GraphicsRedraw2", [](Self& d, Args&) { d.GraphicsRedraw2(); })
      .Method("GetDependencies2", Params{3, 0},
              [](Self& d, Args& a) {
                return d.GetDependencies2(CBool(a[0]), CBool(a[1]), CBool(a[2]));
              })
      .Method("GetExternalReferenceName",
              [](Self& d, Args&) { return Variant(d.GetExternalReferenceName()); })
      .Method("ListExternalFileReferencesCount",
              [](Self& d, Args&) { return Variant(d.ListExternalFileReferencesCount()); })
      .Method("ListExternalFileReferences", Params{7, 0}, [](Self& d, Args& a) {
        // The whole argument list goes along because the results are handed out through the seven
        // arguments; the member itself returns nothing.
        HandOutExternalFileReferences(d.ListExternalFileReferences(), a);
      });
  // Adds to the same list, so these members also reach all three kinds.
  AddExternalReferences2Members(m);
  // Returned by reference so that a kind can chain its own members directly onto the general ones.
  return m;
}

}  // namespace

const MemberTable& PartDoc::Members() const {
  // Built by the lambda on the first call and kept for the rest of the run, so all parts share one
  // table and the returned reference stays valid. C++ guarantees that the initialisation of a
  // local static runs once, even with several threads calling.
  static const MemberList<PartDoc> table = [] {
    MemberList<PartDoc> m("PartDoc");
    AddModelDocMembers(m)
        .Get("MaterialIdName", [](PartDoc& d, Args&) { return Variant(d.MaterialIdName()); })
        .Let("MaterialIdName", [](PartDoc& d, Args& a) { d.SetMaterialIdName(CStr(a[0])); })
        .Get("MaterialUserName", [](PartDoc& d, Args&) { return Variant(d.MaterialUserName()); })
        .Let("MaterialUserName", [](PartDoc& d, Args& a) { d.SetMaterialUserName(CStr(a[0])); })
        .Method("SetMaterialPropertyName2", Params{3, 0}, [](PartDoc& d, Args& a) {
          d.SetMaterialPropertyName2(CStr(a[0]), CStr(a[1]), CStr(a[2]));
        });
    // These helpers take the list itself instead of continuing the chain, so they are separate
    // statements; they must come before the return, as the finished table is const.
    AddGeneralInsertionMembers(m);
    AddPartInsertionMembers(m);
    return m;
  }();
  return table;
}

const MemberTable& AssemblyDoc::Members() const {
  // Built once like the part's table, but for its own class: a member added here is not seen by
  // parts or drawings.
  static const MemberList<AssemblyDoc> table = [] {
    MemberList<AssemblyDoc> m("AssemblyDoc");
    AddModelDocMembers(m).Method("GetComponents", Params{1, 0}, [](AssemblyDoc& d, Args& a) {
      return d.GetComponents(CBool(a[0]));
    });
    AddGeneralInsertionMembers(m);
    AddAssemblyInsertionMembers(m);
    // Component tree, replacement and configuration properties are registered for assemblies
    // alone.
    AddComponentTreeMembers(m);
    AddComponentReplaceMembers(m);
    AddComponentConfigPropertiesMembers(m);
    return m;
  }();
  return table;
}

const MemberTable& DrawingDoc::Members() const {
  // The drawing's single shared table, likewise built on first use.
  static const MemberList<DrawingDoc> table = [] {
    MemberList<DrawingDoc> m("DrawingDoc");
    AddModelDocMembers(m)
        .Method("GetCurrentSheet", [](DrawingDoc& d, Args&) { return Obj(d.GetCurrentSheet()); })
        .Method("GetSheetCount", [](DrawingDoc& d, Args&) { return Variant(d.GetSheetCount()); })
        .Method("GetSheetNames", [](DrawingDoc& d, Args&) { return d.GetSheetNames(); })
        .Method("ActivateSheet", Params{1, 0},
                [](DrawingDoc& d, Args& a) { return Variant(d.ActivateSheet(CStr(a[0]))); })
        .Method("SheetNext", [](DrawingDoc& d, Args&) { d.SheetNext(); })
        .Method("SheetPrevious", [](DrawingDoc& d, Args&) { d.SheetPrevious(); })
        .Method("GetFirstView", [](DrawingDoc& d, Args&) { return Obj(d.GetFirstView()); });
    // Sheet setup and object insertion belong to drawings only, while the general insertion
    // members are repeated for each kind because they are instantiated per class.
    AddSheetSetupMembers(m);
    AddGeneralInsertionMembers(m);
    AddDrawingInsertionMembers(m);
    AddObjectInsertionMembers(m);
    return m;
  }();
  return table;
}

}  // namespace platform::sldworks
