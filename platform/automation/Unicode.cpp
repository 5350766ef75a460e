#include "platform/automation/Unicode.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "platform/automation/Utf8Internal.h"

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace platform::automation {

namespace {
// Windows-1252 bytes 0x80..0x9F; 0 marks a byte the code page leaves undefined.
constexpr char32_t kHighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
}  // namespace

namespace {
// The length of the character at `at`; inline here so that counting a mostly ASCII text makes no
// call per character.
inline std::size_t CharLengthAt(std::string_view s, std::size_t at) {
  unsigned char b = static_cast<unsigned char>(s[at]);
  if (b < 0x80) return 1;
  std::size_t extra = (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : 4;
  if (extra == 4 || at + extra >= s.size()) return 1;  // stray or truncated
  for (std::size_t k = 1; k <= extra; ++k)
    if ((static_cast<unsigned char>(s[at + k]) & 0xC0) != 0x80) return 1;
  return extra + 1;
}
}  // namespace

std::size_t Utf8CharLength(std::string_view s, std::size_t at) { return CharLengthAt(s, at); }

char32_t DecodeUtf8At(std::string_view s, std::size_t at, std::size_t& length) {
  length = CharLengthAt(s, at);
  unsigned char b = static_cast<unsigned char>(s[at]);
  if (length == 1)
    return b < 0x80 ? b : 0xFFFD;  // a malformed byte reads as the replacement character
  char32_t c = b & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k)
    c = (c << 6) | (static_cast<unsigned char>(s[at + k]) & 0x3F);
  return c;
}

std::u32string DecodeUtf8(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  for (std::size_t i = 0, len = 0; i < s.size(); i += len) out.push_back(DecodeUtf8At(s, i, len));
  return out;
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t c : text) AppendUtf8(out, c);
  return out;
}

namespace {
// Inline here, so that walking a text makes no call per run.
// Which byte, in memory order, of a word read from memory is the first with its high bit set
// (`high` holds those bits alone, at least one).
inline std::size_t FirstHighByte(std::uint64_t high) {
  if constexpr (std::endian::native == std::endian::little) {
    return static_cast<std::size_t>(std::countr_zero(high)) / 8;
  } else {
    return static_cast<std::size_t>(std::countl_zero(high)) / 8;
  }
}

inline std::size_t AsciiRun(std::string_view s, std::size_t at, std::size_t most = SIZE_MAX) {
  const std::size_t end = at + std::min(most, s.size() - at);
  std::size_t i = at;
  // Eight bytes at a time while none has its high bit set; in a word with one, the run ends at
  // its first such byte.
  for (std::uint64_t word; i + 8 <= end; i += 8) {
    std::memcpy(&word, s.data() + i, 8);
    if (const std::uint64_t high = word & UINT64_C(0x8080808080808080)) {
      return i + FirstHighByte(high) - at;
    }
  }
  while (i < end && static_cast<unsigned char>(s[i]) < 0x80) ++i;
  return i - at;
}
}  // namespace

std::size_t AsciiRunLength(std::string_view s, std::size_t at, std::size_t most) {
  return AsciiRun(s, at, most);
}

