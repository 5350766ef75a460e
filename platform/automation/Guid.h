#pragma once
// A GUID (class and interface ids), parsed from and printed as "{8-4-4-4-12}" in upper case.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/automation/HexDigit.h"

namespace platform::automation {

struct Guid {
  std::uint32_t data1 = 0;
  std::uint16_t data2 = 0;
  std::uint16_t data3 = 0;
  std::array<std::uint8_t, 8> data4{};

  // Parses "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" (braces optional, hex digits in any case).
  static std::optional<Guid> Parse(std::string_view text);
  // For ids written in the code: a malformed literal fails at compile time.
  static consteval Guid Literal(std::string_view text);
  std::string ToString() const;  // "{...}" in upper case
  bool IsNull() const { return *this == Guid{}; }

  friend bool operator==(const Guid&, const Guid&) = default;
  friend auto operator<=>(const Guid&, const Guid&) = default;
};

namespace detail {
constexpr bool ParseGuid(std::string_view t, Guid& out) {
  if (t.size() == 38) {
    if (t.front() != '{' || t.back() != '}') return false;
    t = t.substr(1, 36);
  }
  if (t.size() != 36 || t[8] != '-' || t[13] != '-' || t[18] != '-' || t[23] != '-') return false;
  std::uint8_t bytes[16] = {};
  int n = 0;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (i == 8 || i == 13 || i == 18 || i == 23) continue;
    int v = HexDigitValue(t[i]);
    if (v < 0) return false;
    bytes[n / 2] = static_cast<std::uint8_t>(bytes[n / 2] * 16 + v);
    ++n;
  }
  out.data1 = (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
              (std::uint32_t{bytes[2]} << 8) | bytes[3];
  out.data2 = static_cast<std::uint16_t>((bytes[4] << 8) | bytes[5]);
  out.data3 = static_cast<std::uint16_t>((bytes[6] << 8) | bytes[7]);
  for (int i = 0; i < 8; ++i) out.data4[i] = bytes[8 + i];
  return true;
}
}  // namespace detail

consteval Guid Guid::Literal(std::string_view text) {
  Guid g;
  if (!detail::ParseGuid(text, g)) throw "malformed GUID literal";
  return g;
}

}  // namespace platform::automation
