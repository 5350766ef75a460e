#pragma once
// What the configuration procedures share: the module name, the CAD revision, the two forms of
// the document argument, the ignore-derived rule, the level-32 lines around CAD calls and the
// handled list that the loop fetches for itself.
#include <cstdint>
#include <string>

#include "platform/automation/Variant.h"

namespace nrvsw::detail {

inline constexpr char kConfigFuncsModule[] = "mdlswConfigFuncs";

// The leading number of the session's RevisionNumber (12.0.0 reads 12, 11.1.0 reads 11.1).
double ConfigCadRevision();

// The object of a variant; null for anything else.
platform::automation::ObjectRef ObjectOrNothing(const platform::automation::Variant& value);

// A document given as a full file name or as a model document (whose path name is the file name);
// anything else is no document and no file name.
struct DocumentArg {
  platform::automation::ObjectRef model;
  std::string fileName;
};
DocumentArg ResolveDocumentArg(const platform::automation::Variant& Document);
// The document argument as a log line shows it: its text, "[ModelDoc2]", or "[Nothing]".
platform::automation::Variant DocumentLogValue(const platform::automation::Variant& Document);

// True unless the configuration-handling option of the document's own type has bit 2 or bit 4.
bool IgnoreDerivedConfigsOf(const platform::automation::ObjectRef& Document);

// "<call> [Do]" before and "<call> [Done]" after a CAD call, at level 32.
void LogCadCall(const char* procName, const std::string& call, bool done);

// Fetches the handled names through the session when ConfigNames is Missing or Empty.
void FetchHandledConfigNames(const platform::automation::ObjectRef& Document,
                             platform::automation::Variant& ConfigNames);

// Bounds and count of a filled array; 0, -1 and 0 for anything else.
struct ListBounds {
  std::int32_t lower = 0;
  std::int32_t upper = -1;
  std::int32_t count = 0;
};
ListBounds BoundsOf(const platform::automation::Variant& list);

// Shows the configuration through the CAD system; its answer.
bool ShowConfiguration(const platform::automation::ObjectRef& Document, const std::string& name);

}  // namespace nrvsw::detail