namespace {
// The widest scans the processor reads.
BlockScans ProcessorScans() {
#if defined(__SSE2__)
  __builtin_cpu_init();
  if (__builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi") &&
      __builtin_cpu_supports("popcnt"))
    return BlockScans::Avx2;
  return BlockScans::Sse2;
#else
  return BlockScans::Scalar;
#endif
}

#if defined(__SSE2__)
// How the scans read. Scalar until asked, which only costs the block reads to a scan that runs
// before the library's initialisers.
BlockScans gScans = ProcessorScans();
inline bool WideScans() { return gScans == BlockScans::Avx2; }
inline bool BlockScansOn() { return gScans != BlockScans::Scalar; }
#else
constexpr bool WideScans() { return false; }
constexpr bool BlockScansOn() { return false; }
#endif

// Characters sixteen bytes at a time. Each block of bytes is sorted into masks, bit k for byte k:
// where every byte beyond ASCII of a block is a continuation byte (10xxxxxx) or the lead of a
// two-byte character (C2..DF), and each continuation byte follows such a lead, its characters
// are its bytes less its continuation bytes: the common case of German text, counted without a
// step per character. Blocks with any other byte (the leads of longer or overlong characters,
// F8..FF) or with a continuation byte out of place are read character by character.
constexpr std::size_t kBlock = 16;
constexpr std::uint32_t kBlockBits = 0xFFFF;

struct BlockBytes {
  std::uint32_t high = 0;   // beyond ASCII
  std::uint32_t cont = 0;   // continuation bytes
  std::uint32_t lead2 = 0;  // C2..DF
  std::uint32_t other = 0;  // C0, C1, E0..FF
};

#if defined(__SSE2__)
inline BlockBytes ClassifyVector(__m128i x) {
  const auto mask = [](__m128i m) { return static_cast<std::uint32_t>(_mm_movemask_epi8(m)); };
  // As signed bytes: continuation bytes lie below -64 (0xC0), C0 and C1 below -62, and E0..FF
  // above -33, as ASCII does.
  BlockBytes b;
  b.high = mask(x);
  b.cont = mask(_mm_cmplt_epi8(x, _mm_set1_epi8(-64)));
  b.other = (b.high & mask(_mm_cmpgt_epi8(x, _mm_set1_epi8(-33)))) |
            (mask(_mm_cmplt_epi8(x, _mm_set1_epi8(-62))) & ~b.cont);
  b.lead2 = b.high & ~b.cont & ~b.other;
  return b;
}

// The masks of two overlapping reads of one text, the second `shift` bytes after the first.
inline BlockBytes Merged(const BlockBytes& first, const BlockBytes& second, unsigned shift) {
  return {first.high | (second.high << shift), first.cont | (second.cont << shift),
          first.lead2 | (second.lead2 << shift), first.other | (second.other << shift)};
}

inline __m128i Load32(const char* p) {
  std::int32_t v = 0;
  std::memcpy(&v, p, 4);
  return _mm_cvtsi32_si128(v);
}
#endif

// The block of the `count` bytes at `p`, fewer than sixteen, read without touching a byte past
// them: two reads that overlap where the bytes are fewer than twice a read.
inline BlockBytes ClassifyShort(const char* p, std::size_t count) {
#if defined(__SSE2__)
  if (count >= 8 && BlockScansOn()) {
    const auto at = [](const char* q) {
      return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(q));
    };
    return Merged(ClassifyVector(at(p)), ClassifyVector(at(p + count - 8)),
                  static_cast<unsigned>(count - 8));
  }
  if (count >= 4 && BlockScansOn()) {
    return Merged(ClassifyVector(Load32(p)), ClassifyVector(Load32(p + count - 4)),
                  static_cast<unsigned>(count - 4));
  }
#endif
  BlockBytes b;
  for (std::size_t k = 0; k < count; ++k) {
    const auto c = static_cast<unsigned char>(p[k]);
    const std::uint32_t bit = std::uint32_t{1} << k;
    if (c < 0x80) continue;
    b.high |= bit;
    if (c < 0xC0) {
      b.cont |= bit;
    } else if (c >= 0xC2 && c < 0xE0) {
      b.lead2 |= bit;
    } else {
      b.other |= bit;
    }
  }
  return b;
}

// The sixteen bytes at `p`.
inline BlockBytes ClassifyBlock(const char* p) {
#if defined(__SSE2__)
  if (BlockScansOn()) return ClassifyVector(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
#endif
  return ClassifyShort(p, kBlock);
}

// The block at byte `at`; `count` receives the bytes of the text it holds (1..16), and bits past
// those are clear.
inline BlockBytes BlockAt(std::string_view s, std::size_t at, std::size_t& count) {
  count = std::min(kBlock, s.size() - at);
  if (count == kBlock) return ClassifyBlock(s.data() + at);
  if (s.size() < kBlock) return ClassifyShort(s.data() + at, count);
  // The text's last sixteen bytes, those before `at` dropped.
  BlockBytes b = ClassifyBlock(s.data() + s.size() - kBlock);
  const auto drop = static_cast<unsigned>(kBlock - count);
  b.high >>= drop;
  b.cont >>= drop;
  b.lead2 >>= drop;
  b.other >>= drop;
  return b;
}

// Whether each continuation byte of the block follows a two-byte lead (`carried`: bit 0 when
// the block before ended with one) and each such lead has its continuation byte; a lead at the
// end of a full block passes, and is carried to the next. Only for blocks without other bytes.
inline bool PairsComplete(const BlockBytes& b, std::uint32_t carried) {
  return b.cont == (((b.lead2 << 1) | carried) & kBlockBits);
}

inline std::size_t BitCount(std::uint32_t bits) {
  static constexpr auto kCounts = [] {
    std::array<std::uint8_t, 256> counts{};
    for (std::size_t v = 0; v < counts.size(); ++v)
      counts[v] = static_cast<std::uint8_t>(std::popcount(v));
    return counts;
  }();
  return std::size_t{kCounts[bits & 0xFF]} + kCounts[(bits >> 8) & 0xFF];
}

inline bool IsContinuation(std::string_view s, std::size_t at) {
  return at < s.size() && (static_cast<unsigned char>(s[at]) & 0xC0) == 0x80;
}

// Sweeps the first `blocks` whole blocks of the text at once, without a decision per block:
// whether each holds only ASCII, two-byte leads and continuation bytes, every continuation byte
// after its lead and every lead but one ending the last block before its continuation byte.
// Then `conts` receives their continuation bytes and `carried` bit 0 when the last block ends
// with a lead. Without vector instructions nothing is swept: false unless there are no blocks.
inline bool SweepSimpleBlocks(const char* p, std::size_t blocks, std::size_t& conts,
                              std::uint32_t& carried) {
  conts = 0;
  carried = 0;
#if defined(__SSE2__)
  if (!BlockScansOn()) return blocks == 0;
  const __m128i zero = _mm_setzero_si128();
  __m128i bad = zero, lastLeads = zero, sums = zero;
  // A lane counts to 255 at most: the counts go into the sums after as many blocks.
  for (std::size_t first = 0; first < blocks; first += 255) {
    __m128i laneCounts = zero;
    for (std::size_t k = first; k < std::min(blocks, first + 255); ++k) {
      const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + k * kBlock));
      const __m128i cont = _mm_cmplt_epi8(x, _mm_set1_epi8(-64));
      const __m128i lead2 = _mm_and_si128(_mm_cmpgt_epi8(x, _mm_set1_epi8(-63)),
                                          _mm_cmplt_epi8(x, _mm_set1_epi8(-32)));
      const __m128i wanted = _mm_or_si128(_mm_slli_si128(lead2, 1), _mm_srli_si128(lastLeads, 15));
      const __m128i other = _mm_andnot_si128(_mm_or_si128(cont, lead2), _mm_cmplt_epi8(x, zero));
      bad = _mm_or_si128(bad, _mm_or_si128(_mm_xor_si128(wanted, cont), other));
      laneCounts = _mm_sub_epi8(laneCounts, cont);
      lastLeads = lead2;
    }
    sums = _mm_add_epi64(sums, _mm_sad_epu8(laneCounts, zero));
  }
  if (_mm_movemask_epi8(bad) != 0) return false;
  conts = static_cast<std::size_t>(_mm_cvtsi128_si64(sums)) +
          static_cast<std::size_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(sums, sums)));
  carried = static_cast<std::uint32_t>(_mm_movemask_epi8(lastLeads)) >> (kBlock - 1);
  return true;
