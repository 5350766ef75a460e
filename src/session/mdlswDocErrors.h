#pragma once
// What the CAD system reports back from a suppression change, a component replacement, an
// activation, an open and a save, turned into words for the user (a critical box for errors, an
// exclamation box for warnings) or, for a silent open or save, into a log line; with the rebuilds
// that an activation or a silent open calls for. Callers pass the code or bit set as the CAD system
// returned it. The procedures raise no errors to their callers.
#include <cstdint>
#include <string>

#include "platform/automation/Variant.h"

namespace nrvsw {

// Heading: the caller's procedure name, as the other procedures' headings.
void SuppressionErrorHandler(std::int32_t ResultCode, const std::string& CompName,
                             const std::string& CompFile, const std::string& Heading);
void ReplaceComponentErrorHandler(std::int32_t ResultCode, const std::string& CurrentFile,
                                  const std::string& NewFile, const std::string& Heading);
// With error 2 (the document needs a rebuild), RebuildFlag and a document: DocType receives the
// document's type and a part, assembly or drawing is rebuilt with options 0 (RebuildOptions reads 0
// afterwards).
void FileActivateErrorHandler(std::int32_t ErrorCode,
                              const platform::automation::ObjectRef& Document,
                              const std::string& FileName, std::int32_t& DocType, bool RebuildFlag,
                              std::int32_t& RebuildOptions, const std::string& Heading);
// Options: those of the open or save call; its bit 1 (silent) logs instead of showing.
void FileOpenErrorHandler(std::int32_t Errors, std::int32_t Options,
                          const platform::automation::ObjectRef& Document,
                          const std::string& FileName, const std::string& CallerName);
// A silent open with warning 0x20 force-rebuilds the document.
void FileOpenWarningHandler(std::int32_t Warnings, std::int32_t Options,
                            const platform::automation::ObjectRef& Document,
                            const std::string& FileName, const std::string& CallerName);
// TargetFile: empty when the document was saved under its own name.
void FileSaveErrorHandler(std::int32_t Errors, std::int32_t Options, const std::string& DocFile,
                          const std::string& TargetFile, const std::string& CallerName);
void FileSaveWarningHandler(std::int32_t Warnings, std::int32_t Options, const std::string& DocFile,
                            const std::string& TargetFile, const std::string& CallerName);

}  // namespace nrvsw
