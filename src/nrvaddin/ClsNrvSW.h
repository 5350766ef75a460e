#pragma once
// The call class that Norvane creates by "NrvSldWorksDLL.ClsNrvSW" to run the CAD functions: each
// Run names a function in the first argument. A few names are its own (load and unload the
// SolidWorks add-in, values prepared through Norvane's callback object, Norvane's shut-down);
// every other name becomes an event of the class's connection object, which the event listener
// runs through the session object. The result also goes back as Norvane's variable
// "OxaCallReturn". Instances hold nothing: the add-in object and the connection object are the
// library's (ClsNrvSW_state.h).
#include <cstdint>
#include <memory>
#include <string>

#include "nrvaddin/OxaCallObject.h"
#include "platform/automation/Guid.h"

namespace nrvsw {

inline constexpr platform::automation::Guid kClsNrvSW_CLSID =
    platform::automation::Guid::Literal("{9C4E2B71-3D68-4A5F-B0E9-71A2D6C83F15}");
inline constexpr char kClsNrvSWModule[] = "ClsNrvSW";
inline constexpr const char* kClsNrvSWProgID = "NrvSldWorksDLL.ClsNrvSW";

class ClsNrvSW : public OxaCallObject {
 public:
  using Variant = platform::automation::Variant;
  using ObjectRef = platform::automation::ObjectRef;

  // A new instance, counted; the first one loads the add-in object (which starts the application
  // object) and makes the unconnected connection object.
  static std::shared_ptr<ClsNrvSW> New();

  Variant Run(const ObjectRef& Callback, const Variant& Args) override;
  const platform::automation::MemberTable& Members() const override;

 private:
  ClsNrvSW() = default;
  void Initialize();
  void Terminate() noexcept;

  // The built-in name's branch, or the event of any other non-empty name.
  Variant RunFunction(const std::string& FnName, const Variant& Rest, const ObjectRef& Callback);
};

// The steps behind the built-in names, on the library's add-in and connection object.
bool ClsNrvSW_LoadAddIn(const std::string& ProgID, const platform::automation::ObjectRef& Callback);
bool ClsNrvSW_UnLoadAddIn();
bool ClsNrvSW_ConnectAddIn(const platform::automation::ObjectRef& Callback);
// The EventReturn of the function's event; 0 when it raises none, -1 when no connection is made.
std::int32_t ClsNrvSW_CallBackAddIn(const std::string& FnName,
                                    const platform::automation::Variant& Args,
                                    const platform::automation::ObjectRef& Callback);
void ClsNrvSW_OnNrvDestroy(const platform::automation::ObjectRef& Callback);
bool ClsNrvSW_SetNoneCbPrepVar(const platform::automation::ObjectRef& Callback,
                               const platform::automation::Variant& Args);
std::string ClsNrvSW_OxaCbPrep(const platform::automation::ObjectRef& Callback,
                               const platform::automation::Variant& Args);

}  // namespace nrvsw
