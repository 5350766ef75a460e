/*
 * Gives the document-error handlers their texts, file names and output through the session
 * application. The free functions let exceptions pass to the caller, while ResumingSteps wraps
 * them so that a failure is reported and the handler carries on. A handler typically collects its
 * heading and message through Text and Shown, then hands both to Finish.
 */
#include "session/mdlswDocErrors_state.h"

#include "foundation/mdlCommonHelperFuncs.h"
#include "session/SessionApp.h"

namespace nrvsw::detail {

using platform::automation::ObjectRef;
using platform::automation::Variant;

std::string DocText(std::int32_t number) { return SessionApp().Text(number); }

std::string ShownName(const std::string& file) {
  Variant orxKey;
  Variant configKey = Variant::Missing();
  bool libraryPart = false, wasOpen = false;
  ObjectRef document;
  std::string defBasedName;
  // Only the returned flag matters here; the other variables exist to fill the argument list and
  // are dropped.
  const bool known = SessionApp().EDM_IsKnown(Variant(file), orxKey, Variant::Missing(), configKey,
                                              libraryPart, document, wasOpen, defBasedName);
  return known ? GetFileName(file) : file;
}

void ShowDocMessage(const std::string& heading, const std::string& msg,
                    const std::string& procField, std::int32_t buttons) {
  SessionApp().MsgToUser(Variant(msg), kDocErrorsModule, procField, buttons, Variant(heading));
}

void LogDocMessage(const std::string& heading, const std::string& msg,
                   const std::string& procField) {
  SessionApp().LogMsg(0, heading + kCrLf + msg, kDocErrorsModule, procField);
}

std::string ProcField(const std::string& kind, const std::string& callerName) {
  return kind + " (" + callerName + "-->)";
}

// Nothing is rolled back: whatever the step changed through its captured references before
// throwing stays changed.
void ResumingSteps::Step(const std::function<void()>& step) {
  try {
    step();
  } catch (...) {
    scope_.ReportError(ReportLists::Without);
  }
}

// The result stays empty when the lookup throws, so a message under construction merely lacks that
// piece.
std::string ResumingSteps::Text(std::int32_t number) {
  std::string text;
  Step([&] { text = DocText(number); });
  return text;
}

std::string ResumingSteps::Shown(const std::string& file) {
  std::string name;
  Step([&] { name = ShownName(file); });
  return name;
}

void ResumingSteps::Finish(bool silent, const std::string& heading, const std::string& msg,
                           const std::string& procField, std::int32_t buttons) {
  Step([&] {
    if (silent) {
      LogDocMessage(heading, msg, procField);
    } else {
      ShowDocMessage(heading, msg, procField, buttons);
    }
  });
}

}  // namespace nrvsw::detail
