/*
 * Builds and writes the event handlers' log lines and answers their questions about documents,
 * document types and settings. The functions keep no state of their own: each call goes to the
 * application, session or Norvane object through Existing. FindRecord supplies the key that
 * SettingOn and SettingIs then take as context, so a handler looks up the record before it reads
 * settings.
 */
#include "events/mdlSwOnEvents_detail.h"

#include "app/clsApp.h"
#include "events/mdlSwOnEvents.h"
#include "foundation/Existing.h"
#include "foundation/mdlAppLogHandler.h"
#include "nrv/INRV4CAD3D.h"
#include "nrv/NrvEnums.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "platform/automation/Operators.h"
#include "app/clsISldWorks4EDM.h"

namespace nrvsw::detail {

std::string EventLogText(std::initializer_list<EventLogItem> items) {
  std::string text;
  for (const auto& [key, value] : items) {
    // The break goes before an item, so the text does not end in one.
    if (!text.empty()) text += "\r\n";
    text += key;
    if (value.IsString()) {
      // Quotes inside the text are not escaped.
      text += "\"" + value.AsString() + "\"";
    } else if (!value.IsMissing()) {
      text += platform::automation::CStr(value);
    }
  }
  return text;
}

void EventLog(std::int32_t level, const char* proc, const std::string& text) {
  App_LogMsg(level, LogText(text), kOnEventsModule, proc);
}

bool Admitted(bool customEventsEnabled, bool guiNotBusy, bool connected, bool notBlocked) {
  return MustHandleEvent(customEventsEnabled, guiNotBusy, connected, notBlocked);
}

clsISldWorks4EDM& EventSession() { return Existing(gSldWorks4EDM); }

bool TakesDerivedConfigs(std::int32_t DocType) {
  // The mask is 6: a handling of 1 gives 0 and false, a handling of 3 gives 2 and true.
  constexpr std::int32_t kDerivedConfigBits = 2 | 4;
  return (Existing(ThisApp).EDM_ConfigurationHandling(DocType, "") & kDerivedConfigBits) != 0;
}

bool IsCadDocType(std::int32_t DocType) { return DocType >= 1 && DocType <= 3; }

bool FileDirtyFlagOf(const platform::automation::ObjectRef& ModelDoc) {
  return platform::automation::CBool(platform::automation::CallMethod(ModelDoc, "GetSaveFlag"));
}

DocRecord FindRecord(const std::string& FileName, platform::automation::ObjectRef& ModelDoc) {
  using platform::automation::Variant;
  DocRecord record;
  Variant key;
  Variant configKey;
  // Required by the call but not passed on in the record.
  bool docWasOpen = false;
  record.known = Existing(ThisApp).EDM_IsKnown(Variant(FileName), key, Variant::Missing(),
                                               configKey, record.isLibraryPart, ModelDoc,
                                               docWasOpen, record.defBasedFullName);
  // An Empty or Null key is not converted; the record's key stays empty, even if the document is
  // known.
  if (!key.IsEmpty() && !key.IsNull()) record.key = platform::automation::CStr(key);
  return record;
}

namespace {
platform::automation::Variant DocTypeSetting(const char* key, const std::string& DocORXKEY) {
  return Existing(gNRV4CAD3D).ConfigValue(key, NrvDocument, "", DocORXKEY, false);
}
}  // namespace

bool SettingOn(const char* key, const std::string& DocORXKEY) {
  return platform::automation::CBool(DocTypeSetting(key, DocORXKEY));
}

bool SettingIs(const char* key, const std::string& DocORXKEY, std::int32_t value) {
  // The setting stands left and the number right, so RightTyped lets the number set the kind of
  // comparison.
  return platform::automation::Equals(
      DocTypeSetting(key, DocORXKEY), platform::automation::Variant::Long(value),
      platform::automation::CompareMode::Binary, platform::automation::CompareOperands::RightTyped);
}

}  // namespace nrvsw::detail
