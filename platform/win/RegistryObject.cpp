/*
 * Presents the machine's registry to automation callers as a chain of objects: a Registry object
 * yields keys, a key yields its collections, and a collection's Item yields a further key or a
 * value object. Key and collection objects store just a full key name and go back to
 * Registry::Machine() for contents, while a value object carries its own data. Both Item methods
 * share one index rule, ItemPosition, and values become Variants in DataOf. Calls by member name
 * arrive through each class's Members table, whose lambdas unpack the arguments and wrap the
 * result.
 */
#include "platform/win/RegistryObject.h"

#include <optional>

#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"
#include "platform/automation/Unicode.h"

namespace platform::win {

using automation::Args;
using automation::InvokeKind;
using automation::MemberList;
using automation::MemberTable;
using automation::ObjectRef;
using automation::Params;
using automation::Raise;
using automation::SafeArray;
using automation::Variant;
using automation::VarType;
namespace err = automation::err;

namespace {

// A whole number argument: integer kinds as they are, anything else as CLng converts it.
std::int32_t WholeNumber(const Variant& v) {
  switch (v.Kind()) {
    case VarType::Integer: return v.AsInteger();
    case VarType::Long: return v.AsLong();
    case VarType::Byte: return v.AsByte();
    default: return automation::CLng(automation::DefaultValue(v));
  }
}

// The position (from 1) that a collection index names among `count` items: a text is a name
// looked up by `find` (error 5 when it is not there), anything else a position (error 9 outside).
template <typename FindByName>
std::size_t ItemPosition(const Variant& index, std::size_t count, FindByName find) {
  // The kind of the argument decides, not its content: the text "2" is looked up as a name and
  // does not mean position 2.
  if (index.IsString()) {
    std::optional<std::size_t> found = find(index.AsString());
    if (!found) Raise(err::kInvalidProcedureCall);
    return *found;
  }
  std::int32_t position = WholeNumber(index);
  // With a count of 3, positions 1 to 3 pass while 0 and 4 raise; with a count of 0 every position
  // raises. The lower bound is tested first, so the cast sees positive numbers only.
  if (position < 1 || static_cast<std::size_t>(position) > count) Raise(err::kSubscriptOutOfRange);
  return static_cast<std::size_t>(position);
}

// The key's sub-key names and values; a key deleted since its object was taken is error 5.
std::vector<std::string> SubKeyNamesOf(const std::string& key) {
  auto names = Registry::Machine().SubKeyNames(key);
  // A missing result raises, but an empty list passes through: a key without sub-keys is not an
  // error.
  if (!names) Raise(err::kInvalidProcedureCall);
  return std::move(*names);
}

std::vector<RegistryValue> ValuesOf(const std::string& key) {
  auto values = Registry::Machine().Values(key);
  if (!values) Raise(err::kInvalidProcedureCall);
  return std::move(*values);
}

// Chooses the Variant form by the stored type. Both a key's default value and value objects go
// through here, so a type added here changes both.
Variant DataOf(const RegistryValue& value) {
  switch (value.type) {
    case regtype::kSz:
    case regtype::kExpandSz: return Variant(value.AsText());
    // The cast keeps the 32 bits and changes the sign reading: 0xFFFFFFFF comes out as the Long
    // -1.
    case regtype::kDword: return Variant::Long(static_cast<std::int32_t>(value.number));
    default: {
      // Covers binary data and any type without a case above. Array indexes start at 0, so byte i
      // of the value is element i; with no bytes the loop does not run.
      SafeArray bytes(VarType::Byte, {{0, static_cast<std::int32_t>(value.bytes.size())}});
      for (std::size_t i = 0; i < value.bytes.size(); ++i)
        bytes.Set(static_cast<std::int32_t>(i), Variant::Byte(value.bytes[i]));
      return Variant(std::move(bytes));
    }
  }
}

// Does not check that the key exists. A name without a key shows up later, when the object's
// contents are read.
ObjectRef KeyObject(std::string fullName) {
  return std::make_shared<RegistryKeyObject>(std::move(fullName));
}

}  // namespace

ObjectRef CreateRegistryAccess() { return std::make_shared<RegistryAccessObject>(); }

// ---- Registry --------------------------------------------------------------------------------

ObjectRef RegistryAccessObject::RegKeyFromString(std::string_view keyName) const {
  // The object is built from the name the registry returns, not from keyName, so FullName can
  // differ in case from what the caller passed.
  std::optional<std::string> fullName = Registry::Machine().KeyFullName(keyName);
  return fullName ? KeyObject(std::move(*fullName)) : nullptr;
}

ObjectRef RegistryAccessObject::RegKeyFromHKey(std::uint32_t hKey) const {
  std::optional<std::string> root = RootKeyName(hKey);
  if (!root) Raise(err::kInvalidProcedureCall);
  return KeyObject(std::move(*root));
}

const MemberTable& RegistryAccessObject::Members() const {
  using Self = RegistryAccessObject;
  // Built on the first call and then shared by every object of the class. The lambdas capture
  // nothing and receive the object as self, which is what makes the sharing possible.
  static const MemberTable table =
      MemberList<Self>("Registry")
          .Accessor("RegKeyFromString", {InvokeKind::Method, InvokeKind::PropertyGet}, {1, 0},
                    [](Self& self, Args& a) {
                      // The chosen text lives until the whole call expression ends, so the
                      // string_view parameter stays valid throughout RegKeyFromString.
                      const Variant& name = a[0];
                      return Variant(self.RegKeyFromString(
                          name.IsString() ? name.AsString() : automation::CStr(name)));
                    })
          .Accessor(
              "RegKeyFromHKey", {InvokeKind::Method, InvokeKind::PropertyGet}, {1, 0},
              [](Self& self, Args& a) {
                // Predefined handles have their top bit set and so arrive as negative Longs:
                // -2147483646 becomes 0x80000002.
                return Variant(self.RegKeyFromHKey(static_cast<std::uint32_t>(WholeNumber(a[0]))));
              });
  return table;
}

// ---- RegistryKey -----------------------------------------------------------------------------

RegistryKeyObject::RegistryKeyObject(std::string fullName) : fullName_(std::move(fullName)) {}

// The part after the last backslash: "HKEY_LOCAL_MACHINE\SOFTWARE" gives "SOFTWARE". A root has no
// backslash and gives its whole name.
std::string RegistryKeyObject::Name() const {
  std::size_t slash = fullName_.rfind('\\');
  return slash == std::string::npos ? fullName_ : fullName_.substr(slash + 1);
}

Variant RegistryKeyObject::Value() const {
  std::optional<RegistryValue> value = Registry::Machine().QueryValue(fullName_, "");
  if (value) return DataOf(*value);
  // Asked only when no default value was found, to tell a deleted key (error 5) from an existing
  // key that has no default value (empty text).
  if (!Registry::Machine().KeyExists(fullName_)) Raise(err::kInvalidProcedureCall);
  return Variant(std::string());
}

ObjectRef RegistryKeyObject::Parent() const {
  // Works on the text alone, without asking the registry: "HKEY_CURRENT_USER\A\B" gives
  // "HKEY_CURRENT_USER\A".
  std::size_t slash = fullName_.rfind('\\');
  return slash == std::string::npos ? nullptr : KeyObject(fullName_.substr(0, slash));
}

// Reads nothing yet. If the key has been deleted, the error comes from Count or Item on the
// collection.
ObjectRef RegistryKeyObject::SubKeys() const {
  return std::make_shared<RegistryKeysObject>(fullName_);
}

ObjectRef RegistryKeyObject::Values() const {
  return std::make_shared<RegistryValuesObject>(fullName_);
}

const MemberTable& RegistryKeyObject::Members() const {
  using Self = RegistryKeyObject;
  // Default() marks the entry just before it, so it must stay directly after Value.
  static const MemberTable table =
      MemberList<Self>("RegistryKey")
          .Get("Value", [](Self& self, Args&) { return self.Value(); })
          .Default()
          .Get("Name", [](Self& self, Args&) { return Variant(self.Name()); })
          .Get("FullName", [](Self& self, Args&) { return Variant(self.FullName()); })
          .Get("Parent", [](Self& self, Args&) { return Variant(self.Parent()); })
          .Get("SubKeys", [](Self& self, Args&) { return Variant(self.SubKeys()); })
          .Get("Values", [](Self& self, Args&) { return Variant(self.Values()); });
  return table;
}

// ---- RegistryKeys ----------------------------------------------------------------------------

std::int32_t RegistryKeysObject::Count() const {
  // Lists the names afresh on each call, so the count can change between two calls, or between
  // Count and a following Item.
  return static_cast<std::int32_t>(SubKeyNamesOf(keyFullName_).size());
}

ObjectRef RegistryKeysObject::Item(const Variant& index) const {
  // One list serves both the lookup and the final indexing, so a change in the registry cannot
  // shift the position in between.
  std::vector<std::string> names = SubKeyNamesOf(keyFullName_);
  std::size_t position = ItemPosition(index, names.size(), [&](const std::string& name) {
    std::optional<std::size_t> found;
    // Stops at the first match and returns i + 1, since ItemPosition deals in positions from 1;
    // the caller subtracts 1 again to index the vector.
    for (std::size_t i = 0; i < names.size() && !found; ++i)
      if (automation::EqualsNoCase(names[i], name)) found = i + 1;
    return found;
  });
  return KeyObject(keyFullName_ + '\\' + names[position - 1]);
}

const MemberTable& RegistryKeysObject::Members() const {
  using Self = RegistryKeysObject;
  static const MemberTable table =
      MemberList<Self>("RegistryKeys")
          .Accessor("Item", {InvokeKind::Method, InvokeKind::PropertyGet}, {1, 0},
                    [](Self& self, Args& a) { return Variant(self.Item(a[0])); })
          .Default()
          .Get("Count", [](Self& self, Args&) { return Variant::Long(self.Count()); });
  return table;
}

// ---- RegistryValues --------------------------------------------------------------------------

std::int32_t RegistryValuesObject::Count() const {
  return static_cast<std::int32_t>(ValuesOf(keyFullName_).size());
}

ObjectRef RegistryValuesObject::Item(const Variant& index) const {
  std::vector<RegistryValue> values = ValuesOf(keyFullName_);
  std::size_t position = ItemPosition(index, values.size(), [&](const std::string& name) {
    std::optional<std::size_t> found;
    for (std::size_t i = 0; i < values.size() && !found; ++i)
      if (automation::EqualsNoCase(values[i].name, name)) found = i + 1;
    return found;
  });
  // The list is local, so the element can be moved out. The new object no longer depends on the
  // registry.
  return std::make_shared<RegistryValueObject>(std::move(values[position - 1]));
}

const MemberTable& RegistryValuesObject::Members() const {
  using Self = RegistryValuesObject;
  static const MemberTable table =
      MemberList<Self>("RegistryValues")
          .Accessor("Item", {InvokeKind::Method, InvokeKind::PropertyGet}, {1, 0},
                    [](Self& self, Args& a) { return Variant(self.Item(a[0])); })
          .Default()
          .Get("Count", [](Self& self, Args&) { return Variant::Long(self.Count()); });
  return table;
}

// ---- RegistryValue ---------------------------------------------------------------------------

Variant RegistryValueObject::Value() const { return DataOf(value_); }

const MemberTable& RegistryValueObject::Members() const {
  using Self = RegistryValueObject;
  static const MemberTable table =
      MemberList<Self>("RegistryValue")
          .Get("Value", [](Self& self, Args&) { return self.Value(); })
          .Default()
          .Get("Name", [](Self& self, Args&) { return Variant(self.Name()); })
          .Get("Type", [](Self& self, Args&) { return Variant::Long(self.Type()); });
  return table;
}

}  // namespace platform::win
