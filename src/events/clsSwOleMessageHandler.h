#pragma once
// The switch of SolidWorks' OLE server-busy and not-responding dialogs and of its OLE retry reply.
// It drives the OLE message add-in loaded in SolidWorks, found once, at creation, through the
// session by that add-in's class id; without it every switch only logs. The two flags are this
// instance's own record of what it switched off. Its release switches back on what it switched
// off: make it with New(), whose deleter runs that terminate step.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/automation/Members.h"
#include "platform/sldworks/OleMessageAddIn.h"

namespace nrvsw {

class clsSwOleMessageHandler : public platform::automation::AutomationObject {
 public:
  static constexpr platform::automation::Guid kClsid =
      platform::automation::Guid::Literal("{D3A61B5E-8C27-4E90-B4F1-6A0E92C7D815}");
  static constexpr const char* kProgId = "NrvSWAddIn.clsSwOleMessageHandler";

  static std::shared_ptr<clsSwOleMessageHandler> New();

  void DisableNotRespondingDialog();
  void DisableServerBusyDialog();
  void EnableNotRespondingDialog();
  void EnableServerBusyDialog();
  void SetRetryReply(std::int32_t& nRetryReply);
  bool ServerBusyDialogEnabled();
  bool NotRespondingDialogEnabled();

  std::string TypeName() const override { return "clsSwOleMessageHandler"; }
  const platform::automation::MemberTable& Members() const override;

 private:
  clsSwOleMessageHandler() = default;
  void Class_Initialize();
  void Class_Terminate();
  // The pattern of the four switches: the add-in's method, then the dialog's flag.
  void Switch(const char* proc, const char* flagName, bool& flag, bool switchOff,
              void (platform::sldworks::IOleMessageAddInControl::*method)());
  bool DialogEnabled(const char* property, bool disabled);

  std::shared_ptr<platform::sldworks::IOleMessageAddInControl> OleMessageAddIn;
  bool ServerBusyDialogDisabled = false;
  bool NotRespondingDialogDisabled = false;
};

// Fills the application core's slot NewSwOleMessageHandler.
void InstallOleMessageHandler();

}  // namespace nrvsw
