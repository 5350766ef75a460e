#pragma once
// What the component step and the document step of the Document Manager walk share: the
// identification of a document and of a child in Norvane, the structure rows, the search for a
// child met before, the summary and the hand-over to Norvane.
#include <cstdint>
#include <functional>
#include <string>

#include "docmgrfuncs/mdlswDocMgrDocMainFuncs.h"
#include "platform/automation/Variant.h"
#include "structure/mdlswTraversals_state.h"

namespace nrvsw::detail {

inline constexpr const char* kDocMgrTraversalsModule = "mdlswDocMgrTraversals";

void DmTraversalLog(std::int32_t level, const std::string& text, const std::string& proc);
std::string Quoted(const std::string& text);

enum class Identified { Known, Unknown, Failed };

// The document a step walks: its file-name parts, its key (the configuration's record key under
// main version 5) and its structure rows, header first.
struct DmStepDocument {
  std::int32_t mainVersion = 0;
  platform::automation::Variant parts;
  platform::automation::Variant key;
  StructureRows rows;

  std::string FullName() const { return PartOf(parts, 0); }
  std::string BaseName() const { return PartOf(parts, 3); }
};

// Known, unknown or (main version 5, configuration key Null) failed. LookedUp: the key was not
// handed in and came from Norvane.
Identified IdentifyStepDocument(DmStepDocument& d, platform::automation::Variant& DocORXKEY,
                                const platform::automation::Variant& DocIsKnown,
                                bool& DocIsLibraryPart, const std::string& ParentConfig,
                                bool& LookedUp);
Identified IdentifyChild(std::int32_t mainVersion, const platform::automation::Variant& childParts,
                         const std::string& ChildConfig, platform::automation::Variant& childKey,
                         bool& childIsLibraryPart);

void AddHeaderRow(DmStepDocument& d, const std::string& ParentConfig);
// Quantity 1; under main version 5 the configuration only when withConfig.
void AddChildRow(DmStepDocument& d, const platform::automation::Variant& childParts,
                 const platform::automation::Variant& childKey, const std::string& ChildConfig,
                 bool withConfig);

// Searches rows 1 to n for the child: a row with its base name and full file name (and, with
// compareConfig, its configuration) ends the search, adding 1 to its quantity with addOne. Each
// row with the base name but another file is handed to sameName. True when the search stopped.
bool FindChildRow(DmStepDocument& d, const platform::automation::Variant& childParts,
                  const std::string& ChildConfig, bool compareConfig, bool addOne,
                  const std::function<void(const std::string& rowFile)>& sameName);

// "Child(i/n)=..." and the two other lines of a child, in the given order of names.
void LogChild(std::int32_t index, std::int32_t highest, const std::string& name,
              const std::pair<const char*, std::string>& second,
              const std::pair<const char*, std::string>& third, const std::string& proc);

// The summary (when level 32 is written) and the hand-over of a structure Norvane does not know
// yet; false when Norvane refused it.
bool FinishStep(const DmStepDocument& d, std::int32_t Level, const std::string& ParentConfig,
                const std::string& proc);

// A child's own document, opened read only through the access object; Nothing when there is no
// access object or the file does not open. Closed again by CloseChildDocument.
DmDocumentRef OpenChildDocument(const std::string& FullFileName);
void CloseChildDocument(DmDocumentRef& Document);

}  // namespace nrvsw::detail
