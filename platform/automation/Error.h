#pragma once
// Run-time errors: one exception type carrying what the runtime's Err object shows, the runtime's
// own numbers and texts, and the Err object that a procedure reads after catching.
#include <cstdint>
#include <exception>
#include <string>

namespace platform::automation {

// Error numbers that the runtime itself raises.
namespace err {
inline constexpr std::int32_t kReturnWithoutGoSub = 3;
inline constexpr std::int32_t kInvalidProcedureCall = 5;
inline constexpr std::int32_t kOverflow = 6;
inline constexpr std::int32_t kOutOfMemory = 7;
inline constexpr std::int32_t kSubscriptOutOfRange = 9;
inline constexpr std::int32_t kArrayFixedOrLocked = 10;
inline constexpr std::int32_t kDivisionByZero = 11;
inline constexpr std::int32_t kTypeMismatch = 13;
inline constexpr std::int32_t kOutOfStringSpace = 14;
inline constexpr std::int32_t kInternalError = 51;
inline constexpr std::int32_t kBadFileNameOrNumber = 52;
inline constexpr std::int32_t kFileNotFound = 53;
inline constexpr std::int32_t kBadFileMode = 54;
inline constexpr std::int32_t kFileAlreadyOpen = 55;
inline constexpr std::int32_t kDeviceIoError = 57;
inline constexpr std::int32_t kFileAlreadyExists = 58;
inline constexpr std::int32_t kDiskFull = 61;
inline constexpr std::int32_t kInputPastEndOfFile = 62;
inline constexpr std::int32_t kTooManyFiles = 67;
inline constexpr std::int32_t kDeviceUnavailable = 68;
inline constexpr std::int32_t kPermissionDenied = 70;
inline constexpr std::int32_t kDiskNotReady = 71;
inline constexpr std::int32_t kCannotRenameWithDifferentDrive = 74;
inline constexpr std::int32_t kPathFileAccessError = 75;
inline constexpr std::int32_t kPathNotFound = 76;
inline constexpr std::int32_t kObjectVariableNotSet = 91;
inline constexpr std::int32_t kInvalidUseOfNull = 94;
inline constexpr std::int32_t kCannotCreateObject = 429;
inline constexpr std::int32_t kObjectDoesNotSupportProperty = 438;
inline constexpr std::int32_t kArgumentNotOptional = 449;
inline constexpr std::int32_t kWrongNumberOfArguments = 450;
inline constexpr std::int32_t kKeyAlreadyAssociated = 457;
inline constexpr std::int32_t kEventsNotSupported = 459;
inline constexpr std::int32_t kRemoteServerUnavailable = 462;
// Automation errors that the foundation's classes raise are numbered from this base.
inline constexpr std::int32_t kObjectErrorBase = static_cast<std::int32_t>(0x80040000u);
}  // namespace err

// The runtime's description of its own error numbers ("Type mismatch", ...); for other numbers
// "Application-defined or object-defined error".
std::string ErrorDescription(std::int32_t number);

// A run-time error. Source and description default as the runtime sets them when raising.
class RuntimeError : public std::exception {
 public:
  RuntimeError(std::int32_t number, std::string source = {}, std::string description = {},
               std::string helpFile = {}, std::int32_t helpContext = 0);

  std::int32_t Number() const { return number_; }
  const std::string& Source() const { return source_; }
  const std::string& Description() const { return description_; }
  const std::string& HelpFile() const { return helpFile_; }
  std::int32_t HelpContext() const { return helpContext_; }
  std::int32_t LastDllError() const { return lastDllError_; }
  void SetLastDllError(std::int32_t code) { lastDllError_ = code; }
  void SetSource(std::string source) { source_ = std::move(source); }
  const char* what() const noexcept override { return description_.c_str(); }

 private:
  std::int32_t number_;
  std::string source_;
  std::string description_;
  std::string helpFile_;
  std::int32_t helpContext_;
  std::int32_t lastDllError_ = 0;
};

// Raises the runtime error `number` with the runtime's description (Err.Raise).
[[noreturn]] void Raise(std::int32_t number, std::string source = {}, std::string description = {});

// Error 438 for a member that an object or interface lacks, naming the member, so that a caller
// never takes a missing member for an answer.
[[noreturn]] void RaiseNotSupported(std::string source, const std::string& member);

// The error that an exception in flight stands for: a RuntimeError as it is; any other
// std::exception as error 51 with its what() as description; anything else as error 51.
// Call only inside a catch block.
RuntimeError CurrentError();

// The Err object: the last caught error of a library. Each library owns one instance.
class ErrObject {
 public:
  std::int32_t Number() const { return number_; }
  const std::string& Source() const { return source_; }
  const std::string& Description() const { return description_; }
  const std::string& HelpFile() const { return helpFile_; }
  std::int32_t HelpContext() const { return helpContext_; }
  std::int32_t LastDllError() const { return lastDllError_; }

  void Set(const RuntimeError& error);
  // Sets Err from the exception in flight (inside a catch block).
  void SetFromCurrentException();
  void Clear();
  // Raises the error that Err holds (Err.Raise Err.Number, ...).
  [[noreturn]] void Raise() const;
  RuntimeError ToError() const;

 private:
  std::int32_t number_ = 0;
  std::string source_;
  std::string description_;
  std::string helpFile_;
  std::int32_t helpContext_ = 0;
  std::int32_t lastDllError_ = 0;
};

}  // namespace platform::automation
