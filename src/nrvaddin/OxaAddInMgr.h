#pragma once
// The add-in manager that Norvane creates by "NrvSldWorksDLL.OxaAddInMgr" and runs through its
// call interface: it loads Norvane-side add-ins by ProgID, forwards Norvane's functions to them,
// prepares values through Norvane's callback object and takes everything down when Norvane
// closes. The first instance registers itself (a counted reference kept until the manager is
// unloaded); later ones work on the same module state.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/automation/Events.h"
#include "platform/automation/Guid.h"
#include "nrvaddin/OxaCallObject.h"

namespace nrvsw {

class NRV4CAD3D;
class clsNrvOxaAddIn;

inline constexpr platform::automation::Guid kOxaAddInMgr_CLSID =
    platform::automation::Guid::Literal("{5B1E7C32-9A4D-4F60-B8E3-2C7D1A9F4E52}");
inline constexpr char kOxaAddInMgrModule[] = "OxaAddInMgr";

class OxaAddInMgr : public OxaCallObject {
 public:
  using Variant = platform::automation::Variant;
  using ObjectRef = platform::automation::ObjectRef;

  // A new instance: counted, and registered and started when no manager is registered.
  static std::shared_ptr<OxaAddInMgr> New();

  Variant Run(const ObjectRef& Callback, const Variant& Args) override;

  // Members inside the library.
  std::string ProgID();
  std::string Text(std::int32_t Index);
  void SetText(std::int32_t Index, const std::string& Text);
  Variant TextRessource();
  void SetTextRessource(const Variant& Texts);
  void SetNrvEvents(const std::shared_ptr<NRV4CAD3D>& source);
  std::shared_ptr<NRV4CAD3D> NrvEvents() const { return events_; }
  std::int32_t LogMode();
  void SetLogMode(std::int32_t mode);
  bool NeedLog(std::int32_t Level);
  void LogMsg(std::int32_t Level, const std::string& Message, const std::string& Module,
              const std::string& ProcName, const Variant& ProcArgs = Variant::Missing(),
              const Variant& ProcVars = Variant::Missing(), const std::string& SourceApp = {});
  std::int32_t MsgToUser(const Variant& Msg, const std::string& Module, const std::string& Proc,
                         std::int32_t Buttons, const Variant& Title = Variant::Missing(),
                         const Variant& Helpfile = Variant::Missing(),
                         const Variant& Context = Variant::Missing(), std::int32_t MsgBoxType = 0);
  bool PrintLogMsg(const std::string& Message, const std::string& Module,
                   const std::string& ProcName, const std::string& SourceApp);

  const platform::automation::MemberTable& Members() const override;

 private:
  OxaAddInMgr() = default;
  void Initialize();
  void Terminate() noexcept;

  void LoadAddInManager();
  void UnLoadAddInManager();
  void Start();
  void Finish();
  void OnNrvDestroy();
  bool LoadAddIn(const std::string& ProgID, const ObjectRef& Callback);
  void UnLoadAddIn(const std::string& ProgID);
  std::int32_t CallBackAddIn(const std::string& ProgID, const std::string& FnName,
                             const Variant& Args, const ObjectRef& Callback);
  bool SetNoneCbPrepVar(const std::string& ProgID, const ObjectRef& Callback, const Variant& Args);
  std::string OxaCbPrep(const ObjectRef& Callback, const Variant& Args);
  bool ConnectToNRV(const ObjectRef& Callback);
  // The function of one Run call; its name is compared in upper case.
  Variant Dispatch(const std::string& fnName, const std::string& progId, const Variant& rest,
                   const ObjectRef& callback);

  void Events_NrvLogMsg(const std::string& Message, const std::string& Module,
                        const std::string& ProcName, const Variant& ProcArgs,
                        const Variant& ProcVars);
  void Events_NrvErrRaised(Variant& NrvApiError, const std::string& Module,
                           const std::string& ProcName);

  std::shared_ptr<NRV4CAD3D> events_;
  platform::automation::EventCookie eventsCookie_ = 0;
};

}  // namespace nrvsw
