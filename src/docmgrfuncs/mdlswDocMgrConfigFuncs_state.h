#pragma once
#include "docmgrfuncs/mdlswDocMgrConfigFuncs.h"

namespace nrvsw::detail {

inline constexpr auto kDocMgrConfigFuncsModule = "mdlswDocMgrConfigFuncs";

// The Document Manager's latest supported file version; 0 without a Document Manager application.
std::int32_t DocMgrFileVersion();

}  // namespace nrvsw::detail
