// The member table of SwDMApplication: a call by name gives what the call through
// ISwDMApplication gives.
#include "docmgr/SwDMApplication.h"
#include "docmgr/SwDMDocument.h"
#include "docmgr/SwDMSearchOption.h"
#include "platform/automation/Convert.h"

namespace nrvsw {

using platform::automation::Args;
using platform::automation::CBool;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::ObjectRef;
using platform::automation::Variant;

const platform::automation::MemberTable& SwDMApplication::Members() const {
  using A = SwDMApplication;
  // Built once by the lambda on the first call; later calls return the same table. The entries
  // capture nothing and get the instance as app, so one table serves every instance.
  static const platform::automation::MemberList<A> table = [] {
    platform::automation::MemberList<A> m("SwDMApplication");
    // The first number in the braces is one more than the highest slot the lambda reads: {4, 0}
    // goes with a[0] to a[3]. Change the two together.
    m.Method("GetDocument", {4, 0},
             [](A& app, Args& a) {
               std::int32_t result = CLng(a[3]);
               Variant document(
                   ObjectRef(app.OpenDocument(CStr(a[0]), CLng(a[1]), CBool(a[2]), result)));
               // The number travels both ways: read from slot 3, handed to the call, stored back
               // here. The document waits in a local because this store has to come between the
               // call and the return.
               a[3] = Variant(result);
               return document;
             })
        .Method("GetDocument2", {2, 0},
                [](A& app, Args& a) {
                  std::int32_t result = CLng(a[1]);
                  // An argument that is no object goes on as a null stream, so AsObject is asked
                  // only of a real object.
                  const ObjectRef stream = a[0].IsObject() ? a[0].AsObject() : nullptr;
                  Variant document(ObjectRef(app.OpenDocument2(stream, result)));
                  a[1] = Variant(result);
                  return document;
                })
        .Method("CopyDocument", {6, 0},
                [](A& app, Args& a) {
                  // Slots 2 and 3 go on as unconverted Variants. Slot 5 is not written back, so
                  // this local option ends with the lambda.
                  auto option = SwDMSearchOption::FromArg(a[5]);
                  return Variant(
                      app.CopyDocument(CStr(a[0]), CStr(a[1]), a[2], a[3], CLng(a[4]), option));
                })
        .Method("MoveDocument", {6, 0},
                [](A& app, Args& a) {
                  auto option = SwDMSearchOption::FromArg(a[5]);
                  return Variant(
                      app.MoveDocument(CStr(a[0]), CStr(a[1]), a[2], a[3], CLng(a[4]), option));
                })
        .Method("GetSearchOptionObject",
                [](A& app, Args&) { return Variant(ObjectRef(app.SearchOption())); })
        .Method("GetLatestSupportedFileVersion",
                [](A& app, Args&) { return Variant(app.GetLatestSupportedFileVersion()); });
    return m;
  }();
  return table;
}

}  // namespace nrvsw
