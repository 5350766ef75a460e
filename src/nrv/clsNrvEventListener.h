#pragma once
// The listener of the connection object's events: each document event and a custom add-in call
// becomes a named CAD function run through the session object's CallFunc, a tracer line goes to
// the application log, a connection-layer error to the central error handler, and Norvane's end
// to the application.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/automation/Events.h"
#include "platform/automation/Members.h"

namespace nrvsw {

class NRV4CAD3D;

class clsNrvEventListener : public platform::automation::AutomationObject {
 public:
  using Variant = platform::automation::Variant;

  // Bound to the library's connection object when it exists; unbound otherwise.
  static std::shared_ptr<clsNrvEventListener> New();
  ~clsNrvEventListener() override;

  // The connection object whose events the listener receives; null unbinds.
  std::shared_ptr<NRV4CAD3D> Events() const { return events_; }
  void SetEvents(const std::shared_ptr<NRV4CAD3D>& source);

  // The handlers, by event.
  void Events_CreateNewDoc(const Variant& Args, std::int32_t& EventReturn);
  void Events_OpenDocument(const Variant& Args, std::int32_t& EventReturn);
  void Events_InsertDocument(const Variant& Args, std::int32_t& EventReturn);
  void Events_PrintDocument(const Variant& Args, std::int32_t& EventReturn);
  void Events_ReplaceComponent(const Variant& Args, std::int32_t& EventReturn);
  void Events_ChangeReference(const Variant& Args, std::int32_t& EventReturn);
  void Events_DocInfoChanged(const Variant& Args, std::int32_t& EventReturn);
  void Events_OxaCustomCall(const std::string& ProcName, const Variant& Args,
                            std::int32_t& EventReturn);
  void Events_NrvLogMsg(const std::string& Message, const std::string& Module,
                        const std::string& ProcName, const Variant& ProcArgs,
                        const Variant& ProcVars);
  void Events_NrvErrRaised(Variant& NrvApiError, const std::string& Module,
                           const std::string& ProcName, const Variant& ProcArgs,
                           const Variant& ProcVars);
  void Events_NorvaneTerminate();

  const platform::automation::MemberTable& Members() const override;

 private:
  clsNrvEventListener() = default;
  Variant Dispatch(std::int32_t dispId, platform::automation::Args& args);

  std::shared_ptr<NRV4CAD3D> events_;
  platform::automation::EventBinding binding_;
};

// "old=new" of a reference change, each name trimmed; false for a text that is not one pair.
bool ParseChangeReference(const std::string& pair, std::string& oldName, std::string& newName);

}  // namespace nrvsw
