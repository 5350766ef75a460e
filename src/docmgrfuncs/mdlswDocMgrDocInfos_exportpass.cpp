// One pass of the property export of a Document Manager file: the record keys Norvane keeps for
// the file and the pass's configuration, the record the pass writes, and the pairs of each target
// kind either gathered (the collect pass) or handed to their receiver.
#include "app/clsApp.h"
#include "docmgrfuncs/mdlswDocMgrDocInfos.h"
#include "docmgrfuncs/mdlswDocMgrDocInfos_export.h"
#include "foundation/Existing.h"
#include "nrv/INRV4CAD3D.h"
#include "nrv/NrvEnums.h"
#include "nrvrecords/ImportTargets.h"
#include "platform/automation/Convert.h"

namespace nrvsw::detail {

using platform::automation::CDbl;
using platform::automation::IsNumeric;
using platform::automation::ObjectRef;
using platform::automation::Variant;

namespace {

constexpr std::int32_t kFirstKind = 0;
constexpr std::int32_t kLastKind = 3;

bool IsKind(std::int32_t kind) { return kind >= kFirstKind && kind <= kLastKind; }

// Norvane's setting counts when it is a number other than 0.
bool ImportsAllConfigs(const std::string& docKey) {
  const Variant value =
      Existing(gNRV4CAD3D)
          .ConfigValue("ImportPropertiesOfAllConfigs", NrvDocument, "", docKey, false);
  return IsNumeric(value) && CDbl(value) != 0;
}

// Step 2: a configuration pass without a record of its own falls back on the document level
// (one configuration) or ends the passes (several); with one, the loop goes on only when Norvane
// imports every configuration. False when the passes stop.
bool ChooseLevel(DocMgrExport& s, const std::string& docKey, const std::string& configKey) {
  if (s.curConfigName.empty()) return true;
  if (configKey == docKey) {
    if (s.configCount >= 2) return false;
    if (!s.collect) {
      s.curConfigName.clear();
      s.curConfigIndex = -1;
      s.loopConfigs = false;
    }
  } else {
    if (s.configCount <= 1) return false;
    if (s.loopConfigs) s.loopConfigs = ImportsAllConfigs(docKey);
  }
  return true;
}

void SeedSlots(DocMgrExport& s) {
  const Variant start = s.defaults.IsMissing() ? Variant() : s.defaults;
  for (std::int32_t kind = kFirstKind; kind <= kLastKind; ++kind)
    if (s.targetType == -1 || s.targetType == kind) s.slots[static_cast<std::size_t>(kind)] = start;
  s.slotsSeeded = true;
}

// Step 5: each kind in order, or the one chosen (kind 0 for a type outside the four).
void RunTargets(DocMgrExport& s, const std::string& recordKey, bool firstPass) {
  if (firstPass && !s.slotsSeeded) SeedSlots(s);
  s.loopTargets = s.targetType == -1;
  const std::int32_t folder = ImportFolderType(s.isLibraryPart);
  for (std::int32_t kind = IsKind(s.targetType) ? s.targetType : kFirstKind;; ++kind) {
    Variant& slot = s.slots[static_cast<std::size_t>(kind)];
    const Variant pairs = SW_DocMgr_GetImportDocInfosBySetKeys(
        s.doc, s.docFullName, s.curConfigName, s.actionType, s.objectType, kind, slot, s.silent);
    if (s.collect) {
      slot = pairs;
    } else if (!pairs.IsEmpty()) {
      SendImportPairs(kind, pairs, recordKey, folder);
    }
    if (!s.loopTargets || kind == kLastKind) break;
  }
}

}  // namespace

bool RunDocMgrExportPass(DocMgrExport& s, bool firstPass) {
  Variant docKey;
  Variant configKey;
  ObjectRef noCadDocument;
  bool wasOpen = false;
  std::string defBasedFullName;
  if (!Existing(ThisApp).EDM_IsKnown(Variant(s.docFullName), docKey, Variant(s.curConfigName),
                                     configKey, s.isLibraryPart, noCadDocument, wasOpen,
                                     defBasedFullName)) {
    return true;
  }
  const std::string docText = ImportKeyText(docKey);
  const std::string configText = ImportKeyText(configKey);
  if (!ChooseLevel(s, docText, configText)) return false;
  const bool docKeyRefused = !s.curConfigName.empty() && !s.collect;
  const std::string recordKey =
      ImportRecordKey(s.objectType, s.isLibraryPart, docText, configText, docKeyRefused);
  if (!recordKey.empty()) RunTargets(s, recordKey, firstPass);
  return true;
}

}  // namespace nrvsw::detail
