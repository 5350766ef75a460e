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

// Names this long or longer are looked up by comparing them.
constexpr std::size_t kMaxIndexedName = 64;

// An ASCII name in upper case into `out`; false for a name with other characters or too long.
bool FoldAscii(std::string_view name, char* out) {
  if (name.size() >= kMaxIndexedName) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const auto c = static_cast<unsigned char>(name[i]);
    if (c >= 0x80) return false;
    out[i] = (c >= 'a' && c <= 'z') ? static_cast<char>(c - ('a' - 'A')) : static_cast<char>(c);
  }
  return true;
}

}  // namespace

void MemberTable::Add(Member member) {
  char folded[kMaxIndexedName];
  if (asciiNames_ && FoldAscii(member.name, folded)) {
    byName_[std::string(folded, member.name.size())].push_back(members_.size());
  } else {
    asciiNames_ = false;
    byName_.clear();
  }
  members_.push_back(std::move(member));
}

const std::vector<std::size_t>* MemberTable::AccessorsOf(std::string_view name) const {
  char folded[kMaxIndexedName];
  if (!asciiNames_ || !FoldAscii(name, folded)) return nullptr;
  const auto found = byName_.find(std::string_view(folded, name.size()));
  static const std::vector<std::size_t> kNone;
  return found == byName_.end() ? &kNone : &found->second;
}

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
  // By the index where the names allow it, else by comparing every name.
  if (const std::vector<std::size_t>* accessors = AccessorsOf(name)) {
    for (const std::size_t at : *accessors) {
      if (members_[at].kinds & static_cast<unsigned>(kind)) return &members_[at];
    }
    return nullptr;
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
