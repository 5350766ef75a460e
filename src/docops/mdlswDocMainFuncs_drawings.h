#pragma once
// What the drawings of models share: the model completed from its document, the arguments that
// the other library unpacks, and Norvane's drawing record copied from a model's data sheet.
#include <cstdint>
#include <string>

#include "platform/automation/Variant.h"

namespace nrvsw::detail {

// The model of a drawing, as the caller names it; the names are written back to the caller.
struct DrawingModel {
  std::string& FullName;
  std::string& Config;
  std::string ORXKEY;
  bool IsLibraryPart = false;
  bool Silent = false;
};

// A given model names itself and, when the caller named none, its active configuration. False
// when neither a document nor a file name is at hand.
bool CompleteModel(const platform::automation::ObjectRef& Model, DrawingModel& m);
// The five elements that the other library's rows read: names and key, then the two flags.
platform::automation::Variant ForwardedModelArgs(const DrawingModel& m);

// The extension of drawings, as Norvane's file types and records name it.
std::string DrawingExtension();

// A drawing record copied from a model's data sheet, as the exit lines show it.
struct DrawingRecord {
  // A silent call copies without Norvane's dialog.
  explicit DrawingRecord(bool Silent);
  std::string NrvFileType;
  std::int32_t NrvWndStyle;
  std::string DrawingORXKEY;
  std::string FullFileName;  // after the name rule; empty when no record was made
};

// Asks Norvane for the drawing record in the record's dialog style. OrigORXKEY empty lets
// Norvane find the model's record and receives what it found.
void CopyModelDataSheet(const std::string& OrigFileName, const std::string& OrigConfigName,
                        std::string& OrigORXKEY, bool IsLibraryPart, DrawingRecord& record);

}  // namespace nrvsw::detail
