#pragma once
// What the event handlers share: how they write their lines (module "mdlswOnEvents", texts made of
// items, each a key as the log shows it, the equals sign included, blanks and all, and its value),
// the admission check asked with fixed demands, and what they read of a document: its save flag,
// its Norvane record and the settings of its type.
#include <cstdint>
#include <initializer_list>
#include <string>

#include "platform/automation/Variant.h"

namespace nrvsw {
class clsISldWorks4EDM;
}

namespace nrvsw::detail {

inline constexpr char kOnEventsModule[] = "mdlswOnEvents";

struct EventLogItem {
  std::string key;
  // A text in double quotes, a Boolean as its text, a number in decimal; none: the key alone.
  platform::automation::Variant value = platform::automation::Variant::Missing();
};

// The items joined by CR LF.
std::string EventLogText(std::initializer_list<EventLogItem> items);
void EventLog(std::int32_t level, const char* proc, const std::string& text);

// MustHandleEvent with these demands.
bool Admitted(bool customEventsEnabled, bool guiNotBusy, bool connected, bool notBlocked);

// The session object; raises 91 while there is none.
clsISldWorks4EDM& EventSession();

// The configuration handling of the document type takes derived configurations in (bit 2 or 4).
bool TakesDerivedConfigs(std::int32_t DocType);

// A part, assembly or drawing.
bool IsCadDocType(std::int32_t DocType);
// The document has unsaved changes.
bool FileDirtyFlagOf(const platform::automation::ObjectRef& ModelDoc);

// The document's Norvane record as EDM_IsKnown finds it.
struct DocRecord {
  bool known = false;
  std::string key;
  bool isLibraryPart = false;
  std::string defBasedFullName;
};
DocRecord FindRecord(const std::string& FileName, platform::automation::ObjectRef& ModelDoc);

// A setting of the document's type, read in the context of its record, tested as a Boolean: a
// number is true when not 0, nothing is false; other text raises 13.
bool SettingOn(const char* key, const std::string& DocORXKEY);
// The same setting compared with a number: a numeric text by its value, nothing as 0; other text
// raises 13.
bool SettingIs(const char* key, const std::string& DocORXKEY, std::int32_t value);

}  // namespace nrvsw::detail
