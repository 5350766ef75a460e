#pragma once
// The add-in class through which SolidWorks loads the library: the first object starts the
// application, ConnectToSW hands the running SolidWorks to the session object, registers the
// callback object, connects to Norvane and builds the GUI, DisconnectFromSW undoes that, and the
// release of the last object after a connection finishes the application.
#include <cstdint>
#include <memory>

#include "app/CAD_AddIn.h"
#include "gui/AddInLoaded.h"
#include "platform/automation/Guid.h"
#include "platform/automation/Members.h"
#include "platform/sldworks/SwAddin.h"

namespace nrvsw {

inline constexpr platform::automation::Guid kClsSW4NRV_Guid =
    platform::automation::Guid::Literal(kClsSW4NRV_CLSID);
inline constexpr const char* kClsSW4NRV_ProgID = "NrvSWAddIn.clsSW4NRV";
inline constexpr char kClsSW4NRV_Module[] = "clsSW4NRV";

// Live objects of the class; a process-wide value of the library (gAddInLoaded beside it).
extern std::int32_t gAddInInstances;

class clsSW4NRV : public platform::automation::AutomationObject,
                  public platform::sldworks::SwAddin {
 public:
  // A new object; its release runs as an explicit step of a deleter that never throws.
  static std::shared_ptr<clsSW4NRV> New();

  bool ConnectToSW(const platform::automation::ObjectRef& ThisSW, std::int32_t Cookie) override;
  bool DisconnectFromSW() override;

  void* QueryInterface(const platform::automation::Guid& iid) override;
  // Its own default interface publishes no member.
  const platform::automation::MemberTable& Members() const override;

 private:
  clsSW4NRV() = default;
  void Class_Initialize();
  void Class_Terminate();

  std::int32_t cookie_ = 0;
};

}  // namespace nrvsw
