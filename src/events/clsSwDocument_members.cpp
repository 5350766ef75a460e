// _clsSwDocument: the members that the event handlers and other parts reach by name.
#include "events/clsSwDocument.h"
#include "platform/automation/Convert.h"

namespace nrvsw {

using platform::automation::CBool;
using platform::automation::MemberList;
using platform::automation::ObjectRef;
using platform::automation::Variant;

// The table is built on the first call and shared by all instances, which works because each
// lambda receives its object as an argument and captures nothing. The lambdas convert arguments
// and forward to the C++ members, so checks and logging stay there. Assigned values are read with
// a.back(), the last argument.
const platform::automation::MemberTable& clsSwDocument::Members() const {
  using Self = clsSwDocument;
  static const MemberList<Self> table =
      MemberList<Self>("clsSwDocument")
          .Set("Document", {0, 0},
               [](Self& o, Args& a) {
                 // A value that is not an object becomes null, so assigning Empty from outside
                 // releases the document and its events.
                 o.SetDocument(a.back().IsObject() ? a.back().AsObject() : nullptr);
               })
          .Get("Document", [](Self& o, Args&) { return Variant(o.Document()); })
          .Get("ModelViews", [](Self& o, Args&) { return Variant(ObjectRef(o.ModelViews())); })
          .Let("IgnoreNextUnRegisterDoc",
               [](Self& o, Args& a) { o.SetIgnoreNextUnRegisterDoc(CBool(a.back())); })
          .Get("IgnoreNextUnRegisterDoc",
               [](Self& o, Args&) { return Variant(o.IgnoreNextUnRegisterDoc()); })
          .Let("Saved", [](Self& o, Args& a) { o.SetSaved(CBool(a.back())); })
          .Get("Saved", [](Self& o, Args&) { return Variant(o.Saved()); })
          .Let("StoredConfigChanges", [](Self& o, Args& a) { o.SetStoredConfigChanges(a.back()); })
          .Get("StoredConfigChanges", [](Self& o, Args&) { return o.StoredConfigChanges(); })
          .Method("ClearStoredConfigChanges", [](Self& o, Args&) { o.ClearStoredConfigChanges(); })
          .Method("AddModelViewToEnum", {1, 0},
                  [](Self& o, Args& a) { o.AddModelViewToEnum(a[0].AsObject()); })
          .Method("RemoveModelViewFromEnum", {1, 0}, [](Self& o, Args& a) {
            // A non-object argument becomes null, which equals no receiver stored by
            // AddModelViewToEnum, so the call then changes nothing.
            o.RemoveModelViewFromEnum(a[0].IsObject() ? a[0].AsObject().get() : nullptr);
          });
  return table;
}

}  // namespace nrvsw
