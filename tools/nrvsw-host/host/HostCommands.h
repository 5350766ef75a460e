#pragma once
// The host's commands against a running world (CommandLine.h lists them).
#include <iosfwd>
#include <string>

#include "host/CommandLine.h"
#include "world/HostWorld.h"
#include "world/ShownReport.h"

namespace nrvhost {

class HostCommands {
 public:
  // Results go to `out`, errors to `err`; `echo`: each command's line first ("== ...").
  HostCommands(HostWorld& world, ShownReport& shown, std::ostream& out, std::ostream& err,
               bool echo = true)
      : world_(world), shown_(shown), out_(out), err_(err), echo_(echo) {}
  HostCommands(HostWorld& world, ShownReport& shown, std::ostream& out)
      : HostCommands(world, shown, out, out) {}

  // Runs the command; false when it failed: a call or save that answered a failure value, a box
  // with the critical or exclamation icon shown meanwhile, a clause or field change Norvane
  // refused, a document that cannot be read, an operation SolidWorks refused, a script that cannot
  // be read or holds a bad line. A failed command is followed by the last error line each log
  // gained.
  bool Run(const HostCommand& command);

 private:
  bool RunOwn(const HostCommand& command);
  bool Call(const std::vector<std::string>& nameAndArgs);
  // host/NorvaneCommand.cpp
  bool Norvane(const std::vector<std::string>& progIdFunctionAndArgs);
  bool Records(const std::string& condition);
  bool Save(const std::vector<std::string>& fileAndMode);
  bool Script(const std::string& file);
  void Log(const std::vector<std::string>& args);

  HostWorld& world_;
  ShownReport& shown_;
  std::ostream& out_;
  std::ostream& err_;
  bool echo_;
};

// What a function's answer means, for 0, -1, -2 and -99; empty for another.
const char* CallAnswerMeaning(std::int32_t answer);

}  // namespace nrvhost
