#pragma once
// The classes and procedures of neighbouring subsystems that the application core creates or calls
// at start and stop: the connection object and its listener, the session object and its helper
// objects, the named run-time lists and the library's dialogs. Each owning subsystem fills its
// slot when the library loads; tests put doubles here. A class whose slot is empty cannot be
// created (error 429, as for a class that is not registered); an empty list or dialog slot means
// that no such list or dialog exists, so there is nothing to clear or unload.
//
// The table itself is in app/AppSeamsTable.h; here are the application core's calls through it.
#include "app/AppSeamsTable.h"
#include "platform/automation/Variant.h"

namespace nrvsw {

// Makes the application core's start create the connection object (nrv/NRV4CAD3D.h) and its
// listener.
void InstallNrvConnectionClasses();

namespace detail {
// The slots' creators; each raises error 429 when its slot is empty.
AppSeams::NewNRV4CAD3DSignature NewNRV4CAD3D;
AppSeams::NewNrvEventListenerSignature NewNrvEventListener;
AppSeams::NewSldWorks4EDMSignature NewSldWorks4EDM;
AppSeams::NewSwAddInCallbacksSignature NewSwAddInCallbacks;
AppSeams::NewSwEventsSignature NewSwEvents;
AppSeams::NewSwOleMessageHandlerSignature NewSwOleMessageHandler;
}  // namespace detail

}  // namespace nrvsw
