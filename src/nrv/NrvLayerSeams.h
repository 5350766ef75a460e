#pragma once
// Where the connection object and the connection module reach procedures that other parts of the
// layer and the record functions supply and tests replace: the connect procedures of the
// connection module and the record functions. The owner of each procedure fills its slot when the
// library loads; tests fill them with doubles. An empty slot raises error 438, as a member the
// object does not offer. The record functions no test replaces are declared in
// nrv/NrvRecordProcs.h, the new-record dialog's drop in nrv/NrvDialogProcs.h; the connection
// module's calls in mdlNrvConnect_calls.h, whose declarations give the connect entries their types.
#include <cstdint>
#include <functional>
#include <string>

#include "foundation/Seam.h"
#include "nrv/mdlNrvConnect_calls.h"
#include "nrv/mdlNrvConnect_connect.h"
#include "platform/automation/Variant.h"

namespace nrvsw {

using platform::automation::ObjectRef;
using platform::automation::Variant;

// Connecting, disconnecting and expressions.
struct NrvCallLayerSeams {
  static constexpr const char* kErrorSource = "NRV4CAD3D";
#define NRV_SEAM(Name, ...) NRV_SEAM_MEMBER(NrvCallLayerSeams, Name, __VA_ARGS__)
#include "nrv/NrvCallLayerSeams.def"
#undef NRV_SEAM
};

// The record functions that the connection layer itself needs: the call layer asks for a file's
// record key, the connection object reads and writes record fields.
struct NrvRecordSeams {
  static constexpr const char* kErrorSource = "NRV4CAD3D";
  using RecordDialogFunc = void(std::int32_t DlgStyle, const std::string& DocFullName,
                                std::string& ORXKEY, const std::string& SuperDocName,
                                bool IsLibraryPart);
#define NRV_SEAM(Name, ...) NRV_SEAM_MEMBER(NrvRecordSeams, Name, __VA_ARGS__)
#include "nrv/NrvRecordSeams.def"
#undef NRV_SEAM
};

NrvCallLayerSeams& TheNrvCallLayer();
NrvRecordSeams& TheNrvRecordFuncs();

}  // namespace nrvsw
