#pragma once
// The registry automation object: the machine's registry read through objects, by full key name.
//
//   Registry        RegKeyFromString(KeyName) -> key, or Nothing when the key does not exist
//                   RegKeyFromHKey(hKey)      -> the root key of a predefined handle
//   RegistryKey     Name, FullName, Value (the default value; default member), Parent (Nothing
//                   for a root), SubKeys, Values
//   RegistryKeys,   Count, Item(Index) (default member): by position from 1 (error 9 outside), or
//   RegistryValues  by name without regard to case (error 5 for a name that is not there)
//   RegistryValue   Name ("" for the default value), Type (1 text, 2 expandable text, 3 binary,
//                   4 32-bit number, ...), Value (default member): a String, a Long, or for other
//                   types the bytes as a Byte array
//
// Keys are read when asked, so a key object sees later changes; a key deleted meanwhile raises
// error 5 for its contents. Value objects hold the value as it was when taken.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/automation/Members.h"
#include "platform/win/Registry.h"

namespace platform::win {

// A new registry automation object over the machine's registry.
automation::ObjectRef CreateRegistryAccess();

class RegistryAccessObject : public automation::AutomationObject {
 public:
  // The key of that full name ("HKEY_LOCAL_MACHINE\SOFTWARE\..."), or Nothing.
  automation::ObjectRef RegKeyFromString(std::string_view keyName) const;
  // The root key of a predefined handle (kHkeyLocalMachine, ...); error 5 for another handle.
  automation::ObjectRef RegKeyFromHKey(std::uint32_t hKey) const;

  const automation::MemberTable& Members() const override;
};

class RegistryKeyObject : public automation::AutomationObject {
 public:
  explicit RegistryKeyObject(std::string fullName);

  std::string Name() const;
  const std::string& FullName() const { return fullName_; }
  // The default value's data; an empty text when the key has none.
  automation::Variant Value() const;
  automation::ObjectRef Parent() const;  // Nothing for a root key
  automation::ObjectRef SubKeys() const;
  automation::ObjectRef Values() const;

  const automation::MemberTable& Members() const override;

 private:
  std::string fullName_;  // in the case the keys were created with
};

class RegistryKeysObject : public automation::AutomationObject {
 public:
  explicit RegistryKeysObject(std::string keyFullName) : keyFullName_(std::move(keyFullName)) {}

  std::int32_t Count() const;
  automation::ObjectRef Item(const automation::Variant& index) const;

  const automation::MemberTable& Members() const override;

 private:
  std::string keyFullName_;
};

class RegistryValuesObject : public automation::AutomationObject {
 public:
  explicit RegistryValuesObject(std::string keyFullName) : keyFullName_(std::move(keyFullName)) {}

  std::int32_t Count() const;
  automation::ObjectRef Item(const automation::Variant& index) const;

  const automation::MemberTable& Members() const override;

 private:
  std::string keyFullName_;
};

class RegistryValueObject : public automation::AutomationObject {
 public:
  explicit RegistryValueObject(RegistryValue value) : value_(std::move(value)) {}

  const std::string& Name() const { return value_.name; }
  std::int32_t Type() const { return static_cast<std::int32_t>(value_.type); }
  automation::Variant Value() const;

  const automation::MemberTable& Members() const override;

 private:
  RegistryValue value_;
};

}  // namespace platform::win
