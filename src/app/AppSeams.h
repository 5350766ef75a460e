#pragma once
// The classes and procedures of neighbouring subsystems that the application core creates or calls
// at start and stop: the connection object and its listener, the session object and its helper
// objects, the named run-time lists and the library's dialogs. Each owning subsystem fills its
// slot when the library loads; tests put doubles here. A class whose slot is empty cannot be
// created (error 429, as for a class that is not registered); an empty list or dialog slot means
// that no such list or dialog exists, so there is nothing to clear or unload.
//
// A seam table (foundation/Seam.h). Deliberate empties: the Norvane-side library leaves
// NewSwAddInCallbacks, NewSwEvents and NewSwOleMessageHandler empty (NRV_SEAM_ADDIN_ONLY in
// app/AppSeams.def), since the add-in's callback, event and message-handler classes exist in the
// add-in only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "foundation/Seam.h"
#include "platform/automation/Variant.h"

namespace nrvsw {

class INRV4CAD3D;
class clsISldWorks4EDM;
class ISwEventSink;

struct AppSeams {
  // An empty procedure's error gives the procedure's own name as its source.
  static constexpr const char* kErrorSource = nullptr;
#define NRV_SEAM(Name, ...) NRV_SEAM_MEMBER(AppSeams, Name, __VA_ARGS__)
#include "app/AppSeams.def"
#undef NRV_SEAM
};

AppSeams& TheAppSeams();

// Makes the application core's start create the connection object (nrv/NRV4CAD3D.h) and its
// listener.
void InstallNrvConnectionClasses();

namespace detail {
// The slots' creators; each raises error 429 when its slot is empty.
std::shared_ptr<INRV4CAD3D> NewNRV4CAD3D();
platform::automation::ObjectRef NewNrvEventListener(const std::shared_ptr<INRV4CAD3D>& connection);
std::shared_ptr<clsISldWorks4EDM> NewSldWorks4EDM();
platform::automation::ObjectRef NewSwAddInCallbacks();
std::shared_ptr<ISwEventSink> NewSwEvents();
platform::automation::ObjectRef NewSwOleMessageHandler();

// The neighbours' procedures; each raises error 438 when its slot is empty.
void AddToEnum(const std::string& EnumName, std::int32_t ItemKind,
               const platform::automation::Variant& Item, bool Replace, std::int32_t index = 0);
void RemoveFromEnum(const std::string& EnumName, const std::string& Key, std::int32_t index = 0);
bool QueryEnum(const std::string& EnumName, const std::string& Key,
               platform::automation::Variant& Entry, std::int32_t index = 0);
std::int32_t GetDocTypeByExtension(const std::string& Extension);
std::string GetExtensionByDocType(std::int32_t DocType, bool ShortForm);
std::int32_t GetDocTypeFlag(std::int32_t DocType);
std::string GetSelectViewByDocType(std::int32_t DocType);
platform::automation::ObjectRef GetOpenFileAnyway(const std::string& DocName, bool& WasOpen);
}  // namespace detail

}  // namespace nrvsw
