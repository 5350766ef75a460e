#pragma once
// Norvane's client road to the classes it runs by ProgID: it creates a class once in Norvane's
// process (platform/com), keeps it, and calls IOXA_Call.Run with a new callback object and the
// argument array (FUNC, args...). A class that cannot be created, or lacks IOXA_Call, is refused
// (kNorvaneUnknownFunction).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/automation/Variant.h"
#include "platform/norvane/NorvaneSettings.h"
#include "platform/norvane/OxaCallback.h"

namespace platform::norvane {

class OxaCallClient {
 public:
  using NewCallback = std::function<std::shared_ptr<OxaCallback>()>;
  explicit OxaCallClient(NewCallback newCallback) : newCallback_(std::move(newCallback)) {}

  // Runs FUNC of the class `progId` with `arguments`; the answer of Run as a whole number.
  std::int32_t Run(const std::string& progId, const std::vector<std::string>& functionAndArguments);
  // Norvane closes: each kept class is told ORXDESTROY (what it raises is its own affair).
  void TellClosing();
  // Lets the kept classes go (Norvane ends).
  void Clear() { classes_.clear(); }

 private:
  NewCallback newCallback_;
  std::map<std::string, automation::ObjectRef, NoCaseLess> classes_;
};

// The words of an "PROGID FUNC args" text: blank-separated, a double-quoted word kept whole; a
// text that is one quoted word is read as the words inside it.
std::vector<std::string> OxaCallWords(const std::string& text);

}  // namespace platform::norvane