#else
  (void)p;
  return blocks == 0;
#endif
}

#if defined(__SSE2__)
// Loaded from kFreshLanes + k: a mask whose last k lanes are set (k = 0..16).
constexpr std::uint8_t kFreshLanes[2 * kBlock] = {
    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

inline __m128i LoadBlock(const void* p) { return _mm_loadu_si128(static_cast<const __m128i*>(p)); }

// The bytes before those of the block at byte `at`, read as a block of their own (a zero byte
// before the text's first): each lane sees its byte and the one before without a carry from
// block to block.
inline __m128i BytesBefore(const char* p, std::size_t at, __m128i block) {
  return at == 0 ? _mm_slli_si128(block, 1) : LoadBlock(p + at - 1);
}

inline bool AnyByteSet(__m128i x) {
  return _mm_movemask_epi8(_mm_cmpeq_epi8(x, _mm_setzero_si128())) != 0xFFFF;
}

#endif

// Blocks of one byte in every lane, for the scans' comparisons (the narrow blocks read the first
// sixteen). The scans read them from memory through a pointer the compiler does not follow: GCC
// otherwise builds each from a general register in three instructions wherever it is used, also
// inside the loops.
constexpr std::uint8_t kLaneByteValues[] = {0xC0, 0xBE, 0x9E, 0xA0, 0xDF, 0x1F, 0x9A, 0x20, 0x80};

alignas(32) constexpr auto kLaneBytes = [] {
  std::array<std::array<std::uint8_t, 32>, std::size(kLaneByteValues)> rows{};
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i].fill(kLaneByteValues[i]);
  return rows;
}();

// The block of `b` in every lane.
template <std::uint8_t b>
inline const std::uint8_t* EveryLane() {
  constexpr std::size_t row = [] {
    std::size_t i = 0;
    while (kLaneByteValues[i] != b) ++i;
    return i;
  }();
  const std::uint8_t* rows = kLaneBytes[0].data();
  asm("" : "+r"(rows));
  return rows + row * kLaneBytes[0].size();
}

// The positions of the set bits of each byte value, from the lowest.
constexpr auto kSetBitsOfByte = [] {
  std::array<std::array<std::uint8_t, 8>, 256> positions{};
  for (std::size_t v = 0; v < positions.size(); ++v) {
    std::size_t found = 0;
    for (std::uint8_t bit = 0; bit < 8; ++bit)
      if ((v >> bit) & 1) positions[v][found++] = bit;
  }
  return positions;
}();

// The position of the set bit numbered `k` (from 0) of a sixteen-bit mask that has more.
inline std::size_t NthSetBit(std::uint32_t bits, std::size_t k) {
  const std::size_t low = BitCount(bits & 0xFF);
  return k < low ? kSetBitsOfByte[bits & 0xFF][k] : 8 + kSetBitsOfByte[(bits >> 8) & 0xFF][k - low];
}

// A walk to two characters: their byte offsets (the text's size for one past its end) and the
// characters before the second; not `walked` where the walk could not read the text.
struct CharWalk {
  std::size_t from = 0, to = 0, passed = 0;
  bool walked = false;
};

// Whether the `size` bytes at `a` and `b` are the same, read as two words of type W that overlap
// (size / 2 < sizeof(W) <= size).
template <class W>
inline bool SameWords(const char* a, const char* b, std::size_t size) {
  W a1, a2, b1, b2;
  std::memcpy(&a1, a, sizeof(W));
  std::memcpy(&a2, a + size - sizeof(W), sizeof(W));
  std::memcpy(&b1, b, sizeof(W));
  std::memcpy(&b2, b + size - sizeof(W), sizeof(W));
  return ((a1 ^ b1) | (a2 ^ b2)) == 0;
}

