/*
 * Asks the session object for its revision text on each call, caching nothing.
 */
#include "docmgr/DmCadRevision.h"

#include "platform/automation/Convert.h"
#include "app/clsISldWorks4EDM.h"

namespace nrvsw {

double DmCadRevision() {
  return gSldWorks4EDM ? platform::automation::Val(gSldWorks4EDM->RevisionNumber()) : 0;
}

}  // namespace nrvsw
