#pragma once
// The one entry that an in-process server library exports, as the class registry asks it for a
// new object of one of its classes:
//
//   extern "C" std::int32_t DllGetClassObject(const char* clsid, platform::automation::ObjectRef*
//   object);
//
// `clsid` is the class id in registry form ("{...}", upper case). The entry stores a new object of
// that class in *object and answers kServedOk, or answers kClassNotAvailable for a class the
// library does not serve. Only platform types cross: the object is a Dispatch shared with the
// caller.
#include <cstdint>

#include "platform/automation/Variant.h"

namespace platform::com {

using DllGetClassObjectFn = std::int32_t (*)(const char* clsid, automation::ObjectRef* object);

inline constexpr const char* kClassFactoryEntryName = "DllGetClassObject";
inline constexpr std::int32_t kServedOk = 0;  // S_OK
inline constexpr std::int32_t kClassNotAvailable =
    static_cast<std::int32_t>(0x80040111u);  // CLASS_E_CLASSNOTAVAILABLE

}  // namespace platform::com