// Whether the bytes at `q` are those of `find`, whose first and last byte are known to stand
// there. Up to sixteen are compared as two words, without a call into the C library or a step
// per byte.
inline bool MatchesAt(const char* q, std::string_view find) {
  const std::size_t m = find.size();
  if (m <= 2) return true;
  if (m <= 4) return SameWords<std::uint16_t>(q, find.data(), m);
  if (m <= 8) return SameWords<std::uint32_t>(q, find.data(), m);
  if (m <= 16) return SameWords<std::uint64_t>(q, find.data(), m);
  std::size_t k = 1;
  while (k + 1 < m && q[k] == find[k]) ++k;
  return k + 1 >= m;
}

// The first of the places flagged in `candidates` (bit k: byte `at` + k) at which the bytes of
// `find` stand, their first and last byte known to match; SIZE_MAX at none.
inline std::size_t MatchAmong(const char* p, std::size_t at, std::uint32_t candidates,
                              std::string_view find) {
  for (; candidates != 0; candidates &= candidates - 1) {
    const std::size_t place = at + static_cast<std::size_t>(std::countr_zero(candidates));
    if (MatchesAt(p + place, find)) return place;
  }
  return SIZE_MAX;
}

// What CharSlice does where the scans cannot walk the text (below), stepping over characters.
std::string_view CharSliceStepping(std::string_view s, std::size_t first, std::size_t count);

#if defined(__SSE2__)
// The scans of Utf8BlockScans.h sixteen bytes at a time.
namespace narrow {
#define NRV_LANES_TARGET
struct Lanes {
  using V = __m128i;
  static constexpr std::size_t kSize = kBlock;
  static V Load(const char* p) { return LoadBlock(p); }
  static V Zero() { return _mm_setzero_si128(); }
  static V Broadcast(char c) { return _mm_set1_epi8(c); }
  static V And(V a, V b) { return _mm_and_si128(a, b); }
  static V Or(V a, V b) { return _mm_or_si128(a, b); }
  static V Xor(V a, V b) { return _mm_xor_si128(a, b); }
  // The lanes of `b` not set in `a`.
  static V AndNot(V a, V b) { return _mm_andnot_si128(a, b); }
  static V Eq(V a, V b) { return _mm_cmpeq_epi8(a, b); }
  static V Max(V a, V b) { return _mm_max_epu8(a, b); }
  template <std::uint8_t b>
  static V Bytes() {
    return LoadBlock(EveryLane<b>());
  }
  // Signed comparison of the lanes.
  static V Less(V a, V b) { return _mm_cmplt_epi8(a, b); }
  static V Add(V a, V b) { return _mm_add_epi8(a, b); }
  // Unsigned, stopping at zero.
  static V SubtractUpTo0(V a, V b) { return _mm_subs_epu8(a, b); }
  static V Before(const char* p, std::size_t at, V x) { return BytesBefore(p, at, x); }
  // The last `count` lanes.
  static V Fresh(std::size_t count) { return LoadBlock(kFreshLanes + count); }
  static std::uint32_t Bits(V x) { return static_cast<std::uint32_t>(_mm_movemask_epi8(x)); }
  static std::uint32_t NonZero(V x) { return Bits(Eq(x, Zero())) ^ kBlockBits; }
  static bool Any(V x) { return AnyByteSet(x); }
  // Set lanes (FF) summed as 255 each, in 64-bit sums that no text fills.
  static V AddSetLanes(V sums, V lanes) { return _mm_add_epi64(sums, _mm_sad_epu8(lanes, Zero())); }
  static std::size_t SetLanesIn(V sums) {
    return (static_cast<std::size_t>(_mm_cvtsi128_si64(sums)) +
            static_cast<std::size_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(sums, sums)))) /
           255;
  }
  static std::uint32_t LowBits(std::size_t count) { return (std::uint32_t{1} << count) - 1; }
  static std::size_t PopCount(std::uint32_t bits) { return BitCount(bits); }
  static std::size_t NthSetBit(std::uint32_t bits, std::size_t k) {
    return automation::NthSetBit(bits, k);
  }
};
#include "platform/automation/Utf8BlockScans.h"
#undef NRV_LANES_TARGET
}  // namespace narrow

