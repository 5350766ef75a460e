#pragma once
// The name the document main functions' log lines carry; their procedures stand in docops and
// print.
namespace nrvsw::detail {

inline constexpr char kDocMainFuncsModule[] = "mdlswDocMainFuncs";

}  // namespace nrvsw::detail
