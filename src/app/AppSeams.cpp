#include "app/AppSeams.h"

#include "nrv/INRV4CAD3D.h"
#include "platform/automation/Error.h"
#include "app/clsISldWorks4EDM.h"

namespace nrvsw {

using platform::automation::ObjectRef;

AppSeams& TheAppSeams() {
  static auto* table = new AppSeams();
  return *table;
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
  return Create(TheAppSeams().NewNRV4CAD3D, "NRV4CAD3D");
}
ObjectRef NewNrvEventListener(const std::shared_ptr<INRV4CAD3D>& connection) {
  return Create(TheAppSeams().NewNrvEventListener, "clsNrvEventListener", connection);
}
std::shared_ptr<clsISldWorks4EDM> NewSldWorks4EDM() {
  return Create(TheAppSeams().NewSldWorks4EDM, "clsSldWorks4EDM");
}
ObjectRef NewSwAddInCallbacks() {
  return Create(TheAppSeams().NewSwAddInCallbacks, "clsSwAddInCallbacks");
}
std::shared_ptr<ISwEventSink> NewSwEvents() {
  return Create(TheAppSeams().NewSwEvents, "clsSwEvents");
}
ObjectRef NewSwOleMessageHandler() {
  return Create(TheAppSeams().NewSwOleMessageHandler, "clsSwOleMessageHandler");
}

void AddToEnum(const std::string& EnumName, std::int32_t ItemKind,
               const platform::automation::Variant& Item, bool Replace, std::int32_t index) {
  Seam(TheAppSeams().AddToEnum, "AddToEnum")(EnumName, ItemKind, Item, Replace, index);
}
void RemoveFromEnum(const std::string& EnumName, const std::string& Key, std::int32_t index) {
  Seam(TheAppSeams().RemoveFromEnum, "RemoveFromEnum")(EnumName, Key, index);
}
bool QueryEnum(const std::string& EnumName, const std::string& Key,
               platform::automation::Variant& Entry, std::int32_t index) {
  return Seam(TheAppSeams().QueryEnum, "QueryEnum")(EnumName, Key, Entry, index);
}
std::int32_t GetDocTypeByExtension(const std::string& Extension) {
  return Seam(TheAppSeams().GetDocTypeByExtension, "GetDocTypeByExtension")(Extension);
}
std::string GetExtensionByDocType(std::int32_t DocType, bool ShortForm) {
  return Seam(TheAppSeams().GetExtensionByDocType, "GetExtensionByDocType")(DocType, ShortForm);
}
std::int32_t GetDocTypeFlag(std::int32_t DocType) {
  return Seam(TheAppSeams().GetDocTypeFlag, "GetDocTypeFlag")(DocType);
}
std::string GetSelectViewByDocType(std::int32_t DocType) {
  return Seam(TheAppSeams().GetSelectViewByDocType, "GetSelectViewByDocType")(DocType);
}
ObjectRef GetOpenFileAnyway(const std::string& DocName, bool& WasOpen) {
  return Seam(TheAppSeams().GetOpenFileAnyway, "GetOpenFileAnyway")(DocName, WasOpen);
}

}  // namespace detail

}  // namespace nrvsw
