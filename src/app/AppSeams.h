#pragma once
// The classes and procedures of neighbouring subsystems that the application core creates or calls
// at start and stop: the connection object and its listener, the session object and its helper
// objects, the named run-time lists and the library's dialogs. Each owning subsystem fills its
// slot when the library loads; tests put doubles here. A class whose slot is empty cannot be
// created (error 429, as for a class that is not registered); an empty list or dialog slot means
// that no such list or dialog exists, so there is nothing to clear or unload.
//
// A seam table (foundation/Seam.h). Deliberate empties: the Norvane-side library leaves
// NewSwAddInCallbacks, NewSwEvents and NewSwOleMessageHandler empty, since the add-in's callback,
// event and message-handler classes exist in the add-in only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/automation/Variant.h"

namespace nrvsw {

class INRV4CAD3D;
class clsISldWorks4EDM;
class ISwEventSink;

struct AppSeams {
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
  // Releases the publication functions' two key-sending objects (clsSendkeys).
  std::function<void()> ReleaseSendkeys;

  // The named run-time lists (KnownDocuments, ...): AddToEnum (list, item kind 7 structure record,
  // 8 by element 0, 9 by elements 0 and 1; item; replace; document-type index), RemoveFromEnum
  // (list, key, index) and QueryEnum (list, key, out entry, index: true with the stored entry).
  std::function<void(const std::string& EnumName, std::int32_t ItemKind,
                     const platform::automation::Variant& Item, bool Replace, std::int32_t index)>
      AddToEnum;
  std::function<void(const std::string& EnumName, const std::string& Key, std::int32_t index)>
      RemoveFromEnum;
  std::function<bool(const std::string& EnumName, const std::string& Key,
                     platform::automation::Variant& Entry, std::int32_t index)>
      QueryEnum;
  // The file-type helpers: document type by extension (0 for none), the extension of a type, the
  // type's bit in a document-type mask, and the view of Norvane's selection window for a type.
  std::function<std::int32_t(const std::string& Extension)> GetDocTypeByExtension;
  std::function<std::string(std::int32_t DocType, bool ShortForm)> GetExtensionByDocType;
  std::function<std::int32_t(std::int32_t DocType)> GetDocTypeFlag;
  std::function<std::string(std::int32_t DocType)> GetSelectViewByDocType;
  // The CAD document of that name when it is open in the CAD system (read-only, every other
  // option off, so that a closed file is not opened); Nothing otherwise.
  std::function<platform::automation::ObjectRef(const std::string& DocName, bool& WasOpen)>
      GetOpenFileAnyway;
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