// And thirty-two bytes at a time, where the processor has the instructions (asked once, below).
namespace wide {
#define NRV_LANES_TARGET [[gnu::target("avx2,bmi,popcnt")]]
// Loaded from kFreshLanes + k: the last k lanes set (k = 0..32).
constexpr std::uint8_t kFreshLanes[64] = {
    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
struct Lanes {
  using V = __m256i;
  static constexpr std::size_t kSize = 32;
  NRV_LANES_TARGET static V Load(const void* p) {
    return _mm256_loadu_si256(static_cast<const __m256i*>(p));
  }
  NRV_LANES_TARGET static V Zero() { return _mm256_setzero_si256(); }
  NRV_LANES_TARGET static V Broadcast(char c) { return _mm256_set1_epi8(c); }
  NRV_LANES_TARGET static V And(V a, V b) { return _mm256_and_si256(a, b); }
  NRV_LANES_TARGET static V Or(V a, V b) { return _mm256_or_si256(a, b); }
  NRV_LANES_TARGET static V Xor(V a, V b) { return _mm256_xor_si256(a, b); }
  NRV_LANES_TARGET static V AndNot(V a, V b) { return _mm256_andnot_si256(a, b); }
  NRV_LANES_TARGET static V Eq(V a, V b) { return _mm256_cmpeq_epi8(a, b); }
  NRV_LANES_TARGET static V Max(V a, V b) { return _mm256_max_epu8(a, b); }
  template <std::uint8_t b>
  NRV_LANES_TARGET static V Bytes() {
    return Load(EveryLane<b>());
  }
  NRV_LANES_TARGET static V Less(V a, V b) { return _mm256_cmpgt_epi8(b, a); }
  NRV_LANES_TARGET static V Add(V a, V b) { return _mm256_add_epi8(a, b); }
  NRV_LANES_TARGET static V SubtractUpTo0(V a, V b) { return _mm256_subs_epu8(a, b); }
  // The block moved up a lane, a zero byte before the text's first: the two halves of the block
  // are moved apart, so the low half's last byte is carried into the high half.
  NRV_LANES_TARGET static V Before(const char* p, std::size_t at, V x) {
    return at == 0 ? _mm256_alignr_epi8(x, _mm256_permute2x128_si256(x, x, 0x08), 15)
                   : Load(p + at - 1);
  }
  NRV_LANES_TARGET static V Fresh(std::size_t count) { return Load(kFreshLanes + count); }
  NRV_LANES_TARGET static std::uint32_t Bits(V x) {
    return static_cast<std::uint32_t>(_mm256_movemask_epi8(x));
  }
  NRV_LANES_TARGET static std::uint32_t NonZero(V x) { return ~Bits(Eq(x, Zero())); }
  NRV_LANES_TARGET static bool Any(V x) { return !_mm256_testz_si256(x, x); }
  NRV_LANES_TARGET static V AddSetLanes(V sums, V lanes) {
    return _mm256_add_epi64(sums, _mm256_sad_epu8(lanes, Zero()));
  }
  NRV_LANES_TARGET static std::size_t SetLanesIn(V sums) {
    return narrow::Lanes::SetLanesIn(
        _mm_add_epi64(_mm256_castsi256_si128(sums), _mm256_extracti128_si256(sums, 1)));
  }
  NRV_LANES_TARGET static std::uint32_t LowBits(std::size_t count) {
    return static_cast<std::uint32_t>((std::uint64_t{1} << count) - 1);
  }
  NRV_LANES_TARGET static std::size_t PopCount(std::uint32_t bits) {
    return static_cast<std::size_t>(_mm_popcnt_u32(bits));
  }
  NRV_LANES_TARGET static std::size_t NthSetBit(std::uint32_t bits, std::size_t k) {
    const std::uint32_t low = bits & kBlockBits;
    const std::size_t inLow = PopCount(low);
    return k < inLow ? automation::NthSetBit(low, k)
                     : 16 + automation::NthSetBit(bits >> 16, k - inLow);
  }
};
#include "platform/automation/Utf8BlockScans.h"
#undef NRV_LANES_TARGET
}  // namespace wide

#endif

// The scans, at the width in force; false, with nothing read, where the text is too short for a
// block or the scans read no blocks.
inline bool SweepTwoByteText(const char* p, std::size_t from, std::size_t to, std::size_t& conts) {
#if defined(__SSE2__)
  if (WideScans() && to >= wide::Lanes::kSize) return wide::SweepTwoByteText(p, from, to, conts);
  if (BlockScansOn() && to >= narrow::Lanes::kSize)
    return narrow::SweepTwoByteText(p, from, to, conts);
#endif
  (void)p;
  (void)from;
  (void)to;
  (void)conts;
  return false;
}

inline std::size_t EqualAsciiRunNoCase(const char* a, const char* b, std::size_t n) {
#if defined(__SSE2__)
  if (WideScans() && n >= wide::Lanes::kSize) return wide::EqualAsciiRunNoCase(a, b, n);
  if (BlockScansOn() && n >= narrow::Lanes::kSize) return narrow::EqualAsciiRunNoCase(a, b, n);
#endif
  (void)a;
  (void)b;
  (void)n;
  return 0;
}

inline CharWalk WalkOneAndTwoByteText(std::string_view s, std::size_t first, std::size_t last) {
#if defined(__SSE2__)
  if (WideScans() && s.size() >= wide::Lanes::kSize)
    return wide::WalkOneAndTwoByteText(s, first, last);
  if (BlockScansOn() && s.size() >= narrow::Lanes::kSize)
    return narrow::WalkOneAndTwoByteText(s, first, last);
#endif
  (void)s;
  (void)first;
  (void)last;
  return {};
}

// Sweeps the whole blocks among the first `limit` bytes when they are all simple (see above):
// then `i` is the byte after them and `chars` the characters in them; else both stay 0.
inline void SweepLeadingBlocks(std::string_view s, std::size_t limit, std::size_t& i,
                               std::size_t& chars, std::uint32_t& carried) {
  std::size_t conts = 0;
  if (const std::size_t blocks = std::min(s.size(), limit) / kBlock;
      blocks > 0 && SweepSimpleBlocks(s.data(), blocks, conts, carried)) {
    i = blocks * kBlock;
    chars = i - conts;
  }
}

// Walks the characters of a text as DecodeUtf8 reads them, up to the one numbered `index`:
// returns its byte offset (the size when the text holds no more than `index` characters) and, in
// `passed`, the characters before it.
// Out of line, so that stepping over a few characters saves no registers.
[[gnu::noinline]] std::size_t WalkChars(std::string_view s, std::size_t index,
                                        std::size_t& passed) {
  if (const CharWalk walk = WalkOneAndTwoByteText(s, index, index); walk.walked) {
    passed = walk.passed;
    return walk.from;
  }
  std::size_t chars = 0;
  std::size_t i = 0;
  std::uint32_t carried = 0;
  // The character sought starts at byte `index` or later: the blocks before that are swept.
  SweepLeadingBlocks(s, index, i, chars, carried);
  while (i < s.size()) {
    std::size_t count = 0;
    const BlockBytes b = BlockAt(s, i, count);
    if (b.other == 0 && PairsComplete(b, carried)) {
      const std::uint32_t starts = ~b.cont & ((std::uint32_t{1} << count) - 1);
      const std::size_t here = BitCount(starts);
      if (index - chars < here) {
        std::uint32_t rest = starts;
        for (std::size_t k = chars; k < index; ++k) rest &= rest - 1;
        passed = index;
        return i + static_cast<std::size_t>(std::countr_zero(rest));
      }
      chars += here;
      carried = b.lead2 >> (kBlock - 1);
      i += count;
      continue;
    }
    // Character by character to the end of the block; its first byte completes the character
    // before it when that was a lead waiting for it.
    const std::size_t end = i + count;
    if (carried && IsContinuation(s, i)) ++i;
    carried = 0;
    for (; i < end; ++chars) {
      if (chars == index) {
        passed = chars;
        return i;
      }
      i += CharLengthAt(s, i);
    }
  }
  passed = chars;
  return s.size();
}
}  // namespace

