// SW_ReplaceSelectedComponent: the caption, the run-or-forward decision, the checks of the
// selection, the two passes (mdlswCompFuncs_replace_collect.cpp, mdlswCompFuncs_replace_entry.cpp),
// the report of what failed, the rebuild and the save.
#include <vector>

#include "app/clsApp.h"
#include "components/mdlswCompFuncs.h"
#include "components/mdlswCompFuncs_detail.h"
#include "components/mdlswCompFuncs_replace.h"
#include "dialogs/frmRebuildOptionsDialog.h"
#include "dialogs/mdlDialogs.h"
#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "foundation/SharedNames.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "nrv/INRV4CAD3D.h"
#include "nrv/NrvEnums.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "platform/automation/Strings.h"
#include "app/clsISldWorks4EDM.h"
#include "session/mdlswFileFuncs.h"
#include "session/swSelectionQueries.h"

namespace nrvsw {

using detail::kCompFuncsModule;
using detail::ObjectIn;
using detail::ReplaceRun;
using detail::ReplaceSetting;
using detail::TellReplaceUser;
using platform::automation::CallMethod;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::GetProperty;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace {

// Both the lookup in RunsHere and the forwarded call use this name, so the two must stay the same
// string.
constexpr const char* kFnName = "ReplaceSelectedComponent";
constexpr std::int32_t kAssembly = 2;

// RebuildOption_OnComponentReplace and the rebuild-options dialog.
constexpr std::int32_t kAskRebuild = 0;
constexpr std::int32_t kRebuildWhatNeedsIt = 1;
constexpr std::int32_t kRebuildTopLevel = 2;
constexpr std::int32_t kRebuildAllLevels = 3;
// Handed to SettingNumber along with the rebuild setting; it matches no case of the switch in
// RebuildAndSave, so no rebuild runs for it.
constexpr std::int32_t kNoRebuild = -1;

std::string Text(std::int32_t index) { return Existing(ThisApp).Text(index); }

// Only missing, Empty and Null count as not given; a 0 or an empty string passes and is forwarded.
bool Given(const Variant& value) {
  return !value.IsMissing() && !value.IsEmpty() && !value.IsNull();
}

std::string Digit(bool value) { return value ? "1" : "0"; }

// The arguments as the other library reads them: flags as "1" or "0"; elements that were not
// given are left out, or stay empty before one that was.
void Forward(const ReplaceRun& run) {
  // The first five arguments hold fixed positions 0 to 4; the optional ones follow at 5, 6 and 7,
  // so their order is part of the call's contract.
  std::vector<Variant> args = {Variant(run.SuperDocName), Variant(Digit(run.ConfigSelect)),
                               Variant(Digit(run.ReplaceByNewestVersion)),
                               Variant(Digit(run.ReplaceByCopy)), Variant(Digit(run.NewVersion))};
  // Fills a gap with empty strings so that each argument keeps its position: with only
  // ReAttachMates given, put(6, ...) grows the list from 5 to 7 elements, leaves index 5 empty and
  // writes index 6.
  const auto put = [&args](std::size_t index, const std::string& text) {
    if (args.size() <= index) args.resize(index + 1, Variant(std::string()));
    args[index] = Variant(text);
  };
  // Drops the sign, so a True held as -1 goes out as "1". Widening before abs keeps the smallest
  // 32-bit number from overflowing.
  const auto whole = [](const Variant& value) {
    return std::to_string(std::abs(static_cast<long long>(CLng(value))));
  };
  if (Given(run.ReplaceAllInstances)) put(5, whole(run.ReplaceAllInstances));
  if (Given(run.ReAttachMates)) put(6, whole(run.ReAttachMates));
  // Zero and negative values count as not given; the list then ends at the last argument written
  // before.
  if (run.SelectFileTemplateTypes > 0) put(7, std::to_string(run.SelectFileTemplateTypes));
  Variant FnArgs(SafeArray::Of(std::move(args)));
  Existing(gSldWorks4EDM).CallFunc(kFnName, FnArgs, run.SuperDoc, NrvEngDoc, false, "", "", 0);
}

// The command runs here when both answers agree: an add-in function in an add-in session, or
// neither of the two. When they differ, the caller forwards it.
bool RunsHere() {
  clsISldWorks4EDM& session = Existing(gSldWorks4EDM);
  bool unsupported = false;
  return session.IsAddInFunc(kFnName, unsupported) == session.IsAddInSession();
}

// Shows up to two messages from the texts the passes gathered in run. Both settings are read for
// the assembly type; with both off nothing is shown, even if components failed.
void ReportFailures(const ReplaceRun& run, const std::string& assemblyType) {
  if (run.failures.empty() && run.replacedByOlderCall.empty()) return;
  const bool detailed = detail::SettingIsTrue(
      ReplaceSetting("ShowComponentReplaceFailedNewAPI_Dialog", assemblyType));
  const std::string heading = run.caption + kCrLf + kCrLf;
  if (!run.failures.empty()) {
    // The detailed setting takes precedence: with both settings on, only this longer text appears
    // for the failures.
    if (detailed) {
      TellReplaceUser(heading +
                      "Folgende Komponenten konnten mit der neuen SW-API-Methode nicht ersetzt "
                      "werden,\r\nda sie nicht erfolgreich markiert werden konnten\r\nund die alte "
                      "SW-API-Methode entweder nicht eingesetzt werden konnte oder aber mißlang:"
                      "\r\n\r\n" +
                      run.failures);
    } else if (detail::SettingIsTrue(
                   ReplaceSetting("ShowComponentReplaceFailed_Dialog", assemblyType))) {
      TellReplaceUser(heading + "Folgende Komponenten konnten nicht ersetzt werden:\r\n\r\n" +
                      run.failures);
    }
  }
  // Tested apart from the failures, because one run can have both components that failed and
  // others that the older call replaced.
  if (!run.replacedByOlderCall.empty() && detailed) {
    TellReplaceUser(heading +
                    "Folgende Komponenten konnten zwar mit der neuen SW-API-Methode nicht ersetzt "
                    "werden,\r\nda sie nicht erfolgreich markiert werden konnten,\r\njedoch gelang "
                    "dies mit der alten SW-API-Methode:\r\n\r\n\r\n" +
                    run.replacedByOlderCall +
                    "\r\n\r\nDie NORVANE-Konfigurationsattribute \r\n\t"
                    "\"ReplaceAllComponentInstances\" und \r\n\t"
                    "\"ReAttachMatesOnComponentReplace\" \r\n"
                    "hatten hierbei jedoch keine Auswirkung.");
  }
}

// The rebuild comes before the save so that the saved document holds the rebuilt state. The save
// depends on its own setting and also happens when no rebuild was chosen.
void RebuildAndSave(const ReplaceRun& run, const std::string& assemblyType) {
  std::int32_t option = detail::SettingNumber(
      ReplaceSetting("RebuildOption_OnComponentReplace", assemblyType), kNoRebuild);
  // The dialog's choice takes the place of the 0 and is read only after Show returns; a value
  // without a case below means no rebuild.
  if (option == kAskRebuild) {
    frmRebuildOptionsDialog& dialog = RebuildOptionsDialogForm();
    dialog.Show(true);
    option = dialog.RebuildOption;
  }
  switch (option) {
    case kRebuildWhatNeedsIt: CallMethod(run.SuperDoc, "EditRebuild3"); break;
    // The argument of ForceRebuild3 means top level only: true leaves the subassemblies out, false
    // includes them.
    case kRebuildTopLevel: CallMethod(run.SuperDoc, "ForceRebuild3", true); break;
    case kRebuildAllLevels: CallMethod(run.SuperDoc, "ForceRebuild3", false); break;
    default: break;
  }
  if (!detail::SettingIsTrue(ReplaceSetting("SaveOnChangesInDocStructure", assemblyType))) return;
  std::int32_t saveError = 0;
  std::int32_t saveWarning = 0;
  Existing(gSldWorks4EDM).SaveDoc(run.SuperDoc, 0, saveError, saveWarning);
}

// Steps up to the rebuild and save; a text left in pendingText is shown at the end.
void Replace(ReplaceRun& run) {
  // No document, or one that is not an assembly, ends the command without a message, because
  // pendingText is still empty.
  if (!run.SuperDoc || CLng(CallMethod(run.SuperDoc, "GetType")) != kAssembly) return;
  const std::string assemblyType = GetExtensionByDocType(kAssembly, false);
  const swSelectionQueries queries(ObjectIn(GetProperty(run.SuperDoc, "SelectionManager")));
  const std::int32_t count = queries.Count();
  // Must be set before the two generation checks below, which read it from run.
  run.xVersion = Existing(gNRV4CAD3D).XVersion();
  if (count == 0) {
    run.pendingText = Text(111);
    return;
  }
  // The older Norvane generation replaces one component at a time, in its own window.
  if (count > 1 && detail::IsOlderNorvane(run.xVersion)) {
    run.pendingText = Text(414);
    return;
  }
  // Unlike the two cases above, this one sets no pendingText, so the command ends without a
  // message.
  if (run.ReplaceByCopy && detail::IsOlderNorvane(run.xVersion)) return;

  // The selection is read completely before the first replacement, so the loop works from
  // run.entries and not from a selection that may change meanwhile. Each entry refers into that
  // container, so nothing called in the loop may add or remove entries.
  detail::CollectSelectedComponents(run, queries, count);
  for (const detail::ReplaceEntry& entry : run.entries) detail::ReplaceSelectedEntry(run, entry);
  ReportFailures(run, assemblyType);
  // One successful replacement is enough; with none, the document is neither rebuilt nor saved.
  if (run.replaced >= 1 && run.SuperDoc) RebuildAndSave(run, assemblyType);
}

}  // namespace

void SW_ReplaceSelectedComponent(ObjectRef& SuperDoc, std::string& SuperDocName, bool& ConfigSelect,
                                 bool ReplaceByNewestVersion, bool ReplaceByCopy, bool NewVersion,
                                 const Variant& ReplaceAllInstances, const Variant& ReAttachMates,
                                 std::int32_t& SelectFileTemplateTypes) {
  ProcScope scope(kCompFuncsModule, "SW_ReplaceSelectedComponent", {}, ScopeLines::None);
  ReplaceRun run{.SuperDoc = SuperDoc,
                 .SuperDocName = SuperDocName,
                 .ConfigSelect = ConfigSelect,
                 .ReplaceByNewestVersion = ReplaceByNewestVersion,
                 .ReplaceByCopy = ReplaceByCopy,
                 .NewVersion = NewVersion,
                 .ReplaceAllInstances = ReplaceAllInstances,
                 .ReAttachMates = ReAttachMates,
                 .SelectFileTemplateTypes = SelectFileTemplateTypes};
  try {
    // An empty name is filled in the caller's own variable. A document that was never saved has no
    // path, so its title is used instead.
    if (SuperDocName.empty() && SuperDoc) {
      SuperDocName = CStr(CallMethod(SuperDoc, "GetPathName"));
      if (SuperDocName.empty()) SuperDocName = CStr(CallMethod(SuperDoc, "GetTitle"));
    }
    // Built after the name is settled, since the file name is part of the caption that heads the
    // messages.
    run.caption = Text(539) + ": " + GetFileName(SuperDocName);
    // The return leaves the whole function, so a forwarded command shows no pending text from
    // here. Without a document name nothing is forwarded.
    if (!RunsHere()) {
      if (!SuperDocName.empty()) Forward(run);
      return;
    }
    Replace(run);
  } catch (...) {
    scope.ReportError();
  }
  // A separate block, so that a pending text is still shown after an error above, and an error
  // while showing it is reported too.
  try {
    if (!run.pendingText.empty()) TellReplaceUser(run.caption + kCrLf + kCrLf + run.pendingText);
  } catch (...) {
    scope.ReportError();
  }
}

}  // namespace nrvsw
