#pragma once
// The running-object table of the simulated machine: a program registers its active object under a
// class id, and clients find it by ProgID or class id (GetObject with a class and no path). A
// registration is named by its cookie until it is revoked.
#include <cstdint>
#include <string_view>

#include "platform/automation/Guid.h"
#include "platform/automation/Variant.h"

namespace platform::com {

// RegisterActiveObject: returns the registration's cookie (never 0). A later registration of the
// same class shadows the earlier one until it is revoked.
std::uint32_t RegisterActiveObject(const automation::Guid& clsid, automation::ObjectRef object);
// RevokeActiveObject: false when no registration has the cookie.
bool RevokeActiveObject(std::uint32_t cookie);

// The active object of a class; Nothing when none is registered.
automation::ObjectRef FindActiveObject(const automation::Guid& clsid);
// GetObject(, progIdOrClsid): raises 429 when the class is unknown or no object of it runs.
automation::ObjectRef GetActiveObject(std::string_view progIdOrClsid);

int ActiveObjectCount();
// Drops every registration (tests).
void ResetRunningObjects();

}  // namespace platform::com