std::size_t CharCount(std::string_view s) {
  std::size_t passed = 0;
  WalkChars(s, SIZE_MAX, passed);
  return passed;
}

namespace {
inline std::size_t OffsetOfChar(std::string_view s, std::size_t index) {
  // A few characters are stepped over one by one, cheaper than sorting a block.
  if (index < 4) {
    std::size_t i = 0;
    for (std::size_t chars = 0; i < s.size() && chars < index; ++chars) i += CharLengthAt(s, i);
    return i;
  }
  std::size_t passed = 0;
  return WalkChars(s, index, passed);
}
}  // namespace

std::size_t ByteOffsetOfChar(std::string_view s, std::size_t index) {
  return OffsetOfChar(s, index);
}

namespace {
// Out of line, so that a slice by one walk saves no registers for the steps.
[[gnu::noinline]] std::string_view CharSliceStepping(std::string_view s, std::size_t first,
                                                     std::size_t count) {
  const std::string_view rest = s.substr(OffsetOfChar(s, first));
  return rest.substr(0, OffsetOfChar(rest, count));
}
}  // namespace

std::string_view CharSlice(std::string_view s, std::size_t first, std::size_t count) {
  // Both ends in one walk, unless a few characters are stepped over; the wide walk laid out on
  // the straight path, the usual one.
  if (const std::size_t last = first + std::min(count, SIZE_MAX - first); last >= 4) {
#if defined(__SSE2__)
    if (WideScans() && s.size() >= wide::Lanes::kSize) [[likely]]
      return wide::SliceOneAndTwoByteText(s, first, last);
    if (BlockScansOn() && s.size() >= narrow::Lanes::kSize)
      return narrow::SliceOneAndTwoByteText(s, first, last);
#endif
  }
  return CharSliceStepping(s, first, count);
}

namespace {
// Out of line, so that a text the sweep passes saves no registers.
[[gnu::noinline]] bool CanonicalUtf8ByBlocks(std::string_view s, std::size_t& chars) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  std::size_t counted = 0;
  std::size_t i = 0;
  std::uint32_t carried = 0;
  while (i < s.size()) {
    std::size_t count = 0;
    const BlockBytes b = BlockAt(s, i, count);
    if (b.other == 0) {
      // Past the text's end the bits are clear, so a lead cut off there lacks its continuation.
      if (!PairsComplete(b, carried)) return false;
      counted += count - BitCount(b.cont);
      carried = b.lead2 >> (kBlock - 1);
      i += count;
      continue;
    }
    // A longer or overlong character in the block: character by character to its end, by the
    // full rules.
    const std::size_t end = i + count;
    if (carried) {
      if (!IsContinuation(s, i)) return false;
      ++i;
    }
    carried = 0;
    while (i < end) {
      const unsigned char lead = byte(i);
      ++counted;
      if (lead < 0x80) {
        ++i;
        continue;
      }
      // A continuation byte without a lead, the overlong leads C0 and C1, or F8..FF.
      if (lead < 0xC2 || lead > 0xF7) return false;
      const std::size_t extra = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
      for (std::size_t k = 1; k <= extra; ++k)
        if (!IsContinuation(s, i + k)) return false;
      // Overlong three- and four-byte forms.
      if ((lead == 0xE0 && byte(i + 1) < 0xA0) || (lead == 0xF0 && byte(i + 1) < 0x90))
        return false;
      i += extra + 1;
    }
  }
  chars = counted;
  return carried == 0;
}

