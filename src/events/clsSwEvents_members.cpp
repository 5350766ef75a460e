// clsSwEvents by name: the session hands the sink out as its Events, and the dispatcher, the GUI
// functions and the configuration functions call these members on it.
#include "events/clsSwEvents.h"
#include "platform/automation/Convert.h"

namespace nrvsw {

using platform::automation::CStr;
using platform::automation::MemberList;
using platform::automation::ObjectRef;
using platform::automation::Variant;

namespace {
// An optional object argument: Nothing when it is missing or no object.
ObjectRef ObjectArg(const Variant& value) { return value.IsObject() ? value.AsObject() : nullptr; }
}  // namespace

// The table is built once, on the first call, and shared by all instances, so its functions
// capture nothing and get the object they act on as their first parameter.
const platform::automation::MemberTable& clsSwEvents::Members() const {
  using Self = clsSwEvents;
  static const MemberList<Self> table =
      MemberList<Self>("clsSwEvents")
          .Set("MySelf",
               [](Self& o, Args& a) {
                 // In the setters the assigned value is the last argument, hence a.back(). An
                 // object that is no ISwEventSink fails the cast and arrives at SetMySelf as null,
                 // just as Nothing does.
                 o.SetMySelf(std::dynamic_pointer_cast<ISwEventSink>(ObjectArg(a.back())));
               })
          .Get("MySelf",
               [](Self& o, Args&) {
                 return Variant(
                     std::dynamic_pointer_cast<platform::automation::Dispatch>(o.MySelf()));
               })
          .Set("Session", [](Self& o, Args& a) { o.SetSession(ObjectArg(a.back())); })
          .Get("Session", [](Self& o, Args&) { return Variant(o.Session()); })
          .Get("Busy", [](Self& o, Args&) { return Variant(o.Busy()); })
          .Method("IgnoreNextUnRegisterDoc", {0, 2},
                  [](Self& o, Args& a) {
                    // Both arguments are optional here, so each slot is tested for existence
                    // before it is read; members declared {1, 0} read a[0] without such a test.
                    ObjectRef document = a.size() > 0 ? ObjectArg(a[0]) : nullptr;
                    // A name left out, or passed as a missing argument, becomes an empty string
                    // before the call.
                    std::string fileName =
                        a.size() > 1 && !a[1].IsMissing() ? CStr(a[1]) : std::string();
                    o.IgnoreNextUnRegisterDoc(document, fileName);
                    // The call takes both values by reference, so they are written back for the
                    // caller to see a document found by its name. Only slots the caller supplied
                    // are written.
                    if (a.size() > 0) a[0] = Variant(document);
                    if (a.size() > 1) a[1] = Variant(fileName);
                  })
          .Method("RegisterDoc", {1, 0}, [](Self& o, Args& a) { o.RegisterDoc(ObjectArg(a[0])); })
          .Method("UnRegisterDoc", {1, 0},
                  [](Self& o, Args& a) { o.UnRegisterDoc(ObjectArg(a[0])); })
          .Method("RegisterDocs", [](Self& o, Args&) { o.RegisterDocs(); })
          .Method("UnRegisterDocs", [](Self& o, Args&) { o.UnRegisterDocs(); })
          .Let("StoredConfigChanges", {1, 0},
               [](Self& o, Args& a) { o.SetStoredConfigChanges(ObjectArg(a[0]), a.back()); })
          .Get("StoredConfigChanges", {1, 0},
               [](Self& o, Args& a) { return o.StoredConfigChanges(ObjectArg(a[0])); })
          .Method("ClearStoredConfigChanges", {1, 0},
                  [](Self& o, Args& a) { o.ClearStoredConfigChanges(ObjectArg(a[0])); });
  return table;
}

}  // namespace nrvsw
