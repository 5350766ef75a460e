#pragma once
// The name the document infos' log lines carry; their procedures stand in callstring (the call
// strings) and docprops (the properties).
namespace nrvsw::detail {

inline constexpr char kDocInfosModule[] = "mdlswDocInfos";

}  // namespace nrvsw::detail
