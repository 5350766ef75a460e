#pragma once
// The document rows of the function-name table share one sequence: open settings and common
// elements, finding or opening the document, the name's own elements and operation, and closing
// or hiding again what the function opened. A row says which of the shared steps it takes.
#include <cstdint>
#include <functional>
#include <string>

#include "nrv/mdlNrvConnect_calls.h"
#include "session/mdlswFuncCalls_rows.h"

namespace nrvsw::detail {

// The open settings of a name; a setting not named keeps its start value.
struct DocOpenSettings {
  bool Visible = false;
  bool GetOnlyOpenDoc = false;
  bool ForceNoUpDates = false;
  bool UpDateInfos = false;
  bool UpDateComps = false;
  bool SelectConfig = false;
  bool GetNewDoc = false;
  bool ForceLocalExecute = false;
  std::int32_t Options = 0;
};

// How element 2 is read: not at all, as a configuration that turns the configuration choice off,
// or as one that leaves it as it is.
enum class ConfigElement { None, ClearsSelect, KeepsSelect };

// What the name does with the file's read-only bit before the document step.
enum class ReadOnlyRule {
  None,
  // Notes the bit only.
  Note,
  // Clears the bit for the call.
  Clear,
  // Clears the bit unless the file is opened read-only or view-only.
  ClearUnlessReadOnlyOpen,
};

// The working values of one call.
struct DocWork {
  explicit DocWork(FuncCall& call) : call(call) {}
  FuncCall& call;
  std::string FullFileName;
  std::string Config;
  std::int32_t Options = 0;
  bool Visible = false, GetOnlyOpenDoc = false, ForceNoUpDates = false, UpDateInfos = false,
       UpDateComps = false, SelectConfig = false, GetNewDoc = false, RebuildDoc = false,
       CheckOpenByOtherUser = false, ForceLocalExecute = false;
  bool Activate = true;
  bool Silent = false;
  bool WasOpenBefore = false, WasVisibleBefore = false;
  bool Updated = false;
  bool ReadOnlyFile = false, Writable = false;
  // Whether the row saves the document it opened once the operation succeeded.
  bool SaveAfter = false;
  // Set by an operation that left closing the document to a sender acting later.
  bool ClosingLeftToSender = false;
  // The Norvane requests of the whole call, from the document step on: after a failed one the
  // session may ask Norvane nothing more, so a watch around the operation alone misses it.
  const FailedNorvaneRequests FailedRequests;

  platform::automation::ObjectRef& Doc() { return call.Document(); }
};

struct DocRow {
  DocOpenSettings settings;
  // Element 1 as open options (a number) or as the view-only flag (a Boolean).
  bool optionsElement = false;
  ConfigElement config = ConfigElement::None;
  ReadOnlyRule readOnly = ReadOnlyRule::None;
  // Element 3 as the check whether another user holds the file open.
  bool checkOpenElement = false;
  // Silent follows the open options' silent bit.
  bool silentFromOptions = false;
  // Without a document and without a file name the user chooses the file in Norvane.
  bool choosesDocument = false;
  // Closes or hides afterwards a document that was not open, or not visible, before.
  bool afterStep = false;
  // Runs after the common elements; false ends the call (failure).
  std::function<bool(DocWork&)> admit;
  // Reads the name's own elements and calls its operation; without one the call ends once the
  // document is found or opened, which it then is also when the caller passed one.
  std::function<void(DocWork&)> operation;
};

// Runs the shared sequence with the row of a name.
void RunDocRow(const DocRow& row, FuncCall& call);

// Whether Norvane runs as job server.
bool IsJobServer();
// Element `index`: when numeric, true when it is not 0; otherwise, when given, as a Boolean;
// otherwise the fallback.
bool NumberOrBool(const FuncCall& call, int index, bool fallback);
// Whether the application object's numeric test accepts the trimmed element.
bool ElementIsNumeric(const FuncCall& call, int index);

}  // namespace nrvsw::detail
