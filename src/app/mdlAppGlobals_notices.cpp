// The notices that tell Norvane what happened to a document on the CAD side: saved, closed, or
// registered as a library part while saving into Norvane. A notice whose function belongs to the
// other library is sent there by name; otherwise it goes to Norvane through the connection object.
#include "app/mdlAppGlobals.h"
#include "app/mdlAppGlobals_state.h"
#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "nrv/INRV4CAD3D.h"
#include "nrv/NrvEnums.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Dispatch.h"
#include "platform/automation/Error.h"
#include "app/clsISldWorks4EDM.h"

namespace nrvsw {

using detail::kAppGlobalsModule;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace {

// The connection object's member that tells Norvane locally.
using LocalNotice = bool (INRV4CAD3D::*)(std::string&, const std::string&, const std::string&, bool,
                                         const std::string&);

struct Notice {
  const char* procName;
  const char* funcName;  // the function name the other library runs
  LocalNotice local;
};

// A call made in return mode 0 succeeded when Norvane answered other than 0; the call layer's
// error results are failures, not answers.
bool CallSucceeded(std::int32_t result) {
  return result != 0 && result != NrvRunTimeError && result != NrvEmptyStringReturn &&
         result != NrvNonNumericReturn;
}

bool SendNotice(const Notice& notice, ObjectRef& Doc, std::string& DocFullName,
                const std::string& ConfigName, const std::string& DocKey, bool IsLibraryPart,
                const std::string& DefBasedFullName) {
  const auto lines = [&](ProcScope& scope) {
    scope.Var("DocFullName", DocFullName);
    scope.Var("ConfigName", ConfigName);
    scope.Var("DocKey", DocKey);
    scope.Var("IsLibraryPart", IsLibraryPart);
    scope.Var("DefBasedFullName", DefBasedFullName);
  };
  ProcScope scope(kAppGlobalsModule, notice.procName,
                  {{"DocFullName", DocFullName},
                   {"ConfigName", ConfigName},
                   {"DocKey", DocKey},
                   {"IsLibraryPart", IsLibraryPart},
                   {"DefBasedFullName", DefBasedFullName}});
  bool success = false;
  try {
    if (Doc) {
      platform::automation::Args none;
      DocFullName = platform::automation::CStr(
          Doc->Invoke("GetPathName", platform::automation::InvokeKind::Method, none));
    }
    if (Doc || !DocFullName.empty()) {
      clsISldWorks4EDM& session = Existing(gSldWorks4EDM);
      bool unsupported = false;
      if (session.IsAddInFunc(notice.funcName, unsupported) != session.IsAddInSession()) {
        Variant args(
            SafeArray::Of({Variant(DocFullName), Variant(std::int32_t{0}), Variant(ConfigName),
                           Variant(DocKey), Variant(IsLibraryPart), Variant(DefBasedFullName)}));
        success = CallSucceeded(session.CallFunc(notice.funcName, args, Doc, NrvEngDoc, false,
                                                 DocFullName, DocKey, NrvCbCallReturn));
      } else {
        std::string key = DocKey;
        success = (Existing(gNRV4CAD3D).*notice.local)(key, DocFullName, ConfigName, IsLibraryPart,
                                                       DefBasedFullName);
      }
    }
  } catch (...) {
    scope.ReportError();
  }
  lines(scope);
  scope.Var("Success", success);
  return success;
}

}  // namespace

bool AppEDM_OnAppSaveFile(ObjectRef& Doc, std::string& DocFullName, const std::string& ConfigName,
                          const std::string& DocKey, bool IsLibraryPart,
                          const std::string& DefBasedFullName) {
  static const Notice notice{"AppEDM_OnAppSaveFile", "EDMOnAppSaveFile",
                             &INRV4CAD3D::OnAppSaveFile};
  return SendNotice(notice, Doc, DocFullName, ConfigName, DocKey, IsLibraryPart, DefBasedFullName);
}

bool EDMOnAppCloseFile(ObjectRef& Doc, std::string& DocFullName, const std::string& ConfigName,
                       const std::string& DocKey, bool IsLibraryPart,
                       const std::string& DefBasedFullName) {
  static const Notice notice{"EDMOnAppCloseFile", "EDMOnAppCloseFile", &INRV4CAD3D::OnAppCloseFile};
  return SendNotice(notice, Doc, DocFullName, ConfigName, DocKey, IsLibraryPart, DefBasedFullName);
}

bool AppEDM_OnRegisterLibraryPart(ObjectRef& Doc, std::string& DocFullName,
                                  const std::string& ConfigName, const std::string& DocKey,
                                  bool IsLibraryPart, const std::string& DefBasedFullName) {
  static const Notice notice{"AppEDM_OnRegisterLibraryPart", "EDMOnRegisterLibraryPart",
                             &INRV4CAD3D::OnNewStdPart};
  return SendNotice(notice, Doc, DocFullName, ConfigName, DocKey, IsLibraryPart, DefBasedFullName);
}

}  // namespace nrvsw
