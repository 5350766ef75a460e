#pragma once
#include "docmgrfuncs/mdlswDocMgrConfigFuncs.h"

namespace nrvsw::detail {

inline constexpr char kDocMgrConfigFuncsModule[] = "mdlswDocMgrConfigFuncs";

// The Document Manager's latest supported file version; 0 without a Document Manager application.
std::int32_t DocMgrFileVersion();

// Whether derived configurations stay out of the lists for the file's document type: neither value
// 2 nor 4 of its configuration handling is set.
bool IgnoresDerivedConfigs(const std::string& FullFileName);

}  // namespace nrvsw::detail
