#pragma once
// What the property export's steps share: the working state of one export, as its exit line
// shows it, and one pass for the document or the configuration shown.
#include <cstdint>
#include <string>

#include "platform/automation/Variant.h"

namespace nrvsw::detail {

struct ExportState {
  ExportState(platform::automation::ObjectRef& doc, std::string& docFullName,
              std::int32_t actionType, std::int32_t& objectType, std::int32_t targetType,
              const platform::automation::Variant& defaults, bool& wasOpen, bool& wasVisible,
              bool silent)
      : doc(doc),
        docFullName(docFullName),
        actionType(actionType),
        objectType(objectType),
        targetType(targetType),
        defaults(defaults),
        wasOpen(wasOpen),
        wasVisible(wasVisible),
        silent(silent) {}

  platform::automation::ObjectRef& doc;
  std::string& docFullName;
  std::int32_t actionType;
  // -1 until a pass decides it; the caller's variable.
  std::int32_t& objectType;
  std::int32_t targetType;
  const platform::automation::Variant& defaults;
  bool& wasOpen;
  bool& wasVisible;
  bool silent;

  // The configuration of the pass; empty for the document level.
  std::string activeConfigName;
  std::int32_t configCount = 0;
  std::int32_t configHandling = 0;
  bool loopConfigs = false;
  bool loopTargets = false;
  bool isLibraryPart = false;
};

// Sends the pairs of every target type of the pass to Norvane when Norvane knows the document (or
// the configuration shown). Ending the configuration loop sets loopConfigs False.
void RunExportPass(ExportState& s, bool firstPass);

}  // namespace nrvsw::detail
