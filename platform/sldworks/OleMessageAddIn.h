#pragma once
// The OLE message add-in of the SolidWorks installation: a SolidWorks add-in that the machine
// provides itself, which switches SolidWorks' OLE server-busy and not-responding dialogs and sets
// its OLE retry reply. Loaded, SolidWorks answers it for GetAddInObject with its class id; the
// application keeps what it has set (OleMessageStates), for tests and the host.
#include <cstdint>

#include "platform/automation/Guid.h"

namespace platform::sldworks {

inline constexpr automation::Guid kOleMessageAddInClsid =
    automation::Guid::Literal("{0C5A7E3B-2D94-4F61-8B07-E3A91C4D6F28}");
inline constexpr const char* kOleMessageAddInProgId = "SwOleMsg.AddIn";
// The library Windows would name for it; no file backs it.
inline constexpr const char* kOleMessageAddInLibrary =
    "C:\\Program Files\\SolidWorks\\swolemsg.dll";

// The add-in's control interface; its methods in their published order.
class IOleMessageAddInControl {
 public:
  static constexpr automation::Guid kIid =
      automation::Guid::Literal("{9E4B1F60-3A7C-4D25-A8E9-51C0D7B2E46A}");

  virtual void DisableNotRespondingDialog() = 0;
  virtual void EnableNotRespondingDialog() = 0;
  virtual void DisableServerBusyDialog() = 0;
  virtual void EnableServerBusyDialog() = 0;
  virtual void Reserved() = 0;
  virtual void SetRetryReply(std::int32_t reply) = 0;

 protected:
  ~IOleMessageAddInControl() = default;
};

// What the add-in has set in SolidWorks: both dialogs start on, the retry reply at 0.
struct OleMessageStates {
  bool serverBusyDialogEnabled = true;
  bool notRespondingDialogEnabled = true;
  std::int32_t retryReply = 0;
};

// Registers the add-in's class and enters it in SolidWorks' add-in list and, when asked, in the
// user's start-up list (as the installation does).
void RegisterOleMessageAddIn(bool loadAtStartup = true);

}  // namespace platform::sldworks