// Texts of ASCII and two-byte characters pass in one sweep; any other text is read block by
// block from its start.
inline bool CanonicalUtf8(std::string_view s, std::size_t& chars) {
  if (std::size_t conts = 0; s.size() >= kBlock && SweepTwoByteText(s.data(), 0, s.size(), conts)) {
    chars = s.size() - conts;
    return true;
  }
  return CanonicalUtf8ByBlocks(s, chars);
}
}  // namespace

bool IsCanonicalUtf8(std::string_view s) {
  std::size_t chars = 0;
  return CanonicalUtf8(s, chars);
}

bool IsCanonicalUtf8(std::string_view s, std::size_t& chars) { return CanonicalUtf8(s, chars); }

BlockScans UseBlockScans(BlockScans scans) {
#if defined(__SSE2__)
  if (scans <= ProcessorScans()) gScans = scans;
  return gScans;
#else
  (void)scans;
  return BlockScans::Scalar;
#endif
}

BlockScans BlockScansInForce() {
#if defined(__SSE2__)
  return gScans;
#else
  return BlockScans::Scalar;
#endif
}

BlockScans ProcessorBlockScans() { return ProcessorScans(); }

namespace {
// FindCountingChars for a text sought too long to sift a block of places of the text at once:
// the bytes searched first, then the text through the match checked by a sweep of its own.
[[gnu::noinline]] FoundChars FindThenCountChars(std::string_view text, std::string_view find) {
  const std::size_t pos = text.find(find);
  const std::size_t through = pos == std::string_view::npos ? text.size() : pos + find.size();
  std::size_t conts = 0;
  if (!SweepTwoByteText(text.data(), 0, through, conts)) return {};
  if (pos == std::string_view::npos) return {SIZE_MAX, true};
  std::size_t matchConts = 0;
  for (const char c : find) matchConts += (static_cast<unsigned char>(c) & 0xC0) == 0x80;
  return {pos - (conts - matchConts), true};
}
}  // namespace

namespace {
// Whether the bytes of `find` may be sought in a text and the characters before them counted in
// the same read: it neither starts with a continuation byte nor ends with a byte C0..FF, so that
// in a text of ASCII and canonical two-byte characters a match starts and ends with a character
// (and the read need not check the byte it ends with). Then `places` receives the places where
// a match can start.
inline bool Siftable(std::string_view text, std::string_view find, std::size_t& places) {
  const std::size_t n = text.size(), m = find.size();
  if (n < kBlock || m == 0 || IsContinuation(find, 0)) return false;
  if (static_cast<unsigned char>(find.back()) >= 0xC0) return false;
  places = m > n ? 0 : n - m + 1;
  return true;
}
}  // namespace

FoundChars FindCountingChars(std::string_view text, std::string_view find) {
  // The text through the match, or without one the whole text, must hold only ASCII and
  // canonical two-byte characters: then the characters before the match are its bytes less their
  // continuation bytes.
  std::size_t places = 0;
  if (!Siftable(text, find, places)) return {};
#if defined(__SSE2__)
  if (WideScans() && places >= wide::Lanes::kSize)
    return wide::FindCountingCharsInBlocks(text, find);
  if (BlockScansOn() && places >= narrow::Lanes::kSize)
    return narrow::FindCountingCharsInBlocks(text, find);
#endif
  return FindThenCountChars(text, find);
}

namespace {
// FindCharPosition by FindThenCountChars. Out of line, so that the usual call, which every path
// leaves by a jump, keeps no registers.
[[gnu::noinline]] std::int32_t FindThenCountPosition(std::string_view text, std::string_view find,
                                                     UndecidedSearch otherwise) {
  const FoundChars found = FindThenCountChars(text, find);
  if (found.decided && found.before != SIZE_MAX) return static_cast<std::int32_t>(found.before + 1);
  return otherwise(text, find, found.decided);
}
}  // namespace

std::int32_t FindCharPosition(std::string_view text, std::string_view find,
                              UndecidedSearch otherwise) {
  std::size_t places = 0;
  if (!Siftable(text, find, places)) return otherwise(text, find, false);
#if defined(__SSE2__)
  if (WideScans() && places >= wide::Lanes::kSize)
    return wide::FindCharPositionInBlocks(text, find, otherwise);
  if (BlockScansOn() && places >= narrow::Lanes::kSize)
    return narrow::FindCharPositionInBlocks(text, find, otherwise);
#endif
  return FindThenCountPosition(text, find, otherwise);
}

char32_t CharOfWindows1252Byte(unsigned char byte) {
  if (byte >= 0x80 && byte < 0xA0) {
    char32_t c = kHighControls[byte - 0x80];
    return c ? c : byte;  // undefined bytes map to the C1 control of the same number
  }
  return byte;
}

int Windows1252ByteOf(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
  for (int i = 0; i < 32; ++i)
    if (kHighControls[i] == c) return 0x80 + i;
  if (c >= 0x80 && c < 0xA0 && kHighControls[c - 0x80] == 0) return static_cast<int>(c);
  return -1;
}

std::string FromWindows1252(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  // ASCII runs are the same bytes in both encodings.
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const std::size_t run = AsciiRun(bytes, i);
    out.append(bytes.substr(i, run));
    i += run;
    if (i == bytes.size()) break;
    AppendUtf8(out, CharOfWindows1252Byte(static_cast<unsigned char>(bytes[i])));
  }
  return out;
}

