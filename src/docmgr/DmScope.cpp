/*
 * Builds the log texts and procedure scopes that the wrappers share. A DmScope writes its entry
 * line when made, runs the member's work with errors caught and reported, keeps the exit message
 * it is given, and writes that message in its destructor. The last message set before the scope
 * ends is the one logged; DmMessage builds such texts item by item.
 */
#include "docmgr/DmScope.h"

#include "app/clsApp.h"
#include "foundation/ScopeGuards.h"
#include "foundation/mdlAppLogHandler.h"
#include "platform/automation/Convert.h"

namespace nrvsw {

using platform::automation::Variant;

std::string PropertyGet(std::string_view property) {
  return std::string(property) + "[Property Get]";
}
std::string PropertyLet(std::string_view property) {
  return std::string(property) + "[Property Let]";
}
std::string PropertySet(std::string_view property) {
  return std::string(property) + "[Property Set]";
}

// The separator goes in front of an item, and only when text is already there, so a message of one
// item has no line break.
DmMessage& DmMessage::Item(std::string_view item) {
  if (!text_.empty()) text_ += "\r\n";
  text_ += item;
  return *this;
}

DmMessage& DmMessage::Text(std::string_view label, std::string_view value) {
  return Item(std::string(label) + "=\"" + std::string(value) + "\"");
}

DmMessage& DmMessage::Number(std::string_view label, std::int32_t value) {
  return Item(std::string(label) + "=" + std::to_string(value));
}

DmMessage& DmMessage::Flag(std::string_view label, bool value) {
  return Item(std::string(label) + "=" + platform::automation::CStr(Variant(value)));
}

DmMessage& DmMessage::Ref(std::string_view label, std::string_view presenceWord) {
  return Item(std::string(label) + "=[" + std::string(presenceWord) + "]");
}

DmMessage& DmMessage::Array(std::string_view typeLabel, std::string_view countLabel,
                            const Variant& value) {
  return Item(std::string(typeLabel) + "=Variant/" + platform::automation::TypeName(value))
      .Number(countLabel, ArrayItemsCount(value));
}

// Counts from the array's own bounds: 0 to 2 and 1 to 3 both give 3. An array without dimensions
// gives 0 before its bounds are asked for.
std::int32_t ArrayItemsCount(const Variant& value) {
  if (!value.IsArray() || !value.AsArray().IsDimensioned()) return 0;
  const auto& array = value.AsArray();
  return array.UBound() - array.LBound() + 1;
}

bool DmNeedLog(std::int32_t level) {
  return ThisApp ? platform::automation::CBool(ThisApp->NeedLog(level)) : App_NeedLog(level);
}

// proc is copied, not moved, because the third parameter refers to this same string and is read
// after the copy is made.
DmScope::DmScope(std::string module, std::string proc, const std::string& entryMessage)
    : DmScope(module, proc, proc, entryMessage) {}

DmScope::DmScope(std::string module, std::string proc, const std::string& entryProc,
                 const std::string& entryMessage)
    : proc_(std::move(module), std::move(proc), {}, ScopeLines::None) {
  AppLogChannel().logMsg(NrvLogProcEntry, entryMessage, proc_.Module(), entryProc);
}

DmScope::~DmScope() {
  if (!exitLine_) return;
  // Errors while the exit line is written are ignored; the member returns all the same.
  RunCleanUp(CleanUpError::Dropped, [this] {
    AppLogChannel().logMsg(NrvLogProcExit, exitMessage_, proc_.Module(), proc_.Proc());
  });
}

// The level is asked once, here; when it is off, the destructor writes no line, even if Exit is
// called later.
void DmScope::ExitWhenLogged(const std::function<std::string()>& build) {
  exitLine_ = DmNeedLog(NrvLogProcExit);
  if (!exitLine_) return;
  // As an error while the line is written: ignored.
  DropError([&] { exitMessage_ = build(); });
}

void DmScope::ExitWithArrayLine(const Variant& result) {
  ExitWhenLogged([&result] {
    return std::string(DmMessage().Array("ReturnArrayTypeName", "ReturnArrayItemsCount", result));
  });
}

// Catches whatever the work throws; values the work assigned before the failure stay in the
// caller's variables.
bool DmScope::Run(const std::function<void()>& work) {
  try {
    work();
    return true;
  } catch (...) {
    ReportError();
    return false;
  }
}

void DmScope::ReportError() { proc_.ReportError(ReportLists::Without); }

}  // namespace nrvsw
