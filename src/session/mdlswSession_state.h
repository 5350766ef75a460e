#pragma once
// The state of the session module: one set per library, all empty, 0 or False at load.
#include <cstdint>
#include <string>

#include "platform/automation/Variant.h"

namespace nrvsw::detail {

inline constexpr char kSessionModule[] = "mdlswSession";

struct SessionState {
  std::string RevisionNumber;
  std::int32_t DateCode = 0;
  bool Connecting = false;
  bool ShutDown = false;
  std::int32_t ProcessID = 0;
  std::int32_t ThreadID = 0;
  std::int32_t Cookie = 0;
  bool IsAddIn = false;
  bool AddInConnected = false;
  bool SessionStartedByApp = false;
  std::string ExeFullName;
  std::string ClassName;
  std::string AppTitle;
  std::int32_t HWnd = 0;
  std::string ActiveDocTitle;
  std::string ActiveDocFullName;
  std::int32_t ActiveDocType = 0;
  platform::automation::ObjectRef ActiveDoc;
  std::string CurrentSaveAsFile;
};

SessionState& Session();

}  // namespace nrvsw::detail
