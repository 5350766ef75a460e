#pragma once
// What the selection manager hands out of each selected item (the component or the configuration
// itself), and the older queries without a selection mark that earlier revisions offer.
#include "platform/automation/Members.h"
#include "platform/sldworks/Selection.h"

namespace platform::sldworks {

void AddSelectedObjectMembers(automation::MemberList<SelectionManager>& m);

}  // namespace platform::sldworks
