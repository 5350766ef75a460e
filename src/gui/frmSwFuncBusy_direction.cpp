// The direction of a function (which side gives, which receives) and the delay before its call.
#include "foundation/ProcScope.h"
#include "gui/frmSwFuncBusy_tables.h"
#include "gui/frmSwFuncBusy_wording.h"

namespace nrvsw {

using detail::KeyIs;
using platform::automation::Variant;

// The key is a number only if the function has no name, so the OXA delay applies to number 96 with
// an empty name. Named functions get the default delay.
std::int32_t GetTriggerDelay(const Variant& Func, std::int32_t DefaultTriggerDelay,
                             std::int32_t OxaCallTriggerDelay) {
  ProcScope scope(kFrmSwFuncBusyModule, "GetTriggerDelay", {{"Func", Func}});
  std::int32_t delay = DefaultTriggerDelay;
  try {
    if (KeyIs(Func, {kGuiFuncOxaCall})) delay = OxaCallTriggerDelay;
  } catch (...) {
    scope.ReportError();
    // Sets the fallback again, so the answer after a failure does not depend on how far the try
    // block got.
    delay = DefaultTriggerDelay;
  }
  scope.Var("Delay", delay);
  return delay;
}

// The answer must be 0 or 1, because ShowDirection uses it as an index into its two arrows and
// raises for anything else. Numbers and names stand in one list, as the key may be either.
std::int32_t GetFuncArrowIndex(const Variant& Func) {
  ProcScope scope(kFrmSwFuncBusyModule, "GetFuncArrowIndex", {{"Func", Func}});
  std::int32_t direction = 0;
  try {
    // The functions that bring something from Norvane into the CAD system; all others give.
    if (KeyIs(Func, {2,
                     3,
                     4,
                     5,
                     6,
                     9,
                     12,
                     13,
                     14,
                     15,
                     16,
                     23,
                     24,
                     25,
                     26,
                     30,
                     31,
                     32,
                     39,
                     42,
                     43,
                     44,
                     49,
                     51,
                     54,
                     55,
                     56,
                     57,
                     58,
                     59,
                     66,
                     67,
                     68,
                     71,
                     kGuiFuncOxaCall,
                     "NEWDOC",
                     "INSERTDOC",
                     "OPENDOC",
                     "UPDATEPROPS",
                     "UPDATEDOCINFOS",
                     "UPDATESELECTEDCOMPONENT",
                     "UPDATEDOCUMENT",
                     "REPLACESELECTEDCOMPONENT",
                     "NEWDRAWINGFROMMODEL",
                     "NEWDRAWINGFROMSELECTEDCOMPONENT",
                     "OPENDRAWINGFROMMODEL",
                     "OPENDRAWINGFROMSELECTEDCOMPONENT"})) {
      // Number 2 or NEWDOC arrives here and shows the arrow to SolidWorks. Number 7 or PRINTDOC is
      // not listed and keeps 0, the arrow to Norvane.
      direction = 1;
    }
  } catch (...) {
    scope.ReportError();
    // After a failure the function counts as giving to Norvane, the same answer as for an unlisted
    // key.
    direction = 0;
  }
  scope.Var("FuncArrowIndex", direction);
  return direction;
}

}  // namespace nrvsw
