// Pass 2 of the replacement of selected components, for one entry: the copy route's checks, the
// options, locating the component, its replacement file and configuration, the replace call and
// the line for the collected messages. Documents opened here are closed again at the end of the
// entry, and also when an error ends the run.
#include "app/clsApp.h"
#include "components/mdlswCompFuncs.h"
#include "components/mdlswCompFuncs_detail.h"
#include "components/mdlswCompFuncs_replace.h"
#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlCommonHelperFuncs_files.h"
#include "nrv/INRV4CAD3D.h"
#include "nrv/NrvEnums.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "platform/automation/Strings.h"
#include "docops/SingleDocumentSave.h"
#include "app/clsISldWorks4EDM.h"
#include "session/mdlswFileFuncs.h"
#include "session/swSelectionQueries.h"

namespace nrvsw::detail {

using platform::automation::CallMethod;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::GetProperty;
using platform::automation::InStr;
using platform::automation::ObjectRef;
using platform::automation::Replace;
using platform::automation::SafeArray;
using platform::automation::UCase;
using platform::automation::Variant;

namespace {

constexpr std::int32_t kPart = 1;
constexpr std::int32_t kSuppressed = 0;
// Configuration-handling bits under which derived configurations count.
constexpr std::int32_t kDerivedConfigBits = 2 | 4;

std::string Text(std::int32_t index) { return Existing(ThisApp).Text(index); }

// The documents of one entry and whether each was open before this run took it.
struct EntryDocuments {
  ObjectRef model;
  bool modelWasOpen = false;
  ObjectRef replacement;
  bool replacementWasOpen = false;
  std::string replacementFile;
};

void CloseOpenedHere(EntryDocuments& docs, const std::string& modelFile) {
  clsISldWorks4EDM& session = Existing(gSldWorks4EDM);
  if (docs.model && !docs.modelWasOpen) session.CloseDoc(modelFile, docs.model);
  docs.model = nullptr;
  if (docs.replacement && !docs.replacementWasOpen) {
    session.CloseDoc(docs.replacementFile, docs.replacement);
  }
  docs.replacement = nullptr;
}

// The copy route refuses a known library part, and a configuration record that Norvane does not
// let change its references; the user is told why.
bool CopyRouteRefused(const ReplaceRun& run, const ReplaceEntry& entry, bool& isLibraryPart) {
  if (entry.fullFileName.empty()) return false;
  Variant key;
  Variant configKey;
  ObjectRef noDocument;
  bool docWasOpen = false;
  std::string defBasedName;
  const bool known =
      Existing(ThisApp).EDM_IsKnown(Variant(entry.fullFileName), key, Variant(entry.refdConfig),
                                    configKey, isLibraryPart, noDocument, docWasOpen, defBasedName);
  if (!known || !run.ReplaceByCopy) return false;
  if (isLibraryPart) {
    TellReplaceUser(Text(run.NewVersion ? 494 : 495));
    return true;
  }
  const std::string configORXKEY = configKey.IsNull() ? std::string() : CStr(configKey);
  if (configORXKEY.empty()) return false;
  if (SettingIsTrue(ReplaceSetting("Change_Reference", "", configORXKEY))) return false;
  const std::string action = Text(run.NewVersion ? 214 : 213);
  TellReplaceUser("\"" + Replace(Text(203), "&", "") + " " + Replace(action, "&", "") + "\" " +
                  Text(496));
  return true;
}

// The argument when given, else the configuration value of the component's file type.
bool Option(const Variant& argument, const char* key, const ReplaceEntry& entry) {
  if (!argument.IsMissing() && !argument.IsEmpty() && !argument.IsNull()) {
    return platform::automation::CBool(argument);
  }
  return SettingIsTrue(ReplaceSetting(key, UCase(entry.extension)));
}

ObjectRef FirstSelected(const ObjectRef& assembly) {
  const swSelectionQueries queries(ObjectIn(GetProperty(assembly, "SelectionManager")));
  return queries.Count() > 0 ? queries.Object(1) : nullptr;
}

// The replacement file of the entry from the copy saved into Norvane, or from Norvane's
// selection or newest version; false when Norvane's modeless window takes the replacement over.
bool GetReplacement(ReplaceRun& run, const ReplaceEntry& entry, bool isLibraryPart,
                    EntryDocuments& docs, std::string& file, std::string& config) {
  if (run.ReplaceByCopy) {
    std::string recordKey;
    Variant configKey;
    ObjectRef saved;
    file = Seam(TheDocOpsSeams().SaveAsSingleDocument, "SaveAsSingleDocument")(
        docs.model, entry.fileInfo, recordKey, docs.modelWasOpen, run.groups[entry.group].name, "",
        true, saved, docs.replacementWasOpen, true, run.NewVersion, "", configKey);
    docs.replacement = saved;
    return true;
  }
  if (run.SelectFileTemplateTypes == 0) run.SelectFileTemplateTypes = GetDocTypeFlag(entry.docType);
  if (IsOlderNorvane(run.xVersion)) {
    const Variant args(SafeArray::Of({Variant(entry.extension), Variant(entry.fullFileName),
                                      Variant(run.SuperDocName),
                                      Variant(std::string(run.ConfigSelect ? "1" : "0"))}));
    std::string noConfig;
    Existing(ThisApp).EDM_SelectDocument(NrvModeless, "", run.SelectFileTemplateTypes, false, false,
                                         NrvCompReplaceWnd, "", "swReplaceComponent", args,
                                         noConfig);
    return false;
  }
  if (run.xVersion < 400) return true;
  if (run.ReplaceByNewestVersion) {
    std::string recordKey;
    std::string newestKey;
    file = Existing(gNRV4CAD3D)
               .NewestVersion(entry.fullFileName, entry.refdConfig, recordKey, isLibraryPart,
                              newestKey);
    config = entry.refdConfig;
  } else {
    file = Existing(ThisApp).EDM_SelectDocument(NrvModal, "", run.SelectFileTemplateTypes, true,
                                                true, NrvCompReplaceWnd, run.caption, "",
                                                Variant::Missing(), config);
  }
  return true;
}

ObjectRef OpenReplacement(const std::string& file, const std::string& config, bool& wasOpen) {
  const std::int32_t options =
      SettingNumber(ReplaceSetting("AutomaticOpenOptions", UCase(GetFileExtension(file))), 0);
  bool wasVisible = false;
  Variant dependencies;
  Variant references;
  return Existing(gSldWorks4EDM)
      .OpenDoc(file, config, options, true, false, false, false, wasOpen, wasVisible, false, true,
               false, false, false, false, dependencies, references, false, false, false, false,
               true);
}

bool HasName(const Variant& names, const std::string& name) {
  if (!names.IsArray() || !names.AsArray().IsDimensioned()) return false;
  for (const Variant& each : names.AsArray().Elements()) {
    if (CStr(each) == name) return true;
  }
  return false;
}

// Decides whether the user chooses the configuration of the replacement, and takes the only one
// there is.
void DecideConfigChoice(ReplaceRun& run, const ReplaceEntry& entry, bool replaceAll,
                        const ObjectRef& replacement, std::string& config) {
  clsISldWorks4EDM& session = Existing(gSldWorks4EDM);
  const std::int32_t handling =
      Existing(ThisApp).EDM_ConfigurationHandling(CLng(CallMethod(replacement, "GetType")), "");
  const bool withDerived = (handling & kDerivedConfigBits) != 0;
  Variant names;
  Variant derived;
  Variant derivedParents;
  const std::int32_t count =
      session.GetConfigurationCount(replacement, !withDerived, names, derived, derivedParents);
  if (!config.empty()) {
    run.ConfigSelect = !HasName(names, config);
  } else if (count == 1) {
    run.ConfigSelect = false;
    config = CStr(names.AsArray().At(names.AsArray().LBound(1)));
  } else if (replaceAll) {
    run.ConfigSelect = true;
  } else if (!run.ConfigSelect) {
    run.ConfigSelect = !HasName(names, entry.refdConfig);
  }
}

std::string ListLine(const std::string& selectId, const std::string& fileName) {
  std::string line = "\"" + selectId + "\"";
  if (!fileName.empty()) line += " (\"" + fileName + "\")";
  return line + "\r\n";
}

// The entry's work up to the line it leaves; the documents it took are in `docs`.
void ReplaceEntryComponent(ReplaceRun& run, const ReplaceEntry& entry, EntryDocuments& docs) {
  bool isLibraryPart = false;
  if (CopyRouteRefused(run, entry, isLibraryPart)) return;

  bool replaceAll = Option(run.ReplaceAllInstances, "ReplaceAllComponentInstances", entry);
  const bool reAttachMates = Option(run.ReAttachMates, "ReAttachMatesOnComponentReplace", entry);
  // All instances go with the first selected one of the file.
  const ReplaceGroup& group = run.groups[entry.group];
  if (replaceAll && group.positions.size() > 1 && group.positions.front() != entry.position) return;

  std::string selectId;
  const bool selectedById = SW_SelectComponentByID(run.SuperDoc, entry.fullName, entry.ownerNames,
                                                   0, 0, 0, false, 0, nullptr, selectId);
  ObjectRef component;
  if (selectedById) {
    component = FirstSelected(run.SuperDoc);
  } else if (entry.docType == kPart && InStr(entry.fullName, "/") == 0) {
    ObjectRef assembly;
    component =
        GetAssemblysComponent(run.SuperDocName, entry.fullName, entry.fullFileName, assembly);
    run.SuperDoc = assembly;
    // The older call replaces this one instance only.
    if (component) replaceAll = false;
  }

  std::string file;
  bool replaced = false;
  bool attempted = false;
  if (component) {
    if (CLng(CallMethod(component, "GetSuppression")) != kSuppressed) {
      docs.model = ObjectIn(CallMethod(component, "GetModelDoc2"));
    }
    docs.modelWasOpen = docs.model != nullptr;
    std::string config;
    if (!GetReplacement(run, entry, isLibraryPart, docs, file, config)) return;
    attempted = !file.empty() && file != entry.fullFileName;
    if (attempted) {
      docs.replacementFile = file;
      if (!docs.replacement) {
        docs.replacement = OpenReplacement(file, config, docs.replacementWasOpen);
      }
      if (!docs.replacement) {
        config.clear();
      } else {
        DecideConfigChoice(run, entry, replaceAll, docs.replacement, config);
      }
      if (run.ConfigSelect) {
        const Variant choice =
            Existing(gSldWorks4EDM)
                .SelectConfiguration(Variant(docs.replacement), false, false, false);
        if (choice.IsNull()) return;
        config = CStr(choice);
      }
      std::string contextKey;
      replaced = selectedById ? SW_ReplaceComponent2(run.SuperDoc, file, config, replaceAll,
                                                     reAttachMates, contextKey)
                              : SW_ReplaceComponent(run.SuperDoc, component, file, config, false,
                                                    contextKey);
      if (replaced) ++run.replaced;
    }
  }
  // A component selected by its id leaves no line, whatever became of it; nor does one that
  // kept its file.
  if (selectedById || (!attempted && component)) return;
  (replaced ? run.replacedByOlderCall : run.failures) += ListLine(selectId, entry.fileName);
}

}  // namespace

void ReplaceSelectedEntry(ReplaceRun& run, const ReplaceEntry& entry) {
  EntryDocuments docs;
  try {
    ReplaceEntryComponent(run, entry, docs);
  } catch (...) {
    // The run ends with the error; what it opened for this entry does not stay behind.
    ResumeNext([&] { CloseOpenedHere(docs, entry.fullFileName); });
    throw;
  }
  CloseOpenedHere(docs, entry.fullFileName);
  run.caption = Text(539);
}

}  // namespace nrvsw::detail
