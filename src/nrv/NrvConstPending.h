/*
 * Repeats, as plain constants, values that the enumerations in nrv/NrvEnums.h give under the same
 * names. The two sets must stay equal number for number, since the call layer compares and passes
 * them as bare 32-bit integers.
 */
#pragma once
// Values of the connection layer's enumerations that the call layer needs and that are not yet
// published elsewhere.
#include <cstdint>

#include "nrv/INRV4CAD3D.h"

namespace nrvsw {

// Context values; NrvContextSyntax.cpp branches on these numbers to choose the folder.
inline constexpr std::int32_t NrvIllegal = -1;
inline constexpr std::int32_t NrvFolder = 2;
inline constexpr std::int32_t NrvAllDoc = 4;
inline constexpr std::int32_t NrvStdPart = 6;
inline constexpr std::int32_t NrvPart = 7;

// Record folder types, a separate numbering from the contexts: standard parts are 3 here but 6
// above.
inline constexpr std::int32_t NrvFolderByName = 0;
inline constexpr std::int32_t NrvFolderEngDoc = 2;
inline constexpr std::int32_t NrvFolderStdPart = 3;
inline constexpr std::int32_t NrvFolderPart = 4;

inline constexpr std::int32_t NrvNoConnection = 0;
inline constexpr std::int32_t NrvCbConnection = 1;
inline constexpr std::int32_t NrvDdeConnection = 2;
inline constexpr std::int32_t NrvCurConnection = 3;

inline constexpr std::int32_t NrvErrorlevelReturn = 1;
inline constexpr std::int32_t NrvStrVarReturn = 2;
inline constexpr std::int32_t NrvNoneCbCallReturn = 3;
inline constexpr std::int32_t NrvNoneCbPrepReturn = 4;

// Share the result channel with real answers, so they are negative.
inline constexpr std::int32_t NrvRunTimeError = -100;
inline constexpr std::int32_t NrvEmptyStringReturn = -105;
inline constexpr std::int32_t NrvNonNumericReturn = -106;

inline constexpr std::int32_t NrvErrNoConnNumb = 5001;
inline constexpr std::int32_t NrvErrNoDdeChannelNumb = 5002;
inline constexpr std::int32_t NrvErrLessParamNumb = 5003;

}  // namespace nrvsw
