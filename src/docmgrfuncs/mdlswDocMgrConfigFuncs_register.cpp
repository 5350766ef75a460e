// SW_DocMgr_DocConfigsAllNewToNorvane: the configurations of a file that SolidWorks has not opened
// registered in one family matching as new configuration records of the file's Norvane record;
// each new record gets the file's values and gives its own back, and every configuration leaves one
// line in the report files.
#include <vector>

#include "app/clsApp.h"
#include "definitions/mdlAppDefs.h"
#include "docmgrfuncs/mdlswDocMgrConfigFuncs.h"
#include "docmgrfuncs/mdlswDocMgrConfigFuncs_report.h"
#include "docmgrfuncs/mdlswDocMgrConfigFuncs_state.h"
#include "docmgrfuncs/mdlswDocMgrDocInfos.h"
#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "nrv/INRV4CAD3D.h"
#include "nrv/NrvEnums.h"
#include "nrv/NrvLayerSeams.h"
#include "nrvrecords/ImportTargets.h"
#include "nrvrecords/mdlNrvUseFuncs.h"
#include "platform/automation/Convert.h"
#include "app/clsISldWorks4EDM.h"
#include "session/mdlswFuncCalls.h"

namespace nrvsw {

using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace {

constexpr auto kProc = "SW_DocMgr_DocConfigsAllNewToNorvane";
constexpr auto kFnName = "DocMgrDocConfigsAllNewToNorvane";

// Target kinds of the property export, in the order they are sent.
constexpr std::int32_t kEnvVar = 0;
constexpr std::int32_t kCallProc = 3;

// What one registration works out, for its exit line.
struct Registration {
  std::string DocFullFileName;
  std::string ConfigsFullFileName;
  std::string DocORXKEY;
  bool IsLibraryPart = false;
  std::int32_t ConfigCount = 0;
  std::int32_t ConfigsKnownBefore = 0;  // Norvane's answer when the matching started
};

// The other library registers the file, which it opens by the name it is given.
bool HandOver(const DmDocumentRef& Document, const std::string& DocFullFileName,
              const std::string& SaveAsSetFullFileName) {
  Variant FnArgs(SafeArray::Of({Variant(DocFullFileName), Variant(SaveAsSetFullFileName)}));
  return Existing(gSldWorks4EDM)
             .CallFunc(kFnName, FnArgs, DmDocumentObject(Document), NrvEngDoc, false, "", "", 0) ==
         0;
}

// The file's record: a library part's by its definition-based name when it has one, any other
// file's by its name. Empty when Norvane keeps none.
std::string DocORXKEYOf(const std::string& FullFileName, bool& IsLibraryPart) {
  ObjectRef noCadDocument;
  bool wasOpen = false;
  std::string defBasedFullName;
  std::int32_t foundPathDefIndex = 0;
  IsLibraryPart = Existing(ThisApp).IsLibraryPart(Variant(FullFileName), noCadDocument, wasOpen,
                                                  defBasedFullName, foundPathDefIndex);
  if (IsLibraryPart) {
    return Seam(TheNrvRecordFuncs().NrvGetLibPartORXKEY,
                "NrvGetLibPartORXKEY")(defBasedFullName.empty() ? FullFileName : defBasedFullName);
  }
  std::string fileName = FullFileName;
  return Seam(TheNrvRecordFuncs().NrvGetORXKEY, "NrvGetORXKEY")(fileName, false);
}

// Row 0 the family, then one row (key, old name, new name) per configuration as a new one.
Variant NewFamily(const Registration& r, const Variant& ConfigNames) {
  std::vector<Variant> rows{Variant(SafeArray::Of(
      {Variant(r.DocORXKEY), Variant(r.ConfigsFullFileName), Variant(std::int32_t{0})}))};
  const SafeArray& names = ConfigNames.AsArray();
  for (std::int32_t i = names.LBound(); i <= names.UBound(); ++i)
    rows.push_back(Variant(SafeArray::Of({Variant(""), Variant(""), names.At(i)})));
  return Variant(SafeArray::Of(std::move(rows)));
}

// The values the transfer definitions give a new configuration record, kind by kind.
void ExportToNewRecord(const Registration& r, DmDocumentRef& Document,
                       const std::string& ConfigName, const std::string& ConfigORXKEY) {
  const std::int32_t objectType = r.IsLibraryPart ? DefsObjStdConfig : DefsObjDocConfig;
  const std::int32_t folder = ImportFolderType(r.IsLibraryPart);
  for (std::int32_t kind = kEnvVar; kind <= kCallProc; ++kind) {
    std::string fullFileName = r.ConfigsFullFileName;
    std::string config = ConfigName;
    const Variant pairs =
        SW_DocMgr_GetImportDocInfosBySetKeys(Document, fullFileName, config, DefsActionImport,
                                             objectType, kind, Variant::Missing(), false);
    if (!pairs.IsEmpty()) SendImportPairs(kind, pairs, ConfigORXKEY, folder);
  }
}

void UpdateFromRecord(const Registration& r, DmDocumentRef& Document, const std::string& ConfigName,
                      const std::string& ConfigORXKEY) {
  std::string fullFileName = r.ConfigsFullFileName;
  Variant key(ConfigORXKEY);
  bool wasOpenBefore = false;
  SW_DocMgr_UpDateDocInfos(Document, fullFileName, ConfigName, key, false, wasOpenBefore, false);
}

// Each configuration as Norvane matched it: into the run-time list and its record served when it
// has one, reported in either file.
void HandleConfigs(const Registration& r, DmDocumentRef& Document, const Variant& ConfigNames,
                   const Variant& Family, const detail::ConfigReportFiles& files,
                   const detail::ConfigReportHead& head) {
  clsApp& app = Existing(ThisApp);
  const SafeArray& names = ConfigNames.AsArray();
  bool anyEntered = false;
  for (std::int32_t i = names.LBound(); i <= names.UBound(); ++i) {
    const std::string current = CStr(names.At(i));
    const SafeArray& row = Family.AsArray().At(1 + i - names.LBound()).AsArray();
    const std::string configKey = CStr(row.At(0));
    const std::string oldName = CStr(row.At(1));
    const std::string newName = CStr(row.At(2));
    if (newName != current) {
      app.LogMsg(0, "CurConfigName <> ImportConfigName", detail::kDocMgrConfigFuncsModule, kProc);
      files.WriteFailed(
          detail::NameMismatchLine(head, i, r.ConfigCount, current, newName, configKey));
      continue;
    }
    const std::string line =
        detail::ConfigurationLine(head, i, r.ConfigCount, oldName, newName, configKey);
    if (configKey.empty()) {
      files.WriteFailed(line);
      continue;
    }
    const bool knownBefore = anyEntered || r.ConfigsKnownBefore != 0;
    anyEntered = true;
    app.EDM_OnDocConfigChange(r.DocORXKEY, configKey, oldName, newName, Variant(knownBefore),
                              Variant(false));
    if (!newName.empty() && oldName.empty()) ExportToNewRecord(r, Document, newName, configKey);
    if (!newName.empty()) UpdateFromRecord(r, Document, newName, configKey);
    files.WriteDone(line);
  }
}

bool Register(Registration& r, DmDocumentRef& Document, const std::string& SaveAsSetFullFileName) {
  if (!Document) return false;
  r.DocFullFileName = Document->FullName();
  if (r.DocFullFileName.empty()) return false;
  if (RunsInOtherLibrary(kFnName))
    return HandOver(Document, r.DocFullFileName, SaveAsSetFullFileName);
  r.ConfigsFullFileName = SaveAsSetFullFileName.empty() ? r.DocFullFileName : SaveAsSetFullFileName;
  r.DocORXKEY = DocORXKEYOf(r.ConfigsFullFileName, r.IsLibraryPart);
  if (r.DocORXKEY.empty()) return false;  // no record, no configuration records
  const Variant ConfigNames = SW_DocMgr_GetConfigurationNames(
      Document, detail::IgnoresDerivedConfigs(r.ConfigsFullFileName), r.ConfigCount);
  if (r.ConfigCount < 2 || !ConfigNames.IsArray()) return false;
  Variant Family = NewFamily(r, ConfigNames);
  const detail::ConfigReportFiles files(Existing(gNRV4CAD3D).WorkPath());
  const bool imported =
      Seam(TheNrvRecordFuncs().NrvImportConfigurations, "NrvImportConfigurations")(Family, true);
  const detail::ConfigReportHead head{detail::ConfigReportTimeStamp(), r.ConfigsFullFileName,
                                      r.DocORXKEY};
  if (!imported) {
    files.WriteFailed(detail::RefusedImportLine(head, r.ConfigCount));
    return false;
  }
  r.ConfigsKnownBefore = CLng(Family.AsArray().At(0).AsArray().At(2));
  HandleConfigs(r, Document, ConfigNames, Family, files, head);
  return true;
}

}  // namespace

bool SW_DocMgr_DocConfigsAllNewToNorvane(DmDocumentRef& Document,
                                         std::string& SaveAsSetFullFileName) {
  ProcScope scope(
      detail::kDocMgrConfigFuncsModule, kProc,
      {{"DocIsNothing", Document == nullptr}, {"SaveAsSetFullFileName", SaveAsSetFullFileName}});
  Registration r;
  bool Success = false;
  try {
    Success = Register(r, Document, SaveAsSetFullFileName);
  } catch (...) {
    scope.ReportError();
    Success = false;
  }
  const NameValues lines = {{"Success", Success},
                            {"DocORXKEY", r.DocORXKEY},
                            {"DocFullFileName", r.DocFullFileName},
                            {"SaveAsSetFullFileName", SaveAsSetFullFileName},
                            {"ConfigsFullFileName", r.ConfigsFullFileName},
                            {"ConfigCount", r.ConfigCount},
                            {"EDM_ConfigsKnownBeforeReturn", r.ConfigsKnownBefore},
                            {"EDM_ConfigsDestroyedAfterChange", false}};
  for (const auto& [name, value] : lines) scope.Var(name, value);
  return Success;
}

}  // namespace nrvsw
