#include "platform/sldworks/SwObject.h"

#include "platform/automation/Error.h"
#include "platform/automation/FaultPoints.h"
#include "platform/automation/StandInCallCounts.h"
#include "platform/sldworks/FailureInjection.h"
#include "platform/sldworks/SwConstants.h"

namespace platform::sldworks {

void SwObject::Enter(std::string_view member) const {
  ++automation::theStandInCallCounts.solidWorksMembers;
  // The per-member map is optional, and without one only the total above grows. Its keys join type
  // and member with a dot.
  if (auto* byMember = automation::theStandInCallCounts.solidWorksByMember)
    ++(*byMember)[TypeName().append(".").append(member)];
  CheckInjectedFailure(*this, TypeName(), member);
  // Testing `active` first keeps PassFaultPoint from being called at all while fault points are
  // off.
  if (automation::theFaultPoints.active &&
      automation::PassFaultPoint(automation::FaultKind::SolidWorksMember, member, TypeName())) {
    if (automation::CurrentFaultAnswer() == automation::FaultAnswer::HostGone)
      automation::Raise(
          server_error::kDisconnected, "SldWorks",
          "Automation error: The object invoked has disconnected from its clients. (" +
              std::string(member) + ")");
    automation::Raise(static_cast<std::int32_t>(0x80004005u), "SldWorks",
                      "Automation error: Unspecified error (" + std::string(member) + ")");
  }
}

void SwObject::Gone() {
  // E_FAIL, as an object whose server-side counterpart no longer exists answers.
  automation::Raise(static_cast<std::int32_t>(0x80004005u), "SldWorks",
                    "Automation error: the object is no longer valid");
}

}  // namespace platform::sldworks
