#pragma once
// The document step's working state: one object per call, the referenced documents handled one
// by one.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/ProcScope.h"
#include "structure/mdlswTraversals.h"
#include "structure/mdlswTraversals_state.h"

namespace nrvsw::detail {

// What the step keeps of one referenced document.
struct DocChildState {
  platform::automation::ObjectRef document;
  bool wasOpen = false;  // open before the walk touched it
  std::string name;      // the feature's or the view's name
  std::string fileName;
  std::string configuration;
  platform::automation::Variant parts;
  std::int32_t docType = 0;
  platform::automation::Variant key;
  platform::automation::Variant configKey;
  bool isKnown = false;
  bool isLibraryPart = false;
  std::string defBasedFullName;
  std::string savedAsName;
  bool ok = true;
};

class DocumentStep {
 public:
  DocumentStep(platform::automation::ObjectRef& Document,
               platform::automation::Variant& FileNameParts,
               platform::automation::Variant& DocORXKEY,
               const platform::automation::Variant& DocIsKnown, bool& IsLibraryPart,
               const std::string& ParentConfig, TraverseLevel& step, TraverseWalk& walk,
               const std::string& CompName);

  // The step; false when it, a child or the export failed.
  bool Run();
  // The document's file name, for the exit line.
  const std::string& FileName() const { return fileName_; }

 private:
  enum class Flow { Next, EndStep };
  // Opens and names the document and asks Norvane for it; false ends the step.
  bool PrepareDocument();
  bool KnownCheck();
  void HandleChildren();
  platform::automation::Variant ChildList();
  Flow HandleChild(const platform::automation::Variant& element, std::int32_t index,
                   std::int32_t highest);
  void VisitChild(DocChildState& c, const platform::automation::Variant& element,
                  std::int32_t index, std::int32_t highest);
  // The repeat check against the rows of the structure list; true when the child is new.
  bool IsNewChild(const DocChildState& c);
  void ShowSameBaseName(const std::string& childBase, const std::string& earlier,
                        const std::string& later);
  // Norvane's answer for the child; false skips it.
  bool ChildKnownCheck(DocChildState& c);
  void Descend(DocChildState& c);
  void ChildPurposeWork(DocChildState& c);
  // Closes a child document that was not open before, on every path.
  void CleanUpChild(DocChildState& c);
  void SummaryLog();
  void OwnPurposeWork();
  platform::automation::Variant StructureList() const;

  platform::automation::ObjectRef& document_;
  platform::automation::Variant& fileNameParts_;
  platform::automation::Variant& docORXKEY_;
  const platform::automation::Variant& docIsKnown_;
  bool& isLibraryPart_;
  const std::string& parentConfig_;
  TraverseLevel& step_;
  TraverseWalk& walk_;
  const std::string& compName_;

  TraversePurposeFlags purpose_;
  std::int32_t mainVersion_ = 0;
  bool result_ = true;
  bool stepEnded_ = false;
  std::string fileName_;
  platform::automation::Variant key_;
  bool known_ = false;
  std::string defBasedFullName_;
  std::int32_t docType_ = 0;
  StructureRows rows_;
};

}  // namespace nrvsw::detail
