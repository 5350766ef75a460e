// One pass of the property export: the record keys Norvane keeps for the document and the
// configuration shown, the record the pass writes, and the pairs of each target type handed to
// their receiver.
#include "app/clsApp.h"
#include "docprops/mdlswDocInfos.h"
#include "docprops/mdlswDocInfos_export.h"
#include "foundation/Existing.h"
#include "nrv/INRV4CAD3D.h"
#include "nrv/NrvEnums.h"
#include "nrvrecords/mdlNrvDocFuncs.h"
#include "nrvrecords/mdlNrvUseFuncs.h"
#include "platform/automation/Convert.h"

namespace nrvsw::detail {

using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::Variant;

namespace {

constexpr std::int32_t kAllConfigsFlag = 1;
constexpr std::int32_t kEnvVar = 0;
constexpr std::int32_t kField = 1;
constexpr std::int32_t kPartField = 2;
constexpr std::int32_t kCallProc = 3;

// A record key as text; a missing or Null key counts as Empty.
std::string KeyText(const Variant& key) {
  if (key.IsMissing() || key.IsNull() || key.IsEmpty()) return {};
  return CStr(key);
}

struct PassKeys {
  std::string doc;
  std::string config;
  bool Equal() const { return doc == config; }
};

// The record the pass writes for the object type; "" skips the pass. A -1 is decided here and
// written back.
std::string RecordKeyOf(ExportState& s, const PassKeys& keys) {
  const bool configPass = !s.activeConfigName.empty();
  std::string key;
  switch (s.objectType) {
    case -1:
      key = keys.Equal() || keys.config.empty() ? keys.doc : keys.config;
      if (key.empty() || (key == keys.doc && configPass)) return {};
      if (key == keys.doc) {
        s.objectType = s.isLibraryPart ? 2 : 0;
      } else {
        s.objectType = s.isLibraryPart ? 3 : 1;
      }
      return key;
    case 0:
    case 1:
      if (s.isLibraryPart) return {};
      return s.objectType == 0 ? keys.doc : (keys.Equal() ? std::string() : keys.config);
    case 2:
    case 3:
      if (!s.isLibraryPart) return {};
      return s.objectType == 2 ? keys.doc : (keys.Equal() ? std::string() : keys.config);
    default:
      return {};
  }
}

void Send(std::int32_t targetType, const Variant& pairs, const std::string& recordKey,
          std::int32_t folder) {
  switch (targetType) {
    case kEnvVar: NrvSetEnvVars(pairs); break;
    case kField: NrvSetRecordFields(pairs, recordKey, folder, "", ""); break;
    case kPartField: NrvSetLinkedPartFields(pairs, recordKey, folder); break;
    case kCallProc: NrvCallProcs(pairs, recordKey, folder, ""); break;
    default: break;
  }
}

void RunTargets(ExportState& s, const std::string& recordKey) {
  const std::int32_t folder = s.isLibraryPart ? NrvFolderStdPart : NrvFolderEngDoc;
  s.loopTargets = s.targetType == -1;
  std::int32_t target = s.targetType >= kEnvVar && s.targetType <= kCallProc ? s.targetType : kEnvVar;
  for (;;) {
    const Variant pairs =
        SW_GetImportDocInfosBySetKeys(s.doc, s.docFullName, s.activeConfigName, s.actionType,
                                      s.objectType, target, s.defaults, s.wasOpen, s.wasVisible,
                                      s.silent);
    if (!pairs.IsEmpty()) Send(target, pairs, recordKey, folder);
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
    return;
  }
  const PassKeys keys{KeyText(docKey), KeyText(configKey)};
  if (!s.activeConfigName.empty()) {
    if (keys.Equal()) {
      // The configuration has no record of its own.
      if (s.configCount >= 2 && !(firstPass && (s.configHandling & kAllConfigsFlag) != 0)) {
        s.loopConfigs = false;
        return;
      }
      s.activeConfigName.clear();
      s.loopConfigs = false;
    } else if (s.configCount <= 1) {
      s.loopConfigs = false;
      return;
    } else if (s.loopConfigs) {
      s.loopConfigs = CLng(Existing(gNRV4CAD3D).ConfigValue("ImportPropertiesOfAllConfigs",
                                                            NrvDocument, "", keys.doc, false)) != 0;
    }
  }
  const std::string recordKey = RecordKeyOf(s, keys);
  if (!recordKey.empty()) RunTargets(s, recordKey);
}

}  // namespace nrvsw::detail
