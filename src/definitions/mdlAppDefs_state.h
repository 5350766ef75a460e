#pragma once
// Module state of mdlAppDefs: the definitions store of one library, empty at load and kept for
// the library's life, and the reload's guard.
#include <array>
#include <string>
#include <vector>

#include "platform/automation/Variant.h"

namespace nrvsw::detail {

inline constexpr char kDefsModule[] = "mdlAppDefs";

// The vocabulary: the words of the definition files, addressed by number.
struct DefsVocabulary {
  platform::automation::Variant SectionNames;
  platform::automation::Variant ActionNames;
  platform::automation::Variant ObjectTypeNames;
  platform::automation::Variant TypeNames;  // type t is entry t - 1
  platform::automation::Variant TargetKeys;
  platform::automation::Variant AttributeKeys;
  platform::automation::Variant PrintKeys;
  platform::automation::Variant PaperNames;
  platform::automation::Variant PDMenuKeys, PDMenuItemKeys;
  platform::automation::Variant PUMenuKeys, PUMenuItemKeys;
  platform::automation::Variant ToolBarKeys, ToolBarButtonKeys;
  std::array<platform::automation::Variant, 4> SubSubKeysByAction;
  platform::automation::Variant StartIgnoreStrings;  // the comment markers
};
const DefsVocabulary& Vocabulary();

inline constexpr int kSections = 4;
inline constexpr int kActions = 4;
inline constexpr int kTransferTypes = 6;  // types 1 to 6

using PerSection = std::array<platform::automation::Variant, kSections>;

struct DefsStoreState {
  bool blnInit = false;
  bool IniDefsFileReaded = false;
  bool GuiDefsFileReaded = false;
  bool SpecificIniDefsExtracted = false;
  bool SpecificGuiDefsExtracted = false;
  bool JoinedSimpleDefs = false;
  double DefsVersion = 0.0;
  platform::automation::Variant AllIniDefs;
  platform::automation::Variant AllGuiDefs;
  PerSection SimpleIniDefs;
  PerSection SimpleGuiDefs;
  PerSection SectionSimpleDefs;
  // Sections 1..3 (index s - 1) x actions 0..3 x types 1..6 (index t - 1); each an array 0..3 by
  // object type.
  std::array<std::array<std::array<platform::automation::Variant, kTransferTypes>, kActions>,
             kSections - 1>
      SpecificIniDefs;
  PerSection PDMenuDefs;
  PerSection PUMenuDefs;
  PerSection ToolBarDefs;

  // The reload's guard: set while a reload of this library is under way.
  bool IsRecursiveCall = false;
};
DefsStoreState& DefsStore();

}  // namespace nrvsw::detail
