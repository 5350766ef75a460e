// One pass of the property export: the record keys Norvane keeps for the document and the
// configuration shown, the record the pass writes, and the pairs of each target type handed to
// their receiver.
#include "app/clsApp.h"
#include "docprops/mdlswDocInfos.h"
#include "docprops/mdlswDocInfos_export.h"
#include "foundation/Existing.h"
#include "nrv/INRV4CAD3D.h"
#include "nrv/NrvEnums.h"
#include "nrvrecords/ImportTargets.h"
#include "nrvrecords/mdlNrvUseFuncs.h"
#include "platform/automation/Convert.h"

namespace nrvsw::detail {

using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::Variant;

namespace {

// Decides for one pass whether the document or the shown configuration has something to send, then
// sends it. RunExportPass gets both record keys, compares them to settle the level of the pass,
// and hands the record key to RunTargets, which fetches and sends the pairs one target type at a
// time. Results go back through ExportState: a cleared loopConfigs makes this the caller's last
// pass.
constexpr std::int32_t kAllConfigsFlag = 1;
constexpr std::int32_t kEnvVar = 0;
constexpr std::int32_t kCallProc = 3;

struct PassKeys {
  std::string doc;
  std::string config;
  bool Equal() const { return doc == config; }
};

void RunTargets(ExportState& s, const std::string& recordKey) {
  const std::int32_t folder = ImportFolderType(s.isLibraryPart);
  // -1 runs targets 0 to 3 in turn; 2 runs target 2 alone; another number outside the range, such
  // as 7, runs target 0 once.
  s.loopTargets = s.targetType == -1;
  std::int32_t target =
      s.targetType >= kEnvVar && s.targetType <= kCallProc ? s.targetType : kEnvVar;
  for (;;) {
    const Variant pairs = SW_GetImportDocInfosBySetKeys(
        s.doc, s.docFullName, s.activeConfigName, s.actionType, s.objectType, target, s.defaults,
        s.wasOpen, s.wasVisible, s.silent);
    if (!pairs.IsEmpty()) SendImportPairs(target, pairs, recordKey, folder);
    if (!s.loopTargets || target == kCallProc) break;
    ++target;
  }
}

}  // namespace

void RunExportPass(ExportState& s, bool firstPass) {
  Variant docKey;
  Variant configKey;
  std::string defBasedFullName;
  if (!Existing(ThisApp).EDM_IsKnown(Variant(s.docFullName), docKey, Variant(s.activeConfigName),
                                     configKey, s.isLibraryPart, s.doc, s.wasOpen,
                                     defBasedFullName)) {
    // loopConfigs stays as it is, so an unknown configuration does not end the loop over the
    // others.
    return;
  }
  const PassKeys keys{ImportKeyText(docKey), ImportKeyText(configKey)};
  if (!s.activeConfigName.empty()) {
    if (keys.Equal()) {
      // The configuration has no record of its own.
      if (s.configCount >= 2 && !(firstPass && (s.configHandling & kAllConfigsFlag) != 0)) {
        s.loopConfigs = false;
        return;
      }
      // The pass goes on at document level: with the name empty, the pairs are read for the
      // document itself.
      s.activeConfigName.clear();
      s.loopConfigs = false;
    } else if (s.configCount <= 1) {
      s.loopConfigs = false;
      return;
    } else if (s.loopConfigs) {
      // A setting of 0 ends the loop, but this configuration is still sent.
      s.loopConfigs = CLng(Existing(gNRV4CAD3D)
                               .ConfigValue("ImportPropertiesOfAllConfigs", NrvDocument, "",
                                            keys.doc, false)) != 0;
    }
  }
  const std::string recordKey = ImportRecordKey(s.objectType, s.isLibraryPart, keys.doc,
                                                keys.config, !s.activeConfigName.empty());
  if (!recordKey.empty()) RunTargets(s, recordKey);
}

}  // namespace nrvsw::detail
