// The one symbol a deliverable exports: the class factory that the class registry of the
// simulated machine asks for a new object of a class by its class id text (see
// platform/com/ClassFactory.h). It answers "not available" for a class the library does not serve.
#include <cstdint>

#include "foundation/library_identity.h"
#include "library_load.h"
#include "platform/com/ClassFactory.h"
#include "foundation/served_classes.h"

extern "C" __attribute__((visibility("default"))) std::int32_t DllGetClassObject(
    const char* clsid, platform::automation::ObjectRef* object) {
  (void)nrvsw::ThisLibrary();
  nrvsw::InstallSharedClasses();
  if (!clsid || !object) return platform::com::kClassNotAvailable;
  *object = nrvsw::NewServedObject(clsid);
  return *object ? platform::com::kServedOk : platform::com::kClassNotAvailable;
}
