#pragma once
// A model document's configurations: which one is active (with its derived flag and parent), how
// many there are and what they are called (optionally only those Norvane handles, the derived and
// the excluded ones set apart), the user's choice among them, the first configuration of a new
// family, and the walk over the handled configurations that ends where it started.
// None of these forwards itself to the other library: they run where they are called.
#include <cstdint>
#include <string>

#include "platform/automation/Variant.h"
#include "session/SessionFunctionProcs.h"
#include "session/SessionFunctionSeams.h"

namespace nrvsw {

// --- queries (the session members of the same names without "SW_" call them) -----------------

// Document: a full file name, or a model document (its path name becomes the file name). IsDerived
// and ParentConfigName are written only where the CAD revision lets them be read.
SessionFunctionSeams::SW_GetActiveConfigurationNameSignature SW_GetActiveConfigurationName;

// With IgnoreDerivedConfigs and two or more configurations: the handled names in ConfigNames,
// derived ones (and their parents' names, at the same positions) and excluded ones apart; else
// the document's own list. The trailing lists are set to Empty first.
SessionFunctionSeams::SW_GetConfigurationCountSignature SW_GetConfigurationCount;

// The chosen configuration name; "" where a flag asks for it; Empty without configurations; Null
// when the user cancels or an error occurs.
SessionFunctionSeams::SW_SelectConfigurationSignature SW_SelectConfiguration;

// The parent's name of a derived configuration, "" for others; IsDerived is written from CAD
// revision 11.1 on.
std::string SW_GetParentConfigurationName(const platform::automation::ObjectRef& Document,
                                          const std::string& ConfigName, bool& IsDerived);

// --- the configuration loop (no log lines of its own) ----------------------------------------
// A missing or Empty ConfigNames is fetched (the handled names) and handed back, so that the
// later calls of one walk reuse it.

// Bounds and count of the list (0, -1 and 0 without one) and the active configuration with its
// index; true when the active configuration is in the list (else "" and -1).
bool InitConfigsLoop(const platform::automation::ObjectRef& Document,
                     platform::automation::Variant& ConfigNames, std::string& ActiveConfigName,
                     std::int32_t& ActiveConfigIndex, std::int32_t& LowerBound,
                     std::int32_t& UpperBound, std::int32_t& ConfigCount, bool& IsDerived,
                     std::string& ParentConfigName);

// Shows the configuration after ConfigName/ConfigIndex (wrapping from the last to the first);
// true when it is shown. A refusal keeps the configuration shown last.
bool NextConfig(const platform::automation::ObjectRef& Document,
                platform::automation::Variant& ConfigNames, std::string& ConfigName,
                std::int32_t& ConfigIndex);

// True when ConfigName is the active configuration afterwards. ForceShow shows it without looking
// at the list; otherwise it must be in the list and is shown only when it is not already active.
bool ShowConfig(const std::string& ConfigName, const platform::automation::ObjectRef& Document,
                platform::automation::Variant& ConfigNames, std::int32_t& ConfigIndex,
                std::int32_t& ConfigCount, bool ForceShow);

// --- the transfer to Norvane (each hands itself to the other library where it belongs there) --

// Registers every handled configuration of a family document as a configuration record of its
// Norvane record (found for SaveAsSetFullFileName when given, else for the document's path) in
// one import that only a family new to Norvane passes; then fills each new record with the
// configuration's persistent identifier and the values the definitions send, and writes
// Norvane's values back into each configuration. The configuration shown at the start is shown
// at the end. True when the import went through.
SessionFunctionSeams::SW_DocConfigsAllNewToNorvaneSignature SW_DocConfigsAllNewToNorvane;
// Queues a change of a configuration that Norvane handles in the document's entry of the event
// sink, when Norvane knows the document and its "AutomaticConfigUpDate" is on; true also when
// nothing had to be queued, false without a document.
SessionFunctionSeams::SW_DocConfigStoreSingleChangeSignature SW_DocConfigStoreSingleChange;
// Sends the document's queued changes in their order and empties the queue (a document Norvane
// does not know keeps it). True when every change went through or there was none.
SessionFunctionSeams::SW_DocConfigsStoredChangesToNORVANESignature
    SW_DocConfigsStoredChangesToNORVANE;

// Fills the session's configuration slots.
void InstallConfigFuncs();

}  // namespace nrvsw
