#pragma once
// What the topics of mdlNrvUseFuncs share.
#include <cstdint>
#include <string>

namespace nrvsw::detail {

inline constexpr const char* kNrvUseFuncsModule = "mdlNrvUseFuncs";

// The connected Norvane's main version (0 without a connection), read at every call.
std::int32_t CurrentNrvMainVersion();
// An answer that means "no record": empty, or "FALSE" in any letter case.
bool IsNoRecordKey(const std::string& key);
// Connection text 54 to the tracer, for a key lookup that needs main version 5.
void TraceKeyNeedsMainVersion5(const char* procName);

}  // namespace nrvsw::detail
