/*
 * Registers the insertion members of parts, assemblies and drawings as small lambdas that convert
 * the automation arguments, call the matching C++ function and wrap its result. The functions add
 * to a member list that the caller owns, so they can be combined with other groups while a table
 * is being built.
 */
#include "platform/sldworks/DocumentInsertionMembers.h"

#include "platform/sldworks/Component2.h"
#include "platform/sldworks/ComponentEdits.h"
#include "platform/sldworks/InContextEditing.h"
#include "platform/sldworks/ModelDoc2.h"
#include "platform/sldworks/Sheet.h"

namespace platform::sldworks {

using automation::Args;
using automation::CBool;
using automation::CDbl;
using automation::CStr;
using automation::ObjectRef;
using automation::Params;
using automation::Variant;

Variant detail::SelectionManagerOf(ModelDoc2& doc) {
  // Each read makes a new SelectionManager on the document's shared pointer, so two reads give two
  // distinct objects.
  return Variant(ObjectRef(std::make_shared<SelectionManager>(doc.SharedSelf())));
}

void AddPartInsertionMembers(automation::MemberList<PartDoc>& m) {
  m.Method("InsertBasePart", Params{1, 0},
           [](PartDoc& d, Args& a) { return Variant(InsertBasePart(d, CStr(a[0]))); });
}

void AddAssemblyInsertionMembers(automation::MemberList<AssemblyDoc>& m) {
  m.Method("AddComponent2", Params{4, 0},
           [](AssemblyDoc& d, Args& a) {
             return Variant(ObjectRef(
                 AddComponentToAssembly(d, CStr(a[0]), "", CDbl(a[1]), CDbl(a[2]), CDbl(a[3]))));
           })
      .Method("EditPart2", Params{3, 0},
              [](AssemblyDoc& d, Args& a) {
                // The third argument is an output: EditPart2 fills this local, which is then
                // written back into the argument list whatever the status, while the status itself
                // is the return value.
                int info = 0;
                const int status = EditPart2(d, CBool(a[0]), CBool(a[1]), info);
                a[2] = Variant(info);
                return Variant(status);
              })
      .Method("EditAssembly", [](AssemblyDoc& d, Args&) { EditAssembly(d); });
}

void AddDrawingInsertionMembers(automation::MemberList<DrawingDoc>& m) {
  m.Method("GetInsertionPoint", [](DrawingDoc& d, Args&) { return GetInsertionPoint(d); })
      .Method("CreateDrawViewFromModelView", Params{5, 0},
              [](DrawingDoc& d, Args& a) {
                return Variant(ObjectRef(CreateDrawViewFromModelView(
                    d, CStr(a[0]), CStr(a[1]), CDbl(a[2]), CDbl(a[3]), CDbl(a[4]))));
              })
      .Method(
          "Create1stAngleViews2", Params{1, 0},
          [](DrawingDoc& d, Args& a) { return Variant(CreateStandardViews(d, CStr(a[0]), true)); })
      .Method("Create3rdAngleViews2", Params{1, 0}, [](DrawingDoc& d, Args& a) {
        // Shares CreateStandardViews with the first-angle member above; the flag alone tells the
        // two projections apart.
        return Variant(CreateStandardViews(d, CStr(a[0]), false));
      });
}

}  // namespace platform::sldworks
