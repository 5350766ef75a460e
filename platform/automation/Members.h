#pragma once
// Automation members declared once per class: a table of names, invoke kinds, parameter counts,
// dispatch ids and small callables that forward to the class's typed C++ members. Late-bound calls
// (by name or by dispatch id) go through the table; C++ callers use the typed members directly.
//
//   class Counter : public AutomationObject {
//    public:
//     int Step(int by);
//     int value = 0;
//     const MemberTable& Members() const override;
//   };
//   const MemberTable& Counter::Members() const {
//     static const MemberTable table = MemberList<Counter>("Counter")
//         .Method("Step", {1, 0}, [](Counter& c, Args& a) { return Variant(c.Step(CLng(a[0]))); })
//         .Get("Value", [](Counter& c, Args&) { return Variant(c.value); }).Default();
//     return table;
//   }
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/automation/Dispatch.h"

namespace platform::automation {

// Parameters of a member: how many must be given, how many more may be omitted. For a property
// let or set the assigned value comes on top, as the last argument.
struct Params {
  int required = 0;
  int optional = 0;
};

// A member's code: the object it is called on and its arguments in written order. Omitted
// optional parameters arrive as Variant::Missing(); the value of a let or set is args.back().
// Only slots of by-reference parameters may be written; they go back to the caller.
using MemberCall = std::function<Variant(Dispatch& self, Args& args)>;

inline constexpr std::int32_t kNoDispId = INT32_MIN;

struct Member {
  std::string name;
  unsigned kinds = 0;  // bits of InvokeKind that this accessor answers
  Params params;
  std::int32_t dispId = kNoDispId;
  MemberCall call;
};

// The members of one class, built once. Names are matched without regard to case; one name may
// have several accessors (property get, let and set), told apart by the invoke kind.
class MemberTable {
 public:
  explicit MemberTable(std::string typeName) : typeName_(std::move(typeName)) {}

  const std::string& TypeName() const { return typeName_; }
  const std::vector<Member>& Entries() const { return members_; }

  // The accessor of `name` ("" for the default member) that answers `kind`, or null.
  const Member* Find(std::string_view name, InvokeKind kind) const;
  // The name that `dispId` stands for, or null.
  const std::string* NameOf(std::int32_t dispId) const;

  // Calls a member: error 438 for an unknown name or kind, 450 for a wrong number of arguments,
  // 449 for a required argument given as missing.
  Variant Invoke(Dispatch& self, std::string_view name, InvokeKind kind, Args& args) const;
  Variant InvokeByDispId(Dispatch& self, std::int32_t dispId, InvokeKind kind, Args& args) const;

  void Add(Member member);
  // Gives the name of the member added last this dispatch id (for all its accessors).
  void SetLastDispId(std::int32_t dispId);

 private:
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const {
      return std::hash<std::string_view>{}(name);
    }
  };
  // The accessors of a name, found by its ASCII letters in upper case, in declaration order;
  // member names are ASCII (a table with another name is searched by comparing names).
  const std::vector<std::size_t>* AccessorsOf(std::string_view name) const;

  std::string typeName_;
  std::vector<Member> members_;
  std::unordered_map<std::string, std::vector<std::size_t>, NameHash, std::equal_to<>> byName_;
  bool asciiNames_ = true;
};

// Declares the members of class Self with lambdas `(Self&, Args&) -> Variant` (or void).
template <typename Self>
class MemberList : public MemberTable {
 public:
  explicit MemberList(std::string typeName) : MemberTable(std::move(typeName)) {}

