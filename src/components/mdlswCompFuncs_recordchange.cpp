// The follow-up after the Norvane record of a model file changed: a wait that lets queued work
// run, the record's values into the file's properties, the components that use the file renamed
// in the open assemblies, and the file closed again when the property update had to open it.
#include "app/clsApp.h"
#include "components/mdlswCompFuncs.h"
#include "components/mdlswCompFuncs_detail.h"
#include "components/mdlswCompFuncs_selection.h"
#include "foundation/Existing.h"
#include "foundation/clsWaitStation.h"
#include "nrv/INRV4CAD3D.h"
#include "nrv/NrvEnums.h"
#include "app/clsISldWorks4EDM.h"
#include "session/mdlswFuncCalls.h"

#include <optional>

namespace nrvsw {

using platform::automation::SafeArray;
using platform::automation::Variant;

namespace {

constexpr const char* kFnName = "OnEDMRecordChange";
// Norvane's answers for the automatic updates: property update on; browser names on (1 and 2).
constexpr std::int32_t kUpdateOn = 1;
constexpr std::int32_t kUpdateOnAlways = 2;

void HandOver(const std::string& ChangeFileName, const std::string& SuperDocFileName,
              const std::string& ContextORXKEY, std::int32_t WaitDelay) {
  if (ChangeFileName.empty()) return;
  Existing(gSldWorks4EDM)
      .CallFunc(kFnName,
                Variant(SafeArray::Of({Variant(ChangeFileName), Variant(SuperDocFileName),
                                       Variant(ContextORXKEY), Variant(WaitDelay)})),
                nullptr, NrvRecord, false, ChangeFileName, "", 0);
}

}  // namespace

void SW_OnEDMRecordChange(const std::string& ChangeFileName, const std::string& SuperDocFileName,
                          const std::string& ContextORXKEY, std::int32_t WaitDelay) {
  ProcScope scope(detail::kCompFuncsModule, "SW_OnEDMRecordChange", {}, ScopeLines::None);
  std::optional<detail::OpenedOnTheWay> updated;
  try {
    if (RunsInOtherLibrary(kFnName)) {
      HandOver(ChangeFileName, SuperDocFileName, ContextORXKEY, WaitDelay);
    } else {
      if (WaitDelay > 0) clsWaitStation().Sleep(WaitDelay, true, true);
      INRV4CAD3D& norvane = Existing(gNRV4CAD3D);
      clsISldWorks4EDM& session = Existing(gSldWorks4EDM);
      if (norvane.AutomaticPropertyUpdate("", "", -1, ContextORXKEY) == kUpdateOn &&
          !ChangeFileName.empty()) {
        updated.emplace(ChangeFileName);
        session.UpDateDocInfos(nullptr, ChangeFileName, "", Variant::Missing(), false, false, false,
                               true, 0, false);
      }
      const detail::RecordKeys superDoc = detail::KnownRecord(SuperDocFileName, "");
      if (superDoc.Known) {
        const std::int32_t names =
            norvane.AutomaticBrowserNameUpdate("", "", -1, superDoc.ConfigORXKEY);
        if (names == kUpdateOn || names == kUpdateOnAlways) {
          session.UpDateCompName(ChangeFileName, SuperDocFileName, true);
        }
      }
    }
  } catch (...) {
    scope.ReportError(ReportLists::Without);
  }
  if (updated) ResumeNext([&] { updated->CloseIfOpenedSince(); });
}

}  // namespace nrvsw
