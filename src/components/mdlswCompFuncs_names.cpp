// A component's full name cut into its path, its own name and its instance number.
#include "app/mdlAppGlobals.h"
#include "app/clsApp.h"
#include "components/mdlswCompFuncs.h"
#include "components/mdlswCompFuncs_detail.h"
#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "platform/automation/Strings.h"

namespace nrvsw {

using detail::kCompFuncsModule;
using platform::automation::InStrRev;
using platform::automation::Left;
using platform::automation::Mid;
using platform::automation::Variant;

// Cuts at the last "/" and keeps that slash in the path: "A-1/B-2/C-3" gives the path "A-1/B-2/"
// and returns "C-3". The two arguments must be different strings, because the path may be cleared
// before the full name is returned.
std::string CutComponentPath(const std::string& FullComponentName, std::string& ComponentPath) {
  const std::int32_t slash = InStrRev(FullComponentName, "/");
  if (slash == 0) {
    ComponentPath.clear();
    return FullComponentName;
  }
  ComponentPath = Left(FullComponentName, slash);
  return Mid(FullComponentName, slash + 1);
}

// Returns the name without its number, or the whole name with an empty InstanceNumber when no
// numeric ending is found. ExtRef chooses between the "<12>" and the "-12" form.
std::string CutInstanceNumber(const std::string& FullComponentName, bool ExtRef,
                              std::string& InstanceNumber) {
  ProcScope scope(kCompFuncsModule, "CutInstanceNumber",
                  {{"FullComponentName", FullComponentName}, {"ExtRef", ExtRef}});
  std::string ComponentName;
  std::int32_t open = 0;
  std::int32_t close = 0;
  std::int32_t dash = 0;
  auto noteExit = [&] {
    scope.Var("ComponentName", ComponentName);
    scope.Var("InstanceNumber", InstanceNumber);
    if (ExtRef) {
      scope.Var("PosLT", open);
      scope.Var("PosGT", close);
    } else {
      scope.Var("PosMinus", dash);
    }
  };
  // Cleared ahead of the search, so a number from an earlier call cannot remain when nothing is
  // cut off.
  InstanceNumber.clear();
  try {
    clsApp& app = Existing(ThisApp);
    ComponentName = FullComponentName;
    if (ExtRef) {
      open = InStrRev(FullComponentName, "<");
      close = InStrRev(FullComponentName, ">");
      // A ">" before the "<" leaves a negative length: an error, reported below.
      if (open > 0 && close > 0 &&
          app.IsNumeric(Variant(Mid(FullComponentName, open + 1, close - open - 1)))) {
        ComponentName = Left(FullComponentName, open - 1);
        // The brackets stay in the number here: "Bolt<12>" has "<" at 5 and ">" at 8, tests "12",
        // and gives "Bolt" and "<12>".
        InstanceNumber = Mid(FullComponentName, open);
      }
    } else {
      dash = InStrRev(FullComponentName, "-");
      // Only the last dash counts, and only before a number: "Plate-A-3" gives "Plate-A" and "3",
      // while "Plate-A" stays whole.
      if (dash > 0 && app.IsNumeric(Variant(Mid(FullComponentName, dash + 1)))) {
        ComponentName = Left(FullComponentName, dash - 1);
        InstanceNumber = Mid(FullComponentName, dash + 1);
      }
    }
    noteExit();
    return ComponentName;
  } catch (...) {
    scope.ReportError();
    // After an error the caller gets an empty name, not the uncut one; the exception goes no
    // further.
    ComponentName.clear();
    noteExit();
    return ComponentName;
  }
}

}  // namespace nrvsw