std::string ToWindows1252(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  AppendWindows1252(out, utf8);
  return out;
}

void AppendWindows1252(std::string& out, std::string_view utf8) {
  // ASCII runs are the same bytes in both encodings: copied whole, only other characters decoded.
  for (std::size_t i = 0, len = 0; i < utf8.size(); i += len) {
    const std::size_t run = AsciiRun(utf8, i);
    out.append(utf8.substr(i, run));
    i += run;
    if (i == utf8.size()) break;
    const int b = Windows1252ByteOf(DecodeUtf8At(utf8, i, len));
    out.push_back(b < 0 ? '?' : static_cast<char>(b));
  }
}

char32_t FoldUpper(char32_t c) {
  if (c >= 'a' && c <= 'z') return c - 32;
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
  if (c == 0xFF) return 0x178;
  if (c == 0x161 || c == 0x153 || c == 0x17E) return c - 1;
  return c;
}

char32_t FoldLower(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  if (c == 0x178) return 0xFF;
  if (c == 0x160 || c == 0x152 || c == 0x17D) return c + 1;
  return c;
}

namespace {
// Folds a text character by character: ASCII bytes in place, other characters decoded, folded
// and encoded again (a malformed byte becomes U+FFFD, as DecodeUtf8 reads it).
template <char32_t (*Fold)(char32_t)>
std::string FoldCase(std::string_view utf8) {
  std::string out(utf8.size(), '\0');
  std::size_t o = 0;
  std::size_t i = 0;
  for (; i < utf8.size(); ++i) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    if (b >= 0x80) break;
    out[o++] = static_cast<char>(Fold(b));
  }
  if (i == utf8.size()) return out;
  out.resize(o);
  for (std::size_t len = 0; i < utf8.size(); i += len) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    if (b < 0x80) {
      out.push_back(static_cast<char>(Fold(b)));
      len = 1;
    } else {
      AppendUtf8(out, Fold(DecodeUtf8At(utf8, i, len)));
    }
  }
  return out;
}
}  // namespace

std::string UpperCase(std::string_view utf8) { return FoldCase<FoldUpper>(utf8); }

std::string LowerCase(std::string_view utf8) { return FoldCase<FoldLower>(utf8); }

// Walks both texts character by character, decoding in place: a comparison allocates nothing, and
// ASCII letters (the usual case of names and paths) fold without decoding.
namespace {
constexpr std::uint64_t kHighBits = UINT64_C(0x8080808080808080);
constexpr std::uint64_t EachByte(std::uint8_t b) { return UINT64_C(0x0101010101010101) * b; }

// Eight ASCII bytes with a..z made upper case; no byte carries into the next, as none exceeds 0x7F.
std::uint64_t AsciiUpperWord(std::uint64_t word) {
  const std::uint64_t fromA = word + EachByte(0x80 - 'a');        // high bit: byte >= 'a'
  const std::uint64_t beyondZ = word + EachByte(0x80 - 'z' - 1);  // high bit: byte > 'z'
  return word - ((fromA & ~beyondZ & kHighBits) >> 2);  // 0x80 >> 2 is the 32 between cases
}

// Skips the blocks at which both texts hold the same ASCII letters but for case: those the
// processor reads at once, then words of eight bytes.
void SkipEqualAsciiBlocks(std::string_view a, std::string_view b, std::size_t& i, std::size_t& j) {
  const std::size_t run =
      EqualAsciiRunNoCase(a.data() + i, b.data() + j, std::min(a.size() - i, b.size() - j));
  i += run;
  j += run;
  for (std::uint64_t x, y; i + 8 <= a.size() && j + 8 <= b.size(); i += 8, j += 8) {
    std::memcpy(&x, a.data() + i, 8);
    std::memcpy(&y, b.data() + j, 8);
    if (((x | y) & kHighBits) != 0 || AsciiUpperWord(x) != AsciiUpperWord(y)) return;
  }
}
}  // namespace

int CompareNoCase(std::string_view a, std::string_view b) {
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    SkipEqualAsciiBlocks(a, b, i, j);
    if (i == a.size() || j == b.size()) break;
    char32_t cx, cy;
    const auto x = static_cast<unsigned char>(a[i]);
    const auto y = static_cast<unsigned char>(b[j]);
    if (x < 0x80 && y < 0x80) {
      cx = x >= 'a' && x <= 'z' ? x - 32 : x;
      cy = y >= 'a' && y <= 'z' ? y - 32 : y;
      ++i;
      ++j;
    } else {
      std::size_t lx = 0, ly = 0;
      cx = FoldUpper(DecodeUtf8At(a, i, lx));
      cy = FoldUpper(DecodeUtf8At(b, j, ly));
      i += lx;
      j += ly;
    }
    if (cx != cy) return cx < cy ? -1 : 1;
  }
  const bool aDone = i >= a.size(), bDone = j >= b.size();
  return aDone && bDone ? 0 : (aDone ? -1 : 1);
}

bool EqualsNoCase(std::string_view a, std::string_view b) { return CompareNoCase(a, b) == 0; }

}  // namespace platform::automation
