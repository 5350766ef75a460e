#pragma once
// Copies of a few bytes as two moves that overlap, without a call into the C library: the
// runtime's short slices and the procedure scope's copies of its names and values.
#include <cstddef>
#include <cstring>

namespace platform::automation {

// The first and last N bytes of `size` bytes (N <= size <= 2N), which cover them all.
template <std::size_t N>
inline void CopyEnds(char* to, const char* from, std::size_t size) {
  char head[N];
  char tail[N];
  std::memcpy(head, from, N);
  std::memcpy(tail, from + size - N, N);
  std::memcpy(to, head, N);
  std::memcpy(to + size - N, tail, N);
}

// Fewer than sixteen bytes.
inline void CopyFewBytes(char* to, const char* from, std::size_t size) {
  if (size >= 8) {
    CopyEnds<8>(to, from, size);
  } else if (size >= 4) {
    CopyEnds<4>(to, from, size);
  } else if (size >= 2) {
    CopyEnds<2>(to, from, size);
  } else if (size == 1) {
    *to = *from;
  }
}

// Any number of bytes: up to 32 in moves, more through the C library.
inline void CopyBytes(char* to, const char* from, std::size_t size) {
  if (size > 32) [[unlikely]] {
    std::memcpy(to, from, size);
  } else if (size >= 16) {
    CopyEnds<16>(to, from, size);
  } else {
    CopyFewBytes(to, from, size);
  }
}

}  // namespace platform::automation
