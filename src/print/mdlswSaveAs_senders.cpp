#include "print/mdlswSaveAs_senders.h"

#include "app/AppSeams.h"
#include "print/clsSendkeys.h"

namespace nrvsw::detail {

std::shared_ptr<clsSendkeys> PendingKeystrokeSender;
std::shared_ptr<clsSendkeys> PendingDialogSender;

void ResetPendingSenders() {
  // Moved out first: a sender's release must not find itself still referenced.
  auto keystroke = std::move(PendingKeystrokeSender);
  auto dialog = std::move(PendingDialogSender);
}

}  // namespace nrvsw::detail

namespace nrvsw {

void InstallPendingSenders() { TheAppSeams().ReleaseSendkeys = detail::ResetPendingSenders; }

}  // namespace nrvsw
