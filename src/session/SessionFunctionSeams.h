#pragma once
// What the session object reaches of later subsystems: the Document Manager access object, the
// structure procedures, the CAD user interface (GUI refresh and removal, the GUI callback entry,
// the busy form, the GUI-status hooks) and the CAD event handling (the event test and the event
// handlers). Each subsystem fills its slots when the library loads; tests put doubles here. An
// empty class slot raises 429, an empty procedure slot 438 naming the procedure; only the GUI
// refresh and removal do nothing while empty, so that the add-in loads before its GUI exists. The
// user-interface and event entries are the add-in's own (NRV_SEAM_ADDIN_ONLY in the .def): the
// Norvane-side library leaves them empty. The structure procedures no test replaces are declared
// in session/SessionFunctionProcs.h.
#include <cstdint>
#include <functional>
#include <string>

#include "foundation/Seam.h"
#include "foundation/SharedNames.h"
#include "platform/automation/Variant.h"

namespace nrvsw {

struct SessionFunctionSeams {
  static constexpr const char* kErrorSource = "clsSldWorks4EDM";
  using ObjectRef = platform::automation::ObjectRef;
  using Variant = platform::automation::Variant;
  using Long = nrvsw::Long;
#define NRV_SEAM(Name, ...) NRV_SEAM_MEMBER(SessionFunctionSeams, Name, __VA_ARGS__)
#include "session/SessionFunctionSeams.def"
#undef NRV_SEAM
};

SessionFunctionSeams& TheSessionFunctionSeams();

namespace detail {
// A new clsSwDocMgr; error 429 while its subsystem has not filled the slot.
SessionFunctionSeams::NewSwDocMgrSignature NewSwDocMgr;
}  // namespace detail

}  // namespace nrvsw
