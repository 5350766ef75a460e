#pragma once
// The component step's working state: one object per call, its children handled one by one.
#include <cstdint>
#include <string>
#include <vector>

#include "components/swComponentInfo.h"
#include "foundation/ProcScope.h"
#include "structure/mdlswTraversals.h"
#include "structure/mdlswTraversals_state.h"

namespace nrvsw::detail {

// What the step keeps of one child.
struct ChildState {
  platform::automation::ObjectRef child;
  platform::automation::ObjectRef document;  // Nothing while its model is not loaded
  bool isLoaded = false;                     // loaded before the step touched it
  swComponentInfo record;
  std::string fileName;
  std::string name;
  std::string configuration;
  platform::automation::Variant parts;
  std::int32_t docType = 0;
  std::int32_t state = 0;
  bool suppressed = false;
  bool lightweight = false;
  bool mustLoad = false;
  bool resolve = false;
  bool openFile = false;
  std::int32_t stateAfterLoading = 0;
  platform::automation::Variant key;
  platform::automation::Variant configKey;
  bool isKnown = false;
  bool isLibraryPart = false;
  std::string defBasedFullName;
  std::string rowConfiguration;  // the configuration name of its structure row
  std::string savedAsName;
  bool result = true;
};

class ComponentStep {
 public:
  ComponentStep(const platform::automation::ObjectRef& Component,
                platform::automation::ObjectRef& Document,
                platform::automation::Variant& FileNameParts,
                platform::automation::Variant& DocORXKEY,
                const platform::automation::Variant& DocIsKnown, bool& IsLibraryPart,
                const std::string& ParentConfig, TraverseLevel& step, TraverseWalk& walk,
                const platform::automation::ObjectRef& TopLevelAssy,
                const std::string& TopLevelAssyRefdConfig);

  // The step; false when it or a child that counts failed.
  bool Run(ProcScope& scope);

 private:
  enum class Flow { Next, EndStep };
  // The component's own document: file-name parts, known check; false ends the step.
  bool PrepareOwnDocument();
  void HandleChildren();
  // One child; EndStep ends the step at once (never-load on a child that must be loaded).
  Flow HandleChild(const platform::automation::Variant& element, std::int32_t index,
                   std::int32_t highest);
  Flow VisitChild(ChildState& c, const platform::automation::Variant& element, std::int32_t index,
                  std::int32_t highest);
  void LogSameBaseName(const std::string& childBase, const std::string& earlier,
                       const std::string& later);
  // The repeat check against the rows of the structure list; true when the child is new.
  bool IsNewChild(const platform::automation::Variant& childParts, const std::string& childConfig);
  // The load rules for a child that is not loaded; EndStep under never-load.
  Flow LoadChild(ChildState& c, bool& skip);
  // Closes a child document that was not open before and sets a resolved child back; on every
  // path, so that an error leaves no file open and no state changed.
  void CleanUpChild(ChildState& c);
  void SummaryLog();
  void OwnPurposeWork();
  // The save work of the child and of the component's own document.
  void SaveChild(ChildState& c);
  void SaveOwnDocument();
  platform::automation::Variant StructureList() const;
  std::string BaseName() const;

  const platform::automation::ObjectRef& component_;
  platform::automation::ObjectRef& document_;
  platform::automation::Variant& fileNameParts_;
  platform::automation::Variant& docORXKEY_;
  const platform::automation::Variant& docIsKnown_;
  bool& isLibraryPart_;
  const std::string& parentConfig_;
  TraverseLevel& step_;
  TraverseWalk& walk_;
  const platform::automation::ObjectRef& topLevelAssy_;
  const std::string& topLevelAssyRefdConfig_;

  TraversePurposeFlags purpose_;
  bool resolveAlways_ = false;
  bool resolvePreferred_ = false;
  bool neverLoad_ = false;
  bool skipSuppressed_ = false;
  std::int32_t mainVersion_ = 0;

  bool result_ = true;
  bool stepEnded_ = false;
  std::string defBasedFullName_;
  swComponentInfo parentRecord_;
  std::string fileName_;
  platform::automation::Variant key_;
  bool known_ = false;
  bool isNrvConfig_ = false;
  std::string savedAsName_;
  std::int32_t suppressionCheckMask_ = 0;
  std::int32_t visibilityCheckMask_ = 0;
  std::int32_t configHandling_ = 0;  // the option read for the last child that was not loaded
  StructureRows rows_;
};

}  // namespace nrvsw::detail
