#pragma once
// The keystroke sender: acts once, a given time after it is armed, on the user-interface thread.
// In the keystroke role it types a text into the window that has the keyboard focus; in the
// dialog role (armed with a KVX publisher) it runs the publisher, types the close keystrokes after
// an optional pause and closes a CAD document on request.
//
// Make one with New(): its release stops its timer and drops what it holds. A tick keeps the
// sender alive until it returns, since clearing its pending reference may drop the last one.
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/clsWinApiTimer.h"
#include "platform/automation/Events.h"
#include "platform/automation/Members.h"

namespace nrvsw {

class clsSendkeys : public platform::automation::AutomationObject {
 public:
  static std::shared_ptr<clsSendkeys> New();

  void StartSendkeysTimer(std::string& MessageToSend, std::int32_t& WriteRetard);
  void StartDialogTimer(platform::automation::ObjectRef& SwKVXPublisher, std::int32_t& StartRetard,
                        std::string& KVXCloseMessage, std::int32_t& KVXCloseRetard,
                        platform::automation::ObjectRef& SWCloseDoc, std::string& SWCloseDocument,
                        bool& MustCloseDoc);

  bool IsArmed() const { return MyTimer && MyTimer->Enabled(); }

  std::string TypeName() const override { return "clsSendkeys"; }
  const platform::automation::MemberTable& Members() const override;

 private:
  clsSendkeys() = default;
  void Class_Initialize();
  void Class_Terminate();
  void MyTimer_Timer();
  void SendAsKeystrokeRole();
  std::int32_t RunPublisher();

  std::shared_ptr<clsWinApiTimer> MyTimer;
  platform::automation::EventBinding MyTimerEvents;
  platform::automation::ObjectRef MySwKVXPublisher;
  std::string MyMessage;
  std::string MyKVXCloseMessage;
  std::int32_t MyKVXCloseRetard = 0;
  bool MyMustCloseDoc = false;
  platform::automation::ObjectRef MySWCloseDoc;
  std::string MySWCloseDocument;
};

// The class id under which this library serves clsSendkeys; each library has its own.
const platform::automation::Guid& clsSendkeysClsid();

}  // namespace nrvsw
