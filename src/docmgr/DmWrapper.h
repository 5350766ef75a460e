#pragma once
// What every Document Manager wrapper shares: the held Document Manager object under the
// interface its class names, the internal accessor named after the class, the members that hand
// a call on to the held object, creation and end with their log lines, and an end that runs when
// the last reference goes (from the deleter, never during static destruction).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "docmgr/DmScope.h"
#include "platform/automation/Guid.h"
#include "platform/automation/Members.h"

namespace nrvsw {

// The object of `value` under the interface `iid`: no object for Nothing or Empty; error 13 for
// a value that is no object or an object refusing the interface.
platform::automation::ObjectRef DmInterface(const platform::automation::Variant& value,
                                            const platform::automation::Guid& iid);
// The object of a late-bound argument: none for Nothing, Empty or a missing argument; error 13
// for a value that is no object.
platform::automation::ObjectRef DmObjectArg(const platform::automation::Variant& value);

class DmWrapper : public platform::automation::AutomationObject {
 public:
  using ObjectRef = platform::automation::ObjectRef;
  using Variant = platform::automation::Variant;

  // The internal accessor named after the class: the set holds the object (HoldObject) between
  // its lines; the get gives the held object itself.
  void SetHeldObject(const ObjectRef& object);
  ObjectRef HeldObject();

  const std::string& ClassName() const { return className_; }

 protected:
  DmWrapper(std::string className, std::string heldLabel,
            const platform::automation::Guid& heldIid);

  // A new wrapper after its creation lines; its end runs when the last reference goes.
  template <typename T>
  static std::shared_ptr<T> Make() {
    std::shared_ptr<T> wrapper(new T(), Terminator{});
    wrapper->Class_Initialize();
    return wrapper;
  }

  virtual void Class_Initialize();
  // The held object's label and presence word, its release, the same line again.
  virtual void Class_Terminate();

  // The work of the accessor's set: the object under the class's Document Manager interface.
  virtual void HoldObject(const ObjectRef& object);
  const ObjectRef& Held() const { return held_; }
  void SetHeld(ObjectRef object) { held_ = std::move(object); }
  void ReleaseHeld() { held_.reset(); }
  // "MyCfg=[SwDMConfiguration]" or "MyCfg=[Nothing]".
  DmMessage HeldMessage() const;

  // The Document Manager member of the same name on the held object; by-reference arguments
  // come back in `args`. Raises error 91 when nothing is held.
  Variant CallHeld(std::string_view member, platform::automation::InvokeKind kind,
                   platform::automation::Args& args) const;
  // The accessor set of a parent wrapper (Application, Document): the argument on entry, the
  // field `label` on exit, both with the presence word `kind`.
  void SetParentField(const char* accessor, const char* label, const char* kind, ObjectRef& field,
                      const ObjectRef& value);
  // The member get of a parent wrapper: the field on entry, the parent itself as the result.
  ObjectRef ParentField(const char* member, const char* label, const char* kind,
                        const ObjectRef& field);

  // Members without arguments whose exit line shows the result under `label`: the call only
  // while an object is held, the default (empty text, 0, False) otherwise or on failure.
  std::string ForwardText(const std::string& proc, std::string_view member,
                          platform::automation::InvokeKind kind, std::string_view label);
  std::int32_t ForwardNumber(const std::string& proc, std::string_view member,
                             std::string_view label);
  bool ForwardFlag(const std::string& proc, std::string_view member, std::string_view label);
  // The same inside a scope the member opened, with arguments (by-reference ones come back in
  // `args`); the exit line is set.
  std::string ForwardText(DmScope& scope, std::string_view member,
                          platform::automation::InvokeKind kind, platform::automation::Args& args,
                          std::string_view label);
  std::int32_t ForwardNumber(DmScope& scope, std::string_view member,
                             platform::automation::InvokeKind kind,
                             platform::automation::Args& args, std::string_view label);
  bool ForwardFlag(DmScope& scope, std::string_view member, platform::automation::Args& args,
                   std::string_view label);
  // The answer of the held object's member inside `scope`: Empty when nothing is held (no call)
  // or the call fails. By-reference arguments come back in `args`.
  Variant ForwardValue(DmScope& scope, std::string_view member,
                       platform::automation::InvokeKind kind,
                       platform::automation::Args& args) const;
  Variant ForwardValue(DmScope& scope, std::string_view member,
                       platform::automation::InvokeKind kind) const;

  // The same through another reference to the held object (a later interface generation).
  static Variant ForwardValue(DmScope& scope, const ObjectRef& through, std::string_view member,
                              platform::automation::InvokeKind kind,
                              platform::automation::Args& args);
  static std::string ForwardText(DmScope& scope, const ObjectRef& through, std::string_view member,
                                 platform::automation::InvokeKind kind,
                                 platform::automation::Args& args, std::string_view label);
  static std::int32_t ForwardNumber(DmScope& scope, const ObjectRef& through,
                                    std::string_view member, platform::automation::InvokeKind kind,
                                    platform::automation::Args& args, std::string_view label);
  static bool ForwardFlag(DmScope& scope, const ObjectRef& through, std::string_view member,
                          platform::automation::Args& args, std::string_view label);

 private:
  struct Terminator {
    void operator()(DmWrapper* wrapper) const noexcept;
  };

  std::string className_;
  std::string heldLabel_;
  platform::automation::Guid heldIid_;
  ObjectRef held_;
};

}  // namespace nrvsw
