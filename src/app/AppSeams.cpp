#include "app/AppNeighbours.h"

#include "nrv/INRV4CAD3D.h"
#include "platform/automation/Error.h"
#include "app/clsISldWorks4EDM.h"

namespace nrvsw {

using platform::automation::ObjectRef;

AppNeighbours& TheAppNeighbours() {
  static auto* neighbours = new AppNeighbours();
  return *neighbours;
}

namespace detail {

namespace {
template <typename Creator, typename... Args>
auto Create(const Creator& creator, const char* className, Args&&... args) {
  if (!creator) {
    platform::automation::Raise(platform::automation::err::kCannotCreateObject, className);
  }
  return creator(std::forward<Args>(args)...);
}
}  // namespace

std::shared_ptr<INRV4CAD3D> NewNRV4CAD3D() {
  return Create(TheAppNeighbours().NewNRV4CAD3D, "NRV4CAD3D");
}
ObjectRef NewNrvEventListener(const std::shared_ptr<INRV4CAD3D>& connection) {
  return Create(TheAppNeighbours().NewNrvEventListener, "clsNrvEventListener", connection);
}
std::shared_ptr<clsISldWorks4EDM> NewSldWorks4EDM() {
  return Create(TheAppNeighbours().NewSldWorks4EDM, "clsSldWorks4EDM");
}
ObjectRef NewSwAddInCallbacks() {
  return Create(TheAppNeighbours().NewSwAddInCallbacks, "clsSwAddInCallbacks");
}
std::shared_ptr<ISwEventSink> NewSwEvents() {
  return Create(TheAppNeighbours().NewSwEvents, "clsSwEvents");
}
ObjectRef NewSwOleMessageHandler() {
  return Create(TheAppNeighbours().NewSwOleMessageHandler, "clsSwOleMessageHandler");
}

template <typename Slot>
const Slot& Procedure(const Slot& slot, const char* name) {
  if (!slot) {
    platform::automation::Raise(platform::automation::err::kObjectDoesNotSupportProperty, name,
                                std::string("Object doesn't support this property or method: ") + name);
  }
  return slot;
}

void AddToEnum(const std::string& EnumName, std::int32_t ItemKind,
               const platform::automation::Variant& Item, bool Replace, std::int32_t index) {
  Procedure(TheAppNeighbours().AddToEnum, "AddToEnum")(EnumName, ItemKind, Item, Replace, index);
}
void RemoveFromEnum(const std::string& EnumName, const std::string& Key, std::int32_t index) {
  Procedure(TheAppNeighbours().RemoveFromEnum, "RemoveFromEnum")(EnumName, Key, index);
}
bool QueryEnum(const std::string& EnumName, const std::string& Key,
               platform::automation::Variant& Entry, std::int32_t index) {
  return Procedure(TheAppNeighbours().QueryEnum, "QueryEnum")(EnumName, Key, Entry, index);
}
std::int32_t GetDocTypeByExtension(const std::string& Extension) {
  return Procedure(TheAppNeighbours().GetDocTypeByExtension, "GetDocTypeByExtension")(Extension);
}
std::string GetExtensionByDocType(std::int32_t DocType, bool ShortForm) {
  return Procedure(TheAppNeighbours().GetExtensionByDocType, "GetExtensionByDocType")(DocType,
                                                                                    ShortForm);
}
std::int32_t GetDocTypeFlag(std::int32_t DocType) {
  return Procedure(TheAppNeighbours().GetDocTypeFlag, "GetDocTypeFlag")(DocType);
}
std::string GetSelectViewByDocType(std::int32_t DocType) {
  return Procedure(TheAppNeighbours().GetSelectViewByDocType, "GetSelectViewByDocType")(DocType);
}
ObjectRef GetOpenFileAnyway(const std::string& DocName, bool& WasOpen) {
  return Procedure(TheAppNeighbours().GetOpenFileAnyway, "GetOpenFileAnyway")(DocName, WasOpen);
}

}  // namespace detail

}  // namespace nrvsw
