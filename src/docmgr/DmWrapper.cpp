/*
 * Implements the shared life and call path of a wrapper around one held object. Make creates the
 * wrapper and runs Class_Initialize; the deleter runs Class_Terminate and then frees it. In
 * between, a forwarding member works inside a DmScope: ForwardValue makes the call, and the typed
 * Forward functions convert its answer, set the exit line and return the result. An empty
 * reference skips the call and a failing call is reported, so the member still returns normally in
 * either case.
 */
#include "docmgr/DmWrapper.h"

#include "foundation/ErrorSteps.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"

namespace nrvsw {

using platform::automation::Args;
using platform::automation::CallByName;
using platform::automation::Guid;
using platform::automation::InvokeKind;
using platform::automation::ObjectRef;
using platform::automation::Variant;

// The interface is tested, not switched to: what comes back is the value's own reference. A number
// such as 5 raises the type mismatch, as does an object that refuses the query.
ObjectRef DmInterface(const Variant& value, const Guid& iid) {
  if (value.IsEmpty() || value.IsNothing()) return nullptr;
  if (!value.IsObject() || !value.AsObject()->QueryInterface(iid)) {
    platform::automation::Raise(platform::automation::err::kTypeMismatch);
  }
  return value.AsObject();
}

// Unlike DmInterface, this takes a missing argument as no object and does not test for an
// interface.
ObjectRef DmObjectArg(const Variant& value) {
  if (value.IsEmpty() || value.IsMissing() || value.IsNothing()) return nullptr;
  if (!value.IsObject()) platform::automation::Raise(platform::automation::err::kTypeMismatch);
  return value.AsObject();
}

DmWrapper::DmWrapper(std::string className, std::string heldLabel, const Guid& heldIid)
    : className_(std::move(className)), heldLabel_(std::move(heldLabel)), heldIid_(heldIid) {}

// Class_Terminate is called here and not from the base destructor, because by then a virtual call
// would no longer reach the derived class's override. The delete follows even when the end raised
// an error.
void DmWrapper::Terminator::operator()(DmWrapper* wrapper) const noexcept {
  // The end reports its own errors; nothing may escape a release.
  DropError([wrapper] { wrapper->Class_Terminate(); });
  delete wrapper;
}

void DmWrapper::Class_Initialize() { DmScope scope(className_, "Class_Initialize"); }

// The second HeldMessage is built after the release and so shows Nothing.
void DmWrapper::Class_Terminate() {
  DmScope scope(className_, "Class_Terminate", HeldMessage());
  ReleaseHeld();
  scope.Exit(HeldMessage());
}

DmMessage DmWrapper::HeldMessage() const {
  return DmMessage().Ref(heldLabel_, PresenceWord(held_, className_));
}

void DmWrapper::SetHeldObject(const ObjectRef& object) {
  DmScope scope(className_, PropertySet(className_),
                DmMessage().Ref(className_, PresenceWord(object, className_)));
  scope.Run([&] { HoldObject(object); });
  scope.Exit(HeldMessage());
}

// DmInterface raises before the assignment, so a refused object leaves the earlier one held, and
// the accessor's exit line then shows that one.
void DmWrapper::HoldObject(const ObjectRef& object) {
  held_ = DmInterface(Variant(object), heldIid_);
}

ObjectRef DmWrapper::HeldObject() {
  DmScope scope(className_, PropertyGet(className_), HeldMessage());
  ObjectRef result = held_;
  scope.Exit(DmMessage().Ref(className_, PresenceWord(result, className_)));
  return result;
}

// Nothing is caught here: an error goes on to the caller, which needs a scope's Run around the
// call to have it reported.
Variant DmWrapper::CallHeld(std::string_view member, InvokeKind kind, Args& args) const {
  return CallByName(held_, member, kind, args);
}

Variant DmWrapper::ForwardValue(DmScope& scope, std::string_view member, InvokeKind kind,
                                Args& args) const {
  return ForwardValue(scope, held_, member, kind, args);
}

// The other forwarding functions end here. The answer stays Empty both without a reference and
// after an error, so callers cannot tell the two apart by it.
Variant DmWrapper::ForwardValue(DmScope& scope, const ObjectRef& through, std::string_view member,
                                InvokeKind kind, Args& args) {
  Variant answer;
  if (through) scope.Run([&] { answer = CallByName(through, member, kind, args); });
  return answer;
}

Variant DmWrapper::ForwardValue(DmScope& scope, std::string_view member, InvokeKind kind) const {
  Args none;
  return ForwardValue(scope, member, kind, none);
}

void DmWrapper::SetParentField(const char* accessor, const char* label, const char* kind,
                               ObjectRef& field, const ObjectRef& value) {
  DmScope scope(className_, PropertySet(accessor),
                DmMessage().Ref(accessor, PresenceWord(value, kind)));
  field = value;
  scope.Exit(DmMessage().Ref(label, PresenceWord(field, kind)));
}

// The exit line is labelled with kind, not with label: "MyApp=[SwDMApplication]" on entry becomes
// "SwDMApplication=[SwDMApplication]" on exit.
ObjectRef DmWrapper::ParentField(const char* member, const char* label, const char* kind,
                                 const ObjectRef& field) {
  DmScope scope(className_, PropertyGet(member), DmMessage().Ref(label, PresenceWord(field, kind)));
  ObjectRef result = field;
  scope.Exit(DmMessage().Ref(kind, PresenceWord(result, kind)));
  return result;
}

// Opens the scope itself; a member that already has one must use the overload taking a scope, or
// its lines are written twice.
std::string DmWrapper::ForwardText(const std::string& proc, std::string_view member,
                                   InvokeKind kind, std::string_view label) {
  DmScope scope(className_, proc);
  Args none;
  return ForwardText(scope, member, kind, none, label);
}

std::int32_t DmWrapper::ForwardNumber(const std::string& proc, std::string_view member,
                                      std::string_view label) {
  DmScope scope(className_, proc);
  Args none;
  return ForwardNumber(scope, member, InvokeKind::Method, none, label);
}

bool DmWrapper::ForwardFlag(const std::string& proc, std::string_view member,
                            std::string_view label) {
  DmScope scope(className_, proc);
  Args none;
  return ForwardFlag(scope, member, none, label);
}

std::string DmWrapper::ForwardText(DmScope& scope, std::string_view member, InvokeKind kind,
                                   Args& args, std::string_view label) {
  return ForwardText(scope, held_, member, kind, args, label);
}

std::int32_t DmWrapper::ForwardNumber(DmScope& scope, std::string_view member, InvokeKind kind,
                                      Args& args, std::string_view label) {
  return ForwardNumber(scope, held_, member, kind, args, label);
}

bool DmWrapper::ForwardFlag(DmScope& scope, std::string_view member, Args& args,
                            std::string_view label) {
  return ForwardFlag(scope, held_, member, args, label);
}

// Call and conversion run as separate steps. After a failed call the Empty answer is still
// converted, and a conversion that raises is reported and leaves the text empty.
std::string DmWrapper::ForwardText(DmScope& scope, const ObjectRef& through,
                                   std::string_view member, InvokeKind kind, Args& args,
                                   std::string_view label) {
  std::string result;
  const Variant answer = ForwardValue(scope, through, member, kind, args);
  scope.Run([&] { result = platform::automation::CStr(answer); });
  scope.Exit(DmMessage().Text(label, result));
  return result;
}

// An answer that CLng refuses is reported and gives 0, which the exit line then shows as well.
std::int32_t DmWrapper::ForwardNumber(DmScope& scope, const ObjectRef& through,
                                      std::string_view member, InvokeKind kind, Args& args,
                                      std::string_view label) {
  std::int32_t result = 0;
  const Variant answer = ForwardValue(scope, through, member, kind, args);
  scope.Run([&] { result = platform::automation::CLng(answer); });
  scope.Exit(DmMessage().Number(label, result));
  return result;
}

// Takes no call kind, since the member is called as a method here.
bool DmWrapper::ForwardFlag(DmScope& scope, const ObjectRef& through, std::string_view member,
                            Args& args, std::string_view label) {
  bool result = false;
  const Variant answer = ForwardValue(scope, through, member, InvokeKind::Method, args);
  scope.Run([&] { result = platform::automation::CBool(answer); });
  scope.Exit(DmMessage().Flag(label, result));
  return result;
}

}  // namespace nrvsw
