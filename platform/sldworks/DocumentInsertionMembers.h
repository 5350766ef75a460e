#pragma once
// The automation members by which documents are inserted and placed: the selection, the named
// views and the older rebuild of every document, and what each kind adds (components and
// in-context editing of an assembly, the base part of a part, model views of a drawing). The
// member tables of the document kinds take them from here.
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "platform/sldworks/DocumentInsertion.h"
#include "platform/sldworks/DrawingViewCreation.h"
#include "platform/sldworks/Selection.h"

namespace platform::sldworks {

class PartDoc;
class AssemblyDoc;
class DrawingDoc;

namespace detail {
automation::Variant SelectionManagerOf(ModelDoc2& doc);
}  // namespace detail

template <typename Self>
void AddGeneralInsertionMembers(automation::MemberList<Self>& m) {
  using automation::Args;
  using automation::CBool;
  using automation::CDbl;
  using automation::CStr;
  using automation::Variant;
  m.Get("SelectionManager", [](Self& d, Args&) { return detail::SelectionManagerOf(d); })
      .Method("SelectByID", {5, 0},
              [](Self& d, Args& a) {
                return Variant(
                    SelectByID(d, CStr(a[0]), CStr(a[1]), CDbl(a[2]), CDbl(a[3]), CDbl(a[4])));
              })
      .Method("ClearSelection2", {1, 0},
              [](Self& d, Args& a) { return Variant(ClearSelection2(d, CBool(a[0]))); })
      .Method("GetModelViewNames", [](Self& d, Args&) { return GetModelViewNames(d); })
      .Method("EditRebuild", [](Self& d, Args&) { EditRebuild(d); });
}

void AddPartInsertionMembers(automation::MemberList<PartDoc>& m);
void AddAssemblyInsertionMembers(automation::MemberList<AssemblyDoc>& m);
void AddDrawingInsertionMembers(automation::MemberList<DrawingDoc>& m);

}  // namespace platform::sldworks
