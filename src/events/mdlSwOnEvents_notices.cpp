// SolidWorks' notifications for which the add-in has no work: each is logged with its arguments.
// The model documents they bring are not read.
#include "events/mdlSwOnEvents.h"
#include "events/mdlSwOnEvents_detail.h"
#include "foundation/mdlAppLogHandler.h"

namespace nrvsw {

using detail::EventLog;
using detail::EventLogItem;
using detail::EventLogText;
using platform::automation::ObjectRef;

namespace {

// Both level bits in one value, so that a single line stands for entry and exit together.
constexpr std::int32_t kOneLine = NrvLogProcEntry | NrvLogProcExit;

// For handlers with nothing to tell between entry and exit; the items are logged in the order
// given.
void OneLine(const char* proc, std::initializer_list<EventLogItem> items) {
  EventLog(kOneLine, proc, EventLogText(items));
}
// The entry and the exit line with the same text.
void TwoLines(const char* proc, std::initializer_list<EventLogItem> items) {
  // Built once, because nothing happens between the two lines that could change a value.
  const std::string text = EventLogText(items);
  EventLog(NrvLogProcEntry, proc, text);
  EventLog(NrvLogProcExit, proc, text);
}

}  // namespace

// The document parameter is unnamed, so the body cannot read it by accident; path, title and type
// come from the arguments alone.
void SW_OnDocumentLoad(const std::string& DocTitle, const std::string& DocPath, const ObjectRef&,
                       const std::int32_t& DocType) {
  OneLine("SW_OnDocumentLoad",
          {{"DocPath=", DocPath}, {"DocTitle=", DocTitle}, {"DocType=", DocType}});
}

void SW_OnFileNew(const ObjectRef&, const std::int32_t& DocType, const std::string& TemplateName) {
  // Shared by both lines, so that they carry the same procedure name in the log.
  constexpr const char* kProc = "SW_OnFileNew";
  // The keys here have blanks around the equals sign, unlike those of the other handlers.
  // EventLogText writes keys as they stand, so a search of the log must include the blanks.
  EventLog(NrvLogProcEntry, kProc, EventLogText({{"TemplateName = ", TemplateName}}));
  // The document type appears only in the exit line, which is why TwoLines does not fit here.
  EventLog(NrvLogProcExit, kProc,
           EventLogText({{"TemplateName = ", TemplateName}, {"DocType = ", DocType}}));
}

// Only logs the start of a drop and returns nothing; the answer to a drop comes from
// SW_OnFileDropInAssy.
void SW_OnFileDropInAssyBegin(const std::string& FileName, const ObjectRef&) {
  TwoLines("SW_OnFileDropInAssyBegin", {{"FileName=", FileName}});
}

std::int32_t SW_OnFileDropInAssy(const std::string& FileName, const ObjectRef&) {
  // The drop is never stopped.
  const bool StopDrop = false;
  // The flag is logged as a Boolean, while the return value below carries it as a number.
  TwoLines("SW_OnFileDropInAssy", {{"FileName=", FileName}, {"StopDrop=", StopDrop}});
  // Turns the flag into the numeric form of a Boolean, -1 for true and 0 for false; with the
  // constant above the result is 0.
  return StopDrop ? -1 : 0;
}

// The 0 is fixed and does not depend on the component or the document type.
std::int32_t SW_OnComponentAdd(const std::string& CompName, const ObjectRef&,
                               const std::int32_t& DocType) {
  OneLine("SW_OnComponentAdd", {{"CompName=", CompName}, {"DocType=", DocType}});
  return 0;
}

std::int32_t SW_OnComponentRename(const std::string& OldCompName, const std::string& NewCompName,
                                  const ObjectRef&, const std::int32_t& DocType) {
  // Both names go into one line, so a rename can be followed in the log without pairing entries.
  OneLine("SW_OnComponentRename",
          {{"OldCompName=", OldCompName}, {"NewCompName=", NewCompName}, {"DocType=", DocType}});
  return 0;
}

// Like the other component handlers, leaves the document alone and returns a fixed 0.
std::int32_t SW_OnComponentDelete(const std::string& CompName, const ObjectRef&,
                                  const std::int32_t& DocType) {
  OneLine("SW_OnComponentDelete", {{"CompName=", CompName}, {"DocType=", DocType}});
  return 0;
}

void SW_OnAddCustomProperty(const std::string& propName, const std::string& Config,
                            const std::string& Value, const std::int32_t& ValueType,
                            const ObjectRef&, const std::int32_t& DocType) {
  // The value is logged as the text that came in, in quotes, with its type as a separate number;
  // it is not converted by that type.
  OneLine("SW_OnAddCustomProperty", {{"propName=", propName},
                                     {"Config=", Config},
                                     {"Value=", Value},
                                     {"valueType=", ValueType},
                                     {"DocType=", DocType}});
}

void SW_OnChangeCustomProperty(const std::string& propName, const std::string& Config,
                               const std::string& OldValue, const std::string& NewValue,
                               const std::int32_t& ValueType, const ObjectRef&,
                               const std::int32_t& DocType) {
  // Old and new value stand side by side in one line. The keys oldValue, newValue and valueType
  // start in lower case, unlike the parameter names.
  OneLine("SW_OnChangeCustomProperty", {{"propName=", propName},
                                        {"Config=", Config},
                                        {"oldValue=", OldValue},
                                        {"newValue=", NewValue},
                                        {"valueType=", ValueType},
                                        {"DocType=", DocType}});
}

// The suggested name is a constant reference, so this handler can log it but not replace it.
void SW_OnPromptForFilename(const std::int32_t& OpenOrSave, const std::string& SuggestedFileName,
                            const std::int32_t& DocType, const std::int32_t& Cause) {
  OneLine("SW_OnPromptForFilename", {{"OpenOrSave=", OpenOrSave},
                                     {"SuggestedFileName=", SuggestedFileName},
                                     {"DocType=", DocType},
                                     {"Cause=", Cause}});
}

// Logs the missing file's name and returns 0; the constant parameter leaves no way to hand back
// another path.
std::int32_t SW_OnReferenceNotFound(const std::string& FileName) {
  TwoLines("SW_OnReferenceNotFound", {{"FileName=", FileName}});
  return 0;
}

}  // namespace nrvsw
