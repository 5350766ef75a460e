#pragma once
// What the steps of the property export of a Document Manager file share: its working state, as
// its exit line shows it, and one pass for the document level or one configuration.
#include <array>
#include <cstdint>
#include <string>

#include "docmgrfuncs/mdlswDocMgrDocMainFuncs.h"
#include "platform/automation/Variant.h"

namespace nrvsw::detail {

struct DocMgrExport {
  DocMgrExport(DmDocumentRef& doc, std::string& docFullName, std::int32_t actionType,
               std::int32_t& objectType, std::int32_t targetType,
               const platform::automation::Variant& defaults, bool silent)
      : doc(doc),
        docFullName(docFullName),
        actionType(actionType),
        objectType(objectType),
        targetType(targetType),
        defaults(defaults),
        silent(silent) {}

  DmDocumentRef& doc;
  std::string& docFullName;
  std::int32_t actionType;
  // -1 until a pass decides it; the caller's variable.
  std::int32_t& objectType;
  std::int32_t targetType;
  const platform::automation::Variant& defaults;
  bool silent;

  platform::automation::Variant configNames;
  std::int32_t configCount = 0;
  std::string activeConfigName;
  std::int32_t activeConfigIndex = -1;
  // The configuration of the pass; empty and -1 for the document level.
  std::string curConfigName;
  std::int32_t curConfigIndex = -1;
  bool loopConfigs = false;
  bool loopTargets = false;
  // The pass gathers the configuration's values into the slots instead of sending them.
  bool collect = false;
  bool isLibraryPart = false;
  // One pair list per target kind, the start of each collection.
  std::array<platform::automation::Variant, 4> slots;
  bool slotsSeeded = false;
};

// Steps 1 to 5 of a pass: false when the passes stop here. firstPass: the loop counter stands at
// its lower bound, where the slots are seeded.
bool RunDocMgrExportPass(DocMgrExport& s, bool firstPass);

}  // namespace nrvsw::detail
