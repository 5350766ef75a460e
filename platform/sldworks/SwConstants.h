#pragma once
// The SolidWorks numbers that the stand-in answers with and the system decodes: open, activate and
// save options, their error and warning bits, and the results of a suppression change.
#include <cstdint>

namespace platform::sldworks {

namespace open_option {  // swOpenDocOptions_e
inline constexpr std::int32_t kSilent = 0x1;
inline constexpr std::int32_t kReadOnly = 0x2;
inline constexpr std::int32_t kViewOnly = 0x4;
inline constexpr std::int32_t kRapidDraft = 0x8;
inline constexpr std::int32_t kLoadModel = 0x10;
inline constexpr std::int32_t kAutoMissingConfig = 0x20;
}  // namespace open_option

namespace open_error {  // swFileLoadError_e
inline constexpr std::int32_t kGeneric = 0x1;
inline constexpr std::int32_t kFileNotFound = 0x2;
inline constexpr std::int32_t kInvalidFileType = 0x400;
inline constexpr std::int32_t kFutureVersion = 0x2000;
inline constexpr std::int32_t kSameTitleAlreadyOpen = 0x10000;
}  // namespace open_error

namespace open_warning {  // swFileLoadWarning_e
inline constexpr std::int32_t kReadOnly = 0x2;
inline constexpr std::int32_t kSharingViolation = 0x4;
inline constexpr std::int32_t kAlreadyOpen = 0x80;
}  // namespace open_warning

namespace activate_error {  // swActivateDocError_e
inline constexpr std::int32_t kGeneric = 1;
inline constexpr std::int32_t kNeedsRebuild = 2;
}  // namespace activate_error

namespace save_option {  // swSaveAsOptions_e
inline constexpr std::int32_t kSilent = 0x1;
inline constexpr std::int32_t kCopy = 0x2;
inline constexpr std::int32_t kSaveReferenced = 0x4;
}  // namespace save_option

namespace save_error {  // swFileSaveError_e
inline constexpr std::int32_t kGeneric = 0x1;
inline constexpr std::int32_t kReadOnly = 0x2;
inline constexpr std::int32_t kFileNameEmpty = 0x4;
inline constexpr std::int32_t kFileLock = 0x10;
inline constexpr std::int32_t kFormatNotAvailable = 0x20;
inline constexpr std::int32_t kInvalidFileExtension = 0x100;
}  // namespace save_error

namespace save_warning {  // swFileSaveWarning_e
inline constexpr std::int32_t kRebuildError = 0x1;
inline constexpr std::int32_t kNeedsRebuild = 0x2;
}  // namespace save_warning

namespace suppression_result {  // swSuppressionError_e
inline constexpr std::int32_t kBadComponent = 0;
inline constexpr std::int32_t kBadState = 1;
inline constexpr std::int32_t kChangeOk = 2;
inline constexpr std::int32_t kChangeFailed = 3;
}  // namespace suppression_result

// Errors of a lost server, as a dead or hung SolidWorks makes its objects raise them.
namespace server_error {
inline constexpr std::int32_t kRemoteServerUnavailable = 462;
inline constexpr std::int32_t kServerFault =
    static_cast<std::int32_t>(0x80010105u);  // RPC_E_SERVERFAULT
inline constexpr std::int32_t kDisconnected =
    static_cast<std::int32_t>(0x80010108u);  // RPC_E_DISCONNECTED
}  // namespace server_error

}  // namespace platform::sldworks
