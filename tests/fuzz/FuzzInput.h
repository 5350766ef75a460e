#pragma once
// What every fuzz target shares: the input as the reader gets it, and the stop on a lost round
// trip.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include "platform/automation/Error.h"
#include "platform/automation/Unicode.h"

namespace nrvfuzz {

inline std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// The text of a file, which the system always reads in Windows-1252.
inline std::string FileText(const std::uint8_t* data, std::size_t size) {
  return platform::automation::FromWindows1252(Bytes(data, size));
}

// The input split at its first zero byte: two texts for a reader that takes two.
inline std::pair<std::string_view, std::string_view> TwoParts(std::string_view input) {
  std::size_t zero = input.find('\0');
  if (zero == std::string_view::npos) return {input, {}};
  return {input.substr(0, zero), input.substr(zero + 1)};
}

// A round trip that lost or changed something: libFuzzer keeps the input that showed it.
[[noreturn]] inline void Lost(const char* what, std::string_view first, std::string_view second) {
  // Written whole: a text may hold zero bytes, where the difference can lie.
  std::fprintf(stderr, "round trip lost %s:\n--- first\n", what);
  std::fwrite(first.data(), 1, first.size(), stderr);
  std::fprintf(stderr, "\n--- second\n");
  std::fwrite(second.data(), 1, second.size(), stderr);
  std::fprintf(stderr, "\n");
  std::abort();
}

// A promise of the reader that the input broke, with what shows it.
[[noreturn]] inline void Broken(const std::string& promise, std::string_view shown) {
  std::fprintf(stderr, "%s:\n%.*s\n", promise.c_str(), static_cast<int>(shown.size()),
               shown.data());
  std::abort();
}

inline void ExpectSame(const char* what, std::string_view first, std::string_view second) {
  if (first != second) Lost(what, first, second);
}

// Runs one call; a run-time error is the runtime's answer to what it cannot use.
template <typename Call>
void Try(Call call) {
  try {
    call();
  } catch (const platform::automation::RuntimeError&) {
  }
}

}  // namespace nrvfuzz
