#pragma once
// The host's commands against a running world (CommandLine.h lists them).
#include <iosfwd>

#include "host/CommandLine.h"
#include "world/HostWorld.h"
#include "world/ShownReport.h"

namespace nrvhost {

class HostCommands {
 public:
  HostCommands(HostWorld& world, ShownReport& shown, std::ostream& out)
      : world_(world), shown_(shown), out_(out) {}

  // Runs the command; false when it failed: a call that did not answer 0, a clause or field
  // change Norvane refused, a document that cannot be read, an operation SolidWorks refused, a
  // script that cannot be read or holds a bad line.
  bool Run(const HostCommand& command);

 private:
  bool Call(const std::vector<std::string>& nameAndArgs);
  // host/NorvaneCommand.cpp
  bool Norvane(const std::vector<std::string>& progIdFunctionAndArgs);
  bool Records(const std::string& condition);
  bool Save(const std::vector<std::string>& fileAndMode);
  bool Script(const std::string& file);

  HostWorld& world_;
  ShownReport& shown_;
  std::ostream& out_;
};

// What a function's answer means, for 0, -1, -2 and -99; empty for another.
const char* CallAnswerMeaning(std::int32_t answer);

}  // namespace nrvhost
