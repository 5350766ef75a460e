#pragma once
// The few host file-system steps the disk builds on: finding a name without regard to case, file
// times in the machine's clock, and whole-file reads and writes with host failures turned into the
// runtime's errors.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform::win::detail {

// The entry of `folder` whose name equals `name` without regard to case (an exact match first).
std::optional<std::filesystem::path> FindNoCase(const std::filesystem::path& folder, std::string_view name);

std::int64_t HostLastWriteUtcMicros(const std::filesystem::path& file);
void SetHostLastWriteUtcMicros(const std::filesystem::path& file, std::int64_t utcMicros);
// The machine clock's present moment.
std::int64_t NowUtcMicros();

std::string ReadHostFile(const std::filesystem::path& file);
// Writes (or appends) bytes; a full host disk raises 61, another failure 75.
void WriteHostFile(const std::filesystem::path& file, std::string_view bytes, bool append);

}  // namespace platform::win::detail
