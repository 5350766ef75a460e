#pragma once
// The campaign's world stands in for the Norvane-side library as the host does when it hands
// Norvane over (HostWorld::HandOverNorvane): the library itself is not loaded. Norvane runs the
// library's functions through the class the example registers for it; this stand-in answers the
// add-in's request for a new callback object (SETNRVCALLBACK) as the library does, handing
// Norvane's callback object over while the request runs, and refuses every other function as
// Norvane refuses a class it cannot create.
#include "world/HostWorld.h"

namespace nrvtest::faults {

// Provides the stand-in for the class registered as "NrvSldWorksDLL.ClsNrvSW" in `world`, which
// must outlive every call.
void ProvideNorvaneSideCallClass(nrvhost::HostWorld& world);

}  // namespace nrvtest::faults
