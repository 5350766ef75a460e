#pragma once
// What the procedures of mdlswDocErrors share: texts, the shown name of a file, the box
// and the log line, and the steps of the procedures that go on after a failed step.
#include <cstdint>
#include <functional>
#include <string>

#include "foundation/ProcScope.h"
#include "foundation/SharedNames.h"

namespace nrvsw::detail {

inline constexpr char kDocErrorsModule[] = "mdlswDocErrors";
inline constexpr std::int32_t kSilentOption = 1;

std::string DocText(std::int32_t number);
// The file by its name alone when Norvane knows it, else by its full path as given.
std::string ShownName(const std::string& file);
// A box with the heading as title, or the heading and the message as one log line of level 0.
void ShowDocMessage(const std::string& heading, const std::string& msg,
                    const std::string& procField, std::int32_t buttons);
void LogDocMessage(const std::string& heading, const std::string& msg,
                   const std::string& procField);
// "<Kind> (" + caller + "-->)".
std::string ProcField(const std::string& kind, const std::string& callerName);

// A procedure whose failed step is reported and left out, and which goes on with its next step.
class ResumingSteps {
 public:
  explicit ResumingSteps(const char* procName)
      : scope_(kDocErrorsModule, procName, {}, ScopeLines::None) {}
  void Step(const std::function<void()>& step);
  std::string Text(std::int32_t number);
  std::string Shown(const std::string& file);
  // Logs when `silent`, shows otherwise.
  void Finish(bool silent, const std::string& heading, const std::string& msg,
              const std::string& procField, std::int32_t buttons);

 private:
  ProcScope scope_;
};

}  // namespace nrvsw::detail
