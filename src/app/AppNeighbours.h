#pragma once
// The classes and procedures of neighbouring subsystems that the application core creates or calls
// at start and stop: the connection object and its listener, the session object and its helper
// objects, the named run-time lists and the library's dialogs. Each owning subsystem fills its
// slot when the library loads; tests put doubles here. A class whose slot is empty cannot be
// created (error 429, as for a class that is not registered); an empty list or dialog slot means
// that no such list or dialog exists, so there is nothing to clear or unload.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/automation/Variant.h"

namespace nrvsw {

class INRV4CAD3D;
class clsISldWorks4EDM;
class ISwEventSink;

struct AppNeighbours {
  std::function<std::shared_ptr<INRV4CAD3D>()> NewNRV4CAD3D;
  // A new clsNrvEventListener bound to the connection object's events.
  std::function<platform::automation::ObjectRef(const std::shared_ptr<INRV4CAD3D>&)> NewNrvEventListener;
  std::function<std::shared_ptr<clsISldWorks4EDM>()> NewSldWorks4EDM;
  std::function<platform::automation::ObjectRef()> NewSwAddInCallbacks;
  std::function<std::shared_ptr<ISwEventSink>()> NewSwEvents;
  std::function<platform::automation::ObjectRef()> NewSwOleMessageHandler;
  // ClearEnum (list name, document-type index).
  std::function<void(const std::string& EnumName, std::int32_t index)> ClearEnum;
  // Unloads the named form when it is loaded and drops the library's reference to it.
  std::function<void(const std::string& formName)> UnloadForm;
};

AppNeighbours& TheAppNeighbours();

namespace detail {
// The slots' creators; each raises error 429 when its slot is empty.
std::shared_ptr<INRV4CAD3D> NewNRV4CAD3D();
platform::automation::ObjectRef NewNrvEventListener(const std::shared_ptr<INRV4CAD3D>& connection);
std::shared_ptr<clsISldWorks4EDM> NewSldWorks4EDM();
platform::automation::ObjectRef NewSwAddInCallbacks();
std::shared_ptr<ISwEventSink> NewSwEvents();
platform::automation::ObjectRef NewSwOleMessageHandler();
}  // namespace detail

}  // namespace nrvsw
