#pragma once
// SaveAsSingleDocument's 13 arguments as named fields: a double for the one-document save's entry
// reads and writes them by name instead of through 13 positional parameters. The fields refer to
// the caller's arguments, so what the double writes goes back to the caller.
#include <string>
#include <utility>

#include "platform/automation/Variant.h"
#include "support/named_args_double.h"

namespace nrvtest {

struct SingleSaveArgs {
  using ObjectRef = platform::automation::ObjectRef;
  using Variant = platform::automation::Variant;
  ObjectRef& Document;
  const Variant& FileNameParts;
  std::string& ReturnORXKEY;
  bool& DocWasOpen;
  const std::string& CompName;
  const std::string& OpenConfig;
  bool SaveAsCopy;
  ObjectRef& SavedDocument;
  bool& SavedDocWasOpen;
  bool ReturnSavedDocument;
  bool NewVersion;
  const std::string& ReferencingDocName;
  Variant& ConfigORXKEY;

  // The same call through another entry (the save the double stands in front of).
  template <typename Save>
  std::string PassTo(const Save& save) {
    return save(Document, FileNameParts, ReturnORXKEY, DocWasOpen, CompName, OpenConfig, SaveAsCopy,
                SavedDocument, SavedDocWasOpen, ReturnSavedDocument, NewVersion, ReferencingDocName,
                ConfigORXKEY);
  }
};

// A double for the SaveAsSingleDocument entry: `body` gets the call's arguments as fields.
template <typename Body>
auto SingleSaveDouble(Body body) {
  return NamedArgsDouble<SingleSaveArgs>(std::move(body));
}

}  // namespace nrvtest
