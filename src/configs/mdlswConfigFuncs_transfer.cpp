// The pieces of the configuration transfer that the four procedures share.
#include "configs/ConfigsSeams.h"
#include "configs/mdlswConfigFuncs_transfer.h"

#include "app/clsApp.h"
#include "configs/mdlswConfigFuncs.h"
#include "configs/mdlswConfigFuncs_detail.h"
#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlAppLogHandler.h"
#include "nrv/INRV4CAD3D.h"
#include "nrv/NrvEnums.h"
#include "nrv/NrvLayerSeams.h"
#include "nrvrecords/ImportTargets.h"
#include "nrvrecords/mdlNrvUseFuncs.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "app/clsISldWorks4EDM.h"
#include "configs/clsPersistentIdHandler.h"

namespace nrvsw::detail {

using platform::automation::CallMethod;
using platform::automation::CStr;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace {

// Import option types of the set-key exports, in the order they are sent.
constexpr std::int32_t kEnvVar = 0;
// Together with the constant above, this bounds the loop in SendConfigSetKeyExports, which runs
// through 0, 1, 2 and 3; the two types in between have no constant of their own.
constexpr std::int32_t kCallProc = 3;
// Import object types of a configuration record.
constexpr std::int32_t kDocConfig = 1;
constexpr std::int32_t kStdPartConfig = 3;

}  // namespace

// A new family holds just the header at index 0, so the first configuration added gets index 1.
Variant NewFamily(const std::string& DocORXKEY, const std::string& ConfigsFullFileName) {
  return Variant(SafeArray::Of(
      {Variant(SafeArray::Of({Variant(DocORXKEY), Variant(ConfigsFullFileName), Variant(0)}))}));
}

// The array is not extended in place: its elements are copied out, the new one is appended, and a
// new array replaces Family. References into the old array must not be kept across this call.
void AddFamilyElement(Variant& Family, const std::vector<std::string>& element) {
  std::vector<Variant> fields(element.begin(), element.end());
  std::vector<Variant> elements = Family.AsArray().Elements();
  elements.emplace_back(SafeArray::Of(std::move(fields)));
  Family = Variant(SafeArray::Of(std::move(elements)));
}

// Makes no range check of its own, so the caller must know that the element and the field exist.
// After one AddFamilyElement, index 1 with field 0 is that configuration's key.
std::string FamilyField(const Variant& Family, std::int32_t index, std::int32_t field) {
  return CStr(Family.AsArray().At(index).AsArray().At(field));
}

FamilyDocRecord FindDocRecord(const std::string& FullFileName, const ObjectRef& Document,
                              bool withKey) {
  FamilyDocRecord record;
  ObjectRef document = Document;
  std::string defBasedFullName;
  std::int32_t pathDefIndex = 0;
  // Asked in either case: the answer decides where the key is looked up, and later the object type
  // and folder of the exports.
  record.isLibraryPart = Existing(ThisApp).IsLibraryPart(
      Variant(FullFileName), document, record.docWasOpen, defBasedFullName, pathDefIndex);
  // The key is still empty here; a caller that passes false has to set it before using the record
  // as complete.
  if (!withKey) return record;
  if (record.isLibraryPart) {
    // The definition-based name comes from the IsLibraryPart call above and takes precedence; the
    // file's own name stands in when that call gave none.
    record.key = Seam(TheNrvRecordFuncs().NrvGetLibPartORXKEY, "NrvGetLibPartORXKEY")(
        defBasedFullName.empty() ? FullFileName : defBasedFullName);
  } else {
    std::string fileName = FullFileName;
    record.key = Seam(TheNrvRecordFuncs().NrvGetORXKEY, "NrvGetORXKEY")(fileName, false);
  }
  return record;
}

// Takes no configuration name: the caller must first have made the right configuration active, or
// the identifier of another one lands in this record's file.
void WriteConfigPersistentId(const ObjectRef& Document, const std::string& ConfigORXKEY) {
  const std::string xmlFileName =
      Existing(gNRV4CAD3D)
          .PrepFunc("GetXMLFileName", Variant(SafeArray::Of({Variant(ConfigORXKEY)})),
                    "XMLFullFileName", NrvRecord, false, "", ConfigORXKEY, NrvFolderAllDoc, "", "");
  if (xmlFileName.empty()) return;
  clsPersistentIdHandler handler;
  handler.Init(Document, xmlFileName);
  handler.WriteConfigsID(CallMethod(Document, "GetActiveConfiguration").AsObject());
  handler.Finish();
}

// Makes one pass per option type: the import collects the pairs from the configuration, and
// SendImportPairs sends them for the record ConfigORXKEY.
void SendConfigSetKeyExports(const ObjectRef& Document, const std::string& DocFullName,
                             const std::string& ConfigName, const FamilyDocRecord& record,
                             const std::string& ConfigORXKEY, bool DocWasOpenBefore) {
  const std::int32_t folder = ImportFolderType(record.isLibraryPart);
  for (std::int32_t optionType = kEnvVar; optionType <= kCallProc; ++optionType) {
    // Set up afresh in every pass, so that anything the import changes in its arguments for one
    // option type does not reach the next.
    ObjectRef document = Document;
    std::string docFullName = DocFullName;
    // Must agree with the folder chosen above: both follow the same library-part flag, giving type
    // 3 for a library part and 1 for an ordinary document.
    std::int32_t objectType = record.isLibraryPart ? kStdPartConfig : kDocConfig;
    bool wasOpen = DocWasOpenBefore;
    bool wasVisible = false;
    const Variant pairs =
        Seam(TheConfigsSeams().ImportDocInfosBySetKeys, "ImportDocInfosBySetKeys")(
            document, docFullName, ConfigName, 0, objectType, optionType, Variant(), wasOpen,
            wasVisible, false);
    // A type that yields nothing is skipped, and the loop goes on with the next one.
    if (!pairs.IsEmpty()) SendImportPairs(optionType, pairs, ConfigORXKEY, folder);
  }
}

void UpdateConfigFromRecord(const ObjectRef& Document, const std::string& DocFullName,
                            const std::string& ConfigName, const std::string& ConfigORXKEY,
                            bool DocWasOpenBefore) {
  Existing(gSldWorks4EDM)
      .UpDateDocInfos(Document, DocFullName, ConfigName, Variant(ConfigORXKEY), false,
                      DocWasOpenBefore, false, true, 0, false);
}

// A document that was never saved has no path either, so callers get the same empty text for it as
// for no document, and they do no work in both cases.
std::string DocPathName(const ObjectRef& Document) {
  return Document ? CStr(CallMethod(Document, "GetPathName")) : std::string();
}

// The other library gets the arguments by position, so their order in args is part of the call.
// Its answer is a number with 0 for success, turned into true here; any other number gives false.
bool ForwardConfigFunc(const std::string& FnName, std::vector<Variant> args,
                       const ObjectRef& Document) {
  Variant fnArgs(SafeArray::Of(std::move(args)));
  return Existing(gSldWorks4EDM)
             .CallFunc(FnName, fnArgs, Document, NrvEngDoc, false, "", "", NrvCbCallReturn) == 0;
}

void LogConfigError(const char* procName, const std::string& message) {
  AppLogChannel().logMsg(NrvLogErrMsg, message, kConfigFuncsModule, procName);
}

// The list, index and count are there just to fill the parameters: with ForceShow set, ShowConfig
// does not look at the list. It catches its own errors, so a failure arrives here as false, as
// does an empty name.
bool ShowConfigByName(const std::string& name, const ObjectRef& Document) {
  Variant noList;
  std::int32_t index = 0;
  std::int32_t count = 0;
  return ShowConfig(name, Document, noList, index, count, true);
}

}  // namespace nrvsw::detail
