/*
 * Fills the shared gAccessKey from the registry and checks callers' keys against it, so the read
 * must come before the first check.
 */
#include "app/AccessKey.h"

#include "app/mdlAppGlobals.h"
#include "platform/win/Registry.h"

namespace nrvsw {

bool IsAccessKey(const std::string& AccessKey) {
  return !gAccessKey.empty() && AccessKey == gAccessKey;
}

namespace detail {

void ReadAccessKey() {
  const auto value =
      platform::win::Registry::Machine().QueryValue(kAccessKeyRegistryKey, kAccessKeyValueName);
  gAccessKey = value ? value->AsText() : std::string();
}

}  // namespace detail

}  // namespace nrvsw
