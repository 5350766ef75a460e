#pragma once
// The seam table of the application core's neighbours (foundation/Seam.h), apart from the core's
// calls through it (app/AppSeams.h), so that the procedures filling it are declared through its
// signatures without seeing those calls, whose names they share. Deliberate empties: the
// Norvane-side library leaves NewSwAddInCallbacks, NewSwEvents and NewSwOleMessageHandler empty
// (NRV_SEAM_ADDIN_ONLY in app/AppSeams.def), since the add-in's callback, event and
// message-handler classes exist in the add-in only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "foundation/Seam.h"
#include "platform/automation/Variant.h"

namespace nrvsw {

class INRV4CAD3D;
class clsISldWorks4EDM;
class ISwEventSink;

struct AppSeams {
  // An empty procedure's error gives the procedure's own name as its source.
  static constexpr const char* kErrorSource = nullptr;
#define NRV_SEAM(Name, ...) NRV_SEAM_MEMBER(AppSeams, Name, __VA_ARGS__)
#include "app/AppSeams.def"
#undef NRV_SEAM
};

AppSeams& TheAppSeams();

}  // namespace nrvsw
