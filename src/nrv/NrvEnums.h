#pragma once
// The connection layer's vocabulary, as the library publishes it with the class NRVconst. The log
// modes (NrvLogModes) are the application log's bits and are declared once, with it.
#include <cstdint>

#include "foundation/mdlAppLogHandler.h"

namespace nrvsw {

using NrvLogModes = std::int32_t;

enum NrvConnectionType : std::int32_t {
  NrvNoConnection = 0,
  NrvCbConnection = 1,
  NrvDdeConnection = 2,
  NrvCurConnection = 3,
};

// 0 asks the call layer to derive the context from file name and record key.
enum NrvContextType : std::int32_t {
  NrvIllegal = -1,
  NrvUnknown = 0,
  NrvGlobal = 1,
  NrvFolder = 2,
  NrvRecord = 3,
  NrvAllDoc = 4,
  NrvEngDoc = 5,
  NrvStdPart = 6,
  NrvPart = 7,
};

enum NrvFolderType : std::int32_t {
  NrvFolderByName = 0,
  NrvFolderAllDoc = 1,
  NrvFolderEngDoc = 2,
  NrvFolderStdPart = 3,
  NrvFolderPart = 4,
};

enum NrvCallReturnMode : std::int32_t {
  NrvCbCallReturn = 0,
  NrvErrorlevelReturn = 1,
  NrvStrVarReturn = 2,
  NrvNoneCbCallReturn = 3,
  NrvNoneCbPrepReturn = 4,
};

enum NrvCallErrReturn : std::int32_t {
  NrvRunTimeError = -100,
  NrvEmptyStringReturn = -105,
  NrvNonNumericReturn = -106,
};

enum NrvConfigKeyType : std::int32_t {
  NrvGlobalVar = 0,
  NrvDocument = 1,
  NrvApplication = 2,
  NrvIniSection = 3,
};

enum NrvStdWndTypes : std::int32_t {
  NrvOpenWnd = 0,
  NrvInsertWnd = 1,
  NrvPrintWnd = 2,
  NrvCompReplaceWnd = 3,
  NrvCustomWnd = 4,
};

enum NrvWndStyles : std::int32_t {
  NrvModeless = 0,
  NrvModal = 1,
  NrvNoDialog = 2,
};

enum NrvDocTypedConfigKeys : std::int32_t {
  NrvAutomaticPropertyUpdate = 0,
  NrvAutomaticBrowserNameUpdate = 1,
  NrvBrowserNamePattern = 2,
};

enum NrvErrorNumbers : std::int32_t {
  NrvObjectErrNumb = 5000,
  NrvErrNoConnNumb = 5001,
  NrvErrNoDdeChannelNumb = 5002,
  NrvErrLessParamNumb = 5003,
};
inline constexpr const char* kNrvErrNoConnText = "No Connection to Norvane";
inline constexpr const char* kNrvErrNoDdeChannelText = "Requested DDE Channel not available";
inline constexpr const char* kNrvErrLessParamText = "Not enough parameters for function";

enum NrvUpDatePropsOptions : std::int32_t {
  NrvUpDateReferencedDocs = 1,
  NrvSaveUpDateDocs = 2,
};

// The record folder name of a folder type; empty for NrvFolderByName and unknown values.
const char* NrvFolderName(std::int32_t folderType);

}  // namespace nrvsw
