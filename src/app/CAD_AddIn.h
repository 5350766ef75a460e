#pragma once
// A CAD add-in as the CAD system's registry lists it, and the class id of the system's own add-in.
#include <cstdint>
#include <string>

#include "platform/automation/Guid.h"

namespace nrvsw {

struct CLSID {
  std::string String;               // the class id as text
  platform::automation::Guid GUID;  // parsed when String is a valid class id in braces
};

struct CAD_AddIn {
  std::string key;
  nrvsw::CLSID CLSID;
  std::string ProgID;
  std::string InProcServer32;
  std::string Description;
  std::string Title;
  std::int32_t Status = 0;
  bool IsCOM = false;
  bool LoadOnStartUp = false;
};

// The class id of the add-in class clsSW4NRV of NrvSWAddIn, as the add-in lists write it (braces,
// upper-case hexadecimal digits).
inline constexpr const char* kClsSW4NRV_CLSID = "{059C8BB3-58C4-4384-A6AF-2B88FC0A2CE3}";

}  // namespace nrvsw
