#pragma once
// The state of one save-as run into Norvane, shared by its sections: entry and ending, the
// preparation, the passes of each selection mode, the evaluation of a pass and the finishing of
// the save pass.
#include <cstdint>
#include <string>

#include "nrv/mdlNrvConnect_calls.h"
#include "platform/automation/Variant.h"
#include "structure/mdlswTraversals.h"

namespace nrvsw::detail {

struct SaveAsRun {
  SaveAsRun(platform::automation::ObjectRef& startDocument, std::string& startDocName,
            std::int32_t& selType, std::int32_t& traverseStopLevel)
      : StartDocument(startDocument),
        StartDocName(startDocName),
        SelType(selType),
        TraverseStopLevel(traverseStopLevel) {}

  // The caller's arguments, written back where the run changes them.
  platform::automation::ObjectRef& StartDocument;
  std::string& StartDocName;
  std::int32_t& SelType;
  bool CopyKnownDocs = false;
  bool SaveAsAnyDocs = false;
  bool CheckKnownOnly = false;
  bool SuppressAllOKMsg = false;
  bool ReplaceRefsToSavedAsDocs = false;
  bool HandleExtRefdFiles = false;
  platform::automation::Variant TraverseDown;
  std::int32_t& TraverseStopLevel;

  std::int32_t DocType = 0;
  std::string SaveAsStartDocName;
  platform::automation::ObjectRef SaveAsStartDoc;
  platform::automation::Variant FileNameParts;
  platform::automation::ObjectRef ActiveConfiguration;
  bool ParentSuccess = true;
  bool SaveSuccess = false;
  bool StartDocSaveFailed = false;           // the start document keeps its changes and references
  std::uint32_t RefusedCreationsBefore = 0;  // Norvane's refused creations before the pass
  FailedNorvaneRequests FailedRequests;      // Norvane's failed requests since the pass began
  std::uint32_t FinalSavesFailedBefore = 0;  // the failed saves after a save-as before the pass
  bool SettingsUnanswered = false;           // a setting of the passes Norvane did not answer
  bool ComponentSelected = false;
  bool DoSaveAsNone = true;
  bool DoTraverseDown = true;
  bool StartDocWasOpen = true;
  bool DocIsLibraryPart = false;
  bool RenameComponent = false;
  bool UpdateComponentNames = false;
  bool UpDateFeatureNames = false;
  bool SuppressOpenDocsOnFuncInfoDialogShown = false;
  bool FolderSearchRulesBefore = false;
  bool FolderSearchRulesRead = false;
  bool SaveDialogsOn = false;
  bool LoopEnds = false;
  std::string RunMessage;
  std::string MessageTitle;
  std::string TitleSuffix;
  // The traversal's modes and collectors (SaveAsMode, ComponentLoadMode, the flags, AllDocsKnown,
  // UnknownDocs, CompInfos, AnyDocSavedAs).
  TraverseWalk walk;

  bool DoSaveAsCopy() const { return CopyKnownDocs; }
  bool DoSaveAsAll() const { return SaveAsAnyDocs; }
};

// Norvane's configuration value of the run (key parent SOLIDWORKS_COMMON); empty counts false.
platform::automation::Variant RunConfigValue(const std::string& key);
// Whether the run of this copy mode is silent ("CopyDocumentSilent" / "ImportDocumentSilent").
bool IsSilentRun(bool copyKnownDocs);

// TraverseDown when the caller gave a boolean, else the mode's default.
bool TraverseDownOr(const SaveAsRun& run, bool modeDefault);
void PrepareRun(SaveAsRun& run);
void RunMode0(SaveAsRun& run);
void RunMode20(SaveAsRun& run);
// The start of every pass: collectors, named lists, SaveAsMode, the save dialogs of a save pass.
void StartPass(SaveAsRun& run, bool resetFlags);
void EvaluatePass(SaveAsRun& run, bool mode20);
void FinishSavePass(SaveAsRun& run, bool mode20);
// Switches the save dialogs back when a save pass switched them on.
void EndSaveDialogs(SaveAsRun& run);
void EndRun(SaveAsRun& run);

}  // namespace nrvsw::detail
