/*
 * Answers questions about the configurations of one document and makes a SwDMConfiguration wrapper
 * for the one asked for by name. Count, names and active name are forwarded directly to the held
 * manager. A lookup by name passes this wrapper's application and document on to the new wrapper
 * and gives it the object that the call returned. The interface member and the member table both
 * go through ConfigurationByName, so the two ways of calling share one path and one set of log
 * lines.
 */
#include "docmgr/SwDMConfigurationMgr.h"

#include "docmgr/ISwDMApplication.h"
#include "docmgr/ISwDMDocument.h"
#include "docmgr/SwDMConfiguration.h"
#include "platform/automation/Convert.h"
#include "platform/swdocmgr/DmObject.h"

namespace nrvsw {

using platform::automation::Args;
using platform::automation::InvokeKind;

namespace {
constexpr const char* kClass = "SwDMConfigurationMgr";
}  // namespace

SwDMConfigurationMgr::SwDMConfigurationMgr()
    : DmChildWrapper(kClass, "MyMgr", platform::swdocmgr::iid::kConfigurationMgr) {}

std::shared_ptr<SwDMConfigurationMgr> SwDMConfigurationMgr::New() {
  return Make<SwDMConfigurationMgr>();
}

std::shared_ptr<ISwDMApplication> SwDMConfigurationMgr::Application() {
  return ParentApplication();
}

std::shared_ptr<ISwDMDocument> SwDMConfigurationMgr::Document() { return ParentDocument(); }

std::int32_t SwDMConfigurationMgr::GetConfigurationCount() {
  return ForwardNumber("GetConfigurationCount", "GetConfigurationCount", "GetConfigurationCount");
}

std::shared_ptr<ISwDMConfiguration> SwDMConfigurationMgr::GetConfigurationByName(
    const std::string& ConfigurationName) {
  // The private method returns the concrete class, which the member table needs for its ObjectRef;
  // here the pointer is only narrowed to the interface.
  return ConfigurationByName(ConfigurationName);
}

std::shared_ptr<SwDMConfiguration> SwDMConfigurationMgr::ConfigurationByName(
    const std::string& ConfigurationName) {
  // Declared before the scope: after a failed call the new wrapper ends behind the exit line.
  std::shared_ptr<SwDMConfiguration> made;
  DmScope scope(kClass, "GetConfigurationByName",
                DmMessage().Text("ConfigurationName", ConfigurationName));
  // Kept apart from made: it is set only once the wrapper really holds an object, so a failure at
  // an earlier step returns null.
  std::shared_ptr<SwDMConfiguration> result;
  // Without an application no call is made. The result is null, but the exit line is still
  // written.
  if (App()) {
    scope.Run([&] {
      made = SwDMConfiguration::New();
      // The new wrapper gets the same parents as this one, so its Application and Document members
      // lead back to the same objects.
      made->SetApplication(App());
      made->SetDocument(Doc());
      // Without a held manager this call fails (error 91) and is reported.
      Args args{Variant(ConfigurationName)};
      made->SetHeldObject(CallHeld("GetConfigurationByName", InvokeKind::Method, args).AsObject());
      // An answer without an object is not an error here: the caller gets null, as for a failed
      // call, and never a wrapper that holds nothing.
      if (made->HeldObject()) {
        result = made;
      } else {
        made.reset();  // its end lines stand before this member's exit line
      }
    });
  }
  scope.Exit(DmMessage().Ref("GetConfigurationByName", PresenceWord(result, "SwDMConfiguration")));
  return result;
}

platform::automation::Variant SwDMConfigurationMgr::GetConfigurationNames() {
  DmScope scope(kClass, "GetConfigurationNames");
  const Variant result = ForwardValue(scope, "GetConfigurationNames", InvokeKind::Method);
  // Unlike the other array lines: no closing bracket and no count.
  scope.ExitWhenLogged([&result] {
    return "GetConfigurationNames[Variant/" + platform::automation::TypeName(result);
  });
  return result;
}

std::string SwDMConfigurationMgr::GetActiveConfigurationName() {
  return ForwardText("GetActiveConfigurationName", "GetActiveConfigurationName", InvokeKind::Method,
                     "GetActiveConfigurationName");
}

void* SwDMConfigurationMgr::QueryInterface(const platform::automation::Guid& iid) {
  // Other interface ids, including the basic ones, are left to DmWrapper. The cast is needed
  // because the interface is the second base and can have its own address.
  if (iid == ISwDMConfigurationMgr::kIid) return static_cast<ISwDMConfigurationMgr*>(this);
  return DmWrapper::QueryInterface(iid);
}

const platform::automation::MemberTable& SwDMConfigurationMgr::Members() const {
  using M = SwDMConfigurationMgr;
  using platform::automation::CStr;
  // Filled on the first call and shared by all instances; the entries work on the instance passed
  // as c, so they must not capture one.
  static const platform::automation::MemberList<M> table = [] {
    platform::automation::MemberList<M> m(kClass);
    m.Get("Application", [](M& c, Args&) { return Variant(c.ApplicationObject()); })
        .Get("Document", [](M& c, Args&) { return Variant(c.DocumentObject()); })
        .Method("GetConfigurationCount",
                [](M& c, Args&) { return Variant(c.GetConfigurationCount()); })
        .Method("GetConfigurationByName", {1, 0},
                [](M& c, Args& a) { return Variant(ObjectRef(c.ConfigurationByName(CStr(a[0])))); })
        .Method("GetConfigurationNames", [](M& c, Args&) { return c.GetConfigurationNames(); })
        .Method("GetActiveConfigurationName",
                [](M& c, Args&) { return Variant(c.GetActiveConfigurationName()); });
    return m;
  }();
  return table;
}

}  // namespace nrvsw
