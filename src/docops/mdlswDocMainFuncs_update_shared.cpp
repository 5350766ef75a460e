// What the passes of the batch update share: phase messages, update log lines and the opens and
// closes of the run through the session.
#include "docops/mdlswDocMainFuncs_state.h"
#include "docops/mdlswDocMainFuncs_update.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlAppLogHandler.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "platform/win/NumberedFiles.h"

namespace nrvsw::detail {

using platform::automation::CallMethod;
using platform::automation::CBool;
using platform::automation::ObjectRef;
using platform::automation::Variant;

// Sent as a hidden message under the batch update's module and procedure names, with the label on
// its own line and the values below it.
void LogUpdatePhase(const std::string& label, const NameValues& values) {
  AppLogChannel().logMsg(NrvLogHiddenMsg,
                         label + "\r\n" + NameValueLines(values, ValueQuotes::Bare),
                         kDocMainFuncsModule, kUpdateDocumentProc);
}

// RowLabel("Begin ReOpen ReferencedFiles(", 3, "):") gives "Begin ReOpen ReferencedFiles(3):".
// Callers pass row numbers that start at 1.
std::string RowLabel(const char* before, std::int64_t row, const char* after) {
  return before + std::to_string(row) + after;
}

void WriteUpdateLogLine(const UpdateRun& r, const std::string& line) {
  // A file number of 0 or less means that no update log is open, so callers can write their lines
  // without checking.
  if (r.logFileNr > 0) platform::win::PrintLine(r.logFileNr, line);
}

ObjectRef OpenForRun(const std::string& path, const RunOpen& open, bool& wasOpenBefore,
                     bool& wasVisibleBefore, Variant* dependencies, Variant* references) {
  // These stand in for the two optional results when the caller passes null, as if the arguments
  // had been left out. They are local, so whatever the open puts into them is dropped on return.
  Variant noDependencies = Variant::Missing();
  Variant noReferences = Variant::Missing();
  return Existing(gSldWorks4EDM)
      .OpenDoc(path, "", open.options, open.visible, true, open.traverseDependencies, false,
               wasOpenBefore, wasVisibleBefore, open.getOnlyOpenDoc, true, false, false, false,
               false, dependencies ? *dependencies : noDependencies,
               references ? *references : noReferences, false, open.rebuild, false, false, true);
}

void CloseForRun(const std::string& path, const ObjectRef& doc) {
  Existing(gSldWorks4EDM).CloseDoc(path, doc);
}

// Both answers come from the live document, so this has to be called before the document is
// closed.
void ReadOpenMode(const ObjectRef& doc, bool& readOnly, bool& viewOnly) {
  readOnly = CBool(CallMethod(doc, "IsOpenedReadOnly"));
  viewOnly = CBool(CallMethod(doc, "IsOpenedViewOnly"));
}

}  // namespace nrvsw::detail
