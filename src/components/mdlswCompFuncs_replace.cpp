// The two replace calls of the CAD system on a component of an open assembly, each followed by
// the renaming of the replaced components after their records when Norvane asks for it; and what
// the replacement procedures share.
#include "components/mdlswCompFuncs_replace.h"

#include "app/clsApp.h"
#include "components/mdlswCompFuncs.h"
#include "components/mdlswCompFuncs_detail.h"
#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlAppLogHandler.h"
#include "nrv/INRV4CAD3D.h"
#include "nrv/NrvEnums.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "session/PropertyAndComponentSeams.h"
#include "app/clsISldWorks4EDM.h"
#include "session/mdlswDocErrors.h"
#include "session/mdlswFileFuncs.h"
#include "session/mdlswSession.h"

namespace nrvsw {

using detail::kCompFuncsModule;
using platform::automation::CallMethod;
using platform::automation::CBool;
using platform::automation::CDbl;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::GetProperty;
using platform::automation::ObjectRef;
using platform::automation::SetProperty;
using platform::automation::Variant;

namespace {

// Document types as GetDocTypeByFileName returns them; files of other types are turned down as
// replacements.
constexpr std::int32_t kPart = 1;
constexpr std::int32_t kAssembly = 2;
// The older call answers 1 for a replacement done.
constexpr std::int32_t kReplaceDone = 1;
// The CAD revisions that offer the older and the newer call.
constexpr double kOlderCallRevision = 10;
constexpr double kNewerCallRevision = 11;
// AutomaticBrowserNameUpdate: 1 and 2 rename after the records.
constexpr std::int32_t kRenameAfterRecord = 1;
constexpr std::int32_t kRenameAfterRecordToo = 2;

// The session's revision as a number, so that it can be compared with the two limits above.
double Revision() { return SW_RevisionOf(Existing(gSldWorks4EDM).RevisionNumber()); }

bool IsPartOrAssembly(const std::string& fileName) {
  const std::int32_t docType = GetDocTypeByFileName(fileName);
  return docType == kPart || docType == kAssembly;
}

// The assembly as Norvane knows it: True with the record key of its active configuration, whose
// name comes back too.
bool IsKnownAssembly(const ObjectRef& SuperDoc, const std::string& path, std::string& activeConfig,
                     std::string& configKey) {
  bool isDerived = false;
  std::string parentConfig;
  // Filled before the lookup below, which needs the configuration's name to find its record; the
  // caller also passes it on to the renaming.
  activeConfig =
      Existing(gSldWorks4EDM).ActiveConfigurationName(Variant(SuperDoc), isDerived, parentConfig);
  Variant key;
  Variant configORXKEY;
  bool isLibraryPart = false;
  // A local reference is handed to the lookup, so SuperDoc itself cannot be exchanged by it.
  ObjectRef document = SuperDoc;
  bool docWasOpen = false;
  std::string defBasedName;
  const bool known =
      Existing(ThisApp).EDM_IsKnown(Variant(path), key, Variant(activeConfig), configORXKEY,
                                    isLibraryPart, document, docWasOpen, defBasedName);
  // A Null key becomes an empty string and is kept away from CStr. The key is set even when the
  // answer is false, so callers check the answer first.
  configKey = configORXKEY.IsNull() ? std::string() : CStr(configORXKEY);
  return known;
}

// Asks with the record key of the assembly's active configuration, so IsKnownAssembly has to
// supply the key before this is called.
bool RenamesAfterRecords(const std::string& configKey) {
  const std::int32_t update =
      Existing(gNRV4CAD3D).AutomaticBrowserNameUpdate("", "", -1, configKey);
  return update == kRenameAfterRecord || update == kRenameAfterRecordToo;
}

}  // namespace

namespace detail {

// The callers either give keyParent, an upper-case file extension, and leave contextKey empty, or
// give a record key and leave keyParent empty.
Variant ReplaceSetting(const char* key, const std::string& keyParent,
                       const std::string& contextKey) {
  return Existing(gNRV4CAD3D).ConfigValue(key, NrvDocument, keyParent, contextKey, false);
}

// Works on the text of the value: an empty one is false, "0" is false and "-1" is true. Numbers
// are tested before CBool is tried, which leaves it the truth words.
bool SettingIsTrue(const Variant& value) {
  const std::string text = CStr(value);
  if (text.empty()) return false;
  if (Existing(ThisApp).IsNumeric(Variant(text))) return CDbl(Variant(text)) != 0;
  return CBool(Variant(text));
}

// An empty value gives 0, not otherwise: with otherwise 5, "" gives 0, "3" gives 3 and "abc" gives
// 5.
std::int32_t SettingNumber(const Variant& value, std::int32_t otherwise) {
  const std::string text = CStr(value);
  if (text.empty()) return 0;
  if (Existing(ThisApp).IsNumeric(Variant(text))) return CLng(Variant(text));
  return otherwise;
}

// The messages carry the name of the procedure the user started, whichever helper sends them.
void TellReplaceUser(const std::string& msg) {
  Existing(ThisApp).MsgToUser(Variant(msg), kCompFuncsModule, "SW_ReplaceSelectedComponent",
                              vbExclamation);
}

}  // namespace detail

// Replaces the one component passed in, without using the selection, then sets its configuration
// and renames it if Norvane wants that. The result tells whether the replacement took place; the
// two unnamed parameters have no effect.
bool SW_ReplaceComponent(const ObjectRef& SuperDoc, const ObjectRef& Component,
                         const std::string& NewCompFileName, const std::string& NewCompConfigName,
                         bool /*ConfigSelect*/, const std::string& /*ContextORXKEY*/) {
  ProcScope scope(kCompFuncsModule, "SW_ReplaceComponent", {}, ScopeLines::None);
  bool replaced = false;
  try {
    // Both objects are needed: the call goes to the component, while the assembly decides about
    // the renaming. Below revision 10 nothing is attempted.
    if (!Component || !SuperDoc || Revision() < kOlderCallRevision) return false;
    if (!IsPartOrAssembly(NewCompFileName)) return false;
    const std::string oldFile = CStr(CallMethod(Component, "GetPathName"));
    if (NewCompFileName.empty()) return false;
    // The component that already refers to the file needs no call.
    std::int32_t code = kReplaceDone;
    // For an unchanged file the code keeps its starting value 1, which counts as done, so the
    // configuration and the name are still brought up to date.
    if (NewCompFileName != oldFile) {
      code = CLng(CallMethod(Component, "ReplaceComponent", NewCompFileName));
    }
    replaced = code == kReplaceDone;
    if (!replaced) {
      // Any code other than 1 is passed on with both file names, and neither configuration nor
      // name is touched.
      ReplaceComponentErrorHandler(code, oldFile, NewCompFileName, "SW_ReplaceComponent");
      return false;
    }
    // An empty configuration name means that the component keeps the configuration it refers to;
    // the property is written only when the name differs.
    if (!NewCompConfigName.empty() &&
        NewCompConfigName != CStr(GetProperty(Component, "ReferencedConfiguration"))) {
      SetProperty(Component, "ReferencedConfiguration", NewCompConfigName);
    }
    std::string activeConfig;
    std::string configKey;
    // The order of the two conditions matters: the first one fills configKey, which the second one
    // reads.
    if (IsKnownAssembly(SuperDoc, CStr(CallMethod(SuperDoc, "GetPathName")), activeConfig,
                        configKey) &&
        RenamesAfterRecords(configKey)) {
      Existing(gSldWorks4EDM)
          .UpDateSingleComponentsName(Component, GetDocTypeByFileName(NewCompFileName), "",
                                      NewCompFileName, NewCompConfigName, "", Variant::Missing(),
                                      Variant::Missing(), SuperDoc, activeConfig);
    }
  } catch (...) {
    // An error in the configuration or renaming steps is reported, but replaced is already true by
    // then, so the caller still learns that the file was exchanged.
    scope.ReportError();
  }
  return replaced;
}

// Replaces through the assembly instead of a component, and can take all instances and the mates
// along. ContextORXKEY is written only after a replacement in an assembly that Norvane knows;
// otherwise it keeps the caller's value.
bool SW_ReplaceComponent2(const ObjectRef& SuperDoc, const std::string& NewCompFileName,
                          const std::string& NewCompConfigName, bool ReplaceAllInstances,
                          bool ReAttachMates, std::string& ContextORXKEY) {
  ProcScope scope(kCompFuncsModule, "SW_ReplaceComponent2", {}, ScopeLines::None);
  bool replaced = false;
  try {
    // The limit is one revision higher than for the single-component call: at revision 10 that one
    // can run, while this one returns false.
    if (!SuperDoc || NewCompFileName.empty() || Revision() < kNewerCallRevision) return false;
    if (!IsPartOrAssembly(NewCompFileName)) return false;
    // The call acts on what is selected in the assembly now; the caller selected it.
    replaced = CBool(CallMethod(SuperDoc, "ReplaceComponents", NewCompFileName, NewCompConfigName,
                                ReplaceAllInstances, ReAttachMates));
    if (!replaced) return false;
    std::string activeConfig;
    std::string configKey;
    if (IsKnownAssembly(SuperDoc, CStr(CallMethod(SuperDoc, "GetPathName")), activeConfig,
                        configKey)) {
      // Handed back even if no renaming follows.
      ContextORXKEY = configKey;
      if (RenamesAfterRecords(ContextORXKEY)) {
        // Renames by file name, because this route has no component object to pass and may have
        // changed several instances.
        Existing(gSldWorks4EDM).UpDateComponentsBySingleName(SuperDoc, NewCompFileName);
      }
    }
  } catch (...) {
    scope.ReportError();
  }
  // Stays true when only the renaming failed, since replaced was set before it.
  return replaced;
}

}  // namespace nrvsw
