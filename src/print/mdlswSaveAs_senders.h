#pragma once
// The two process-wide references of the publication module that keep armed keystroke senders
// alive until they have acted, one for each role. Each library has its own pair.
#include <memory>

#include "app/AppSeamsTable.h"

namespace nrvsw {
class clsSendkeys;
}

namespace nrvsw::detail {

extern std::shared_ptr<clsSendkeys> PendingKeystrokeSender;
extern std::shared_ptr<clsSendkeys> PendingDialogSender;

// Releases both (when the library stops); a released sender that has not acted never acts.
AppSeams::ReleaseSendkeysSignature ResetPendingSenders;

}  // namespace nrvsw::detail

namespace nrvsw {
// Fills the application core's slot ReleaseSendkeys.
void InstallPendingSenders();
}  // namespace nrvsw
