#include "platform/automation/Members.h"

#include <cstddef>

#include "platform/automation/Error.h"
#include "platform/automation/Unicode.h"

namespace platform::automation {

namespace {

bool IsAssignment(InvokeKind kind) {
  return kind == InvokeKind::PropertyPut || kind == InvokeKind::PropertyPutRef;
}

// Default values read through objects that answer objects: a chain this long is a loop.
constexpr int kMaxDefaultDepth = 16;

}  // namespace

void MemberTable::Add(Member member) { members_.push_back(std::move(member)); }

void MemberTable::SetLastDispId(std::int32_t dispId) {
  if (members_.empty()) return;
  const std::string name = members_.back().name;
  for (Member& m : members_) {
    if (EqualsNoCase(m.name, name)) m.dispId = dispId;
  }
}

const std::string* MemberTable::NameOf(std::int32_t dispId) const {
  for (const Member& m : members_) {
    if (m.dispId == dispId) return &m.name;
  }
  return nullptr;
}

const Member* MemberTable::Find(std::string_view name, InvokeKind kind) const {
  if (name.empty()) {
    const std::string* defaultName = NameOf(kDispIdValue);
    if (!defaultName) return nullptr;
    name = *defaultName;
  }
  for (const Member& m : members_) {
    if ((m.kinds & static_cast<unsigned>(kind)) && EqualsNoCase(m.name, name)) return &m;
  }
  return nullptr;
}

Variant MemberTable::Invoke(Dispatch& self, std::string_view name, InvokeKind kind,
                            Args& args) const {
  const Member* member = Find(name, kind);
  if (!member) Raise(err::kObjectDoesNotSupportProperty);

  const bool assigns = IsAssignment(kind);
  if (assigns && args.empty()) Raise(err::kWrongNumberOfArguments);
  const int given = static_cast<int>(args.size()) - (assigns ? 1 : 0);
  const int most = member->params.required + member->params.optional;
  if (given < member->params.required || given > most) Raise(err::kWrongNumberOfArguments);
  for (int i = 0; i < member->params.required; ++i) {
    if (args[i].IsMissing()) Raise(err::kArgumentNotOptional);
  }
  if (assigns && args.back().IsMissing()) Raise(err::kArgumentNotOptional);

  // Omitted optional parameters are passed as missing so the member may index every parameter;
  // the padding is taken off again afterwards, so the caller's list keeps its length.
  const std::size_t padding = static_cast<std::size_t>(most - given);
  if (padding == 0) return member->call(self, args);
  const std::size_t at = static_cast<std::size_t>(given);
  args.insert(args.begin() + static_cast<std::ptrdiff_t>(at), padding, Variant::Missing());
  struct Unpad {
    Args& args;
    std::size_t at, count;
    ~Unpad() {
      args.erase(args.begin() + static_cast<std::ptrdiff_t>(at),
                 args.begin() + static_cast<std::ptrdiff_t>(at + count));
    }
  } unpad{args, at, padding};
  return member->call(self, args);
}

Variant MemberTable::InvokeByDispId(Dispatch& self, std::int32_t dispId, InvokeKind kind,
                                    Args& args) const {
  const std::string* name = NameOf(dispId);
  if (!name) Raise(err::kObjectDoesNotSupportProperty);
  // The default member may be declared without a name; Invoke("") reaches it then too.
  return Invoke(self, *name, kind, args);
}

std::string AutomationObject::TypeName() const { return Members().TypeName(); }

Variant AutomationObject::Invoke(std::string_view name, InvokeKind kind, Args& args) {
  return Members().Invoke(*this, name, kind, args);
}

Variant AutomationObject::InvokeByDispId(std::int32_t dispId, InvokeKind kind, Args& args) {
  return Members().InvokeByDispId(*this, dispId, kind, args);
}

Variant CallByName(const ObjectRef& object, std::string_view name, InvokeKind kind, Args& args) {
  if (!object) Raise(err::kObjectVariableNotSet);
  // Hold the object for the call: the member may drop the caller's last reference.
  ObjectRef keep = object;
  return keep->Invoke(name, kind, args);
}

Variant DefaultValue(const Variant& value) {
  if (!value.IsObject()) return value;
  Variant current = value;
  for (int depth = 0; depth < kMaxDefaultDepth; ++depth) {
    Args none;
    current = CallByName(current.AsObject(), "", InvokeKind::PropertyGet, none);
    if (!current.IsObject()) return current;
  }
  Raise(err::kTypeMismatch);
}

}  // namespace platform::automation
