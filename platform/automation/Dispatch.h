#pragma once
// The automation object: type name, interfaces by IID and late-bound calls by name. Objects are
// shared by std::shared_ptr; identity is pointer identity.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/automation/Guid.h"
#include "platform/automation/Variant.h"

namespace platform::automation {

enum class InvokeKind : int {
  Method = 1,
  PropertyGet = 2,
  PropertyPut = 4,     // Let
  PropertyPutRef = 8,  // Set
};

// Arguments of a late-bound call in their written order; a member that takes an argument by
// reference writes the new value back into its slot.
using Args = std::vector<Variant>;

class Dispatch : public std::enable_shared_from_this<Dispatch> {
 public:
  virtual ~Dispatch();

  // The class name as TypeName shows it; "Object" where the object has no type information.
  virtual std::string TypeName() const;
  // The interface that `iid` names, pointing into this object, or null (E_NOINTERFACE). The
  // pointer lives as long as the object; use Query<I>() to hold it.
  virtual void* QueryInterface(const Guid& iid);
  // A late-bound call. `name` is matched without regard to case; an empty name is the default
  // member. Raises error 438 for a member the object does not have.
  virtual Variant Invoke(std::string_view name, InvokeKind kind, Args& args);
  // The same call by dispatch id, as events reach their listeners; id 0 is the default member.
  // Raises error 438 for an id the object does not know.
  virtual Variant InvokeByDispId(std::int32_t dispId, InvokeKind kind, Args& args);
};

// The dispatch id of the default member (the value of an object).
inline constexpr std::int32_t kDispIdValue = 0;

// The interface I (which declares `static constexpr Guid kIid`) of an object, sharing the
// object's lifetime; null when the object is Nothing or lacks the interface.
template <typename I>
std::shared_ptr<I> Query(const ObjectRef& object) {
  if (!object) return nullptr;
  void* p = object->QueryInterface(I::kIid);
  return p ? std::shared_ptr<I>(object, static_cast<I*>(p)) : nullptr;
}

}  // namespace platform::automation
