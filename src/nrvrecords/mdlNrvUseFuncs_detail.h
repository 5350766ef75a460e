#pragma once
// What the topics of mdlNrvUseFuncs share.
#include <cstdint>
#include <string>

namespace nrvsw::detail {

inline constexpr char kNrvUseFuncsModule[] = "mdlNrvUseFuncs";

// The connected Norvane's main version (0 without a connection), read at every call.
std::int32_t CurrentNrvMainVersion();
// An answer that means "no record": empty, or "FALSE" in any letter case.
bool IsNoRecordKey(const std::string& key);
// The record key of a file by its path, not in context; empty when Norvane knows none.
std::string RecordKeyOfFile(const std::string& FullFileName);
// The record key of a document: a library part's by DefBasedFullName (else by its own name),
// another document's by its path; with a configuration name, that configuration's key of it (for
// a library part only with ConfigOfLibraryPart). Empty when Norvane knows none.
std::string DocumentRecordKey(const std::string& DocFullName, const std::string& ConfigName,
                              bool IsLibraryPart, const std::string& DefBasedFullName,
                              bool ConfigOfLibraryPart);
// Connection text 54 to the tracer, for a key lookup that needs main version 5.
void TraceKeyNeedsMainVersion5(const char* procName);

}  // namespace nrvsw::detail
