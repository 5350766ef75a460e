/*
 * Joins the words into one command text, runs it through Norvane's Oxa_Call and gathers the
 * answer, or the refusal when a RuntimeError is thrown.
 */
#include "world/NorvaneClient.h"

#include "platform/automation/Error.h"
#include "platform/norvane/NorvaneInterpreter.h"

namespace nrvhost {

namespace {

// The call's text as Norvane writes it: a word with blanks in double quotes.
std::string OxaCallText(const std::vector<std::string>& words) {
  std::string text;
  for (const auto& word : words) {
    if (!text.empty()) text += ' ';
    // An empty word is quoted too, so that it keeps its place: A, "b c" and an empty word become A
    // "b c" "".
    text += word.find(' ') == std::string::npos && !word.empty() ? word : '"' + word + '"';
  }
  return text;
}

}  // namespace

NorvaneCallResult RunOxaCall(HostWorld& world, const std::vector<std::string>& words) {
  NorvaneCallResult result;
  try {
    result.answer = world.Norvane()->RunCall("Oxa_Call", OxaCallText(words));
  } catch (const platform::automation::RuntimeError& error) {
    result.refused = true;
    result.refusal = error.Description();
  }
  // Runs after a refusal as well, and before OxaCallReturn is read, so the variable shows the
  // state once the messages are handled.
  HostWorld::ProcessMessages();
  result.oxaCallReturn = world.Norvane()->Interpreter().Variable("OxaCallReturn");
  return result;
}

}  // namespace nrvhost
