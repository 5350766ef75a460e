#pragma once
// What the topics of mdlswFileFuncs share.
namespace nrvsw::detail {

inline constexpr const char* kFileFuncsModule = "mdlswFileFuncs";

}  // namespace nrvsw::detail
