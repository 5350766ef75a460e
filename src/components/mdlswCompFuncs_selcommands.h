#pragma once
// The one body of the commands that apply an operation to each selected component or
// configuration of a document, or to the document itself; each command is this body with its own
// name, forwarded arguments, display name and operation.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/automation/Variant.h"

namespace nrvsw::detail {

// One entry the operation is applied to.
struct SelectionEntry {
  std::string FileName;
  std::string ConfigName;
  platform::automation::ObjectRef Model;  // Nothing for the editors and the document itself
  std::string ORXKEY;
  std::string ConfigORXKEY;
  bool IsLibraryPart = false;
  // The configuration's key when a configuration is named, else the document's.
  const std::string& Key() const { return ConfigName.empty() ? ORXKEY : ConfigORXKEY; }
};

struct SelectedCommand {
  const char* ProcName;  // the procedure named in the log and messages
  const char* FnName;    // the function name it runs under in either library
  std::string DisplayName;
  // The editors: no model documents, no "Silent=" in the log lines.
  bool IsEditor = false;
  bool Silent = false;
  // The arguments that the forwarded call carries after SuperDocName and SelType.
  std::vector<std::string> MoreFnArgs;
  // Runs before the selection is read when the command works here with a document.
  std::function<void()> Prepare;
  std::function<void(const SelectionEntry&)> Operation;
  // Runs at the end in every case; errors there are ignored.
  std::function<void()> Finish;
};

// An editor command first fills an empty SuperDocName from the document (its path, else its
// title); the caller's variable receives it.
void RunSelectedCommand(const SelectedCommand& Command,
                        const platform::automation::ObjectRef& SuperDoc, std::string& SuperDocName,
                        std::int32_t SelType);

}  // namespace nrvsw::detail