  template <typename F>
  MemberList& Method(std::string_view name, Params params, F fn) {
    return Accessor(name, {InvokeKind::Method}, params, std::move(fn));
  }
  template <typename F>
  MemberList& Method(std::string_view name, F fn) {
    return Method(name, Params{}, std::move(fn));
  }
  template <typename F>
  MemberList& Get(std::string_view name, Params params, F fn) {
    return Accessor(name, {InvokeKind::PropertyGet}, params, std::move(fn));
  }
  template <typename F>
  MemberList& Get(std::string_view name, F fn) {
    return Get(name, Params{}, std::move(fn));
  }
  template <typename F>
  MemberList& Let(std::string_view name, Params params, F fn) {
    return Accessor(name, {InvokeKind::PropertyPut}, params, std::move(fn));
  }
  template <typename F>
  MemberList& Let(std::string_view name, F fn) {
    return Let(name, Params{}, std::move(fn));
  }
  template <typename F>
  MemberList& Set(std::string_view name, Params params, F fn) {
    return Accessor(name, {InvokeKind::PropertyPutRef}, params, std::move(fn));
  }
  template <typename F>
  MemberList& Set(std::string_view name, F fn) {
    return Set(name, Params{}, std::move(fn));
  }
  // One accessor answering several kinds (a method that may also be read as a property).
  template <typename F>
  MemberList& Accessor(std::string_view name, std::initializer_list<InvokeKind> kinds,
                       Params params, F fn) {
    unsigned bits = 0;
    for (InvokeKind k : kinds) bits |= static_cast<unsigned>(k);
    Add(Member{std::string(name), bits, params, name.empty() ? kDispIdValue : kNoDispId,
               [fn = std::move(fn)](Dispatch& self, Args& args) -> Variant {
                 if constexpr (std::is_void_v<std::invoke_result_t<F&, Self&, Args&>>) {
                   fn(static_cast<Self&>(self), args);
                   return Variant();
                 } else {
                   return fn(static_cast<Self&>(self), args);
                 }
               }});
    return *this;
  }

  MemberList& DispId(std::int32_t id) {
    SetLastDispId(id);
    return *this;
  }
  // Makes the member declared last the default member (dispatch id 0).
  MemberList& Default() { return DispId(kDispIdValue); }
};

// An object whose late-bound calls go through its class's member table.
class AutomationObject : public Dispatch {
 public:
  std::string TypeName() const override;
  Variant Invoke(std::string_view name, InvokeKind kind, Args& args) override;
  Variant InvokeByDispId(std::int32_t dispId, InvokeKind kind, Args& args) override;

  virtual const MemberTable& Members() const = 0;
};

// A late-bound call on an object; error 91 for Nothing. By-reference arguments come back in args.
Variant CallByName(const ObjectRef& object, std::string_view name, InvokeKind kind, Args& args);

// The arguments of a call built in place: an initializer list would copy each value once more.
template <typename... A>
Args ArgsOf(A&&... values) {
  Args list;
  list.reserve(sizeof...(A));
  (list.emplace_back(std::forward<A>(values)), ...);
  return list;
}

template <typename... A>
Variant GetProperty(const ObjectRef& object, std::string_view name, A&&... args) {
  Args list = ArgsOf(std::forward<A>(args)...);
  return CallByName(object, name, InvokeKind::PropertyGet, list);
}
template <typename... A>
Variant CallMethod(const ObjectRef& object, std::string_view name, A&&... args) {
  Args list = ArgsOf(std::forward<A>(args)...);
  return CallByName(object, name, InvokeKind::Method, list);
}
// Property let: the property's parameters, if any, then the value.
template <typename... A>
void SetProperty(const ObjectRef& object, std::string_view name, A&&... paramsThenValue) {
  static_assert(sizeof...(A) > 0, "SetProperty needs the value to assign");
  Args list = ArgsOf(std::forward<A>(paramsThenValue)...);
  CallByName(object, name, InvokeKind::PropertyPut, list);
}
// Property set (an object reference): the property's parameters, if any, then the object.
template <typename... A>
void SetPropertyRef(const ObjectRef& object, std::string_view name, A&&... paramsThenValue) {
  static_assert(sizeof...(A) > 0, "SetPropertyRef needs the object to assign");
  Args list = ArgsOf(std::forward<A>(paramsThenValue)...);
  CallByName(object, name, InvokeKind::PropertyPutRef, list);
}

// The value of a variant: an object stands for the value of its default member (as CStr of an
// object does), read until it is no object; other values as they are. Error 91 for Nothing, 438
// for an object without default member.
Variant DefaultValue(const Variant& value);

}  // namespace platform::automation
