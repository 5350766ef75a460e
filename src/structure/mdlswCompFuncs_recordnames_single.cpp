// One component renamed after its record, with the settings that a renaming disturbs put back.
#include "app/clsApp.h"
#include "app/mdlAppGlobals.h"
#include "components/mdlswCompFuncs.h"
#include "components/mdlswCompFuncs_detail.h"
#include "structure/mdlswCompFuncs_recordnames.h"
#include "structure/mdlswCompFuncs_recordnames_detail.h"
#include "foundation/Existing.h"
#include "foundation/mdlAppLogHandler.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "platform/automation/Strings.h"
#include "app/clsISldWorks4EDM.h"
#include "session/mdlswSession.h"

namespace nrvsw {

using platform::automation::CallMethod;
using platform::automation::CBool;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::GetProperty;
using platform::automation::ObjectRef;
using platform::automation::SetProperty;
using platform::automation::UCase;
using platform::automation::Variant;

namespace {

constexpr const char* kProc = "SW_UpDateSingleCompName";

// The name as the feature tree shows it at its own level, without instance number.
std::string ShortName(const ObjectRef& component) {
  // Cuts twice: a Name2 such as "Sub-1/Bolt-3" first loses its instance number and then the path
  // of its parents, which leaves "Bolt". Both cut pieces are dropped.
  std::string instance, path;
  const std::string name = CutInstanceNumber(
      platform::automation::Trim(CStr(GetProperty(component, "Name2"))), false, instance);
  return CutComponentPath(name, path);
}

// A definition info counts as on only with the value 1.
bool InfoOn(const std::string& name) {
  // Text is compared after trimming, so " 1 " is on, while "01" and "1.0" are off. A number only
  // has to equal 1.
  std::int32_t action = 2, type = 0;
  const Variant value = Existing(ThisApp).GetInfo(name, "", "", action, type, 0, 0, true, "", "");
  if (value.IsString()) return platform::automation::Trim(value.AsString()) == "1";
  return value.IsNumericKind() && platform::automation::CDbl(value) == 1;
}

// Governs suppression, solving, visibility and the BOM setting, which are put back together in one
// call.
constexpr const char* kCheckConfigProperties = "CheckCompConfigPropertiesOnCompReName";
// Governs the component's referenced configuration alone, independently of the other switch.
constexpr const char* kCheckReferencedConfig = "CheckReferencedConfigurationOnCompReName";

// The first argument, false, replaces the present selection instead of adding to it. Select4 is
// used from revision 14 on, Select2 below.
void SelectAlone(const ObjectRef& component, double revision) {
  if (revision >= 14)
    CallMethod(component, "Select4", false, ObjectRef(), ObjectRef());
  else
    CallMethod(component, "Select2", false, 0);
}

// What the renaming may disturb, read before it and set again after it.
struct ComponentSettings {
  // These stay at their defaults unless the revision is at least 13 and the matching switch is on.
  // The new... values are read after the renaming.
  std::int32_t suppression = 0, solving = 0, visibility = 0;
  // True when the caller named a configuration of the top assembly; otherwise its active
  // configuration is used.
  bool named = false;
  ObjectRef configuration;
  bool oldShowChild = false, newShowChild = false;
  bool excludeFromBOM = false;
  std::string oldRefdConfig, newRefdConfig;
};

}  // namespace

// Works in a fixed order: find the name, read the settings, rename, check the name by reading it
// back, then put the settings back. A name made here is also returned through NewCompName, so a
// caller that reuses the string for another component must empty it first.
bool SW_UpDateSingleCompName(const ObjectRef& Component, std::int32_t DocType,
                             std::string& NewCompName, const std::string& FullFileName,
                             const std::string& RefdConfig, const std::string& ORXKEY,
                             const Variant& IsNrvConfig, const Variant& IsLibraryPart,
                             const ObjectRef& TopLevelAssy,
                             const std::string& TopLevelAssyRefdConfig) {
  ProcScope scope(detail::kCompFuncsModule, kProc,
                  {{"NewCompName", NewCompName},
                   {"FullFileName", FullFileName},
                   {"RefdConfig", RefdConfig},
                   {"ORXKEY", ORXKEY},
                   {"TopLevelAssyRefdConfig", TopLevelAssyRefdConfig}});
  // Without a component there is nothing to rename, and the exit line of the log is left out.
  if (!Component) {
    scope.SkipExitLine();
    return false;
  }
  bool result = false;
  std::string oldName;
  // Declared outside the try, so that the log lines at the end can show what was gathered before
  // an error.
  ComponentSettings s;
  try {
    clsApp& app = Existing(ThisApp);
    bool computed = false;
    // A name can be made only for document types 1 and 2; a name handed in is accepted for any
    // type.
    if (NewCompName.empty() && DocType != 1 && DocType != 2) {
      result = false;
    } else {
      if (NewCompName.empty()) {
        std::int32_t objectType = detail::NamingObjectType(IsNrvConfig, IsLibraryPart);
        ObjectRef component = Component;
        NewCompName =
            app.BrowserName(DocType, objectType, FullFileName, RefdConfig, ORXKEY, component);
        computed = true;
      }
      oldName = ShortName(Component);
      // This comparison respects case, unlike the check after the renaming: "bolt" to "Bolt" is
      // still written. An equal or empty name counts as success and touches neither selection nor
      // settings.
      if (NewCompName == oldName || NewCompName.empty()) {
        result = true;
      } else {
        const double revision = SW_RevisionOf(Existing(gSldWorks4EDM).RevisionNumber());
        if (revision >= 13) {
          if (InfoOn(kCheckConfigProperties)) {
            s.suppression = CLng(CallMethod(Component, "GetSuppression"));
            s.solving = CLng(GetProperty(Component, "Solving"));
            s.visibility = CLng(GetProperty(Component, "Visible"));
            s.named = !TopLevelAssyRefdConfig.empty();
            if (TopLevelAssy) {
              // May come back as nothing, for instance when no configuration bears the given name;
              // oldShowChild then stays false.
              s.configuration =
                  detail::ObjectIn(s.named ? CallMethod(TopLevelAssy, "GetConfigurationByName",
                                                        TopLevelAssyRefdConfig)
                                           : CallMethod(TopLevelAssy, "GetActiveConfiguration"));
              if (s.configuration)
                s.oldShowChild = CBool(GetProperty(s.configuration, "ShowChildComponentsInBOM"));
            }
            s.excludeFromBOM = !s.oldShowChild;
          }
          if (InfoOn(kCheckReferencedConfig))
            s.oldRefdConfig = CStr(GetProperty(Component, "ReferencedConfiguration"));
        }

        SelectAlone(Component, revision);
        SetProperty(Component, "Name2", NewCompName);
        // Success is judged by the name the component now bears, not by the write itself. Case is
        // ignored, so "BOLT" satisfies a request for "Bolt".
        result = UCase(NewCompName) == UCase(ShortName(Component));
        if (!result) {
          app.LogMsg(NrvLogRaiseEvent,
                     app.Text(26) + " \"" + oldName + "\" " + app.Text(409) + "\"\r\n" +
                         app.Text(computed ? 411 : 410) + " \"" + NewCompName + "\"!\r\n" +
                         app.Text(149) + " [" + app.Text(84) + "; " + app.Text(412) + "\"]\r\n" +
                         " \"" + FullFileName + "\"; \"" + ORXKEY + "\"!",
                     detail::kCompFuncsModule, kProc);
        }

        // Runs after a failed renaming as well, since the attempt alone may have disturbed the
        // settings.
        if (revision >= 13) {
          if (InfoOn(kCheckReferencedConfig)) {
            s.newRefdConfig = CStr(GetProperty(Component, "ReferencedConfiguration"));
            // Written only when it differs, so an undisturbed component is not set again.
            if (s.newRefdConfig != s.oldRefdConfig)
              SetProperty(Component, "ReferencedConfiguration", s.oldRefdConfig);
          }
          if (InfoOn(kCheckConfigProperties) && TopLevelAssy) {
            // CompConfigProperties4 works on the selected component, so this one must be the sole
            // selection when it is called.
            SelectAlone(Component, revision);
            // The visibility state is a number but the call takes a flag: 0 is passed as false,
            // any other state as true.
            CallMethod(TopLevelAssy, "CompConfigProperties4", s.suppression, s.solving,
                       s.visibility != 0, s.named, TopLevelAssyRefdConfig, s.excludeFromBOM);
            // Read only for the log; nothing is corrected from it.
            if (s.configuration)
              s.newShowChild = CBool(GetProperty(s.configuration, "ShowChildComponentsInBOM"));
          }
        }
      }
    }
  } catch (...) {
    scope.ReportError();
    // An error while putting settings back also gives false, although the component may already
    // bear its new name.
    result = false;
  }
  scope.Var("OldCompName", oldName);
  // Logged here as well as on entry, because the name may have been made in between.
  scope.Var("NewCompName", NewCompName);
  scope.Var("RenameSuccess", result);
  scope.Var("OldRefdConfig", s.oldRefdConfig);
  scope.Var("NewRefdConfig", s.newRefdConfig);
  scope.Var("OldShowChildComponentsInBOM", s.oldShowChild);
  scope.Var("NewShowChildComponentsInBOM", s.newShowChild);
  scope.Var("ExcludeFromBOM", s.excludeFromBOM);
  return result;
}

}  // namespace nrvsw
