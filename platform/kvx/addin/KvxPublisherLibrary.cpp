// The KVX publisher's own library: a SolidWorks add-in that exports only its class-factory entry.
#include <cstdint>

#include "platform/com/ClassFactory.h"
#include "platform/kvx/KvxPublisher.h"
#include "platform/kvx/KvxPublisherAddIn.h"

extern "C" __attribute__((visibility("default"))) std::int32_t DllGetClassObject(
    const char* clsid, platform::automation::ObjectRef* object) {
  if (platform::automation::Guid::Parse(clsid) != platform::kvx::kKvxPublisherClsid)
    return platform::com::kClassNotAvailable;
  *object = platform::kvx::NewKvxPublisherAddIn();
  return platform::com::kServedOk;
}
