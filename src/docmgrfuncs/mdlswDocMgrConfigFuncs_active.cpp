// The active configuration of a file that SolidWorks has not opened, and whether it is derived.
#include "docmgr/ISwDMConfiguration.h"
#include "docmgr/ISwDMConfigurationMgr.h"
#include "docmgr/clsSwDocMgr.h"
#include "docmgrfuncs/mdlswDocMgrConfigFuncs_state.h"
#include "docops/mdlswDocMainFuncs_openoptions.h"
#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "app/clsISldWorks4EDM.h"

namespace nrvsw {

using platform::automation::Variant;

namespace {

// Configurations are only readable from files of this version on.
constexpr std::int32_t kFirstConfigFileVersion = 12;

// The document of the argument: a file name is opened read only for the question (the caller
// releases it); an object must be a Document Manager document.
DmDocumentRef DocumentOf(const Variant& Document) {
  if (Document.IsObject()) return DmDocumentOf(Document.AsObject());
  if (!Document.IsString() || Document.AsString().empty()) return nullptr;
  if (detail::DocMgrFileVersion() < kFirstConfigFileVersion) return nullptr;
  std::string fullFileName = Document.AsString();
  std::string config;
  std::int32_t options = kOpenReadOnlyBit;
  bool forceNoUpDates = true, upDateInfos = false, upDateComps = false;
  return SW_DocMgr_OpenDoc(fullFileName, config, options, forceNoUpDates, upDateInfos, upDateComps,
                           nullptr);
}

}  // namespace

std::int32_t detail::DocMgrFileVersion() {
  const auto docMgr =
      std::dynamic_pointer_cast<clsSwDocMgr>(Existing(gSldWorks4EDM).DocumentManager());
  return docMgr ? docMgr->GetLatestSupportedFileVersion() : 0;
}

std::string SW_DocMgr_GetActiveConfigurationName(const Variant& Document, bool& IsDerived,
                                                 std::string& ParentConfigName) {
  ProcScope scope(detail::kDocMgrConfigFuncsModule, "SW_DocMgr_GetActiveConfigurationName",
                  {{"Document", Document.IsString() ? Document : Variant(TypeName(Document))}});
  std::string name;
  try {
    const DmDocumentRef doc = DocumentOf(Document);
    if (doc && detail::DocMgrFileVersion() >= kFirstConfigFileVersion) {
      const auto configMgr = doc->ConfigurationManager();
      if (configMgr) name = configMgr->GetActiveConfigurationName();
      if (!name.empty()) {
        const auto config = configMgr->GetConfigurationByName(name);
        if (config) {
          ParentConfigName = config->GetParentConfigurationName();
          IsDerived = !ParentConfigName.empty();
        }
      }
    }
  } catch (...) {
    scope.ReportError();
  }
  scope.Var("ActiveConfigName", name);
  scope.Var("IsDerived", IsDerived);
  scope.Var("ParentConfigName", ParentConfigName);
  return name;
}

}  // namespace nrvsw
