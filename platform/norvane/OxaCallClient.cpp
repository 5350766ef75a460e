/*
 * Runs classes by ProgID on behalf of Norvane. Run finds or creates the object, checks its
 * interface, keeps it and passes it the words that OxaCallWords cut from the command; TellClosing
 * later speaks to the kept objects once more, so it has to come before Clear.
 */
#include "platform/norvane/OxaCallClient.h"

#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"
#include "platform/com/ClassRegistry.h"
#include "platform/norvane/IOxaCall.h"
#include "platform/norvane/NorvaneInterpreter.h"

namespace platform::norvane {

using automation::Variant;

std::int32_t OxaCallClient::Run(const std::string& progId,
                                const std::vector<std::string>& functionAndArguments) {
  auto kept = classes_.find(progId);
  automation::ObjectRef object;
  if (kept != classes_.end()) {
    object = kept->second;
  } else {
    try {
      object = com::CreateObject(progId);
    } catch (const automation::RuntimeError&) {
      automation::Raise(kNorvaneUnknownFunction, "Norvane", "Norvane cannot create " + progId);
    }
  }
  auto call = automation::Query<IOXA_Call>(object);
  if (!call) {
    automation::Raise(kNorvaneUnknownFunction, "Norvane", progId + " is no Norvane call class");
  }
  // Kept only after the interface check, so an unfit class is not told of the closing, but before
  // the run, so a class whose first run raises still is.
  classes_[progId] = object;
  std::vector<Variant> args(functionAndArguments.begin(), functionAndArguments.end());
  const Variant result = call->Run(newCallback_(), Variant(automation::SafeArray::Of(args)));
  // A class that answers nothing counts as success, 0.
  return result.IsNull() || result.IsEmpty() ? 0 : automation::CLng(result);
}

void OxaCallClient::TellClosing() {
  for (const auto& [progId, object] : classes_) {
    // Caught per class, so one that raises does not keep the rest from being told.
    try {
      if (auto call = automation::Query<IOXA_Call>(object))
        call->Run(newCallback_(), Variant(automation::SafeArray::Of({Variant("ORXDESTROY")})));
    } catch (const automation::RuntimeError&) {
    }
  }
}

std::vector<std::string> OxaCallWords(const std::string& text) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == ' ') {
      ++i;
    } else if (text[i] == '"') {
      std::size_t close = text.find('"', i + 1);
      // Without a closing quote the word runs to the end of the text.
      if (close == std::string::npos) close = text.size();
      words.push_back(text.substr(i + 1, close - i - 1));
      i = close + 1;
    } else {
      std::size_t blank = text.find(' ', i);
      if (blank == std::string::npos) blank = text.size();
      words.push_back(text.substr(i, blank - i));
      i = blank;
    }
  }
  // "A.B OPEN x" in quotes comes out as one word with blanks and is read again as A.B, OPEN and x.
  // The inner text holds no quote, so this happens once at most.
  if (words.size() == 1 && !text.empty() && text.find('"') != std::string::npos &&
      words.front().find(' ') != std::string::npos) {
    return OxaCallWords(words.front());
  }
  return words;
}

}  // namespace platform::norvane
