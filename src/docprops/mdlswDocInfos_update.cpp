// SW_UpDateDocInfos: the property update from Norvane for one document, run here or handed to the
// other library, on the document given or the open one of its name.
#include "docprops/mdlswDocInfos.h"
#include "docprops/mdlswDocInfos_props.h"
#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "nrv/NrvEnums.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "app/clsISldWorks4EDM.h"
#include "session/mdlswFuncCalls.h"

namespace nrvsw {

using platform::automation::CallMethod;
using platform::automation::CLng;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace {

constexpr auto kFunctionName = "UpDateDocInfos";
constexpr std::int32_t kUpDateAction = 2;
constexpr std::int32_t kObjectTypePerPass = -1;
constexpr std::int32_t kExecuteThenValue = 6;
constexpr std::int32_t kSilentOpen = 1;

// The other library runs the update with its own settings: only the file name travels, as the
// one element of the argument array that its function table reads as the file name.
bool HandOver(const ObjectRef& ModelDoc, const std::string& DocFullName) {
  Variant FnArgs(SafeArray::Of({Variant(DocFullName)}));
  return Existing(gSldWorks4EDM)
             .CallFunc(kFunctionName, FnArgs, ModelDoc, NrvEngDoc, false, "", "", 0) == 0;
}

// The document of the name, when it is open in the CAD session; nothing is loaded from disk.
ObjectRef OpenDocumentOf(const std::string& DocFullName, const std::string& Config, bool Silent,
                         bool& DocWasOpenBefore, bool& DocWasVisibleBefore) {
  Variant dependencies = Variant::Missing();
  Variant references = Variant::Missing();
  return Existing(gSldWorks4EDM)
      .OpenDoc(DocFullName, Config, Silent ? kSilentOpen : 0, false, true, false, false,
               DocWasOpenBefore, DocWasVisibleBefore, true, true, false, false, true, false,
               dependencies, references, false, false, false, false, true);
}

}  // namespace

bool SW_UpDateDocInfos(ObjectRef& ModelDoc, std::string& DocFullName, const std::string& Config,
                       const Variant& /*DocORXKEY*/, bool /*IsInContext*/, bool& DocWasOpenBefore,
                       bool Silent, bool RebuildDocOnUpDates, std::int16_t LogFileNr,
                       bool NoLoopConfigs) {
  ProcScope scope(detail::kDocInfosModule, "SW_UpDateDocInfos",
                  {{"DocFullName", DocFullName},
                   {"Config", Config},
                   {"Silent", Silent},
                   {"DocIsNothing", ModelDoc == nullptr},
                   {"RebuildDocOnUpDates", RebuildDocOnUpDates},
                   {"LogFileNr", LogFileNr}});
  bool UpdateSuccess = false;
  bool AnyInfoWritten = false;
  bool DocWasVisibleBefore = false;
  std::int32_t DocType = 0;
  try {
    if (DocFullName.empty() && ModelDoc) DocFullName = detail::PathOrTitle(ModelDoc);
    if (RunsInOtherLibrary(kFunctionName)) {
      UpdateSuccess = HandOver(ModelDoc, DocFullName);
    } else {
      if (!ModelDoc) {
        ModelDoc =
            OpenDocumentOf(DocFullName, Config, Silent, DocWasOpenBefore, DocWasVisibleBefore);
      }
      if (ModelDoc) {
        DocType = CLng(CallMethod(ModelDoc, "GetType"));
        std::int32_t objectType = kObjectTypePerPass;
        AnyInfoWritten =
            SW_UpDateDocInfosFromNORVANE(ModelDoc, DocFullName, Config, kUpDateAction, objectType,
                                         kExecuteThenValue, DocWasOpenBefore, DocWasVisibleBefore,
                                         Silent, RebuildDocOnUpDates, LogFileNr, NoLoopConfigs);
        UpdateSuccess = AnyInfoWritten;
      }
    }
  } catch (...) {
    scope.ReportError(ReportLists::Without);
  }
  scope.Var("DocFullName", DocFullName);
  scope.Var("Config", Config);
  scope.Var("Silent", Silent);
  scope.Var("DocIsNothing", ModelDoc == nullptr);
  scope.Var("RebuildDocOnUpDates", RebuildDocOnUpDates);
  scope.Var("LogFileNr", LogFileNr);
  scope.Var("UpdateSuccess", UpdateSuccess);
  scope.Var("AnyInfoWritten", AnyInfoWritten);
  scope.Var("DocType", DocType);
  scope.Var("DocWasOpenBefore", DocWasOpenBefore);
  scope.Var("DocWasVisibleBefore", DocWasVisibleBefore);
  return UpdateSuccess;
}

}  // namespace nrvsw
