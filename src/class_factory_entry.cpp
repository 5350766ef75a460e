// The one symbol a deliverable exports: the class factory that the class registry of the
// simulated machine asks for a class by its CLSID text. It answers null for a class the library
// does not serve.
#include "library_identity.h"

extern "C" __attribute__((visibility("default"))) void* DllGetClassObject(const char* clsid) {
  (void)clsid;
  (void)nrvsw::ThisLibrary();
  return nullptr;
}
