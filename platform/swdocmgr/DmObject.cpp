/*
 * Gives the automation objects their common entry check and the error for a closed document or a
 * lost element.
 */
#include "platform/swdocmgr/DmObject.h"

#include "platform/automation/Error.h"
#include "platform/automation/FaultPoints.h"
#include "platform/sldworks/FailureInjection.h"

namespace platform::swdocmgr {

void DmObject::Enter(std::string_view member) const {
  // Failures shared with the SolidWorks side are tried first, then fault points for this library.
  // Either one raises, so the calling member has changed nothing yet.
  sldworks::CheckInjectedFailure(*this, TypeName(), member);
  if (automation::FaultPointFails(automation::FaultKind::DocMgrMember, member, TypeName()))
    automation::Raise(static_cast<std::int32_t>(0x80004005u), "SwDocumentMgr",
                      "Automation error: Unspecified error (" + std::string(member) + ")");
}

void DmObject::Gone() {
  // E_FAIL, as the library answers for a document that it has closed.
  automation::Raise(static_cast<std::int32_t>(0x80004005u), "SwDocumentMgr",
                    "Automation error: the document is closed");
}

}  // namespace platform::swdocmgr
