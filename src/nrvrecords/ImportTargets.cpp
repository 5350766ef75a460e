// The record a property transfer writes and the receivers of its target kinds.
#include "nrvrecords/ImportTargets.h"

#include "nrv/NrvEnums.h"
#include "nrv/NrvLayerSeams.h"
#include "nrvrecords/mdlNrvDocFuncs.h"
#include "nrvrecords/mdlNrvUseFuncs.h"
#include "platform/automation/Convert.h"

namespace nrvsw {

using platform::automation::Variant;

namespace {

constexpr std::int32_t kEnvVar = 0;
constexpr std::int32_t kField = 1;
constexpr std::int32_t kPartField = 2;
constexpr std::int32_t kCallProc = 3;

}  // namespace

std::string ImportKeyText(const Variant& Key) {
  if (Key.IsMissing() || Key.IsNull() || Key.IsEmpty()) return {};
  return platform::automation::CStr(Key);
}

std::string ImportRecordKey(std::int32_t& ObjectType, bool IsLibraryPart, const std::string& DocKey,
                            const std::string& ConfigKey, bool DocKeyRefused) {
  // A configuration key equal to the document's key means that the configuration has no record of
  // its own.
  const bool ownConfigRecord = !ConfigKey.empty() && ConfigKey != DocKey;
  switch (ObjectType) {
    case -1: {
      const std::string key = ownConfigRecord ? ConfigKey : DocKey;
      // Returns before ObjectType is written, so the type stays -1 and a later pass can still
      // decide it.
      if (key.empty() || (!ownConfigRecord && DocKeyRefused)) return {};
      // With keys "D" and "C", a library part gives type 3 and "C", another file type 1 and "C".
      // With an empty ConfigKey the results are 2 and 0, each with "D".
      if (ownConfigRecord) {
        ObjectType = IsLibraryPart ? 3 : 1;
      } else {
        ObjectType = IsLibraryPart ? 2 : 0;
      }
      return key;
    }
    case 0:
    case 1:
      if (IsLibraryPart) return {};
      // DocKeyRefused counts only for type -1; an explicit type 0 or 2 gets the document's key
      // regardless. A configuration type without its own record gives "" instead of falling back
      // on the document.
      return ObjectType == 0 ? DocKey : (ConfigKey == DocKey ? std::string() : ConfigKey);
    case 2:
    case 3:
      if (!IsLibraryPart) return {};
      return ObjectType == 2 ? DocKey : (ConfigKey == DocKey ? std::string() : ConfigKey);
    default: return {};
  }
}

std::int32_t ImportFolderType(bool IsLibraryPart) {
  return IsLibraryPart ? NrvFolderStdPart : NrvFolderEngDoc;
}

// RecordKey is not checked here, so the caller has to stop when ImportRecordKey gives "".
// Environment variables belong to no record and ignore both the key and the folder type.
void SendImportPairs(std::int32_t TargetKind, const Variant& Pairs, const std::string& RecordKey,
                     std::int32_t FolderType) {
  switch (TargetKind) {
    case kEnvVar: NrvSetEnvVars(Pairs); break;
    case kField: NrvSetRecordFields(Pairs, RecordKey, FolderType, "", ""); break;
    // Through the record hook, as the connection object's own member goes.
    case kPartField:
      Seam(TheNrvRecordFuncs().NrvSetLinkedPartFields, "NrvSetLinkedPartFields")(Pairs, RecordKey,
                                                                                 FolderType);
      break;
    case kCallProc: NrvCallProcs(Pairs, RecordKey, FolderType, ""); break;
    default: break;
  }
}

}  // namespace nrvsw
