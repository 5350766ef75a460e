#pragma once
// What the replacement of components shares: the Norvane configuration values it reads, the
// selection read in pass 1 (entries and file groups) and the state of one replacement run that
// pass 2 works on, one entry after the other.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/automation/Variant.h"

namespace nrvsw {
struct PropertyAndComponentSeams;
class swSelectionQueries;
}  // namespace nrvsw

namespace nrvsw::detail {

// A document value of Norvane's configuration for the document type `keyParent`, or for the
// record `contextKey`.
platform::automation::Variant ReplaceSetting(const char* key, const std::string& keyParent,
                                             const std::string& contextKey = "");
// A value that Norvane leaves empty is false; a number is true unless 0; other texts are truth
// words.
bool SettingIsTrue(const platform::automation::Variant& value);
// The whole number of a value; an empty value is 0 and any other text `otherwise`.
std::int32_t SettingNumber(const platform::automation::Variant& value, std::int32_t otherwise);

// The selected components of one name (without instance number, letter case ignored), with
// their selection positions in selection order.
struct ReplaceGroup {
  std::string name;
  std::vector<std::int32_t> positions;
};

// One selected component as pass 1 read it.
struct ReplaceEntry {
  std::string fullName;  // the "/"-joined path of component names
  std::size_t group = 0;
  std::int32_t position = 0;  // 1 for the first selected object
  std::string refdConfig;
  // The model file: SplitFileName's five parts (Empty without model path) and the pieces used.
  platform::automation::Variant fileInfo;
  std::string fullFileName;
  std::string fileName;
  std::string extension;
  std::int32_t docType = 0;
  // Base names of the parents' models, innermost first, the assembly last; Empty when one of
  // them has none.
  platform::automation::Variant ownerNames;
};

// One call of SW_ReplaceSelectedComponent: its arguments (those written back by reference) and
// what its two passes share.
struct ReplaceRun {
  platform::automation::ObjectRef& SuperDoc;
  std::string& SuperDocName;
  bool& ConfigSelect;
  bool ReplaceByNewestVersion;
  bool ReplaceByCopy;
  bool NewVersion;
  const platform::automation::Variant& ReplaceAllInstances;
  const platform::automation::Variant& ReAttachMates;
  std::int32_t& SelectFileTemplateTypes;

  std::int32_t xVersion = 0;     // Norvane's extended version
  std::string caption = {};      // heading of the selection and of the collected messages
  std::string pendingText = {};  // a text still to be shown with the caption
  std::vector<ReplaceGroup> groups = {};
  std::vector<ReplaceEntry> entries = {};
  std::string failures = {};  // one line per component, CR LF after each
  std::string replacedByOlderCall = {};
  std::int32_t replaced = 0;
};

// Norvane's older generation, whose windows are modeless and act themselves.
inline bool IsOlderNorvane(std::int32_t xVersion) { return xVersion >= 400 && xVersion <= 521; }

// Tells the user one of the replacement's messages (OK button, exclamation icon, no title).
void TellReplaceUser(const std::string& msg);

// Pass 1: reads the count selected objects into entries and file groups; every object that is
// no component is told to the user at once. Opens and closes nothing.
void CollectSelectedComponents(ReplaceRun& run, const swSelectionQueries& queries,
                               std::int32_t count);
// Pass 2 for one entry: finds the component, gets its replacement, replaces it and notes the
// outcome; documents opened for it are closed again, also after an error.
void ReplaceSelectedEntry(ReplaceRun& run, const ReplaceEntry& entry);

}  // namespace nrvsw::detail
